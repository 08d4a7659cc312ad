# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The release's page on a school's server: Debian's own SERVER (nginx or apache2) with the
project's configuration (packaging/server), over HTTPS with a certificate the test makes and the
browser trusts, serving the site's app/ folder as /contafila/. Its files come compressed ahead,
with the types a browser needs and the cache headers under which the service worker sees a new
release; the address without its slash leads to the page. In a browser of ENGINE the page starts
and is kept whole; a newer release copied over the folder reaches a returning visitor whole; and
offline the page starts again, from either address.
usage: tst_servers.py SITE SERVER ENGINE"""

import brotli
import gzip
import os
import shutil
import socket
import ssl
import subprocess
import sys
import tempfile
import urllib.request

here = os.path.dirname(os.path.abspath(__file__))
top = os.path.normpath(os.path.join(here, "..", ".."))
sys.path.insert(0, os.path.join(top, "tests", "lib"))
sys.path.insert(0, os.path.join(top, "tests", "web"))
import browsers  # noqa: E402
from harness import check, finish, wait_for  # noqa: E402
from page import heard  # noqa: E402
from releases import difference, named_release, next_release, page_release, upload, whole  # noqa: E402

site, server_name, engine = sys.argv[1:4]
work = tempfile.mkdtemp(prefix="contafila-servers-")
os.chmod(work, 0o755)
docroot = os.path.join(work, "www")
folder = os.path.join(docroot, "contafila")
shutil.copytree(os.path.join(site, "app"), folder)


def run(*command):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


# A certificate authority of the test's own, and the server's certificate for 127.0.0.1.
ca, ca_key = os.path.join(work, "ca.pem"), os.path.join(work, "ca.key")
cert, key = os.path.join(work, "server.pem"), os.path.join(work, "server.key")
run("openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", ca_key, "-out", ca,
    "-days", "2", "-subj", "/CN=Contafila test CA", "-addext", "basicConstraints=critical,CA:TRUE",
    "-addext", "keyUsage=critical,keyCertSign,cRLSign")
run("openssl", "req", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert + ".csr",
    "-subj", "/CN=127.0.0.1")
with open(os.path.join(work, "san.cnf"), "w") as f:
    f.write("subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n")
run("openssl", "x509", "-req", "-in", cert + ".csr", "-CA", ca, "-CAkey", ca_key,
    "-CAcreateserial", "-out", cert, "-days", "2", "-extfile", os.path.join(work, "san.cnf"))
for path in (cert, key):
    os.chmod(path, 0o644)

with socket.socket() as s:
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]


def project_config(name):
    """The project's configuration, its folder the test's."""
    text = open(os.path.join(top, "packaging", "server", name)).read()
    path = os.path.join(work, "project-" + name)
    with open(path, "w") as f:
        f.write(text.replace("/var/www/html/contafila", folder))
    return path


if server_name == "nginx":
    config = os.path.join(work, "nginx.conf")
    with open(config, "w") as f:
        f.write(f"""
pid {work}/nginx.pid;
error_log {work}/error.log;
events {{}}
http {{
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    access_log off;
    gzip on;
    client_body_temp_path {work}/body;
    server {{
        listen 127.0.0.1:{port} ssl;
        ssl_certificate {cert};
        ssl_certificate_key {key};
        root {docroot};
        include {project_config("nginx.conf")};
    }}
}}
""")
    command = ["nginx", "-c", config, "-p", work, "-g", "daemon off;"]
else:
    config = os.path.join(work, "apache2.conf")
    modules = "/usr/lib/apache2/modules"
    with open(config, "w") as f:
        f.write(f"""ServerRoot /etc/apache2
