# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A child's input at the worst moments, in a browser of ENGINE in the browser language LANGUAGE,
the web release served from 127.0.0.1: clicks, taps and presses of the page's elements (as a
tablet's screen reader makes them) while a calm picture is drawn, while a box opens, is open and
closes, twice and at once; then a seeded stream of a child's input on every control. The page
must never stop or freeze, a box must stay the one thing that takes input while it is open, and
what comes during a calm build must count after it, as on the desktop.
With MOMENTS "calm", the moments around a box are left out, for a quicker look.
usage: tst_child_input.py RELEASE.zip LANGUAGE ENGINE [INPUTS] [SEED] [MOMENTS]"""

import os
import random
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browsers  # noqa: E402
from browsers import Server, Unsupported  # noqa: E402
from harness import check, finish, wait_for  # noqa: E402
from page import (FROZEN_JS, area, controls, element, heard, spoken, started,  # noqa: E402
                  unpacked)

release, language, engine = sys.argv[1:4]
inputs = int(sys.argv[4]) if len(sys.argv) > 4 else 1000
seed = int(sys.argv[5]) if len(sys.argv) > 5 else 20270102
box_moments = (sys.argv[6] if len(sys.argv) > 6 else "all") == "all"
CREDIT = "contafila@example.org  Italia, 2026"
STOPPED = "si è fermato"

def middle(browser, name):
    """Where on the page the control named NAME is: Qt lays its page element over it."""
    x, y = browser.evaluate(f"(r => [r.x + r.width / 2, r.y + r.height / 2])"
                            f"({element(name)}.getBoundingClientRect())")
    return x, y


def press(browser, name):
    """A screen reader's press of the control named NAME: a click on its page element."""
    browser.evaluate(f"{element(name)}.click()")


def alive(browser):
    """The page answers, the program has not stopped, and nothing was thrown."""
    return (browser.evaluate("1 + 1") == 2
            and STOPPED not in (browser.evaluate("document.body.innerText") or "")
            and not browser.errors())


def box_open(browser):
    return any(c["role"] in ("dialog", "alertdialog") for c in controls(browser))


def window(browser):
    """The page as an image, the answer box blanked: its caret blinks."""
    image = browser.screenshot()
    x, y, w, h = area("AnswerInside")
    image.paste((0, 0, 0), (x, y, x + w, y + h))
    return image.tobytes()


def settled(browser):
    """The window's picture once the page has drawn what it was last asked to: the same two
    frames later. A line is said before its frame is drawn, and on a loaded machine a picture
    taken as soon as it is said can still show the window before."""
    def same_two_frames_later():
        first = window(browser)
        browser.evaluate("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))",
                         wait=True)
        return first if window(browser) == first else None
    return wait_for(same_two_frames_later)


def keep_difference(browser, before):
    """Where the window differs from BEFORE: both pictures kept in a folder, named."""
    import tempfile
    from PIL import Image
    folder = tempfile.mkdtemp(prefix="contafila-window-")
    browser.screenshot().save(os.path.join(folder, "now.png"))
    Image.frombytes("RGB", browser.screenshot().size, before).save(os.path.join(folder, "before.png"))
    return f"the two pictures: {folder}"


def last_question(browser):
    line = next((l for l in reversed(spoken(browser)) if "Quante volte" in l), None)
    found = line and re.search(r"volte (\d+) è contenuto \D+(\d+)\?", line)
    return tuple(map(int, found.groups())) if found else None


DRAWING = "Aspetta: disegno le file."
calm_divisors = ["PER  2", "PER  9"]


def drawing(browser, after=None):
    """Whether a calm picture is being drawn and nothing was said since it began (after the
    choice AFTER, when given)."""
    lines = spoken(browser)
    return bool(lines) and lines[-1] == DRAWING and (
        after is None or (len(lines) > 1 and lines[-2].startswith(after + ".")))


