#!/usr/bin/env python3
"""The X server as the canvas's peer: starts Xvfb with a screen of each size
and runs lumigram_xpeer there, which draws the canvas benchmarks' strokes
with the server into a pixmap of that size and with the canvas, rounds
alternating, and prints per shape the canvas's time and the server's CPU time
per draw (fastest round) and the pixels each changes on a white page.

  bench/x_server_peer.py [--peer build/bench/bench/xpeer/lumigram_xpeer]
                         [--sizes 1920x1080,3840x2160] [--rounds 7]
Needs Xvfb."""

import argparse
import os
import subprocess
import sys
import time


def run_at(peer, size, rounds, display):
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{size}x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        env = dict(os.environ, DISPLAY=display)
        for _ in range(50):  # until it takes connections
            if subprocess.run(["xdpyinfo"], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0:
                break
            time.sleep(0.1)
        out = subprocess.run([peer, str(server.pid), str(rounds)], env=env, check=True,
                             stdout=subprocess.PIPE, text=True).stdout
        return out
    finally:
        server.terminate()
        server.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--peer", default="build/bench/bench/xpeer/lumigram_xpeer")
    parser.add_argument("--sizes", default="1920x1080,3840x2160")
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--display", type=int, default=97,
                        help="the first display number; each size takes the next")
    args = parser.parse_args()
    for i, size in enumerate(args.sizes.split(",")):
        out = run_at(args.peer, size, args.rounds, f":{args.display + i}")
        lines = out.splitlines()
        print("\n".join(lines if i == 0 else lines[1:]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
