"""The real program as a screen reader meets it: under Xvfb with openbox and
an AT-SPI bus, every control's role, name and action, the Tab walk, Space on
a swatch against a click on it, the page's crosshair, the focus that follows
the chooser and the about panel, the event for a change of the page's words,
the message line as an alert, and Ctrl+Q.

usage: atspi_test.py LUMIGRAM
Needs Debian's python3 with python3-pyatspi, at-spi2-core and dbus-daemon;
it runs itself again under dbus-run-session, so the buses are its own."""

import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "system"))
from xsession import XSession, poll  # noqa: E402

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
A11Y_BUS = ("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus")

# Every object under the window, as (role, name, pressable); duplicates are
# the buttons that each tool panel has of its own.
SWATCHES = ["Red", "Teal", "Maroon", "Aqua", "Blue", "Olive", "Navy", "Yellow",
            "Hot pink", "Green", "Purple", "Lime", "Black", "White"]
EXPECTED = sorted(
    [("push button", n, True) for n in SWATCHES] +
    [("push button", "Colour reverse", True),
     ("label", "COLOR", False), ("label", "Choose Color", False),
     ("panel", "Commands", False),
     ("push button", "Quit", True), ("push button", "Choose a design", True),
     ("push button", "New page", True), ("push button", "Lots of circles", True),
     ("panel", "Rectangles and circles tools", False),
     ("panel", "Hexagons and circles tools", False),
     ("panel", "Triangles and circles tools", False),
     ("panel", "A bunch tools", False),
     ("dialog", "Design chooser", False),
     ("push button", "Rectangles and circles", True),
     ("push button", "Hexagons and circles", True),
     ("push button", "Triangles and circles", True),
     ("push button", "A bunch", True), ("push button", "How to", True),
     ("dialog", "How to", False), ("push button", "OK", True),
     ("image", "Smiling face", False), ("image", "Page", True),
     ("label", "Reverse the colors or change to a different pair of colors.", False),
     ("label", "Use the hand to erase parts of the design.", False),
     ("label", "Draw lots of shapes with the shapes buttons.", False)] +
    [("push button", "Circle", True)] * 4 + [("push button", "All", True)] * 4 +
    [("push button", "Square", True)] * 2 + [("push button", "Two triangles", True)] * 2 +
    [("push button", "Hexagon", True)] +
    [("separator", "", False)] * 5)
# The three credit lines: labels whose words are the maker's own.
CREDIT_LABELS = 3

TAB_ORDER = (["Page", "Quit", "Choose a design", "New page", "Lots of circles", "All", "Circle",
              "Square", "Colour reverse"] + SWATCHES)


class Failure(Exception):
    pass


def expect(condition, what):
    if not condition:
        raise Failure(what)
    print("ok:", what)


