# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows Installer package (sourced by build-windows.sh and the Windows tests).

# make_msi STAGE VERSION HOME MSI: the package of STAGE's files (what CMake installs) at VERSION
# (three numbers: Windows Installer compares the first three), made by wixl.
make_msi() {
    local stage=$1 version=$2 home=$3 msi=$4 files
    files=$(mktemp --suffix=.wxs)
    find "$stage" -type f | LC_ALL=C sort \
        | wixl-heat --prefix "$stage/" --directory-ref INSTALLDIR --component-group ProgramFiles \
            --var var.Stage --win64 >"$files"
    wixl --arch x64 -D Version="$version" -D Stage="$stage" -D Home="$home" -D Win64=yes \
        -o "$msi" \
        "$(dirname "${BASH_SOURCE[0]}")/../../packaging/windows/contafila.wxs" "$files"
    local status=$?
    rm -f "$files"
    return $status
}
