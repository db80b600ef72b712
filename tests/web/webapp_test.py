#!/usr/bin/env python3
"""The page as an app, in Debian's headless chromium: a change of the device
pixel ratio alone, small viewports (the form shrunk to fit, every control
inside the viewport and reached by a click or a tap, the page equal to the
desktop's at the size it is laid out at), a browser without WebAssembly SIMD
and one without WebAssembly, a run left in a frozen tab, an offline reload
with the site's service worker, the manifest, the focus ring's contrast and
the groups' names.
"""
import argparse
import math
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test as bt  # noqa: E402
import cdp  # noqa: E402
import png  # noqa: E402

MAIN = bt.MAIN_SIZE
TIMEOUT = bt.TIMEOUT
# Width, height, device pixel ratio, touch: the smallest, a phone-sized touch
# screen whose main pointer is a mouse (a laptop's), a small window, and a
# 1024 x 768 window at 200% zoom. A finger's screen has a layout of its own
# (touch_test.py).
SMALL_VIEWPORTS = [(100, 100, 1, False), (390, 844, 3, True), (640, 480, 1, False),
                   (512, 384, 2, False)]
CANVAS = "document.getElementById('page')"
LAYOUT = "LumigramViewport.layout()"
# The layout shown fills the viewport along one side and fits along both.
TAKEN = ("(l => l.width * l.scale <= innerWidth + 0.01 && l.height * l.scale <= innerHeight + 0.01"
         " && (l.width * l.scale >= innerWidth - 1 || l.height * l.scale >= innerHeight - 1))"
         "(LumigramViewport.layout())")


class Desktop:
    """The desktop's page after given actions, at a size the page picks."""

    def __init__(self, tool, folder):
        self.tool = tool
        self.folder = folder

    def replay(self, size, scale, sequences):
        label = "%dx%d@%s" % (size[0], size[1], repr(scale))
        out = os.path.join(self.folder, label)
        table = os.path.join(self.folder, label + ".txt")
        with open(table, "w", encoding="utf-8") as f:
            for name, actions in sequences:
                f.write(f"{name}: {'; '.join(actions)}\n")
        subprocess.run([self.tool, "--sequences", table, "--out", out, "--size",
                        "%dx%d" % size, "--dpr", repr(scale)], check=True, timeout=120,
                       env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))
        return out


def held_ratio(ratio):
    """The ratio as the form holds it: 1 to 4, in 65536ths."""
    return min(4.0, max(1.0, round(ratio * 65536) / 65536)) if ratio > 1 else 1.0


def device_side(side, ratio):
    """A page side in device pixels: the side at the ratio, halves rounded up."""
    return math.floor(side * held_ratio(ratio) + 0.5)


def largest_client_side(ratio, most=8192):
    side = math.floor(most / held_ratio(ratio)) + 1
    while device_side(side, ratio) > most:
        side -= 1
    return side


def canvas_size(page):
    return page.evaluate(f"[{CANVAS}.width, {CANVAS}.height]")


def check_ratio_changes(page, url, reference, failures):
    """1 to 2, 1.5 and back at the same CSS size: the canvas follows, as after
    a resize, whether the media queries are looked at again or not."""
    bt.load(page, url, MAIN, 1)
    for ratio, media in ((2, ""), (1.5, None), (1, "screen")):
        page.set_viewport(MAIN[0], MAIN[1], ratio)
        # Headless Chromium looks at its media queries again, as a browser
        # does when its window goes to another screen, only once something
        # else about the media changes: here the emulated type, to the same.
        # Without that, the canvas's size in device pixels still tells.
        if media is not None:
            page.send("Emulation.setEmulatedMedia", {"media": media})
        want = [device_side(MAIN[0], ratio), device_side(MAIN[1], ratio)]
        try:
            page.wait_for(f"(c => c.width === {want[0]} && c.height === {want[1]})({CANVAS})",
                          TIMEOUT)
        except cdp.ProtocolError:
            failures.add(f"ratio {ratio}: the canvas stays {canvas_size(page)}, not {want}")
            continue
        page.wait_for(bt.IDLE, TIMEOUT)
        bt.compare_page(page, os.path.join(reference, "%dx%d@%s" % (MAIN + (ratio,)),
                                           "start-up.ppm"), f"ratio-to-{ratio}", failures)


