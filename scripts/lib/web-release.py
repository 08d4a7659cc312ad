# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Seals the web release in FOLDER as one release: its id, made from the SHA-256 of each of the
program's files, goes into the page (a meta element the service worker checks), and the service
worker (from TEMPLATE) gets the id and the list of what it keeps, each file with its SHA-256.
usage: web-release.py FOLDER TEMPLATE"""

import hashlib
import json
import os
import sys

folder, template = sys.argv[1:3]
PAGES = ("index.html",)
MARK = "%CONTAFILA_RELEASE%"


def listed():
    for root, folders, names in os.walk(folder):
        folders[:] = [f for f in folders if os.path.relpath(os.path.join(root, f), folder)
                      != "licences"]
        for name in names:
            path = os.path.relpath(os.path.join(root, name), folder)
            if path != "service-worker.js":
                yield path


def digest(path):
    with open(os.path.join(folder, path), "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


paths = sorted(listed())
sums = {path: digest(path) for path in paths if path not in PAGES}
release = hashlib.sha256("".join(f"{sums[p]}  {p}\n" for p in sorted(sums)).encode()).hexdigest()[:16]
for page in PAGES:
    with open(os.path.join(folder, page), encoding="utf-8") as f:
        text = f.read()
    if MARK not in text:
        sys.exit(f"{page} names no release ({MARK})")
    with open(os.path.join(folder, page), "w", encoding="utf-8") as f:
        f.write(text.replace(MARK, release))
entries = [["./", None]] + [[p, sums.get(p)] for p in paths]
with open(template, encoding="utf-8") as f:
    worker = f.read()
worker = worker.replace("@RELEASE@", release).replace("@FILES@", json.dumps(entries))
with open(os.path.join(folder, "service-worker.js"), "w", encoding="utf-8") as f:
    f.write(worker)
print(release)
