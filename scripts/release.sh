#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a release, on Debian 12 or 13, from this checkout: the Windows program, its installer and
# its MSI and the web release, built on Debian 13 (in the Debian 13 root on Debian 12); the one
# Linux package, built on the oldest Debian it serves, 12 (in the Debian 12 root on Debian 13,
# scripts/debian-root.sh); then dist/site, a static site that any web server serves as it is: the
# download page, app/ (the web release, each file compressed ahead beside it), downloads/ (with
# SHA256SUMS), apt/ (a repository of the package), winget/ (this release's manifests) and
# server/ (Apache's and nginx's configuration).
# Keys come from the environment (scripts/lib/sign.sh): without them the release is made
# unsigned, and the script says what it left so.
# usage: release.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/sign.sh
source scripts/lib/apt-repo.sh
this=$(. /etc/os-release && echo "$ID $VERSION_ID")
case $this in
"debian 12") on13=(bash scripts/debian13-root.sh run) on12=() ;;
"debian 13") on13=() on12=(bash scripts/debian-root.sh 12 run) ;;
*) echo "release.sh: a release is made on Debian 12 or 13; this is $this" >&2; exit 2 ;;
esac
bash scripts/install-deps.sh release
"${on13[@]}" bash scripts/install-deps.sh windows web release
[ -f build/app-info.sh ] || cmake --preset release >/dev/null
source build/app-info.sh
version=$CONTAFILA_VERSION
home=$CONTAFILA_HOME
unsigned=()

# The Windows files, signed in the root when a certificate is given: it goes in for the build
# alone, in a folder only this user reads.
rm -f dist/contafila-*
signing=()
if [ -n "${CONTAFILA_CODESIGN_PFX:-}" ]; then
    mkdir -p build-windows
    secret=build-windows/.codesign
    rm -rf "$secret"
    (umask 077 && mkdir "$secret" && cp "$CONTAFILA_CODESIGN_PFX" "$secret/certificate.pfx" \
        && if [ -n "${CONTAFILA_CODESIGN_PASSWORD:-}" ]; then
            printf '%s' "$CONTAFILA_CODESIGN_PASSWORD" >"$secret/password"
        fi)
    signing=(env CONTAFILA_CODESIGN_PFX="$PWD/$secret/certificate.pfx")
    [ ! -f "$secret/password" ] || signing+=(CONTAFILA_CODESIGN_PASSWORD_FILE="$PWD/$secret/password")
    [ -z "${CONTAFILA_TIMESTAMP_URL:-}" ] || signing+=(CONTAFILA_TIMESTAMP_URL="$CONTAFILA_TIMESTAMP_URL")
    trap 'rm -rf "$secret"' EXIT
else
    unsigned+=("the Windows program, installer and MSI (no CONTAFILA_CODESIGN_PFX)")
fi
"${on13[@]}" "${signing[@]}" bash scripts/build-windows.sh contafila
[ -z "${secret:-}" ] || rm -rf "$secret"
"${on13[@]}" bash scripts/build-web.sh

# The Linux package, from the tree as committed, without its tests (CI runs them); in the
# checkout, which the Debian 12 root sees too.
work=$(mktemp -d "$PWD/build-deb.XXXXXX")
trap 'rm -rf "$work"; [ -z "${secret:-}" ] || rm -rf "$secret"' EXIT
mkdir -p "$work/contafila"
git ls-files -z | xargs -0 cp --parents -t "$work/contafila"
"${on12[@]}" bash -c 'bash scripts/install-deps.sh && cd "$0/contafila" \
    && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage --no-sign -b -j"$(nproc)"' "$work" \
    >"$work/deb.log" 2>&1 || { tail -n 40 "$work/deb.log"; exit 1; }
deb=dist/contafila_${version}_amd64.deb
cp "$work/contafila_${version}_amd64.deb" "$deb"

site=dist/site
signed=0
[ -z "${CONTAFILA_RELEASE_KEY:-}" ] || signed=1
CONTAFILA_SITE_SIGNED=$signed python3 scripts/lib/site.py "$site" "$version" "$home" \
    "$CONTAFILA_SOURCE_URL" "dist/contafila-$version-web.zip" docs/screenshot.png \
    "dist/contafila-$version-windows-x86_64-setup.exe" "dist/contafila-$version-windows-x86_64.msi" \
    "dist/contafila-$version-windows-x86_64.zip" "$deb"

# The apt repository of the package.
apt=$site/apt
make_apt_repo "$apt" "$deb"

sign_site() {
    sign_apt_repo "$apt" "$release_key"
    gpg --batch --yes --local-user "$release_key" --armor --detach-sign \
        -o "$site/downloads/SHA256SUMS.asc" "$site/downloads/SHA256SUMS"
}
if ! with_release_key sign_site; then
    unsigned+=("the checksums and the apt repository (no CONTAFILA_RELEASE_KEY)")
fi

echo "dist/site: $(du -sh "$site" | cut -f1), version $version, for $home"
for what in "${unsigned[@]}"; do
    echo "UNSIGNED: $what"
done
