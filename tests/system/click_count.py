#!/usr/bin/env python3
"""The real program under a real window manager, clicked through a table of
situations in which a click could go astray, counting the runs of each
control's click handler (from the program's trace) against the clicks sent:
quick repeats on one control, hops between controls far apart with no wait
for the pointer, clicks while a design run animates, a click on a control
that the hint of the control under the pointer covers (a swatch, a square
step, a chooser button, the bare chooser), the click that gives the window
the focus back with the window manager frozen around it, and clicks right
after a restore has laid the window out again.

On a landscape and a portrait screen, unless --size names one.

usage: click_count.py LUMIGRAM --wm openbox|fluxbox [--size WxH]"""

import argparse
import os
import subprocess
import sys
import time
from collections import Counter

from xsession import XSession, poll

TITLE_REGEX = "^Lumigram V3"
SCREENS = ["1280x800", "1080x1920"]
PANEL_WIDTH = 134
TOOLS_TOP = 100
PALETTE_TOP = 297 + 49 + 8  # button panel, reverse label, gap
CHOOSER = (378, 265)
HINT_DELAY = 5  # the hint shows some 0.7 s after the pointer stops
COUNT_WAIT = 10  # every handler run is in by then, also on a loaded machine
HINT_REACH = 60  # a hint shows 16 px below the pointer, or above it at the screen's edge

# Where each control lies: (area, x, y, width, height), the area's origin
# following the window's size as the form's layout does.
CONTROLS = {
    "ChooseButton": ("column", 54, 6, 66, 36),
    "reverseLabel": ("column", 4, 301, 126, 49),
    "BoxCircleButton": ("tools", 10, 100, 44, 44),
    "BoxButton": ("tools", 66, 100, 44, 44),
    "BoxWowButton": ("tools", 31, 20, 56, 56),
    "redLabel": ("palette", 3, 3, 28, 28),
    "tealLabel": ("palette", 33, 3, 28, 28),
    "ChoosePanel": ("chooser", 0, 0, *CHOOSER),
    "CTri2Button": ("chooser", 12, 117, 114, 114),
    "BoxCirc": ("chooser", 133, 77, 114, 114),
    "HexCirc": ("chooser", 253, 117, 114, 114),
}
CHOOSER_CHILDREN = [(12, 117, 114, 114), (133, 77, 114, 114), (253, 117, 114, 114),
                    (73, 16, 105, 26), (284, 10, 36, 36)]


class Failure(Exception):
    pass


