# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Three browser engines behind one small interface, each driven over its own protocol: Chromium
over DevTools (python3-websocket), Firefox ESR over WebDriver BiDi, its own remote agent
(python3-websocket, no geckodriver), and WebKitGTK's MiniBrowser over W3C WebDriver through
WebKitWebDriver (python3-selenium); and a web server on 127.0.0.1 for a folder. What the browser
test and the browser benchmark share.

Every page the server sends gets a script in its head first, before the page's own: the test's
(a frozen clock) and one that keeps the page's uncaught exceptions and console errors, which
`errors` returns with those the engine itself reports."""

import base64
import functools
import glob
import http.server
import io
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket

from harness import wait_for

ENGINES = ("chromium", "firefox", "webkit")

# Keeps what the page throws or logs as an error, across the page's own handlers.
ERRORS_KEPT = """(() => {
  const kept = window.__contafilaErrors = [];
  addEventListener('error', e => kept.push('exception: ' + e.message));
  addEventListener('unhandledrejection', e => kept.push('rejection: ' + e.reason + (e.reason && e.reason.stack ? ' at ' + e.reason.stack.split('\\n')[0] : '')));
  const error = console.error;
  console.error = function (...args) { kept.push('console: ' + args.join(' ')); return error.apply(console, args); };
  // The program's memory, which only grows: its size is the peak so far.
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    if (original)
      WebAssembly[name] = (...args) => original.apply(WebAssembly, args).then(made => {
        const memory = Object.values((made.instance || made).exports).find(v => v instanceof WebAssembly.Memory);
        if (memory) window.__contafilaMemory = memory;
        return made;
      });
  }
})();"""


class Unsupported(Exception):
    """What an engine cannot do, said once in tests/README.md."""


def trust_test_ca(database):
    """The certificate authority a test made (CONTAFILA_TEST_CA, a PEM file), trusted for web
    sites in the NSS DATABASE folder that Chromium (in its home) and Firefox (its profile) read."""
    ca = os.environ.get("CONTAFILA_TEST_CA")
    if not ca:
        return
    os.makedirs(database, exist_ok=True)
    subprocess.run(["certutil", "-N", "-d", f"sql:{database}", "--empty-password"], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["certutil", "-A", "-d", f"sql:{database}", "-n", "Contafila test CA", "-t",
                    "C,,", "-i", ca], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Server:
    """Serves FOLDER over HTTP on 127.0.0.1, on a port the system picks, until stopped; HEAD is
    script put first into each HTML page's head."""

    def __init__(self, folder, head=""):
        handler = functools.partial(Quiet, directory=folder,
                                    head=f"<script>{ERRORS_KEPT}\n{head}</script>".encode())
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

    def __init__(self, *arguments, head=b"", **keywords):
        self.head = head
        super().__init__(*arguments, **keywords)

    def log_message(self, *arguments):
        pass

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and not self.path.split("?")[0].endswith("/"):
            # The folder's address without its slash, sent on as the README asks of a school's
            # server: for a year, so that the browser knows the way offline too.
            self.send_response(301)
            self.send_header("Location", self.path.split("?")[0] + "/")
            self.send_header("Cache-Control", "max-age=31536000")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not path.endswith(".html") or not os.path.isfile(path) or not self.path.endswith(
                ("/", ".html")):
            return super().send_head()
        with open(path, "rb") as f:
            page = f.read().replace(b"<head>", b"<head>" + self.head, 1)
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(page)))
        self.end_headers()
        return io.BytesIO(page)


def start(engine, language, width=1024, height=768, screen_reader=False):
    """A browser of ENGINE in LANGUAGE ("it", "en-US"), its page WIDTH x HEIGHT pixels; with
    SCREEN_READER, one that tells the accessibility bus what its pages hold."""
    return {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}[engine](
        language, width, height, screen_reader)


