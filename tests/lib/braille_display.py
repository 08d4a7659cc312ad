# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A braille display of CELLS cells for brltty, with no device: brltty's Virtual driver ("vr")
connects to it at the Unix socket SOCKET and sends what the display is to show, a line of text
("Visual") and the dots of its cells ("Braille"). Each time the line changes it is written to
LOG as one JSON line {"text": ..., "dots": [...]}, the dots as brltty gives them ("1235", "" for
a blank cell).
usage: braille_display.py SOCKET LOG [CELLS]"""

import json
import os
import socket
import sys

path, log = sys.argv[1], sys.argv[2]
cells = int(sys.argv[3]) if len(sys.argv) > 3 else 40


def unquoted(word):
    """A string of the driver's protocol: in double quotes, \\\\, \\" and \\Xhh escaped."""
    text, i, body = [], 0, word.strip()[1:-1]
    while i < len(body):
        if body[i] == "\\" and i + 1 < len(body):
            if body[i + 1] in "Xx":
                text.append(chr(int(body[i + 2:i + 4], 16)))
                i += 4
                continue
            text.append(body[i + 1])
            i += 2
            continue
        text.append(body[i])
        i += 1
    return "".join(text)


server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(path)
server.listen(1)
connection, _ = server.accept()
connection.sendall(f"cells {cells}\n".encode())
text = None
shown = None
with open(log, "a", encoding="utf-8") as out:
    for raw in connection.makefile("rb"):
        try:
            line = raw.decode("utf-8")
        except UnicodeDecodeError:
            line = raw.decode("latin-1")
        line = line.rstrip("\r\n")
        command, _, rest = line.partition(" ")
        if command == "Visual":
            text = unquoted(rest).rstrip(" ")
        elif command == "Braille" and text is not None:
            dots = [cell.strip() for cell in unquoted(rest).split("|")]
            while dots and not dots[-1]:
                dots.pop()
            if (text, dots) != shown:
                shown = (text, dots)
                out.write(json.dumps({"text": text, "dots": dots}, ensure_ascii=False) + "\n")
                out.flush()
os.unlink(path)
