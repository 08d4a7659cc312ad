#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command beside a screen reader: a session bus with the accessibility bus on it, and Orca
# with speech-dispatcher's dummy module (no sound card needed), its debug output unbuffered
# through a terminal into the file ORCA_LOG, where each utterance is a line
# "SPEECH OUTPUT: '...'". A home and a font cache of the run's own. Runs inside with-xvfb.sh.
# When COMMAND fails, the end of Orca's log is printed, and the whole log is kept in the folder
# CONTAFILA_ORCA_LOGS where that is set (what Orca did with each event, to find why it said nothing).
# usage: with-orca.sh COMMAND [ARGUMENT...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
# Every process of this run carries the mark, the buses and the services they start included,
# so that all of them can be ended when it is over.
export CONTAFILA_ORCA_RUN=$work
end_run() {
    trap '' TERM
    local process pid ours=() left=()
    for process in /proc/[0-9]*; do
        pid=${process#/proc/}
        [ "$pid" = $$ ] && continue
        grep -qaz "^CONTAFILA_ORCA_RUN=$work\$" "$process/environ" 2>/dev/null && ours+=("$pid")
    done
    # Orca writes its process title over its environment, the mark with it.
    [ ! -s "$work/orca.pid" ] || ours+=("$(cat "$work/orca.pid")")
    [ ${#ours[@]} -eq 0 ] || kill "${ours[@]}" 2>/dev/null
    # Orca does not start while another Orca of the user runs: the next run's must find this one
    # gone, not ending.
    for _ in $(seq 100); do
        left=()
        for pid in "${ours[@]}"; do
            [ "$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d ' ' -f 1)" = Z ] \
                || ! kill -0 "$pid" 2>/dev/null || left+=("$pid")
        done
        [ ${#left[@]} -eq 0 ] && break
        sleep 0.1
    done
    [ ${#left[@]} -eq 0 ] || kill -KILL "${left[@]}" 2>/dev/null
    rm -rf "$work"
}
trap end_run EXIT
source "$here/private-fontconfig.sh"
private_fontconfig "$work/fonts"
export HOME=$work/home
mkdir -p "$HOME/.config/speech-dispatcher"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' \
    >"$HOME/.config/speech-dispatcher/speechd.conf"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export LANG=${LC_ALL:-C.UTF-8} LANGUAGE=
export ORCA_LOG=$work/orca.log
# Orca starts only where no other Orca of the user runs. Not with --replace: that ends the other
# Orcas (a person's own among them), and leaves an alarm that goes off two seconds after the
# start, whose handler writes to the debug log and, when it comes in the middle of another write
# there, raises in whatever Orca was doing (a live region's line was lost so). One just ended
# may still be a zombie for a moment.
for _ in $(seq 100); do
    pgrep -u "$(id -u)" -x orca >/dev/null || break
    sleep 0.1
done
if others=$(pgrep -u "$(id -u)" -x orca); then
    echo "FAIL: another Orca of this user is running (pid $others); the test starts its own"
    exit 1
fi
set +e
dbus-run-session -- bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    script -qfc "echo \$\$ >\"\$CONTAFILA_ORCA_RUN/orca.pid\"; exec orca --debug-file=/dev/stdout" \
        "$ORCA_LOG" >/dev/null </dev/null &
    orca=$!
    # Orca is ended before its terminal, which reaps it: an orphan would stay a zombie until the
    # system reaps it, and the next run'"'"'s Orca would not start beside it.
    end_orca() {
        local pid
        pid=$(cat "$CONTAFILA_ORCA_RUN/orca.pid" 2>/dev/null) || pid=
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null
            timeout 10 tail -s 0.1 --pid="$pid" -f /dev/null || kill -KILL "$pid" 2>/dev/null
        fi
        wait $orca 2>/dev/null
        kill $launcher 2>/dev/null
    }
    trap "end_orca || true" EXIT
    "$@"
' bash "$@"
status=$?
# What Orca said, and where it was, when something went unsaid.
if [ "$status" -ne 0 ]; then
    [ -z "${CONTAFILA_ORCA_LOGS:-}" ] || cp "$ORCA_LOG" "$(mktemp "$CONTAFILA_ORCA_LOGS/orca.XXXXXX")"
    echo "What Orca said:"
    grep -a 'SPEECH OUTPUT' "$ORCA_LOG" | tail -n 60 || true
    echo "The end of Orca's log:"
    tail -n 80 "$ORCA_LOG"
fi
end_run
trap - EXIT
exit $status
