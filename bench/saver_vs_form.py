#!/usr/bin/python3
"""The screensaver hack beside the form, measured from outside under Xvfb
with openbox at each screen size:

  form      every design's animation run from the chooser in the maximized
            window (as bench/end_to_end.py runs them): the program's CPU per
            40 ms tick while the designs build, and its peak resident memory
  saver     lumigram-saver on the root window showing every design in turn
            with no pause (a design built, the next begun at once) for
            --seconds: its CPU per 40 ms tick, and its peak resident memory

and beside each the X server's CPU per tick, which the copies to the window
cost there.

CPU is all threads' time from /proc (the scheduler's nanosecond counts); the
share of one core is that time over the 40 ms a tick lasts.

usage: bench/saver_vs_form.py [--program PATH] [--saver PATH]
                              [--sizes 1920x1080,3840x2160] [--seconds 20]
Needs what bench/end_to_end.py needs (run it with Debian's /usr/bin/python3)."""

import argparse
import sys
import time
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(REPO / "tests" / "system"))
import end_to_end as e2e  # noqa: E402
from xsession import XSession, poll  # noqa: E402
TICK = 0.040


def peak_memory_mb(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def form(program, size):
    with XSession(*size) as s:
        app = s.start([program], stdout=e2e.subprocess_devnull(), stderr=e2e.subprocess_devnull())
        wid = s.find_window("^Lumigram V3")
        if wid is None:
            raise RuntimeError("the window did not appear")
        poll(lambda: "MAXIMIZED_HORZ" in s.net_wm_state(wid), 10)
        time.sleep(0.5)
        win = e2e.Window(s, wid)
        win.until_quiet()
        pids = [app.pid, s.procs[0].pid]
        rows = [e2e.measure_design(win, pids, name, button) for name, button in e2e.DESIGNS]
        memory = peak_memory_mb(app.pid)
        app.terminate()
        app.wait(10)
    ticks = sum(r["ticks"] for r in rows)
    cpu = sum(r["prog ms"] * r["ticks"] for r in rows) / ticks
    server = sum(r["X ms"] * r["ticks"] for r in rows) / ticks
    return cpu, server, memory


def saver(program, size, seconds):
    with XSession(*size) as s:
        hack = s.start([program, "-root", "-pause", "0"], stdout=e2e.subprocess_devnull(),
                       stderr=e2e.subprocess_devnull())
        pids = [hack.pid, s.procs[0].pid]
        time.sleep(1)
        start, t0 = [e2e.cpu_seconds(p) for p in pids], time.monotonic()
        time.sleep(seconds)
        end, t1 = [e2e.cpu_seconds(p) for p in pids], time.monotonic()
        memory = peak_memory_mb(hack.pid)
        hack.terminate()
        hack.wait(10)
    ticks = (t1 - t0) / TICK
    return 1e3 * (end[0] - start[0]) / ticks, 1e3 * (end[1] - start[1]) / ticks, memory


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--program", default=str(REPO / "build" / "release" / "app" / "lumigram"))
    ap.add_argument("--saver", default=str(REPO / "build" / "release" / "saver" / "lumigram-saver"))
    ap.add_argument("--sizes", default="1920x1080,3840x2160")
    ap.add_argument("--seconds", type=float, default=20)
    args = ap.parse_args()
    print("| screen | program | CPU ms per tick | share of a core | X server ms per tick "
          "| peak memory MB |")
    print("|---|---|---|---|---|---|")
    for text in args.sizes.split(","):
        size = tuple(int(v) for v in text.split("x"))
        for name, (cpu, server, memory) in (("form", form(args.program, size)),
                                            ("saver", saver(args.saver, size, args.seconds))):
            print(f"| {text} | {name} | {cpu:.2f} | {100 * cpu / (1e3 * TICK):.0f} % "
                  f"| {server:.2f} | {memory:.0f} |", flush=True)


if __name__ == "__main__":
    main()
