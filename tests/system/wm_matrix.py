"""The real program under the window managers users have, and under none: a
table of short window scenarios, each run where the window manager can do
what it needs. start: the window comes up maximized (filling the work area,
or the tile a tiler gives it) with no maximize button, and paints its page
whole. restore: 800 x 600 centred with the maximize button, painted whole.
maximize: maximized again, the control column exactly as at start (the
layout follows the current frame). minimize and activate: back as it was.
outside resize: another client's size in the normal state is answered with
800 x 600 centred; under a tiler the tile stays and nothing loops.

usage: wm_matrix.py LUMIGRAM --wm WM"""

import argparse
import os
import sys
import time

from wm_situations import (Failure, Layout, column, check_full_run, expect, is_state,
                           quit_program, wait_still, COLUMN_BOTTOM, COLUMN_TOP,
                           MAXIMIZE_DECORATION, TITLE_REGEX)
from westonsession import WESTON, WestonSession
from xsession import NO_WM, XSession, poll

# What each window manager can be asked to do from outside; i3 ignores
# maximize, restore and minimize requests, and with no window manager
# nobody acts on them.
FULL = ("start", "restore", "maximize", "minimize and activate", "outside resize")
SCENARIOS = {
    "openbox": FULL, "fluxbox": FULL, "icewm": FULL, "xfwm4": FULL, "fvwm3": FULL,
    "marco": FULL,
    "i3": ("start", "outside resize"),
    NO_WM: ("start", "outside resize"),
    # weston places X clients itself and takes no outside size: only the
    # states, with the frame it never states.
    WESTON: ("start", "restore", "maximize"),
}
# The palette's rightmost swatches (yellow, lime): on screen only when the
# whole control column is, as a frame read too wide would cut it.
RIGHT_SWATCHES = ((255, 255, 0), (0, 255, 0))


def work_area(s):
    """The root's _NET_WORKAREA, or the whole screen without one."""
    out = s.run(["xprop", "-root", "_NET_WORKAREA"], check=False).stdout
    if "=" in out:
        nums = [int(n) for n in out.split("=", 1)[1].replace(",", " ").split()[:4]]
        if len(nums) == 4:
            return tuple(nums)
    return (0, 0, *s.size)


def maximized(s, wid):
    return is_state(s, wid, "MAXIMIZED_HORZ") and is_state(s, wid, "MAXIMIZED_VERT")


def no_maximize_button(s, wid):
    deco = s.motif_decorations(wid)
    return deco is not None and not deco & MAXIMIZE_DECORATION


