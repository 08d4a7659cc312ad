#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up and memory of the Windows program under wine64 against a bare Qt window built the same
# way and run the same way, side by side on a private Xvfb display: the Linux bench_startup
# starts each through a wrapper that runs it under Wine, with a warm wineserver.
# usage: bench-startup-windows.sh [RUNS]   (after scripts/build-windows.sh and scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
qt=$(cat build-windows/qt-prefix)
cmake -S . -B build-windows-bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_TESTING=OFF -DCONTAFILA_BENCHMARKS=ON >/dev/null
cmake --build build-windows-bench --target contafila bare_window >/dev/null
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
export WINEPATH="Z:${qt//\//\\}\\bin;Z:${runtime//\//\\};Z:\\usr\\x86_64-w64-mingw32\\lib"
export WINEQT_PLUGIN_PATH=$qt/plugins
for program in contafila bare_window; do
    printf '#!/bin/sh\nexec wine %s\n' "$PWD/build-windows-bench/$(
        cd build-windows-bench && find . -name "$program.exe" | head -n 1)" >"$work/$program"
    chmod +x "$work/$program"
done
wineboot --init >/dev/null 2>&1
bash tests/with-xvfb.sh bash -c '
    # A wineserver that stays, and one start of each, so that neither side pays for them.
    wineserver --persistent=600
    for program in "$0/contafila" "$0/bare_window"; do
        "$program" & pid=$!
        timeout 60 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null || true
        kill "$pid"; wait "$pid" 2>/dev/null || true
    done
    build/bench/bench_startup "$1" "$0/contafila" 136 147 "$0/bare_window" 136 147 0' \
    "$work" "$runs"
