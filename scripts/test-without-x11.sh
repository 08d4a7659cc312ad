#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything as on a platform without X11 (libxcb not used even where it is installed)
# into build-without-x11/ (CMake's preset without-x11) and runs the tests that such a build has.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
source scripts/lib/compiler-cache.sh
cmake --preset without-x11 > build-without-x11.log 2>&1 || { cat build-without-x11.log; exit 1; }
grep -q 'X11 (libxcb): OFF' build-without-x11.log
cmake --build --preset without-x11 -j "$(nproc)"
ctest --preset without-x11 -j "$(nproc)"
