#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the program on the current display.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "contafila: serve un desktop grafico / needs a graphical desktop (X11 or Wayland)" >&2
    exit 1
fi
bash scripts/build.sh
exec build/app/contafila
