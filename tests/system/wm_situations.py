"""The real program under a real window manager, through a table of window
situations: start-up, restore, maximize and minimize->restore, each with the
window manager answering at once and frozen (SIGSTOP/SIGCONT) for 100 and
400 ms around the action, a drag of the frame in the normal state and a
client that keeps undoing the normal-state size; then a portrait screen. A
restore, the first one included, leaves the window mapped in its frame. After
each: the design run has shown every step on the page
that stays (one press of "all" then leaves only ring 0), no part of the client
area is left unpainted, and in the normal state the frame is 800 x 600 centred
with a maximize button. On the portrait screen the control column's pixels are
exactly those of a landscape screen, where the design fits beside it.

usage: wm_situations.py LUMIGRAM --wm openbox|fluxbox [--shots DIR]"""

import argparse
import hashlib
import os
import sys
import time

from xsession import XSession, poll

TITLE_REGEX = "^Lumigram V3"
MAXIMIZE_DECORATION = 0x40
RING0_CLEARANCE = 22  # ring 0: radius 11, pen 7, with its XOR trace
PAGE_EDGE = 4  # the page's grey and silver frame lies within this of its edge
STILL_FOR = 1.6  # longer than the longest hold of a paint after a change of size
COLUMN_TOP, COLUMN_BOTTOM = 297, 520  # colour-reverse box, palette, palette label


class Failure(Exception):
    pass


def expect(condition, what):
    if not condition:
        raise Failure(what)
    print("ok:", what, flush=True)


