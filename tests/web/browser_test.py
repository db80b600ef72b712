#!/usr/bin/env python3
"""The page in Debian's headless chromium, driven through the DevTools protocol.

For each sequence of the table: a fresh page load, real mouse clicks on the
controls and the page, and the HTML canvas's pixels read back and compared,
exactly, with the desktop build's page image after the same clicks and keys,
and the control holding the focus and the Tab walk from there compared with
the desktop's. Then the
layout after live viewport changes to three sizes the controls fit in (each
compared with the desktop's start-up at that size, page and control places),
the start-up at device pixel ratios from 1.1 to 3, and no error in the browser's
console, which includes anything the page's Content-Security-Policy refuses.
webapp_test.py has the smaller viewports and the rest of the page as an app.
"""
import argparse
import base64
import functools
import http.server
import os
import shutil
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

MAIN_SIZE = (800, 600)
# Sizes the controls fit in; smaller ones are webapp_test.py's.
LAYOUT_SIZES = [(1024, 768), (520, 520), (1920, 1080)]
# Start-ups at ratios whole and not: 110 % zoom, 125 %, 150 % (an odd size too,
# whose device sides round), 2 and 3.
RATIOS = [(MAIN_SIZE, 1.1), (MAIN_SIZE, 1.25), (MAIN_SIZE, 1.5), ((801, 601), 1.5),
          (MAIN_SIZE, 2), (MAIN_SIZE, 3)]
TIMEOUT = 60


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(site):
    handler = functools.partial(QuietHandler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/index.html"


def read_sequences(path):
    sequences = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            name, _, rest = line.partition(":")
            sequences.append((name.strip(), [a.strip() for a in rest.split(";") if a.strip()]))
    return sequences


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    parts = data.split(b"\n", 3)
    width, height = map(int, parts[1].split())
    return width, height, parts[3]


def write_ppm(path, width, height, rgb):
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height) + rgb)


# The page (not the one before it) has started and nothing in it is changing.
IDLE = ("!window.staleTestPage && typeof Module !== 'undefined' && Module.calledRun === true"
        " && Module._lumigram_busy() === 0")

READ_CANVAS = """(() => {
    const c = document.getElementById('page');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const rgb = new Uint8Array(c.width * c.height * 3);
    let opaque = true;
    for (let i = 0, j = 0; i < d.length; i += 4, j += 3) {
        rgb[j] = d[i]; rgb[j + 1] = d[i + 1]; rgb[j + 2] = d[i + 2];
        if (d[i + 3] !== 255) opaque = false;
    }
    let s = '';
    for (let i = 0; i < rgb.length; i += 0x8000) s += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
    return {width: c.width, height: c.height, opaque: opaque, rgb: btoa(s)};
})()"""

CONTROLS = """Array.from(document.querySelectorAll('.lg-control')).map(e => {
    const r = e.getBoundingClientRect();
    return [e.id, r.left, r.top, r.width, r.height, getComputedStyle(e).visibility === 'visible',
            e.classList.contains('lg-autosize')];
}).concat([(() => {
    // The page's control: the box of its focus mark over the canvas.
    const s = document.getElementById('pagefocus').style;
    return ['page', parseFloat(s.left), parseFloat(s.top), parseFloat(s.width),
            parseFloat(s.height), true, false];
})()])"""


class Failures:
    def __init__(self, folder):
        self.folder = folder
        self.messages = []

    def add(self, message):
        print("FAIL:", message)
        self.messages.append(message)


def run_page_checks(site, failures, checks, passed):
    """Serves the site and runs each check(page, url, failures) in one
    browser, a protocol error a failure of its check, then the page's console
    errors; prints `passed` and gives 0 when nothing failed."""
    server, url = serve(site)
    browser = cdp.Browser()
    try:
        page = cdp.Page(browser)
        for check in checks:
            try:
                check(page, url, failures)
            except cdp.ProtocolError as e:
                failures.add(f"{check.__name__}: {e}")
        for error in page.errors():
            failures.add("console: " + error)
    finally:
        browser.close()
        server.shutdown()
    if failures.messages:
        print(f"{len(failures.messages)} failures; browser images in {failures.folder}")
        return 1
    print(passed)
    return 0


