# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: private_fontconfig FOLDER makes a font configuration whose cache lives in FOLDER,
# seeded from the machine's, and exports it as FONTCONFIG_FILE. A program whose clock is frozen
# rewrites the caches it uses with that time, and every later program would then scan all fonts
# again; with this, it rewrites only its own.
private_fontconfig() {
    mkdir -p "$1/cache"
    cp /var/cache/fontconfig/* "$1/cache/" 2>/dev/null || true
    cat >"$1/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$1/cache</cachedir><include ignore_missing="yes">/etc/fonts/fonts.conf</include></fontconfig>
CONF
    export FONTCONFIG_FILE=$1/fonts.conf
}
