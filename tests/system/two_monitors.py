#!/usr/bin/env python3
"""The real program on a desktop of two monitors side by side (Xvfb with
xrandr monitors, under openbox): restored from maximized, the window is
800 x 600 centred on the monitor it was maximized on, the right one as much
as the left one.

usage: two_monitors.py LUMIGRAM"""

import sys

from xsession import XSession, poll

MONITOR = (1024, 768)
MONITORS = [(*MONITOR, 0, 0), (*MONITOR, MONITOR[0], 0)]


def home_on(monitor):
    w, h, x, y = monitor
    return (x + (w - 800) // 2, y + (h - 600) // 2, 800, 600)


def main():
    program = sys.argv[1]
    faults = []
    with XSession(2 * MONITOR[0], MONITOR[1], monitors=MONITORS) as s:
        app = s.start([program])
        wid = s.find_window("^Lumigram V3")
        if wid is None:
            print("FAILED: the main window does not appear")
            return 1
        poll(lambda: "MAXIMIZED_HORZ" in s.net_wm_state(wid), 10)
        for monitor in (MONITORS[1], MONITORS[0], MONITORS[1]):
            # Onto the monitor while normal, maximized there, then restored.
            s.set_maximized(wid, False)
            poll(lambda: "MAXIMIZED_HORZ" not in s.net_wm_state(wid), 10)
            s.run(["xdotool", "windowmove", wid, str(monitor[2] + 100), str(monitor[3] + 50)])
            poll(lambda: s.outer_geometry(wid)[0] // MONITOR[0] == monitor[2] // MONITOR[0], 10)
            s.set_maximized(wid, True)
            maximized = (monitor[2], monitor[3], *MONITOR)
            if not poll(lambda: s.outer_geometry(wid) == maximized, 10):
                faults.append(f"maximized on the monitor at x={monitor[2]}, the window is "
                              f"{s.outer_geometry(wid)}, not {maximized}")
                continue
            s.set_maximized(wid, False)
            home = home_on(monitor)
            ok = poll(lambda: s.outer_geometry(wid) == home, 10)
            print(f"{'ok' if ok else 'FAIL'}: restored from the monitor at x={monitor[2]}, "
                  f"the window is {s.outer_geometry(wid)}, expected {home}")
            if not ok:
                faults.append(f"restored on the monitor at x={monitor[2]}: {s.outer_geometry(wid)}")
        app.terminate()
        app.wait(10)
    for f in faults:
        print("FAILED:", f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
