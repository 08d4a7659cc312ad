# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads what a braille display shows while a child uses the program with the keyboard: Orca
drives it through BrlAPI and brltty (with-brltty.sh), whose display of 80 cells needing no device
writes each line it shows to BRAILLE_LOG, its text and the dots of its cells. The answer box as
the window opens, the question, a wrong and a right answer's verdict with the score, a divisor
item reached with Tab and another chosen with an arrow, and the information box. Every line's
dots are those of the text table brltty took from the desktop's locale, an Italian one on an
Italian desktop.

usage: tst_braille.py PROGRAM ORCA_LOG   (inside tst_braille.sh)
The clock is frozen so that the exercises are 21 : 3, 49 : 7, then with "PER  1" 8 : 1."""

import gettext
import json
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../lib"))
import harness  # noqa: E402
from harness import check  # noqa: E402
from speech import Listener  # noqa: E402

program, orca_log = sys.argv[1], sys.argv[2]
braille_log, table_path = os.environ["BRAILLE_LOG"], os.environ["BRAILLE_TABLE"]
language = os.environ.get("LC_ALL") or os.environ.get("LANG") or "C"
role_names = gettext.translation("at-spi2-core", "/usr/share/locale", [language], fallback=True)
import gi  # noqa: E402
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def role(name):
    """A role's name as Orca shows it, in the desktop's language (tst_screen_reader.py)."""
    if not hasattr(Atspi, "role_get_localized_name"):
        return role_names.gettext(name)
    return Atspi.role_get_localized_name(getattr(Atspi.Role, name.upper().replace(" ", "_")))


def table(path, cells=None):
    """A brltty text table's characters and their dots ("char \\xE8 (1   5  8)"), with the
    tables it includes; the first definition of a character holds."""
    cells = {} if cells is None else cells
    folder = os.path.dirname(path)
    for line in open(path, encoding="utf-8", errors="replace"):
        words = line.split("#", 1)[0].split()
        if len(words) >= 2 and words[0] == "include":
            table(os.path.join(folder, words[1]), cells)
        found = re.match(r"\s*char\s+(\S+)\s+\(([1-8 ]*)\)", line)
        if not found:
            continue
        written, dots = found.groups()
        escaped = re.fullmatch(r"\\[xX]([0-9A-Fa-f]{2})|\\[uU]([0-9A-Fa-f]{4,8})", written)
        character = chr(int(escaped.group(1) or escaped.group(2), 16)) if escaped else written
        if len(character) == 1:
            cells.setdefault(character, "".join(sorted(dots.replace(" ", ""))))
    return cells


dots_of = table(table_path)


def lines():
    """What the display showed, in order: (text, dots) each time it changed."""
    shown = []
    for line in open(braille_log, encoding="utf-8"):
        entry = json.loads(line)
        shown.append((entry["text"], entry["dots"]))
    return shown


seen = 0


def shows(what, condition, seconds=20.0):
    """Checks that the display comes to show a line that CONDITION accepts, after what it showed
    before."""
    global seen

    def found():
        shown = lines()
        for index in range(seen, len(shown)):
            if condition(shown[index][0]):
                return index + 1
        return None
    at = harness.wait_for(found, seconds)
    if check(what, at is not None, f"shown: {[text for text, _ in lines()[seen:]]!r}"):
        seen = at
        return True
    return False


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "150", *names], check=True)


listener = Listener(orca_log, language)
if not listener.wait_for_orca():
    sys.exit("FAIL: Orca did not start")
seen = len(lines())

frozen_clock = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../lib/frozen-clock.sh")
app = subprocess.Popen(["bash", frozen_clock, "2026-12-15 10:00:00.108", program])
subprocess.run(["xdotool", "mousemove", "900", "700"], check=True)

shows("the answer box by its name as the window opens", lambda t: t.startswith("Risposta "))
shows("the question, with the instruction",
      lambda t: t == "Scrivi il risultato. Quante volte 3 è contenuto nel 21?")
keys("5", "Return")
shows("a wrong answer's verdict and the score", lambda t: t == "Sbagliato. Giuste 0, errori 1.")
keys("BackSpace", "7", "Return")
shows("a right answer's verdict, the score and the next question",
      lambda t: t == "Giusto! Giuste 1, errori 1. Quante volte 7 è contenuto nel 49?")
keys("Tab", "Tab", "Tab", "Tab")
shows("the selected divisor item, reached with Tab, by its name and role",
      lambda t: t.endswith(f" TUTTE {role('radio button')}"))
keys("Down")
shows("another divisor item chosen with an arrow: its name, then the new question",
      lambda t: t == "PER  1. Quante volte 1 è contenuto nell'8?")
keys("Tab", "Tab", "Return")
shows("the information box by its title and role", lambda t: t == f"Information {role('alert')}")
shows("and its button", lambda t: t == f"OK {role('push button')}")
keys("Escape")
shows("back in the answer box after the box", lambda t: t.startswith("Risposta "))

# A cell with the cursor has dots 7 and 8 added.
wrong = [(text, dots) for text, dots in lines() if len(dots) > len(text) or any(
    character in dots_of and cell not in (dots_of[character],
                                          "".join(sorted(set(dots_of[character] + "78"))))
    for character, cell in zip(text, dots))]
check(f"every line's dots are those of the text table {os.path.basename(table_path)}",
      lines() and all(c in dots_of for c in "Quante volte 3 è contenuto nel 21?") and not wrong,
      wrong[:3])
if language.startswith("it"):
    check("on an Italian desktop the table is the Italian one",
          os.path.basename(table_path) == "it.ttb", table_path)

keys("alt+e")
harness.ends_with_status_0(app)
if harness.failed:
    print(f"Shown, all in all: {[text for text, _ in lines()]!r}")
harness.finish()
