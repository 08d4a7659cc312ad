#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building, running and testing need, where any is missing.
set -euo pipefail

packages=(
    cmake g++ make clang-format clang libclang-rt-14-dev
    qt6-base-dev qt6-base-private-dev libqt6svg6 libgl-dev libfontconfig-dev
    fonts-liberation fonts-wine
    libxcb1-dev
    xvfb xauth xdotool x11-utils imagemagick valgrind
    openbox tint2 weston qt6-wayland
    faketime libfaketime
    dbus dbus-bin at-spi2-core python3-pyatspi orca speech-dispatcher xclip
    desktop-file-utils appstream dpkg-dev
    build-essential debhelper help2man lintian reuse man-db
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}"
