#!/usr/bin/env python3
"""The heaviest repaint and the largest tick at 1920 x 1080: the native build
against WebAssembly in Debian's headless chromium, side by side, and the time
from the start of the page load to its first picture.

Usage: bench/web_vs_native.py [--native build/bench/bench/web/web_bench]
                              [--bench-site build/web/bench-site] [--site build/web/site]
                              [--rounds 3]
Build first: cmake --preset bench && cmake --build --preset bench
             cmake --preset web && cmake --build --preset web
"""
import argparse
import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
import browser_test  # noqa: E402
import cdp  # noqa: E402


def parse(text):
    times = {}
    for line in text.splitlines():
        parts = line.split()
        if len(parts) == 2:
            times[parts[0]] = float(parts[1])
    return times


def fastest(runs):
    """Each case's fastest time over several runs."""
    best = {}
    for times in runs:
        for name, t in times.items():
            best[name] = min(t, best.get(name, t))
    return best


def wasm_times(page, bench_site):
    server, url = browser_test.serve(bench_site)
    try:
        page.navigate(url)
        page.wait_for("document.getElementById('out') && "
                      "document.getElementById('out').textContent.includes('done')", 600, 0.2)
        return parse(page.evaluate("document.getElementById('out').textContent"))
    finally:
        server.shutdown()


def first_picture(page, site, runs=5):
    server, url = browser_test.serve(site)
    try:
        found = []
        for _ in range(runs):
            page.set_viewport(1920, 1080)
            page.evaluate("window.staleTestPage = true")
            page.navigate(url + "?t=" + str(time.monotonic()))
            page.wait_for("!window.staleTestPage && window.lumigramFirstPicture !== undefined", 30)
            found.append(page.evaluate("window.lumigramFirstPicture"))
        return sorted(found)[len(found) // 2]
    finally:
        server.shutdown()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--native", default=os.path.join(ROOT, "build/bench/bench/web/web_bench"))
    parser.add_argument("--bench-site", default=os.path.join(ROOT, "build/web/bench-site"))
    parser.add_argument("--site", default=os.path.join(ROOT, "build/web/site"))
    parser.add_argument("--rounds", type=int, default=3,
                        help="runs of each build, taken in turn so that both see the same "
                             "drift of the machine's speed; each case's fastest is shown")
    args = parser.parse_args()
    browser = cdp.Browser()
    try:
        page = cdp.Page(browser)
        natives, wasms = [], []
        for _ in range(max(1, args.rounds)):
            natives.append(parse(subprocess.run([args.native], check=True, capture_output=True,
                                                text=True).stdout))
            wasms.append(wasm_times(page, args.bench_site))
        first = first_picture(page, args.site)
    finally:
        browser.close()
    native, wasm = fastest(natives), fastest(wasms)
    print(f"{'case':34s} {'native us':>10s} {'wasm us':>10s} {'wasm/native':>12s}")
    for name, n in native.items():
        w = wasm.get(name)
        if w is not None:
            print(f"{name:34s} {n:10.1f} {w:10.1f} {w / n:12.2f}")
    print(f"first picture at 1920x1080 from a local server: {first:.0f} ms after the load began "
          "(median of 5)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
