#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web release's download (raw and gzip-compressed), and its time to the first frame and its
# tab's memory in headless Chromium and in Firefox ESR (on an X display of its own) against a bare
# Qt window built for the web the same way and served by the same page: RUNS (default 21)
# alternating loads of each (bench/web_first_frame.py).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/on-debian13.sh
runs=${1:-21}
bash scripts/build-web.sh bare_window >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

raw=0
compressed=0
for file in $(find build-web/stage/contafila -type f ! -path '*/licences/*'); do
    raw=$((raw + $(stat -c %s "$file")))
    compressed=$((compressed + $(gzip -9 -n -c "$file" | wc -c)))
done
echo "download: $raw bytes raw, $compressed bytes gzip-compressed"
for file in contafila.wasm contafila.js; do
    echo "  $file: $(stat -c %s "build-web/stage/contafila/$file") raw," \
        "$(gzip -9 -n -c "build-web/stage/contafila/$file" | wc -c) gzip"
done

# The same page for both, without the service worker, so that neither load is served from it.
cp -r build-web/stage/contafila "$work/program"
mkdir "$work/bare"
cp build-web/bench/bare_window.js build-web/bench/bare_window.wasm build-web/stage/contafila/qtloader.js \
    "$work/bare/"
sed 's/src="contafila.js"/src="bare_window.js"/' \
    build-web/stage/contafila/index.html >"$work/bare/index.html"
for folder in "$work/program" "$work/bare"; do
    sed -i 's/"serviceWorker" in navigator/false/' "$folder/index.html"
done
for engine in chromium firefox; do
    bash tests/lib/with-xvfb.sh /usr/bin/python3 bench/web_first_frame.py "$work/program" \
        "$work/bare" "$runs" "$engine"
done
