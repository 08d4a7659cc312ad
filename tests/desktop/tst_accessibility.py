# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the running program's accessibility tree over AT-SPI, as a screen reader's lint would:
the roles of its objects (no fillers; a frame only for the window), a name on every object but
separators, labels named by their captions, and one name change for each label an answer
changes, not bursts of repeats.

usage: tst_accessibility.py (the program is already running on $DISPLAY with the accessibility bus)
Its first exercise is 21 : 3 (the clock is frozen by the caller)."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../lib"))
import harness  # noqa: E402

check = harness.check


def wait_for(what, condition, seconds=20.0):
    return harness.wait_for(condition, seconds) or sys.exit(f"FAIL: {what}")


def application():
    return harness.application(lambda name: name == os.environ["CONTAFILA_APP_ID"])


nodes = harness.nodes


def find(app, name, role):
    return next((n for n in nodes(app) if n.name == name and n.getRole() == role), None)


app = wait_for("the program shows up on the accessibility bus", application)
wait_for("the answer box", lambda: find(app, "Risposta", pyatspi.ROLE_TEXT))
tree = [n for n in nodes(app) if n is not app]
roles = [n.getRole() for n in tree]
check("the window is the only frame", roles.count(pyatspi.ROLE_FRAME) == 1
      and tree[0].getRole() == pyatspi.ROLE_FRAME)
check("no object is a filler", pyatspi.ROLE_FILLER not in roles)
unnamed = [n.getRoleName() for n in tree
           if not n.name and n.getRole() not in (pyatspi.ROLE_SEPARATOR, pyatspi.ROLE_NOTIFICATION)]
check(f"every object but separators has a name (unnamed: {unnamed})", not unnamed)
labels = {n.name for n in tree if n.getRole() == pyatspi.ROLE_LABEL}
check("labels are named by their captions",
      {"QUANTE  VOLTE", "E' CONTENUTO  NEL", "21", "3", "?", "GIUSTE", "ERRORI", "0"} <= labels)

changes = {}


def on_name_change(event):
    try:
        # Where it is, its parent's role with it: the labels of two parents may stand at the
        # same index (the announcer's sentence is a label of its own).
        key = (event.source.getRoleName(), event.source.getIndexInParent(),
               event.source.parent.getRoleName())
    except Exception:
        return
    changes[key] = changes.get(key, 0) + 1


pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
subprocess.run(["xdotool", "mousemove", "900", "700"], check=True)
subprocess.run(["xdotool", "key", "--delay", "30", "7", "Return"], check=True)

loop = GLib.MainLoop()
deadline = time.monotonic() + 20


def answered():
    if find(app, "49", pyatspi.ROLE_LABEL) and find(app, "1", pyatspi.ROLE_LABEL) \
            or time.monotonic() > deadline:
        loop.quit()
        return False
    return True


GLib.timeout_add(50, answered)
loop.run()
# Let the last changes of the exercise arrive: the loop runs until no event came for a while.
quiet = {"since": time.monotonic(), "count": -1}


def settled():
    total = sum(changes.values())
    if total != quiet["count"]:
        quiet.update(since=time.monotonic(), count=total)
    elif time.monotonic() - quiet["since"] > 0.5:
        loop.quit()
        return False
    return True


GLib.timeout_add(50, settled)
loop.run()
pyatspi.Registry.deregisterEventListener(on_name_change, "object:property-change:accessible-name")
check("a right answer showed the next exercise", find(app, "49", pyatspi.ROLE_LABEL) is not None)
repeated = {k: v for k, v in changes.items() if v > 1}
check(f"one name change for each object an answer changes (repeated: {repeated})",
      changes and not repeated)
harness.finish()