def compare_page(page, reference, label, failures):
    width, height, expected = read_ppm(reference)
    got = page.evaluate(READ_CANVAS)
    rgb = base64.b64decode(got["rgb"])
    if (got["width"], got["height"]) != (width, height):
        failures.add(f"{label}: canvas {got['width']}x{got['height']}, desktop page {width}x{height}")
        return
    if not got["opaque"]:
        failures.add(f"{label}: canvas pixels are not opaque")
    if rgb != expected:
        diff = [i // 3 for i in range(0, len(rgb), 3) if rgb[i:i + 3] != expected[i:i + 3]]
        first = diff[0]
        os.makedirs(failures.folder, exist_ok=True)
        write_ppm(os.path.join(failures.folder, label + "-browser.ppm"), width, height, rgb)
        failures.add(f"{label}: {len(diff)} pixels differ, the first at "
                     f"({first % width}, {first // width})")
    else:
        print(f"ok: {label} ({width}x{height}) equal to the desktop page")


def click_control(page, name):
    rect = page.evaluate(f"(() => {{ const r = document.getElementById('{name}')"
                         ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")
    page.click(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2)


# The keys a sequence may press: DOM key, code, key code, modifiers (2 Ctrl,
# 8 Shift), text.
KEYS = {
    "Tab": ("Tab", "Tab", 9, 0, None),
    "Shift+Tab": ("Tab", "Tab", 9, 8, None),
    "Right": ("ArrowRight", "ArrowRight", 39, 0, None),
    "Left": ("ArrowLeft", "ArrowLeft", 37, 0, None),
    "Space": (" ", "Space", 32, 0, " "),
    "Return": ("Enter", "Enter", 13, 0, "\r"),
    "Escape": ("Escape", "Escape", 27, 0, None),
    "2": ("2", "Digit2", 50, 0, "2"),
    "3": ("3", "Digit3", 51, 0, "3"),
    "4": ("4", "Digit4", 52, 0, "4"),
    "Shift+Down": ("ArrowDown", "ArrowDown", 40, 8, None),
    "Ctrl+N": ("n", "KeyN", 78, 2, None),
    "Ctrl+Z": ("z", "KeyZ", 90, 2, None),
    "Ctrl+Shift+Z": ("Z", "KeyZ", 90, 10, None),
    "Ctrl+Y": ("y", "KeyY", 89, 2, None),
}

# Sequences that must end on the page another one ends on: an undo gives back
# the page from before what it took back, a redo the page after it.
SAME_PAGE = {
    "undo-swatch": "colour-reverse",
    "redo-swatch": "swatch",
    "undo-step": "step-buttons",
    "redo-design": "design-hex",
}


def press_key(page, name):
    dispatch_key(page, *KEYS[name])


def dispatch_key(page, key, code, key_code, modifiers, text):
    """A key down and up; `text` is what the key types, None for none."""
    down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
            "windowsVirtualKeyCode": key_code, "modifiers": modifiers}
    if text:
        down["text"] = text
    page.send("Input.dispatchKeyEvent", down)
    page.send("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": code,
                                          "windowsVirtualKeyCode": key_code,
                                          "modifiers": modifiers})


FOCUSED = "document.activeElement && document.activeElement.id ? document.activeElement.id : 'form'"


def compare_focus(page, reference, label, failures):
    """The control with the focus and the whole Tab order, walked with Tab."""
    with open(reference, encoding="utf-8") as f:
        lines = f.read().split()
    focused, order = lines[0], lines[1:]
    got = page.evaluate(FOCUSED)
    if got != focused:
        failures.add(f"{label}: the focus is on {got}, on the desktop on {focused}")
        return
    start = order.index(focused) + 1 if focused in order else 0
    expected = order[start:] + order[:start]
    walked = []
    for _ in expected:
        press_key(page, "Tab")
        walked.append(page.evaluate(FOCUSED))
    if walked != expected:
        failures.add(f"{label}: Tab walks {walked}, the desktop {expected}")
    else:
        print(f"ok: {label}: focus on {focused}, Tab walks {len(order)} controls as the desktop")


def act(page, action):
    words = action.split()
    if words[0] == "click":
        click_control(page, words[1])
    elif words[0] == "page":
        page.click(int(words[1]), int(words[2]))
    elif words[0] == "key":
        press_key(page, words[1])
    else:
        raise ValueError("unknown action " + action)
    page.wait_for(IDLE, TIMEOUT)


def load(page, url, size, scale=1):
    page.set_viewport(size[0], size[1], scale)
    page.evaluate("window.staleTestPage = true")
    page.navigate(url)
    page.wait_for(IDLE, TIMEOUT)


