#!/usr/bin/env python3
"""The real program on a desktop of two monitors side by side (Xvfb with
xrandr monitors, under openbox, which opens a window on the monitor under the
pointer): started on either monitor it comes up maximized there, and restored
it is placed centred on that monitor, not on the whole desktop.

usage: two_monitors.py LUMIGRAM"""

import signal
import sys
import time

from xsession import XSession, poll

MONITOR = (1024, 768)
MONITORS = [(*MONITOR, 0, 0), (*MONITOR, MONITOR[0], 0)]


def restore_on(s, program, monitor, slow_wm=False):
    """Starts the program with the pointer on the monitor; returns faults.
    slow_wm: the window manager is stopped while the restore is asked for and
    for half a second after, as a busy one would be."""
    w, h, x, y = monitor
    s.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2)])
    app = s.launch([program])
    try:
        wid = s.find_window("^Lumigram V3")
        if wid is None:
            return ["the main window does not appear"]
        maximized = (x, y, w, h)
        if not poll(lambda: s.outer_geometry(wid) == maximized, 10):
            return [f"started on the monitor at x={x}, the window is {s.outer_geometry(wid)}, "
                    f"not maximized there {maximized}"]
        wm = s.procs[1]  # after the X server: the window manager
        if slow_wm:
            wm.send_signal(signal.SIGSTOP)
        try:
            s.set_maximized(wid, False)
            if slow_wm:
                time.sleep(0.5)
        finally:
            if slow_wm:
                wm.send_signal(signal.SIGCONT)
        # The place is what this test is about; the outer size is the
        # placement's own (real_window checks it), and a frame that the window
        # manager reports late can leave it off by the frame for a while.
        home = (x + (w - 800) // 2, y + (h - 600) // 2)
        ok = poll(lambda: s.outer_geometry(wid)[:2] == home, 10)
        print(f"{'ok' if ok else 'FAIL'}: restored on the monitor at x={x}"
              f"{' (window manager slowed)' if slow_wm else ''}, "
              f"the window is {s.outer_geometry(wid)}, expected at {home}")
        return [] if ok else [f"restored on the monitor at x={x}: {s.outer_geometry(wid)}"]
    finally:
        app.terminate()
        app.wait(10)


def main():
    program = sys.argv[1]
    faults = []
    with XSession(2 * MONITOR[0], MONITOR[1], monitors=MONITORS) as s:
        for monitor in (MONITORS[1], MONITORS[0]):
            faults += restore_on(s, program, monitor)
        faults += restore_on(s, program, MONITORS[1], slow_wm=True)
    for f in faults:
        print("FAILED:", f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
