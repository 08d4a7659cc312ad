#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The screen changes size under the running program, as when a projector is plugged in: from
# 1024 × 768 down to 640 × 480 and up to 1280 × 800, without a window manager or under openbox
# with a tint2 panel. The window covers the screen each time, the panel stands where start-up
# puts it for that width (85, 75, or 0, 0 below 800), the score is kept and the answer box still
# takes the keys. Runs inside with-xvfb.sh on a 1280 × 800 screen.
# usage: tst_screen_change.sh PROGRAM [openbox]
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/desktop-lib.sh"
export HOME=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$HOME"' EXIT

# Xvfb starts at its largest size; the other modes are added and the screen set to 1024 × 768.
xrandr --newmode 1024x768_test 65.0 1024 1048 1184 1344 768 771 777 806
xrandr --newmode 640x480_test 25.18 640 656 752 800 480 490 492 525
xrandr --addmode screen 1024x768_test
xrandr --addmode screen 640x480_test
resize_screen() { xrandr --output screen --mode "$1" --fb "${1%_test}"; }
resize_screen 1024x768_test

if [ "${2:-}" = openbox ]; then
    openbox --sm-disable &
    wait_for 20 bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"
    tint2 >/dev/null 2>&1 &
fi

# The errors counter in its box, as a picture, with the panel at X Y.
counter() {
    import -window root -crop "92x65+$(($1 + errors_box_left))+$(($2 + errors_box_top))" \
        "$HOME/$3.png"
}
same_picture() { same_pixels "$HOME/$1.png" "$HOME/$2.png"; }
covers() {
    local geometry
    geometry=$(xwininfo -id "$window")
    grep -q 'Absolute upper-left X:  0$' <<<"$geometry" \
        && grep -q 'Absolute upper-left Y:  0$' <<<"$geometry" \
        && grep -q "Width: $1\$" <<<"$geometry" && grep -q "Height: $2\$" <<<"$geometry"
}
# The panel's cream three pixels inside its corner at X Y.
panel_at() { [ "$(screen_pixel $(($1 + 3)) $(($2 + 3)))" = "$cream" ]; }

"$program" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
[ -n "$window" ] || { echo "FAIL: no window"; exit 1; }
xdotool mousemove 900 700
wait_for 20 panel_at "$panel_left" "$panel_top" \
    || { echo "FAIL: the panel did not show at $panel_left, $panel_top"; exit 1; }
counter "$panel_left" "$panel_top" zero
# Zero is never the answer: one error.
xdotool key 0 Return
counted() { counter "$panel_left" "$panel_top" one; ! same_picture one zero; }
wait_for 20 counted || { echo "FAIL: the error was not counted"; exit 1; }

resize_screen 640x480_test
check "at 640 x 480 the window covers the screen" wait_for 20 covers 640 480
check "the panel stands at 0, 0" wait_for 20 panel_at 0 0
counter 0 0 after-lowering
check "the score is kept" same_picture one after-lowering

resize_screen 1280x800
check "at 1280 x 800 the window covers the screen" wait_for 20 covers 1280 800
check "the panel stands at $panel_left, $panel_top again" wait_for 20 panel_at "$panel_left" "$panel_top"
counter "$panel_left" "$panel_top" after-raising
check "the score is still kept" same_picture one after-raising

xdotool key BackSpace 0 Return
counted_again() { counter "$panel_left" "$panel_top" two; ! same_picture one two; }
check "the answer box still takes the keys" wait_for 20 counted_again
xdotool key alt+e
check "Alt+E ends the program with status 0" ends_within 20 "$pid"
finish
