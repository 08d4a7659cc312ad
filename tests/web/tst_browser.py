# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web release in a browser of ENGINE (chromium, firefox or webkit), served from 127.0.0.1 as a
school's server would serve it, in the browser language LANGUAGE: the window and its picture (at
the Linux build's pixels, taken from PROGRAM on this test's X display), answers by keys and by
touch, the boxes, a calm build, the live region's sentences, the start without a network, and
ESCI and Alt+E. What an engine cannot do is said and left out (tests/README.md).
usage: tst_browser.py RELEASE.zip PROGRAM LANGUAGE ENGINE"""

import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browsers  # noqa: E402
from browsers import Server, Unsupported  # noqa: E402
from harness import check, finish, wait_for  # noqa: E402
from page import (AT, NAMES, PANEL, SCREEN, FROZEN, FROZEN_JS, QUESTION, area, controls,  # noqa: E402
                  element, ended, heard, point, spoken, started, unpacked)

release, program, language, engine = sys.argv[1:5]
here = os.path.dirname(os.path.abspath(__file__))
lib = os.path.join(here, "..", "lib")
def linux_picture():
    """The picture as the Linux build draws the same exercise, on this test's X display."""
    work = tempfile.mkdtemp(prefix="contafila-linux-")
    started = subprocess.Popen(
        ["bash", "-c", f'source "{lib}/private-fontconfig.sh"; private_fontconfig "{work}"; '
         f'exec bash "{lib}/frozen-clock.sh" "{FROZEN}" "{program}"'],
        env={**os.environ, "HOME": work})
    x, y, w, h = area("Picture")
    crop = f"{w}x{h}+{x}+{y}"

    def grab():
        from PIL import Image
        data = subprocess.run(["import", "-silent", "-window", "root", "-crop", crop, "png:-"],
                              capture_output=True, check=True).stdout
        import io
        return Image.open(io.BytesIO(data)).convert("RGB")

    def drawn():
        first = grab()
        # Drawn once the frame is there and two grabs agree.
        return first if len(set(first.getdata())) > 2 and first == grab() else None

    picture = wait_for(drawn, 60)
    subprocess.run(["xdotool", "key", "alt+e"])
    started.wait(timeout=30)
    return picture


def face(browser, name):
    """Pink pixels of a face, as the real-window tests count them."""
    image = browser.screenshot(area(name))
    return sum(1 for r, g, b in image.getdata()
               if r > 240 and 170 < g < 215 and 180 < b < 225)


def covers(browser, element, at):
    """Whether the page's ELEMENT (an expression) lies over the point AT."""
    return browser.evaluate(f"(e => {{ const r = e.getBoundingClientRect(); return r.left <= {at[0]}"
                            f" && {at[0]} < r.right && r.top <= {at[1]} && {at[1]} < r.bottom; }})"
                            f"({element})")


def window(browser):
    """The page as an image, the answer box blanked: its caret blinks."""
    image = browser.screenshot()
    x, y, w, h = area("AnswerInside")
    image.paste((0, 0, 0), (x, y, x + w, y + h))
    return image.tobytes()


reference = linux_picture()
check("the Linux build drew its picture for the reference", reference is not None)

