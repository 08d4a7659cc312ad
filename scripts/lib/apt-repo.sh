# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The release's apt repository (sourced by release.sh and its test): one suite, "stable", one
# component, "main", for amd64, made by apt-ftparchive.

# make_apt_repo FOLDER DEB...: FOLDER made anew holding the packages and their indexes.
make_apt_repo() {
    local folder=$1
    shift
    rm -rf "$folder"
    mkdir -p "$folder/pool/main/c/contafila" "$folder/dists/stable/main/binary-amd64"
    cp "$@" "$folder/pool/main/c/contafila/"
    (
        cd "$folder"
        apt-ftparchive packages pool >dists/stable/main/binary-amd64/Packages
        gzip -9 -n -k dists/stable/main/binary-amd64/Packages
        apt-ftparchive -o APT::FTPArchive::Release::Origin=Contafila \
            -o APT::FTPArchive::Release::Label=Contafila \
            -o APT::FTPArchive::Release::Suite=stable -o APT::FTPArchive::Release::Codename=stable \
            -o APT::FTPArchive::Release::Components=main \
            -o APT::FTPArchive::Release::Architectures=amd64 release dists/stable >Release
        mv Release dists/stable/Release
    )
}

# sign_apt_repo FOLDER KEY: the suite signed with the OpenPGP KEY of $GNUPGHOME (InRelease and
# Release.gpg), and the public key beside it, armoured and as the keyring signed-by names.
sign_apt_repo() {
    local folder=$1 key=$2
    gpg --batch --yes --armor --export "$key" >"$folder/contafila.asc"
    gpg --batch --yes --export "$key" >"$folder/contafila.gpg"
    gpg --batch --yes --local-user "$key" --clearsign -o "$folder/dists/stable/InRelease" \
        "$folder/dists/stable/Release"
    gpg --batch --yes --local-user "$key" --armor --detach-sign \
        -o "$folder/dists/stable/Release.gpg" "$folder/dists/stable/Release"
}