CONTROL_BOXES = """Array.from(document.querySelectorAll('.lg-control')).map(e => {
    const r = e.getBoundingClientRect();
    return [e.id, r.left, r.top, r.right, r.bottom, e.classList.contains('lg-autosize')];
})"""

# Where a click at the centre of control `id` lands, if it lands on it.
HIT = """(id => {
    const e = document.getElementById(id);
    const r = e.getBoundingClientRect();
    if (getComputedStyle(e).visibility !== 'visible' || r.width <= 0 || r.height <= 0) return null;
    const x = r.left + r.width / 2, y = r.top + r.height / 2;
    const at = document.elementFromPoint(x, y);
    return at && e.contains(at) ? [x, y] : null;
})('%s')"""

PRESSABLE = ("Array.from(document.querySelectorAll('button.lg-control, .lg-control[role=button]'))"
             ".map(e => e.id)")
RECORD_CLICKS = """window.testClicks = [];
addEventListener('click', e => {
    const c = e.target.closest ? e.target.closest('.lg-control') : null;
    testClicks.push(c ? c.id : '');
}, true)"""


def tap(page, x, y):
    page.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    page.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def press(page, touch, x, y):
    if touch:
        tap(page, x, y)
    else:
        page.click(x, y)


# The clicks that bring each design's tools and each panel up, before the
# controls showing then are pressed.
ROUNDS = [[], ["ChooseButton", "BoxCirc"], ["ChooseButton", "HexCirc"],
          ["ChooseButton", "CTri2Button"], ["ChooseButton", "All1Button"],
          ["ChooseButton", "AboutButton"]]


def load_small(page, url, width, height, ratio, touch):
    page.send("Emulation.setDeviceMetricsOverride", {"width": width, "height": height,
                                                     "deviceScaleFactor": ratio, "mobile": touch})
    # Touch events reach the page without touch emulation, which would make
    # the main pointer a finger's; here the mouse stays it.
    page.send("Emulation.setTouchEmulationEnabled", {"enabled": False})
    page.evaluate("window.staleTestPage = true")
    page.navigate(url)
    page.wait_for(bt.IDLE, TIMEOUT)


def check_inside(page, width, height, label, failures):
    outside = [b[0] for b in page.evaluate(CONTROL_BOXES)
               if b[1] < -0.01 or b[2] < -0.01 or b[3] > width + 0.01 or b[4] > height + 0.01]
    if outside:
        failures.add(f"{label}: outside the viewport: {outside}")
    return not outside


def check_scaled_layout(page, reference, scale, label, failures):
    """Each control where the desktop's is at the layout size, shrunk by `scale`."""
    expected = bt.read_layout(reference)
    wrong = []
    for name, left, top, right, bottom, autosize in page.evaluate(CONTROL_BOXES):
        x, y, w, h, _ = expected[name]
        got = [left, top] + ([] if autosize else [right, bottom])
        want = [x * scale, y * scale] + ([] if autosize else [(x + w) * scale, (y + h) * scale])
        if any(abs(g - e) > 0.5 for g, e in zip(got, want)):
            wrong.append(name)
    if wrong:
        failures.add(f"{label}: not where the desktop's are, shrunk {scale:.3f}: {wrong}")


def press_all(page, touch, label, failures):
    """A click (a tap on a touch screen) at the centre of every control that
    acts on one lands on it, each once it shows; EXIT last, which ends the page."""
    page.evaluate(RECORD_CLICKS)
    wanted = [n for n in page.evaluate(PRESSABLE) if n != "QuitButton"]
    pressed = set()

    def press_on(name):
        at = page.evaluate(HIT % name)
        if at is not None:
            press(page, touch, at[0], at[1])
            page.wait_for(bt.IDLE, TIMEOUT)
            if page.evaluate("testClicks[testClicks.length - 1]") == name:
                pressed.add(name)

    for openers in ROUNDS:
        for name in openers:
            press_on(name)
        for name in wanted:
            if name not in pressed:
                press_on(name)
    missing = [n for n in wanted if n not in pressed]
    if missing:
        failures.add(f"{label}: a click at the centre does not reach {missing}")
    at = page.evaluate(HIT % "QuitButton")
    if at is None:
        failures.add(f"{label}: EXIT cannot be reached")
        return
    press(page, touch, at[0], at[1])
    try:
        page.wait_for("document.querySelector('.lg-ended') !== null", TIMEOUT)
    except cdp.ProtocolError:
        failures.add(f"{label}: EXIT did not end the program")
        return
    if not missing:
        print(f"ok: {label}: {len(wanted) + 1} controls each reached by a "
              f"{'tap' if touch else 'click'}")


