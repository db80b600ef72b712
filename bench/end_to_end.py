#!/usr/bin/python3
"""The real program, measured from outside: under Xvfb with openbox at each
screen size, it runs every design's animation (the "?" button, then the
design's button in the chooser) and reports per design

  ticks/s      animation steps that reached the window per second, from the
               first tick to the last
  1st ms       from the repaint on the window to the first tick
  prog ms      the program's CPU time per tick (all its threads, /proc)
  X ms         the X server's CPU time per tick
  KB/tick      bytes copied to the window per tick (4 bytes a pixel of the
               window's X damage rectangles)

and then the time from a swatch click to the repainted page on the window
(the median of five clicks). A tick is a burst of X damage on the window:
the ticks are 40 ms apart, so damage closer together than 12 ms belongs to
one tick. Ticks are told apart by the X server's time stamp on each damage
event, not by when this script reads it: at 8K a tick brings thousands of
rectangles, and a script that falls behind reading them would merge ticks. Give --baseline another build to measure both in the same run.

usage: bench/end_to_end.py [--program PATH] [--baseline PATH]
                           [--sizes 1920x1080,3840x2160,8192x8192]
Needs Xvfb, openbox, xdotool, xprop, xwininfo and python3-xlib (run it with
Debian's /usr/bin/python3, which has that module)."""

import argparse
import os
import select
import statistics
import sys
import time
from pathlib import Path

from Xlib import X, display
from Xlib.ext import damage, xtest

REPO = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(REPO / "tests" / "system"))
from xsession import XSession, poll  # noqa: E402

BUTTON_PANEL_WIDTH = 134
CHOOSE_BUTTON = (87, 24)
CHOOSER_SIZE = (378, 265)
DESIGNS = [("box", (190, 134)), ("hex", (310, 174)), ("tri2", (69, 174)), ("bunch", (125, 29))]
# Centres of the red and the teal swatch in the control column.
SWATCHES = [(21, 371), (51, 371)]
TICK_GAP = 0.012
QUIET = 0.6  # no damage this long: the animation has run out