class Reader:
    """The program's accessible tree, read through pyatspi."""

    def __init__(self, pyatspi, app):
        self.at = pyatspi
        self.app = app
        self.frame = app.getChildAtIndex(0)

    def objects(self, root=None):
        root = root or self.frame
        for i in range(root.childCount):
            child = root.getChildAtIndex(i)
            yield child
            yield from self.objects(child)

    def has(self, obj, state):
        return obj.getState().contains(state)

    def actions(self, obj):
        try:
            act = obj.queryAction()
        except NotImplementedError:
            return []
        return [act.getName(i) for i in range(act.nActions)]

    def find(self, name, role="push button"):
        for o in self.objects():
            if o.name == name and o.getRoleName() == role and self.has(o, self.at.STATE_SHOWING):
                return o
        return None

    def focused(self):
        for o in self.objects():
            if self.has(o, self.at.STATE_FOCUSED):
                return o.name
        return None

    def busy(self):
        return self.has(self.find("Page", "image"), self.at.STATE_BUSY)

    def settled(self, timeout=30):
        """Whether the page stops being busy: no paint pending, no animation."""
        return poll(lambda: not self.busy(), timeout, 0.1)

    def showing(self, name, role="panel"):
        return self.find(name, role) is not None

    def press(self, name, role="push button"):
        obj = self.find(name, role)
        act = obj.queryAction()
        names = [act.getName(i) for i in range(act.nActions)]
        act.doAction(names.index("Press"))

    def centre(self, name):
        e = self.find(name).queryComponent().getExtents(self.at.DESKTOP_COORDS)
        return e.x + e.width // 2, e.y + e.height // 2

    def page_box(self):
        e = self.find("Page", "image").queryComponent().getExtents(self.at.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height


def page_shot(s, box):
    x, y, w, h = box
    return subprocess.run(
        ["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "-depth", "8", "rgb:-"],
        env=s.env, capture_output=True, check=True).stdout


def settled_page(s, box, timeout=30):
    """The page once the animation has run out: unchanged for a second."""
    last, since = None, time.monotonic()
    deadline = since + timeout
    while time.monotonic() < deadline:
        now = page_shot(s, box)
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= 1.0:
            return now
        time.sleep(0.1)
    raise Failure("the page did not settle")


def reaches_page(s, box, want, timeout=30):
    """Whether the page ends up as `want` (an animation may still be running)."""
    return poll(lambda: page_shot(s, box) == want, timeout, 0.1)


def key(s, keys):
    s.run(["xdotool", "key", "--clearmodifiers", keys])


def check_tree(r):
    found = []
    credits = 0
    undescribed = []
    for o in r.objects():
        entry = (o.getRoleName(), o.name, "Press" in r.actions(o))
        if entry[0] == "label" and entry not in EXPECTED:
            credits += 1
            continue
        found.append(entry)
        if entry[2] and o.description.strip().lower() in ("", o.name.strip().lower()):
            undescribed.append(o.name)
    missing = [e for e in EXPECTED if e not in found]
    extra = [e for e in found if e not in EXPECTED]
    expect(sorted(found) == EXPECTED and credits == CREDIT_LABELS,
           f"every control has its role, name and press action (missing {missing}, extra {extra})")
    expect(not undescribed,
           f"every button has a description that says more than its name ({undescribed})")
    expect(r.frame.getRoleName() == "frame" and
           r.frame.name == "Lumigram V3.1        a Wickerfen Entertainment",
           "the window is a frame named by its caption")
    page = r.find("Page", "image")
    expect(r.settled(), "the page stops drawing by itself")
    expect("Rectangles and circles" in page.description and "black page" in page.description,
           f"the page describes its design and colours ({page.description!r})")
    act = page.queryAction()
    said = [act.getDescription(i) for i in range(act.nActions) if act.getName(i) == "Press"]
    expect(said and "crosshair" in said[0], f"the page's press action says what it does ({said})")


def tab_to(s, r, name):
    """Tab until the focus is on `name`, at most once round."""
    for _ in range(len(TAB_ORDER) + 1):
        if r.focused() == name:
            return True
        before = r.focused()
        key(s, "Tab")
        poll(lambda: r.focused() != before, 5)
    return r.focused() == name


def check_page_keys(s, r):
    """Space on the page erases at the crosshair as a click there does."""
    expect(tab_to(s, r, "Page"), "Tab reaches the page")
    x, y, w, h = r.page_box()
    for _ in range(3):
        key(s, "shift+Right")
    key(s, "Down")
    at = (x + w // 2 + 30, y + h // 2 + 1)
    box = (x, y, w, h)

    def fresh():
        """The start-up page again: a swatch repaints only a new colour."""
        r.press("Red")
        r.settled()
        r.press("Black")
        return settled_page(s, box)
    base = fresh()
    key(s, "space")
    pressed = settled_page(s, box)
    expect(pressed != base, "Space on the page erases at the crosshair")
    expect(r.focused() == "Page", "the focus stays on the page")
    expect(fresh() == base, "the same page again")
    s.run(["xdotool", "mousemove", "--sync", *map(str, at), "click", "1"])
    expect(reaches_page(s, box, pressed), "a click at the crosshair gives the same page")
    fresh()
    r.press("Page", "image")
    expect(reaches_page(s, box, pressed), "so does the page's press action")


def check_words_event(s, r):
    """A change of the page's words is an event a screen reader hears."""
    from gi.repository import GLib
    heard = []
    r.at.Registry.registerEventListener(
        lambda e: heard.append(e.source.name if e.source is not None else ""),
        "object:property-change:accessible-description")
    context = GLib.MainContext.default()

    def heard_page():
        while context.iteration(False):
            pass
        return "Page" in heard
    page = r.find("Page", "image")
    r.settled()
    heard_page()
    heard.clear()
    key(s, "ctrl+n")
    expect(poll(heard_page, 10, 0.05), "NEW sends the page's description change")
    expect(page.description.startswith("Blank page"),
           f"after NEW the page's words say it is blank ({page.description!r})")


def check_messages(s, r):
    """The message line reaches a screen reader: an alert carrying the words
    that shows anew for every message, the event on which readers speak an
    alert; the second message comes while the first still shows."""
    from gi.repository import GLib
    heard = []

    def listen(e):
        source = e.source
        if source is not None and source.getRoleName() == "alert":
            heard.append((e.type, e.detail1, source.name))
    kinds = ("object:state-changed:showing", "object:property-change:accessible-name",
             "window:create", "object:children-changed:add")
    for kind in kinds:
        r.at.Registry.registerEventListener(listen, kind)
    context = GLib.MainContext.default()

    def alert_says(words):
        while context.iteration(False):
            pass
        shown = [o for o in r.objects() if o.getRoleName() == "alert" and
                 r.has(o, r.at.STATE_SHOWING)]
        return (any(o.name == words for o in shown) and
                ("object:state-changed:showing", 1, words) in heard)
    for keys, words in (("ctrl+z", "Nothing to undo."),
                        ("ctrl+c", "Copied the page to the clipboard.")):
        heard.clear()
        key(s, keys)
        expect(poll(lambda: alert_says(words), 10, 0.05),
               f"{keys}: an alert says {words!r} and tells the reader ({heard})")
    for kind in kinds:
        r.at.Registry.deregisterEventListener(listen, kind)


def take_keyboard(s, r, wid):
    """Until keys reach the program: a window manager may give the window the
    keyboard only some time after it shows. Leaves the focus on the first
    control."""
    for _ in range(5):
        s.run(["xdotool", "windowactivate", "--sync", wid], check=False)
        s.run(["xdotool", "windowfocus", "--sync", wid], check=False)
        key(s, "Tab")
        if poll(lambda: r.focused() is not None, 3):
            break
    at = r.focused()
    expect(at in TAB_ORDER, f"keys reach the program (the focus is on {at!r})")
    for _ in range(TAB_ORDER.index(at)):
        key(s, "shift+Tab")
    expect(poll(lambda: r.focused() == TAB_ORDER[0], 5), "the first Tab reaches the first control")


def check_tab_walk(s, r):
    walked = [r.focused()]
    for _ in range(len(TAB_ORDER)):
        before = r.focused()
        key(s, "Tab")
        poll(lambda: r.focused() != before, 5)
        walked.append(r.focused())
    expect(walked == TAB_ORDER + TAB_ORDER[:1],
           f"Tab reaches every control once, in order ({walked})")
    key(s, "shift+Tab")
    poll(lambda: r.focused() == TAB_ORDER[-1], 5)
    expect(r.focused() == TAB_ORDER[-1], "Shift+Tab goes back")
    key(s, "Tab")
    poll(lambda: r.focused() == TAB_ORDER[0], 5)


def check_space_on_swatch(s, r):
    # Off the page, whose focus mark and crosshair would show in its pictures.
    expect(tab_to(s, r, "Quit"), "Tab reaches Quit")
    box = r.page_box()
    s.run(["xdotool", "mousemove", "--sync", *map(str, r.centre("Red")), "click", "1"])
    # The design run takes a second or more, far longer than one look.
    expect(poll(r.busy, 5, 0.02), "a swatch sets the page drawing")
    expect(r.settled(), "the page settles after a swatch")
    clicked = settled_page(s, box)
    s.run(["xdotool", "mousemove", "--sync", *map(str, r.centre("Black")), "click", "1"])
    expect(settled_page(s, box) != clicked, "another swatch gives another page")
    expect(tab_to(s, r, "Red"), "Tab reaches the red swatch")
    key(s, "space")
    expect(reaches_page(s, box, clicked), "Space on a swatch gives the page of a click on it")
    r.press("Black")
    settled_page(s, box)
    r.press("Red")
    expect(reaches_page(s, box, clicked), "the press action gives the page of a click")


def check_escape(s, r):
    """Escape and the design keys close the panels; the focus follows them.
    The chooser and How to read as dialogs once they show."""
    r.press("Choose a design")
    expect(poll(lambda: r.showing("Design chooser", "dialog"), 5), "the chooser opens")
    expect(poll(lambda: r.focused() == "A bunch", 5),
           f"the chooser takes the focus on its first button ({r.focused()!r})")
    key(s, "Escape")
    expect(poll(lambda: not r.showing("Design chooser", "dialog"), 5) and
           r.showing("Rectangles and circles tools"),
           "Escape closes the chooser on the design in use")
    expect(poll(lambda: r.focused() == "Choose a design", 5),
           f"the focus goes back to the button that opened it ({r.focused()!r})")
    r.press("Choose a design")
    poll(lambda: r.showing("Design chooser", "dialog"), 5)
    r.press("How to")
    expect(poll(lambda: r.showing("How to", "dialog"), 5), "the about panel opens")
    expect(poll(lambda: r.focused() == "OK", 5), f"OK takes the focus ({r.focused()!r})")
    for keys in ("Tab", "shift+Tab"):
        key(s, keys)
        time.sleep(0.2)
        expect(r.focused() == "OK", f"{keys} stays inside the about panel ({r.focused()!r})")
    key(s, "Escape")
    expect(poll(lambda: not r.showing("How to", "dialog"), 5) and r.showing("Design chooser", "dialog"),
           "Escape closes the about panel as OK does, back to the chooser")
    expect(poll(lambda: r.focused() == "How to", 5),
           f"the focus goes back to How to ({r.focused()!r})")
    key(s, "2")
    expect(poll(lambda: r.showing("Hexagons and circles tools"), 5) and
           not r.showing("Design chooser", "dialog"), "2 chooses hexagons and circles")
    expect(poll(lambda: r.focused() == "Choose a design", 5),
           f"the chooser's opener has the focus again ({r.focused()!r})")
    circle = next(o for o in r.objects() if o.name == "Circle" and
                  r.has(o, r.at.STATE_SHOWING) and r.has(o, r.at.STATE_FOCUSABLE))
    circle.queryComponent().grabFocus()
    expect(poll(lambda: r.focused() == "Circle", 5), "the hexagons' Circle has the focus")
    key(s, "3")
    expect(poll(lambda: r.showing("Triangles and circles tools"), 5), "3 chooses triangles")
    expect(poll(lambda: r.focused() == "All", 5),
           f"the focus moves to the new tools, not to Quit ({r.focused()!r})")


def check_recording(s, r):
    """Ctrl+R: the page's description says it records; Ctrl+R again stops it
    and opens the save dialog, which Escape cancels."""
    def words():
        return r.find("Page", "image").description
    expect("recording" not in words(), f"the page does not say it records ({words()!r})")
    key(s, "ctrl+r")
    expect(poll(lambda: "recording" in words(), 5),
           f"Ctrl+R: the page says it is recording ({words()!r})")
    key(s, "ctrl+r")
    expect(poll(lambda: "recording" not in words(), 5),
           f"Ctrl+R again: the page no longer says so ({words()!r})")
    dialog = s.find_window("Save the recording", 10)
    expect(dialog is not None, "Ctrl+R again: the save dialog opens")
    key(s, "Escape")
    expect(poll(lambda: not s.visible("Save the recording"), 5), "Escape cancels the dialog")


def accessibility_bus_address():
    """The address of the accessibility bus that the launcher published on
    this run's session bus, or None while it has not. Asked without
    activation, so that asking never starts a second bus."""
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    try:
        reply = bus.call_sync(*A11Y_BUS, "GetAddress", None, GLib.VariantType("(s)"),
                              Gio.DBusCallFlags.NO_AUTO_START, 2000, None)
    except GLib.Error:
        return None
    return reply.unpack()[0] or None


def start_accessibility_bus(s):
    """One accessibility bus for the program and for pyatspi. The launcher
    publishes it on the session bus, where the program looks for it; pyatspi
    is handed its address, read back before either side connects, so neither
    depends on X11 autolaunch or on which side comes first."""
    session = os.environ["DBUS_SESSION_BUS_ADDRESS"]
    s.env["DBUS_SESSION_BUS_ADDRESS"] = session
    s.start([BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
    address = poll(accessibility_bus_address, 20, 0.1)
    expect(address is not None, "the accessibility bus is published on the session bus")
    os.environ["AT_SPI_BUS_ADDRESS"] = address


def run(program):
    with XSession() as s:
        os.environ["DISPLAY"] = s.display
        start_accessibility_bus(s)
        import pyatspi  # reads the display and the accessibility bus on import
        env = dict(s.env, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        proc = subprocess.Popen([program], env=env)
        s.procs.append(proc)
        wid = s.find_window("Lumigram")
        expect(wid is not None, "the window shows")

        def application():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                a = desktop.getChildAtIndex(i)
                if a is not None and a.name == "lumigram" and a.childCount > 0:
                    return a
            return None
        app = poll(application, 20, 0.2)
        expect(app is not None, "the program is on the accessibility bus")
        r = Reader(pyatspi, app)
        expect(r.focused() is None, "no control has the focus before the first Tab")
        check_tree(r)
        take_keyboard(s, r, wid)
        check_messages(s, r)
        check_tab_walk(s, r)
        check_space_on_swatch(s, r)
        check_page_keys(s, r)
        check_words_event(s, r)
        check_escape(s, r)
        check_recording(s, r)
        key(s, "ctrl+q")
        try:
            code = proc.wait(10)
        except subprocess.TimeoutExpired:
            code = None
        expect(code == 0, f"Ctrl+Q quits (exit code {code})")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if os.environ.get("LUMIGRAM_ATSPI_BUS") != "1":
        for tool in ("dbus-run-session", BUS_LAUNCHER):
            if not (os.path.exists(tool) or subprocess.run(["which", tool],
                                                             capture_output=True).returncode == 0):
                print(f"atspi_test: {tool} is not installed (at-spi2-core, dbus-daemon)")
                return 1
        env = dict(os.environ, LUMIGRAM_ATSPI_BUS="1")
        return subprocess.run(["dbus-run-session", "--", sys.executable, *sys.argv],
                              env=env).returncode
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        print(f"atspi_test: {sys.executable} lacks pyatspi (Debian's python3-pyatspi)")
        return 1
    try:
        run(os.path.abspath(sys.argv[1]))
    except Failure as f:
        print("FAILED:", f)
        return 1
    print("atspi_test: all passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
