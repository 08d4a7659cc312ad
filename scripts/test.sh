#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test. The tests must leave the machine's font
# caches as they found them: programs run with a frozen clock use caches of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
bash scripts/build.sh
caches() { find /var/cache/fontconfig -type f -printf '%f %T@\n' 2>/dev/null | sort; }
before=$(caches)
status=0
ctest --preset release -j "$(nproc)" || status=$?
if [ "$(caches)" != "$before" ]; then
    echo "FAIL: the tests rewrote the machine's font caches:"
    diff <(echo "$before") <(caches) || true
    status=1
fi
exit $status
