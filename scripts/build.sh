#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and builds into build/ (CMake's preset release). A folder configured
# before is only built (CMake runs again by itself when a CMakeLists.txt changed): building an
# unchanged tree again then writes nothing, even while tests run from that folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
source scripts/lib/compiler-cache.sh
if [ ! -f build/CMakeCache.txt ]; then
    cmake --preset release > build.log 2>&1 || { cat build.log; exit 1; }
fi
cmake --build --preset release -j "$(nproc)"
