# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca reads the web release's page in a browser of ENGINE (chromium or firefox) with its
language LANGUAGE, on the test's own accessibility bus: the question with the instruction when
the page starts, a wrong and a right answer with the score, the information box's text twice in
a row (a screen reader may drop a message equal to the one before it: this one must still be
heard), and a calm build's two sentences. The page is used over the browser's own protocol.
usage: tst_page_reader.py RELEASE.zip LANGUAGE ENGINE ORCA_LOG   (inside tst_page_reader.sh)"""

import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "lib"))
sys.path.insert(0, here)
import browsers  # noqa: E402
from browsers import Server  # noqa: E402
from harness import check, finish, wait_for  # noqa: E402
from page import FROZEN_JS, area, point, unpacked  # noqa: E402
from speech import Listener  # noqa: E402

release, language, engine, log = sys.argv[1:5]
# Orca speaks the desktop's language, as the locale gives it; the browser has its own.
listener = Listener(log, os.environ.get("LC_ALL") or os.environ.get("LANG") or "C")
if not listener.wait_for_orca():
    sys.exit("FAIL: Orca did not start")

server = Server(unpacked(release), f"Date.now = () => {FROZEN_JS};")
browser = browsers.start(engine, language, screen_reader=True)
print(f"Orca with {browser.name}, in {language}")
# A page shows blanks in a row as one, and its text is read so.
# Orca 48 says a live region's additions that come together in one utterance: each sentence
# may end one.
def hears(what, *utterances, seconds=20.0):
    return listener.hears(what, *utterances, seconds=seconds, collapse_blanks=True,
                          ending=True)


def window():
    """The page as an image, the answer box blanked: its caret blinks."""
    image = browser.screenshot()
    x, y, w, h = area("AnswerInside")
    image.paste((0, 0, 0), (x, y, x + w, y + h))
    return image.tobytes()


try:
    browser.open(f"http://127.0.0.1:{server.port}/contafila/")
    hears("the question with the instruction when the page starts",
          "Scrivi il risultato. Quante volte 3 è contenuto nel 21?", seconds=120)
    browser.click(*point("AnswerInside"))
    browser.type("5")
    browser.key("Enter")
    hears("a wrong answer with the score", "Sbagliato. Giuste 0, errori 1.")
    browser.key("Backspace")
    browser.type("7")
    browser.key("Enter")
    hears("a right answer with the score and the next question",
          "Giusto! Giuste 1, errori 1. Quante volte 7 è contenuto nel 49?")
    before = window()
    for time in ("first", "second"):
        browser.click(*point("InfoButton"))
        hears(f"the information box's text, the {time} time in a row",
              "contafila@example.org  Italia, 2026")
        browser.key("Enter")
        check(f"Enter closes the box, the {time} time", wait_for(lambda: window() == before))
    browser.click(*point("CalmItem"))
    hears("a calm build: while the rows are drawn, then when the answer can be typed",
          "Aspetta: disegno le file.", "Ora puoi scrivere il risultato.", seconds=40)
    errors = browser.errors()
    check("no uncaught exception and no console error", not errors, errors)
finally:
    browser.close()
    server.stop()
finish()
