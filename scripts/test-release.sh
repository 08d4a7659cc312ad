#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the release (scripts/release.sh, unsigned: the tests sign with throwaway keys) and tests
# what it made as its users get it: the download page in Chromium and Firefox; the one Linux
# package, built here on Debian 12, installed in the Debian 13 root and its autopkgtest run
# there; its apt repository on Debian 12 and in the Debian 13 root; the page on Debian 13's
# Apache and nginx over HTTPS in Chromium and Firefox; and the Windows files, signed with a
# throwaway certificate, verified.
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/lib/desktop-lib.sh
env -u CONTAFILA_RELEASE_KEY -u CONTAFILA_CODESIGN_PFX bash scripts/release.sh
source build/app-info.sh
deb=dist/contafila_${CONTAFILA_VERSION}_amd64.deb
root=(bash scripts/debian13-root.sh run)
for engine in chromium firefox; do
    "${root[@]}" bash tests/release/tst_site.sh dist/site "$CONTAFILA_HOME" "$engine"
done
bash tests/release/tst_apt.sh "$deb"
"${root[@]}" bash tests/release/tst_apt.sh "$deb"
# The package built on Debian 12, in Debian 13: autopkgtest installs it there and runs its test.
"${root[@]}" bash -c 'autopkgtest --test-name=installed-program -B "$0" . -- null; status=$?
    apt-get remove -y -q contafila >/dev/null 2>&1; exit $status' "$deb"
for server in nginx apache2; do
    for engine in chromium firefox; do
        "${root[@]}" bash tests/release/tst_servers.sh dist/site "$server" "$engine"
    done
done
"${root[@]}" bash tests/windows/tst_signing.sh dist/contafila-"$CONTAFILA_VERSION"-windows-x86_64*
