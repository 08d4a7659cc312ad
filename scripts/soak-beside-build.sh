#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs soak.sh ROUNDS with its CTest arguments on two processors while the program is compiled
# from nothing again and again on the same two, as on a 2-core machine beside a build; prints
# soak.sh's count of failures. CPUS picks the two processors (default 0,1).
# usage: soak-beside-build.sh ROUNDS [CTEST-ARGUMENT...]
set -euo pipefail
cd "$(dirname "$0")/.."
cpus=${CPUS:-0,1}
bash scripts/build.sh >/dev/null
load=$(mktemp -d)
# The builder stops once its folder is gone.
trap 'rm -rf "$load"; wait "$builder" 2>/dev/null || true' EXIT
taskset -c "$cpus" env CCACHE_DISABLE=1 bash -c '
    while [ -d "$1" ]; do
        rm -rf "$1/build"
        cmake -S . -B "$1/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
            -DCONTAFILA_BENCHMARKS=OFF >/dev/null 2>&1
        cmake --build "$1/build" -j 2 >/dev/null 2>&1
    done' bash "$load" &
builder=$!
taskset -c "$cpus" bash scripts/soak.sh "$@"
