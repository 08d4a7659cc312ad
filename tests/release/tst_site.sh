#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The release's site in a browser of ENGINE (tst_site.py), on an X display of its own.
# usage: tst_site.sh SITE HOME ENGINE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec bash "$here/../lib/with-xvfb.sh" /usr/bin/python3 "$here/tst_site.py" "$@"
