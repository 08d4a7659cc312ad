# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced first by the scripts that build, test or measure the Windows and web releases: those
# are built on Debian 13's Qt 6.8. On Debian 12 the script runs itself again, with its
# arguments, in the Debian 13 root (scripts/debian13-root.sh); dist/ is this checkout's there too.
if [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" = bookworm ]; then
    exec bash "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/debian13-root.sh" run \
        bash "$(cd "$(dirname "$0")" && pwd)/$(basename "$0")" "$@"
fi
