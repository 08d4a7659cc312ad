#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/
# (CMake's preset sanitize) and runs every test there; any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
source scripts/lib/compiler-cache.sh
cmake --preset sanitize > build-sanitize.log 2>&1 || { cat build-sanitize.log; exit 1; }
cmake --build --preset sanitize -j "$(nproc)"
# The sanitizers' options are the test preset's.
ctest --preset sanitize -j "$(nproc)"
