"""Reads the running program through AT-SPI, as a screen reader does: finds the answer box, the
question and the counters by their names, answers with real keys, and hears the counter change.

usage: a11y_test.py  (the program is already running on $DISPLAY with the accessibility bus)
Its first exercise is 21 : 3 (the clock is frozen by the caller)."""

import os
import subprocess
import sys
import time

import pyatspi


def wait_for(what, condition, seconds=20.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    sys.exit(f"FAIL: {what}")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == os.environ["CONTAFILA_APP_ID"]:
            return app
    return None


def nodes(root):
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


def find(app, name=None, starts=None, role=None):
    for node in nodes(app):
        try:
            if name is not None and node.name != name:
                continue
            if starts is not None and not node.name.startswith(starts):
                continue
            if role is not None and node.getRole() != role:
                continue
            return node
        except Exception:
            continue
    return None


app = wait_for("the program shows up on the accessibility bus", application)
answer = wait_for("the answer box", lambda: find(app, name="Risposta", role=pyatspi.ROLE_TEXT))
question = wait_for("the question", lambda: find(app, starts="Quante volte"))
right = wait_for("the right answers counter", lambda: find(app, starts="Risposte giuste:"))
errors = wait_for("the errors counter", lambda: find(app, starts="Errori:"))
picture = wait_for("the picture", lambda: find(app, starts="Disegno"))

checks = [
    (question.name, "Quante volte 3 è contenuto nel 21?"),
    (answer.description, "Quante volte 3 è contenuto nel 21?"),
    (right.name, "Risposte giuste: 0"),
    (errors.name, "Errori: 0"),
    (picture.description, "21 palline in 7 file da 3"),
]
for got, expected in checks:
    if got != expected:
        sys.exit(f"FAIL: {got!r} is not {expected!r}")
if not answer.getState().contains(pyatspi.STATE_FOCUSED):
    sys.exit("FAIL: the answer box does not have the focus")

subprocess.run(["xdotool", "mousemove", "900", "700"], check=True)
subprocess.run(["xdotool", "type", "--delay", "30", "7"], check=True)
subprocess.run(["xdotool", "key", "Return"], check=True)
wait_for("the right answers counter to read 1",
         lambda: find(app, name="Risposte giuste: 1") is not None)
wait_for("the smile to be shown",
         lambda: (lambda n: n is not None and n.getState().contains(pyatspi.STATE_SHOWING))(
             find(app, name="Giusto!")))
wait_for("the next question", lambda: find(app, name="Quante volte 7 è contenuto nel 49?"))
print("PASS: the answer box, the question and the counters read and follow the screen")
