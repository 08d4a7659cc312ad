# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the release's site (scripts/release.sh): the download page, the web release with each
file compressed ahead beside it, the downloads with their checksums, winget's manifests and the
web servers' configuration. The apt repository and the signatures are the release script's.

usage: site.py SITE VERSION HOME SOURCE_URL WEB.zip SCREENSHOT DOWNLOAD..."""

import hashlib
import html
import os
import shutil
import sys
import zipfile

from compressed import compress_beside

site, version, home, source_url, web_zip, screenshot = sys.argv[1:7]
# Whether the release script signs the checksums and the apt repository (a release key given).
signed = os.environ.get("CONTAFILA_SITE_SIGNED") == "1"
downloads = sys.argv[7:]
here = os.path.dirname(os.path.abspath(__file__))
root = os.path.normpath(os.path.join(here, "..", ".."))


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def size(path):
    n = os.path.getsize(path)
    return f"{n / 2 ** 20:.1f} MB" if n >= 2 ** 20 else f"{n / 2 ** 10:.0f} kB"


shutil.rmtree(site, ignore_errors=True)
os.makedirs(os.path.join(site, "downloads"))

# The web release, its files as they are and compressed ahead at the highest levels, for servers
# that send what the browser accepts (the configuration below).
with zipfile.ZipFile(web_zip) as z:
    z.extractall(os.path.join(site, "unpacked"))
folder = os.path.join(site, "unpacked", os.listdir(os.path.join(site, "unpacked"))[0])
os.rename(folder, os.path.join(site, "app"))
os.rmdir(os.path.join(site, "unpacked"))
compress_beside(os.path.join(site, "app"))

# The downloads and their checksums, in sha256sum's own format.
listed = []
for path in downloads:
    name = os.path.basename(path)
    shutil.copyfile(path, os.path.join(site, "downloads", name))
    listed.append((name, sha256(path), size(path)))
with open(os.path.join(site, "downloads", "SHA256SUMS"), "w") as f:
    for name, digest, _ in listed:
        f.write(f"{digest}  {name}\n")
shutil.copyfile(screenshot, os.path.join(site, "screenshot.png"))

# The servers' configuration, as the README tells a school to use it.
shutil.copytree(os.path.join(root, "packaging", "server"), os.path.join(site, "server"))


def named(suffix):
    return next((n for n in listed if n[0].endswith(suffix)), None)


setup, msi, windows_zip, deb = (named(s) for s in ("-setup.exe", ".msi", "-windows-x86_64.zip",
                                                   ".deb"))

# winget's manifests for this release: the installer under the home, both types, both scopes.
winget = os.path.join(site, "winget", "manifests", "c", "Contafila", "Contafila", version)
os.makedirs(winget)
package_id = "Contafila.Contafila"
common = f"PackageIdentifier: {package_id}\nPackageVersion: {version}\n"
with open(os.path.join(winget, f"{package_id}.yaml"), "w") as f:
    f.write(f"# yaml-language-server: $schema=https://aka.ms/winget-manifest.version.1.6.0.schema.json\n"
            f"{common}DefaultLocale: it-IT\nManifestType: version\nManifestVersion: 1.6.0\n")
with open(os.path.join(winget, f"{package_id}.locale.it-IT.yaml"), "w") as f:
    f.write(f"{common}PackageLocale: it-IT\nPublisher: Contafila developers\n"
            f"PublisherUrl: {home}\nPackageName: Contafila\nPackageUrl: {home}\n"
            f"License: GPL-3.0-or-later\nLicenseUrl: {source_url}/blob/main/LICENSES/GPL-3.0-or-later.txt\n"
            "ShortDescription: Esercizi sulle tabelline della divisione per bambini\n"
            "Tags:\n- education\n- math\nManifestType: defaultLocale\nManifestVersion: 1.6.0\n")
installers = []
if setup:
    for scope, switch in (("user", "/CurrentUser"), ("machine", "/AllUsers")):
        installers.append(
            f"- Architecture: x64\n  InstallerType: nullsoft\n  Scope: {scope}\n"
            f"  InstallerUrl: {home}downloads/{setup[0]}\n  InstallerSha256: {setup[1].upper()}\n"
            f"  InstallerSwitches:\n    Silent: /S {switch}\n    SilentWithProgress: /S {switch}\n")
if msi:
    installers.append(
        f"- Architecture: x64\n  InstallerType: msi\n  Scope: machine\n"
        f"  InstallerUrl: {home}downloads/{msi[0]}\n  InstallerSha256: {msi[1].upper()}\n"
        "  InstallerSwitches:\n    Silent: /qn ALLUSERS=1\n    SilentWithProgress: /qb ALLUSERS=1\n")
with open(os.path.join(winget, f"{package_id}.installer.yaml"), "w") as f:
    f.write(f"{common}MinimumOSVersion: 10.0.0.0\nInstallers:\n{''.join(installers)}"
            "ManifestType: installer\nManifestVersion: 1.6.0\n")

# The download page: Italian first, then English; no script.
def rows(language):
    what = {
        "-setup.exe": ("Windows: installazione per una famiglia", "Windows: installer for a family"),
        ".msi": ("Windows: pacchetto MSI per una scuola", "Windows: MSI package for a school"),
        "-windows-x86_64.zip": ("Windows: cartella da copiare, senza installazione",
                                "Windows: folder to copy, no installation"),
        ".deb": ("Linux: Debian 12 e 13, Ubuntu 24.04, Linux Mint 22",
                 "Linux: Debian 12 and 13, Ubuntu 24.04, Linux Mint 22"),
    }
    index = 0 if language == "it" else 1
    lines = []
    for name, digest, shown in listed:
        label = next((v[index] for k, v in what.items() if name.endswith(k)), name)
        lines.append(f'<tr><td><a href="downloads/{html.escape(name)}">{html.escape(label)}</a>'
                     f'</td><td>{shown}</td><td><code>{digest}</code></td></tr>')
    return "\n".join(lines)


apt_line = (f"deb [signed-by=/usr/share/keyrings/contafila.gpg] {home}apt stable main")
apt_steps = (f"sudo wget -O /usr/share/keyrings/contafila.gpg {home}apt/contafila.gpg\n"
             f"echo '{apt_line}' | sudo tee /etc/apt/sources.list.d/contafila.list\n"
             "sudo apt update\nsudo apt install contafila")
signature_it = (' (con la firma <a href="downloads/SHA256SUMS.asc">SHA256SUMS.asc</a> e la'
                ' <a href="apt/contafila.asc">chiave pubblica</a>)' if signed else
                " (questa versione non è firmata)")
signature_en = (' (signed: <a href="downloads/SHA256SUMS.asc">SHA256SUMS.asc</a>, with the'
                ' <a href="apt/contafila.asc">public key</a>)' if signed else
                " (this release is not signed)")
msi_name = msi[0] if msi else "contafila.msi"
setup_name = setup[0] if setup else "contafila-setup.exe"
page = f"""<!doctype html>
<!-- SPDX-FileCopyrightText: 2026 Contafila developers
     SPDX-License-Identifier: GPL-3.0-or-later -->
