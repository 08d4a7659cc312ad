#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The REUSE check of the source tree at SOURCE: every file carries its licence and copyright
# (REUSE.toml gives them for the files that cannot). In a git checkout reuse takes git's list of
# files; elsewhere (a release's source, a root without git) it would read the build folders'
# generated files as the project's, so a copy of the tree without them is checked.
# Exits 77 (a skip) where reuse is older than 4, which reads no REUSE.toml (Debian 12's).
# usage: reuse-lint.sh SOURCE
set -euo pipefail
source=$1
major=$(reuse --version | grep -oE '[0-9]+' | head -n 1)
if [ "$major" -lt 4 ]; then
    echo "reuse $major reads no REUSE.toml: the check runs where reuse is 4 or later"
    exit 77
fi
if command -v git >/dev/null && git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    cd "$source"
    exec reuse lint
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
# What .gitignore names (build folders, logs, caches), as tar's patterns: "/x/" is ./x.
sed -e '/^#/d' -e '/^$/d' -e 's|/$||' -e 's|^/|./|' "$source/.gitignore" >"$copy.ignored"
tar -C "$source" --exclude-vcs --exclude-from="$copy.ignored" -cf - . | tar -C "$copy" -xf -
rm -f "$copy.ignored"
cd "$copy"
reuse lint
