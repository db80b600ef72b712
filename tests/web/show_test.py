#!/usr/bin/env python3
"""The show in Debian's headless chromium: an address ending in ?show starts
straight into it, and F starts it on a page in use; its canvas covers the
window at the window's device pixels and its frames change; a key and a click
each end it, and the form's page is then the desktop's page after the same
actions, an undo included.
"""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test as bt  # noqa: E402
import cdp  # noqa: E402

TIMEOUT = bt.TIMEOUT
SHOWN = "(s => s !== null && !s.hidden)(document.getElementById('show'))"
# The show's canvas: its device size against the window's, and a digest of
# its pixels that tells one frame from another.
SHOW_STATE = """(s => {
    const d = s.getContext('2d').getImageData(0, 0, s.width, s.height).data;
    let h = 0;
    for (let i = 0; i < d.length; i += 4) h = (h * 31 + d[i] * 7 + d[i + 1] * 3 + d[i + 2]) | 0;
    const r = s.getBoundingClientRect();
    return {width: s.width, height: s.height, want: [Math.round(innerWidth * devicePixelRatio),
            Math.round(innerHeight * devicePixelRatio)], covers: r.left === 0 && r.top === 0 &&
            r.width === innerWidth && r.height === innerHeight, digest: h};
})(document.getElementById('show'))"""


def check_running(page, label, failures):
    """The show covers the window at its device pixels, and changes."""
    try:
        page.wait_for(SHOWN, TIMEOUT)
    except cdp.ProtocolError:
        failures.add(f"{label}: the show did not start")
        return False
    first = page.evaluate(SHOW_STATE)
    if [first["width"], first["height"]] != first["want"] or not first["covers"]:
        failures.add(f"{label}: the show's canvas is {first['width']}x{first['height']}, "
                     f"the window's device pixels {first['want']}, covering it: {first['covers']}")
    # Three frames apart: the run builds its design, not one picture.
    digests = {first["digest"]}
    deadline = time.monotonic() + TIMEOUT
    while len(digests) < 3 and time.monotonic() < deadline:
        digests.add(page.evaluate(SHOW_STATE)["digest"])
        time.sleep(0.05)
    if len(digests) < 3:
        failures.add(f"{label}: the show's frames do not change")
        return False
    print(f"ok: {label}: the show runs at {first['width']}x{first['height']} device pixels")
    return True


def check_ended(page, label, failures):
    try:
        page.wait_for("!" + SHOWN, TIMEOUT)
        page.wait_for(bt.IDLE, TIMEOUT)
    except cdp.ProtocolError:
        failures.add(f"{label}: the show did not end")
        return False
    return True


def end_by_key(page):
    bt.dispatch_key(page, "a", "KeyA", 65, 0, "a")


def end_by_click(page):
    page.click(400, 300)


def check_key_starts_it(page, url, reference, failures):
    """F on a page with an erased stripe; each ending gives that page back,
    and the undo after it the start-up's."""
    ref = os.path.join(reference, "800x600@1")
    for how, end in (("key", end_by_key), ("click", end_by_click)):
        label = f"F, ended by a {how}"
        bt.load(page, url, bt.MAIN_SIZE)
        bt.act(page, "page 330 300")
        bt.dispatch_key(page, "f", "KeyF", 70, 0, "f")
        if not check_running(page, label, failures):
            continue
        end(page)
        if not check_ended(page, label, failures):
            continue
        bt.compare_page(page, os.path.join(ref, "flood-erase.ppm"), label, failures)
        bt.act(page, "key Ctrl+Z")
        bt.compare_page(page, os.path.join(ref, "start-up.ppm"), label + ", then Ctrl+Z", failures)


def check_address_starts_it(page, url, reference, failures):
    """?show at a ratio of 2: the form beneath waits, and is its start-up."""
    label = "?show"
    page.set_viewport(800, 600, 2)
    page.evaluate("window.staleTestPage = true")
    page.navigate(url + "?show")
    page.wait_for("!window.staleTestPage && typeof Module !== 'undefined' && Module.calledRun",
                  TIMEOUT)
    if not check_running(page, label, failures):
        return
    end_by_key(page)
    if check_ended(page, label, failures):
        bt.compare_page(page, os.path.join(reference, "800x600@2", "start-up.ppm"), label,
                        failures)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--reference", required=True)
    parser.add_argument("--failures", required=True)
    args = parser.parse_args()
    if not os.path.exists(os.path.join(args.site, "lumigram.wasm")):
        sys.exit(f"no page in {args.site}: build the web preset (cmake --build --preset web)")
    failures = bt.Failures(args.failures)
    checks = [lambda page, url, failures, check=check: check(page, url, args.reference, failures)
              for check in (check_address_starts_it, check_key_starts_it)]
    return bt.run_page_checks(args.site, failures, checks,
                              "the show starts, runs and ends as it should")


if __name__ == "__main__":
    sys.exit(main())
