#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on an X11 desktop: openbox as the window manager and tint2 as its panel, on a
# private Xvfb display (run inside with-xvfb.sh). The window must be full screen above the
# panel, frameless, known by the program's id, and full screen again after Alt+Tab away and back.
# usage: tst_desktop_x11.sh PROGRAM APP_ID
set -euo pipefail
program=$1
app_id=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/desktop-lib.sh"

export HOME=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$HOME"' EXIT

panel_shown() { [ "$(screen_pixel 10 765)" != "$button_face" ]; }
panel_covered() { [ "$(screen_pixel 10 765)" = "$button_face" ]; }
managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
active_window() { printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*')"; }
full_screen() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
fills_screen() {
    xwininfo -id "$window" | grep -q 'Absolute upper-left X:  0' \
        && xwininfo -id "$window" | grep -q 'Absolute upper-left Y:  0' \
        && xwininfo -id "$window" | grep -q 'Width: 1024' \
        && xwininfo -id "$window" | grep -q 'Height: 768'
}
is_active() { [ "$(active_window)" = "$1" ]; }

openbox --sm-disable &
wait_for 20 managed || { echo "FAIL: openbox did not start"; exit 1; }
tint2 >/dev/null 2>&1 &
wait_for 20 panel_shown || { echo "FAIL: the panel did not show"; exit 1; }

"$program" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
[ -n "$window" ] || { echo "FAIL: no window"; exit 1; }

check "the window is full screen" wait_for 10 full_screen
check "the window fills the screen, 1024 x 768 at 0, 0" wait_for 10 fills_screen
check "the panel is covered" wait_for 10 panel_covered
check "no frame: the window manager reports none" \
    bash -c "xprop -id $window _NET_FRAME_EXTENTS | grep -q '= 0, 0, 0, 0'"
check "the window class is the program's id" \
    bash -c "xprop -id $window WM_CLASS | grep -q '\"contafila\", \"$app_id\"'"
check "the window is active" wait_for 10 is_active "$window"

xmessage -name other -center "altra finestra" 2>/dev/null &
other=$(timeout 30 xdotool search --sync --onlyvisible --classname '^other$' | head -n 1)
xdotool windowactivate "$other"
check "another window can be active" wait_for 10 is_active "$other"
# Openbox picks the next window when Alt goes up, and only if it is cycling by then, as its focus
# cycle popup shows: on a busy machine a quick alt+Tab let Alt go before openbox had grabbed the
# keyboard, and openbox then kept the grab, waiting for a release. Alt goes up once the popup is
# there, as a person's hand does.
cycling() { xdotool search --onlyvisible --class OPENBOX_FOCUS_CYCLE_POPUP >/dev/null; }
# What the X server received, to tell a key that never came from one that openbox did not take.
xinput test-xi2 --root >"$HOME/keys.log" 2>&1 &
keys=$!
# It hears the server once a key it was sent shows in its log: Shift alone, which nothing here
# takes. Before that, keys sent would not be in the log, whether the server got them or not. With
# the keys sent at once after the other window became active, openbox now and then took no
# Alt+Tab although the server had both keys (1 run in 4 to 12 here on 15 cores); after this
# wait, 0 in 36. Which state of openbox's the wait lets settle is not known.
hears_keys() { xdotool key Shift_L && grep -q RawKeyPress "$HOME/keys.log"; }
wait_for 10 hears_keys || echo "xinput does not show the X server's key events"
# Even so, openbox now and then takes no Alt+Tab (2 fresh-clone CI runs in 5), its popup never
# shows, though the server had the keys: a hand would press again, and so does the test, up to
# three times, saying so. What is tested is the program's window after the switch, not openbox.
for attempt in 1 2 3; do
    xdotool keydown alt key Tab
    wait_for 5 cycling && break
    echo "openbox shows no focus cycle popup (try $attempt); the X server's keys and openbox:"
    grep -A4 'RawKey' "$HOME/keys.log" | grep -e RawKey -e detail | tail -n 12
    ps -o pid,stat,wchan:24,cmd -C openbox
    echo "focus: $(xdotool getwindowfocus), active: $(active_window), other: $other"
    xdotool keyup alt
    # A late cycle ends with the key's release; then the window is back.
    wait_for 1 is_active "$window" && break
done
xdotool keyup alt
kill "$keys" 2>/dev/null || true
check "Alt+Tab brings the window back" wait_for 10 is_active "$window"
check "it is full screen again" full_screen
check "it fills the screen again" fills_screen
check "the panel is covered again" wait_for 10 panel_covered

xdotool key alt+e
check "Alt+E ends the program with status 0" ends_within 20 "$pid"
finish
