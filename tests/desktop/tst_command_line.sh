#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line: --help and --version in the desktop's language; an option or an argument the
# program does not know ends it with one line and the usage on standard error and status 2,
# before it looks for a display; the toolkit's own options, values included, are let through.
# usage: tst_command_line.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/desktop-lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
case "${LC_ALL:-${LANG:-C}}" in
it*) usage="Uso: contafila [OPZIONE]" unknown="opzione sconosciuta" stray="argomento inatteso"
     value="l'opzione '-display' vuole un valore" keys="Tasti:" ;;
*) usage="Usage: contafila [OPTION]" unknown="unknown option" stray="unexpected argument"
   value="option '-display' needs a value" keys="Keys:" ;;
esac

# refused WORDS ARGUMENT...: status 2, nothing on standard output, and on standard error the
# line "contafila: WORDS ..." followed by the usage.
refused() {
    local words=$1
    shift
    "$program" "$@" >"$work/out" 2>"$work/error"
    local status=$?
    [ "$status" -eq 2 ] && [ ! -s "$work/out" ] \
        && [ "$(head -n 1 "$work/error")" = "contafila: $words" ] \
        && [ "$(sed -n 2p "$work/error")" = "$usage" ] \
        && grep -q -- "--version" "$work/error" \
        || { echo "status $status, said: $(cat "$work/out" "$work/error")"; return 1; }
}

check "an unknown option" refused "$unknown '--bogus-option'" --bogus-option
check "an unknown option with a value" refused "$unknown '--bogus'" --bogus=1
check "an unknown option after the toolkit's own, with its value" \
    refused "$unknown '-x'" -style fusion -x
check "a stray argument" refused "$stray 'extra'" extra
check "a stray argument after the toolkit's own, with its value" \
    refused "$stray 'extra'" -platform xcb extra
check "a toolkit option without its value" refused "$value" -display

help() {
    "$program" --help >"$work/out" 2>"$work/error"
    [ $? -eq 0 ] && [ ! -s "$work/error" ] && [ "$(head -n 1 "$work/out")" = "$usage" ] \
        && grep -qx "$keys" "$work/out" \
        || { cat "$work/out" "$work/error"; return 1; }
}
check "--help in the desktop's language" help
check "--version" bash -c '[ "$("$1" --version)" = "contafila $2" ]' _ "$program" "$version"
finish