def check_small_viewport(page, url, desktop, viewport, failures):
    width, height, ratio, touch = viewport
    label = "small-%dx%d@%d" % (width, height, ratio)
    load_small(page, url, width, height, ratio, touch)
    layout = page.evaluate(LAYOUT)
    scale, size = layout["scale"], (layout["width"], layout["height"])
    if not scale < 1:
        failures.add(f"{label}: the form is not shrunk ({layout})")
    inside = check_inside(page, width, height, label, failures)
    pixels, shown = canvas_size(page), page.evaluate(f"{CANVAS}.getBoundingClientRect().width")
    # As many canvas pixels as the screen shows it on, or more.
    device = ratio * scale
    if pixels[0] != device_side(size[0], device) or pixels[0] < shown * ratio - 0.5:
        failures.add(f"{label}: a canvas of {pixels} is shown {shown:.1f} CSS pixels wide")
    # The page, and a tap or a click on it, as on the desktop at the layout size.
    column = page.evaluate("document.getElementById('ButtonPanel').offsetLeft")
    x, y = (column - 2) // 2 - 2, size[1] // 2
    ref = desktop.replay(size, device, [("start-up", []), ("press", ["page %d %d" % (x, y)])])
    bt.compare_page(page, os.path.join(ref, "start-up.ppm"), label, failures)
    check_scaled_layout(page, os.path.join(ref, "layout.txt"), scale, label, failures)
    press(page, touch, (x + 0.5) * scale, (y + 0.5) * scale)
    page.wait_for(bt.IDLE, TIMEOUT)
    bt.compare_page(page, os.path.join(ref, "press.ppm"), label + "-page-pressed", failures)
    if inside:
        print(f"ok: {label}: laid out {size[0]}x{size[1]}, shown at {scale:.3f}, "
              "every control inside")
    press_all(page, touch, label, failures)
    load_small(page, url, MAIN[0], MAIN[1], 1, False)


def check_extreme_viewports(page, url, failures):
    """From 1 x 1 to 8K at ratios 1 to 3: inside the viewport, and the canvas
    at the layout's size, bounded at 8192 device pixels."""
    bt.load(page, url, MAIN)
    for width, height, ratio in ((1, 1, 1), (7680, 4320, 1), (3840, 2160, 3), (37, 900, 1),
                                 (5000, 120, 2)):
        page.set_viewport(width, height, ratio)
        label = "viewport-%dx%d@%d" % (width, height, ratio)
        try:
            page.wait_for(f"innerWidth === {width} && innerHeight === {height} && "
                          f"devicePixelRatio === {ratio} && {TAKEN}", TIMEOUT)
            page.wait_for(bt.IDLE, TIMEOUT)
        except cdp.ProtocolError:
            failures.add(f"{label}: the page did not take the viewport: {page.evaluate(LAYOUT)}")
            continue
        layout = page.evaluate(LAYOUT)
        got = canvas_size(page)
        device = ratio * layout["scale"]
        most = largest_client_side(device)
        want = [device_side(min(layout["width"], most), device),
                device_side(min(layout["height"], most), device)]
        if got != want or max(got) > 8192:
            failures.add(f"{label}: canvas {got}, layout {layout}")
        check_inside(page, width, height, label, failures)
    page.set_viewport(*MAIN)
    page.wait_for(f"{CANVAS}.style.width === '{MAIN[0]}px'", TIMEOUT)
    page.wait_for(bt.IDLE, TIMEOUT)
    bt.act(page, "click ChooseButton")
    if page.evaluate("getComputedStyle(document.getElementById('ChoosePanel')).visibility") \
            != "visible":
        failures.add("after the extreme viewports the chooser does not open")
    elif not any(m.startswith("viewport-") for m in failures.messages):
        print("ok: viewports from 1x1 to 8K, every control inside")


SIMD_PROBE = ("WebAssembly.validate(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1,"
              " 123, 3, 2, 1, 0, 10, 8, 1, 6, 0, 65, 0, 253, 15, 11]))")
MODULES = ("performance.getEntriesByType('resource').map(e => e.name.split('/').pop())"
           ".filter(n => n.endsWith('.wasm'))")


