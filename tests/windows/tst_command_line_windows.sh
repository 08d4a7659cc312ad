#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program's command line under wine64, in the desktop's language: --help and
# --version into what it was given (a terminal, a pipe), an unknown option with status 2 on
# standard error, and --version in a box when it was started as the Start menu starts it, with
# nothing to write into; Enter closes it.
# usage: tst_command_line_windows.sh PROGRAM.exe VERSION   (inside with-xvfb.sh)
set -uo pipefail
program=$1
version=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/desktop-lib.sh"
run() { bash "$here/../lib/wine-run.sh" "$program" "$@"; }
# Wine gives a Windows program the locale of its environment.
case "${LC_ALL:-${LANG:-C}}" in
it*) usage="Uso: contafila [OPZIONE]" unknown="opzione sconosciuta" ;;
*) usage="Usage: contafila [OPTION]" unknown="unknown option" ;;
esac

check "--help into a pipe" bash -c '[ "$("$0" "$1" --help | head -n 1)" = "$2" ]' \
    "$here/../lib/wine-run.sh" "$program" "$usage"
check "--version into a pipe" bash -c '[ "$("$0" "$1" --version)" = "contafila $2" ]' \
    "$here/../lib/wine-run.sh" "$program" "$version"
unknown() {
    local error status
    error=$(run --bogus 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 2 ] && [ "$(head -n 1 <<<"$error")" = "contafila: $unknown '--bogus'" ] \
        || { echo "status $status: $error"; return 1; }
}
check "an unknown option: status 2 and one line on standard error" unknown
in_a_box() {
    CONTAFILA_WINE_START=1 run --version &
    local started=$! box
    box=$(timeout 60 xdotool search --sync --onlyvisible --name '^contafila$' | head -n 1)
    [ -n "$box" ] || { kill "$started"; return 1; }
    xdotool windowfocus "$box" key Return
    wait "$started"
}
check "with nothing to write into, the words show in a box that Enter closes" in_a_box
finish