def cpu_seconds(pid):
    """CPU time of all the process's threads, from the scheduler's nanosecond
    counts (the clock-tick counts of /proc/PID/stat are too coarse for a tick)."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat", encoding="ascii") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that ended meanwhile
    return total / 1e9


class Window:
    """The program's window: its client area and an X damage watch on it."""

    def __init__(self, session, wid):
        self.session = session
        self.wid = int(wid, 0) if isinstance(wid, str) else wid
        self.dpy = display.Display(session.display)
        self.dpy.damage_query_version()
        self.win = self.dpy.create_resource_object("window", self.wid)
        self.watch = self.win.damage_create(damage.DamageReportRawRectangles)
        left, right, _, _ = session.frame_extents(wid)
        self.x, self.y, self.width, self.height = session.geometry(wid)
        panel_left = left + self.width + right - BUTTON_PANEL_WIDTH
        self.panel_left = panel_left
        self.page_area = (panel_left - 2) * self.height
        self.center = ((panel_left - 2) // 2, self.height // 2)

    def click(self, x, y):
        """A left click at client (x, y), sent through XTEST; returns when sent."""
        root = self.dpy.screen().root
        xtest.fake_input(self.dpy, X.MotionNotify, x=self.x + x, y=self.y + y, root=root)
        xtest.fake_input(self.dpy, X.ButtonPress, 1)
        xtest.fake_input(self.dpy, X.ButtonRelease, 1)
        self.dpy.sync()
        return time.monotonic()

    def events(self, timeout):
        """(receipt time, area, server time) of each damage rectangle that has
        come, waiting up to timeout seconds for the first; times in seconds."""
        out = []
        deadline = time.monotonic() + timeout
        while not out:
            while self.dpy.pending_events():
                e = self.dpy.next_event()
                if e.type == self.dpy.extension_event.DamageNotify:
                    out.append((time.monotonic(), e.area.width * e.area.height,
                                e.timestamp / 1e3))
            left = deadline - time.monotonic()
            if out or left <= 0:
                return out
            select.select([self.dpy.fileno()], [], [], left)
        return out

    def until_quiet(self, quiet=QUIET, limit=120):
        """Every damage rectangle until none comes for `quiet` seconds."""
        out = []
        end = time.monotonic() + limit
        while time.monotonic() < end:
            got = self.events(quiet)
            if not got:
                break
            out += got
        return out


RECEIPT, SERVER = 0, 2


def bursts(events, clock=RECEIPT):
    """Groups damage rectangles into bursts by one of their times:
    (first time, last time, area)."""
    out = []
    for e in events:
        t, area = e[clock], e[1]
        if out and t - out[-1][1] < TICK_GAP:
            first, _, total = out[-1]
            out[-1] = (first, t, total + area)
        else:
            out.append((t, t, area))
    return out


def measure_design(win, pids, name, button):
    chooser = (win.center[0] - CHOOSER_SIZE[0] // 2, win.center[1] - CHOOSER_SIZE[1] // 2)
    win.click(win.panel_left + CHOOSE_BUTTON[0], CHOOSE_BUTTON[1])
    win.until_quiet(0.3)
    win.click(chooser[0] + button[0], chooser[1] + button[1])
    # The repaint: the first burst that covers most of the page.
    events = []
    repaint = None
    while repaint is None:
        got = win.events(5)
        if not got:
            raise RuntimeError(f"{name}: no repaint reached the window")
        events += got
        for i, b in enumerate(bursts(events)):
            if b[2] >= win.page_area // 2:
                repaint = (i, b)
                break
    # CPU from the end of the repaint burst: wait it out first.
    events += win.events(TICK_GAP * 2)
    while bursts(events)[repaint[0]][1] > time.monotonic() - TICK_GAP:
        events += win.events(TICK_GAP)
    start_cpu = [cpu_seconds(p) for p in pids]
    events += win.until_quiet()
    end_cpu = [cpu_seconds(p) for p in pids]
    # The same bursts on the server's clock; it has a millisecond's grain.
    served = bursts(events, SERVER)
    first = next(i for i, b in enumerate(served) if b[2] >= win.page_area // 2)
    ticks = served[first + 1:]
    if len(ticks) < 2:
        raise RuntimeError(f"{name}: the animation did not run")
    span = ticks[-1][0] - ticks[0][0]
    n = len(ticks)
    return {
        "design": name,
        "ticks": n,
        "ticks/s": (n - 1) / span,
        "1st ms": 1e3 * (ticks[0][0] - served[first][1]),
        "prog ms": 1e3 * (end_cpu[0] - start_cpu[0]) / n,
        "X ms": 1e3 * (end_cpu[1] - start_cpu[1]) / n,
        "KB/tick": 4 * sum(t[2] for t in ticks) / n / 1024,
    }


def swatch_to_screen(win):
    times = []
    for i in range(5):
        x, y = SWATCHES[i % 2]
        sent = win.click(win.panel_left + x, y)
        shown = None
        events = []
        while shown is None:
            got = win.events(5)
            if not got:
                raise RuntimeError("a swatch click did not reach the window")
            events += got
            for b in bursts(events):
                if b[2] >= win.page_area // 2:
                    shown = b[0]
                    break
        times.append(1e3 * (shown - sent))
        win.until_quiet()
    return statistics.median(times)


def measure(program, size):
    w, h = size
    with XSession(w, h) as s:
        app = s.start([program], stdout=subprocess_devnull(), stderr=subprocess_devnull())
        wid = s.find_window("^Lumigram V3")
        if wid is None:
            raise RuntimeError("the window did not appear")
        poll(lambda: "MAXIMIZED_HORZ" in s.net_wm_state(wid), 10)
        time.sleep(0.5)
        win = Window(s, wid)
        win.until_quiet()
        pids = [app.pid, s.procs[0].pid]
        rows = [measure_design(win, pids, name, button) for name, button in DESIGNS]
        swatch = swatch_to_screen(win)
        app.terminate()
        app.wait(10)
        return (win.width, win.height), rows, swatch


def subprocess_devnull():
    return open(os.devnull, "w", encoding="ascii")


COLUMNS = ["ticks/s", "1st ms", "prog ms", "X ms", "KB/tick"]


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--program", default=str(REPO / "build" / "release" / "app" / "lumigram"))
    ap.add_argument("--baseline", help="another build, measured in the same run")
    ap.add_argument("--sizes", default="1920x1080,3840x2160,8192x8192")
    args = ap.parse_args()
    programs = [("this", args.program)] + ([("baseline", args.baseline)] if args.baseline else [])
    sizes = [tuple(int(v) for v in s.split("x")) for s in args.sizes.split(",")]
    print(f"| screen | client | build | design | ticks | " + " | ".join(COLUMNS) + " |")
    print("|---" * (5 + len(COLUMNS)) + "|")
    for size in sizes:
        swatches = []
        for label, program in programs:
            client, rows, swatch = measure(program, size)
            swatches.append((label, swatch))
            for r in rows:
                values = " | ".join(f"{r[c]:.2f}" if c != "KB/tick" else f"{r[c]:.0f}"
                                    for c in COLUMNS)
                print(f"| {size[0]}x{size[1]} | {client[0]}x{client[1]} | {label} | "
                      f"{r['design']} | {r['ticks']} | {values} |", flush=True)
        for label, swatch in swatches:
            print(f"swatch click to screen at {size[0]}x{size[1]} ({label}): {swatch:.0f} ms",
                  flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
