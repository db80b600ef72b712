#!/usr/bin/env python3
"""The page on a touch screen, in headless chromium through the DevTools protocol.

On a 390x844 phone-sized viewport with touch, fingers dispatched with
Input.dispatchTouchEvent: a two-finger tap undoes and a three-finger tap
redoes (the canvas read back equals the page before and after), a one-finger
tap erases only on release, a long press opens the page's menu (a menu of
menuitems with the focus in it, back where it was when it closes), and its
items save, copy and record. Shift+F10 and the context-menu key open the same
menu, whose arrows, Home, End and Escape work inside it.
"""
import argparse
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test  # noqa: E402
import cdp  # noqa: E402

PHONE = (390, 844)
TIMEOUT = 60
IDLE = browser_test.IDLE
# The canvas's pixels, hashed in the page (FNV-1a over their words).
CANVAS_DIGEST = """(() => {
    const c = document.getElementById('page');
    const words = new Uint32Array(c.getContext('2d').getImageData(0, 0, c.width, c.height)
        .data.buffer);
    let h = 2166136261;
    for (const w of words) { h = Math.imul(h ^ w, 16777619) >>> 0; }
    return c.width + 'x' + c.height + ':' + h;
})()"""
SHOWN = "(s => s !== null && !s.hidden)(document.getElementById('show'))"
MENU_ITEMS = """Array.from(document.querySelectorAll('#pagemenu[role=menu] [role=menuitem]'))
    .map(e => e.textContent)"""
MENU_FOCUS = """(() => { const items = Array.from(document.querySelectorAll('#pagemenu [role=menuitem]'));
    return items.indexOf(document.activeElement); })()"""
FOCUSED = browser_test.FOCUSED


def digest(page):
    return page.evaluate(CANVAS_DIGEST)


def page_point(page):
    """A point on the page, away from the controls, in viewport pixels."""
    return page.evaluate("""(() => { const c = document.getElementById('page').getBoundingClientRect();
        const b = document.getElementById('ButtonPanel').getBoundingClientRect();
        return [Math.round(c.left + (b.left - c.left) / 3), Math.round(c.top + c.height / 3)]; })()""")


def touch(page, kind, points, timestamp=None):
    params = {"type": kind,
              "touchPoints": [{"x": x + 4 * i, "y": y, "id": i} for i, (x, y) in enumerate(points)]}
    if timestamp is not None:
        params["timestamp"] = timestamp
    page.send("Input.dispatchTouchEvent", params)


def tap(page, at, fingers, check_landed=None):
    """A tap of a tenth of a second by its events' own times (which the page
    sees), whenever they arrive."""
    start = time.time()
    touch(page, "touchStart", [at] * fingers, start)
    if check_landed:
        check_landed()
    touch(page, "touchEnd", [], start + 0.1)
    page.wait_for(IDLE, TIMEOUT)


def long_press(page, at):
    touch(page, "touchStart", [at])
    page.wait_for("document.getElementById('pagemenu') !== null", TIMEOUT)
    touch(page, "touchEnd", [])


def tap_item(page, label):
    """A finger's tap on the open menu's item `label`."""
    at = page.evaluate(f"""(() => {{ const item = Array.from(document.querySelectorAll(
        '#pagemenu [role=menuitem]')).find(e => e.textContent === {label!r});
        const r = item.getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2]; }})()""")
    page.send("Input.synthesizeTapGesture", {"x": at[0], "y": at[1], "gestureSourceType": "touch"})
    page.wait_for("document.getElementById('pagemenu') === null", TIMEOUT)


def load(page, url):
    page.send("Emulation.setDeviceMetricsOverride",
              {"width": PHONE[0], "height": PHONE[1], "deviceScaleFactor": 1, "mobile": True})
    page.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    page.evaluate("window.staleTestPage = true")
    page.navigate(url)
    page.wait_for(IDLE, TIMEOUT)


def wait_for_file(folder, suffix):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = [f for f in os.listdir(folder) if f.startswith("lumigram-") and f.endswith(suffix)]
        if found:
            return found[0]
        time.sleep(0.05)
    return None


def check_taps(page, url, failures):
    load(page, url)
    at = page_point(page)
    before = digest(page)
    browser_test.press_key(page, "2")
    page.wait_for(IDLE, TIMEOUT)
    drawn = digest(page)
    if drawn == before:
        failures.add("taps: the design key changed nothing to undo")
        return
    tap(page, at, 2)
    if digest(page) != before:
        failures.add("taps: a two-finger tap did not undo the design")
    tap(page, at, 3)
    if digest(page) != drawn:
        failures.add("taps: a three-finger tap did not redo the design")

    def not_yet():
        if digest(page) != drawn:
            failures.add("taps: a finger erased on landing, before it lifted")

    # The finger's times say it is a tap; a machine that stalls between its
    # landing and its lifting past the long press's timer has rightly made a
    # long press of it instead: that try tells nothing, and is tried again.
    for _ in range(5):
        tap(page, at, 1, not_yet)
        if page.evaluate("document.getElementById('pagemenu') === null"):
            break
        browser_test.press_key(page, "Escape")
        page.wait_for(IDLE, TIMEOUT)
    if digest(page) == drawn:
        failures.add("taps: a one-finger tap erased nothing on release")
    if not any(m.startswith("taps") for m in failures.messages):
        print("ok: two fingers undo, three redo, one erases on release")


