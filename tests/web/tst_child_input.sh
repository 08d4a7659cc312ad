#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A child's input at the worst moments (tst_child_input.py), in a browser of ENGINE on an X
# display of its own.
# usage: tst_child_input.sh RELEASE.zip LANGUAGE ENGINE [INPUTS] [SEED] [MOMENTS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec bash "$here/../lib/with-xvfb.sh" /usr/bin/python3 "$here/tst_child_input.py" "$@"
