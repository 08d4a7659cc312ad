# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A new release on a school's server, in a browser of ENGINE: the server sends, as Debian's
Apache and nginx do by default, Last-Modified and no Cache-Control, so that the browser keeps
recent files as fresh. A returning child gets the new release whole; a child who comes while it
is half uploaded, or offline, keeps the old one whole.
usage: tst_update.py RELEASE.zip LANGUAGE ENGINE"""

import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browsers  # noqa: E402
from browsers import Server  # noqa: E402
from harness import check, finish, wait_for  # noqa: E402
from page import FROZEN_JS, QUESTION, heard, unpacked  # noqa: E402

release, language, engine = sys.argv[1:4]
here = os.path.dirname(os.path.abspath(__file__))
top = os.path.join(here, "..", "..")
RELEASE_META = re.compile(r'(<meta name="contafila-release" content=")([^"]*)(">)')


def named_release(folder):
    text = open(os.path.join(folder, "index.html"), encoding="utf-8").read()
    found = RELEASE_META.search(text)
    return found.group(2) if found else None


def listed(folder):
    """The service worker's list: each file with its SHA-256, or None for a page."""
    text = open(os.path.join(folder, "service-worker.js"), encoding="utf-8").read()
    found = re.search(r"^const files = (.*);$", text, re.M)
    return json.loads(found.group(1)) if found else []


def next_release(base, mark, keep=()):
    """A release made from the one in BASE with MARK in its page and program (a changed build
    would differ so), sealed as the build seals one; the files in KEEP are changed as well, for
    a list that names them, and left out of the folder given back, as an upload not yet done."""
    folder = tempfile.mkdtemp(prefix="contafila-release-")
    shutil.copytree(base, folder, dirs_exist_ok=True)
    page = os.path.join(folder, "index.html")
    text = RELEASE_META.sub(r"\g<1>%CONTAFILA_RELEASE%\g<3>",
                            open(page, encoding="utf-8").read())
    open(page, "w", encoding="utf-8").write(text.replace("</body>", f"<!-- {mark} -->\n</body>"))
    with open(os.path.join(folder, "contafila.js"), "a") as f:
        f.write(f"\n// {mark}\n")
    for name in keep:
        with open(os.path.join(folder, name), "ab") as f:
            f.write(b"\0")
    subprocess.run([sys.executable, os.path.join(top, "scripts", "lib", "web-release.py"), folder,
                    os.path.join(top, "packaging", "web", "service-worker.js")],
                   check=True, stdout=subprocess.DEVNULL)
    for name in keep:
        shutil.copyfile(os.path.join(base, name), os.path.join(folder, name))
    return folder


def upload(source, live, age=0):
    """SOURCE's files copied over LIVE's, as an upload does, dated AGE seconds ago."""
    stamp = time.time() - age
    for root, _, names in os.walk(source):
        for name in names:
            path = os.path.join(root, name)
            target = os.path.join(live, os.path.relpath(path, source))
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(path, target)
            os.utime(target, (stamp, stamp))


# What the page's service worker keeps, each file's SHA-256 as kept.
KEPT_JS = """caches.keys().then(names => Promise.all(names.map(name => caches.open(name)
  .then(cache => cache.keys().then(requests => Promise.all(requests.map(request =>
    cache.match(request).then(r => r.arrayBuffer()).then(b => crypto.subtle.digest('SHA-256', b))
      .then(d => [new URL(request.url).pathname.replace(/^.*\\/contafila\\//, './').replace(/^\\.\\/(?=.)/, ''),
                  Array.from(new Uint8Array(d), x => x.toString(16).padStart(2, '0')).join('')]))))
    .then(files => [name, Object.fromEntries(files)])))))"""


def kept(browser):
    return dict(browser.evaluate(KEPT_JS, wait=True) or [])


def digest(folder, path):
    return hashlib.sha256(open(os.path.join(folder, "index.html" if path == "./" else path),
                               "rb").read()).hexdigest()


def whole(browser, folder):
    """The browser keeps FOLDER's release and nothing else, every file as it is there (a page
    naming its release)."""
    name = "contafila-" + named_release(folder)
    caches = kept(browser)
    if list(caches) != [name]:
        return False
    files = caches[name]
    return sorted(files) == sorted(p for p, _ in listed(folder)) and all(
        files[p] == (s or digest(folder, p)) for p, s in listed(folder) if s)


def difference(browser, folder):
    """What the browser keeps that differs from FOLDER's release, for a failure's detail."""
    sums = {p: s for p, s in listed(folder) if s}
    paths = {p for p, _ in listed(folder)}
    return {name: ([p for p, s in files.items() if p in sums and sums[p] != s],
                   sorted(paths ^ set(files)))
            for name, files in kept(browser).items()}, "contafila-" + str(named_release(folder))


def page_release(browser):
    return browser.evaluate("(document.querySelector('meta[name=contafila-release]') || {}).content")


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
