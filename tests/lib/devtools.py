# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Headless Chromium on a profile of its own, driven over its DevTools protocol (Debian's
chromium and python3-websocket), and a web server on 127.0.0.1 for a folder: what the browser
test and the browser benchmark share."""

import base64
import functools
import http.server
import io
import json
import os
import shutil
import subprocess
import tempfile
import threading
import urllib.request

import websocket

from harness import wait_for

# Without the background services Chromium would knock at Google's hosts, which a closed network
# refuses many at a time; SwiftShader draws WebGL, which Qt draws with, without a GPU.
CHROMIUM_FLAGS = ["--headless", "--no-sandbox", "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync", "--disable-quic",
                  "--disable-features=Translate,MediaRouter", "--use-angle=swiftshader",
                  "--enable-unsafe-swiftshader", "--hide-scrollbars", "--mute-audio"]


class Server:
    """Serves FOLDER over HTTP on 127.0.0.1, on a port the system picks, until stopped."""

    def __init__(self, folder):
        handler = functools.partial(Quiet, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript"}

    def log_message(self, *arguments):
        pass


class Browser:
    """A headless Chromium and a connection to its one page. Every exception the page throws and
    every error it logs is kept in `errors`."""

    def __init__(self, language, width=1024, height=768):
        self.profile = tempfile.mkdtemp(prefix="contafila-chromium-")
        self.process = subprocess.Popen(
            ["chromium", *CHROMIUM_FLAGS, f"--lang={language}", f"--window-size={width},{height}",
             f"--user-data-dir={self.profile}", "--remote-debugging-port=0", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env={**os.environ, "LANGUAGE": language.replace("-", "_")})
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        if not wait_for(lambda: os.path.exists(port_file) and open(port_file).read().count("\n"), 60):
            raise RuntimeError("Chromium gave no DevTools port")
        port = int(open(port_file).read().split()[0])
        pages = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = next(p for p in pages if p["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60,
                                                  suppress_origin=True)
        self.next_id = 0
        self.events = []
        self.errors = []
        for domain in ("Page", "Runtime", "Log"):
            self.send(f"{domain}.enable")
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=1, mobile=False)

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.kill()
            self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)

    def _take(self, message):
        method = message.get("method")
        params = message.get("params", {})
        if method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            self.errors.append("exception: " + details.get("exception", {}).get(
                "description", details.get("text", "")))
        elif method == "Runtime.consoleAPICalled" and params["type"] == "error":
            self.errors.append("console: " + " ".join(
                str(a.get("value", a.get("description", ""))) for a in params["args"]))
        elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
            self.errors.append("log: " + params["entry"]["text"])
        if method:
            self.events.append(message)

    def send(self, method, **params):
        self.next_id += 1
        wanted = self.next_id
        self.socket.send(json.dumps({"id": wanted, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == wanted:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self._take(message)

    def pump(self):
        """Takes the events that came in meanwhile."""
        self.send("Runtime.evaluate", expression="0")

    def evaluate(self, expression, wait=False):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=wait)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def open(self, url):
        self.send("Page.navigate", url=url)

    def screenshot(self, area=None):
        """The page as an image of PIL, or AREA (x, y, width, height) of it."""
        from PIL import Image
        params = {"format": "png"}
        if area:
            x, y, w, h = area
            params["clip"] = {"x": x, "y": y, "width": w, "height": h, "scale": 1}
        data = base64.b64decode(self.send("Page.captureScreenshot", **params)["data"])
        return Image.open(io.BytesIO(data)).convert("RGB")

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      clickCount=1)

    def tap(self, x, y):
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    KEYS = {"Enter": ("Enter", 13, "\r"), "Tab": ("Tab", 9, ""), "Escape": ("Escape", 27, ""),
            "Backspace": ("Backspace", 8, "")}

    def key(self, name, modifiers=0):
        """A key by its DOM name: a digit or letter, or one of KEYS; MODIFIERS as DevTools
        counts them (Alt 1, Ctrl 2, Shift 8)."""
        if name in self.KEYS:
            code, number, text = self.KEYS[name]
        else:
            code = ("Digit" if name.isdigit() else "Key") + name.upper()
            number, text = ord(name.upper()), name
        if modifiers & 1:
            self.send("Input.dispatchKeyEvent", type="rawKeyDown", key="Alt", code="AltLeft",
                      windowsVirtualKeyCode=18, modifiers=1)
        self.send("Input.dispatchKeyEvent", type="keyDown" if text and not modifiers & 3 else "rawKeyDown",
                  key=name, code=code, windowsVirtualKeyCode=number, modifiers=modifiers,
                  **({"text": text} if text and not modifiers & 3 else {}))
        self.send("Input.dispatchKeyEvent", type="keyUp", key=name, code=code,
                  windowsVirtualKeyCode=number, modifiers=modifiers)
        if modifiers & 1:
            self.send("Input.dispatchKeyEvent", type="keyUp", key="Alt", code="AltLeft",
                      windowsVirtualKeyCode=18)

    def type(self, text):
        for character in text:
            self.key(character)
