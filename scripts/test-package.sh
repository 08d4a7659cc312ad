#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, checked by Debian's own tools: reprotest builds it twice with
# dpkg-buildpackage, the second time at another time, in another folder, in another locale,
# under another umask and without the tests, and the two must be the same byte for byte;
# lintian must find no error and no warning; autopkgtest installs it and runs its
# installed-program test (an exercise answered by keys on a fresh X server, the score read back
# over AT-SPI, Alt+E). Then, with the package installed, its desktop entry, --help, --version,
# library search path and manual pages are checked, and the package is removed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
source tests/lib/desktop-lib.sh
# The icon sizes the build renders.
[ -f build/app-info.sh ] || cmake --preset release >/dev/null
source build/app-info.sh
version=$(dpkg-parsechangelog -S Version)
work=$(mktemp -d)
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
finish_up() {
    if dpkg-query -W -f='${Status}' contafila 2>/dev/null | grep -q 'install ok installed'; then
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q contafila >/dev/null
    fi
    rm -rf "$work"
}
trap finish_up EXIT

# The tree as it is committed or added, without build folders.
mkdir -p "$work/source/contafila"
git ls-files -z --cached --others --exclude-standard \
    | xargs -0 cp --parents -t "$work/source/contafila"
# The second build is also made without its tests (nocheck), which must not change the package:
# the first one builds and runs them. Both may use every processor (reprotest gives each build
# one processor unless told).
check "reprotest: two builds, varied in time, build path, locale, umask and nocheck, give the same package" \
    env -u DEB_BUILD_OPTIONS reprotest --no-diffoscope --min-cpus="$(nproc)" \
    --vary=-all,+time,+build_path,+locales,+umask,+environment \
    --vary=environment.variables=DEB_BUILD_OPTIONS=nocheck \
    --store-dir="$work/builds" -s "$work/source/contafila" \
    "dpkg-buildpackage --no-sign -b -j$(nproc)" "../*.deb" -- null
# One package for Debian 12 and 13 and the distributions built on them: the one built on the
# oldest is the release's (scripts/release.sh).
deb=$work/builds/control/contafila_${version}_$(dpkg --print-architecture).deb
check "the package's file is named by its version alone" test -f "$deb"
# The program's id, as the package's desktop entry is named.
id=$(dpkg-deb -c "$deb" | sed -n 's|.*/usr/share/applications/\(.*\)\.desktop$|\1|p')
check "lintian finds no error and no warning" lintian --fail-on error,warning "$deb"
check "autopkgtest: the installed program answers an exercise, draws both faces, ends with Alt+E" \
    "${as_root[@]}" autopkgtest --test-name=installed-program -B "$deb" "$work/source/contafila" \
    -- null

exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$id.desktop")
check "the desktop entry starts the installed program" [ "$(command -v "${exec_line%% *}")" = /usr/bin/contafila ]
started() {
    LC_ALL=$1 LANG=$1 bash tests/lib/with-xvfb.sh bash -c '
        '"$exec_line"' & program=$!
        window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program" | head -n 1)
        [ -n "$window" ] || exit 1
        xdotool mousemove 900 700 key alt+e
        wait "$program"'
}
check "started from the desktop entry, it shows its window and ends with Alt+E" started C.UTF-8
check "the same in the Italian locale" started it_IT.UTF-8
check "--help needs no display" bash -c 'LC_ALL=C.UTF-8 env -u DISPLAY -u WAYLAND_DISPLAY contafila --help | grep -q "^Usage: contafila"'
check "--version tells the version" bash -c '[ "$(env -u DISPLAY contafila --version)" = "contafila '"$version"'" ]'
check "the installed program searches no library in the folder it is started from" \
    bash tests/desktop/tst_runpath.sh /usr/bin/contafila
icons_sized() {
    local size
    for size in $CONTAFILA_ICON_SIZES; do
        file "/usr/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q " $size x $size," \
            || { echo "no $size px icon"; return 1; }
    done
    [ -f "/usr/share/icons/hicolor/scalable/apps/$id.svg" ]
}
check "the icon is installed into hicolor at every size, and as SVG" icons_sized
check "the manual pages are installed, in English and Italian" bash -c 'man -w contafila | grep -q "/usr/share/man/man1/contafila.1" && man -L it -w contafila | grep -q "/usr/share/man/it/man1/contafila.1"'
finish
