#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian 13 root (scripts/debian-root.sh), where the Windows and web releases are built.
# usage: debian13-root.sh make | run CMD [ARG…]
exec bash "$(dirname "$0")/debian-root.sh" 13 "$@"