def home(s):
    sw, sh = s.size
    return ((sw - 800) // 2, (sh - 600) // 2, 800, 600)


def full_run(s, wid, case):
    """check_full_run, with the pointer first moved off the spot of the last
    click: `xdotool mousemove --sync` to where the pointer already is waits
    for a move that never comes. An X client cannot move XWayland's pointer,
    so under weston the run is only seen to end."""
    if s.wm == WESTON:
        expect(wait_still(s, wid), f"{case}: the run ends")
        return
    s.run(["xdotool", "mousemove", "--sync", "1", str(s.size[1] // 2)])
    check_full_run(s, wid, case, None)


def column_whole(s, wid):
    w, h, rgb = s.client_image(wid)
    left = Layout(s, wid).panel_left
    seen = set()
    for y in range(COLUMN_TOP, min(COLUMN_BOTTOM, h)):
        for i in range(3 * (y * w + left), 3 * (y + 1) * w, 3):
            seen.add(tuple(rgb[i:i + 3]))
    return seen.issuperset(RIGHT_SWATCHES)


def check_home(s, wid, case):
    if s.wm == WESTON:
        # The compositor places the window; only the size is the program's.
        expect(poll(lambda: s.geometry(wid)[2:] == (800, 600), 20),
               f"{case}: the window is 800 x 600 (it is {s.geometry(wid)})")
    else:
        expect(poll(lambda: s.outer_geometry(wid) == home(s), 20),
               f"{case}: the window is 800 x 600 at {home(s)[:2]} (it is {s.outer_geometry(wid)})")
    deco = s.motif_decorations(wid)
    expect(deco is not None and deco & MAXIMIZE_DECORATION,
           f"{case}: the window has its maximize button (decorations {deco})")
    expect(poll(lambda: column_whole(s, wid), 20), f"{case}: the whole control column is on screen")


def check_start(s, wid, ctx):
    case = "start"
    if s.wm == NO_WM:
        area = work_area(s)
        expect(poll(lambda: s.outer_geometry(wid) == area, 20),
               f"{case}: the window fills the work area {area} (it is {s.outer_geometry(wid)})")
    else:
        expect(poll(lambda: maximized(s, wid), 20),
               f"{case}: it is maximized ({s.net_wm_state(wid).strip()})")
    full_run(s, wid, case)
    expect(no_maximize_button(s, wid),
           f"{case}: no maximize button before the first normal state "
           f"(decorations {s.motif_decorations(wid)})")
    expect(poll(lambda: column_whole(s, wid), 20), f"{case}: the whole control column is on screen")
    ctx["column"] = column(s, wid, Layout(s, wid))
    ctx["start geometry"] = s.outer_geometry(wid)


def check_restore(s, wid, ctx):
    case = "restore"
    s.set_maximized(wid, False)
    check_home(s, wid, case)
    full_run(s, wid, case)


def check_maximize(s, wid, ctx):
    case = "maximize"
    s.set_maximized(wid, True)
    expect(poll(lambda: maximized(s, wid) and s.outer_geometry(wid) == ctx["start geometry"], 20),
           f"{case}: maximized as at start ({s.net_wm_state(wid).strip()}, "
           f"{s.outer_geometry(wid)})")
    expect(wait_still(s, wid), f"{case}: the page settles")
    expect(column(s, wid, Layout(s, wid)) == ctx["column"],
           f"{case}: the control column's pixels are those at start")


def check_minimize(s, wid, ctx):
    case = "minimize and activate"
    before = s.outer_geometry(wid)
    s.run(["xdotool", "windowminimize", "--sync", wid])
    expect(poll(lambda: is_state(s, wid, "HIDDEN"), 20), f"{case}: it is minimized")
    # A minimize undone within a few milliseconds never reaches the program
    # as a change of state; a user takes longer than this.
    time.sleep(0.5)
    s.run(["wmctrl", "-i", "-a", wid])
    expect(poll(lambda: not is_state(s, wid, "HIDDEN") and maximized(s, wid), 20),
           f"{case}: it is shown again, maximized ({s.net_wm_state(wid).strip()})")
    expect(poll(lambda: s.outer_geometry(wid) == before, 20),
           f"{case}: where it was ({s.outer_geometry(wid)}, was {before})")
    expect(wait_still(s, wid), f"{case}: the page settles")
    expect(column(s, wid, Layout(s, wid)) == ctx["column"],
           f"{case}: the control column's pixels are those at start")


def check_outside_resize(s, wid, ctx):
    case = "outside resize"
    if s.wm == "i3":
        tile = s.outer_geometry(wid)
        s.run(["xdotool", "windowsize", wid, "600", "400"])
        expect(wait_still(s, wid), f"{case}: the page settles, nothing loops")
        expect(s.outer_geometry(wid) == tile, f"{case}: the tile stays ({s.outer_geometry(wid)})")
        expect(column(s, wid, Layout(s, wid)) == ctx["column"],
               f"{case}: the control column's pixels are those at start")
        return
    if s.wm != NO_WM:
        s.set_maximized(wid, False)
        check_home(s, wid, "restore before the outside resize")
    # The answer can come before a look from here would see the new size:
    # the program's trace says when it has seen it.
    since = time.monotonic()
    s.run(["xdotool", "windowsize", wid, "600", "400"])
    if not poll(lambda: ctx["app"].count(r"resized to 600x400", since), 20):
        # A window manager may refuse a size the window's fixed border does
        # not allow (marco does, at times): nothing reached the program to
        # answer, and the window must still be where it belongs.
        print(f"note: {s.wm}: the window manager refused the size from outside")
    check_home(s, wid, case)
    full_run(s, wid, case)


CHECKS = {
    "start": check_start, "restore": check_restore, "maximize": check_maximize,
    "minimize and activate": check_minimize, "outside resize": check_outside_resize,
}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--wm", required=True, choices=sorted(SCENARIOS))
    a = ap.parse_args()
    program = os.path.abspath(a.program)
    app = None
    try:
        with (WestonSession() if a.wm == WESTON else XSession(wm=a.wm)) as s:
            app = s.launch([program])
            wid = s.find_window(TITLE_REGEX)
            expect(wid is not None, "the window appears")
            ctx = {"app": app}
            for name in SCENARIOS[a.wm]:
                started = time.monotonic()
                CHECKS[name](s, wid, ctx)
                print(f"note: {a.wm}: {name} took {time.monotonic() - started:.1f} s", flush=True)
            # XWayland takes no input from another X client: under weston
            # the session's end closes the program.
            if a.wm != WESTON:
                quit_program(s, app, wid)
    except Failure as f:
        print("FAILED:", f, flush=True)
        if app is not None:
            print("the program's trace:")
            app.dump()
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
