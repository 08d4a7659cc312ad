#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the screen-reader test: a session bus with the accessibility bus on it, Orca with
# speech-dispatcher's dummy module (no sound card needed) and its debug output unbuffered through
# a terminal, then the driver, which starts the program and listens to what Orca says.
# Runs inside with-xvfb.sh. usage: tst_screen_reader.sh PROGRAM
set -euo pipefail
program=$1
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
source "$here/../lib/private-fontconfig.sh"
private_fontconfig "$work/fonts"
export HOME=$work/home
mkdir -p "$HOME/.config/speech-dispatcher"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' \
    >"$HOME/.config/speech-dispatcher/speechd.conf"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export LANG=${LC_ALL:-C.UTF-8} LANGUAGE=
set +e
dbus-run-session -- bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    script -qfc "orca --replace --debug-file=/dev/stdout" "$1/orca.log" >/dev/null </dev/null &
    orca=$!
    trap "kill \$orca \$launcher 2>/dev/null || true" EXIT
    /usr/bin/python3 "$2/tst_screen_reader.py" "$3" "$1/orca.log"
' bash "$work" "$here" "$program"
status=$?
# Where Orca was when something went unsaid.
[ "$status" -eq 0 ] || { echo "The end of Orca's log:"; tail -n 80 "$work/orca.log"; }
end_run
trap - EXIT
exit $status
