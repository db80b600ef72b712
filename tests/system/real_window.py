"""The real program in a real window under Xvfb with a window manager: it
starts maximized with its caption, shows its controls, draws each design
from the chooser, takes shapes on and off with the step buttons, and quits
from its quit button.

usage: real_window.py LUMIGRAM [--shots DIR]"""

import argparse
import os
import sys
import time

from xsession import XSession, poll

TITLE = "Lumigram V3.1        a Wickerfen Entertainment"
WHITE, BLACK = (255, 255, 255), (0, 0, 0)


class Layout:
    """Where the controls are, from the window's outer width and client height."""

    def __init__(self, session, wid):
        left, right, _, _ = session.frame_extents(wid)
        _, _, width, height = session.geometry(wid)
        self.panel_left = left + width + right - 134
        self.center = ((self.panel_left - 2) // 2, height // 2)
        self.chooser = (self.center[0] - 189, self.center[1] - 132)

    def in_column(self, x, y):
        return (self.panel_left + x, y)

    def in_chooser(self, x, y):
        return (self.chooser[0] + x, self.chooser[1] + y)

    def in_tools(self, x, y):
        return (self.panel_left + 7 + x, 100 + y)


DESIGNS = [
    # name, chooser button centre, page corner after it, circle button centre, ring-1 radius
    ("box", (190, 134), BLACK, (32, 122), 22),
    ("hex", (310, 174), WHITE, (32, 126), 25),
    ("tri2", (69, 174), WHITE, (32, 126), 22),
    ("bunch", (125, 29), WHITE, (60, 158), 22),
]


APP = []


class Failure(Exception):
    pass


def expect(condition, what):
    if not condition:
        raise Failure(what)
    print("ok:", what)


def wait_still(s, wid, lay, timeout=15):
    """Until the page stops changing: the animation has run out."""
    probes = [(lay.center[0] + dx, lay.center[1] + dy) for dx, dy in
              ((40, 3), (120, 7), (-200, 5), (5, -150), (33, 33))]
    last = None
    still = 0
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        now = [s.pixel(wid, x, y) for x, y in probes]
        still = still + 1 if now == last else 0
        if still >= 3:
            return True
        last = now
        time.sleep(0.15)
    return False


def inverted(a, b):
    return all(x + y == 255 for x, y in zip(a, b))


def run(program, shots):
    with XSession() as s:
        app = s.launch([program])
        APP.append(app)
        wid = s.find_window("^Lumigram V3")
        expect(wid is not None, "the main window appears")
        expect(s.window_name(wid) == TITLE, "its caption is the system's")
        expect(poll(lambda: "MAXIMIZED_HORZ" in s.net_wm_state(wid), 10), "it starts maximized")
        lay = Layout(s, wid)
        expect(wait_still(s, wid, lay), "the start animation runs out")
        if shots:
            s.screenshot(os.path.join(shots, "start.png"))
        expect(s.pixel(wid, 20, 20) == WHITE, "the start page is black, reversed")
        panel = s.pixel(wid, *lay.in_tools(53, 180))
        expect(panel not in (WHITE, BLACK), "the box tool panel stands in the column")

        for name, button, corner, circle, radius in DESIGNS:
            s.click(wid, *lay.in_column(87, 24))  # "?"
            expect(poll(lambda: s.pixel(wid, *lay.in_chooser(5, 250)) == panel, 5),
                   f"the chooser opens ({name})")
            s.click(wid, *lay.in_chooser(*button))
            expect(poll(lambda: s.pixel(wid, *lay.in_chooser(5, 250)) != panel, 5),
                   f"the chooser closes on {name}")
            expect(wait_still(s, wid, lay), f"the {name} animation runs out")
            if shots:
                s.screenshot(os.path.join(shots, f"{name}.png"))
            expect(s.pixel(wid, 20, 20) == corner, f"{name} comes up on its page")
            # The first circle press after a reset draws ring 1.
            ring = (lay.center[0] + radius - 3, lay.center[1])
            before = s.pixel(wid, *ring)
            s.click(wid, *lay.in_tools(*circle))
            expect(poll(lambda: inverted(s.pixel(wid, *ring), before), 3),
                   f"the circle button inverts ring 1 in {name}")

        s.click(wid, 20, 20)  # flood erase of the page under the click
        expect(poll(lambda: s.pixel(wid, 20, 20) == BLACK, 3), "a page click erases a stripe")
        # Restored, the window is 800 x 600 centred on the screen with a maximize
        # action; maximized again, it keeps it.
        s.set_maximized(wid, False)
        sw, sh = s.size
        home = ((sw - 800) // 2, (sh - 600) // 2, 800, 600)
        expect(poll(lambda: s.outer_geometry(wid) == home, 10),
               f"restored, the window is 800 x 600 at {home[:2]} (it is {s.outer_geometry(wid)})")
        actions = s.run(["xprop", "-id", wid, "_NET_WM_ALLOWED_ACTIONS"], check=False).stdout
        expect("MAXIMIZE_HORZ" in actions, "the restored window can be maximized")
        s.set_maximized(wid, True)
        expect(poll(lambda: "MAXIMIZED_HORZ" in s.net_wm_state(wid), 10), "it maximizes again")
        lay = Layout(s, wid)
        expect(poll(lambda: s.pixel(wid, *lay.in_tools(53, 180)) == panel, 5),
               "the box tool panel is back in the column")
        expect(wait_still(s, wid, lay), "the box animation after the resize runs out")

        s.click(wid, *lay.in_column(102, 72))  # "draw lots of circles": quit while it runs
        s.click(wid, *lay.in_column(30, 24))  # quit
        try:
            code = app.wait(10)
        except Exception:
            code = None
        expect(code == 0, "the quit button ends the program, also while an animation runs")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--shots")
    a = ap.parse_args()
    if a.shots:
        os.makedirs(a.shots, exist_ok=True)
    try:
        run(os.path.abspath(a.program), a.shots)
    except Failure as f:
        print("FAILED:", f)
        return 1
    except Exception as e:
        print("FAILED with", repr(e), "program exit code", APP[0].poll() if APP else None)
        raise
    return 0


if __name__ == "__main__":
    sys.exit(main())
