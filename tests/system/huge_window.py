"""The real program with no window manager, its window resized from outside
to the largest size X allows (32767 x 32767): its memory stays bounded (the
resident set, now and at its peak, under 1 GB), the window is asked back to
a size within the largest page, and the program still answers: the page
paints whole, and a press of "all" runs the design. Then, under openbox on a
screen wider than the largest page, the maximized window keeps its size, the
form laid out at the largest page's size and the form's colour beyond.

usage: huge_window.py LUMIGRAM"""

import argparse
import os
import sys
import time

from wm_matrix import full_run, home, maximized
from wm_situations import Failure, expect, quit_program, wait_still, TITLE_REGEX
from xsession import NO_WM, XSession, poll

HUGE = 32767
LARGEST_PAGE = 8192
MEMORY_CAP_KB = 1024 * 1024


def memory_kb(pid):
    """VmRSS and VmHWM of the process, in kB."""
    fields = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            name, _, value = line.partition(":")
            if name in ("VmRSS", "VmHWM"):
                fields[name] = int(value.split()[0])
    return fields["VmRSS"], fields["VmHWM"]


def check_huge_resize(s, app, wid, case):
    expect(wait_still(s, wid), f"{case}: the window is still")
    since = time.monotonic()
    s.run(["xdotool", "windowsize", wid, str(HUGE), str(HUGE)])
    expect(poll(lambda: app.count(rf"resized to {HUGE}x{HUGE}", since), 60),
           f"{case}: the program sees the size {HUGE} x {HUGE}")

    def bounded():
        _, _, w, h = s.geometry(wid)
        return w <= LARGEST_PAGE and h <= LARGEST_PAGE
    expect(poll(bounded, 60), f"{case}: the window is asked back within {LARGEST_PAGE} a side "
                              f"(it is {s.geometry(wid)[2:]})")
    # With nobody keeping it maximized, a size from outside is the normal
    # state's, which goes home.
    expect(poll(lambda: s.outer_geometry(wid) == home(s), 60),
           f"{case}: the window ends up at {home(s)} (it is {s.outer_geometry(wid)})")
    rss, peak = memory_kb(app.pid)
    expect(rss < MEMORY_CAP_KB and peak < MEMORY_CAP_KB,
           f"{case}: resident memory stays under 1 GB (now {rss // 1024} MB, peak {peak // 1024} MB)")
    full_run(s, wid, case)
    rss, peak = memory_kb(app.pid)
    expect(peak < MEMORY_CAP_KB, f"{case}: and after the run too (peak {peak // 1024} MB)")


def check_wide_screen(program):
    """Under openbox on a screen wider than the largest page, the maximized
    window stays maximized (its size is a real screen's) and settles; beyond
    the largest page it shows the form's colour, black at start."""
    with XSession(width=LARGEST_PAGE + 300, height=600, wm="openbox") as s:
        app = s.launch([program])
        try:
            wid = s.find_window(TITLE_REGEX)
            expect(wid is not None, "wide screen: the window appears")
            expect(wait_still(s, wid), "wide screen: the window settles, nothing loops")
            expect(maximized(s, wid), f"wide screen: it is maximized "
                                      f"({s.net_wm_state(wid).strip()})")
            w, h, rgb = s.client_image(wid)
            expect(w > LARGEST_PAGE, f"wide screen: the client area {w} x {h} is wider than "
                                     f"the largest page")
            beyond = {bytes(rgb[3 * (y * w + x):3 * (y * w + x) + 3])
                      for y in range(0, h, 7) for x in range(LARGEST_PAGE, w, 5)}
            expect(beyond == {b"\0\0\0"}, f"wide screen: beyond the largest page only the "
                                          f"form's colour shows ({sorted(beyond)[:3]})")
            # The column stands at the largest page's right edge, the frame's
            # sides beyond it as ever; its "all" button runs the design.
            left, right, _, _ = s.frame_extents(wid)
            panel_left = left + right + LARGEST_PAGE - 134
            before = s.client_image(wid)
            s.click(wid, panel_left + 7 + 59, 100 + 48)
            expect(poll(lambda: s.client_image(wid) != before, 30),
                   "wide screen: a click on the column's 'all' button changes the page")
        except Failure:
            app.dump()
            raise


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    a = ap.parse_args()
    program = os.path.abspath(a.program)
    app = None
    try:
        with XSession(wm=NO_WM) as s:
            app = s.launch([program])
            wid = s.find_window(TITLE_REGEX)
            expect(wid is not None, "the window appears")
            # From the work area the window fills at start, where growing
            # uncovers nothing; then from home, where it uncovers the screen
            # round it, which the program is asked to paint.
            check_huge_resize(s, app, wid, "from the start")
            check_huge_resize(s, app, wid, "from home")
            quit_program(s, app, wid)
        check_wide_screen(program)
    except Failure as f:
        print("FAILED:", f, flush=True)
        if app is not None:
            print("the program's trace:")
            app.dump()
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
