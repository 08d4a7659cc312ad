#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up and memory of the Windows program under wine64 against a bare Qt window built for
# Windows the same way, on a private Xvfb display: RUNS (default 21) alternating runs of each,
# the first IDLE_RUNS (default 3) also watching the idle program. Both are started from one
# folder holding the release's Qt libraries, as a user's installed copy is, in a Wine prefix of
# this run's own whose Wine server keeps running between the starts, as Windows does.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/on-debian13.sh
runs=${1:-21}
idle_runs=${2:-3}
bash scripts/build.sh >/dev/null
[ -f build-windows/stage/contafila/contafila.exe ] || bash scripts/build-windows.sh >/dev/null
# The release's build folder, with the benchmarks switched on for this one target; the release
# build switches them off again.
cmake -B build-windows -DCONTAFILA_BENCHMARKS=ON >/dev/null
cmake --build build-windows --target bare_window >/dev/null

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
source tests/lib/private-fontconfig.sh
private_fontconfig "$work/fonts"
cp -r build-windows/stage/contafila "$work/programs"
cp build-windows/bare_window.exe "$work/programs/"
# bench_startup starts a program without arguments and follows its process: a script that
# becomes the Wine process.
for program in contafila bare_window; do
    printf '#!/bin/sh\nexec wine %q\n' "$work/programs/$program.exe" >"$work/$program"
    chmod +x "$work/$program"
done

# The probe pixel is the picture frame's top-left corner on a 1024 × 768 screen; the bare window
# fills the screen, so the same pixel shows its background once it has painted.
bash tests/lib/with-xvfb.sh bash -c '
    unset QT_QPA_PLATFORM
    wineboot --init >/dev/null 2>&1
    wineserver --wait
    wineserver --persistent
    # One start of each first, so that neither side pays for filling the caches.
    for program in contafila bare_window; do
        "$0/$program" & pid=$!
        timeout 60 xdotool search --sync --onlyvisible --name "^$program\$" >/dev/null || true
        kill "$pid"; wait "$pid" 2>/dev/null || true
    done
    build/bench/bench_startup "$1" "$0/contafila" 136 147 "$0/bare_window" 136 147 "$2"
    wineserver -k' \
    "$work" "$runs" "$idle_runs"
