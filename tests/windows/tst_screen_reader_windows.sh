#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows screen reader gets of the Windows program under wine64, through UI Automation's
# client API (uia_client.exe, as Narrator and NVDA ask): the controls by name and control type,
# and the announcements as notifications with their text and their processing, after a wrong
# answer, after a right one, and after an arrow's choice.
# Wine 10 cannot hand a notification to a client: its AddNotificationEventHandler answers
# E_NOTIMPL, and its UiaRaiseNotificationEvent logs the call and drops it. Where a client cannot
# listen, the announcements are read from that log: what the program raised, as Windows would
# pass it on.
# usage: tst_screen_reader_windows.sh PROGRAM.exe UIA_CLIENT.exe   (inside with-xvfb.sh, with
# CONTAFILA_WINE_PREFIX set)
set -uo pipefail
program=$1
client=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/desktop-lib.sh"
source "$here/../lib/wine-desktop.sh"
log=$(mktemp -d)
trap 'wineserver -k 2>/dev/null; rm -rf "$log"' EXIT

tree() { run "$client" tree contafila | tr -d '\r' >"$log/tree"; }
has() { grep -qxF "$(printf '%s\t%s' "$1" "$2")" "$log/tree" || { echo "no $1 named '$2'"; return 1; }; }
# The question's numbers, as the window shows them: the first two numbers of the exercise pane.
dividend() { sed -n '/^Pane\tEsercizio$/,$p' "$log/tree" | sed -n 2p | cut -f2; }
divisor() { sed -n '/^Pane\tEsercizio$/,$p' "$log/tree" | sed -n 4p | cut -f2; }

CONTAFILA_WINEDEBUG=-all,fixme+uiautomation run "$program" 2>"$log/program" &
wait_for 120 xdotool search --onlyvisible --name '^contafila$' || { echo "FAIL: no window"; exit 1; }
check "a client finds the window's elements" wait_for 60 tree
check "the answer box, as an edit, by its name" has Edit Risposta
for button in FATTO Info ESCI; do
    check "$button, as a button" has Button "$button"
done
for item in "PER  1" "PER  2" "PER  3" "PER  4" "PER  5" "PER  6" "PER  7" "PER  8" "PER  9" \
    "PER 10" TUTTE "CON CALMA" "IN FRETTA"; do
    check "$item, as a radio button" has RadioButton "$item"
done

# Each notification the program raised, a line each: its processing (0, important, said at
# once; 2, said in turn), a tab, and its text, Wine's escapes decoded.
raised() {
    python3 - "$log/program" <<'EOF'
import re, sys
text = open(sys.argv[1], encoding="utf-8", errors="replace").read()
for kind, processing, said in re.findall(
        r'UiaRaiseNotificationEvent \([0-9A-F]+, (\d+), (\d+), L"((?:[^"\\]|\\.)*)", L""\)', text):
    said = re.sub(r"\\x([0-9a-f]{2})|\\u([0-9a-f]{4})|\\([0-9a-f]{4})",
                  lambda m: chr(int(next(g for g in m.groups() if g), 16)), said)
    print(f"{processing}\t{said}" if kind == "4" else f"kind {kind}\t{said}")
EOF
}
announced() { raised | grep -qxF "$(printf '%s\t%s' "$1" "$2")"; }
# When Wine's client can listen, this check fails: the test is then to hear them there.
cannot_listen() {
    [ "$(run "$client" notifications contafila </dev/null | tr -d '\r')" = "not supported 0x80004001" ]
}
check "Wine's client cannot listen for notifications yet (E_NOTIMPL)" cannot_listen

# The question as the window shows it now, in the words it is said in.
question() { printf 'Quante volte %s è contenuto .*[ '"'"']%s?' "$(divisor)" "$(dividend)"; }
# raised_after WHAT: waits for a notification that starts with WHAT, then reads the window.
raised_has() { raised | grep -qF -- "$1"; }
raised_after() { wait_for 60 raised_has "$1" && tree; }
xdotool key --delay 150 0 Return
check "a wrong answer's verdict and the score, at once" \
    wait_for 60 announced 0 "Sbagliato. Giuste 0, errori 1."
answer=$(($(dividend) / $(divisor)))
xdotool key --delay 150 BackSpace $(sed 's/./& /g' <<<"$answer") Return
right() { raised_after "Giusto!" && raised | grep -q "^0	Giusto! Giuste 1, errori 1. $(question)\$"; }
check "a right answer's verdict, the score and the next question, at once" right
xdotool key --delay 150 Tab Tab Tab Tab Down
chosen() { raised_after "PER  1." && raised | grep -q "^2	PER  1. $(question)\$"; }
check "an arrow's choice and the new question, in turn" chosen
[ "$failed" -eq 0 ] || { echo "What the program raised:"; raised; }
finish
