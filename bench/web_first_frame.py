# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Time to the first frame in a browser of ENGINE (headless Chromium, or Firefox ESR on the X
display), the program's page against a bare Qt window's built the same way, ROUNDS alternating
loads of each from 127.0.0.1 on a fresh profile each (no cache kept); and the peak resident
memory of the tab's process once each has drawn.
usage: web_first_frame.py PROGRAM-FOLDER BARE-FOLDER ROUNDS ENGINE"""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "lib"))
import browsers  # noqa: E402
from browsers import Server  # noqa: E402
from harness import wait_for  # noqa: E402

program, bare, rounds, engine = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]

# The first draw of Qt's compositor into a window's canvas (its 2D context's image data, or a
# WebGL context's draw where a window renders with OpenGL), and the animation frame that shows
# it, from the start of the navigation.
PROBE = """
(() => {
  const wrap = (proto, names) => {
    for (const name of names) {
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
  wrap(CanvasRenderingContext2D.prototype, ['putImageData', 'drawImage']);
  if (window.WebGLRenderingContext) wrap(WebGLRenderingContext.prototype, ['drawArrays', 'drawElements']);
  if (window.WebGL2RenderingContext) wrap(WebGL2RenderingContext.prototype, ['drawArrays', 'drawElements']);
})();
"""


def peak_memory(browser):
    """The peak resident memory of the process that holds the browser's tab, in kB: Chromium's
    renderer of this profile, Firefox's content process for tabs."""
    peak = 0
    for pid in os.listdir("/proc"):
        try:
            command = open(f"/proc/{pid}/cmdline").read()
            if browser.profile not in command and (engine != "firefox" or str(
                    browser.process.pid) not in command):
                continue
            if (engine == "chromium" and "--type=renderer" in command
                    and "--extension-process" not in command) or (
                    engine == "firefox" and "-contentproc" in command and "tab" in command):
                status = open(f"/proc/{pid}/status").read()
                peak = max(peak, int(status.split("VmHWM:")[1].split()[0]))
        except (OSError, IndexError, ValueError):
            pass
    return peak


def load(folder):
    server = Server(folder, PROBE)
    browser = browsers.start(engine, "it")
    try:
        browser.open(f"http://127.0.0.1:{server.port}/")
        frame = wait_for(lambda: browser.evaluate("window.firstFrame"), 120)
        if frame is None:
            raise RuntimeError(f"no frame from {folder}")
        # Settled: the program's first exercise drawn and a moment idle.
        wait_for(lambda: False, 1.0)
        return frame, peak_memory(browser)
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
print(f"In {engine}:")
print(f"first frame: program {cell(times['program'], 'ms')}, bare {cell(times['bare'], 'ms')}, "
      f"ratio of medians {statistics.median(times['program']) / statistics.median(times['bare']):.2f}, "
      f"round by round {statistics.median(ratios):.2f} [{deciles[0]:.2f}–{deciles[-1]:.2f}]")
print(f"tab's peak resident memory: program {cell([m / 1024 for m in memory['program']], 'MB')}, "
      f"bare {cell([m / 1024 for m in memory['bare']], 'MB')}, ratio of medians "
      f"{statistics.median(memory['program']) / statistics.median(memory['bare']):.2f}")
