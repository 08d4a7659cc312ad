#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web release in a browser of ENGINE (tst_browser.py), on an X display of its own: for the
# Linux build whose picture it is compared with, and for the browsers that draw in a window.
# usage: tst_browser.sh RELEASE.zip PROGRAM LANGUAGE ENGINE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec bash "$here/../lib/with-xvfb.sh" /usr/bin/python3 "$here/tst_browser.py" "$@"
