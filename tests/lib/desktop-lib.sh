# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the desktop tests, sourced by them: checks that count, and waiting on a condition.

passed=0
failed=0

# The window's colours as #RRGGBB, as the program names them (CTest passes them on).
cream=${CONTAFILA_CREAM:-}
button_face=${CONTAFILA_BUTTON_FACE:-}
# Where start-up puts the panel on a screen at least 800 pixels wide, and the errors counter's box
# on the panel.
panel_left=85
panel_top=75
errors_box_left=493
errors_box_top=232

check() {
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "PASS: $what"
    else
        failed=$((failed + 1))
        echo "FAIL: $what"
    fi
}

# Runs a command every 0.1 s until it succeeds, for at most SECONDS seconds.
wait_for() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    for _ in $(seq 1 "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Waits at most SECONDS for PID, a child of this shell, to end, and gives its status; 124 if it
# is still running then, so that a program that does not end fails the check instead of hanging it.
ends_within() {
    wait_for "$1" bash -c '! kill -0 "$0" 2>/dev/null' "$2" || return 124
    wait "$2"
}

# The colour of the screen's pixel at X Y, as #RRGGBB.
screen_pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }

# Whether two pictures have the same pixels.
same_pixels() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }

finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