def calm_then(browser, *actions):
    """With the calm pace, a new divisor's picture starts, one of five rows or more (five and a
    half seconds: a loaded machine's driver still sends what it sends within it), and ACTIONS
    come while its rows are drawn; true when they all came before it was over."""
    for _ in range(20):
        wait_for(lambda: not drawing(browser), 60)
        divisor = calm_divisors.pop(0)
        calm_divisors.append(divisor)
        browser.click(*middle(browser, divisor))
        if not wait_for(lambda: drawing(browser, divisor)):
            continue
        found = re.search(r"volte (\d+) è contenuto \D+(\d+)\?", spoken(browser)[-2])
        if found and int(found.group(2)) // int(found.group(1)) >= 5:
            break
    for action in actions:
        action()
    return drawing(browser, divisor)


site = unpacked(release)
server = Server(site, f"Date.now = () => {FROZEN_JS};")
url = f"http://127.0.0.1:{server.port}/contafila/"
browser = browsers.start(engine, language)
print(f"In {browser.name}, in {language}")
try:
    check("the page starts", started(browser, url))
    browser.click(*middle(browser, "CON CALMA"))
    check("a calm build is drawn", heard(browser, "Ora puoi scrivere il risultato."))

    # Clicks that come while the rows are drawn wait for the drawing and count after it, each
    # starting what it starts, in order.
    for what, clicks, then in (
            ("two divisors", ("PER  5", "PER  6"), "PER  6. Quante volte 6"),
            ("the other pace, then the calm one again", ("IN FRETTA", "CON CALMA"), "CON CALMA."),
            ("a divisor, then Info", ("PER  7", "Info"), CREDIT)):
        during = calm_then(browser, *[lambda n=n: browser.click(*middle(browser, n))
                                      for n in clicks])
        check(f"{what} clicked during a calm build: clicked while the rows were drawn", during,
              spoken(browser))
        check(f"{what}: both count after the build", heard(browser, then, 60), spoken(browser))
        check(f"{what}: the page goes on", alive(browser), browser.errors())
        if then == CREDIT:
            browser.key("Enter")
            check(f"{what}: the box closes with Enter", wait_for(lambda: not box_open(browser)))

    # A screen reader's press of Info while the rows are drawn opens the box after them.
    during = calm_then(browser, lambda: press(browser, "Info"))
    check("Info pressed by its page element during a calm build: pressed while drawn", during)
    check("the box opens after the build", heard(browser, CREDIT, 60), spoken(browser))
    browser.key("Enter")
    check("and Enter closes it", wait_for(lambda: not box_open(browser)))
    check("the page goes on after Info during a build", alive(browser), browser.errors())

    browser.click(*middle(browser, "IN FRETTA"))
    heard(browser, "IN FRETTA.")

    # A screen reader's press of Info and at once a click on a divisor: the box opens first, as
    # from a click on Info, and the click on the window below it does nothing. (Qt's own press
    # acts a tenth of a second later: the divisor came first, then the box.)
    question = last_question(browser)
    at_five = middle(browser, "PER  5")
    press(browser, "Info")
    browser.click(*at_five)
    check("Info pressed, then at once a divisor clicked: the box opens", wait_for(
        lambda: box_open(browser) and CREDIT in spoken(browser)[-1], 60), spoken(browser))
    browser.key("Enter")
    check("and Enter closes it", wait_for(lambda: not box_open(browser)))
    check("the divisor's click came while the box was open: it did nothing",
          question and last_question(browser) == question, (question, spoken(browser)))
    # What the live region keeps of it goes before the next moments count the box's text.
    browser.click(*middle(browser, "PER  8"))
    browser.click(*middle(browser, "TUTTE"))
    heard(browser, "TUTTE.")

    # A box opened again and again is each time a dialog with its text and one button, which
    # Enter closes. (A box made anew each time found the elements Qt kept of the ones before:
    # within a few, a second button, and no dialog on the page.)
    rounds = []
    for _ in range(25):
        press(browser, "Info")
        rounds.append(bool(wait_for(lambda: (
            [CREDIT in c["text"] for c in controls(browser)
             if c["role"] in ("dialog", "alertdialog")] == [True]
            and [c["name"] for c in controls(browser)].count("OK") == 1), 30)))
        if not rounds[-1]:
            break
        browser.key("Enter")
        if not wait_for(lambda: not box_open(browser), 30):
            rounds[-1] = False
            break
    check("a box opened 25 times: each a dialog with its text and one button, closed by Enter",
          all(rounds) and len(rounds) == 25,
          (len(rounds), controls(browser)))
    browser.click(*middle(browser, "PER  8"))
    browser.click(*middle(browser, "TUTTE"))
    heard(browser, "TUTTE.")

    if box_moments:
        # While a box is open, it alone takes input: a second Info, by its page element or by a
        # click, opens nothing, and the box keeps its keys after a click beside it.
        for what, second in (
                ("Info's page element", lambda: press(browser, "Info")),
                ("a click on Info", lambda: browser.click(*middle(browser, "Info"))),
                ("a click beside the box", lambda: browser.click(*area("Picture")[:2]))):
            before = settled(browser)
            press(browser, "Info")
            check(f"{what} while a box is open: the box opens", wait_for(
                lambda: box_open(browser) and window(browser) != before))
            second()
            check(f"{what}: no second box",
                  sum(CREDIT in line for line in spoken(browser)) == 1 and
                  len([c for c in controls(browser) if c["role"] in ("dialog", "alertdialog")]) == 1,
                  (spoken(browser), controls(browser)))
            browser.key("Enter")
            check(f"{what}: Enter still closes the box", wait_for(
                lambda: not box_open(browser) and window(browser) == before))
            check(f"{what}: the page goes on", alive(browser), browser.errors())
            browser.click(*middle(browser, "PER  8"))
            browser.click(*middle(browser, "TUTTE"))
            heard(browser, "TUTTE.")

        # A box opened from its page element after a click on the answer box is on top of the window.
        browser.click(*area("AnswerInside")[:2])
        before = settled(browser)
        press(browser, "Info")
        check("Info pressed after a click on the answer box: its box shows over the window",
              wait_for(lambda: box_open(browser) and window(browser) != before))
        browser.key("Enter")
        check("and Enter closes it", wait_for(lambda: not box_open(browser) and window(browser) == before))

        # Enter closes the box and a click on Info comes at once, or a double click opens it: the
        # box comes again and keeps its keys.
        for what, act in (
                ("Enter, then at once a click on Info",
                 lambda: (browser.key("Enter"), browser.click(*middle(browser, "Info")))),
                ("a double click on Info",
                 lambda: (browser.key("Enter"), wait_for(lambda: not box_open(browser)),
                          browser.click(*middle(browser, "Info")),
                          browser.click(*middle(browser, "Info"))))):
            before = settled(browser)
            press(browser, "Info")
            wait_for(lambda: box_open(browser))
            act()
            check(f"{what}: the box is open again", wait_for(
                lambda: box_open(browser) and window(browser) != before), controls(browser))
            browser.key("Enter")
            check(f"{what}: Enter closes it", wait_for(lambda: not box_open(browser)),
                  controls(browser))
            check(f"{what}: and the window is as it was", wait_for(lambda: window(browser) == before),
                  keep_difference(browser, before))
            check(f"{what}: the page goes on", alive(browser), browser.errors())

    else:
        print("SKIP: the moments around a box (MOMENTS calm)")

    # A child's stream: clicks, presses of page elements, taps and keys on every control but
    # ESCI (and E, which ends the program from a button), as fast as the driver sends them.
    rng = random.Random(seed)
    shown = [f"PER {n:2}" for n in range(1, 11)] + ["TUTTE", "FATTO", "Info"]
    # The verdicts the live region holds at each look, in order: the last few lines only.
    looks = []

    def note():
        found = [tuple(map(int, m.groups())) for m in
                 (re.search(r"Giuste (\d+), errori (\d+)", line) for line in spoken(browser)) if m]
        if found:
            looks.append(found)

    def latest():
        return looks[-1][-1] if looks else (0, 0)

    kinds = ["click", "press", "key", "key", "key"]
    try:
        browser.tap(*area("Picture")[:2])
        kinds.append("tap")
    except Unsupported as reason:
        print(f"SKIP: taps in the stream: {reason}")
    # Where each control is, once: nothing moves the window meanwhile.
    at = {name: middle(browser, name) for name in shown + ["IN FRETTA", "CON CALMA"]}
    began = time.monotonic()
    for step in range(inputs):
        kind = rng.choice(kinds)
        if kind == "key":
            browser.key(rng.choice("0123456789") if rng.random() < 0.6
                        else rng.choice(["Enter", "Enter", "Backspace", "Escape"]))
        else:
            name = rng.choice(shown + ["IN FRETTA"] * 2 + (["CON CALMA"] if rng.random() < 0.1 else []))
            if kind == "press":
                press(browser, name)
            else:
                (browser.click if kind == "click" else browser.tap)(*at[name])
        if step % 25 == 0:
            print(f"  {step} inputs, {time.monotonic() - began:.0f} s", flush=True)
            note()
    # The end of the stream: a box closed if one is open, the quick pace, and a divisor (4, 3, 4,
    # … in turn, so that one is not the one chosen already), until its question is the last
    # thing said: then all the stream sent has been handled (the page keeps it in its order).
    probes = []

    def probe():
        divisor = 3 if len(probes) % 2 else 4
        probes.append(divisor)
        for key in ("Escape", "Escape"):
            browser.key(key)
        for name in ("IN FRETTA", f"PER {divisor:2}"):
            browser.click(*middle(browser, name))
        return wait_for(lambda: spoken(browser)[-1].startswith(f"PER {divisor:2}.")
                        and not box_open(browser), 30)

    settled = wait_for(probe, 600)
    check(f"after {inputs} inputs of a child's (seed {seed}), the page answers and handles the "
          "last of them", settled, spoken(browser))
    note()
    divisor, dividend = last_question(browser) or (1, 0)
    before_count = latest()
    browser.type(str(dividend // divisor))
    browser.key("Enter")
    right = heard(browser, "Giusto!", 30)
    note()
    check("a right answer then still counts", right and latest()[0] > before_count[0],
          spoken(browser))
    # Within one look, and from each look's last to the next one's.
    runs = looks + [[look[-1] for look in looks]]
    check("the counters only rose", all(a[0] <= b[0] and a[1] <= b[1] for run in runs
                                        for a, b in zip(run, run[1:])), looks)
    check("no page error and the program never stopped", alive(browser), browser.errors())

    # A tablet: taps during a calm build count after it, as clicks do.
    try:
        browser.emulate_touch()
        check("on a tablet the page starts", started(browser, url))
        browser.tap(*middle(browser, "CON CALMA"))
        wait_for(lambda: drawing(browser, "CON CALMA"))
        browser.tap(*middle(browser, "PER  4"))
        browser.tap(*middle(browser, "Info"))
        during = drawing(browser, "CON CALMA")
        check("taps on a divisor and on Info during a calm build: tapped while drawn", during)
        check("the divisor's tap counts after the build", heard(browser, "PER  4.", 60),
              spoken(browser))
        check("and Info's, its box opening after", heard(browser, CREDIT, 60), spoken(browser))
        browser.key("Enter")
        check("the tablet's page goes on", wait_for(lambda: not box_open(browser))
              and alive(browser), browser.errors())
    except Unsupported as reason:
        print(f"SKIP: taps: {reason}")
finally:
    browser.close()
    server.stop()

finish()