class Layout:
    """Where things are, from the window's real outer width and client size."""

    def __init__(self, s, wid):
        left, right, _, _ = s.frame_extents(wid)
        _, _, width, height = s.geometry(wid)
        self.client = (width, height)
        self.panel_left = left + width + right - 134
        self.page_right = self.panel_left - 2
        self.center = (self.page_right // 2, height // 2)

    def all_button(self):
        return (self.panel_left + 7 + 59, 100 + 48)


def wait_still(s, wid, timeout=30):
    """Until the client area has not changed for STILL_FOR seconds."""
    last, since = None, time.monotonic()
    deadline = since + timeout
    while time.monotonic() < deadline:
        w, h, rgb = s.client_image(wid)
        now = hashlib.sha1(repr((w, h)).encode() + rgb).digest()
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= STILL_FOR:
            return True
        time.sleep(0.1)
    return False


def page_faults(s, wid, lay):
    """Pixels of the page, away from its frame and from ring 0, that are not
    the page colour: what a run with missing steps leaves after "all", or a
    band that nothing paints."""
    w, h, rgb = s.client_image(wid)
    def px(x, y):
        i = 3 * (y * w + x)
        return rgb[i:i + 3]
    background = px(PAGE_EDGE + 6, PAGE_EDGE + 6)
    cx, cy = lay.center
    bad = []
    for y in range(PAGE_EDGE, h - PAGE_EDGE, 2):
        for x in range(PAGE_EDGE, min(lay.page_right, w) - PAGE_EDGE, 2):
            if (x - cx) ** 2 + (y - cy) ** 2 <= RING0_CLEARANCE ** 2:
                continue
            if px(x, y) != background:
                bad.append((x, y))
    return bad


def column(s, wid, lay):
    """The control column below the button panel, as screen bytes."""
    w, h, rgb = s.client_image(wid)
    rows = []
    for y in range(COLUMN_TOP, min(COLUMN_BOTTOM, h)):
        rows.append(rgb[3 * (y * w + lay.panel_left):3 * (y * w + w)])
    return b"".join(rows)


def check_full_run(s, wid, case, shots):
    expect(wait_still(s, wid), f"{case}: the run ends")
    lay = Layout(s, wid)
    before = page_faults(s, wid, lay)
    expect(len(before) > 0, f"{case}: the run has drawn the design")
    s.click(wid, *lay.all_button())
    expect(wait_still(s, wid), f"{case}: the run of the 'all' press ends")
    if shots:
        s.screenshot(os.path.join(shots, f"{s.wm}-{case}.png".replace(" ", "-")))
    faults = page_faults(s, wid, Layout(s, wid))
    expect(not faults, f"{case}: one 'all' press leaves only ring 0 and no unpainted band "
                       f"({len(faults)} pixels off, first {faults[:3]})")


def check_normal(s, wid, case):
    sw, sh = s.size
    home = ((sw - 800) // 2, (sh - 600) // 2, 800, 600)
    expect(poll(lambda: s.outer_geometry(wid) == home, 10),
           f"{case}: the window is 800 x 600 at {home[:2]} (it is {s.outer_geometry(wid)})")
    deco = s.motif_decorations(wid)
    expect(deco is None or deco & MAXIMIZE_DECORATION,
           f"{case}: the window has its maximize button (decorations {deco})")


def frozen(s, ms, action):
    """The action with the window manager frozen for `ms` around it."""
    if ms:
        s.stop_wm()
    action()
    if ms:
        time.sleep(ms / 1000)
        s.resume_wm()


def is_state(s, wid, word):
    return word in s.net_wm_state(wid)


def start_program(s, program, ms):
    app = None
    def launch():
        nonlocal app
        app = s.launch([program])
    frozen(s, ms, launch)
    wid = s.find_window(TITLE_REGEX)
    expect(wid is not None, f"start-up {ms} ms: the window appears")
    expect(poll(lambda: is_state(s, wid, "MAXIMIZED_HORZ"), 10),
           f"start-up {ms} ms: it starts maximized")
    return app, wid


def quit_program(s, app, wid):
    lay = Layout(s, wid)
    s.click(wid, lay.panel_left + 30, 24)
    try:
        code = app.wait(10)
    except Exception:
        code = None
    expect(code == 0, "the quit button ends the program")


def minimize(s, wid):
    s.run(["xdotool", "windowminimize", "--sync", wid])


def activate(s, wid):
    s.run(["wmctrl", "-i", "-a", wid])


def state_cases(s, wid, ms, shots):
    case = f"restore {ms} ms"
    with s.watch_structure(wid) as watch:
        frozen(s, ms, lambda: s.set_maximized(wid, False))
        check_normal(s, wid, case)
    # Giving the window its maximize button at the first restore must not
    # take it off the screen and out of its frame.
    lost = [e for e in watch.events if e in ("UnmapNotify", "ReparentNotify", "DestroyNotify")]
    expect(not lost, f"{case}: the window stays mapped in its frame "
                     f"({', '.join(lost) or 'no unmap, reparent or destroy'} "
                     f"among {len(watch.events)} structure events)")
    check_full_run(s, wid, case, shots)

    case = f"maximize {ms} ms"
    frozen(s, ms, lambda: s.set_maximized(wid, True))
    expect(poll(lambda: is_state(s, wid, "MAXIMIZED_HORZ"), 15),
           f"{case}: it is maximized ({s.net_wm_state(wid).strip()}, {s.outer_geometry(wid)})")
    check_full_run(s, wid, case, shots)

    case = f"minimize-restore {ms} ms"
    minimize(s, wid)
    expect(poll(lambda: is_state(s, wid, "HIDDEN"), 10), f"{case}: it is minimized")
    # Nothing outside shows when the program has seen the minimize, and one
    # undone within a few milliseconds never reaches it as a change of state;
    # a user takes longer than this.
    time.sleep(0.5)
    frozen(s, ms, lambda: activate(s, wid))
    expect(poll(lambda: not is_state(s, wid, "HIDDEN"), 10), f"{case}: it is shown again")
    check_full_run(s, wid, case, shots)


def drag_case(s, wid, shots):
    case = "drag"
    s.set_maximized(wid, False)
    check_normal(s, wid, "restore before the drag")
    x, y, w, h = s.outer_geometry(wid)
    cx, cy = x + w - 3, y + h - 2  # the frame's bottom-right grip
    s.run(["xdotool", "mousemove", "--sync", str(cx), str(cy)])
    time.sleep(0.2)
    s.run(["xdotool", "mousedown", "1"])
    for i in range(1, 11):
        s.run(["xdotool", "mousemove", str(cx + 10 * i), str(cy + 5 * i)])
        time.sleep(0.03)
    s.run(["xdotool", "mouseup", "1"])
    check_normal(s, wid, case)
    check_full_run(s, wid, case, shots)
    # Another client asking for a size is the other way a size changes from outside.
    s.run(["xdotool", "windowsize", wid, "900", "650"])
    check_normal(s, wid, "resized by another client")
    check_full_run(s, wid, "resized by another client", shots)


def fight_case(s, wid, shots):
    """Another client that puts the window back to its own size whenever it
    changes, as a window manager that refuses our requests would: the program
    asks only a few times, then settles at that size with the page covering
    the whole client area."""
    case = "a client that undoes our size"
    wanted = (900, 650)
    undone = 0
    quiet_since = time.monotonic()
    # Generous: under a sanitizer on a loaded machine each round of asking
    # takes seconds; the bound on the rounds below is what the case checks.
    deadline = quiet_since + 60
    while time.monotonic() < deadline and time.monotonic() - quiet_since < 3:
        if s.geometry(wid)[2:] != wanted:
            s.run(["xdotool", "windowsize", "--sync", wid, *map(str, wanted)], check=False)
            undone += 1
            quiet_since = time.monotonic()
        time.sleep(0.05)
    expect(time.monotonic() - quiet_since >= 3,
           f"{case}: the program stops asking (it had to be undone {undone} times)")
    # Each round asks for width and height as changes of their own, plus the
    # settled size once; a few rounds in all.
    expect(undone <= 12, f"{case}: it asked a bounded number of times ({undone})")
    check_full_run(s, wid, case, shots)


def landscape(program, wm, shots):
    with XSession(wm=wm) as s:
        app, wid = start_program(s, program, 0)
        check_full_run(s, wid, "start-up 0 ms", shots)
        deco = s.motif_decorations(wid)
        expect(deco is not None and not deco & MAXIMIZE_DECORATION,
               f"at start the window has no maximize button (decorations {deco})")
        reference = column(s, wid, Layout(s, wid))
        for ms in (0, 100, 400):
            state_cases(s, wid, ms, shots)
        drag_case(s, wid, shots)
        fight_case(s, wid, shots)
        quit_program(s, app, wid)
        for ms in (100, 400):
            app, wid = start_program(s, program, ms)
            check_full_run(s, wid, f"start-up {ms} ms", shots)
            quit_program(s, app, wid)
    return reference


def portrait(program, wm, shots, reference):
    with XSession(1080, 1920, wm=wm) as s:
        app, wid = start_program(s, program, 0)
        check_full_run(s, wid, "portrait start-up", shots)
        expect(column(s, wid, Layout(s, wid)) == reference,
               "portrait: the control column's pixels are those of a landscape screen")
        quit_program(s, app, wid)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--wm", default="openbox")
    ap.add_argument("--shots")
    a = ap.parse_args()
    if a.shots:
        os.makedirs(a.shots, exist_ok=True)
    program = os.path.abspath(a.program)
    try:
        reference = landscape(program, a.wm, a.shots)
        portrait(program, a.wm, a.shots, reference)
    except Failure as f:
        print("FAILED:", f, flush=True)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
