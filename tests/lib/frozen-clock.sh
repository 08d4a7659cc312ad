#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with the wall clock frozen at TIME in UTC, which seeds the program's exercises
# ("2026-12-15 10:00:00.108" gives 21 : 3 first); monotonic time runs on, so the program's pauses
# and timers do too. The command takes this script's place: its process id is the one the caller
# started. A program with a frozen clock rewrites the font caches it uses with that time: give
# it a cache of its own (private-fontconfig.sh).
# usage: frozen-clock.sh TIME COMMAND [ARGUMENT...]
set -euo pipefail
time=$1
shift
faketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -n 1)
export LD_PRELOAD=$faketime FAKETIME=$time FAKETIME_DONT_FAKE_MONOTONIC=1 TZ=UTC
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0"
exec "$@"
