#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The release's apt repository used as a school's lab uses it, on this system (run as root, in
# a root of its own): made by the release's own functions from DEB and signed with a throwaway
# key, served on 127.0.0.1, with the key in signed-by. apt update gives no warning and apt
# install installs the program; a newer release published over it (the same package at a higher
# version) arrives with apt upgrade; a repository signed with another key is refused.
# usage: tst_apt.sh DEB
set -uo pipefail
deb=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/desktop-lib.sh"
source "$here/../../scripts/lib/apt-repo.sh"
work=$(mktemp -d)
chmod 755 "$work"
export GNUPGHOME=$work/gnupg
cleanup() {
    [ -z "${server:-}" ] || kill "$server" 2>/dev/null
    if dpkg-query -W -f='${Status}' contafila 2>/dev/null | grep -q 'install ok installed'; then
        DEBIAN_FRONTEND=noninteractive apt-get remove -y -q contafila >/dev/null 2>&1
    fi
    gpgconf --kill all 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$GNUPGHOME"
key_of() { gpg --batch --with-colons --list-secret-keys "$1" | awk -F: '/^fpr/ { print $10; exit }'; }
for who in "Contafila release <release@test>" "Someone else <other@test>"; do
    gpg --batch --quiet --passphrase '' --quick-gen-key "$who" ed25519 sign 1d 2>/dev/null
done
release_key=$(key_of release@test)
other_key=$(key_of other@test)

# The package at a higher version, for the upgrade: the same files, the version raised.
version=$(dpkg-deb -f "$deb" Version)
newer_version=$version.1
dpkg-deb -R "$deb" "$work/newer"
sed -i "s/^Version: .*/Version: $newer_version/" "$work/newer/DEBIAN/control"
dpkg-deb --root-owner-group -b "$work/newer" "$work/contafila_${newer_version}_amd64.deb" >/dev/null

site=$work/site
make_apt_repo "$site/apt" "$deb"
sign_apt_repo "$site/apt" "$release_key"
cp "$site/apt/contafila.gpg" "$work/contafila.gpg"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port" >/dev/null 2>&1 &
server=$!
wait_for 20 bash -c "exec 3<>/dev/tcp/127.0.0.1/$port" 2>/dev/null
# The lab's one source, the repository: the system's others are left as they are.
mkdir "$work/sources"
echo "deb [signed-by=$work/contafila.gpg] http://127.0.0.1:$port/apt stable main" \
    >"$work/sources/contafila.list"
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o Dir::Etc::SourceList=/dev/null
    -o Dir::Etc::SourceParts="$work/sources" -o APT::Get::List-Cleanup=0)
updated_cleanly() {
    "${apt[@]}" update >"$work/update.log" 2>&1 || { cat "$work/update.log"; return 1; }
    ! grep -E '^(W|E|Err):' "$work/update.log" || { cat "$work/update.log"; return 1; }
}
installed_version() { dpkg-query -W -f='${Version}' contafila 2>/dev/null; }
check "apt update against the signed repository gives no warning" updated_cleanly
check "apt install contafila installs the program" \
    bash -c '"$@" install contafila >/dev/null 2>&1 && [ -x /usr/bin/contafila ]' _ "${apt[@]}"
check "the version the repository holds" test "$(installed_version)" = "$version"

make_apt_repo "$site/apt" "$work/contafila_${newer_version}_amd64.deb"
sign_apt_repo "$site/apt" "$release_key"
check "a newer release published over it: apt update still gives no warning" updated_cleanly
check "and apt upgrade brings it" bash -c '"$@" upgrade >/dev/null 2>&1' _ "${apt[@]}"
check "the newer version installed" test "$(installed_version)" = "$newer_version"

make_apt_repo "$site/apt" "$work/contafila_${newer_version}_amd64.deb"
sign_apt_repo "$site/apt" "$other_key"
refused() {
    ! "${apt[@]}" update >"$work/update.log" 2>&1 \
        || grep -qE "NO_PUBKEY|not signed|is not signed|signature" "$work/update.log"
}
check "a repository signed with another key is refused" refused
finish