def check_without_simd(url, reference, sequences, failures):
    """V8 without SSE4.1 has no WebAssembly SIMD: the page takes the other
    build and draws the same pixels."""
    browser = cdp.Browser(["--js-flags=--no-enable-sse4-1"])
    try:
        page = cdp.Page(browser)
        if page.evaluate(SIMD_PROBE):
            failures.add("without SSE4.1 the browser still validates a SIMD module")
        table = dict(sequences)
        for name in ("start-up", "design-hex", "flood-erase", "animation"):
            bt.load(page, url, MAIN)
            for action in table[name]:
                bt.act(page, action)
            bt.compare_page(page, os.path.join(reference, "%dx%d@1" % MAIN, name + ".ppm"),
                            "without-simd-" + name, failures)
        modules = page.evaluate(MODULES)
        if modules != ["lumigram-nosimd.wasm"]:
            failures.add(f"without SIMD the page loads {modules}")
        for error in page.errors():
            failures.add("without SIMD, console: " + error)
    finally:
        browser.close()


def check_without_webassembly(page, url, failures):
    """Where WebAssembly is missing, the page says so in words."""
    script = page.send("Page.addScriptToEvaluateOnNewDocument",
                       {"source": "delete globalThis.WebAssembly;"})["identifier"]
    try:
        page.set_viewport(*MAIN)
        page.navigate(url)
        page.wait_for("document.querySelector('[role=alert]') !== null", TIMEOUT)
        words = page.evaluate("document.querySelector('[role=alert]').textContent")
        if "WebAssembly" not in words or not page.evaluate(
                "document.querySelector('[role=alert]').getBoundingClientRect().height > 0"):
            failures.add(f"without WebAssembly the page says {words!r}")
        else:
            print(f"ok: without WebAssembly: {words!r}")
    finally:
        page.send("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script})


def check_missing_files(browser, site, failures):
    """A site without its module or its script says in words which file the
    server does not have, and why, instead of a blank page."""
    import shutil
    for missing, words in (("lumigram.wasm", ("lumigram.wasm", "404")),
                           ("lumigram.js", ("lumigram.js", "could not be downloaded"))):
        with tempfile.TemporaryDirectory(prefix="lumigram-site-") as copy:
            shutil.copytree(site, copy, dirs_exist_ok=True)
            os.remove(os.path.join(copy, missing))
            # Without SIMD too, so the page cannot take the other module.
            other = missing.replace("lumigram", "lumigram-nosimd")
            os.remove(os.path.join(copy, other))
            server, url = bt.serve(copy)
            page = cdp.Page(browser)
            try:
                page.set_viewport(*MAIN)
                page.navigate(url)
                page.wait_for("document.querySelector('[role=alert]') !== null", TIMEOUT)
                said = page.evaluate("document.querySelector('[role=alert]').textContent")
                loading = page.evaluate("document.getElementById('loading') !== null")
                if not all(w in said for w in words):
                    failures.add(f"without {missing} the page says {said!r}")
                elif loading:
                    failures.add(f"without {missing} the loading line stays beside the words")
                else:
                    print(f"ok: without {missing}: {said!r}")
            finally:
                server.shutdown()


class CountingHandler(bt.QuietHandler):
    """Notes each file the server sends whole, and each it only confirms."""
    sent = []

    def send_response(self, code, message=None):
        CountingHandler.sent.append((self.path.split("?")[0], code))
        super().send_response(code, message)


def gzip_size(path):
    import gzip
    with open(path, "rb") as f:
        return len(gzip.compress(f.read(), 9))


def check_first_visit(site, readme, failures):
    """A first visit downloads each file of the build it runs once, the page
    and its service worker together, and nothing of the other build; the
    README's figure for it is this one."""
    import functools
    import http.server
    import re
    import threading
    CountingHandler.sent = []
    handler = functools.partial(CountingHandler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    browser = cdp.Browser()
    try:
        page = cdp.Page(browser)
        bt.load(page, f"http://127.0.0.1:{server.server_address[1]}/index.html", MAIN)
        page.wait_for("navigator.serviceWorker.controller !== null", TIMEOUT)
    finally:
        browser.close()
        server.shutdown()
    whole = [path for path, code in CountingHandler.sent if code == 200]
    twice = sorted({p for p in whole if whole.count(p) > 1})
    other = [p for p in whole if "nosimd" in p]
    # The site's root is its index page.
    files = [os.path.join(site, "index.html" if p == "/" else p.lstrip("/")) for p in set(whole)]
    kb = sum(gzip_size(f) for f in files if os.path.isfile(f)) / 1000
    with open(readme, encoding="utf-8") as f:
        said = re.search(r"first visit downloads about (\d+) KB", f.read().replace("\n", " "))
    if twice or other:
        failures.add(f"first visit: downloaded twice {twice}, of the other build {other}")
    elif said is None or abs(int(said.group(1)) - kb) > 0.1 * kb:
        failures.add(f"first visit: {kb:.0f} KB gzip-compressed, the README says "
                     f"{said.group(1) if said else 'nothing'}")
    else:
        print(f"ok: the first visit downloads each of {len(set(whole))} files once, "
              f"{kb:.0f} KB gzip-compressed, as the README says")


# Counts the wakes of the form's 40 ms timers that found a run going; the
# page's other intervals (the ratio's poll) may wake during a run on a slow
# machine and are not the run's.
WAKES = """(() => {
    window.lumigramWakes = 0;
    const plain = window.setInterval;
    window.setInterval = (f, ms) => ms !== 40 ? plain(f, ms) : plain(() => {
        if (typeof Module !== 'undefined' && Module.calledRun && Module._lumigram_busy()) {
            window.lumigramWakes += 1;
        }
        f();
    }, ms);
})();"""


def check_reduced_motion(page, url, reference, failures):
    """Where less motion is asked for, the circles' run is drawn whole at the
    first wake of its timer, and ends as the animated run does."""
    script = page.send("Page.addScriptToEvaluateOnNewDocument", {"source": WAKES})["identifier"]
    page.send("Emulation.setEmulatedMedia",
              {"features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
    try:
        bt.load(page, url, MAIN)
        bt.act(page, "click NewPageButton")
        page.evaluate("window.lumigramWakes = 0")
        bt.act(page, "click StartCirclesButton")
        wakes = page.evaluate("window.lumigramWakes")
        bt.compare_page(page, os.path.join(reference, "%dx%d@1" % MAIN, "animation.ppm"),
                        "reduced-motion-animation", failures)
        if wakes != 1:
            failures.add(f"with less motion the run took {wakes} wakes of its timer, not one")
        else:
            print("ok: with less motion the run is drawn whole at its first wake")
    finally:
        page.send("Emulation.setEmulatedMedia", {"features": []})
        page.send("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script})


def check_frozen_tab(page, url, reference, failures):
    """A run started and then frozen (as a browser does to a background tab)
    for longer than the run takes: when the tab comes back the run is over,
    every due step drawn, and the page is the uninterrupted run's."""
    bt.load(page, url, MAIN)
    bt.act(page, "click NewPageButton")
    bt.click_control(page, "StartCirclesButton")
    started = time.monotonic()
    page.send("Page.setWebLifecycleState", {"state": "frozen"})
    # The run takes 26 ticks of 40 ms; frozen, no timer of the page runs.
    while time.monotonic() - started < 3:
        time.sleep(0.05)
    page.send("Page.setWebLifecycleState", {"state": "active"})
    busy = page.evaluate("Module._lumigram_busy()")
    page.wait_for(bt.IDLE, TIMEOUT)
    bt.compare_page(page, os.path.join(reference, "%dx%d@1" % MAIN, "animation.ppm"),
                    "frozen-tab", failures)
    if busy:
        failures.add("frozen tab: the run was still going when the tab came back")
    else:
        print("ok: frozen tab: the run was over when the tab came back")


def png_size(path):
    import struct
    with open(path, "rb") as f:
        head = f.read(24)
    return list(struct.unpack(">II", head[16:24])) if head[:8] == b"\x89PNG\r\n\x1a\n" else None


def check_icons(page, site, manifest, failures):
    """PNG icons of 192 and 512 pixels and a maskable one, each the size the
    manifest says, an id, and the icon a home screen of iOS takes."""
    import json
    data = json.loads(manifest)
    icons = data.get("icons", [])
    wanted = {("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")}
    found = set()
    for icon in icons:
        if icon.get("type") != "image/png":
            continue
        side = int(icon["sizes"].split("x")[0])
        if png_size(os.path.join(site, icon["src"])) != [side, side]:
            failures.add(f"manifest: {icon['src']} is not {icon['sizes']}")
        found.add((icon["sizes"], icon.get("purpose", "any")))
    touch = page.evaluate("(l => l && l.getAttribute('href'))"
                          "(document.querySelector('link[rel=apple-touch-icon]'))")
    if wanted - found or "id" not in data or not touch or \
            png_size(os.path.join(site, touch)) != [180, 180]:
        failures.add(f"manifest: icons {sorted(found)}, id {data.get('id')!r}, "
                     f"apple-touch-icon {touch!r}")
    else:
        print(f"ok: icons {sorted(found)}, an id and a 180-pixel apple-touch-icon")


def check_offline(page, site, reference, failures):
    """Installable, and loaded again with the server gone, from the copy its
    service worker keeps; nothing else is answered from it. The page's last
    check: its HTTP cache stays off."""
    server, url = bt.serve(site)
    stopped = False
    try:
        bt.load(page, url, MAIN)
        page.wait_for("navigator.serviceWorker.controller !== null", TIMEOUT)
        errors = page.send("Page.getInstallabilityErrors")["installabilityErrors"]
        if errors:
            failures.add(f"not installable: {errors}")
        manifest = page.send("Page.getAppManifest")
        if manifest.get("errors") or '"name": "Lumigram"' not in manifest.get("data", ""):
            failures.add(f"manifest: {manifest}")
        check_icons(page, site, manifest.get("data", "{}"), failures)
        server.shutdown()
        server.server_close()
        stopped = True
        # Nothing from the browser's HTTP cache either: only the worker's copy.
        page.send("Network.enable")
        page.send("Network.setCacheDisabled", {"cacheDisabled": True})
        try:
            bt.load(page, url, MAIN)
        except cdp.ProtocolError as e:
            failures.add(f"offline, the page does not load: {e}")
            return
        bt.compare_page(page, os.path.join(reference, "%dx%d@1" % MAIN, "start-up.ppm"),
                        "offline-reload", failures)
        other = page.evaluate("fetch('not-of-the-site.txt').then(r => r.status, () => 'refused')")
        if other != "refused":
            failures.add(f"offline, a file not of the site is answered: {other}")
        if not errors:
            print("ok: installable, reloads offline, answers only the site's files")
    finally:
        if not stopped:
            server.shutdown()


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def shot(page, box):
    import base64
    data = page.send("Page.captureScreenshot", {"format": "png", "clip": {
        "x": box[0], "y": box[1], "width": box[2], "height": box[3], "scale": 1}})["data"]
    return png.read(base64.b64decode(data))[2]


def check_focus_ring(page, url, failures):
    """At every Tab stop the ring changes at least the area of a 2-pixel
    perimeter of the control by a contrast of 3:1 or more."""
    bt.load(page, url, MAIN)
    # As when the browser's window has the focus, which :focus needs.
    page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})
    stops = page.evaluate("Array.from(document.querySelectorAll('.lg-control[tabindex=\"0\"]'))"
                          ".filter(e => getComputedStyle(e).visibility === 'visible')"
                          ".map(e => e.id)")
    faint = []
    for name in stops:
        box = page.evaluate(f"(r => [r.left, r.top, r.width, r.height])"
                            f"(document.getElementById('{name}').getBoundingClientRect())")
        page.evaluate("document.activeElement && document.activeElement.blur()")
        before = shot(page, box)
        page.evaluate(f"document.getElementById('{name}').focus()")
        after = shot(page, box)
        changed = sum(1 for a, b in zip(before, after) for p, q in zip(a, b) if contrast(p, q) >= 3)
        width, height = len(before[0]), len(before)
        perimeter = 2 * 2 * (width + height) - 16
        if changed < perimeter:
            faint.append(f"{name} ({changed} of {perimeter})")
    if faint:
        failures.add(f"focus ring under 3:1 over a 2-pixel perimeter: {faint}")
    else:
        print(f"ok: the focus ring of {len(stops)} Tab stops")


# The swatches' elements, and the crosshair's point in the viewport's pixels.
SWATCHES = ["blackLabel", "redLabel", "blueLabel", "fuchsiaLabel", "aquaLabel", "yellowLabel",
            "limeLabel", "whiteLabel", "tealLabel", "oliveLabel", "greenLabel", "maroonLabel",
            "navyLabel", "purpleLabel"]
CROSS_POINT = """(() => {
    const box = document.getElementById('pagefocus');
    const form = box.parentElement.getBoundingClientRect();
    return [form.left + parseFloat(box.style.left) + parseFloat(box.dataset.x),
            form.top + parseFloat(box.style.top) + parseFloat(box.dataset.y)];
})()"""
CROSS_ARM = 8
CROSS_REACH = 2


def check_crosshair(page, url, failures):
    """On every colour pair, each point of the crosshair's arms shows a pixel
    that stands out by 3:1 or more from the page under it."""
    bt.load(page, url, MAIN)
    page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})
    page.evaluate("document.getElementById('page').focus()")
    x, y = (round(v) for v in page.evaluate(CROSS_POINT))
    side = 2 * (CROSS_ARM + CROSS_REACH) + 1
    box = (x - CROSS_ARM - CROSS_REACH, y - CROSS_ARM - CROSS_REACH, side, side)
    c = CROSS_ARM + CROSS_REACH
    lost = []
    for swatch in SWATCHES:
        page.evaluate("document.activeElement && document.activeElement.blur()")
        bt.click_control(page, swatch)
        page.wait_for(bt.IDLE, bt.TIMEOUT)
        under = shot(page, box)
        page.evaluate("document.getElementById('page').focus()")
        over = shot(page, box)

        def stands_out(px, py, dx, dy):
            return any(contrast(over[py + k * dy][px + k * dx], under[py + k * dy][px + k * dx])
                       >= 3 for k in range(-CROSS_REACH, CROSS_REACH + 1))
        hidden = sum(1 for d in range(-CROSS_ARM, CROSS_ARM + 1) if abs(d) >= CROSS_REACH
                     for ok in (stands_out(c + d, c, 0, 1), stands_out(c, c + d, 1, 0)) if not ok)
        if hidden:
            lost.append(f"{swatch} ({hidden})")
    if lost:
        failures.add(f"crosshair points lost in the page: {lost}")
    else:
        print(f"ok: the crosshair stands out on all {len(SWATCHES)} colour pairs")


GROUPS = ("Array.from(document.querySelectorAll('[role=group]'))"
          ".map(e => [e.id, e.getAttribute('aria-label') || ''])")


def check_group_names(page, url, failures):
    """Every group is named in words, as on the desktop."""
    bt.load(page, url, MAIN)
    groups = dict(page.evaluate(GROUPS))
    wrong = {k: v for k, v in groups.items() if not v or v == k or "Panel" in v}
    if groups.get("ButtonPanel") != "Commands" or groups.get("CAll1Panel") != "A bunch tools":
        wrong["ButtonPanel/CAll1Panel"] = (groups.get("ButtonPanel"), groups.get("CAll1Panel"))
    if wrong:
        failures.add(f"groups not named in words: {wrong}")
    else:
        print(f"ok: {len(groups)} groups named in words")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--reference", required=True)
    parser.add_argument("--reference-tool", required=True)
    parser.add_argument("--sequences", required=True)
    parser.add_argument("--failures", required=True)
    args = parser.parse_args()
    if not os.path.exists(os.path.join(args.site, "lumigram-nosimd.wasm")):
        sys.exit(f"no page in {args.site}: build the web preset (cmake --build --preset web)")
    sequences = bt.read_sequences(args.sequences)
    server, url = bt.serve(args.site)
    failures = bt.Failures(args.failures)
    browser = cdp.Browser()
    try:
        with tempfile.TemporaryDirectory(prefix="lumigram-desktop-") as folder:
            page = cdp.Page(browser)
            bt.watch_policy(page)
            check_group_names(page, url, failures)
            check_focus_ring(page, url, failures)
            check_crosshair(page, url, failures)
            check_ratio_changes(page, url, args.reference, failures)
            desktop = Desktop(args.reference_tool, folder)
            for viewport in SMALL_VIEWPORTS:
                check_small_viewport(page, url, desktop, viewport, failures)
            check_extreme_viewports(page, url, failures)
            check_frozen_tab(page, url, args.reference, failures)
            check_reduced_motion(page, url, args.reference, failures)
            check_without_webassembly(page, url, failures)
            for error in page.errors():
                failures.add("console: " + error)
            check_offline(page, args.site, args.reference, failures)
        check_missing_files(browser, args.site, failures)
        check_first_visit(args.site, os.path.join(os.path.dirname(__file__), "..", "..",
                                                  "README.md"), failures)
        check_without_simd(url, args.reference, sequences, failures)
    finally:
        browser.close()
        server.shutdown()
    if failures.messages:
        print(f"{len(failures.messages)} failures; browser images in {args.failures}")
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
