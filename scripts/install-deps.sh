#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages (Debian 12 or 13) that are missing, from the lists in debian/:
# what building and running the program need (debian/control's Build-Depends, and the package's
# own Depends and Recommends), and with "test" also what the tests need (debian/tests/control's
# test-suite Depends), with the Italian locale the real-window tests run in (and the American
# English one for the web's, which start browsers in either language); with "windows", "web" or
# "release" what building the Windows program and testing it under Wine, the web release and
# testing it in the browsers, or making the release's site and testing it on web servers, need
# (the lists in scripts/packages/), and alone only that. Several kinds at once are installed in
# one go.
# usage: install-deps.sh [test] [windows] [web] [release]
set -euo pipefail
cd "$(dirname "$0")/.."
with_tests=false
cross=()
for kind in "$@"; do
    case $kind in
    test) with_tests=true ;;
    windows | web | release) cross+=("$kind") ;;
    *) echo "usage: $0 [test] [windows] [web] [release]" >&2; exit 2 ;;
    esac
done

# field FILE PARAGRAPH-KEY FIELD: the value of a field, continuation lines joined, in the
# paragraph whose first line is PARAGRAPH-KEY.
field() {
    awk -v key="$2" -v name="$3" '
        $0 == key { inside = 1 }
        /^$/ { inside = 0; taking = 0 }
        inside && /^[^ #]/ { taking = (index($0, name ":") == 1); if (taking) sub("^" name ":", "") }
        inside && taking && !/^#/ { printf "%s ", $0 }' "$1"
}
# Relations a package manager can be given: no substitution variables, profiles or blanks.
relations() {
    tr ',' '\n' | sed -e 's/<[^>]*>//g' -e 's/^ *//' -e 's/ *$//' | grep -v -e '^$' -e '[$@]' \
        | paste -sd ',' - | sed 's/,/, /g'
}
build=$(field debian/control "Source: contafila" Build-Depends | relations)
run=$(field debian/control "Package: contafila" Depends | relations)
recommended=$(field debian/control "Package: contafila" Recommends | relations)
# The program's own build and run lists, unless only a cross build's are asked for.
wanted=()
with_program=true
[ ${#cross[@]} -gt 0 ] && ! $with_tests && with_program=false
$with_program && wanted=("$build" "$run" "$recommended")
if $with_tests; then
    wanted+=("$(field debian/tests/control "Tests: test-suite" Depends | relations)")
fi
for kind in "${cross[@]}"; do
    wanted+=("$(grep -v -e '^#' -e '^ *$' "scripts/packages/$kind" | paste -sd ',' - | relations)")
done

# Each relation is there when one of its alternatives is installed; debhelper-compat is the
# compatibility level that debhelper provides.
installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}
missing=false
while read -r relation; do
    there=false
    for package in $(echo "$relation" | sed -e 's/([^)]*)//g' -e 's/|/ /g' \
        -e 's/\bdebhelper-compat\b/debhelper/'); do
        installed "$package" && { there=true; break; }
    done
    $there || { missing=true; break; }
done < <(printf '%s,' "${wanted[@]}" | tr ',' '\n' | grep -v '^ *$')
locales=()
$with_tests && locales+=(it_IT)
[[ " ${cross[*]} " == *" web "* ]] && locales+=(it_IT en_US)
absent=()
for name in "${locales[@]}"; do
    locale -a 2>/dev/null | grep -qix "$name.utf8" || absent+=("$name")
done
$missing || [ ${#absent[@]} -gt 0 ] || exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q --no-install-recommends)
if $missing; then
    echo "Installing what is missing of: ${wanted[*]}"
    "${apt[@]}" update
    if $with_program; then
        "${apt[@]}" build-dep ./
        "${apt[@]}" satisfy "${wanted[@]:1}"
    else
        "${apt[@]}" satisfy "${wanted[@]}"
    fi
fi
if [ ${#absent[@]} -gt 0 ]; then
    for name in "${absent[@]}"; do
        "${as_root[@]}" sed -i "s/^# *\($name.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    done
    "${as_root[@]}" locale-gen
fi
