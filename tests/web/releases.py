# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Releases one over another on a server, as the web tests make and check them: a next release
made from one as the build seals it, an upload over the live folder, and what the page's service
worker keeps of a release."""

import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

top = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(top, "scripts", "lib"))
from compressed import compress_beside  # noqa: E402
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


def next_release(base, mark, keep=(), compressed=False):
    """A release made from the one in BASE with MARK in its page and program (a changed build
    would differ so), sealed as the build seals one; the files in KEEP are changed as well, for
    a list that names them, and left out of the folder given back, as an upload not yet done."""
    folder = tempfile.mkdtemp(prefix="contafila-release-")
    shutil.copytree(base, folder, dirs_exist_ok=True,
                    ignore=shutil.ignore_patterns("*.gz", "*.br") if compressed else None)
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
    # A site's release carries each file compressed ahead beside it, as the release makes them.
    if compressed:
        compress_beside(folder)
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