BACKING = """(c => {
    const r = c.getBoundingClientRect();
    return [c.width, c.height, r.width * devicePixelRatio, r.height * devicePixelRatio];
})(document.getElementById('page'))"""


def check_backing_store(page, label, failures):
    """The canvas holds as many pixels as the screen shows it on, within the
    screen's own rounding of its edges."""
    width, height, shown_width, shown_height = page.evaluate(BACKING)
    if abs(width - shown_width) >= 1 or abs(height - shown_height) >= 1:
        failures.add(f"{label}: a canvas of {width}x{height} is shown on "
                     f"{shown_width:.2f}x{shown_height:.2f} device pixels")
    else:
        print(f"ok: {label}: a canvas of {width}x{height}, one pixel a device pixel")


# Every page load reports what its Content-Security-Policy refused as a
# console error, which the end of the run counts as a failure.
VIOLATIONS = """document.addEventListener('securitypolicyviolation', e => console.error(
    'Content-Security-Policy refused ' + e.violatedDirective + ': ' + e.blockedURI));"""
POLICY = """(m => m && m.content)(
    document.querySelector('meta[http-equiv="Content-Security-Policy"]'))"""


def watch_policy(page):
    page.send("Page.addScriptToEvaluateOnNewDocument", {"source": VIOLATIONS})


def check_policy(page, failures):
    """The page carries its policy: its own scripts only, WebAssembly compiled."""
    policy = page.evaluate(POLICY) or ""
    if "script-src 'self' 'wasm-unsafe-eval'" not in policy or "unsafe-inline" in policy:
        failures.add(f"Content-Security-Policy: {policy!r}")
    else:
        print(f"ok: under the Content-Security-Policy {policy!r}")


def read_layout(path):
    layout = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            name, *numbers = line.split()
            layout[name] = [int(n) for n in numbers]
    return layout


def compare_layout(page, reference, label, failures):
    expected = read_layout(reference)
    seen = 0
    for name, left, top, width, height, visible, autosize in page.evaluate(CONTROLS):
        if name not in expected:
            failures.add(f"{label}: {name} is not a desktop control")
            continue
        seen += 1
        x, y, w, h, v = expected[name]
        got = [round(left), round(top)] + ([] if autosize else [round(width), round(height)])
        want = [x, y] + ([] if autosize else [w, h])
        if got != want or bool(v) != visible:
            failures.add(f"{label}: {name} at {got} visible {visible}, desktop {want} visible {bool(v)}")
    if seen != len(expected):
        failures.add(f"{label}: {seen} controls on the page, {len(expected)} on the desktop")
    else:
        print(f"ok: {label}: {seen} controls where the desktop has them")


ACCESSIBLE = """Array.from(document.querySelectorAll('button, [role]')).map(e =>
    [e.id, e.getAttribute('role') || e.tagName.toLowerCase(), e.getAttribute('aria-label') || '',
     e.title, e.tabIndex, e.getAttribute('aria-description') || ''])"""

# Names, roles and tooltips as the desktop gives them: the resource's accessible
# names and descriptions (the swatches' from their hints, as the form sets
# them), tooltips only where the resource shows its hint, tabindex 0 where Tab
# reaches the control, and the page's description of what it shows.
EXPECTED_ACCESSIBLE = {
    "BoxCirc": ("button", "Rectangles and circles", "Rectangles and Circles", 0,
                "Shows the rectangles and circles design"),
    "HexCirc": ("button", "Hexagons and circles", "Hexagons and Circles", 0,
                "Shows the hexagons and circles design"),
    "QuitButton": ("button", "Quit", "", 0, "Ends the program"),
    "ChooseButton": ("button", "Choose a design", "", 0,
                     "Clears the page and opens the design chooser"),
    "NewPageButton": ("button", "New page", "Blank page", 0,
                      "Blank page: clears the page, and the shape buttons start again"),
    "All1Button": ("button", "A bunch", "", 0, "Shows a bunch of squares, triangles and circles"),
    "reverseLabel": ("button", "Colour reverse", "Reverse the colors", 0,
                     "Reverses the colours of the page"),
    "redLabel": ("button", "Red", "", 0, "Makes the page red and the pen teal"),
    "OkLabel": ("button", "OK", "", 0, "Closes the how-to panel"),
    "page": ("img", "Page", "", 0,
             "Rectangles and circles, white pen on a black page, colours reversed"),
    "form": ("application", "Lumigram V3.1        a Wickerfen Entertainment", "", -1, ""),
}


