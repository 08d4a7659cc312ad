# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A classroom on one server (scripts/bench-classroom.sh): N sessions of the program, each on
an X server of its own, against N sessions of a bare Qt window built the same way, ROUNDS
alternating rounds. For each: the sessions' proportional memory in all and each one's own beside
what they share, and their CPU time while idle for 10 s, from 11 s after the start (the caret
rests by then). In the program's rounds, a right answer's latency in one session while all the
others run: from the Enter key to the right answers' counter read over AT-SPI as risen. Prints
medians with their spread; asserts nothing.
usage: classroom.py N ROUNDS PROGRAM BARE_WINDOW"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

sessions, rounds = int(sys.argv[1]), int(sys.argv[2])
program, bare = sys.argv[3:5]
here = os.path.dirname(os.path.abspath(__file__))
frozen = os.path.join(here, "..", "tests", "lib", "frozen-clock.sh")
CLOCK = os.sysconf("SC_CLK_TCK")


def xvfb():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=[write],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    display = os.read(read, 16).decode().strip()
    os.close(read)
    return server, f":{display}"


def shown(display, pid):
    return subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)],
                          env={**os.environ, "DISPLAY": display}, capture_output=True,
                          timeout=60).returncode == 0


def memory(pids):
    """Proportional set size in all, and each process's private pages, in kB."""
    pss, private = 0, []
    for pid in pids:
        fields = {}
        for line in open(f"/proc/{pid}/smaps_rollup"):
            parts = line.split()
            if len(parts) >= 2 and parts[1].isdigit():
                fields[parts[0].rstrip(":")] = int(parts[1])
        pss += fields["Pss"]
        private.append(fields["Private_Clean"] + fields["Private_Dirty"])
    return pss, private


def cpu(pids):
    total = 0
    for pid in pids:
        fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
        total += int(fields[11]) + int(fields[12])
    return total * 1000 / CLOCK


# Where the question's two numbers and the right answers' counter are on a 1024-pixel-wide
# screen: the panel at (85, 75), the labels at their places in it.
LABELS = {"divisor": (85 + 232, 75 + 8), "dividend": (85 + 544, 75 + 8), "right": (85 + 529, 75 + 96)}


def latencies(display, bus, pid, answers=20):
    """A right answer's time, from Enter to the counter risen, read over AT-SPI."""
    script = f"""
import pyatspi, subprocess, time
env = {{"DISPLAY": {display!r}, "PATH": "/usr/bin:/bin"}}
app = None
for _ in range(400):
    app = next((a for a in pyatspi.Registry.getDesktop(0) if a and a.get_process_id() == {pid}), None)
    if app: break
    time.sleep(0.05)
labels = {{}}
stack = [app]
while stack:
    node = stack.pop()
    if node.getRole() == pyatspi.ROLE_LABEL:
        x, y = node.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
        for what, place in {LABELS!r}.items():
            if abs(x - place[0]) <= 2 and abs(y - place[1]) <= 2:
                labels[what] = node
    stack.extend(node[i] for i in range(node.childCount))
times = []
for _ in range({answers}):
    divisor, dividend = int(labels["divisor"].name), int(labels["dividend"].name)
    before = labels["right"].name
    subprocess.run(["xdotool", "type", "--delay", "30", str(dividend // divisor)], env=env)
    start = time.monotonic()
    subprocess.run(["xdotool", "key", "Return"], env=env)
    while labels["right"].name == before:
        time.sleep(0.0005)
    times.append((time.monotonic() - start) * 1000)
    time.sleep(0.3)
print(" ".join(f"{{t:.1f}}" for t in times))
"""
    answer = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True,
                            env={**os.environ, "DISPLAY": display, **bus}, timeout=300)
    if answer.returncode != 0:
        print(answer.stderr[-2000:], file=sys.stderr)
        return []
    return [float(t) for t in answer.stdout.split()]


def classroom(command, measure_latency):
    servers, programs = [], []
    bus = {}
    try:
        if measure_latency:
            # One session with the accessibility bus, for the latency's reader.
            address = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address"],
                                     capture_output=True, text=True, check=True).stdout.strip()
            bus = {"DBUS_SESSION_BUS_ADDRESS": address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                   "QT_ACCESSIBILITY": "1"}
            launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher",
                                         "--launch-immediately"], env={**os.environ, **bus},
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            servers.append(launcher)
            time.sleep(0.5)
        started = time.monotonic()
        for i in range(sessions):
            server, display = xvfb()
            servers.append(server)
            env = {**os.environ, "DISPLAY": display, "QT_QPA_PLATFORM": "xcb"}
            if i == 0:
                env.update(bus)
            prefix = ["bash", frozen, "2026-12-15 10:00:00.108"] if i == 0 and measure_latency else []
            process = subprocess.Popen([*prefix, command], env=env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            programs.append((display, process))
        for display, process in programs:
            shown(display, process.pid)
        # The program's own process under the frozen clock's wrapper.
        pids = []
        for _, process in programs:
            children = subprocess.run(["pgrep", "-P", str(process.pid)], capture_output=True,
                                      text=True).stdout.split()
            pids.append(int(children[-1]) if children and prefix_used(process) else process.pid)
        time.sleep(max(0.0, 11 - (time.monotonic() - started)))
        before = cpu(pids)
        time.sleep(10)
        idle = cpu(pids) - before
        pss, private = memory(pids)
        latency = latencies(programs[0][0], bus, pids[0]) if measure_latency else []
        return pss, statistics.median(private), idle, latency
    finally:
        for _, process in programs:
            process.kill()
        for server in servers:
            server.kill()
        if bus:
            subprocess.run(["pkill", "-f", bus["DBUS_SESSION_BUS_ADDRESS"].split("guid=")[0]],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def prefix_used(process):
    return os.path.basename(process.args[0]) == "bash"


results = {"program": [], "bare": []}
for round_ in range(rounds):
    results["program"].append(classroom(program, True))
    results["bare"].append(classroom(bare, False))


def spread(values):
    return f"{statistics.median(values):.1f} [{min(values):.1f}–{max(values):.1f}]"


print(f"{sessions} sessions, {rounds} rounds")
for what, index, unit, scale in (("proportional memory in all", 0, "MB", 1 / 1024),
                                 ("each session's own memory", 1, "MB", 1 / 1024),
                                 ("CPU while idle for 10 s, all sessions", 2, "ms", 1)):
    mine = [r[index] * scale for r in results["program"]]
    theirs = [r[index] * scale for r in results["bare"]]
    ratio = (f"{statistics.median(mine) / statistics.median(theirs):.2f}"
             if statistics.median(theirs) else "—")
    print(f"{what}: program {spread(mine)} {unit}, bare window {spread(theirs)} {unit}, "
          f"ratio of medians {ratio}")
answers = [t for r in results["program"] for t in r[3]]
if answers:
    answers.sort()
    print(f"a right answer in one session, the others running: median {statistics.median(answers):.1f} ms"
          f" [10th {answers[len(answers) // 10]:.1f}, 90th {answers[len(answers) * 9 // 10]:.1f}],"
          f" {len(answers)} answers")
