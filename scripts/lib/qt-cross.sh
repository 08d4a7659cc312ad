# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the cross builds of Qt share (sourced by build-windows.sh and build-web.sh): the version,
# Debian's source of qtbase, and the Qt kept in a cache outside the checkout, taken from a
# prebuilt archive in ../shared/third-party or built once. The version is this release's own Qt
# (6.8.2 in the Debian 13 root, where the releases are built), whose tools the cross build runs.
qt_version=$(dpkg-query -W -f '${Version}' qt6-base-dev | sed 's/[+~-].*//')
release=$(. /etc/os-release && echo "$VERSION_CODENAME")

# unpack_prebuilt_qt QT-FOLDER: a prebuilt archive of this very Qt (its name carries the cache
# key) is unpacked into the cache when it is there and its checksum holds; it saves the half hour
# or more that building Qt takes here.
unpack_prebuilt_qt() {
    local qt=$1 prebuilt
    prebuilt=$PWD/../shared/third-party/$(basename "$qt").tar.xz
    if [ ! -f "$qt/.complete" ] && [ -f "$prebuilt" ] && [ -f "$prebuilt.sha256" ]; then
        echo "Unpacking $(basename "$prebuilt") into $(dirname "$qt")"
        (cd "$(dirname "$prebuilt")" && sha256sum --check --quiet "$prebuilt.sha256")
        rm -rf "$qt"
        mkdir -p "$(dirname "$qt")"
        tar -xJf "$prebuilt" -C "$(dirname "$qt")"
        [ -f "$qt/.complete" ] || { echo "$(basename "$prebuilt") holds no complete Qt"; return 1; }
    fi
}

# fetch_qt_sources WORK: Debian's qt6-base source of this release (through an apt configuration of
# this run's own), unpacked in WORK; sets qtbase to its folder.
fetch_qt_sources() {
    local work=$1
    mkdir -p "$work/apt/lists/partial"
    # The archive this machine's apt already takes its packages from.
    local archive
    archive=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' \
        | awk '$2 !~ /-/ && !found { print $1; found = 1 }')
    [ -n "$archive" ] || { echo "no Debian archive in this machine's apt sources"; return 1; }
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$archive" "$release" >"$work/apt/sources.sources"
    local apt_private=(-o APT::Sandbox::User=root -o Dir::Etc::SourceList=/dev/null
        -o Dir::Etc::SourceParts="$work/apt" -o Dir::State::Lists="$work/apt/lists")
    apt-get "${apt_private[@]}" -q update >/dev/null
    (cd "$work" && apt-get "${apt_private[@]}" -q source --only-source qt6-base >/dev/null 2>&1)
    qtbase=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n 1)
    [ -n "$qtbase" ] || { echo "Debian's qt6-base source is not Qt $qt_version"; return 1; }
}

# build_qt WORK QT [CMAKE-ARGUMENT...]: qtbase from $qtbase, configured with the caller's
# qt_configure and these CMake arguments, built in WORK and installed into QT with Qt's licence;
# a failing step shows the end of its log.
build_qt() {
    local work=$1 qt=$2
    shift 2
    mkdir -p "$work/qtbase-build"
    (cd "$work/qtbase-build" && "$qtbase/configure" -prefix "$qt" "${qt_configure[@]}" -- \
        -G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "$@" \
        >"$work/configure.log" 2>&1) || { tail -n 40 "$work/configure.log"; return 1; }
    cmake --build "$work/qtbase-build" --parallel "$(nproc)" >"$work/build.log" 2>&1 \
        || { tail -n 40 "$work/build.log"; return 1; }
    cmake --install "$work/qtbase-build" >/dev/null
    mkdir -p "$qt/licences"
    cp "$qtbase"/LICENSES/LGPL-3.0-only.txt "$qt/licences/Qt-LGPL-3.0-only.txt"
}

# cached_qt QT WHAT [CMAKE-ARGUMENT...]: QT as the cache keeps it, unpacked from a prebuilt
# archive, or else built once for WHAT with these CMake arguments (then the caller's qt_built QT,
# where it defines one, adds what belongs beside it), and marked complete.
cached_qt() {
    local qt=$1 what=$2
    shift 2
    unpack_prebuilt_qt "$qt"
    [ ! -f "$qt/.complete" ] || return 0
    echo "Building Qt $qt_version for $what into $qt (once; half an hour or more on two cores)"
    local work
    work=$(mktemp -d)
    fetch_qt_sources "$work" && build_qt "$work" "$qt" "$@" || { rm -rf "$work"; return 1; }
    if declare -F qt_built >/dev/null; then
        qt_built "$qt"
    fi
    touch "$qt/.complete"
    rm -rf "$work"
}
