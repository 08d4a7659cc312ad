#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up, memory and idle figures of the program against a bare Qt window, on a private Xvfb
# display; RUNS (default 21) alternating runs of each, the first IDLE_RUNS (default 3) of them
# also watching the idle program. Both sides use a font cache of this run's own, seeded from
# the machine's, so that a cache another program rewrote cannot make either rescan the fonts.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
idle_runs=${2:-3}
bash scripts/build.sh > /dev/null
fonts=$(mktemp -d)
trap 'rm -rf "$fonts"' EXIT
export XDG_RUNTIME_DIR=$fonts/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
source tests/lib/private-fontconfig.sh
private_fontconfig "$fonts"
# The probe pixel is the picture frame's top-left corner on a 1024 × 768 screen; the bare window
# fills the screen, so the same pixel shows its background once it has painted.
bash tests/lib/with-xvfb.sh bash -c '
    # One start of each first, so that neither side pays for filling the caches.
    for program in build/app/contafila build/bench/bare_window; do
        "$program" & pid=$!
        timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null || true
        kill "$pid"; wait "$pid" 2>/dev/null || true
    done
    build/bench/bench_startup "$@"' bash "$runs" \
    "$PWD/build/app/contafila" 136 147 "$PWD/build/bench/bare_window" 136 147 "$idle_runs"
