#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every test of the real program (CTest's label desktop) ROUNDS times, side by side as CI
# runs them, and prints how often each one failed; each round's output is kept in build/soak/.
# Further arguments go to ctest: -R '^tst_output_removed_weston' soaks one test.
# usage: soak.sh [ROUNDS] [CTEST-ARGUMENT...]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-10}
shift || true
bash scripts/install-deps.sh test
bash scripts/build.sh >/dev/null
rm -rf build/soak
mkdir -p build/soak
declare -A failures=()
for round in $(seq 1 "$rounds"); do
    log=build/soak/round-$round.log
    ctest --preset release -L desktop -j "$(nproc)" "$@" >"$log" 2>&1 || true
    grep -q '^100% tests passed\|tests failed out of' "$log" \
        || { echo "round $round ran no test:"; tail -n 20 "$log"; exit 1; }
    failed=$(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (.*)$/\1/p' "$log")
    for test in $failed; do
        failures[$test]=$((${failures[$test]:-0} + 1))
    done
    echo "round $round of $rounds: $(echo ${failed:-no failure})"
done
tests=$(ctest --preset release -L desktop -N "$@" | sed -n 's/^ *Test *#[0-9]*: //p')
failed=0
for test in $tests; do
    if [ -n "${failures[$test]:-}" ]; then
        failed=$((failed + 1))
        echo "FAIL: $test failed ${failures[$test]} of $rounds times (build/soak/)"
    fi
done
echo "$(($(echo "$tests" | wc -w) - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
