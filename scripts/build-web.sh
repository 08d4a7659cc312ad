#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web release from this source: Qt (the Linux build's version, 6.8.2 in the Debian 13
# root where releases are built) for WebAssembly from Debian's own qt6-base source with Debian's
# own emscripten, kept in a cache outside the checkout keyed on everything that shapes it, then
# the program, into build-web/, and the folder a school puts on its web server, as
# dist/contafila-VERSION-web.zip.
# Arguments: further targets to build, such as bench/'s bare_window.
# Environment: CONTAFILA_WEB_CACHE (the cache, by default ~/.cache/contafila-web).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/on-debian13.sh
source=$PWD
source scripts/lib/qt-cross.sh
source scripts/lib/release.sh
cache=${CONTAFILA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/contafila-web}

bash scripts/install-deps.sh web

# Single-threaded, as a static web server without special headers allows; asyncify, so that the
# program's nested event loops (a box's exec(), the calm pace's waits) work as on the desktop.
qt_configure=(-release -static -platform wasm-emscripten -qt-host-path /usr -nomake tests
    -nomake examples -device-option QT_EMSCRIPTEN_ASYNCIFY=1 -optimize-size -no-dbus
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-xml
    -no-feature-concurrent -no-feature-testlib -no-feature-tabletevent -qt-zlib -qt-libpng
    -no-libjpeg -no-feature-gif -qt-pcre -qt-harfbuzz -qt-freetype -no-feature-zstd)
compiler=$(emcc --version | sed -n 1p)
key=$(echo "$qt_version $compiler ${qt_configure[*]}" | sha256sum | cut -c1-16)
qt=$cache/qt-$qt_version-wasm-$key

# Qt's configure looks for emscripten in an emsdk's layout; Debian's is spread over /usr, so a
# small folder in that layout points at it.
export EMSDK=$cache/emsdk EMSCRIPTEN=/usr/share/emscripten NODE_PATH=/usr/share/nodejs
if [ ! -x "$EMSDK/upstream/emscripten/emcc" ]; then
    mkdir -p "$EMSDK/upstream/emscripten"
    echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$EMSDK/.emscripten"
    ln -sfn /usr/bin/emcc "$EMSDK/upstream/emscripten/emcc"
    ln -sfn /usr/bin/em++ "$EMSDK/upstream/emscripten/em++"
    ln -sfn /usr/share/emscripten/cmake "$EMSDK/upstream/emscripten/cmake"
fi

cached_qt "$qt" WebAssembly

source scripts/lib/compiler-cache.sh

# The commit's time stands for every time the build would write: resources, the archive's entries.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
CONTAFILA_QT_PREFIX=$qt cmake --preset web >build-web.log 2>&1 || { tail -n 40 build-web.log; exit 1; }
at_commit_time build-web
cmake --build --preset web --parallel "$(nproc)" --target all "$@"
echo "$qt" >build-web/qt-prefix

# What a school puts on its web server: the folder CMake installs (packaging/web), sealed as one
# release for the service worker, which keeps it whole.
source build-web/app-info.sh
version=$CONTAFILA_VERSION
stage=build-web/stage/contafila
rm -rf build-web/stage
mkdir -p dist
cmake --install build-web --prefix "$stage" >/dev/null
python3 scripts/lib/web-release.py "$stage" packaging/web/service-worker.js >/dev/null
zip_file=$PWD/dist/contafila-$version-web.zip
reproducible_zip build-web/stage "$zip_file"
echo "dist/$(basename "$zip_file")"
