#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On Wayland, the output under the window goes away, as when a projector is unplugged: weston
# with two outputs (its X11 backend, each output an X window under openbox), the program on the
# first; that output's window is closed. The window must cover the other output, full screen
# over weston's panel, with the score kept and the keys still taken, and end with Alt+E.
# Runs inside with-xvfb.sh on a screen that holds both outputs.
# usage: tst_output_removed_weston.sh PROGRAM
set -euo pipefail
# A step that fails without a word of its own still says which it was.
trap 'echo "FAIL: line $LINENO, status $?: $BASH_COMMAND"' ERR
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/desktop-lib.sh"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$HOME" "$XDG_RUNTIME_DIR"

openbox --sm-disable &
wait_for 20 bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" \
    || { echo "FAIL: openbox did not start"; exit 1; }
# Without weston's on-screen keyboard, which it shows over the window while the answer box has
# the keyboard, where it would hide the counters.
printf '[input-method]\npath=\n' >"$work/weston.ini"
weston --backend=x11-backend.so --use-pixman --output-count=2 --width=1024 --height=768 \
    --socket=contafila-outputs --idle-time=0 --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
wait_for 30 test -S "$XDG_RUNTIME_DIR/contafila-outputs" || { cat "$work/weston.log"; exit 1; }
# The outputs' X windows by their titles, from the X server's own tree: on Debian 13, wmctrl 1.07
# crashes listing windows and xdotool 3.20211022 loses its connection searching them by name.
output() {
    xwininfo -root -tree | awk -v title="\"Weston Compositor - screen$1\":" 'index($0, title) { print $1 }'
}
wait_for 30 bash -c 'xwininfo -root -tree | grep -q "\"Weston Compositor - screen1\":"' || {
    echo "FAIL: weston's two outputs did not show; the windows:"
    xwininfo -root -tree || true
    echo "weston's log:"
    cat "$work/weston.log" || true
    exit 1
}
first=$(output 0)
second=$(output 1)
# Side by side, so that neither hides the other's pixels.
wmctrl -i -r "$first" -e 0,0,0,-1,-1
wmctrl -i -r "$second" -e 0,1100,0,-1,-1

# One pixel, and the errors counter in its box, of an
# output as weston shows it in its X window.
pixel() { import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }
counter() {
    import -window "$1" -crop "92x65+$((panel_left + errors_box_left))+$((panel_top + errors_box_top))" \
        "$work/$2.png"
}
same_picture() { same_pixels "$work/$1.png" "$work/$2.png"; }
# Weston's panel is at the top; the window's grey covers it, and the bottom edge too.
covered() { [ "$(pixel "$1" 500 10)" = "$button_face" ] && [ "$(pixel "$1" 10 765)" = "$button_face" ]; }
cream_panel() { [ "$(pixel "$1" $((panel_left + 3)) $((panel_top + 3)))" = "$cream" ]; }

env -u DISPLAY WAYLAND_DISPLAY=contafila-outputs QT_QPA_PLATFORM=wayland \
    WAYLAND_DEBUG=client "$program" 2>"$work/protocol.log" &
pid=$!
wait_for 30 covered "$first" && wait_for 20 cream_panel "$first" \
    || { echo "FAIL: the window did not cover the first output"; exit 1; }
# Weston gives the window the keyboard when it is shown and keeps it while the X focus is on one
# of its outputs; keys sent while the window does not hold the keyboard go nowhere. Every move of
# the X focus makes weston take the keyboard back and give it again (wl_keyboard.leave, enter), and
# weston 10's X11 backend now and then loses the second half: it keeps an X FocusIn until the
# KeymapNotify after it and drops it when the two come in separate reads. So the X focus is moved
# only when the window does not hold the keyboard already.
# libwayland 1.21 writes an object as wl_keyboard@12, 1.23 as wl_keyboard#12.
keyboard_events() { grep -o 'wl_keyboard[@#][0-9]*\.\(enter\|leave\|key\)([^)]*)' "$work/protocol.log"; }
holds_keyboard() {
    local focus
    focus=$(xdotool getwindowfocus)
    { [ "$focus" = "$((first))" ] || [ "$focus" = "$((second))" ]; } \
        && keyboard_events | grep -v '\.key(' | tail -n 1 | grep -q '\.enter('
}
# What the window was told of the keyboard, and where the X focus is, when keys seem lost.
keyboard_report() {
    echo "X focus: $(xdotool getwindowfocus); the window's keyboard events:"
    keyboard_events | tail -n 20
}
take_keyboard() {
    xdotool mousemove --window "$1" 1000 700
    holds_keyboard && return 0
    xdotool windowactivate --sync "$1"
    wait_for 20 holds_keyboard || { echo "FAIL: the window never had the keyboard"; keyboard_report; exit 1; }
}
take_keyboard "$first"
counter "$first" zero
# Zero is never the answer: one error.
xdotool key 0 Return
counted() { counter "$first" one; ! same_picture one zero; }
wait_for 20 counted || { echo "FAIL: the error was not counted"; keyboard_report; exit 1; }

wmctrl -i -c "$first"
check "the window covers the other output, over weston's panel" wait_for 20 covered "$second"
check "with the panel where start-up puts it" wait_for 20 cream_panel "$second"
# Weston 10 makes the window an ordinary one on the other output (a configure without the full
# screen state), and the window must ask again; weston 14 keeps it in full screen there and sends
# no configure at all.
full_screen_there() {
    local after
    after=$(sed -n '/global_remove/,$p' "$work/protocol.log")
    grep -q 'xdg_toplevel[@#][0-9]*\.set_fullscreen' <<<"$after" \
        || ! grep -q 'xdg_toplevel[@#][0-9]*\.configure' <<<"$after"
}
check "it is full screen there: weston kept it so, or it asked weston again" full_screen_there
counter "$second" moved
check "the score is kept" same_picture one moved
take_keyboard "$second"
xdotool key BackSpace 0 Return
counted_again() { counter "$second" two; ! same_picture moved two; }
taken_again() { wait_for 20 counted_again || { keyboard_report; return 1; }; }
check "the answer box still takes the keys" taken_again
xdotool key alt+e
# A program that does not end shows where each of its threads waits.
ends() {
    local status
    ends_within 20 "$pid"
    status=$?
    [ "$status" -eq 124 ] && gdb -p "$pid" -batch -ex 'thread apply all bt 12' 2>&1 | grep '^#\|^Thread'
    return "$status"
}
check "Alt+E ends the program with status 0" ends
finish
