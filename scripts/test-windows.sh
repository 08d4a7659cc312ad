#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program and its tests (scripts/build-windows.sh) and runs the tests as
# Windows programs under wine64.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-windows.sh
CONTAFILA_QT_PREFIX=$(cat build-windows/qt-prefix)
export CONTAFILA_QT_PREFIX
cd build-windows
ctest --output-on-failure -j "$(nproc)"