def check_accessibility(page, url, failures):
    load(page, url, MAIN_SIZE)
    found = {row[0]: tuple(row[1:]) for row in page.evaluate(ACCESSIBLE)}
    for name, want in EXPECTED_ACCESSIBLE.items():
        if found.get(name) != want:
            failures.add(f"accessibility: {name} is {found.get(name)}, expected {want}")
    unnamed = [n for n, (role, label, *_) in found.items() if role == "button" and not label]
    if unnamed:
        failures.add(f"accessibility: buttons without a name: {unnamed}")
    # Set once the start-up run began and cleared once it ended.
    busy = page.evaluate("document.getElementById('page').getAttribute('aria-busy')")
    if busy != "false":
        failures.add(f"accessibility: the settled page's aria-busy is {busy!r}, expected 'false'")
    # A screen reader hears the page's words change through a live region.
    live = page.evaluate("document.getElementById('pagewords').getAttribute('aria-live')")
    if live != "polite":
        failures.add(f"accessibility: the page's words are in no live region ({live!r})")
    press_key(page, "Ctrl+N")
    page.wait_for(IDLE, TIMEOUT)
    words = page.evaluate("document.getElementById('pagewords').textContent")
    if not words.startswith("Blank page"):
        failures.add(f"accessibility: after NEW the live region says {words!r}")
    if not any(m.startswith("accessibility") for m in failures.messages):
        print("ok: names, roles, tooltips, the page's busy state and its live words")


# Where the focus is: the id of the active element and of the panel around it.
FOCUS_IN = """(() => { const a = document.activeElement;
    const p = a && a.closest('[role=dialog]');
    return [a ? a.id : '', p ? p.id : '']; })()"""

# A dialog's marks for a screen reader: its role, modality and name.
DIALOG_MARKS = """(id => { const e = document.getElementById(id);
    return [e.getAttribute('role'), e.getAttribute('aria-modal'), e.getAttribute('aria-label')];
    })"""


def check_dialogs(page, url, failures):
    """The chooser and How to, opened by a mouse click before any Tab, take
    the focus, are marked as modal dialogs with a name, and give the focus
    back to the button that opened them on Escape."""
    load(page, url, MAIN_SIZE)
    ok = True
    for panel, opener, before in (("ChoosePanel", "ChooseButton", []),
                                  ("AboutPanel", "AboutButton", ["ChooseButton"])):
        for name in before + [opener]:
            click_control(page, name)
            page.wait_for(IDLE, TIMEOUT)
        focus = page.evaluate(FOCUS_IN)
        if focus[1] != panel:
            failures.add(f"dialogs: a click on {opener} leaves the focus on {focus}, not in {panel}")
            ok = False
        role, modal, label = page.evaluate(f"{DIALOG_MARKS}('{panel}')")
        if role != "dialog" or modal != "true" or not label:
            failures.add(f"dialogs: {panel} is role {role!r}, aria-modal {modal!r}, named {label!r}")
            ok = False
        press_key(page, "Escape")
        page.wait_for(IDLE, TIMEOUT)
        back = page.evaluate("document.activeElement ? document.activeElement.id : ''")
        if back != opener:
            failures.add(f"dialogs: closing {panel} leaves the focus on {back!r}, not {opener}")
            ok = False
    if ok:
        print("ok: the chooser and How to take the focus from a click, as named modal dialogs")


