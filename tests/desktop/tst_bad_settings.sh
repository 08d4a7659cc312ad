#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Scale factors that make no sense are refused: the program says so in one line and shows its
# window, which Alt+E ends with status 0. Runs inside with-xvfb.sh.
# usage: tst_bad_settings.sh PROGRAM
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/desktop-lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"

refused_and_shown() {
    QT_SCALE_FACTOR=$1 "$program" 2>"$work/error" & local pid=$!
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
    if [ -z "$window" ]; then
        kill -9 "$pid"; wait "$pid"
        echo "no window; said: $(cat "$work/error")"
        return 1
    fi
    xdotool mousemove 900 700 key alt+e
    ends_within 20 "$pid"
    local status=$?
    [ "$status" -eq 0 ] && [ "$(grep -c '^contafila:' "$work/error")" -eq 1 ] \
        && grep -q "^contafila: QT_SCALE_FACTOR=$1 ignorato" "$work/error" \
        || { echo "status $status, said: $(cat "$work/error")"; return 1; }
}

for factor in 0 -1 nan inf 1e308 9 abc; do
    check "QT_SCALE_FACTOR=$factor is refused in one line, and the window shows" \
        refused_and_shown "$factor"
done
finish
