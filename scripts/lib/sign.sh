# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Signatures for a release, from keys in the environment; never kept in the checkout.
#   CONTAFILA_CODESIGN_PFX            a code-signing certificate with its key (PKCS#12 file)
#   CONTAFILA_CODESIGN_PASSWORD_FILE  a file holding its password, if it has one
#   CONTAFILA_TIMESTAMP_URL           a time-stamping service, if one is to be asked
#   CONTAFILA_RELEASE_KEY             the release's OpenPGP secret key, ASCII-armoured

# sign_windows FILE: FILE signed with Authenticode in place; nothing without a certificate.
sign_windows() {
    [ -n "${CONTAFILA_CODESIGN_PFX:-}" ] || return 0
    local file=$1 home
    home=${CONTAFILA_HOME:-https://contafila.github.io/}
    osslsigncode sign -pkcs12 "$CONTAFILA_CODESIGN_PFX" \
        ${CONTAFILA_CODESIGN_PASSWORD_FILE:+-readpass "$CONTAFILA_CODESIGN_PASSWORD_FILE"} \
        -h sha256 -n Contafila -i "$home" ${CONTAFILA_TIMESTAMP_URL:+-ts "$CONTAFILA_TIMESTAMP_URL"} \
        -in "$file" -out "$file.signed" >/dev/null
    mv "$file.signed" "$file"
}

# with_release_key COMMAND...: COMMAND run with GNUPGHOME a keyring of its own that holds the
# release key, and $release_key its fingerprint; false without a key.
with_release_key() {
    [ -n "${CONTAFILA_RELEASE_KEY:-}" ] || return 1
    local status=0
    GNUPGHOME=$(mktemp -d)
    export GNUPGHOME
    printf '%s\n' "$CONTAFILA_RELEASE_KEY" | gpg --batch --quiet --import 2>/dev/null
    release_key=$(gpg --batch --with-colons --list-secret-keys | awk -F: '/^fpr/ { print $10; exit }')
    "$@" || status=$?
    gpgconf --kill all 2>/dev/null || true
    rm -rf "$GNUPGHOME"
    unset GNUPGHOME
    return $status
}
