# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that configure a build: where ccache is installed, every compile goes
# through it (its cache is ~/.cache/ccache), so that sources compiled before, in any clone of the
# project, are not compiled again. A build that must compile everything itself, as the checks
# that build a release twice do, runs with CCACHE_DISABLE=1. CMake takes the launcher when it
# configures a build folder for the first time.
if command -v ccache >/dev/null; then
    export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
    # Paths inside the checkout count as relative, and the build folder is not part of what is
    # compiled, so that another clone in another folder finds the same objects.
    export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
fi