site = unpacked(release)
# The clock the page reads is frozen as the Linux build's was.
head = f"Date.now = () => {FROZEN_JS};"
server = Server(site, head)
url = f"http://127.0.0.1:{server.port}/contafila/"
browser = browsers.start(engine, language)
print(f"In {browser.name}, in {language}")
try:
    first = started(browser, url)
    # "it" may come as "it-IT".
    check(f"the browser's language is {language}",
          browser.evaluate("navigator.language").startswith(language),
          browser.evaluate("navigator.language"))
    check("the page is titled Contafila",
          wait_for(lambda: browser.evaluate("document.title") == "Contafila"))
    check("the screen element says what the program is",
          "Contafila" in (browser.evaluate(
              f"document.getElementById('{SCREEN}').getAttribute('aria-label')") or ""))
    check("the window shows an exercise and says its question", first, spoken(browser))

    # A screen reader on a tablet finds the window's controls, named, with their roles, as a
    # desktop one does, with nothing to switch on first.
    found = controls(browser)
    named = lambda tag, kind: sorted(c["name"] for c in found if c["tag"] == tag and c["type"] == kind)
    check("the page holds the answer box as a text field named as on the desktop",
          named("input", "text") == ["Risposta"], found)
    check("and ESCI, Info and FATTO as buttons, and no other",
          named("button", "submit") == ["ESCI", "FATTO", "Info"], found)
    divisors = [f"PER {n:2}" for n in range(1, 11)] + ["TUTTE"]
    radios = [c for c in found if c["tag"] == "input" and c["type"] == "radio"]
    groups = {}
    for c in radios:
        groups.setdefault(c["group"], []).append(c)
    check("the eleven divisor items and the two pace items as radio buttons, two groups",
          sorted(sorted(c["name"] for c in g) for g in groups.values())
          == sorted([sorted(divisors), ["CON CALMA", "IN FRETTA"]]), radios)
    labels = browser.evaluate(
        f"Array.from(document.querySelector('#{SCREEN} #qt-shadow-container').shadowRoot"
        ".querySelectorAll('textarea')).filter(e => e.ariaHidden !== 'true' && e.ariaHidden !== true)"
        ".map(e => [e.textContent.trim(), e.tabIndex, e.getAttribute('role')])")
    check("the labels are text to read, not fields that Tab stops at",
          labels and all(t == -1 and r == "paragraph" for _, t, r in labels), labels)
    check("read in the order of the window's lines", "QUANTE VOLTE 3 E' CONTENUTO NEL 21 ?"
          in " ".join(" ".join(text.split()) for text, _, _ in labels), labels)
    check("the items chosen at the start are the ones checked",
          sorted(c["name"] for c in radios if c["checked"]) == ["IN FRETTA", "TUTTE"], radios)

    # The rows of balls, from the frame's left edge to the rows' right one (22 pixels a ball):
    # the numbers beside them are left out, as Linux's fontconfig hints text and the browser's
    # FreeType does not.
    balls = (35, 0, 22 * 3 + 41, AT["Picture"][3])
    if not check("the picture's balls are the Linux build's pixels, where the start-up rule puts "
                 "them", wait_for(lambda: browser.screenshot(area("Picture")).crop(balls).tobytes()
                                  == reference.crop(balls).tobytes())):
        shown = os.path.join(tempfile.mkdtemp(prefix="contafila-picture-"), "browser.png")
        browser.screenshot(area("Picture")).save(shown)
        reference.save(os.path.join(os.path.dirname(shown), "linux.png"))
        print(f"  the two pictures: {os.path.dirname(shown)}")

    # The right answer by keys, in the answer box the child clicked. That first click is the
    # gesture a browser wants before the page may take the whole screen.
    check("no full screen before the first gesture",
          browser.evaluate("document.fullscreenElement === null"))
    browser.click(*point("AnswerInside"))
    check("the first click takes the whole screen",
          wait_for(lambda: browser.evaluate(
              "document.fullscreenElement === document.documentElement")))
    browser.type("7")
    browser.key("Enter")
    check("a right answer: GIUSTE 1, said", heard(browser, "Giusto! Giuste 1, errori 0."),
          spoken(browser))
    check("a right answer: the smiling face", wait_for(lambda: face(browser, "Smile") > 300))
    question = wait_for(lambda: next((l for l in reversed(spoken(browser)) if "Quante volte" in l),
                                     None))
    divisor, dividend = map(int, re.search(r"volte (\d+) è contenuto \D+(\d+)\?", question).groups())
    browser.type(str(dividend // divisor + 1))
    browser.key("Enter")
    check("a wrong answer: ERRORI 1, said", heard(browser, "Sbagliato. Giuste 1, errori 1."),
          spoken(browser))
    check("a wrong answer: the frowning face", wait_for(lambda: face(browser, "Frown") > 300))
    browser.key("Backspace")

    # Info's box opens with its text said, and OK closes it.
    before = window(browser)
    browser.click(*point("InfoButton"))
    check("Info opens its box, its text said", heard(browser, "contafila@example.org  Italia, 2026"),
          spoken(browser))
    check("the box shows", wait_for(lambda: window(browser) != before))
    check("the page holds the box as a dialog with its text",
          wait_for(lambda: any(c["role"] in ("dialog", "alertdialog")
                               and "contafila@example.org" in c["text"] for c in controls(browser))),
          controls(browser))
    check("modal to the whole page", browser.evaluate(
        f"Array.from(document.querySelector('#{SCREEN} #qt-shadow-container').shadowRoot"
        ".querySelectorAll('[role=dialog], [role=alertdialog]')).some(e => String(e.ariaHidden) !== 'true'"
        " && e.getAttribute('aria-modal') === 'true')"))
    browser.key("Enter")
    check("OK closes the box", wait_for(lambda: window(browser) == before),
          "the window did not come back as it was")

    # A calm build: keys typed while its rows are drawn wait, and count after it.
    browser.click(*point("CalmItem"))
    check("a calm build says that the keys wait", heard(browser, "Aspetta: disegno le file."),
          spoken(browser))
    question = next(l for l in reversed(spoken(browser)) if "Quante volte" in l)
    divisor, dividend = map(int, re.search(r"volte (\d+) è contenuto \D+(\d+)\?", question).groups())
    browser.type(str(dividend // divisor))
    browser.key("Enter")
    during = not any("Ora puoi scrivere" in line for line in spoken(browser))
    check("the answer was typed while the rows were drawn", during, spoken(browser))
    check("then says that the answer can be typed", heard(browser, "Ora puoi scrivere il risultato."))
    check("the keys typed during the build count after it",
          heard(browser, "Giusto! Giuste 2, errori 1."), spoken(browser))
    lines = spoken(browser)
    order = [i for i, l in enumerate(lines) if "Ora puoi" in l or "Giuste 2" in l]
    check("in that order", len(order) == 2 and "Ora puoi" in lines[order[0]], lines)

    # The viewport narrows as a screen would: the panel goes to the corner, as start-up puts it
    # on a screen that narrow, and back.
    shown = browser.screenshot(area("Picture"))
    browser.resize(799, 600)
    check("a viewport narrower than 800 pixels: the panel in its corner",
          wait_for(lambda: browser.screenshot(area("Picture", (0, 0))) == shown))
    # What the page lays over the window follows it there: a screen reader still finds each
    # control where it is drawn.
    check("Qt's page element for Info lies over Info in the corner",
          wait_for(lambda: covers(browser, element("Info"), point("InfoButton", (0, 0)))))
    browser.resize(1024, 768)
    check("and back where it was on a wider one",
          wait_for(lambda: browser.screenshot(area("Picture")) == shown))

    touch_field = NAMES["TOUCH_FIELD_ID"]
    # Small screens, one after the other as a phone turns: the whole layout shows, scaled down as
    # one picture, and a click lands on what is drawn under it, as do the page's own elements.
    for screen, width, height, ratio in (
            ("a phone upright", 390, 844, 1),
            ("the phone on its side", 844, 390, 1),
            ("a window of 1280 x 720 zoomed to 200 %", 640, 360, 2)):
        try:
            browser.resize(width, height, ratio=ratio)
        except Unsupported as reason:
            print(f"SKIP: {screen}: {reason}")
            continue

        def drawn():
            """The main window's box on the page, and its size in the window's own pixels."""
            return browser.evaluate(
                f"(c => {{ const r = c.getBoundingClientRect(); return [r.width, r.height,"
                f" c.width / {ratio}, c.height / {ratio}]; }})(document.querySelector("
                f"'#{SCREEN} #qt-shadow-container').shadowRoot.querySelector('canvas'))")

        def fits():
            # A browser's window may not narrow as far as asked (WebKitGTK's stops near 450).
            page = browser.evaluate("[document.documentElement.clientWidth,"
                                    " document.documentElement.clientHeight]")
            shown_w, shown_h, own_w, own_h = drawn()
            panel = (0, 0) if own_w < 800 else PANEL
            return (abs(shown_w - page[0]) < 1 and abs(shown_h - page[1]) < 1
                    and (page[0] < 609 or page[1] < 524) and own_w >= panel[0] + 609
                    and own_h >= panel[1] + 449)
        check(f"{screen}: the page shows the whole layout", wait_for(fits), drawn())
        shown_w, _, own_w, _ = drawn()
        scale = shown_w / own_w
        panel = (0, 0) if own_w < 800 else PANEL
        at = lambda name: tuple(round(c * scale) for c in point(name, panel))
        check(f"{screen}: Info's page element lies over Info as drawn",
              wait_for(lambda: covers(browser, element("Info"), at("InfoButton"))))
        check(f"{screen}: so does the field that brings up a tablet's keyboard",
              wait_for(lambda: covers(browser, f"document.getElementById('{touch_field}')",
                                      at("AnswerInside"))))
        browser.click(*at("InfoButton"))
        check(f"{screen}: a click on Info as drawn opens the box", wait_for(lambda: any(
            c["role"] in ("dialog", "alertdialog") for c in controls(browser))))
        browser.key("Enter")
        check(f"{screen}: which Enter closes", wait_for(lambda: not any(
            c["role"] in ("dialog", "alertdialog") for c in controls(browser))))
    browser.resize(1024, 768)
    check("and at full size again, the window as it was",
          wait_for(lambda: browser.screenshot(area("Picture")) == shown))


    print(f"  the program's memory after a calm build: {browser.memory() / 2 ** 20:.0f} MiB")

    # Offline after one visit: the service worker has kept every file.
    check("the service worker is ready",
          browser.evaluate("navigator.serviceWorker.ready.then(r => !!r.active)", wait=True))
    check("it keeps the program's files",
          wait_for(lambda: browser.evaluate(
              "caches.keys().then(k => Promise.all(k.map(n => caches.open(n).then(c => c.keys()))))"
              ".then(l => l.flat().some(r => r.url.endsWith('contafila.wasm')))", wait=True)))
    # The folder's address without its slash, once online: the server sends it on for a year.
    browser.open(url.rstrip("/"))
    check("the address without its slash leads to the page", heard(browser, QUESTION, 120))
    server.stop()
    browser.open(url)
    check("with the network cut, the page starts again", heard(browser, QUESTION, 120),
          spoken(browser))
    browser.click(*point("AnswerInside"))
    browser.key("e", alt=True)
    check("Alt+E ends the program and the page says so", wait_for(lambda: ended(browser), 20))
    if engine == "webkit":
        print("SKIP: offline without the slash: WebKitGTK does not follow a redirect it kept")
    else:
        browser.open(url.rstrip("/"))
        check("offline, the address without its slash starts the page too",
              heard(browser, QUESTION, 120), browser.evaluate("location.href"))

    # An older iPad's Safari has only the prefixed call, which answers with no promise; an
    # iPhone's refuses: the first click asks where it can, and is a click all the same.
    for kind, shape in (
            ("the prefixed call", "Element.prototype.requestFullscreen = undefined;"
             " Element.prototype.webkitRequestFullscreen = function () { window.asked = true; };"),
            ("a refusal", "Element.prototype.requestFullscreen = function () {"
             " window.asked = true; return Promise.reject(new TypeError('refused')); };")):
        server = Server(site, head + shape)
        browser.open(f"http://127.0.0.1:{server.port}/contafila/")
        heard(browser, QUESTION, 120)
        browser.click(*point("AnswerInside"))
        check(f"full screen asked for by {kind}", wait_for(lambda: browser.evaluate("window.asked")))
        browser.type("7")
        browser.key("Enter")
        check(f"after {kind}, the click was a click: the answer counts",
              heard(browser, "Giusto! Giuste 1, errori 0."), spoken(browser))
        server.stop()

    # An iPad, or a Mac, says its platform is "MacIntel" (an iPad with touch points): Alt+E
    # (Option+E) ends the program there too.
    server = Server(site, head + "Object.defineProperty(Navigator.prototype, 'platform',"
                    " {get: () => 'MacIntel'}); Object.defineProperty(Navigator.prototype,"
                    " 'maxTouchPoints', {get: () => 5});")
    browser.open(f"http://127.0.0.1:{server.port}/contafila/")
    heard(browser, QUESTION, 120)
    check("an iPad's platform is what the page says", browser.evaluate("navigator.platform")
          == "MacIntel", browser.evaluate("navigator.platform"))
    browser.click(*point("AnswerInside"))
    browser.key("e", alt=True)
    check("on an iPad's platform, Alt+E ends the program and the page says so",
          wait_for(lambda: ended(browser), 20))
    server.stop()

    # Touch: a tablet's tap on the answer box brings up its keyboard with digits.
    server = Server(site, head)
    url = f"http://127.0.0.1:{server.port}/contafila/"
    try:
        browser.emulate_touch()
        browser.open(url)
        check("on a tablet the window shows an exercise", heard(browser, QUESTION, 120))
        browser.tap(*point("AnswerInside"))
        check("a tap on the answer box focuses a numeric text field",
              wait_for(lambda: browser.evaluate(
                  "document.activeElement.tagName === 'INPUT'"
                  " && document.activeElement.inputMode === 'numeric'")))
        browser.insert_text("7")
        browser.key("Enter")
        check("what the on-screen keyboard types reaches the answer box",
              heard(browser, "Giusto! Giuste 1, errori 0."), spoken(browser))
        # A paste is one text, which the answer box takes whole, as Shift+Insert on the desktop:
        # what is not a number meets the conversion's error box.
        browser.tap(*point("AnswerInside"))
        browser.evaluate("(f => { f.value = 'ab'; f.dispatchEvent(new InputEvent('input',"
                         " {inputType: 'insertFromPaste', data: 'ab', bubbles: true})); })"
                         "(document.activeElement)")
        check("a pasted text reaches the answer box whole",
              wait_for(lambda: browser.evaluate(f"{element('Risposta')}.value") == "ab"),
              browser.evaluate(f"{element('Risposta')}.value"))
        browser.key("Enter")
        check("and FATTO gives the conversion's error box",
              heard(browser, "'ab' is not a valid integer value."), spoken(browser))
        browser.key("Enter")
        check("which Enter closes", wait_for(lambda: not any(
            c["role"] in ("dialog", "alertdialog") for c in controls(browser))))
        browser.tap(*point("AnswerInside"))
        for _ in range(2):
            browser.key("Backspace")
        try:
            browser.compose("2")
            check("a digit composed by an input method arrives once",
                  wait_for(lambda: browser.evaluate(f"{element('Risposta')}.value") == "2"),
                  browser.evaluate(f"{element('Risposta')}.value"))
            browser.key("Backspace")
        except Unsupported as reason:
            print(f"SKIP: composition: {reason}")
        before = window(browser)
        browser.tap(*point("InfoButton"))
        check("a tap on a button acts as a click",
              heard(browser, "contafila@example.org  Italia, 2026"))
        browser.key("Enter")
        check("the keys go to the box that opened over the answer box",
              wait_for(lambda: window(browser) == before))
        browser.tap(*point("CloseButton"))
        check("a tap on ESCI ends the program and the page says so",
              wait_for(lambda: ended(browser), 20))
    except Unsupported as reason:
        print(f"SKIP: touch: {reason}")

    # A browser that does not trust the machine's graphics turns WebGL off: the page starts all
    # the same (Chromium's switches; Firefox headless has no WebGL at all).
    if engine == "chromium":
        server = Server(site, head)
        plain = browsers.Chromium(language, flags=["--disable-webgl", "--disable-3d-apis"])
        try:
            plain.open(f"http://127.0.0.1:{server.port}/contafila/")
            check("without WebGL, no WebGL context can be had",
                  plain.evaluate("!document.createElement('canvas').getContext('webgl')"))
            check("and the page starts and says its question", heard(plain, QUESTION, 120),
                  spoken(plain))
        finally:
            plain.close()
            server.stop()

    errors = browser.errors()
    check("no uncaught exception and no console error", not errors, errors)
finally:
    browser.close()
    server.stop()

finish()
