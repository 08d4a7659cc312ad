#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and builds into build/ (CMake's preset release).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release > build.log 2>&1 || { cat build.log; exit 1; }
cmake --build --preset release -j "$(nproc)"