<html lang="it">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Contafila {version}</title>
<link rel="icon" type="image/png" href="app/contafila-192.png">
<style>
body {{ font: 17px/1.5 sans-serif; max-width: 52em; margin: 0 auto; padding: 1em; color: #111; }}
img {{ max-width: 100%; height: auto; border: 1px solid #888; }}
table {{ border-collapse: collapse; }} td, th {{ padding: .3em .6em; border-bottom: 1px solid #ccc; text-align: left; }}
code, pre {{ font-size: 14px; word-break: break-all; }} pre {{ background: #f3f3f3; padding: .6em; white-space: pre-wrap; }}
.play {{ font-size: 1.3em; font-weight: bold; }}
</style>
</head>
<body>
<main>
<h1>Contafila {version}</h1>
<p>Contafila chiede quante volte un numero è contenuto in un altro, le tabelline della divisione
fino a dieci, giudica la risposta con una faccina e due contatori, e disegna il numero come file
di palline. Per bambini, con la tastiera, con un touch screen o con un lettore di schermo.</p>
<p><img src="screenshot.png" width="1024" height="768"
 alt="La finestra di Contafila: la domanda, le file di palline, la risposta, i contatori GIUSTE ed ERRORI"></p>
<p class="play"><a href="app/">Gioca subito nel browser</a></p>

<h2>Scaricare</h2>
<table>
<caption>I file di questa versione, con la loro dimensione e il loro SHA-256</caption>
<thead><tr><th scope="col">File</th><th scope="col">Dimensione</th><th scope="col">SHA-256</th></tr></thead>
<tbody>
{rows("it")}
</tbody>
</table>
<p>Le somme di controllo: <a href="downloads/SHA256SUMS">SHA256SUMS</a>{signature_it}.</p>

<h2>Linux con apt</h2>
<p>Su Debian 12 e 13, Ubuntu 24.04 e Linux Mint 22, con gli aggiornamenti da apt:</p>
<pre>{html.escape(apt_steps)}</pre>

<h2>Per il tecnico della scuola</h2>
<ul>
<li>Windows, per tutti gli utenti: <code>msiexec /i {html.escape(msi_name)} /qn ALLUSERS=1</code>,
anche con Criteri di gruppo o Intune (app line-of-business). L'installazione per una famiglia:
<code>{html.escape(setup_name)} /S /AllUsers</code> oppure <code>/S /CurrentUser</code>.</li>
<li>Linux: il repository apt qui sopra, su ogni computer del laboratorio o su un server di
thin client, dove ogni sessione occupa pochi megabyte.</li>
<li>La pagina sul server della scuola: la cartella <a href="app/">app</a> così com'è, con la
configurazione per <a href="server/apache2.conf">Apache</a> o <a href="server/nginx.conf">nginx</a>.</li>
</ul>
<p>Sorgenti e segnalazioni: <a href="{html.escape(source_url)}">il repository del progetto</a>.</p>
</main>

<div lang="en">
<h1>Contafila {version} (English)</h1>
<p>Contafila asks, in Italian, how many times a number is contained in another, the division
tables up to ten, judges the answer with a face and two counters, and draws the number as rows of
balls. For children, at a keyboard, on a touch screen or with a screen reader.</p>
<p class="play"><a href="app/">Play now in the browser</a></p>

<h2>Downloads</h2>
<table>
<caption>This release's files, with their size and SHA-256</caption>
<thead><tr><th scope="col">File</th><th scope="col">Size</th><th scope="col">SHA-256</th></tr></thead>
<tbody>
{rows("en")}
</tbody>
</table>
<p>The checksums: <a href="downloads/SHA256SUMS">SHA256SUMS</a>{signature_en}.</p>

<h2>Linux with apt</h2>
<p>On Debian 12 and 13, Ubuntu 24.04 and Linux Mint 22, with updates from apt:</p>
<pre>{html.escape(apt_steps)}</pre>

<h2>For a school's technician</h2>
<ul>
<li>Windows, for every user: <code>msiexec /i {html.escape(msi_name)} /qn ALLUSERS=1</code>, also
by Group Policy or Intune (a line-of-business app). The family installer:
<code>{html.escape(setup_name)} /S /AllUsers</code> or <code>/S /CurrentUser</code>.</li>
<li>Linux: the apt repository above, on each of the lab's computers or on a thin-client server,
where each session takes a few megabytes.</li>
<li>The page on the school's server: the <a href="app/">app</a> folder as it is, with the
configuration for <a href="server/apache2.conf">Apache</a> or <a href="server/nginx.conf">nginx</a>.</li>
</ul>
<p>Source and bug reports: <a href="{html.escape(source_url)}">the project's repository</a>.</p>
</div>
</body>
</html>
"""
with open(os.path.join(site, "index.html"), "w") as f:
    f.write(page)
