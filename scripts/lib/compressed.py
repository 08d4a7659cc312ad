# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each file of a web release compressed ahead beside it (FILE.gz, FILE.br) at the highest
levels, for servers that send what the browser accepts; the pictures are compressed already."""

import gzip
import os
import subprocess


def compress_beside(folder):
    for parent, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(parent, name)
            if name.endswith((".png", ".br", ".gz")):
                continue
            with open(path, "rb") as f, gzip.GzipFile(path + ".gz", "wb", 9, mtime=0) as out:
                out.write(f.read())
            subprocess.run(["brotli", "--best", "--keep", "--force", path], check=True)
