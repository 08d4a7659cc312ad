# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests of the Windows program on a desktop (inside with-xvfb.sh, with
# CONTAFILA_WINE_PREFIX set): the prefix they share with the programs they start, and run, which
# starts a Windows program of the build in it (wine-run.sh).

# The platform the program chooses itself, as when the Start menu starts it: not the X11 one
# that with-xvfb.sh names for Linux programs.
unset QT_QPA_PLATFORM
export WINEPREFIX=$(realpath -m "$CONTAFILA_WINE_PREFIX") WINEDEBUG=-all
wine_run=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine-run.sh
run() { bash "$wine_run" "$@"; }
