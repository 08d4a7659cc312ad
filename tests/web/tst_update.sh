#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A new release over an old one (tst_update.py), in a browser of ENGINE on an X
# display of its own.
# usage: tst_update.sh RELEASE.zip LANGUAGE ENGINE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec bash "$here/../lib/with-xvfb.sh" /usr/bin/python3 "$here/tst_update.py" "$@"
