#!/usr/bin/env python3
"""Starts the real program where it cannot open its window: without a display,
and with a platform plugin that does not exist. Each must end with one line on
stderr that names the reason, a non-zero exit status, and no crash."""

import os
import signal
import subprocess
import sys

CASES = [
    ("no display", {"QT_QPA_PLATFORM": "xcb"}, ["DISPLAY", "WAYLAND_DISPLAY"], "display"),
    ("display gone", {"QT_QPA_PLATFORM": "xcb", "DISPLAY": ":4093"}, ["WAYLAND_DISPLAY"], "display"),
    ("missing plugin", {"QT_QPA_PLATFORM": "nosuchplugin"}, [], "nosuchplugin"),
]


def run(exe, extra, unset):
    env = dict(os.environ)
    for name in unset:
        env.pop(name, None)
    env.update(extra)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    return subprocess.run([exe], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                          text=True, timeout=30)


def check(name, result, word):
    faults = []
    lines = [l for l in result.stderr.splitlines() if l.strip()]
    if result.returncode == 0:
        faults.append("exit status 0")
    if result.returncode < 0 or result.returncode >= 128:
        code = -result.returncode if result.returncode < 0 else result.returncode - 128
        faults.append(f"ended by signal {signal.Signals(code).name}")
    if len(lines) != 1:
        faults.append(f"{len(lines)} lines on stderr instead of one")
    elif not lines[0].startswith("lumigram: ") or word not in lines[0]:
        faults.append(f"the line does not say what failed: {lines[0]!r}")
    if result.stdout.strip():
        faults.append("output on stdout")
    print(f"{name}: exit {result.returncode}, stderr {result.stderr.strip()!r}")
    return [f"{name}: {f}" for f in faults]


def main():
    exe = sys.argv[1]
    faults = []
    for name, extra, unset, word in CASES:
        faults += check(name, run(exe, extra, unset), word)
    for f in faults:
        print("FAIL " + f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