class Browser:
    """One page of one browser. Keys are named as the DOM names them: a digit or a letter, or
    Enter, Tab, Escape, Backspace."""

    name = ""

    def evaluate(self, expression, wait=False):
        """EXPRESSION's value in the page (a promise's, with WAIT), as JSON gives it."""
        text = self._evaluate(
            f"Promise.resolve((0, eval)({json.dumps(expression)})).then(v => JSON.stringify(v))"
            if wait else f"JSON.stringify((0, eval)({json.dumps(expression)}))", wait)
        return None if text is None else json.loads(text)

    def open(self, url):
        self._kept = self.errors()
        self._open(url)

    def lost(self):
        """Whether the browser itself has gone, its window and its session with it."""
        return False

    def _focus_content(self, middle):
        """The page's area of a browser's window given the keyboard focus, as a person's browser
        gives it to a page opened from the address bar; opened over a driver's protocol, the
        page leaves it where it was (in a new window, the address bar), and a screen reader
        follows that focus, not the page's. A click of the X server's into the blank page, at
        the screen position MIDDLE (an expression), before the test's pages, so that it is
        none of their gestures."""
        x, y = self.evaluate(middle)
        subprocess.run(["xdotool", "mousemove", str(int(x)), str(int(y)), "click", "1"],
                       check=True)
        if not wait_for(lambda: self.evaluate("document.hasFocus()"), 30):
            raise RuntimeError(f"{self.name}'s page did not take the focus")

    def errors(self):
        """The page's errors so far, those of the pages before it included."""
        try:
            kept = self._evaluate("JSON.stringify(window.__contafilaErrors || [])", False)
        except RuntimeError:
            kept = "[]"
        return getattr(self, "_kept", []) + json.loads(kept or "[]") + self._own_errors()

    def _own_errors(self):
        return []

    def memory(self):
        """The program's memory in bytes: its peak, since it only grows."""
        return self.evaluate("window.__contafilaMemory ? __contafilaMemory.buffer.byteLength : 0")

    def type(self, text):
        for character in text:
            self.key(character)

    def insert_text(self, text):
        """TEXT as an on-screen keyboard gives it: no key, an input into the focused field."""
        self.evaluate(f"document.execCommand('insertText', false, {json.dumps(text)})")

    def emulate_touch(self):
        """From the next page on, a tablet's screen: touch points, no mouse."""
        raise Unsupported(f"{self.name} has no touch emulation")

    def tap(self, x, y):
        raise Unsupported(f"{self.name} cannot touch")

    def compose(self, text):
        """TEXT composed by an input method and committed, into the focused field."""
        raise Unsupported(f"{self.name} has no input method emulation")

    def screenshot(self, area=None):
        """The page as an image of PIL, or AREA (x, y, width, height) of it."""
        from PIL import Image
        image = Image.open(io.BytesIO(self._png())).convert("RGB")
        if area:
            x, y, w, h = area
            image = image.crop((x, y, x + w, y + h))
        return image


class SocketBrowser(Browser):
    """A browser driven over a WebSocket, one JSON command at a time, what comes meanwhile taken
    by _take: DevTools and WebDriver BiDi."""

    # No command takes longer; the events that come meanwhile do not extend it.
    ANSWER_SECONDS = 120

    def send(self, method, **params):
        self.next_id += 1
        wanted = self.next_id
        self.socket.send(json.dumps({"id": wanted, "method": method, "params": params}))
        deadline = time.monotonic() + self.ANSWER_SECONDS
        while True:
            if time.monotonic() > deadline:
                raise RuntimeError(f"{method}: no answer in {self.ANSWER_SECONDS} s")
            message = json.loads(self.socket.recv())
            if message.get("id") == wanted:
                error = self._error(message)
                if error:
                    raise RuntimeError(f"{method}: {error}")
                return message.get("result", {})
            self._take(message)


