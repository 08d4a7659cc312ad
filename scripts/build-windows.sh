#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program from this source: Qt (the Linux build's version, 6.8.2 in the Debian
# 13 root where releases are built) for x86_64-w64-mingw32 from Debian's own qt6-base source,
# kept in a cache outside the checkout keyed on everything that shapes it, then the program and
# its tests, into build-windows/.
# Arguments: the targets to build, all of them by default (the release needs only contafila).
# Environment: CONTAFILA_WINDOWS_CACHE (the cache, by default ~/.cache/contafila-windows).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/on-debian13.sh
source=$PWD
source scripts/lib/qt-cross.sh
source scripts/lib/release.sh
source scripts/lib/msi.sh
source scripts/lib/sign.sh
cache=${CONTAFILA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/contafila-windows}

bash scripts/install-deps.sh windows

# DirectWrite and Direct2D as Qt has them by default: Qt 6.8.2 does not build for MinGW without
# either. The program asks for the GDI font engine itself (the classic dialog font is a bitmap
# font, which DirectWrite cannot draw).
qt_configure=(-release -shared -xplatform win32-g++ -qt-host-path /usr -nomake tests
    -nomake examples -no-opengl -no-dbus -no-feature-sql -no-feature-network
    -no-feature-printsupport -no-feature-xml -no-feature-concurrent -no-feature-tabletevent
    -no-feature-vulkan -qt-zlib -qt-libpng -no-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype
    -no-feature-zstd)
compiler=$(x86_64-w64-mingw32-g++-posix --version | sed -n 1p)
key=$( { echo "$qt_version $compiler ${qt_configure[*]}";
         cat cmake/mingw-w64-x86_64.cmake; } | sha256sum | cut -c1-16)
qt=$cache/qt-$qt_version-mingw-$key

# The licences that go with the libraries a Windows user gets beside Qt's: the compiler's
# run-time libraries'.
qt_built() {
    cp /usr/share/doc/gcc-mingw-w64-base/copyright "$1/licences/MinGW-gcc-runtime.txt"
    cp /usr/share/doc/mingw-w64-common/copyright "$1/licences/MinGW-w64-runtime.txt"
}
cached_qt "$qt" Windows -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64-x86_64.cmake"

source scripts/lib/compiler-cache.sh

# The commit's time stands for every time the build would write: resources, PE headers, the archives.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
CONTAFILA_QT_PREFIX=$qt cmake --preset windows >build-windows.log 2>&1 \
    || { tail -n 40 build-windows.log; exit 1; }
at_commit_time build-windows
cmake --build --preset windows --parallel "$(nproc)" ${1:+--target "$@"}
echo "$qt" >build-windows/qt-prefix

# What a Windows user gets: the folder CMake installs (packaging/windows), stripped; zipped and
# as an installer.
source build-windows/app-info.sh
version=$CONTAFILA_VERSION
stage=build-windows/stage/contafila
rm -rf build-windows/stage
mkdir -p dist
cmake --install build-windows --prefix "$stage" >/dev/null
find "$stage" -name '*.dll' -o -name '*.exe' | xargs x86_64-w64-mingw32-strip --strip-unneeded
# Signed where a certificate is given (scripts/lib/sign.sh): the program, the installer, the MSI.
sign_windows "$stage/contafila.exe"
zip_file=$PWD/dist/contafila-$version-windows-x86_64.zip
reproducible_zip build-windows/stage "$zip_file"
echo "dist/$(basename "$zip_file")"
setup=$PWD/dist/contafila-$version-windows-x86_64-setup.exe
makensis -V2 -DVERSION="$version" -DSTAGE="$PWD/build-windows/stage/contafila" -DOUTFILE="$setup" \
    packaging/windows/contafila.nsi
sign_windows "$setup"
touch -d "@$SOURCE_DATE_EPOCH" "$setup"
echo "dist/$(basename "$setup")"
# And for a school's computers, the Windows Installer package (its version in three numbers).
msi=$PWD/dist/contafila-$version-windows-x86_64.msi
make_msi "$PWD/$stage" "$version.0" "$CONTAFILA_HOME" "$msi"
sign_windows "$msi"
touch -d "@$SOURCE_DATE_EPOCH" "$msi"
echo "dist/$(basename "$msi")"
