#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on Wayland: weston's headless backend with its desktop shell and panel, started
# here. The window must ask the shell for full screen under the program's id and cover the panel.
# usage: tst_desktop_wayland.sh PROGRAM APP_ID
set -euo pipefail
program=$1
app_id=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/desktop-lib.sh"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
mkdir -m 0700 "$XDG_RUNTIME_DIR" "$HOME"
unset DISPLAY
export WAYLAND_DISPLAY=contafila-test

weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
    --width=1024 --height=768 --debug --idle-time=0 >"$work/weston.log" 2>&1 &
wait_for 30 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || { cat "$work/weston.log"; exit 1; }

# The colour of one pixel of the whole output, from weston's screenshooter.
pixel() {
    rm -f "$work"/shots/*.png
    mkdir -p "$work/shots"
    (cd "$work/shots" && weston-screenshooter >/dev/null 2>&1) || return 1
    convert "$work"/shots/*.png -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1
}
panel_shown() { local p; p=$(pixel 500 10) && [ -n "$p" ] && [ "$p" != "$button_face" ]; }
panel_covered() { [ "$(pixel 500 10)" = "$button_face" ] && [ "$(pixel 10 765)" = "$button_face" ]; }

check "weston shows its panel at the top" wait_for 30 panel_shown

QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" 2>"$work/protocol.log" &
pid=$!
check "the window covers the panel and the whole output" wait_for 30 panel_covered
check "the app id is the program's id" grep -q "set_app_id(\"$app_id\")" "$work/protocol.log"
check "the window asks the shell for full screen" grep -q 'xdg_toplevel[@#][0-9]*\.set_fullscreen' "$work/protocol.log"
kill "$pid"
wait "$pid" 2>/dev/null || true
finish
