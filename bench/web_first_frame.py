# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Time to the first frame in headless Chromium, the program's page against a bare Qt window's
built the same way, ROUNDS alternating loads of each from 127.0.0.1 on a fresh profile each (no
cache kept); and the tab's peak resident memory once each has drawn.
usage: web_first_frame.py PROGRAM-FOLDER BARE-FOLDER ROUNDS"""

import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "lib"))
from browsers import Chromium as Browser, Server  # noqa: E402
from harness import wait_for  # noqa: E402

program, bare, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])

# The first draw of Qt's compositor into the canvas's WebGL context, and the animation frame
# that shows it, from the start of the navigation.
PROBE = """
(() => {
  const wrap = (proto) => {
    for (const name of ['drawArrays', 'drawElements']) {
      const original = proto[name];
      proto[name] = function (...args) {
        if (window.firstDraw === undefined) {
          window.firstDraw = performance.now();
          requestAnimationFrame(() => { window.firstFrame = performance.now(); });
        }
        return original.apply(this, args);
      };
    }
  };
  wrap(WebGLRenderingContext.prototype);
  if (window.WebGL2RenderingContext) wrap(WebGL2RenderingContext.prototype);
})();
"""


def peak_memory(profile):
    """The peak resident memory of the renderer of this profile's tab, in kB."""
    peak = 0
    for pid in os.listdir("/proc"):
        try:
            command = open(f"/proc/{pid}/cmdline").read()
            if "--type=renderer" in command and profile in command and "--extension-process" not in command:
                status = open(f"/proc/{pid}/status").read()
                peak = max(peak, int(status.split("VmHWM:")[1].split()[0]))
        except (OSError, IndexError, ValueError):
            pass
    return peak


def load(folder):
    server = Server(folder)
    browser = Browser("it")
    try:
        browser.send("Page.addScriptToEvaluateOnNewDocument", source=PROBE)
        browser.open(f"http://127.0.0.1:{server.port}/")
        frame = wait_for(lambda: browser.evaluate("window.firstFrame"), 120)
        if frame is None:
            raise RuntimeError(f"no frame from {folder}")
        # Settled: the program's first exercise drawn and a moment idle.
        wait_for(lambda: False, 1.0)
        return frame, peak_memory(browser.profile)
    finally:
        browser.close()
        server.stop()


times = {"program": [], "bare": []}
memory = {"program": [], "bare": []}
ratios = []
for name, folder in (("program", program), ("bare", bare)):
    load(folder)  # once each first: the system's file caches warm for both
for round_ in range(rounds):
    order = [("program", program), ("bare", bare)]
    if round_ % 2:
        order.reverse()
    got = {}
    for name, folder in order:
        frame, peak = load(folder)
        times[name].append(frame)
        memory[name].append(peak)
        got[name] = frame
    ratios.append(got["program"] / got["bare"])


def cell(values, unit):
    return f"{statistics.median(values):.0f} {unit} [{min(values):.0f}–{max(values):.0f}]"


deciles = statistics.quantiles(ratios, n=10)
print(f"first frame: program {cell(times['program'], 'ms')}, bare {cell(times['bare'], 'ms')}, "
      f"ratio of medians {statistics.median(times['program']) / statistics.median(times['bare']):.2f}, "
      f"round by round {statistics.median(ratios):.2f} [{deciles[0]:.2f}–{deciles[-1]:.2f}]")
print(f"tab's peak resident memory: program {cell([m / 1024 for m in memory['program']], 'MB')}, "
      f"bare {cell([m / 1024 for m in memory['bare']], 'MB')}, ratio of medians "
      f"{statistics.median(memory['program']) / statistics.median(memory['bare']):.2f}")
