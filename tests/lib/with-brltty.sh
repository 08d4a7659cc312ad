#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command beside brltty driving a braille display of 80 cells that needs no device
# (braille_display.py, through brltty's Virtual driver), each line it shows written to the file
# BRAILLE_LOG. brltty takes its text table from the locale, as on a person's desktop (an Italian
# one on an Italian desktop; its file in BRAILLE_TABLE), and offers BrlAPI on 127.0.0.1 without a key, at the address in
# BRLAPI_HOST, which a screen reader started by COMMAND finds there. Runs inside with-xvfb.sh
# (its display's number makes the port one of this run's own), around with-orca.sh.
# usage: with-brltty.sh COMMAND [ARGUMENT...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
display=
brltty=
end_run() {
    [ -z "$brltty" ] || kill "$brltty" 2>/dev/null || true
    [ -z "$brltty" ] || wait "$brltty" 2>/dev/null || true
    [ -z "$display" ] || kill "$display" 2>/dev/null || true
    [ -z "$display" ] || wait "$display" 2>/dev/null || true
    rm -rf "$work"
}
trap end_run EXIT
export BRAILLE_LOG=$work/braille.log
: >"$BRAILLE_LOG"
/usr/bin/python3 "$here/braille_display.py" "$work/display.sock" "$BRAILLE_LOG" 80 &
display=$!
for _ in $(seq 100); do
    [ -S "$work/display.sock" ] && break
    sleep 0.05
done
# BrlAPI's port is 4101 and the number after the colon.
number=$((200 + ${DISPLAY#:}))
export BRLAPI_HOST=127.0.0.1:$number BRLAPI_AUTH=none
brltty -n -e -q -f /dev/null -F "$work/preferences" -U "$work" -W "$work" -P "$work/brltty.pid" \
    -b vr -d "client:$work/display.sock" -x no -s no -t auto \
    -A "host=$BRLAPI_HOST,auth=none" -l info >"$work/brltty.log" 2>&1 &
brltty=$!
# Ready when a client is answered with the display's size.
ready=false
for _ in $(seq 200); do
    if /usr/bin/python3 -c 'import brlapi, sys; sys.exit(brlapi.Connection().displaySize[0] != 80)' \
        2>/dev/null; then
        ready=true
        break
    fi
    kill -0 "$brltty" 2>/dev/null || break
    sleep 0.05
done
if ! $ready; then
    echo "FAIL: brltty did not start"
    cat "$work/brltty.log"
    exit 1
fi
name=$(sed -n 's/^brltty: Text Table: //p' "$work/brltty.log" | head -n 1)
export BRAILLE_TABLE=
for folder in /etc/brltty/Text /usr/share/brltty/Text /etc/brltty; do
    [ -f "$folder/$name.ttb" ] && { BRAILLE_TABLE=$folder/$name.ttb; break; }
done
if [ -z "$BRAILLE_TABLE" ]; then
    echo "FAIL: brltty's text table \"$name\" not found"
    cat "$work/brltty.log"
    exit 1
fi
set +e
"$@"
status=$?
set -e
if [ "$status" -ne 0 ]; then
    echo "What the braille display showed:"
    tail -n 40 "$BRAILLE_LOG"
fi
exit $status
