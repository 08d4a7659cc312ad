#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program under wine64 on Xvfb, ended by the system as a user's desktop ends it: the
# taskbar's Close (WM_CLOSE to the window) and the end of the session (wineboot's, as a log-off),
# idle and with the information box open. Each ends it with status 0.
# usage: tst_close_windows.sh PROGRAM.exe CLOSE_WINDOW.exe   (inside with-xvfb.sh, 1024 × 768, with
# CONTAFILA_WINE_PREFIX set)
set -uo pipefail
program=$1
close_window=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/desktop-lib.sh"
source "$here/../lib/wine-desktop.sh"

# The window's background between the group of tables and the counters; the information box,
# a window of its own.
window_shown() { [ "$(screen_pixel 562 255)" = "$cream" ]; }
box_open() { xdotool search --onlyvisible --name '^Information$' >/dev/null; }
# What a failed check leaves running would hold the next one's window: the prefix's programs end.
give_up() {
    echo "$1"
    wineserver -k 2>/dev/null
}

# ends_with_status_0 BOX HOW: starts the program, opens the information box or not, ends it.
ends_with_status_0() {
    run "$program" &
    local started=$! status
    wait_for 120 window_shown || { give_up "no window"; return 1; }
    if [ "$1" = box ]; then
        xdotool mousemove 581 485 click 1
        wait_for 30 box_open || { give_up "no information box"; return 1; }
    fi
    case $2 in
        close) run "$close_window" contafila ;;
        log-off) wine wineboot --end-session >/dev/null 2>&1 ;;
    esac
    ends_within 60 "$started"
    status=$?
    [ "$status" -ne 124 ] || { give_up "still running"; return 1; }
    [ "$status" -eq 0 ] || { echo "status $status"; return 1; }
}

check "the taskbar's Close ends it" ends_with_status_0 idle close
check "the taskbar's Close ends it while the information box is open" ends_with_status_0 box close
check "the end of the session ends it" ends_with_status_0 idle log-off
check "the end of the session ends it while the information box is open" ends_with_status_0 box log-off
finish
