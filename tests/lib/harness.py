# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests' Python drivers share: checks counted and said, waiting on a condition, and
walking the program's accessibility tree over AT-SPI."""

import sys
import time

passed = 0
failed = []


def check(what, ok, detail=""):
    """Says PASS or FAIL for one check (with DETAIL when it fails) and counts it; gives OK."""
    global passed
    if ok:
        passed += 1
        print(f"PASS: {what}")
    else:
        failed.append(what)
        print(f"FAIL: {what}" + (f": {detail}" if detail else ""))
    sys.stdout.flush()
    return ok


def finish():
    """Says "N passed, N failed" and ends the driver, failed if any check failed."""
    print(f"{passed} passed, {len(failed)} failed")
    sys.exit(1 if failed else 0)


def ends_with_status_0(program, seconds=30):
    """Checks that PROGRAM (a subprocess.Popen), asked to end, ends with status 0 within SECONDS;
    one still running then is killed."""
    import subprocess
    try:
        status = program.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        program.kill()
        status = "none: it was still running"
    return check("the program ends with status 0", status == 0, f"it ended with status {status}")


def wait_for(condition, seconds=20.0):
    """The condition's first true value, asked every 50 ms for at most SECONDS, or None. A
    condition that raises is not true yet: an accessibility tree changes under its reader."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            value = condition()
        except Exception:
            value = None
        if value:
            return value
        if time.monotonic() >= deadline:
            return None
        time.sleep(0.05)


def application(named):
    """The application on the accessibility bus whose name NAMED accepts, or None."""
    import pyatspi
    return next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and named(a.name)),
                None)


def nodes(root):
    """Every object under ROOT, ROOT first; a child that goes away meanwhile is passed over."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        try:
            stack.extend(node[i] for i in range(node.childCount))
        except Exception:
            pass
