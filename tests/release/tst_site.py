# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The release's site as the home serves it (any static server: here the test's own), read in a
browser of ENGINE: the download page in Italian and then English, readable with a screen reader
(its languages, headings, named links, the picture's text); every link on it answers; each
download's size and SHA-256 are the file's, as are SHA256SUMS's lines; the winget manifests give
the installers' addresses under the home and their checksums; the play link starts the program.
usage: tst_site.py SITE HOME ENGINE"""

import hashlib
import os
import re
import sys

here = os.path.dirname(os.path.abspath(__file__))
top = os.path.normpath(os.path.join(here, "..", ".."))
sys.path.insert(0, os.path.join(top, "tests", "lib"))
sys.path.insert(0, os.path.join(top, "tests", "web"))
import browsers  # noqa: E402
from browsers import Server  # noqa: E402
from harness import check, finish, wait_for  # noqa: E402
from page import heard  # noqa: E402

site, home, engine = sys.argv[1:4]
downloads = os.path.join(site, "downloads")


def sha256(path):
    return hashlib.sha256(open(path, "rb").read()).hexdigest()


server = Server(site)
base = f"http://127.0.0.1:{server.port}/"
browser = browsers.start(engine, "it")
try:
    browser.open(base)
    # The browser answers before the page has loaded; under load, long before.
    wait_for(lambda: browser.evaluate("document.readyState === 'complete' && location.href") == base,
             120)
    check("the download page is titled by the program and its version",
          browser.evaluate("document.title").startswith("Contafila "), browser.evaluate("document.title"))
    check("in Italian first, its English part marked as English", browser.evaluate(
        "document.documentElement.lang === 'it' && !!document.querySelector('[lang=en] h1')"))
    check("with headings in both", browser.evaluate(
        "document.querySelectorAll('main h1, main h2').length >= 3"
        " && document.querySelectorAll('[lang=en] h1, [lang=en] h2').length >= 3"))
    check("every link named by its text", browser.evaluate(
        "Array.from(document.links).every(a => a.textContent.trim().length > 1)"))
    check("the picture described", browser.evaluate(
        "Array.from(document.images).every(i => i.alt.length > 20 && i.complete && i.naturalWidth > 0)"))
    # (The test's server puts a script of its own into every page it serves.)
    check("no script of its own",
          "<script" not in open(os.path.join(site, "index.html"), encoding="utf-8").read())
    links = browser.evaluate("Array.from(document.links, a => a.href)")
    own = sorted({link for link in links if link.startswith(base)})
    answers = browser.evaluate(
        f"Promise.all({own!r}.map(u => fetch(u, {{method: 'HEAD'}}).then(r => r.status)))", wait=True)
    failing = [link for link, status in zip(own, answers) if status != 200]
    check(f"every one of its {len(own)} links into the site answers", not failing, failing)
    print(f"  links out of the site, not followed here: "
          f"{sorted({link for link in links if not link.startswith(base)})}")

    # The table's rows: a download's link, its size, its checksum.
    rows = browser.evaluate(
        "Array.from(document.querySelectorAll('main tbody tr'), r => [r.querySelector('a')"
        ".getAttribute('href'), r.cells[1].textContent, r.cells[2].textContent])")
    files = sorted(n for n in os.listdir(downloads) if not n.startswith("SHA256SUMS"))
    check("the page lists every download", sorted(os.path.basename(r[0]) for r in rows) == files,
          rows)
    for href, shown, digest in rows:
        path = os.path.join(site, href)
        size = os.path.getsize(path)
        number = float(re.match(r"[\d.]+", shown).group())
        in_bytes = number * (2 ** 20 if "MB" in shown else 2 ** 10)
        check(f"{href}: its size and SHA-256 are the file's",
              abs(in_bytes - size) <= 0.05 * 2 ** 20 and digest == sha256(path),
              (shown, size, digest))
    sums = dict(line.split("  ")[::-1] for line in
                open(os.path.join(downloads, "SHA256SUMS")).read().splitlines())
    check("SHA256SUMS gives each download's checksum",
          sums == {name: sha256(os.path.join(downloads, name)) for name in files}, sums)

    manifests = os.path.join(site, "winget")
    installer = next(os.path.join(d, n) for d, _, names in os.walk(manifests) for n in names
                     if n.endswith(".installer.yaml"))
    text = open(installer).read()
    for name in files:
        if name.endswith((".exe", ".msi")):
            check(f"winget's manifest gives {name} under the home with its checksum",
                  f"InstallerUrl: {home}downloads/{name}" in text
                  and sha256(os.path.join(downloads, name)).upper() in text)
    check("both installer types and both scopes, with their silent switches",
          all(s in text for s in ("InstallerType: nullsoft", "InstallerType: msi", "Scope: user",
                                  "Scope: machine", "Silent: /S /CurrentUser", "Silent: /qn")))

    browser.evaluate("document.querySelector('main .play a').click()")
    check("the play link starts the program", heard(browser, "Quante volte", 120))
finally:
    browser.close()
    server.stop()
finish()
