#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Orca reading the web release's page in a browser of ENGINE (tst_page_reader.py), on an X
# display and an accessibility bus of the test's own.
# usage: tst_page_reader.sh RELEASE.zip LANGUAGE ENGINE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# An Italian browser on an Italian desktop, an English one on the C locale's.
case $2 in
it*) export LC_ALL=it_IT.UTF-8 ;;
*) export LC_ALL=C.UTF-8 ;;
esac
exec bash "$here/../lib/with-xvfb.sh" bash "$here/../lib/with-orca.sh" bash -c \
    '/usr/bin/python3 "$0/tst_page_reader.py" "$1" "$2" "$3" "$ORCA_LOG"' "$here" "$@"
