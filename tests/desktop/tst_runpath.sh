#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a binary's RPATH or RUNPATH has an empty or relative entry: the loader would look
# for libraries in whatever folder the program is started from.
# usage: tst_runpath.sh BINARY...
set -euo pipefail
status=0
for binary in "$@"; do
    paths=$(readelf -d "$binary" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]/\2/p')
    [ -n "$paths" ] || continue
    IFS=: read -r -a entries <<< "$paths:"
    for entry in "${entries[@]}"; do
        case "$entry" in
            /* | '$ORIGIN'*) ;;
            *) echo "FAIL: $binary has the search path '$paths'"; status=1; break ;;
        esac
    done
done
[ $status -eq 0 ] && echo "1 passed, 0 failed: no library is searched for in the working directory"
exit $status