def check_menu_keys(page, url, failures):
    load(page, url)
    long_press(page, page_point(page))
    items = page.evaluate(MENU_ITEMS)
    if len(items) < 5 or page.evaluate(MENU_FOCUS) != 0:
        failures.add(f"menu: a long press shows {items}, focus on {page.evaluate(MENU_FOCUS)}")
        return
    browser_test.press_key(page, "Escape")
    page.wait_for(IDLE, TIMEOUT)
    if page.evaluate("document.getElementById('pagemenu')") is not None:
        failures.add("menu: Escape leaves it open")
    browser_test.press_key(page, "Tab")
    opener = page.evaluate(FOCUSED)
    keys = {"Shift+F10": ("F10", "F10", 121, 8, None),
            "ContextMenu": ("ContextMenu", "ContextMenu", 93, 0, None)}
    for name, key in keys.items():
        browser_test.dispatch_key(page, *key)
        page.wait_for(IDLE, TIMEOUT)
        moves = []
        for move in [("ArrowUp", "ArrowUp", 38), ("ArrowDown", "ArrowDown", 40),
                     ("End", "End", 35), ("Home", "Home", 36), ("ArrowDown", "ArrowDown", 40)]:
            browser_test.dispatch_key(page, *move, 0, None)
            moves.append(page.evaluate(MENU_FOCUS))
        last = len(items) - 1
        if moves != [last, 0, last, 0, 1]:
            failures.add(f"menu: {name}, then Up, Down, End, Home, Down focus items {moves}")
        browser_test.press_key(page, "Escape")
        page.wait_for(IDLE, TIMEOUT)
        if page.evaluate(FOCUSED) != opener:
            failures.add(f"menu: {name} then Escape leaves the focus on "
                         f"{page.evaluate(FOCUSED)}, not {opener}")
    if not any(m.startswith("menu") for m in failures.messages):
        print(f"ok: a long press, Shift+F10 and the menu key open {items}; keys walk it")


