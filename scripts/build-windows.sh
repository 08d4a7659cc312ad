#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program from this source: Qt 6.4.2 (the Linux build's version) for
# x86_64-w64-mingw32 from Debian's own qt6-base source and Qt SVG 6.4.2, kept in a cache outside
# the checkout keyed on everything that shapes it, then the program and its tests, into
# build-windows/.
# Environment: CONTAFILA_WINDOWS_CACHE (the cache, by default ~/.cache/contafila-windows),
# CONTAFILA_QTSVG_SOURCE (Qt SVG's source archive, by default the copy in ../shared/third-party).
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
qt_version=6.4.2
qtsvg_sha256=2d3c09923e2aafb55e460b7a8342a7059642e22d5e8f206314cb3c38629ff4a7
qtsvg_archive=${CONTAFILA_QTSVG_SOURCE:-$source/../shared/third-party/qtsvg-everywhere-src-$qt_version.tar.xz}
cache=${CONTAFILA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/contafila-windows}

bash scripts/install-deps.sh windows

qt_configure=(-release -shared -xplatform win32-g++ -qt-host-path /usr -nomake tests
    -nomake examples -no-opengl -no-dbus -no-feature-sql -no-feature-network
    -no-feature-printsupport -no-feature-xml -no-feature-concurrent -no-feature-tabletevent
    -no-feature-direct2d -no-feature-directwrite3 -no-feature-vulkan -qt-zlib -qt-libpng
    -no-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype -no-feature-zstd)
compiler=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
key=$( { echo "$qt_version $qtsvg_sha256 $compiler ${qt_configure[*]}";
         cat cmake/mingw-w64-x86_64.cmake; } | sha256sum | cut -c1-16)
qt=$cache/qt-$qt_version-mingw-$key

if [ ! -f "$qt/.complete" ]; then
    echo "Building Qt $qt_version for Windows into $qt (once; about 15 minutes)"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    # Debian's source of qt6-base, through an apt configuration of this run's own.
    mkdir -p "$work/apt/lists/partial"
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        >"$work/apt/sources.sources"
    apt_private=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/apt"
        -o Dir::State::Lists="$work/apt/lists")
    apt-get "${apt_private[@]}" -q update >/dev/null
    (cd "$work" && apt-get "${apt_private[@]}" -q source --only-source qt6-base >/dev/null 2>&1)
    qtbase=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n 1)
    [ -n "$qtbase" ] || { echo "Debian's qt6-base source is not Qt $qt_version"; exit 1; }
    echo "$qtsvg_sha256  $qtsvg_archive" | sha256sum -c --quiet
    tar -xJf "$qtsvg_archive" -C "$work"
    mkdir -p "$work/qtbase-build"
    (cd "$work/qtbase-build" && "$qtbase/configure" -prefix "$qt" "${qt_configure[@]}" -- \
        -G Ninja -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64-x86_64.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$work/configure.log" 2>&1) \
        || { tail -n 40 "$work/configure.log"; exit 1; }
    cmake --build "$work/qtbase-build" --parallel "$(nproc)" >"$work/build.log" 2>&1 \
        || { tail -n 40 "$work/build.log"; exit 1; }
    cmake --install "$work/qtbase-build" >/dev/null
    mkdir -p "$work/qtsvg-build"
    (cd "$work/qtsvg-build" && "$qt/bin/qt-configure-module" "$work/qtsvg-everywhere-src-$qt_version" \
        >"$work/qtsvg.log" 2>&1 && cmake --build . --parallel "$(nproc)" >>"$work/qtsvg.log" 2>&1 \
        && cmake --install . >/dev/null) || { tail -n 40 "$work/qtsvg.log"; exit 1; }
    touch "$qt/.complete"
    rm -rf "$work"
    trap - EXIT
fi

cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCONTAFILA_BENCHMARKS=OFF >build-windows.log 2>&1 || { tail -n 40 build-windows.log; exit 1; }
cmake --build build-windows --parallel "$(nproc)"
