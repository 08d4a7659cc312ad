#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by Debian's own tools: built twice with dpkg-buildpackage, in two
# folders and a day apart, and the two must be the same byte for byte; lintian must find no
# error and no warning. Then it is installed with apt, the installed program is started on a
# private Xvfb display from its desktop entry's Exec line and ended with Alt+E, its --help,
# --version and manual page are checked, and the package is removed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
source tests/desktop-lib.sh
id=$(sed -n 's/^set(CONTAFILA_APP_ID \(.*\))$/\1/p' CMakeLists.txt)
version=$(dpkg-parsechangelog -S Version)
work=$(mktemp -d)
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
installed=false
finish_up() {
    if $installed; then
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q contafila >/dev/null
    fi
    rm -rf "$work"
}
trap finish_up EXIT

# build NAME [COMMAND...]: builds a copy of the tree in a folder of that name, under COMMAND.
build() {
    local name=$1
    local folder=$work/$name/contafila
    shift
    mkdir -p "$folder"
    git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$folder"
    (cd "$folder" && DEB_BUILD_OPTIONS=parallel=$(nproc) "$@" dpkg-buildpackage -us -uc -b) \
        >"$work/$name.log" 2>&1 || { tail -n 40 "$work/$name.log"; exit 1; }
}
build first
build second-elsewhere faketime -f +1d
deb=$work/first/contafila_${version}_$(dpkg --print-architecture).deb
again=$work/second-elsewhere/$(basename "$deb")
if ! check "two builds, in two folders a day apart, give the same package" cmp -s "$deb" "$again" \
    && command -v diffoscope >/dev/null; then
    diffoscope "$deb" "$again" | head -n 60 || true
fi
check "lintian finds no error and no warning" lintian --fail-on error,warning "$deb"

"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >/dev/null
installed=true
exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$id.desktop")
check "the desktop entry starts the installed program" [ "$(command -v "${exec_line%% *}")" = /usr/bin/contafila ]
started() {
    LC_ALL=$1 LANG=$1 bash tests/with-xvfb.sh bash -c '
        '"$exec_line"' & program=$!
        window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program" | head -n 1)
        [ -n "$window" ] || exit 1
        xdotool mousemove 900 700 key alt+e
        wait "$program"'
}
check "started from the desktop entry, it shows its window and ends with Alt+E" started C.UTF-8
check "the same in the Italian locale" started it_IT.UTF-8
check "--help needs no display" bash -c 'env -u DISPLAY -u WAYLAND_DISPLAY contafila --help | grep -q "^Usage: contafila"'
check "--version tells the version" bash -c '[ "$(env -u DISPLAY contafila --version)" = "contafila '"$version"'" ]'
check "the installed program searches no library in the folder it is started from" \
    bash tests/check-runpath.sh /usr/bin/contafila
check "the manual pages are installed, in English and Italian" bash -c 'man -w contafila | grep -q "/usr/share/man/man1/contafila.1" && man -L it -w contafila | grep -q "/usr/share/man/it/man1/contafila.1"'
finish
