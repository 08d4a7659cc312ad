#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command beside a screen reader: a session bus with the accessibility bus on it, and Orca
# with speech-dispatcher's dummy module (no sound card needed), its debug output unbuffered
# through a terminal into the file ORCA_LOG, where each utterance is a line
# "SPEECH OUTPUT: '...'". A home and a font cache of the run's own. Runs inside with-xvfb.sh.
# usage: with-orca.sh COMMAND [ARGUMENT...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
# Every process of this run carries the mark, the buses and the services they start included,
# so that all of them can be ended when it is over.
export CONTAFILA_ORCA_RUN=$work
end_run() {
    trap '' TERM
    for process in /proc/[0-9]*; do
        [ "${process#/proc/}" = $$ ] && continue
        grep -qaz "^CONTAFILA_ORCA_RUN=$work\$" "$process/environ" 2>/dev/null \
            && kill "${process#/proc/}" 2>/dev/null
    done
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
set +e
dbus-run-session -- bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    script -qfc "orca --replace --debug-file=/dev/stdout" "$ORCA_LOG" >/dev/null </dev/null &
    orca=$!
    trap "kill \$orca \$launcher 2>/dev/null || true" EXIT
    "$@"
' bash "$@"
status=$?
# What Orca said, and where it was, when something went unsaid.
if [ "$status" -ne 0 ]; then
    echo "What Orca said:"
    grep -a 'SPEECH OUTPUT' "$ORCA_LOG" | tail -n 60 || true
    echo "The end of Orca's log:"
    tail -n 80 "$ORCA_LOG"
fi
end_run
trap - EXIT
exit $status
