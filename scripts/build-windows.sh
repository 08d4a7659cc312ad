#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program from this source: Qt 6.4.2 (the Linux build's version) for
# x86_64-w64-mingw32 from Debian's own qt6-base source and Qt SVG 6.4.2, kept in a cache outside
# the checkout keyed on everything that shapes it, then the program and its tests, into
# build-windows/.
# Arguments: the targets to build, all of them by default (the release needs only contafila).
# Environment: CONTAFILA_WINDOWS_CACHE (the cache, by default ~/.cache/contafila-windows),
# CONTAFILA_QTSVG_SOURCE (Qt SVG's source archive, by default the copy in ../shared/third-party).
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
source scripts/lib/qt-cross.sh
cache=${CONTAFILA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/contafila-windows}

bash scripts/install-deps.sh windows

qt_configure=(-release -shared -xplatform win32-g++ -qt-host-path /usr -nomake tests
    -nomake examples -no-opengl -no-dbus -no-feature-sql -no-feature-network
    -no-feature-printsupport -no-feature-xml -no-feature-concurrent -no-feature-tabletevent
    -no-feature-direct2d -no-feature-directwrite3 -no-feature-vulkan -qt-zlib -qt-libpng
    -no-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype -no-feature-zstd)
compiler=$(x86_64-w64-mingw32-g++-posix --version | sed -n 1p)
key=$( { echo "$qt_version $qtsvg_sha256 $compiler ${qt_configure[*]}";
         cat cmake/mingw-w64-x86_64.cmake; } | sha256sum | cut -c1-16)
qt=$cache/qt-$qt_version-mingw-$key

unpack_prebuilt_qt "$qt"
if [ ! -f "$qt/.complete" ]; then
    echo "Building Qt $qt_version for Windows into $qt (once; about 30 minutes)"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    fetch_qt_sources "$work"
    build_qt "$work" "$qt" -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64-x86_64.cmake" || exit 1
    # The licences that go with the libraries a Windows user gets beside Qt's: the compiler's
    # run-time libraries'.
    cp /usr/share/doc/gcc-mingw-w64-base/copyright "$qt/licences/MinGW-gcc-runtime.txt"
    cp /usr/share/doc/mingw-w64-common/copyright "$qt/licences/MinGW-w64-runtime.txt"
    touch "$qt/.complete"
    rm -rf "$work"
    trap - EXIT
fi

source scripts/lib/compiler-cache.sh

# The commit's time stands for every time the build would write: resources, PE headers, the archives.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
CONTAFILA_QT_PREFIX=$qt cmake --preset windows >build-windows.log 2>&1 \
    || { tail -n 40 build-windows.log; exit 1; }
cmake --build --preset windows --parallel "$(nproc)" ${1:+--target "$@"}
echo "$qt" >build-windows/qt-prefix

# What a Windows user gets: the program, the Qt libraries and plugins it loads, the compiler's
# run-time libraries, Qt's translations, the licences; as a folder to zip and to install.
source build-windows/app-info.sh
version=$CONTAFILA_VERSION
stage=build-windows/stage/contafila
rm -rf build-windows/stage
mkdir -p "$stage/platforms" "$stage/translations" "$stage/licences" dist
cp build-windows/contafila.exe "$stage/"
for library in Qt6Core Qt6Gui Qt6Widgets Qt6Svg; do
    cp "$qt/bin/$library.dll" "$stage/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
cp "$runtime/libstdc++-6.dll" "$runtime/libgcc_s_seh-1.dll" "$stage/"
cp /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$stage/"
cp /usr/share/qt6/translations/qtbase_it.qm "$stage/translations/"
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$stage/qt.conf"
cp LICENSE "$stage/licences/contafila-GPL-3.0-or-later.txt"
cp "$qt/licences/"* "$stage/licences/"
find "$stage" -name '*.dll' -o -name '*.exe' | xargs x86_64-w64-mingw32-strip --strip-unneeded
find build-windows/stage -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
zip_file=$PWD/dist/contafila-$version-windows-x86_64.zip
rm -f "$zip_file"
(cd build-windows/stage && find contafila | LC_ALL=C sort | zip -q -X -D -@ "$zip_file")
echo "dist/$(basename "$zip_file")"
setup=$PWD/dist/contafila-$version-windows-x86_64-setup.exe
makensis -V2 -DVERSION="$version" -DSTAGE="$PWD/build-windows/stage/contafila" -DOUTFILE="$setup" \
    packaging/windows/contafila.nsi
touch -d "@$SOURCE_DATE_EPOCH" "$setup"
echo "dist/$(basename "$setup")"
