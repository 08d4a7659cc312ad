#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the build under wine64, as CTest runs a test program natively: its
# exit status is the program's, a crash fails, and what a Qt test prints reaches the log.
# Wine hides QT_* variables from Windows programs and passes WINEQT_* on as QT_*; a crash would
# exit 0 while Wine's debugger is enabled; Qt's test output is reliable only through a file.
# usage: wine-run.sh PROGRAM.exe [ARGUMENTS...]   (with CONTAFILA_QT_PREFIX set; optionally
# CONTAFILA_WINE_PREFIX, CONTAFILA_WINE_LOGPIXELS and CONTAFILA_WINE_START)
set -uo pipefail
program=$1
shift
prefix=$(realpath -m "${CONTAFILA_WINE_PREFIX:-$(dirname "$program")/wine-prefix}")
export WINEPREFIX=$prefix WINEDEBUG=${CONTAFILA_WINEDEBUG:--all} WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1
    wineserver --wait
fi
# The screen's pixels per inch as Windows' display settings give them (96 unless told).
if [ -n "${CONTAFILA_WINE_LOGPIXELS:-}" ]; then
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
        /d "$CONTAFILA_WINE_LOGPIXELS" /f >/dev/null 2>&1
    wineserver --wait
fi
# Qt's libraries, and the compiler's run-time libraries they and the program need.
windows_path() { echo "Z:${1//\//\\}"; }
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
export WINEPATH="$(windows_path "$CONTAFILA_QT_PREFIX/bin");$(windows_path "$runtime");$(windows_path /usr/x86_64-w64-mingw32/lib)"
export QT_PLUGIN_PATH=$CONTAFILA_QT_PREFIX/plugins
# The offscreen platform reads its fonts from a folder: the classic dialog font and the sans
# serif that stands for Arial.
if [ -z "${QT_QPA_FONTDIR:-}" ]; then
    fonts=$WINEPREFIX/contafila-fonts
    mkdir -p "$fonts"
    ln -sf /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf "$fonts/"
    [ -f /usr/share/wine/fonts/ms_sans_serif.ttf ] && ln -sf /usr/share/wine/fonts/ms_sans_serif.ttf "$fonts/"
    export QT_QPA_FONTDIR=$fonts
fi
for variable in $(compgen -e | grep '^QT_'); do
    export "WINE$variable=${!variable}"
done
if [[ $(basename "$program") == tst_* ]]; then
    output=$(mktemp)
    wine "$program" "$@" -o "$output,txt"
    status=$?
    tr -d '\r' <"$output"
    rm -f "$output"
    exit $status
fi
# As the Start menu and Explorer start a program: through start, with no standard handles.
[ -n "${CONTAFILA_WINE_START:-}" ] && exec wine start /wait /unix "$program" "$@"
exec wine "$program" "$@"
