#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer, as a parent uses it, in a fresh Wine prefix on a private Xvfb display:
# a silent install for the current user and one for all users (Wine's user is an administrator),
# each with its files, Start menu entry and entry in the list of installed programs. The installed
# program is started with the Windows platform plugin and the clock frozen, a child answers the
# first exercise by keys, and the screen is compared with the Linux build's after the same keys:
# the rows of balls and the smiling face pixel for pixel, the right-answer counter changed. Alt+E
# ends it with status 0. Each silent uninstall leaves no file, shortcut or registry entry.
# Then the Windows Installer package as a school's deployment runs it: msiexec installs it
# silently for every user, the installed program answers the first exercise, a package of a
# higher version (NEWER.msi, with one more file) replaces it, leaving one entry in the list of
# installed programs and its own files, and msiexec takes it away, leaving no program file.
# usage: tst_installer_windows.sh SETUP.exe LINUX_PROGRAM [PACKAGE.msi NEWER.msi]
#        (inside with-xvfb.sh, 1024 × 768)
set -uo pipefail
setup=$(realpath "$1")
linux_program=$2
msi=${3:+$(realpath "$3")}
newer=${4:+$(realpath "$4")}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/desktop-lib.sh"
source "$here/../lib/private-fontconfig.sh"
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
private_fontconfig "$work/fonts"
wineboot --init >/dev/null 2>&1
wineserver --wait
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Contafila'
frozen=(bash "$here/../lib/frozen-clock.sh" "2026-12-15 10:00:00.108")

# Regions of the 1024 × 768 screen after the first exercise (21 : 3) is answered with 7: the
# rows of balls of the next one (49 : 7) without the numbers beside them, the face, the counters.
balls=165x190+133+140
face=80x75+595+205
right=30x40+620+170
wrong=30x40+620+340
shot() { import -window root "$1"; }
crop() { convert "$1" -crop "$2" +repage "$3"; }
# A screen that shows a face, and then no change for a moment: the exercise after it drawn.
answered() {
    shot "$work/now.png"
    crop "$work/now.png" "$face" "$work/now-face.png"
    [ "$(convert "$work/now-face.png" -format %k info:)" -gt 10 ] || return 1
    [ -f "$work/before.png" ] && same_pixels "$work/now.png" "$work/before.png" && return 0
    cp "$work/now.png" "$work/before.png"
    return 1
}
# answer WINDOW_NAME_PATTERN OUT.png: waits for the window, keeps its first screen, answers 7.
answer() {
    local window
    window=$(timeout 120 xdotool search --sync --onlyvisible --name "$1" | head -n 1)
    [ -n "$window" ] || return 1
    wait_for 60 bash -c 'import -window root "$0" && [ "$(convert "$0" -crop '"$balls"' +repage -format %k info:)" -gt 3 ]' \
        "$work/first.png" || return 1
    rm -f "$work/before.png"
    xdotool mousemove 1000 700 type 7
    xdotool key Return
    wait_for 60 answered || return 1
    cp "$work/now.png" "$2"
}

# The Linux build after the same keys, for the pixels.
"${frozen[@]}" "$linux_program" &
linux=$!
check "the Linux build answers the first exercise" answer '^Contafila|^contafila$' "$work/linux.png"
xdotool key alt+e
wait "$linux"

# install MODE: the silent install for one user or for all; sets folder, hive and menu.
install() {
    wine "$setup" /S "/$1" >/dev/null 2>&1 && wineserver --wait || return 1
    if [ "$1" = CurrentUser ]; then hive=HKCU; else hive=HKLM; fi
    local location
    location=$(wine reg query "$hive\\$key" /v InstallLocation 2>/dev/null | tr -d '\r' \
        | sed -n 's/.*REG_SZ *//p')
    [ -n "$location" ] || return 1
    folder=$(winepath -u "$location")
    [ -f "$folder/contafila.exe" ] && [ -f "$folder/uninstall.exe" ] || return 1
    local menus=APPDATA
    [ "$1" = CurrentUser ] || menus=ProgramData
    menus=$(wine cmd /c echo "%$menus%" 2>/dev/null | tr -d '\r')
    menu="$(winepath -u "$menus")/Microsoft/Windows/Start Menu/Programs"
    [ -f "$menu/Contafila.lnk" ]
}
listed() {
    local entry
    entry=$(wine reg query "$hive\\$key" 2>/dev/null | tr -d '\r')
    for value in DisplayName DisplayVersion Publisher DisplayIcon UninstallString \
        QuietUninstallString EstimatedSize; do
        grep -q "^ *$value " <<<"$entry" || { echo "no $value"; return 1; }
    done
    grep -q "DisplayName *REG_SZ *Contafila$" <<<"$entry"
}
# uninstalled: the uninstaller run silently as the list of programs runs it (it copies itself
# away and goes on from there, so the wait is for every Windows process); nothing it made is left.
uninstalled() {
    local status=0
    wine "$folder/uninstall.exe" /S "/$1" >"$work/uninstall.log" 2>&1 || status=$?
    wineserver --wait
    if [ -e "$folder" ]; then
        echo "the uninstaller exited with status $status, saying:"
        cat "$work/uninstall.log"
        find "$folder"
        return 1
    fi
    [ ! -e "$menu/Contafila.lnk" ] || return 1
    ! wine reg query "$hive\\$key" >/dev/null 2>&1
}

