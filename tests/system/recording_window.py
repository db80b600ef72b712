#!/usr/bin/env python3
"""A recording in a real window under a real window manager: Ctrl+R starts
it, a resize from outside (asked for while the window manager is frozen, so
it comes late) ends it there, the save dialog asks for the name it proposes,
and Return saves an animated GIF whose frames and delays are whole. The
program keeps running at the new size.

usage: recording_window.py LUMIGRAM --wm openbox|fluxbox"""

import argparse
import glob
import os
import re
import struct
import sys
import time

from xsession import XSession, poll

TITLE_REGEX = "^Lumigram V3"
DIALOG_REGEX = "^Save the recording"
NAME = re.compile(r"^lumigram-\d{8}-\d{6}\.gif$")
NEW_SIZE = (900, 640)
HOME_OUTER = (800, 600)


class Failure(Exception):
    pass


def sub_blocks(data, at):
    """The offset past a chain of GIF data sub-blocks starting at `at`."""
    while True:
        if at >= len(data):
            raise Failure("the GIF ends inside a block")
        n = data[at]
        at += 1 + n
        if n == 0:
            return at


def gif_frames(data):
    """(width, height, frame count, delays in hundredths) of a whole GIF."""
    if data[:6] != b"GIF89a" or len(data) < 13:
        raise Failure(f"not a GIF89a: {data[:6]!r}")
    width, height, flags = struct.unpack_from("<HHB", data, 6)
    at = 13 + (3 << ((flags & 7) + 1) if flags & 0x80 else 0)
    frames, delays = 0, []
    while at < len(data):
        kind = data[at]
        if kind == 0x3B:
            return width, height, frames, delays
        if kind == 0x21:
            if data[at + 1] == 0xF9:
                delays.append(struct.unpack_from("<H", data, at + 4)[0])
            at = sub_blocks(data, at + 2)
        elif kind == 0x2C:
            flags = data[at + 9]
            at += 10 + (3 << ((flags & 7) + 1) if flags & 0x80 else 0)
            at = sub_blocks(data, at + 1)
            frames += 1
        else:
            raise Failure(f"unknown GIF block 0x{kind:02x} at {at}")
    raise Failure("the GIF has no trailer")


def files_under(folder):
    return [os.path.join(d, f) for d, _, names in os.walk(folder) for f in names]


def activate(s, wid):
    s.run(["xdotool", "windowactivate", "--sync", wid], check=False)


def run(program, wm):
    with XSession(1280, 800, wm=wm) as s:
        app = s.launch([program])
        wid = s.find_window(TITLE_REGEX)
        if wid is None:
            raise Failure("the main window does not appear")
        # It starts maximized, where a window manager keeps its size.
        maximized = s.geometry(wid)[2:]
        s.set_maximized(wid, False)
        if not poll(lambda: s.geometry(wid)[2:] != maximized, 20):
            raise Failure("the window stays maximized")
        time.sleep(1)
        home = s.env["HOME"]
        before = set(files_under(home))
        activate(s, wid)
        started = time.monotonic()
        s.run(["xdotool", "key", "ctrl+r"])
        s.run(["xdotool", "key", "ctrl+n"])
        s.run(["xdotool", "key", "2"])
        time.sleep(1.5)
        # The resize waits in the server until the window manager wakes.
        s.stop_wm()
        try:
            s.run(["xdotool", "windowsize", wid, str(NEW_SIZE[0]), str(NEW_SIZE[1])])
            time.sleep(1)
        finally:
            s.resume_wm()
        dialog = s.find_window(DIALOG_REGEX)
        if dialog is None:
            raise Failure("a resize while recording opened no save dialog")
        length = time.monotonic() - started
        activate(s, dialog)
        s.run(["xdotool", "key", "Return"])
        saved = poll(lambda: glob.glob(os.path.join(home, "**", "lumigram-*.gif"), recursive=True),
                     20)
        if not saved:
            raise Failure(f"no recording was saved under {home}")
        name = os.path.basename(saved[0])
        if not NAME.match(name):
            raise Failure(f"the recording is named {name}")
        with open(saved[0], "rb") as f:
            width, height, frames, delays = gif_frames(f.read())
        total = sum(delays) / 100
        print(f"ok: {name}: {width}x{height}, {frames} frames over {total:.2f} s "
              f"(recorded for at most {length:.2f} s)")
        if frames < 2 or len(delays) != frames:
            raise Failure(f"{frames} frames with {len(delays)} delays")
        if not 0 < total <= length + 0.5:
            raise Failure(f"the delays add up to {total:.2f} s of a {length:.2f} s recording")
        if app.proc.poll() is not None:
            raise Failure("the program ended")
        # Beside the recording, the program keeps only the folder of the save,
        # for the next run's dialog, and the toolkit's dialog a file of its own.
        kept = os.path.join(s.env.get("XDG_CONFIG_HOME", os.path.join(home, ".config")),
                            "lumigram.conf")
        # The folder is kept once the recording is in place, a moment later.
        expected = f"last-folder={os.path.dirname(saved[0])}\n"
        if poll(lambda: read_text(kept) == expected, 20) is not True:
            raise Failure(f"{kept} does not name the folder of {saved[0]}: {read_text(kept)!r}")
        others = [p for p in set(files_under(home)) - before
                  if p not in (saved[0], kept) and not p.endswith("QtProject.conf")]
        if others:
            raise Failure(f"files left behind: {others}")
        # In the normal state the form asks for its home size again (800 x
        # 600) after a resize from outside; either size is its own.
        left, right, top, bottom = s.frame_extents(wid)
        home_size = (HOME_OUTER[0] - left - right, HOME_OUTER[1] - top - bottom)
        size = tuple(s.geometry(wid)[2:])
        if size not in (NEW_SIZE, home_size):
            raise Failure(f"the window is {size[0]}x{size[1]} after the resize to {NEW_SIZE}")
        print(f"ok: the window goes on at {size[0]}x{size[1]}")


def read_text(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except OSError:
        return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--wm", default="openbox")
    a = ap.parse_args()
    try:
        run(os.path.abspath(a.program), a.wm)
    except Failure as f:
        print("FAILED:", f, flush=True)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