class Chromium(SocketBrowser):
    """Headless Chromium on a profile of its own, over DevTools."""

    name = "Chromium"
    # Without the background services Chromium would knock at Google's hosts, which a closed
    # network refuses many at a time; SwiftShader gives a page WebGL without a GPU (Qt 6.8 draws
    # its windows on 2D canvases and needs none, as the test without WebGL shows).
    FLAGS = ["--headless", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--disable-quic",
             "--disable-features=Translate,MediaRouter", "--use-angle=swiftshader",
             "--enable-unsafe-swiftshader", "--hide-scrollbars", "--mute-audio"]

    def __init__(self, language, width=1024, height=768, screen_reader=False, flags=()):
        self.profile = tempfile.mkdtemp(prefix="contafila-chromium-")
        # Headless, Chromium tells the accessibility bus nothing: for a screen reader it has a
        # window on the test's X display.
        if screen_reader:
            flags = [*flags, "--force-renderer-accessibility"]
        # Chromium will not start as root with its sandbox; users are not root.
        sandbox = ["--no-sandbox"] if os.geteuid() == 0 else []
        # Chromium reads the certificates it trusts from its home's NSS database.
        home = os.path.join(self.profile, "home")
        trust_test_ca(os.path.join(home, ".pki", "nssdb"))
        self.process = subprocess.Popen(
            ["chromium", *[f for f in self.FLAGS if not (screen_reader and f == "--headless")],
             *sandbox, *flags, f"--lang={language}",
             f"--accept-lang={language}",
             f"--window-size={width},{height}", f"--user-data-dir={self.profile}",
             "--remote-debugging-port=0", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env={**os.environ, "LANGUAGE": language.replace("-", "_"),
                 **({"HOME": home} if os.environ.get("CONTAFILA_TEST_CA") else {})})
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
        self.native_errors = []
        for domain in ("Page", "Runtime", "Log"):
            self.send(f"{domain}.enable")
        self.resize(width, height)
        # A window's page, for a screen reader: below the window's bar, whatever size the page
        # is emulated at.
        if screen_reader:
            self._focus_content("[screenX + outerWidth / 2, screenY + outerHeight * 3 / 4]")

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
        if method == "Log.entryAdded" and params["entry"]["level"] == "error":
            self.native_errors.append("log: " + params["entry"]["text"])
        if method:
            self.events.append(message)

    @staticmethod
    def _error(message):
        return message.get("error")

    def _own_errors(self):
        self.send("Runtime.evaluate", expression="0")
        return self.native_errors

    def _evaluate(self, expression, wait):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=wait)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def _open(self, url):
        self.send("Page.navigate", url=url)

    def resize(self, width, height, mobile=False, ratio=1):
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=ratio, mobile=mobile)

    def emulate_touch(self):
        self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.resize(1024, 768, mobile=True)

    def _png(self):
        return base64.b64decode(self.send("Page.captureScreenshot", format="png")["data"])

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      clickCount=1)

    def tap(self, x, y):
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def insert_text(self, text):
        self.send("Input.insertText", text=text)

    def compose(self, text):
        self.send("Input.imeSetComposition", text=text, selectionStart=len(text),
                  selectionEnd=len(text))
        self.send("Input.insertText", text=text)

    KEYS = {"Enter": ("Enter", 13, "\r"), "Tab": ("Tab", 9, ""), "Escape": ("Escape", 27, ""),
            "Backspace": ("Backspace", 8, "")}

    def key(self, name, alt=False):
        if name in self.KEYS:
            code, number, text = self.KEYS[name]
        else:
            code = ("Digit" if name.isdigit() else "Key") + name.upper()
            number, text = ord(name.upper()), name
        modifiers = 1 if alt else 0
        if alt:
            self.send("Input.dispatchKeyEvent", type="rawKeyDown", key="Alt", code="AltLeft",
                      windowsVirtualKeyCode=18, modifiers=1)
        typed = text and not alt
        self.send("Input.dispatchKeyEvent", type="keyDown" if typed else "rawKeyDown",
                  key=name, code=code, windowsVirtualKeyCode=number, modifiers=modifiers,
                  **({"text": text} if typed else {}))
        self.send("Input.dispatchKeyEvent", type="keyUp", key=name, code=code,
                  windowsVirtualKeyCode=number, modifiers=modifiers)
        if alt:
            self.send("Input.dispatchKeyEvent", type="keyUp", key="Alt", code="AltLeft",
                      windowsVirtualKeyCode=18)


# WebDriver's codes for the keys that are not characters.
WEBDRIVER_KEYS = {"Enter": "\ue007", "Tab": "\ue004", "Escape": "\ue00c", "Backspace": "\ue003",
                  "Alt": "\ue00a"}