for mode in CurrentUser AllUsers; do
    folder=
    check "$mode: a silent install puts the program, its uninstaller and a Start menu entry" \
        install "$mode"
    [ -d "$folder" ] || continue
    check "$mode: it is in the list of installed programs" listed
    if [ "$mode" = AllUsers ]; then
        "${frozen[@]}" wine "$folder/contafila.exe" &
        program=$!
        check "the installed program shows its window and answers the first exercise" \
            answer '^contafila$' "$work/windows.png"
        xdotool key alt+e
        wait "$program"
        status=$?
        check "Alt+E ends it with status 0" [ "$status" -eq 0 ]
        for region in balls face; do
            crop "$work/linux.png" "${!region}" "$work/linux-$region.png"
            crop "$work/windows.png" "${!region}" "$work/windows-$region.png"
        done
        check "the rows of balls are the Linux build's, pixel for pixel" \
            same_pixels "$work/linux-balls.png" "$work/windows-balls.png"
        check "the smiling face is the Linux build's, pixel for pixel" \
            same_pixels "$work/linux-face.png" "$work/windows-face.png"
        crop "$work/first.png" "$right" "$work/right-before.png"
        crop "$work/windows.png" "$right" "$work/right-after.png"
        crop "$work/first.png" "$wrong" "$work/wrong-before.png"
        crop "$work/windows.png" "$wrong" "$work/wrong-after.png"
        counters() {
            ! same_pixels "$work/right-before.png" "$work/right-after.png" \
                && same_pixels "$work/wrong-before.png" "$work/wrong-after.png"
        }
        check "the right answers' counter changed, the wrong answers' did not" counters
    fi
    check "$mode: a silent uninstall leaves no file, shortcut or registry entry" uninstalled "$mode"
done

[ -n "$msi" ] || finish
programs='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
folder="$WINEPREFIX/drive_c/Program Files/Contafila"
# The entries named Contafila in the list of installed programs, each as its values' lines.
entries() {
    wine reg query "$programs" /s 2>/dev/null | tr -d '\r' \
        | awk '/^HKEY/ { if (entry ~ /DisplayName +REG_SZ +Contafila\n/) printf "%s\n", entry; entry = "" }
               !/^HKEY/ { entry = entry $0 "\n" }
               END { if (entry ~ /DisplayName +REG_SZ +Contafila\n/) printf "%s\n", entry }'
}
one_entry() {
    local listed
    listed=$(entries)
    [ "$(grep -c 'DisplayName' <<<"$listed")" -eq 1 ] || { echo "$listed"; return 1; }
    for value in "DisplayVersion *REG_SZ *$1\$" "Publisher *REG_SZ *Contafila developers" \
        "URLInfoAbout *REG_SZ *https://" "UninstallString"; do
        grep -q "$value" <<<"$listed" || { echo "no $value in:"; echo "$listed"; return 1; }
    done
}
# package ACTION FILE: msiexec's silent ACTION (/i, /x) of FILE, once every Windows process ends.
package() {
    wine msiexec "$1" "$2" /qn >"$work/msiexec.log" 2>&1 && wineserver --wait \
        || { cat "$work/msiexec.log"; return 1; }
}
installed_package() {
    package /i "$msi" && [ -f "$folder/contafila.exe" ] && [ -f "$folder/platforms/qwindows.dll" ]
}
check "msiexec /i /qn installs the package for every user in Program Files" installed_package
check "it is in the list of installed programs, once, with its version and the home" one_entry 1.0.0
# Wine makes the package's entry in the Start menu of the user who installed it, not all users'.
check "with a Start menu entry" test -n "$(find "$WINEPREFIX/drive_c" -name Contafila.lnk)"
"${frozen[@]}" wine "$folder/contafila.exe" &
program=$!
check "the program it installed answers the first exercise" answer '^contafila$' "$work/msi.png"
xdotool key alt+e
wait "$program"
newest=$(msiinfo export "$newer" Property | tr -d '\r' | sed -n 's/^ProductVersion\t//p')
check "a package of a higher version replaces it silently" package /i "$newer"
check "leaving one entry, of the higher version" one_entry "$newest"
check "and the higher version's files" test -f "$folder/new-in-$newest.txt"
uninstalled_package() {
    package /x "$newer" || return 1
    [ -z "$(find "$folder" -type f 2>/dev/null)" ] || { find "$folder" -type f; return 1; }
    [ -z "$(entries)" ]
}
check "msiexec /x /qn leaves no program file and no entry" uninstalled_package
finish
