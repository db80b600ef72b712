#!/usr/bin/env python3
"""Random clicks on the real program's own window, under Xvfb and openbox, for
a given time; then the program must still be alive and answer a click on the
colour-reverse label by inverting the page.

    xvfb_click_storm.py PROGRAM [--duration SECONDS] [--seed N]

Standard library only. The quit button is never clicked; everything else in
the client area is fair game, controls and page alike. A sanitizer report on
the program's stderr fails the run."""

import argparse
import os
import random
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "system"))
from xsession import XSession, poll  # noqa: E402

PANEL_WIDTH = 134          # ButtonPanel, against the outer right edge
QUIT = (12, 6, 36, 36)     # QuitButton inside ButtonPanel
REVERSE = (4, 301, 126, 49)  # reverseLabel, from ButtonPanel's left edge
CLICKS_PER_BATCH = 8
REPORTS = ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer")


class Window:
    def __init__(self, session, wid):
        self.s = session
        self.wid = wid
        self.refresh()

    def refresh(self):
        self.x, self.y, self.w, self.h = self.s.geometry(self.wid)
        left, right, _, _ = self.s.frame_extents(self.wid)
        # The panel's left edge in client coordinates follows the outer width.
        self.panel = self.w + left + right - PANEL_WIDTH

    def on_quit(self, x, y):
        qx, qy, qw, qh = QUIT
        qx += self.panel
        return qx - 4 <= x < qx + qw + 4 and qy - 4 <= y < qy + qh + 4

    def random_point(self, rng):
        while True:
            if rng.random() < 0.6:
                x = rng.randrange(max(1, self.panel), max(self.panel + 1, self.w))
            else:
                x = rng.randrange(0, max(1, self.w))
            y = rng.randrange(0, max(1, self.h))
            if not self.on_quit(x, y):
                return x, y

    def click_batch(self, points, rng=None):
        """Clicks one after the other, some quick enough to pair as double clicks."""
        args = ["xdotool"]
        for x, y in points:
            delay = rng.choice((1, 10, 40, 120)) if rng else 50
            args += ["mousemove", str(self.x + x), str(self.y + y),
                     "click", "--delay", str(delay), "1"]
        self.s.run(args, check=False)


def still_pixel(s, wid, x, y, timeout=20):
    """The pixel once two readings 0.3 s apart agree (the animation has ended)."""
    last = [s.pixel(wid, x, y)]

    def settled():
        time.sleep(0.3)
        now = s.pixel(wid, x, y)
        same = now == last[0]
        last[0] = now
        return now if same else None
    return poll(settled, timeout, step=0)


def sanitizer_report(path):
    with open(path, errors="replace") as f:
        text = f.read()
    return next((line for line in text.splitlines() if any(r in line for r in REPORTS)), None)


def storm(program, duration, seed, log):
    rng = random.Random(seed)
    with XSession(1280, 800) as s, open(log, "w") as err:
        s.env.update(ASAN_OPTIONS="detect_leaks=0:abort_on_error=1",
                     UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
        proc = s.launch([program], stdout=err, sink=err)
        wid = s.find_window("^Lumigram")
        if wid is None:
            return "the window did not appear"
        win = Window(s, wid)
        clicks = 0
        deadline = time.monotonic() + duration
        while time.monotonic() < deadline:
            if proc.poll() is not None:
                return f"the program ended (status {proc.returncode}) after {clicks} clicks"
            win.click_batch([win.random_point(rng) for _ in range(CLICKS_PER_BATCH)], rng)
            clicks += CLICKS_PER_BATCH
            win.refresh()
        if proc.poll() is not None:
            return f"the program ended (status {proc.returncode}) after {clicks} clicks"
        print(f"click storm: {clicks} clicks in {duration} s (seed {seed})")
        # Still answering: the reverse label inverts the page.
        probe = (3, 3)
        before = still_pixel(s, wid, *probe)
        if before is None:
            return "the page never came to rest"
        rx, ry, rw, rh = REVERSE
        win.click_batch([(win.panel + rx + rw // 2, ry + rh // 2)])
        want = tuple(255 - v for v in before)
        after = poll(lambda: s.pixel(wid, *probe) == want, 10)
        if not after:
            return f"the page did not invert after the final click: {before} -> {s.pixel(wid, *probe)}"
        if proc.poll() is not None:
            return "the program ended after the final click"
        proc.terminate()
        proc.wait(10)
    report = sanitizer_report(log)
    if report is not None:
        return "sanitizer: " + report
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--duration", type=float, default=120)
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--log", default=None, help="where the program's output goes")
    a = ap.parse_args()
    seed = a.seed if a.seed is not None else random.randrange(1 << 30)
    log = a.log or os.path.join(os.environ.get("TMPDIR", "/tmp"), f"click-storm-{os.getpid()}.log")
    fault = storm(a.program, a.duration, seed, log)
    if fault:
        print(f"FAIL (seed {seed}): {fault}; program output in {log}")
        return 1
    print(f"click storm: alive and answering (seed {seed})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