ServerName 127.0.0.1
PidFile {work}/apache2.pid
ErrorLog {work}/error.log
User www-data
Group www-data
Listen 127.0.0.1:{port}
IncludeOptional mods-enabled/*.load
IncludeOptional mods-enabled/*.conf
<IfModule !ssl_module>
    LoadModule socache_shmcb_module {modules}/mod_socache_shmcb.so
    LoadModule ssl_module {modules}/mod_ssl.so
</IfModule>
<IfModule !rewrite_module>
    LoadModule rewrite_module {modules}/mod_rewrite.so
</IfModule>
<IfModule !headers_module>
    LoadModule headers_module {modules}/mod_headers.so
</IfModule>
Include /etc/apache2/mods-available/ssl.conf
DocumentRoot {docroot}
<Directory {docroot}>
    Require all granted
</Directory>
<VirtualHost 127.0.0.1:{port}>
    SSLEngine on
    SSLCertificateFile {cert}
    SSLCertificateKeyFile {key}
</VirtualHost>
Include {project_config("apache2.conf")}
""")
    environment = subprocess.run(["bash", "-c", "source /etc/apache2/envvars && env -0"],
                                 check=True, capture_output=True).stdout.split(b"\0")
    os.environ.update(dict(line.decode().split("=", 1) for line in environment if b"=" in line))
    command = ["apache2", "-f", config, "-DFOREGROUND"]
server = subprocess.Popen(command, stdout=subprocess.DEVNULL,
                          stderr=open(os.path.join(work, "stderr.log"), "w"))
base = f"https://127.0.0.1:{port}"
trusting = ssl.create_default_context(cafile=ca)


class Unfollowed(urllib.request.HTTPRedirectHandler):
    def redirect_request(self, *arguments):
        return None


opener = urllib.request.build_opener(urllib.request.HTTPSHandler(context=trusting), Unfollowed)


def get(path, encodings=None):
    request = urllib.request.Request(base + path, headers={"Accept-Encoding": encodings or "identity"})
    try:
        with opener.open(request, timeout=20) as answer:
            return answer.status, answer.headers, answer.read()
    except urllib.error.HTTPError as error:
        return error.code, error.headers, error.read()


def answers():
    try:
        return get("/contafila/")[0] == 200
    except OSError:
        return False


print(f"{server_name}, HTTPS on 127.0.0.1:{port}, in {engine}")
browser = None
try:
    said = [open(os.path.join(work, name)).read() for name in ("stderr.log", "error.log")
            if os.path.exists(os.path.join(work, name))]
    if not check(f"{server_name} serves the page over HTTPS", wait_for(answers, 30),
                 [line for text in said for line in text.splitlines()
                  if "already loaded" not in line][-10:]):
        raise SystemExit(finish())
    program = open(os.path.join(folder, "contafila.wasm"), "rb").read()
    status, headers, body = get("/contafila/contafila.wasm", "br, gzip")
    wanted = "br" if server_name == "apache2" else "gzip"
    check(f"the program comes compressed ahead ({wanted}) to a browser that takes brotli",
          status == 200 and headers.get("Content-Encoding") == wanted,
          (status, headers.get("Content-Encoding")))
    unpacked = brotli.decompress(body) if wanted == "br" else gzip.decompress(body)
    check("and is the program, byte for byte", unpacked == program)
    check("as application/wasm, which a browser compiles as it streams in",
          headers.get("Content-Type") == "application/wasm", headers.get("Content-Type"))
    status, headers, body = get("/contafila/contafila.wasm", "gzip")
    check("to one that takes only gzip, in gzip", headers.get("Content-Encoding") == "gzip"
          and gzip.decompress(body) == program, headers.get("Content-Encoding"))
    check("to one that takes none, as it is", get("/contafila/contafila.wasm")[2] == program)
    status, headers, _ = get("/contafila/manifest.webmanifest", "br, gzip")
    check("the manifest as application/manifest+json",
          headers.get("Content-Type") == "application/manifest+json", headers.get("Content-Type"))
    for path in ("/contafila/", "/contafila/service-worker.js", "/contafila/contafila.js"):
        _, headers, _ = get(path, "br, gzip")
        check(f"{path} is asked for again each time (no-cache)",
              "no-cache" in (headers.get("Cache-Control") or ""), headers.get("Cache-Control"))
    status, headers, _ = get("/contafila")
    check("the address without its slash leads to it, kept for a year",
          status == 301 and (headers.get("Location") or "").endswith("/contafila/")
          and "max-age=31536000" in (headers.get("Cache-Control") or ""),
          (status, headers.get("Location"), headers.get("Cache-Control")))

    os.environ["CONTAFILA_TEST_CA"] = ca
    browser = browsers.start(engine, "it")
    browser.open(base + "/contafila")
    check("in the browser, the page starts from the address without its slash",
          heard(browser, "Quante volte", 120), browser.evaluate("location.href"))
    check("its service worker is ready",
          browser.evaluate("navigator.serviceWorker.ready.then(r => !!r.active)", wait=True))
    check("it keeps the program's files", wait_for(lambda: browser.evaluate(
        "caches.keys().then(k => Promise.all(k.map(n => caches.open(n).then(c => c.keys()))))"
        ".then(l => l.flat().some(r => r.url.endsWith('contafila.wasm')))", wait=True)))
    check("and keeps this release whole", wait_for(lambda: whole(browser, folder), 120),
          difference(browser, folder))

    # A newer release copied over the folder, as a school's technician does.
    newer = next_release(folder, "the next release", compressed=True)
    upload(newer, folder)
    browser.open(base + "/contafila/")
    heard(browser, "Quante volte", 120)
    check("a returning visitor's browser takes the newer release whole",
          wait_for(lambda: whole(browser, newer), 120), difference(browser, newer))
    browser.open(base + "/contafila/")
    check("and the page after is the newer release's, which starts",
          wait_for(lambda: page_release(browser) == named_release(newer), 60)
          and heard(browser, "Quante volte", 120), page_release(browser))

    server.terminate()
    server.wait(30)
    check("the server is gone", not answers())
    browser.open(base + "/contafila/")
    check("offline, the release kept starts again, whole", heard(browser, "Quante volte", 120)
          and page_release(browser) == named_release(newer) and whole(browser, newer))
    browser.open(base + "/contafila")
    check("and from the address without its slash", heard(browser, "Quante volte", 120),
          browser.evaluate("location.href"))
finally:
    if browser:
        browser.close()
    if server.poll() is None:
        server.terminate()
        server.wait(30)
    shutil.rmtree(work, ignore_errors=True)
finish()
