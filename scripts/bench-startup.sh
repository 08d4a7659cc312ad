#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up, memory and idle figures of the program against a bare Qt window, on a private
# Xvfb display; RUNS (default 21) alternating runs of each.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
bash scripts/build.sh > /dev/null
# The probe pixel is the picture frame's top-left corner on a 1024 × 768 screen; the bare window
# fills the screen, so the same pixel shows its background once it has painted.
bash tests/with-xvfb.sh build/bench/bench_startup "$runs" \
    "$PWD/build/app/contafila" 136 147 "$PWD/build/bench/bare_window" 136 147
