# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A new release on a school's server, in a browser of ENGINE: the server sends, as Debian's
Apache and nginx do by default, Last-Modified and no Cache-Control, so that the browser keeps
recent files as fresh. A returning child gets the new release whole; a child who comes while it
is half uploaded, or offline, keeps the old one whole.
usage: tst_update.py RELEASE.zip LANGUAGE ENGINE"""

import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browsers  # noqa: E402
from browsers import Server  # noqa: E402
from harness import check, finish, wait_for  # noqa: E402
from page import FROZEN_JS, QUESTION, heard, unpacked  # noqa: E402
from releases import (difference, named_release, next_release, page_release, upload,  # noqa: E402
                      whole)

release, language, engine = sys.argv[1:4]
first = unpacked(release) + "/contafila"
check("the release names itself in its page", named_release(first), first)
second = next_release(first, "the next release")
half = next_release(second, "a release half uploaded", keep=("contafila.wasm",))
live = tempfile.mkdtemp(prefix="contafila-live-")
os.makedirs(os.path.join(live, "contafila"))
live_app = os.path.join(live, "contafila")
upload(first, live_app, age=86400)
server = Server(live, f"Date.now = () => {FROZEN_JS};")
url = f"http://127.0.0.1:{server.port}/contafila/"
browser = browsers.start(engine, language)
print(f"In {browser.name}, in {language}")
try:
    browser.open(url)
    check("the first release starts", heard(browser, QUESTION, 120))
    check("and is kept whole", wait_for(lambda: whole(browser, first), 120), difference(browser, first))

    upload(second, live_app)
    browser.open(url)
    heard(browser, QUESTION, 120)
    check("a returning child's browser takes the next release whole, past its HTTP cache",
          wait_for(lambda: whole(browser, second), 120), difference(browser, second))
    browser.open(url)
    check("and the page after is the next release's",
          wait_for(lambda: page_release(browser) == named_release(second), 60), page_release(browser))
    check("which starts", heard(browser, QUESTION, 120))

    upload(half, live_app)
    state = browser.evaluate(
        "navigator.serviceWorker.getRegistration().then(r => r.update().then(() => new Promise("
        "done => { const w = r.installing || r.waiting; if (!w) return done('none');"
        " if (w.state === 'redundant' || w.state === 'activated') return done(w.state);"
        " w.addEventListener('statechange', () => { if (w.state === 'redundant'"
        " || w.state === 'activated') done(w.state); }); })))", wait=True)
    check("a release half uploaded is not taken", state == "redundant", state)
    check("the release before it stays kept whole", whole(browser, second), difference(browser, second))
    browser.open(url)
    check("and is the one the page starts", heard(browser, QUESTION, 120)
          and page_release(browser) == named_release(second), page_release(browser))

    server.stop()
    browser.open(url)
    check("offline, the release kept starts, whole", heard(browser, QUESTION, 120)
          and page_release(browser) == named_release(second) and whole(browser, second))
    errors = [e for e in browser.errors() if "is not of release" not in e]
    check("no page error", not errors, errors)
finally:
    browser.close()
    server.stop()

finish()
