#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web release (scripts/build-web.sh) and tests it in Chromium, Firefox and WebKitGTK,
# the three side by side, in an Italian and an English browser, against the Linux build's picture
# (tests/web/tst_browser.sh), under a child's input at the worst moments
# (tests/web/tst_child_input.sh), as a new release over an old one (tests/web/tst_update.sh),
# and with Orca reading the page in Chromium and Firefox
# (tests/web/tst_page_reader.sh); checks that the whole release stays within 5 MiB as a server
# sends it, gzip-compressed, and that the same commit built again from nothing gives the same zip.
# usage: test-web.sh [browsers | reader]   (one part alone; both when not told: CI runs the
# reader's part on its own, as Orca misses words beside a build)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/on-debian13.sh
bash scripts/build-web.sh
bash scripts/build.sh
source build-web/app-info.sh
zip_file=dist/contafila-$CONTAFILA_VERSION-web.zip
part=${1:-all}
status=0

browsers() {
    local limit=$((5 * 1024 * 1024)) compressed=0 file logs language engine
    for file in $(find build-web/stage/contafila -type f ! -path '*/licences/*'); do
        compressed=$((compressed + $(gzip -9 -n -c "$file" | wc -c)))
    done
    if [ "$compressed" -le "$limit" ]; then
        echo "PASS: the release is $compressed bytes gzip-compressed, within 5 MiB"
    else
        echo "FAIL: the release is $compressed bytes gzip-compressed, over 5 MiB"
        status=1
    fi
    logs=$(mktemp -d)
    # In each language the browser test in each engine, side by side; then, in the Italian
    # browser (what they test does not depend on its language), a child's input at the worst
    # moments in each engine and a release over another in the two that keep a release offline
    # by themselves (WebKitGTK's driver cannot take the network away).
    for language in it en-US it-input; do
        runs=()
        for engine in chromium firefox webkit; do
            if [ "$language" = it-input ]; then
                timeout 1500 bash tests/web/tst_child_input.sh "$zip_file" it "$engine" 1000 \
                    20270102 all >"$logs/$engine-input" 2>&1 &
                runs+=("$engine-input")
            else
                timeout 900 bash tests/web/tst_browser.sh "$zip_file" build/app/contafila \
                    "$language" "$engine" >"$logs/$engine" 2>&1 &
                runs+=("$engine")
            fi
        done
        if [ "$language" = it-input ]; then
            for engine in chromium firefox; do
                timeout 600 bash tests/web/tst_update.sh "$zip_file" it "$engine" \
                    >"$logs/$engine-update" 2>&1 &
                runs+=("$engine-update")
            done
        fi
        for _ in "${runs[@]}"; do
            wait -n || status=1
        done
        for run in "${runs[@]}"; do
            cat "$logs/$run"
        done
    done
    rm -rf "$logs"
}
# Orca reading the page; one Orca at a time, as each ends every other.
reader() {
    local language engine
    for language in it en-US; do
        for engine in chromium firefox; do
            timeout 600 bash tests/web/tst_page_reader.sh "$zip_file" "$language" "$engine" || status=1
        done
    done
}

case $part in
browsers) browsers ;;
reader) reader ;;
all) browsers; reader ;;
*) echo "usage: $0 [browsers | reader]" >&2; exit 2 ;;
esac
if [ "$part" != reader ]; then
    source scripts/lib/release.sh
    same_bytes_again build-web "$zip_file" -- bash scripts/build-web.sh || status=1
fi
exit $status
