# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Listens to what Orca says while a child uses the program with the keyboard: the start, a wrong
and a right answer, Tab through the buttons, an arrow in the divisor group, the information box,
the error box and a calm build. Orca writes each utterance to its debug log as
SPEECH OUTPUT: '...'.

usage: tst_screen_reader.py PROGRAM ORCA_LOG   (inside tst_screen_reader.sh)
The clock is frozen so that the exercises are 21 : 3, 49 : 7, then with "PER  1" 8 : 1."""

import gettext
import locale
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../lib"))
import harness  # noqa: E402
from harness import check  # noqa: E402
from speech import Listener  # noqa: E402

program, log = sys.argv[1], sys.argv[2]

# Orca speaks its own words and the roles' names in the desktop's language; the program's own
# sentences are Italian in every locale. The roles' names are the accessibility library's, as
# Orca takes them: "push button" in at-spi2-core 2.46, which has no call for them, and "button"
# where it has one (2.56).
language = os.environ.get("LC_ALL") or os.environ.get("LANG") or "C"
orca_words = gettext.translation("orca", "/usr/share/locale", [language], fallback=True)
role_names = gettext.translation("at-spi2-core", "/usr/share/locale", [language], fallback=True)
locale.setlocale(locale.LC_ALL, "")
import gi  # noqa: E402
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def role(name):
    if not hasattr(Atspi, "role_get_localized_name"):
        return role_names.gettext(name)
    return Atspi.role_get_localized_name(getattr(Atspi.Role, name.upper().replace(" ", "_")))


# Orca 43 says a radio item's name apart from its state and role, and ends a window's name, a
# box's text and a notification's role with a full stop; Orca 48 says a radio item as one
# utterance, and no full stop after them. Both say a notification's role apart from the text
# in it. The words are the same.
from orca import orca_platform  # noqa: E402
orca43 = int(orca_platform.version.split(".")[0]) < 48


def window(name):
    return f"{name} {role('frame')}" + ("." if orca43 else "")


# With Qt 6.8 the program announces by Qt's announcement event, which Orca says as the sentence
# alone; before, by a notification shown, which Orca says with its role.
by_event = tuple(int(n) for n in os.environ["CONTAFILA_QT_VERSION"].split(".")[:2]) >= (6, 8)
announced_sentences = set()


def notification(text):
    announced_sentences.add(text)
    if by_event:
        return (text,)
    return (role("notification") + ("." if orca43 else ""), text)


def radio_item(name, state):
    if orca43:
        return f"{name}.", f"{state} {role('radio button')}"
    return (f"{name} {state} {role('radio button')}.",)


def box_text(text):
    return text + ("." if orca43 else "")


def announcements(said):
    """What the announcer was heard to say, in order."""
    if by_event:
        return [s for s in said if s in announced_sentences]
    shown = role("notification") + ("." if orca43 else "")
    return [b for a, b in zip(said, said[1:]) if a == shown]


listener = Listener(log, language)
spoken = listener.spoken
hears = listener.hears


def wait_for(what, condition, seconds=20.0):
    return harness.wait_for(condition, seconds) is not None


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "150", *names], check=True)


if not listener.wait_for_orca():
    sys.exit("FAIL: Orca did not start")

frozen_clock = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../lib/frozen-clock.sh")
app = subprocess.Popen(["bash", frozen_clock, "2026-12-15 10:00:00.108", program])
subprocess.run(["xdotool", "mousemove", "900", "700"], check=True)

hears("the window, the answer box and the question with the instruction when it appears",
      window("Contafila"), f"Risposta {role('text')}.",
      *notification("Scrivi il risultato. Quante volte 3 è contenuto nel 21?"))
keys("5", "Return")
hears("a wrong answer and the score", *notification("Sbagliato. Giuste 0, errori 1."))
keys("BackSpace", "7", "Return")
hears("a right answer, the score and the next question",
      *notification("Giusto! Giuste 1, errori 1. Quante volte 7 è contenuto nel 49?"))
keys("Tab")
hears("ESCI by its name and role", f"ESCI {role('push button')}.")
keys("Tab")
hears("Info by its name and role", f"Info {role('push button')}.")
keys("Tab")
hears("FATTO by its name and role", f"FATTO {role('push button')}.")
keys("Tab")
hears("the selected divisor item by its name, role and state",
      *radio_item("TUTTE", orca_words.pgettext("radiobutton", "selected")))
keys("Down")
hears("an arrow in the divisor group: the new choice, then the new question, with the article "
      "Italian puts before 8",
      *notification("PER  1. Quante volte 1 è contenuto nell'8?"))
keys("Tab", "Tab", "Return")
hears("the information box's text when it opens",
      f"{role('alert')} Information.", box_text("contafila@example.org  Italia, 2026"),
      f"OK {role('push button')}.")
keys("Escape")
hears("back in the answer box after the box, with the question",
      f"Risposta {role('text')}.", *notification("Quante volte 1 è contenuto nell'8?"))
# With Orca, Insert is the screen reader's own key: the paste goes through the context menu.
subprocess.run(["xclip", "-selection", "clipboard"], input=b"ab", check=True)
def windows():
    shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(app.pid)],
                           capture_output=True, text=True).stdout
    return len(shown.split())


# Each key waits for the menu it opens or closes: a slow build would take them ahead of it.
alone = windows()
keys("Menu")
check("the context menu opens", wait_for("the context menu", lambda: windows() > alone))
# The context menu is Qt's own, in the desktop's language: "&Paste", "&Incolla".
keys("i" if language.startswith("it") else "p")
check("the context menu closes",
      wait_for("the context menu to close", lambda: windows() == alone))
keys("Return")
hears("the error box's text when it opens", "'ab' is not a valid integer value.")
keys("Return")
hears("back in the answer box after the error box, with the question",
      f"Risposta {role('text')}.", *notification("Quante volte 1 è contenuto nell'8?"))
keys("Tab", "Tab", "Tab", "Tab", "Tab", "Up")
hears("a calm build: while the rows are drawn, then when the answer can be typed",
      *notification("Aspetta: disegno le file."),
      *notification("Ora puoi scrivere il risultato."), seconds=40)

# Orca 48 echoes the keys pressed by their names ("return" twice for the error box's Return after
# the paste's): those are Orca's words, not the program's.
from orca import keynames  # noqa: E402
key_name = getattr(keynames, "get_key_name", None) or keynames.getKeyName
key_names = {key_name(k) for k in ("Return", "Tab", "BackSpace", "Escape", "Up", "Down", "Menu")}
said = spoken()
repeated = [a for a, b in zip(said, said[1:])
            if a == b and not a.endswith(" ") and a not in key_names]
check("nothing said twice in a row", not repeated, f"said twice in a row: {repeated!r}")
instructions = [s for s in said if "Scrivi il risultato." in s]
check("the instruction once", len(instructions) == 1,
      f"said {len(instructions)} times: {instructions!r}")
# The question comes again each time the answer box is reached again; every other sentence once.
announced = [a for a in announcements(said) if a != "Quante volte 1 è contenuto nell'8?"]
check("each announcement once", announced and len(announced) == len(set(announced)),
      f"none heard, or one made twice: {announced!r}")
if by_event:
    notified = [s for s in said if s.startswith(role("notification"))]
    check("each as Qt's announcement, none as a notification shown", not notified, notified)

keys("alt+e")
harness.ends_with_status_0(app)
if harness.failed:
    print(f"Heard, all in all: {spoken()!r}")
harness.finish()
