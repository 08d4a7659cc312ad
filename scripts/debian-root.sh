#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian 13 (trixie) or 12 (bookworm) root beside this machine's own Debian, for building and
# testing there: made once with debootstrap from Debian's archive (its default mirror) and kept
# outside the checkout, in $CONTAFILA_DEBIAN13_ROOT or $CONTAFILA_DEBIAN12_ROOT (default
# contafila-debian13 or contafila-debian12 in ~/.cache or $XDG_CACHE_HOME). What the scripts
# install inside it stays there for the next run. Debian 13's is where the Windows and web
# releases are built (scripts/debian13-root.sh); Debian 12's where a Debian 13 machine builds the
# release's Linux package (scripts/release.sh).
#
#   debian-root.sh 13|12 make            make the root, unless it is made already
#   debian-root.sh 13|12 run CMD [ARG…]  run CMD in it, from this checkout, as root
#
# CMD runs in a mount namespace of its own, so nothing stays mounted when it ends: the checkout
# at its own path, with build folders of the root's own for this checkout over those of this
# machine (a build for Qt 6.8 and one for Qt 6.4 cannot share a folder; dist/, where the Windows
# and web releases built there land, is the checkout's); ../shared where it is, read-only; proc,
# sys, dev and the X servers' socket folder of this machine, so that the tests' servers inside
# and outside take different displays.
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$PWD
release=${1:-}
case $release in
13) suite=trixie; cache=${CONTAFILA_DEBIAN13_ROOT:-} ;;
12) suite=bookworm; cache=${CONTAFILA_DEBIAN12_ROOT:-} ;;
*) echo "usage: $0 13|12 make | run CMD [ARG…]" >&2; exit 2 ;;
esac
shift
cache=${cache:-${XDG_CACHE_HOME:-$HOME/.cache}/contafila-debian$release}
root=$cache/root

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# In a subshell of its own, so that the lock is not inherited by what runs in the root after.
make_root() (
    mkdir -p "$cache"
    exec 9>"$cache/lock"
    flock 9
    [ -f "$root/.complete" ] && exit 0
    if ! command -v debootstrap >/dev/null; then
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q update
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q --no-install-recommends \
            install debootstrap
    fi
    "${as_root[@]}" rm -rf "$root"
    echo "Making a Debian $release root in $root"
    "${as_root[@]}" debootstrap --variant=minbase "$suite" "$root" >"$cache/debootstrap.log" 2>&1 \
        || { tail -n 30 "$cache/debootstrap.log"; return 1; }
    # The source packages too, for the cross builds of Qt; the same archive as the packages.
    "${as_root[@]}" sed -i 's/^Types: deb$/Types: deb deb-src/' \
        "$root/etc/apt/sources.list.d/debian.sources" 2>/dev/null || true
    if [ -f "$root/etc/apt/sources.list" ]; then
        "${as_root[@]}" sed -i -e 'p' -e 's/^deb /deb-src /' "$root/etc/apt/sources.list"
    fi
    # What the scripts need before they install the rest themselves: git for the checkout's file
    # list, the certificates, and the locale generator.
    inside env DEBIAN_FRONTEND=noninteractive apt-get -y -q update >/dev/null
    inside env DEBIAN_FRONTEND=noninteractive apt-get -y -q --no-install-recommends install \
        git ca-certificates locales >/dev/null
    "${as_root[@]}" touch "$root/.complete"
)

# inside CMD…: CMD in the root, with the mounts above, from the checkout. The root becomes the
# namespace's own root (pivot_root, not chroot), so that inside it the tests can make mount and
# user namespaces of their own, as on a machine of its own.
inside() {
    "${as_root[@]}" cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
    "${as_root[@]}" mkdir -p "$root$checkout" "$root/tmp/.X11-unix" "$root/.old-root"
    # The X servers' socket folder is made by the first X server or by x11-common: neither may
    # have come yet on a new machine.
    "${as_root[@]}" mkdir -p /tmp/.X11-unix
    "${as_root[@]}" chmod 1777 "$root/tmp" "$root/tmp/.X11-unix" /tmp/.X11-unix
    local shared
    shared=$(cd .. && pwd)/shared
    [ -d "$shared" ] || shared=
    "${as_root[@]}" unshare --mount --propagation private \
        env ROOT="$root" CHECKOUT="$checkout" SHARED="$shared" bash -c '
        set -e
        mount --bind "$ROOT" "$ROOT"
        mount --rbind /proc "$ROOT/proc"
        mount --rbind /sys "$ROOT/sys"
        mount --rbind /dev "$ROOT/dev"
        mount --bind /tmp/.X11-unix "$ROOT/tmp/.X11-unix"
        mount --bind "$CHECKOUT" "$ROOT$CHECKOUT"
        # The root'"'"'s own build folders over the checkout'"'"'s (ignored by git), one set for each
        # checkout; those of checkouts that are gone are removed, under a lock: runs side by side
        # (CI'"'"'s lanes) each do this as they start, and one that read another'"'"'s mark while it
        # was being written took that checkout for gone and removed its build folders under it.
        builds=$ROOT/var/cache/contafila/builds
        mkdir -p "$builds"
        exec 8>"$builds/../builds.lock"
        flock 8
        for kept in "$builds"/*; do
            [ ! -f "$kept/.checkout" ] || [ -d "$(cat "$kept/.checkout")" ] || rm -rf "$kept"
        done
        builds=$builds/$(printf %s "$CHECKOUT" | tr / _)
        mkdir -p "$builds"
        printf %s "$CHECKOUT" >"$builds/.checkout"
        exec 8>&-
        for folder in build build-debug build-sanitize build-without-x11 build-fuzz \
            build-windows build-web; do
            mkdir -p "$CHECKOUT/$folder" "$builds/$folder"
            mount --bind "$builds/$folder" "$ROOT$CHECKOUT/$folder"
        done
        if [ -n "$SHARED" ]; then
            mkdir -p "$ROOT$SHARED"
            mount --bind -o ro "$SHARED" "$ROOT$SHARED"
        fi
        cd "$ROOT"
        pivot_root . .old-root
        umount -l /.old-root
        exec env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            TERM="${TERM:-dumb}" ${CI:+CI="$CI"} LANG=C.UTF-8 \
            bash -c "cd \"\$0\" && exec \"\$@\"" "$CHECKOUT" "$@"' bash "$@"
}

case ${1:-} in
make) make_root ;;
run)
    shift
    [ $# -gt 0 ] || { echo "usage: $0 $release run CMD [ARG…]" >&2; exit 2; }
    make_root
    inside "$@"
    ;;
*) echo "usage: $0 13|12 make | run CMD [ARG…]" >&2; exit 2 ;;
esac
