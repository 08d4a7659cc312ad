#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Without any display the program and the README's run command say in one line that a graphical
# desktop is needed, the program in the desktop's language, and end with a failure status, before
# anything is built or shown.
# usage: tst_no_display.sh PROGRAM SOURCE_DIR
set -uo pipefail
program=$1
source_dir=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/desktop-lib.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

output=$("$program" 2>&1)
status=$?
check "the program ends with status 1" [ "$status" -eq 1 ]
case "${LC_ALL:-${LANG:-C}}" in
it*) expected="contafila: serve un desktop grafico (X11 o Wayland)" ;;
*) expected="contafila: needs a graphical desktop (X11 or Wayland)" ;;
esac
check "it says so in one line, in the desktop's language" [ "$output" = "$expected" ]

for option in --help --version; do
    check "$option into a full device says so and ends with status 1" bash -c '
        error=$("$1" "$2" 2>&1 >/dev/full); status=$?
        [ "$status" -eq 1 ] && [ "$error" = "contafila: No space left on device" ]' _ "$program" "$option"
done

output=$(bash "$source_dir/scripts/run.sh" 2>&1 </dev/null)
status=$?
check "the run command fails" [ "$status" -ne 0 ]
check "and says why, before building" \
    bash -c '[ "$(wc -l <<< "$1")" -eq 1 ] && grep -q "needs a graphical desktop" <<< "$1"' _ "$output"
finish
