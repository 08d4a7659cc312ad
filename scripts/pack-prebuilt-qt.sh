#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the Qt that scripts/build-windows.sh or scripts/build-web.sh built into its cache as the
# prebuilt archive those scripts take from ../shared/third-party: FOLDER/qt-VERSION-KIND-KEY.tar.xz
# and its .sha256. Run the build script first; its Qt is the one its last build used.
# usage: pack-prebuilt-qt.sh windows|web FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/on-debian13.sh
[ $# -eq 2 ] && { [ "$1" = windows ] || [ "$1" = web ]; } \
    || { echo "usage: $0 windows|web FOLDER" >&2; exit 2; }
[ -f "build-$1/qt-prefix" ] || { echo "no build-$1/qt-prefix: run scripts/build-$1.sh first" >&2; exit 1; }
qt=$(cat "build-$1/qt-prefix")
[ -f "$qt/.complete" ] || { echo "$qt holds no complete Qt" >&2; exit 1; }
name=$(basename "$qt").tar.xz
mkdir -p "$2"
tar -C "$(dirname "$qt")" --sort=name --owner=0 --group=0 --numeric-owner -cJf "$2/$name" "$(basename "$qt")"
(cd "$2" && sha256sum "$name" >"$name.sha256")
echo "$2/$name"
