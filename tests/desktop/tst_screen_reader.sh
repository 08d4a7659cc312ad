#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the screen-reader test: Orca beside the driver (with-orca.sh), which starts the program
# and listens to what Orca says. Runs inside with-xvfb.sh. usage: tst_screen_reader.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec bash "$here/../lib/with-orca.sh" bash -c \
    '/usr/bin/python3 "$0/tst_screen_reader.py" "$1" "$ORCA_LOG"' "$here" "$1"
