#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up, memory and idle figures of the program against a bare Qt window, on a private Xvfb
# display; RUNS (default 21) alternating runs of each, the first IDLE_RUNS (default 3) of them
# also watching the idle program. Both sides use a font cache of this run's own, seeded from
# the machine's, so that a cache another program rewrote cannot make either rescan the fonts.
# REFERENCE, a build of the program from another commit say, takes the bare window's place: that
# is how a change of start-up is found, commit by commit.
# usage: bench-startup.sh [RUNS] [IDLE_RUNS] [REFERENCE]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
idle_runs=${2:-3}
reference=$(realpath "${3:-build/bench/bare_window}")
source scripts/lib/bench-setup.sh
# The probe pixel is the picture frame's top-left corner on a 1024 × 768 screen; the bare window
# fills the screen, so the same pixel shows its background once it has painted.
bash tests/lib/with-xvfb.sh bash -c '
    # One start of each first, so that neither side pays for filling the caches.
    for program in build/app/contafila "$1"; do
        "$program" & pid=$!
        timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null || true
        kill "$pid"; wait "$pid" 2>/dev/null || true
    done
    shift
    build/bench/bench_startup "$@"' bash "$reference" "$runs" \
    "$PWD/build/app/contafila" 136 147 "$reference" 136 147 "$idle_runs"
