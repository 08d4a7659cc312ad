# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the cross builds' releases share (sourced by build-windows.sh, build-web.sh and their
# tests): the reproducible zip, and the check that a release built again gives the same bytes.

# reproducible_zip STAGE ZIP: ZIP holds STAGE's one folder, every entry with the commit's time
# ($SOURCE_DATE_EPOCH), in sorted order and with no extra attributes, so that the same files give
# the same bytes.
reproducible_zip() {
    local stage=$1 zip_file=$2
    find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    rm -f "$zip_file"
    (cd "$stage" && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort | zip -q -X -D -@ "$zip_file")
}

# at_commit_time BUILD-FOLDER: the commit's time ($SOURCE_DATE_EPOCH) reaches the build only
# through the steps that run (Qt's resource compiler, the linker): a folder last built at another
# commit's time is cleaned first, or what it gives would differ from a build from nothing.
at_commit_time() {
    local stamp=$1/source-date-epoch
    if [ "$(cat "$stamp" 2>/dev/null)" != "$SOURCE_DATE_EPOCH" ]; then
        cmake --build "$1" --target clean >/dev/null
    fi
    echo "$SOURCE_DATE_EPOCH" >"$stamp"
}

# same_bytes_again BUILD-FOLDER FILE... -- COMMAND...: FILE's checksums kept, BUILD-FOLDER emptied
# and COMMAND run with the compiler cache off, so that every file is compiled anew; says whether
# each FILE came out the same bytes.
same_bytes_again() {
    local folder=$1
    shift
    local files=()
    while [ "$1" != -- ]; do
        files+=("$1")
        shift
    done
    shift
    local sums
    sums=$(sha256sum "${files[@]}")
    # Emptied rather than removed: in the Debian 13 root a build folder is a mount point.
    mkdir -p "$folder"
    find "$folder" -mindepth 1 -delete
    CCACHE_DISABLE=1 "$@" >/dev/null
    if echo "$sums" | sha256sum --check --quiet; then
        echo "PASS: built again from nothing, the same bytes: ${files[*]}"
    else
        echo "FAIL: built again from nothing, not the same bytes: ${files[*]}"
        return 1
    fi
}
