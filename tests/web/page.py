# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the web tests share: the release unpacked as a server's folder, where things are on the
page, and what its live region has said."""

import json
import os
import re
import tempfile
import zipfile

from harness import wait_for

lib = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib")
# The exercise a clock frozen at this time seeds first, on Linux and in the browser: 21 : 3.
FROZEN = "2026-12-15 10:00:00.108"
FROZEN_JS = "Date.UTC(2026, 11, 15, 10, 0, 0, 108)"
QUESTION = "Quante volte 3 è contenuto nel 21?"


def places():
    """Where the real-window tests find things on a 1024-pixel-wide screen (real-window.json)."""
    with open(os.path.join(lib, "real-window.json")) as f:
        known = json.load(f)
    return tuple(known["Panel"]), {**{n: tuple(a) for n, a in known["areas"].items()},
                                   **{n: tuple(p) for n, p in known["points"].items()}}


PANEL, AT = places()


def page_names():
    """The ids and hooks the page and the program share (cmake/PageNames.cmake)."""
    text = open(os.path.join(lib, "..", "..", "cmake", "PageNames.cmake")).read()
    return dict(re.findall(r"^set\(CONTAFILA_PAGE_(\w+) (\S+)\)$", text, re.M))


NAMES = page_names()
SCREEN, SPEECH, MESSAGE = NAMES["SCREEN_ID"], NAMES["SPEECH_ID"], NAMES["MESSAGE_ID"]


def point(name, panel=PANEL):
    x, y = AT[name][:2]
    if len(AT[name]) == 4:
        x, y = x + AT[name][2] // 2, y + AT[name][3] // 2
    return panel[0] + x, panel[1] + y


def area(name, panel=PANEL):
    x, y, w, h = AT[name]
    return panel[0] + x, panel[1] + y, w, h



def unpacked(release):
    """The release's zip unpacked into a folder of its own, as a school's server holds it."""
    site = tempfile.mkdtemp(prefix="contafila-site-")
    zipfile.ZipFile(release).extractall(site)
    return site


def spoken(browser):
    return browser.evaluate(f"Array.from(document.querySelectorAll('#{SPEECH} p'), p => p.textContent)")


def heard(browser, sentence, seconds=30):
    return wait_for(lambda: any(sentence in line for line in spoken(browser)), seconds)


def started(browser, url, seconds=120):
    """Opens URL and waits for the window's first question. A browser that goes while the page
    starts (WebKitGTK's, now and then, by a crash of its own: browsers.WebKit.lost) is started
    again, once, and the test says so: the page never had the child's input then."""
    for attempt in (1, 2):
        browser.open(url)
        if wait_for(lambda: browser.lost() or any(QUESTION in line for line in spoken(browser)),
                    seconds) and not browser.lost():
            return True
        if attempt == 2 or not browser.lost():
            return False
        print(f"NOTE: {browser.name} itself went while the page started; started again")
        browser.restart()
    return False


def ended(browser):
    return browser.evaluate(f"document.getElementById('{MESSAGE}').style.display === 'block'"
                            f" && document.getElementById('{MESSAGE}').textContent"
                            ".includes('Contafila è terminato')"
                            f" && getComputedStyle(document.getElementById('{SCREEN}')).display"
                            " === 'none'")


# The page's elements for the window's controls, as a screen reader finds them: those Qt keeps in
# its shadow root under the screen element, but what is hidden from screen readers.
CONTROLS_JS = f"""
(() => {{
  const host = document.querySelector('#{SCREEN} #qt-shadow-container');
  const root = host && host.shadowRoot;
  if (!root) return [];
  return Array.from(root.querySelectorAll('button, input, [role]'))
    .filter(e => !e.closest('[aria-hidden="true"]') && e.ariaHidden !== true && e.ariaHidden !== 'true')
    .map(e => ({{tag: e.tagName.toLowerCase(), type: e.type || '', role: e.getAttribute('role') || '',
               name: e.getAttribute('aria-label') || e.textContent.trim(), group: e.name || '',
               checked: !!e.checked, text: e.textContent.trim()}}));
}})()
"""


def controls(browser):
    return browser.evaluate(CONTROLS_JS) or []


def element(name):
    """An expression for the page element Qt keeps for the control a screen reader reads as
    NAME, in the window or in a box."""
    return (f"Array.from(document.querySelector('#{SCREEN} #qt-shadow-container').shadowRoot"
            f".querySelectorAll('button, input')).find(e => (e.getAttribute('aria-label')"
            f" || e.textContent.trim()) === {json.dumps(name)})")