def check_menu_commands(page, url, failures):
    load(page, url)
    folder = tempfile.mkdtemp(prefix="lumigram-touch-")
    page.browser.send("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
    page.browser.send("Browser.grantPermissions",
                      {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    at = page_point(page)
    try:
        long_press(page, at)
        tap_item(page, "Save or share picture")
        if wait_for_file(folder, ".png") is None:
            failures.add("menu: saving downloaded no lumigram-*.png")
        long_press(page, at)
        tap_item(page, "Copy picture")
        page.wait_for(IDLE, TIMEOUT)
        line = page.evaluate("(e => e && e.textContent)(document.getElementById('message-line'))")
        if line != "Copied the page to the clipboard.":
            failures.add(f"menu: copying says {line!r}")
        long_press(page, at)
        tap_item(page, "Start or stop recording")
        page.wait_for("(m => m !== null && m.style.display === 'block')"
                      "(document.getElementById('recording-mark'))", TIMEOUT)
        browser_test.press_key(page, "2")
        page.wait_for(IDLE, TIMEOUT)
        long_press(page, at)
        tap_item(page, "Start or stop recording")
        if wait_for_file(folder, ".webm") is None:
            failures.add("menu: recording downloaded no lumigram-*.webm")
        long_press(page, at)
        tap_item(page, "Full-screen show")
        page.wait_for(SHOWN, TIMEOUT)
        tap(page, at, 1)
        page.wait_for(f"!{SHOWN}", TIMEOUT)
    except cdp.ProtocolError as e:
        failures.add(f"menu: {e}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    if not any(m.startswith("menu") for m in failures.messages):
        print("ok: the long-press menu saves, copies, records and starts the show, "
              "which a tap ends")


# Every control's CSS box, and whether it is shown (hidden ones are measured
# too: a panel that opens later must fit as well).
CONTROL_BOXES = """Array.from(document.querySelectorAll('#form button, #form [role=button]'))
    .map(e => { const r = e.getBoundingClientRect();
        return [e.id, r.left, r.top, r.right, r.bottom,
                e.checkVisibility({visibilityProperty: true})]; })"""
# The element a finger at the middle of each shown control lands on.
LANDS_ON = """Array.from(document.querySelectorAll('#form button, #form [role=button]'))
    .filter(e => e.checkVisibility({visibilityProperty: true}))
    .map(e => { const r = e.getBoundingClientRect();
        const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        return [e.id, hit === null ? null : (hit.closest('[id]') || hit).id]; })"""
FINGER_VIEWPORTS = [(320, 480), (390, 844), (768, 1024), (844, 390)]
# A box's rounding to the screen may take a hair off 24.
LEAST_SIDE = 24 - 1e-3


def use_pointer(page, size, pointer):
    """A screen whose main pointer is a finger's ("coarse") or a mouse's:
    chromium's touch emulation makes it coarse, which an emulated media
    feature does not undo."""
    page.send("Emulation.setDeviceMetricsOverride",
              {"width": size[0], "height": size[1], "deviceScaleFactor": 1,
               "mobile": pointer == "coarse"})
    page.send("Emulation.setTouchEmulationEnabled",
              {"enabled": pointer == "coarse", "maxTouchPoints": 5})


def tap_control(page, name):
    at = page.evaluate(f"""(r => [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)])(
        document.getElementById({name!r}).getBoundingClientRect())""")
    tap(page, tuple(at), 1)


def box_faults(boxes, size):
    """What is wrong with the controls' boxes: too small, outside the
    viewport, or two shown ones overlapping."""
    faults = []
    for name, left, top, right, bottom, _ in boxes:
        if right - left < LEAST_SIDE or bottom - top < LEAST_SIDE:
            faults.append(f"{name} is {right - left:.1f}x{bottom - top:.1f}")
        if left < 0 or top < 0 or right > size[0] or bottom > size[1]:
            faults.append(f"{name} at {left:.1f},{top:.1f}-{right:.1f},{bottom:.1f} is cut off")
    shown = [b for b in boxes if b[5]]
    for i, a in enumerate(shown):
        for b in shown[i + 1:]:
            if a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4]:
                faults.append(f"{a[0]} overlaps {b[0]}")
    return faults


def misses(page):
    return [f"a tap on {name} lands on {hit}" for name, hit in page.evaluate(LANDS_ON)
            if hit != name]


def check_finger_targets(page, url, failures):
    """With a finger, every control at least 24 CSS px, inside the viewport,
    apart from the others and reached by a tap at its middle, the chooser
    open as well as closed; a tap reaches a swatch and the page."""
    for size in FINGER_VIEWPORTS:
        use_pointer(page, size, "coarse")
        page.evaluate("window.staleTestPage = true")
        page.navigate(url)
        page.wait_for(IDLE, TIMEOUT)
        label = f"targets at {size[0]}x{size[1]}"
        if not page.evaluate("matchMedia('(pointer: coarse)').matches"):
            failures.add(f"{label}: the emulated screen has no coarse pointer")
            continue
        faults = box_faults(page.evaluate(CONTROL_BOXES), size) + misses(page)
        before = digest(page)
        tap_control(page, "redLabel")
        if digest(page) == before:
            faults.append("a tap on a swatch changed nothing")
        hit = page.evaluate("(p => document.elementFromPoint(p[0], p[1]).id)(%s)"
                            % list(page_point(page)))
        if hit != "page":
            faults.append(f"a tap on the page lands on {hit}")
        tap_control(page, "ChooseButton")
        faults += [f"chooser open: {f}" for f in
                   box_faults(page.evaluate(CONTROL_BOXES), size) + misses(page)]
        for fault in faults:
            failures.add(f"{label}: {fault}")
    if not any(m.startswith("targets") for m in failures.messages):
        print("ok: with a finger every control is 24 CSS px or more, apart, inside the viewport")


# The controls' boxes with a mouse, rounded to a tenth of a pixel.
def mouse_boxes(page, url, size):
    use_pointer(page, size, "fine")
    page.evaluate("window.staleTestPage = true")
    page.navigate(url)
    page.wait_for(IDLE, TIMEOUT)
    return [[round(v, 1) if isinstance(v, float) else v for v in box]
            for box in page.evaluate(CONTROL_BOXES)]


def check_mouse_layout_kept(page, url, failures):
    """With a mouse, a viewport of a phone's size keeps the desktop's column."""
    for size in FINGER_VIEWPORTS:
        boxes = mouse_boxes(page, url, size)
        if page.evaluate("matchMedia('(pointer: coarse)').matches"):
            failures.add(f"mouse at {size}: the emulated screen's pointer is coarse")
        column = {b[0]: b for b in boxes}
        quit_, swatch = column["QuitButton"], column["redLabel"]
        # The desktop's column: the palette under the buttons, at the right.
        if not (swatch[2] > quit_[4] and swatch[1] < quit_[3] + 30
                and quit_[1] > size[0] * 0.55):
            failures.add(f"mouse at {size}: the column is not the desktop's: {quit_}, {swatch}")
    if not any(m.startswith("mouse") for m in failures.messages):
        print("ok: with a mouse the column stays the desktop's at every viewport")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--failures", required=True)
    args = parser.parse_args()
    failures = browser_test.Failures(args.failures)
    return browser_test.run_page_checks(
        args.site, failures, (check_finger_targets, check_mouse_layout_kept, check_menu_commands,
                              check_menu_keys, check_taps), "all as expected")


if __name__ == "__main__":
    sys.exit(main())
