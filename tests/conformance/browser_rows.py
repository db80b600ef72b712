#!/usr/bin/env python3
"""The conformance rows (rows.txt) in Debian's headless chromium.

Each row on a fresh load of the served web build: real clicks and keys through
the DevTools protocol, then the focus, the panels, the page's words, the
crosshair and the canvas's pixels read back from the document. The browser
runs the animations on its own clock, so a row with a tick (one tick, counted
flushes) is left to the native front ends and said so.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "web"))
import browser_test  # noqa: E402
import cdp  # noqa: E402

SIZE = (800, 600)
NAMED_KEYS = {
    "Tab": ("Tab", "Tab", 9, None),
    "Space": (" ", "Space", 32, " "),
    "Return": ("Enter", "Enter", 13, "\r"),
    "Escape": ("Escape", "Escape", 27, None),
    "ArrowLeft": ("ArrowLeft", "ArrowLeft", 37, None),
    "ArrowUp": ("ArrowUp", "ArrowUp", 38, None),
    "ArrowRight": ("ArrowRight", "ArrowRight", 39, None),
    "ArrowDown": ("ArrowDown", "ArrowDown", 40, None),
    "PageUp": ("PageUp", "PageUp", 33, None),
    "PageDown": ("PageDown", "PageDown", 34, None),
    "End": ("End", "End", 35, None),
    "Home": ("Home", "Home", 36, None),
    "F10": ("F10", "F10", 121, None),
    "ContextMenu": ("ContextMenu", "ContextMenu", 93, None),
}

CROSSHAIR = """(() => {
    const box = document.getElementById('pagefocus');
    const x = parseFloat(box.dataset.x);
    const y = parseFloat(box.dataset.y);
    return [x - Math.floor(parseFloat(box.style.width) / 2),
            y - Math.floor(parseFloat(box.style.height) / 2)];
})()"""


def cells(text, separator):
    return [c.strip() for c in text.split(separator)]


def steps_of(text):
    return [] if text in ("", "-") else cells(text, ";")


def read_table(path):
    """The panels the rows speak of and the rows: name, steps, the count of
    the start's steps, expectations and the known fault."""
    panels, starts, rows = [], {}, []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            if line.startswith("panels "):
                panels = line.split()[1:]
            elif line.startswith("start "):
                name, _, steps = line[len("start "):].partition("=")
                starts[name.strip()] = steps_of(steps.strip())
            else:
                parts = cells(line, "|")
                start = starts[parts[1]]
                known = parts[4][len("known:"):].strip() if len(parts) == 5 else ""
                rows.append((parts[0], start + steps_of(parts[2]), len(start),
                             cells(parts[3], ";"), known))
    return panels, rows


def press(page, stroke):
    *mods, name = stroke.split("+")
    ctrl, shift = "Ctrl" in mods, "Shift" in mods
    if name in NAMED_KEYS:
        key, code, key_code, text = NAMED_KEYS[name]
    else:
        upper = name.upper()
        key = upper if shift else name.lower()
        code = ("Digit" if name.isdigit() else "Key") + upper
        key_code, text = ord(upper), key
    if ctrl:
        text = None
    browser_test.dispatch_key(page, key, code, key_code, (2 if ctrl else 0) | (8 if shift else 0),
                              text)


# The centre of the page's control, in the viewport's pixels.
PAGE_CENTRE = """(() => {
    const box = document.getElementById('pagefocus');
    const form = box.parentElement.getBoundingClientRect();
    return [form.left + parseFloat(box.style.left) + Math.floor(parseFloat(box.style.width) / 2),
            form.top + parseFloat(box.style.top) + Math.floor(parseFloat(box.style.height) / 2)];
})()"""


def click_page(page, words):
    x, y = page.evaluate(PAGE_CENTRE)
    button = "right" if "right" in words[2:] else "left"
    shift = 8 if "shift" in words[2:] else 0
    page.click(x + int(words[0]), y + int(words[1]), button, shift)


def do(page, step):
    if step.startswith("click "):
        browser_test.click_control(page, step.split()[1])
    elif step.startswith("click-page "):
        click_page(page, step.split()[1:])
    else:
        press(page, step)
    page.wait_for(browser_test.IDLE, browser_test.TIMEOUT)


def canvas(page):
    return page.evaluate(browser_test.READ_CANVAS)["rgb"]


def shown(page, panels):
    return sorted(p for p in panels if page.evaluate(
        f"getComputedStyle(document.getElementById('{p}')).visibility === 'visible'"))


def check(page, panels, expectation, pages):
    """A failure's message, or None."""
    kind, _, rest = expectation.partition(" ")
    if kind == "focus":
        got = page.evaluate(browser_test.FOCUSED)
        got = "JForm" if got == "form" else got
        want = rest
    elif kind == "panels":
        got, want = shown(page, panels), sorted(n for n in rest.split() if n != "-")
    elif kind in ("words", "words-start"):
        got = page.evaluate("document.getElementById('pagewords').textContent")
        want = rest
        if kind == "words-start" and got.startswith(rest):
            return None
    elif kind == "message":
        got = page.evaluate("(() => { const l = document.getElementById('message-line');"
                            " return l !== null && l.getAttribute('aria-live') === 'polite'"
                            " ? l.textContent : ''; })()")
        want = rest
    elif kind == "crosshair":
        got, want = [round(v) for v in page.evaluate(CROSSHAIR)], [int(v) for v in rest.split()]
    elif kind in ("page-as", "page-differs"):
        same = canvas(page) == pages[int(rest)]
        if same == (kind == "page-as"):
            return None
        return "the page differs" if kind == "page-as" else "the page is the same"
    else:
        return f"the browser cannot observe {kind}"
    return None if got == want else f"{got!r}, expected {want!r}"


def run_row(page, url, panels, row):
    """The row's failures."""
    name, steps, start, expectations, _ = row
    browser_test.load(page, url, SIZE)
    named = {int(e.split()[1]) for e in expectations if e.split()[0] in ("page-as", "page-differs")}
    pages = {0: canvas(page)} if start == 0 and 0 in named else {}
    for i, step in enumerate(steps):
        do(page, step)
        if i + 1 - start in named:
            pages[i + 1 - start] = canvas(page)
    failures = []
    for e in expectations:
        message = check(page, panels, e, pages)
        if message:
            failures.append(f"{name}: {e}: {message}")
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--rows", required=True)
    args = parser.parse_args()
    if not os.path.exists(os.path.join(args.site, "lumigram.wasm")):
        sys.exit(f"no page in {args.site}: build the web preset (cmake --build --preset web)")
    panels, rows = read_table(args.rows)
    server, url = browser_test.serve(args.site)
    browser = cdp.Browser()
    failures = []
    try:
        page = cdp.Page(browser)
        for row in rows:
            name, steps, _, _, known = row
            if known:
                print(f"skipped: {name}: known fault: {known}")
            elif any(s.startswith("tick ") for s in steps):
                print(f"skipped: {name}: the browser's own clock runs the animations")
            else:
                found = run_row(page, url, panels, row)
                for message in found:
                    print("FAIL:", message)
                failures += found
                if not found:
                    print(f"ok: {name}")
        failures += ["console: " + error for error in page.errors()]
    finally:
        browser.close()
        server.shutdown()
    if failures:
        print(f"{len(failures)} failures")
        return 1
    print("every row as on the other front ends")
    return 0


if __name__ == "__main__":
    sys.exit(main())
