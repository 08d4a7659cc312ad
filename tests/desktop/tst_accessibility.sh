#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the accessibility test: a session bus with the accessibility bus on it, the program with
# Qt's AT-SPI bridge on and its clock frozen (first exercise 21 : 3), and the AT-SPI client.
# Runs inside with-xvfb.sh. usage: tst_accessibility.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
fonts=$(mktemp -d)
trap 'rm -rf "$fonts"' EXIT
source "$here/../lib/private-fontconfig.sh"
private_fontconfig "$fonts"
dbus-run-session -- bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    trap "kill \$launcher \${app:-} 2>/dev/null || true" EXIT
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    bash "$1/../lib/frozen-clock.sh" "2026-12-15 10:00:00.108" "$0" &
    app=$!
    /usr/bin/python3 "$1/tst_accessibility.py"
    kill $app
    wait $app || true
' "$program" "$here"
