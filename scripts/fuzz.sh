#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the integer conversion with libFuzzer (clang, with AddressSanitizer and UBSan) for the
# given number of seconds, 60 by default. Any finding fails the run and leaves its input in
# build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/install-deps.sh test
source scripts/lib/compiler-cache.sh
cmake --preset fuzz >build-fuzz.log 2>&1 || { cat build-fuzz.log; exit 1; }
cmake --build --preset fuzz -j "$(nproc)"
mkdir -p build-fuzz/corpus
for seed in '5' '05' ' 7' '-2147483648' '2147483647' '$FFFFFFFF' '0x1f' 'X00000000A' '+' 'ab'; do
    printf '%s' "$seed" > "build-fuzz/corpus/$(printf '%s' "$seed" | md5sum | cut -c1-12)"
done
cd build-fuzz
./tests/fuzz/fuzz_strtoint -max_total_time="$seconds" -print_final_stats=1 corpus 2>&1 | tail -n 12