class Layout:
    """Client rectangles of the controls, from the window's outer width and
    client height as the program lays them out."""

    def __init__(self, s, wid):
        left, right, _, _ = s.frame_extents(wid)
        _, _, width, height = s.geometry(wid)
        column = left + width + right - PANEL_WIDTH
        cx, cy = (column - 2) // 2, height // 2
        self.origin = {"column": (column, 0), "tools": (column + 7, TOOLS_TOP),
                       "palette": (column + 4, PALETTE_TOP),
                       "chooser": (cx - CHOOSER[0] // 2, cy - CHOOSER[1] // 2)}

    def rect(self, name):
        area, x, y, w, h = CONTROLS[name]
        ox, oy = self.origin[area]
        return (ox + x, oy + y, w, h)

    def centre(self, name):
        x, y, w, h = self.rect(name)
        return (x + w // 2, y + h // 2)

    def covered(self, name):
        """What lies over the control: the chooser's buttons over its panel."""
        if name != "ChoosePanel":
            return []
        ox, oy = self.origin["chooser"]
        return [(ox + x, oy + y, w, h) for x, y, w, h in CHOOSER_CHILDREN]


def inside(point, rect, margin=0):
    x, y = point
    rx, ry, rw, rh = rect
    return rx + margin <= x < rx + rw - margin and ry + margin <= y < ry + rh - margin


def point_in_both(lay, name, area):
    """The middle of the points that lie on the control, in `area`, and on
    nothing over the control; None if there are none."""
    x, y, w, h = lay.rect(name)
    points = [(px, py) for py in range(y + 2, y + h - 2, 2) for px in range(x + 2, x + w - 2, 2)
              if inside((px, py), area, 2) and
              not any(inside((px, py), c, -2) for c in lay.covered(name))]
    return points[len(points) // 2] if points else None


class Clicker:
    """Sends clicks to the window and checks the program's count of handler
    runs against them, case by case."""

    def __init__(self, s, app, wid):
        self.s, self.app, self.wid = s, app, wid
        self.sent = Counter()
        self.since = time.monotonic()
        self.totals = [0, 0]

    def client_origin(self):
        return self.s.geometry(self.wid)[:2]

    def screen(self, point):
        gx, gy = self.client_origin()
        return str(gx + point[0]), str(gy + point[1])

    def click(self, name, point=None, times=1, delay_ms=100):
        point = point or Layout(self.s, self.wid).centre(name)
        self.s.run(["xdotool", "mousemove", "--sync", *self.screen(point),
                    "click", "--repeat", str(times), "--delay", str(delay_ms), "1"])
        self.sent[name] += times

    def hop(self, names, rounds):
        """Clicks the controls in turn, the pointer moved and the button
        pressed in one go, not waiting for the pointer to arrive."""
        lay = Layout(self.s, self.wid)
        args = ["xdotool"]
        for _ in range(rounds):
            for name in names:
                args += ["mousemove", *self.screen(lay.centre(name)), "click", "1"]
                self.sent[name] += 1
        self.s.run(args)

    def hover(self, point):
        self.s.run(["xdotool", "mousemove", "--sync", *self.screen(point)])

    def runs(self):
        marks = self.app.marks(self.since)
        return Counter(text.split()[0] for _, text in marks if text.endswith("click handler runs"))

    def check(self, case):
        """Every click sent in this case ran its control's handler once, and
        nothing else ran."""
        poll(lambda: all(self.runs()[n] >= k for n, k in self.sent.items()), COUNT_WAIT)
        runs = self.runs()
        print(f"{case}: {sum(self.sent.values())} clicks sent, {sum(runs.values())} handler runs"
              f" ({', '.join(f'{n} {runs[n]}/{k}' for n, k in sorted(self.sent.items()))})",
              flush=True)
        self.totals[0] += sum(self.sent.values())
        self.totals[1] += sum(runs.values())
        if runs != self.sent:
            print(f"what the program saw in '{case}':")
            self.app.dump(self.since)
            raise Failure(f"{case}: handler runs {dict(runs)} for clicks {dict(self.sent)}")
        self.sent = Counter()
        self.since = time.monotonic()


def hint_rect(s, main, pointer):
    """The hint window shown for the pointer's place, in the main window's
    client coordinates: another window of the program, just below or above
    the pointer (not a hint of an earlier place still fading)."""
    gx, gy, _, _ = s.geometry(main)
    def find():
        ids = s.run(["xdotool", "search", "--onlyvisible", "--class", "lumigram"],
                    check=False).stdout.split()
        for i in ids:
            x, y, w, h = s.geometry(i) if i != main else (0, 0, 0, 0)
            if w and abs(y - gy - pointer[1]) <= HINT_REACH:
                return (x - gx, y - gy, w, h)
        return None
    return poll(find, HINT_DELAY)


def under_hint(c, host, rest, target, case):
    """Rests the pointer at `rest` (a fraction of the host's size) until the
    host's hint shows, then clicks the target where the hint covers it."""
    lay = Layout(c.s, c.wid)
    x, y, w, h = lay.rect(host)
    pointer = (x + int(w * rest[0]), y + int(h * rest[1]))
    c.hover(pointer)
    hint = hint_rect(c.s, c.wid, pointer)
    if hint is None:
        raise Failure(f"{case}: the hint of {host} does not show")
    point = point_in_both(lay, target, hint)
    if point is None:
        raise Failure(f"{case}: the hint of {host} at {hint} does not cover {target}")
    c.click(target, point)
    c.check(case)


def open_chooser(c):
    c.click("ChooseButton")
    c.check("the chooser opens")


def focus_click(c, s):
    """Another client's window takes the focus; the click that brings it back
    to the program's window goes with the window manager frozen, as a busy
    one would be."""
    other = s.start(["xmessage", "-title", "another client", "-geometry", "+0+0", "another"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if not poll(lambda: s.visible("^another client$"), 10):
            raise Failure("the other client's window does not show")
        s.stop_wm()
        c.click("redLabel")
        time.sleep(0.3)
        s.resume_wm()
        c.check("the click that gives the window the focus, window manager frozen 300 ms")
    finally:
        other.kill()
        other.wait()


def after_restore(c, s):
    """Clicks as soon as the restored window has been laid out at its size."""
    since = time.monotonic()
    s.set_maximized(c.wid, False)
    sw, sh = s.size
    home = ((sw - 800) // 2, (sh - 600) // 2, 800, 600)
    if not poll(lambda: s.outer_geometry(c.wid) == home, 10):
        raise Failure(f"restored, the window is {s.outer_geometry(c.wid)}, not {home}")
    laid_out(c, since)
    c.click("BoxButton", times=3)
    c.click("redLabel")
    c.check("right after a restore")
    since = time.monotonic()
    s.set_maximized(c.wid, True)
    if not poll(lambda: "MAXIMIZED_HORZ" in s.net_wm_state(c.wid), 10):
        raise Failure("the window does not maximize again")
    laid_out(c, since)


def laid_out(c, since):
    """Until the program has laid the window out at the size it has on the
    screen: clicks aimed by the new size would miss the old layout."""
    def done():
        w, h = c.s.geometry(c.wid)[2:]
        return c.app.count(rf"^JForm resized to {w}x{h}$", since)
    if not poll(done, 10):
        raise Failure(f"the program never lays the window out at {c.s.geometry(c.wid)[2:]}")


def run(program, wm, size):
    with XSession(*size, wm=wm) as s:
        app = s.launch([program])
        wid = s.find_window(TITLE_REGEX)
        if wid is None:
            raise Failure("the main window does not appear")
        if not poll(lambda: "MAXIMIZED_HORZ" in s.net_wm_state(wid), 10):
            raise Failure("the window does not start maximized")
        if not poll(lambda: app.count("first paint handler runs"), 10):
            raise Failure("the page is never painted")
        c = Clicker(s, app, wid)
        c.click("redLabel", times=8, delay_ms=60)
        c.click("BoxButton", times=8, delay_ms=60)
        c.check("quick repeats on one control")
        c.hop(["BoxButton", "redLabel", "ChooseButton", "tealLabel"], 4)
        c.check("hops between controls, not waiting for the pointer")
        c.click("ChooseButton")
        c.click("BoxCirc")
        c.click("BoxWowButton")
        c.click("BoxButton", times=6, delay_ms=80)
        c.check("clicks while the design run animates")
        # Hints show only in the active window, which it is from the start.
        under_hint(c, "reverseLabel", (0.9, 0.9), "redLabel", "a swatch under a hint")
        under_hint(c, "BoxCircleButton", (0.2, 0.3), "BoxButton", "a square step under a hint")
        open_chooser(c)
        under_hint(c, "BoxCirc", (0.1, 0.9), "HexCirc", "a chooser button under a hint")
        open_chooser(c)
        under_hint(c, "CTri2Button", (0.1, 0.9), "ChoosePanel", "the bare chooser under a hint")
        focus_click(c, s)
        after_restore(c, s)
        print(f"in all: {c.totals[0]} clicks sent, {c.totals[1]} handler runs")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--wm", default="openbox")
    ap.add_argument("--size", action="append")
    a = ap.parse_args()
    sizes = [tuple(int(v) for v in size.split("x")) for size in a.size or SCREENS]
    try:
        for size in sizes:
            print(f"--- {a.wm}, screen {size[0]} x {size[1]}", flush=True)
            run(os.path.abspath(a.program), a.wm, size)
    except Failure as f:
        print("FAILED:", f, flush=True)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
