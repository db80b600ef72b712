#!/usr/bin/env python3
"""Takes a screenshot of each of the four designs from the real program.

The program runs maximized under Xvfb with openbox. For each design the
script clicks the "?" button, then the design's button in the chooser, waits
until the design's animation has drawn its last step, and writes the window
to OUTPUT_DIR/<design>.png.

Usage: scripts/screenshots.py [OUTPUT_DIR] [--program PATH] [--screen WxH]
OUTPUT_DIR defaults to docs/screenshots; the program to build/release/app/lumigram.
Needs Xvfb, openbox, xdotool, xprop, xwininfo and ImageMagick's import.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent

# Control column: its width, and the centre of the "?" button inside it.
BUTTON_PANEL_WIDTH = 134
CHOOSE_BUTTON = (54 + 66 // 2, 6 + 36 // 2)
# Chooser panel, centred on the page; centres of its design buttons inside it.
CHOOSER_SIZE = (378, 265)
DESIGNS = [
    ("rectangles-circles", (133 + 114 // 2, 77 + 114 // 2)),
    ("hexagons-circles", (253 + 114 // 2, 117 + 114 // 2)),
    ("triangles-circles", (12 + 114 // 2, 117 + 114 // 2)),
    ("a-bunch", (73 + 105 // 2, 16 + 26 // 2)),
]

TIMEOUT = 30.0
# Two captures this far apart that are the same mean the animation has ended:
# a running one draws a new shape every 40 ms.
STILL_INTERVAL = 0.5


class Failure(Exception):
    pass


def run(env, *args):
    return subprocess.run(args, env=env, check=True, capture_output=True, text=True).stdout


def poll(what, test, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = test()
        if result:
            return result
        time.sleep(0.05)
    raise Failure(f"timed out waiting for {what}")


def start_xvfb(screen, processes):
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{screen}x24", "-nolisten", "tcp"],
        pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
    processes.append(xvfb)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise Failure("Xvfb did not start")
    env = dict(os.environ, DISPLAY=f":{number}", QT_QPA_PLATFORM="xcb")
    env.pop("WAYLAND_DISPLAY", None)
    return env


def start_openbox(env, processes):
    processes.append(subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    poll("openbox", lambda: "window id" in run(env, "xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))


def find_window(env):
    def search():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Lumigram "],
                               env=env, capture_output=True, text=True).stdout.split()
        return found[0] if found else None
    return poll("the program's window", search)


def client_geometry(env, window):
    """Client width and height, and the window manager's frame extents."""
    info = run(env, "xwininfo", "-id", window)
    width = int(re.search(r"Width: (\d+)", info).group(1))
    height = int(re.search(r"Height: (\d+)", info).group(1))
    extents = run(env, "xprop", "-id", window, "_NET_FRAME_EXTENTS")
    numbers = [int(n) for n in re.findall(r"\d+", extents.split("=", 1)[-1])]
    left, right = (numbers[0], numbers[1]) if len(numbers) == 4 else (0, 0)
    return width, height, left + right


def wait_maximized(env, window):
    def maximized():
        state = run(env, "xprop", "-id", window, "_NET_WM_STATE")
        return "_NET_WM_STATE_MAXIMIZED_VERT" in state
    poll("the window to be maximized", maximized)
    # The size follows the state change: wait until it holds.
    last = [None]

    def settled():
        now = client_geometry(env, window)
        same = now == last[0]
        last[0] = now
        return same
    poll("the window size to settle", settled)


def capture(env, window):
    return subprocess.run(["import", "-window", window, "-depth", "8", "rgb:-"],
                          env=env, check=True, capture_output=True).stdout


def wait_still(env, window, unlike=None):
    """Waits until the window stops changing and differs from `unlike`."""
    def still():
        first = capture(env, window)
        time.sleep(STILL_INTERVAL)
        second = capture(env, window)
        return second if first == second and second != unlike else None
    return poll("the window to stop changing", still)


def click(env, window, x, y):
    run(env, "xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1")


def take_screenshots(env, program, out_dir, processes):
    processes.append(subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL))
    window = find_window(env)
    wait_maximized(env, window)
    frame = wait_still(env, window)

    width, height, frame_sides = client_geometry(env, window)
    # The control column sits against the right edge of the outer window.
    panel_left = width + frame_sides - BUTTON_PANEL_WIDTH
    page_centre = ((panel_left - 2) // 2, height // 2)
    chooser = (page_centre[0] - CHOOSER_SIZE[0] // 2, page_centre[1] - CHOOSER_SIZE[1] // 2)

    for name, (x, y) in DESIGNS:
        click(env, window, panel_left + CHOOSE_BUTTON[0], CHOOSE_BUTTON[1])
        frame = wait_still(env, window, unlike=frame)
        click(env, window, chooser[0] + x, chooser[1] + y)
        frame = wait_still(env, window, unlike=frame)
        path = out_dir / f"{name}.png"
        run(env, "import", "-window", window, f"png:{path}")
        print(f"{path} ({width}x{height})")


def default_program():
    for build in ("release", "default"):
        candidate = REPO / "build" / build / "app" / "lumigram"
        if candidate.exists():
            return candidate
    return REPO / "build" / "release" / "app" / "lumigram"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out_dir", nargs="?", default=str(REPO / "docs" / "screenshots"))
    parser.add_argument("--program", default=str(default_program()))
    parser.add_argument("--screen", default="1024x768", help="Xvfb screen size, WxH")
    args = parser.parse_args()

    for tool in ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} not found: run scripts/install-deps.sh test")
    if not os.access(args.program, os.X_OK):
        sys.exit(f"{args.program} is not an executable: build the program first")
    out_dir = Path(args.out_dir)
    out_dir.mkdir(parents=True, exist_ok=True)

    processes = []
    try:
        with tempfile.TemporaryDirectory() as home:
            env = start_xvfb(args.screen, processes)
            env["HOME"] = home  # keeps openbox and Qt settings of the user out
            start_openbox(env, processes)
            take_screenshots(env, args.program, out_dir, processes)
    except (Failure, subprocess.CalledProcessError) as error:
        sys.exit(f"screenshots: {error}")
    finally:
        for process in reversed(processes):
            process.terminate()
            process.wait()


if __name__ == "__main__":
    main()
