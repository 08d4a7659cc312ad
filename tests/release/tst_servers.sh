#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The release's page on Debian's own web server SERVER, in a browser of ENGINE
# (tst_servers.py), on an X display of its own.
# usage: tst_servers.sh SITE SERVER ENGINE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec bash "$here/../lib/with-xvfb.sh" /usr/bin/python3 "$here/tst_servers.py" "$@"
