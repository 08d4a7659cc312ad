#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program under valgrind's helgrind on a private Xvfb display, in the Italian locale,
# ends it with Alt+E, and fails if the program started a thread of its own or if fontconfig ran
# on any thread but the main one. Helgrind cannot see the atomics inside Qt's own threads (the
# X11 event reader, the session bus), so what it reports between those is not judged here.
# usage: tst_threads.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$here/../lib/private-fontconfig.sh"
private_fontconfig "$work/fonts"
export LC_ALL=it_IT.UTF-8 LANG=it_IT.UTF-8 XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
bash "$here/../lib/with-xvfb.sh" bash -c '
    valgrind --tool=helgrind --log-file="$2/helgrind.%p" "$1" & program=$!
    timeout 300 xdotool search --sync --onlyvisible --pid "$program" >/dev/null
    xdotool mousemove 900 700 key alt+e
    wait "$program"' bash "$program" "$work"
python3 - "$(realpath "$program")" "$work"/helgrind.* <<'PYTHON'
import re
import sys

program, logs = sys.argv[1], sys.argv[2:]
ours = [log for log in logs if program in open(log).read(4000)]
text = open(ours[0]).read()
failures = []
for created in re.finditer(r"Thread #(\d+) was created\n((?:==\d+== {4}.*\n)+)", text):
    stack = created.group(2)
    if "QThread::start" not in stack:
        failures.append(f"thread #{created.group(1)} is not one of Qt's own:\n{stack}")
for report in re.split(r"==\d+== \n", text):
    for access in re.split(r"This conflicts with", report):
        thread = re.search(r"by thread #(\d+)", access)
        if thread and thread.group(1) != "1" and "libfontconfig" in access:
            failures.append(f"fontconfig on thread #{thread.group(1)}:\n{access}")
print(f"{len(re.findall('Possible data race', text))} reports between Qt's own threads, not judged")
for failure in failures:
    print("FAIL:", failure[:2000])
print(f"{1 if not failures else 0} passed, {1 if failures else 0} failed")
sys.exit(1 if failures else 0)
PYTHON
