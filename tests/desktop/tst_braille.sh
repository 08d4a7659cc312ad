#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the braille test: brltty and its display (with-brltty.sh), then Orca beside the driver
# (with-orca.sh), which starts the program and reads what the display shows. Runs inside
# with-xvfb.sh. usage: tst_braille.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec bash "$here/../lib/with-brltty.sh" bash "$here/../lib/with-orca.sh" bash -c \
    '/usr/bin/python3 "$0/tst_braille.py" "$1" "$ORCA_LOG"' "$here" "$1"
