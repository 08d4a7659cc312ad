# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the desktop benchmarks: the release build made, and a runtime folder and a font
# cache of the run's own (tests/lib/private-fontconfig.sh), removed when the script ends, so
# that a cache another program rewrote cannot make a side rescan the fonts.
bash scripts/build.sh >/dev/null
fonts=$(mktemp -d)
trap 'rm -rf "$fonts"' EXIT
export XDG_RUNTIME_DIR=$fonts/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
source tests/lib/private-fontconfig.sh
private_fontconfig "$fonts"