def check_picture_download(page, url, failures):
    """Ctrl+S downloads the page rectangle as a PNG file."""
    import struct
    import tempfile
    import time
    load(page, url, MAIN_SIZE)
    folder = tempfile.mkdtemp(prefix="lumigram-download-")
    page.browser.send("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
    page_rect = page.evaluate("(() => { const b = document.getElementById('ButtonPanel')"
                              ".getBoundingClientRect(); return [b.left - 2, innerHeight]; })()")
    page.send("Input.dispatchKeyEvent", {"type": "keyDown", "key": "s", "code": "KeyS",
                                         "windowsVirtualKeyCode": 83, "modifiers": 2})
    page.send("Input.dispatchKeyEvent", {"type": "keyUp", "key": "s", "code": "KeyS",
                                         "windowsVirtualKeyCode": 83, "modifiers": 2})
    deadline = time.monotonic() + TIMEOUT
    found = []
    while time.monotonic() < deadline and not found:
        found = [f for f in os.listdir(folder) if f.startswith("lumigram-") and f.endswith(".png")]
        time.sleep(0.05)
    if not found:
        failures.add("Ctrl+S: no lumigram-*.png was downloaded")
        return
    with open(os.path.join(folder, found[0]), "rb") as f:
        head = f.read(24)
    shutil.rmtree(folder, ignore_errors=True)
    size = list(struct.unpack(">II", head[16:24])) if head[:8] == b"\x89PNG\r\n\x1a\n" else None
    if size != [round(page_rect[0]), page_rect[1]]:
        failures.add(f"Ctrl+S: {found[0]} is {size}, the page is {page_rect}")
    else:
        print(f"ok: Ctrl+S downloads {found[0]}, {size[0]}x{size[1]}")


# Whether leaving the page now would ask first (its beforeunload is cancelled).
LEAVE_ASKS = ("(() => { const e = new Event('beforeunload', {cancelable: true});"
              " window.dispatchEvent(e); return e.defaultPrevented; })()")


def check_recording_download(page, url, failures):
    """Ctrl+R records a design's run and downloads it as a WebM that lasts."""
    import tempfile
    import time
    import webm
    load(page, url, MAIN_SIZE)
    folder = tempfile.mkdtemp(prefix="lumigram-recording-")
    page.browser.send("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
    ctrl_r = {"key": "r", "code": "KeyR", "windowsVirtualKeyCode": 82, "modifiers": 2}
    started = time.monotonic()
    page.send("Input.dispatchKeyEvent", dict(ctrl_r, type="keyDown"))
    page.send("Input.dispatchKeyEvent", dict(ctrl_r, type="keyUp"))
    begun = time.monotonic()
    mark = page.evaluate("(() => { const m = document.getElementById('recording-mark');"
                         " return m !== null && m.style.display === 'block'; })()")
    if not mark:
        failures.add("Ctrl+R: no recording mark while recording")
    if not page.evaluate(LEAVE_ASKS):
        failures.add("Ctrl+R: leaving the page while recording does not ask first")
    press_key(page, "2")
    time.sleep(1.5)
    ending = time.monotonic()
    page.send("Input.dispatchKeyEvent", dict(ctrl_r, type="keyDown"))
    page.send("Input.dispatchKeyEvent", dict(ctrl_r, type="keyUp"))
    # The program's own time of the recording lies between these: it began
    # before the first Ctrl+R was answered and ended after the second was
    # sent.
    span_s = (ending - begun, time.monotonic() - started)
    deadline = time.monotonic() + TIMEOUT
    found = []
    while time.monotonic() < deadline and not found:
        found = [f for f in os.listdir(folder)
                 if f.startswith("lumigram-") and f.endswith(".webm")]
        time.sleep(0.05)
    if page.evaluate(LEAVE_ASKS):
        failures.add("Ctrl+R: leaving the page asks after the recording has ended")
    if not found:
        failures.add("Ctrl+R: no lumigram-*.webm was downloaded")
        shutil.rmtree(folder, ignore_errors=True)
        return
    # The download is whole once the browser has renamed it from its own
    # partial name, which the list above already waits for.
    with open(os.path.join(folder, found[0]), "rb") as f:
        data = f.read()
    shutil.rmtree(folder, ignore_errors=True)
    try:
        lasts = webm.last_block_time(data)
    except ValueError as e:
        failures.add(f"Ctrl+R: {found[0]} is no WebM recording ({e})")
        return
    if lasts <= 0:
        failures.add(f"Ctrl+R: {found[0]} lasts {lasts}")
    else:
        print(f"ok: Ctrl+R downloads {found[0]}, {len(data)} bytes, lasting {lasts} ms")
    check_recording_seekable(data, found[0], lasts, span_s, failures)


# A frame's time at the recorder's rate, the tolerance of a duration.
FRAME_S = 1 / 30


def check_recording_seekable(data, name, last_block_ms, span_s, failures):
    """The recording says how long it lasts and can be sought: its duration,
    as ffprobe reads it, is within a frame of the time it was recorded for
    (between the two spans given) and no earlier than its last frame; it
    carries cues; and ffmpeg reads a frame after seeking to its middle."""
    import subprocess
    import tempfile
    import webm
    if shutil.which("ffprobe") is None or shutil.which("ffmpeg") is None:
        failures.add("Ctrl+R: ffprobe and ffmpeg are needed (scripts/install-deps.sh test)")
        return
    try:
        children = webm.segment_children(data)
    except ValueError as e:
        failures.add(f"Ctrl+R: {name} is not sized throughout ({e})")
        return
    if webm.CUES not in children or webm.SEEK_HEAD not in children:
        failures.add(f"Ctrl+R: {name} has no cues or no seek head: {[hex(c) for c in children]}")
    with tempfile.NamedTemporaryFile(suffix=".webm") as f:
        f.write(data)
        f.flush()
        probe = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration",
                                "-of", "csv=p=0", f.name], capture_output=True, text=True)
        try:
            duration = float(probe.stdout.strip())
        except ValueError:
            failures.add(f"Ctrl+R: ffprobe gives {name} no duration ({probe.stdout.strip()!r})")
            return
        shortest, longest = span_s
        if not (max(shortest, last_block_ms / 1000) - FRAME_S <= duration <= longest + FRAME_S):
            failures.add(f"Ctrl+R: {name} lasts {duration} s by ffprobe, its last frame is at "
                         f"{last_block_ms} ms and it was recorded for {shortest:.3f} to "
                         f"{longest:.3f} s")
        frame = subprocess.run(["ffmpeg", "-v", "error", "-ss", f"{duration / 2:.3f}", "-i", f.name,
                                "-frames:v", "1", "-f", "image2pipe", "-c:v", "png", "-"],
                               capture_output=True)
    if not frame.stdout.startswith(b"\x89PNG"):
        failures.add(f"Ctrl+R: no frame read after seeking {name} to {duration / 2:.3f} s "
                     f"({frame.stderr.decode(errors='replace').strip()})")
    else:
        print(f"ok: {name} lasts {duration} s and a frame is read at its middle")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--reference", required=True)
    parser.add_argument("--sequences", required=True)
    parser.add_argument("--failures", required=True)
    args = parser.parse_args()
    if not os.path.exists(os.path.join(args.site, "lumigram.wasm")):
        sys.exit(f"no page in {args.site}: build the web preset (cmake --build --preset web)")
    server, url = serve(args.site)
    failures = Failures(args.failures)
    browser = cdp.Browser()
    try:
        page = cdp.Page(browser)
        watch_policy(page)
        main_ref = os.path.join(args.reference, "%dx%d@1" % MAIN_SIZE)
        for name, actions in read_sequences(args.sequences):
            load(page, url, MAIN_SIZE)
            for action in actions:
                act(page, action)
            compare_page(page, os.path.join(main_ref, name + ".ppm"), name, failures)
            if name in SAME_PAGE:
                compare_page(page, os.path.join(main_ref, SAME_PAGE[name] + ".ppm"),
                             f"{name}-as-{SAME_PAGE[name]}", failures)
            compare_focus(page, os.path.join(main_ref, name + ".focus"), name, failures)

        # One page through three viewport sizes: the layout runs at each change.
        load(page, url, LAYOUT_SIZES[0])
        for size in LAYOUT_SIZES:
            page.set_viewport(size[0], size[1])
            # The page has taken the new size once its canvas has it.
            page.wait_for(f"document.getElementById('page').style.width === '{size[0]}px' && "
                          f"document.getElementById('page').style.height === '{size[1]}px'")
            page.wait_for(IDLE, TIMEOUT)
            ref = os.path.join(args.reference, "%dx%d@1" % size)
            label = "viewport-%dx%d" % size
            compare_page(page, os.path.join(ref, "start-up.ppm"), label, failures)
            compare_layout(page, os.path.join(ref, "layout.txt"), label, failures)

        check_policy(page, failures)
        check_accessibility(page, url, failures)
        check_dialogs(page, url, failures)
        check_picture_download(page, url, failures)
        check_recording_download(page, url, failures)

        for size, ratio in RATIOS:
            load(page, url, size, ratio)
            label = "%dx%d@%s" % (size + (ratio,))
            check_backing_store(page, label, failures)
            compare_page(page, os.path.join(args.reference, label, "start-up.ppm"),
                         "start-up-" + label, failures)

        for error in page.errors():
            failures.add("console: " + error)
    finally:
        browser.close()
        server.shutdown()
    if failures.messages:
        print(f"{len(failures.messages)} failures; browser images in {args.failures}")
        return 1
    print("all equal")
    return 0


if __name__ == "__main__":
    sys.exit(main())
