#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A classroom on one server: N sessions (default 10), each on an X server of its own, against N
# bare Qt windows built the same way, ROUNDS (default 3) alternating rounds (bench/classroom.py).
# It measures and asserts nothing.
# usage: bench-classroom.sh [N] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/bench-setup.sh
/usr/bin/python3 bench/classroom.py "${1:-10}" "${2:-3}" "$PWD/build/app/contafila" "$PWD/build/bench/bare_window"
