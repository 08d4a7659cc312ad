#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine with its dependencies, starts the
# installed program on a private Xvfb display, ends it with Alt+E, and removes the package.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh > /dev/null
(cd build && cpack -G DEB > /dev/null)
package=$(ls build/contafila_*.deb | head -n 1)
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$package" > /dev/null
trap '"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q contafila > /dev/null' EXIT
dpkg -L contafila | grep -E 'bin/contafila$|applications/.*\.desktop$|metainfo/.*\.xml$|scalable/apps/.*\.svg$'

bash tests/with-xvfb.sh bash -c '
    /usr/bin/contafila & program=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program" | head -n 1)
    [ -n "$window" ] || { echo "FAIL: no window"; exit 1; }
    xdotool mousemove 900 700 key alt+e
    timeout 20 tail --pid="$program" -f /dev/null || { echo "FAIL: still running"; exit 1; }
    wait "$program"
    echo "1 passed, 0 failed: the installed program started, showed its window and ended"
'
