#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The release's Authenticode signature (scripts/lib/sign.sh) with a throwaway certificate and
# its password, on copies of the Windows files: osslsigncode verifies each against the
# certificate's authority, and a file changed after signing fails.
# usage: tst_signing.sh FILE.exe|FILE.msi...
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/desktop-lib.sh"
source "$here/../../scripts/lib/sign.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/ca.key" -out "$work/ca.pem" -days 2 \
    -subj "/CN=Contafila test CA" -addext basicConstraints=critical,CA:TRUE 2>/dev/null
openssl req -newkey rsa:2048 -nodes -keyout "$work/code.key" -out "$work/code.csr" \
    -subj "/CN=Contafila developers" 2>/dev/null
printf 'extendedKeyUsage=codeSigning\n' >"$work/ext.cnf"
openssl x509 -req -in "$work/code.csr" -CA "$work/ca.pem" -CAkey "$work/ca.key" \
    -CAcreateserial -out "$work/code.pem" -days 2 -extfile "$work/ext.cnf" 2>/dev/null
printf 'throwaway' >"$work/password"
openssl pkcs12 -export -inkey "$work/code.key" -in "$work/code.pem" -out "$work/code.pfx" \
    -passout file:"$work/password"
export CONTAFILA_CODESIGN_PFX=$work/code.pfx CONTAFILA_CODESIGN_PASSWORD_FILE=$work/password
for file in "$@"; do
    case $file in *.exe | *.msi) ;; *) continue ;; esac
    name=$(basename "$file")
    cp "$file" "$work/$name"
    check "$name: signed" sign_windows "$work/$name"
    check "$name: osslsigncode verifies the signature" \
        bash -c 'osslsigncode verify -CAfile "$0" -in "$1" >/dev/null' "$work/ca.pem" "$work/$name"
    # One byte in the middle of what was signed turned over.
    python3 -c 'import sys; f = open(sys.argv[1], "r+b"); n = f.seek(0, 2) // 2; f.seek(n);
b = f.read(1); f.seek(n); f.write(bytes([b[0] ^ 0xFF]))' "$work/$name"
    check "$name: changed after signing, it does not verify" \
        bash -c '! osslsigncode verify -CAfile "$0" -in "$1" >/dev/null 2>&1' "$work/ca.pem" "$work/$name"
done
finish
