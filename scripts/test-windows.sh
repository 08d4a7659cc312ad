#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program and its tests (scripts/build-windows.sh) and runs the tests as
# Windows programs under wine64; then installs the installer into a fresh Wine prefix and uses
# the installed program, against the Linux build for the same keys (tests/windows/tst_installer_windows.sh),
# on an English and an Italian desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/on-debian13.sh
bash scripts/build-windows.sh
bash scripts/build.sh
CONTAFILA_QT_PREFIX=$(cat build-windows/qt-prefix)
export CONTAFILA_QT_PREFIX
ctest --preset windows -j "$(nproc)"
source build-windows/app-info.sh
version=$CONTAFILA_VERSION
# A package of the next version, with one file more, for the upgrade.
source scripts/lib/msi.sh
newer=$(mktemp -d)
cp -r build-windows/stage/contafila "$newer/stage"
touch "$newer/stage/new-in-$version.1.txt"
make_msi "$newer/stage" "$version.1" "$CONTAFILA_HOME" "$newer/contafila.msi"
for locale in C.UTF-8 it_IT.UTF-8; do
    echo "The installers in the $locale locale"
    LC_ALL=$locale LANG=$locale bash tests/lib/with-xvfb.sh bash tests/windows/tst_installer_windows.sh \
        "dist/contafila-$version-windows-x86_64-setup.exe" build/app/contafila \
        "dist/contafila-$version-windows-x86_64.msi" "$newer/contafila.msi"
done
rm -rf "$newer"

# Reproducible: the same commit built again from nothing, every file compiled anew, gives the
# same zip and installer.
source scripts/lib/release.sh
same_bytes_again build-windows dist/contafila-"$version"-windows-x86_64.zip \
    dist/contafila-"$version"-windows-x86_64-setup.exe -- bash scripts/build-windows.sh contafila
