#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A display that cannot be reached, through the variables or the toolkit's options: the program
# says so in one line of its own, in the desktop's language, and ends with status 1; never a
# signal, a core, or the toolkit's advice to reinstall.
# usage: tst_unreachable_display.sh PROGRAM
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/desktop-lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 0700 "$work/runtime"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
case "${LC_ALL:-${LANG:-C}}" in
it*) expected='^contafila: il desktop grafico non risponde (' ;;
*) expected='^contafila: cannot reach the graphical desktop (' ;;
esac

refused() {
    env XDG_RUNTIME_DIR="$work/runtime" "$@" "$program" "${arguments[@]}" 2>"$work/error"
    local status=$?
    local said
    said=$(cat "$work/error")
    [ "$status" -eq 1 ] && [ "$(wc -l <<<"$said")" -eq 1 ] \
        && grep -q "$expected" <<<"$said" \
        || { echo "status $status, said: $said"; return 1; }
}

arguments=()
check "DISPLAY=:999" refused DISPLAY=:999
check "a WAYLAND_DISPLAY that does not exist" refused WAYLAND_DISPLAY=nowhere
check "QT_QPA_PLATFORM=nonsense" refused QT_QPA_PLATFORM=nonsense DISPLAY=:999
arguments=(-platform '')
check "-platform ''" refused DISPLAY=:999
arguments=(-display :999)
check "-display :999" refused DISPLAY=:998
finish
