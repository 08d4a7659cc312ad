#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the current display.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "contafila: serve un desktop grafico / needs a graphical desktop (X11 or Wayland)" >&2
    exit 1
fi
bash scripts/build.sh
exec build/app/contafila