def key_actions(name, alt):
    value = WEBDRIVER_KEYS.get(name, name)
    actions = [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
    if alt:
        actions = ([{"type": "keyDown", "value": WEBDRIVER_KEYS["Alt"]}] + actions
                   + [{"type": "keyUp", "value": WEBDRIVER_KEYS["Alt"]}])
    return actions


class Firefox(SocketBrowser):
    """Firefox ESR on a profile of its own, in a window on the test's X display, over WebDriver
    BiDi."""

    name = "Firefox"
    PREFERENCES = {
        # A quiet browser on a closed network: no first-run pages, updates or reports.
        "browser.shell.checkDefaultBrowser": False,
        "browser.startup.homepage_override.mstone": "ignore",
        "datareporting.policy.dataSubmissionEnabled": False,
        "app.update.disabledForTesting": True,
        "remote.prefs.recommended": True,
        "toolkit.telemetry.reportingpolicy.firstRun": False,
        "browser.fullscreen.autohide": False,
        "full-screen-api.transition-duration.enter": "0 0",
        "full-screen-api.transition-duration.leave": "0 0",
        "full-screen-api.warning.timeout": 0,
        # Touch events for the page as a tablet gives them.
        "dom.w3c_touch_events.enabled": 1,
    }

    def __init__(self, language, width=1024, height=768, screen_reader=False):
        self.profile = tempfile.mkdtemp(prefix="contafila-firefox-")
        preferences = {**self.PREFERENCES, "intl.accept_languages": language}
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            for name, value in preferences.items():
                f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        trust_test_ca(self.profile)
        self.process = subprocess.Popen(
            ["firefox-esr", "--profile", self.profile, "--no-remote", "--remote-debugging-port",
             "0", "about:blank"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
            env={**os.environ, "MOZ_CRASHREPORTER_DISABLE": "1"})
        address = None
        for line in self.process.stderr:
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
            if found:
                address = found.group(1)
                break
        if not address:
            raise RuntimeError("Firefox gave no WebDriver BiDi address")
        # Its further messages are not read: a pipe left full would stop it.
        threading.Thread(target=self.process.stderr.read, daemon=True).start()
        self.socket = websocket.create_connection(address + "/session", timeout=60,
                                                  suppress_origin=True)
        self.next_id = 0
        self.native_errors = []
        self.send("session.new", capabilities={})
        self.context = self.send("browsingContext.getTree")["contexts"][0]["context"]
        self.send("session.subscribe", events=["log.entryAdded"])
        self.resize(width, height)
        # A page takes the whole screen only while it has the focus.
        self._focus_content("[mozInnerScreenX + innerWidth / 2, mozInnerScreenY + innerHeight / 2]")

    def close(self):
        try:
            self.send("session.end")
            self.socket.close()
        except Exception:
            pass
        finally:
            self.process.kill()
            self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)

    @staticmethod
    def _error(message):
        return message.get("type") == "error" and (message.get("message") or message["error"])

    def _take(self, message):
        if message.get("method") == "log.entryAdded" and message["params"]["level"] == "error":
            self.native_errors.append("log: " + message["params"].get("text", ""))

    def _own_errors(self):
        return self.native_errors

    def _evaluate(self, expression, wait):
        result = self.send("script.evaluate", expression=expression,
                           target={"context": self.context}, awaitPromise=wait)
        if result.get("type") == "exception":
            raise RuntimeError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def _open(self, url):
        self.send("browsingContext.navigate", context=self.context, url=url, wait="none")

    def resize(self, width, height, mobile=False, ratio=1):
        # A page that has the whole screen has the screen's size: Firefox waits for ever for
        # the size asked. It leaves full screen first.
        self.evaluate("document.fullscreenElement && document.exitFullscreen().then(() => true)",
                      wait=True)
        self.send("browsingContext.setViewport", context=self.context,
                  viewport={"width": width, "height": height}, devicePixelRatio=ratio)

    def emulate_touch(self):
        # Its touch pointers reach the page as a tablet's touches; nothing more to set.
        pass

    def _png(self):
        return base64.b64decode(
            self.send("browsingContext.captureScreenshot", context=self.context)["data"])

    def _pointer(self, x, y, kind):
        self.send("input.performActions", context=self.context, actions=[{
            "type": "pointer", "id": kind, "parameters": {"pointerType": kind},
            "actions": [{"type": "pointerMove", "x": int(x), "y": int(y)},
                        {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}])

    def click(self, x, y):
        self._pointer(x, y, "mouse")

    def tap(self, x, y):
        self._pointer(x, y, "touch")

    def key(self, name, alt=False):
        self.send("input.performActions", context=self.context, actions=[
            {"type": "key", "id": "keyboard", "actions": key_actions(name, alt)}])


class WebKit(Browser):
    """WebKitGTK's MiniBrowser in a window on the test's X display, over W3C WebDriver."""

    name = "WebKit"

    def __init__(self, language, width=1024, height=768, screen_reader=False):
        from selenium import webdriver
        self._arguments = (language, width, height, screen_reader)
        options = webdriver.WebKitGTKOptions()
        options.binary_location = next(
            os.path.join(folder, "MiniBrowser") for folder in
            sorted(glob.glob("/usr/lib/*/webkit2gtk-4.*"), reverse=True)
            if os.path.exists(os.path.join(folder, "MiniBrowser")))
        options.add_argument("--automation")
        # MiniBrowser takes the page's language from the locale (install-deps.sh makes both).
        locale = {"it": "it_IT.UTF-8", "en-US": "en_US.UTF-8"}[language]
        saved = {name: os.environ.get(name) for name in ("LANG", "LANGUAGE", "LC_ALL")}
        os.environ.update(LANG=locale, LANGUAGE=language.replace("-", "_"), LC_ALL=locale)
        try:
            # Selenium 4.6 and later name the driver by a Service (Debian 13's); 4.0 by a keyword.
            try:
                from selenium.webdriver.webkitgtk.service import Service
                self.driver = webdriver.WebKitGTK(
                    service=Service(executable_path=shutil.which("WebKitWebDriver")), options=options)
            except TypeError:
                self.driver = webdriver.WebKitGTK(executable_path="WebKitWebDriver",
                                                  options=options)
        finally:
            for name, value in saved.items():
                if value is None:
                    os.environ.pop(name, None)
                else:
                    os.environ[name] = value
        self.driver.set_script_timeout(60)
        self.resize(width, height)

    def close(self):
        try:
            self.driver.quit()
        except Exception:
            pass

    # Under a build's load its web process now and then ends by a crash of WebKit's own (SIGILL,
    # from a script's call into WebKit, as a page starts), and MiniBrowser's window and the
    # session go with it.
    def lost(self):
        from selenium.common.exceptions import InvalidSessionIdException
        try:
            self.driver.execute_script("return 1")
        except InvalidSessionIdException:
            return True
        except Exception:
            pass
        return False

    def restart(self):
        """A new MiniBrowser for one whose window has gone."""
        self.close()
        self.__init__(*self._arguments)

    def _evaluate(self, expression, wait):
        from selenium.common.exceptions import JavascriptException
        try:
            if wait:
                return self.driver.execute_async_script(
                    f"const done = arguments[arguments.length - 1]; ({expression}).then(done,"
                    " e => done(JSON.stringify({error: String(e)})))")
            return self.driver.execute_script(f"return {expression};")
        except JavascriptException as error:
            raise RuntimeError(f"{expression}: {error.msg}") from None

    def _open(self, url):
        self.driver.get(url)

    def resize(self, width, height, mobile=False, ratio=1):
        if ratio != 1:
            raise Unsupported("WebDriver sets no device pixel ratio")
        # A page that has the whole screen has the screen's size, which the window's frame would
        # be reckoned from: it leaves full screen first.
        self.evaluate("document.fullscreenElement ? document.exitFullscreen().then(() => true)"
                      " : Promise.resolve(true)", wait=True)
        # The window's size is the page's and its frame's together. The page learns of a new
        # size some time after the window has it (on a loaded machine, after the driver has
        # answered), so the frame is reckoned from the size the page has once it has been told.
        # A window narrower than the browser allows stays as it is: then the page does too.
        outer = (width, height)
        inner = tuple(self.driver.execute_script("return [innerWidth, innerHeight]"))
        for _ in range(3):
            self.driver.execute_script(
                "window.__resized = false; addEventListener('resize', () => window.__resized = true,"
                " {once: true})")
            self.driver.set_window_size(*outer)
            before, inner = inner, wait_for(self._inner_once_resized, 10) or tuple(
                self.driver.execute_script("return [innerWidth, innerHeight]"))
            if inner in ((width, height), before):
                return
            outer = (outer[0] + width - inner[0], outer[1] + height - inner[1])

    def _inner_once_resized(self):
        """The page's size once it has been told of a new one, the same two frames later."""
        if not self.driver.execute_script("return window.__resized"):
            return None
        first = self.driver.execute_script("return [innerWidth, innerHeight]")
        second = self.driver.execute_script(
            "return new Promise(done => requestAnimationFrame(() => requestAnimationFrame("
            "() => done([innerWidth, innerHeight]))))")
        return tuple(second) if first == second else None

    def _png(self):
        return self.driver.get_screenshot_as_png()

    def click(self, x, y):
        self._actions({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                       "actions": [{"type": "pointerMove", "x": int(x), "y": int(y)},
                                   {"type": "pointerDown", "button": 0},
                                   {"type": "pointerUp", "button": 0}]})

    def key(self, name, alt=False):
        self._actions({"type": "key", "id": "keyboard", "actions": key_actions(name, alt)})

    def _actions(self, source):
        from selenium.webdriver.remote.command import Command
        self.driver.execute(Command.W3C_ACTIONS, {"actions": [source]})
