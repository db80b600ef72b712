"""A private X display with a window manager (openbox, fluxbox, icewm,
xfwm4, fvwm3, marco or i3) or with none, and the few X queries the real-window tests need. Standard library only;
drives Xvfb, the window manager, xdotool, xprop, xwininfo, xev, wmctrl,
xmessage and ImageMagick's import."""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

import session_state
from traced import TracedProgram

OPENBOX_RC = """<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew></focus>
  <placement><policy>Smart</policy><monitor>Mouse</monitor></placement>
  <desktops><number>1</number></desktops>
</openbox_config>
"""

# Without the default configuration's start-up modules and first-run dialog.
FVWM3_CONFIG = """Style * ClickToFocus
DesktopSize 1x1
"""

# No bar, so the tiled window takes the whole screen; no first-run wizard.
I3_CONFIG = """# i3 config file (v4)
font pango:DejaVu Sans 8
focus_follows_mouse no
"""

# Window managers whose window a test can freeze with SIGSTOP: the process
# started is the window manager itself, not a session bus around it.
FREEZABLE = ("openbox", "fluxbox", "icewm")
# "none" is a bare X server: nobody manages, maximizes or frames a window.
NO_WM = "none"

# A window of our own that tells when the window manager has begun managing
# windows; mapped afresh this often until it is. Openbox showed the first one
# 0.4-0.9 s after its start with 15 busy loops running, and 2.4-2.9 s when it
# shared one CPU at nice 10 with a busy loop.
PROBE_TITLE = "lumigram-wm-probe"
PROBE_EVERY = 1.0


def poll(predicate, timeout, step=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            return value
        time.sleep(step)


def wm_command(wm, home):
    """How to start a window manager with a private configuration in `home`."""
    if wm == "openbox":
        rc = os.path.join(home, "rc.xml")
        with open(rc, "w") as f:
            f.write(OPENBOX_RC)
        return ["openbox", "--sm-disable", "--config-file", rc]
    if wm == "fluxbox":
        rc = os.path.join(home, "fluxbox-init")
        with open(rc, "w") as f:
            f.write("session.screen0.toolbar.visible: false\n")
        return ["fluxbox", "-rc", rc]
    if wm == "icewm":
        return ["icewm", "--replace"]
    if wm == "xfwm4":
        # It talks to its settings daemon over the session bus.
        return ["dbus-run-session", "--", "xfwm4", "--compositor=off"]
    if wm == "marco":
        return ["dbus-run-session", "--", "marco", "--no-composite", "--sm-disable"]
    if wm == "fvwm3":
        rc = os.path.join(home, "fvwm3-config")
        with open(rc, "w") as f:
            f.write(FVWM3_CONFIG)
        return ["fvwm3", "-f", rc]
    if wm == "i3":
        rc = os.path.join(home, "i3-config")
        with open(rc, "w") as f:
            f.write(I3_CONFIG)
        return ["i3", "-c", rc]
    raise ValueError(f"unknown window manager {wm}")


class XSession:
    def __init__(self, width=1280, height=800, monitors=None, wm="openbox"):
        """monitors: (width, height, x, y) of each monitor on the one screen;
        None gives one monitor of the whole screen."""
        self.size = (width, height)
        self.monitors = monitors
        self.wm = wm
        self.wm_proc = None
        self.procs = []
        self.names = {}
        self.display = None
        self.env = None
        self.program = None

    def __enter__(self):
        tools = () if self.wm == NO_WM else (self.wm,)
        for tool in ("Xvfb", *tools, "xdotool", "xprop", "xwininfo", "xev", "import", "wmctrl",
                     "xmessage"):
            if shutil.which(tool) is None:
                raise RuntimeError(f"{tool} is not installed")
        self.tmp = tempfile.TemporaryDirectory()
        # A session that fails to start leaves no server or window manager behind.
        try:
            return self.open()
        except BaseException:
            self.__exit__(None, None, None)
            raise

    def open(self):
        w, h = self.size
        # Xvfb picks a free display itself and writes its number once it
        # accepts clients, so tests running side by side never collide.
        read_fd, write_fd = os.pipe()
        # The server resets whenever its last client leaves: monitors set by
        # xrandr would be lost, and a window manager connecting while one of
        # our queries leaves was refused ("Couldn't connect to XServer", 4 of
        # 120 fluxbox starts).
        self.procs.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{w}x{h}x24", "-nolisten", "tcp",
             "-noreset"], pass_fds=(write_fd,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL))
        os.close(write_fd)
        with os.fdopen(read_fd) as r:
            number = r.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = f":{number}"
        # The window managers read and write their settings under HOME.
        self.env = dict(os.environ, DISPLAY=self.display, HOME=self.tmp.name)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME",
                     "DBUS_SESSION_BUS_ADDRESS"):
            self.env.pop(name, None)
        self.set_monitors()
        if self.wm != NO_WM:
            self.start_wm()
        return self

    def start_wm(self):
        self.wm_started = time.monotonic()
        self.wm_log = os.path.join(self.tmp.name, "wm.log")
        with open(self.wm_log, "w") as log:
            self.wm_proc = subprocess.Popen(
                wm_command(self.wm, self.tmp.name), env=self.env,
                stdout=log, stderr=subprocess.STDOUT)
        self.procs.append(self.wm_proc)
        if not poll(lambda: "window id" in self.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False).stdout, 20):
            raise RuntimeError(f"{self.wm} did not start: {self.wm_state()}")
        ready = self.wait_until_managing(20)
        if ready is None:
            raise RuntimeError(f"{self.wm} did not manage a window: {self.wm_state()}")
        print(f"note: {self.wm} showed probe window {ready[1]} {ready[0]:.2f} s after its start")

    def wm_state(self):
        with open(self.wm_log, errors="replace") as f:
            said = f.read().strip().splitlines()[-5:]
        return f"{session_state.process_state(self.wm_proc)}; it said: {' | '.join(said)}"

    def wait_until_managing(self, timeout):
        """(seconds since the window manager's start, probes mapped) once it
        shows a probe window, or None. A window manager announces itself
        before its start-up is through, and a window mapped in between can be
        lost for good: openbox, short of CPU there, left the program's window
        unmapped and unmanaged while it idled. A new probe is mapped every
        PROBE_EVERY seconds, in case the first fell into that gap."""
        probes = []
        deadline = time.monotonic() + timeout
        try:
            while time.monotonic() < deadline:
                probes.append(subprocess.Popen(
                    ["xmessage", "-title", PROBE_TITLE, "probe"], env=self.env,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
                if poll(lambda: self.visible(f"^{PROBE_TITLE}$"), PROBE_EVERY):
                    return time.monotonic() - self.wm_started, len(probes)
            return None
        finally:
            for p in probes:
                p.kill()
                p.wait()
            poll(lambda: not self.visible(f"^{PROBE_TITLE}$"), 5)

    def visible(self, name_regex):
        r = self.run(["xdotool", "search", "--onlyvisible", "--name", name_regex], check=False)
        return r.stdout.split()

    def stop_wm(self):
        """Freezes the window manager: requests wait in the X server."""
        assert self.wm in FREEZABLE, f"{self.wm} cannot be frozen"
        os.kill(self.wm_proc.pid, signal.SIGSTOP)

    def resume_wm(self):
        os.kill(self.wm_proc.pid, signal.SIGCONT)

    def set_monitors(self):
        """The first monitor takes the server's one output, the others none."""
        for i, (w, h, x, y) in enumerate(self.monitors or []):
            output = "screen" if i == 0 else "none"
            self.run(["xrandr", "--setmonitor", f"M{i}", f"{w}/{w // 4}x{h}/{h // 4}+{x}+{y}", output])

    def __exit__(self, *exc):
        if self.wm_proc is not None and self.wm_proc.poll() is None:
            self.resume_wm()
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        self.tmp.cleanup()

    def run(self, args, check=True):
        return subprocess.run(args, env=self.env, capture_output=True, text=True, check=check)

    def start(self, args, **kw):
        p = subprocess.Popen(args, env=self.env, **kw)
        self.procs.append(p)
        return p

    def launch(self, args, stdout=None, sink=None):
        """Starts the program with its trace on (see traced.py); a window that
        does not appear is then reported with the stages it went through."""
        self.program = TracedProgram(args, self.env, stdout, sink)
        self.procs.append(self.program.proc)
        return self.program

    def find_window(self, name_regex, timeout=20):
        def search():
            ids = self.visible(name_regex)
            return ids[0] if ids else None
        wid = poll(search, timeout)
        if wid is None:
            session_state.report(self, name_regex, self.program)
        elif self.program is not None:
            print(f"note: window {wid} visible after "
                  f"{time.monotonic() - self.program.started:.2f} s; {self.program.stages()}")
        if wid is not None:
            self.names[wid] = name_regex
        return wid

    def exists(self, wid):
        return self.run(["xwininfo", "-id", wid], check=False).returncode == 0

    def resolve(self, wid):
        """The window now shown under the name that found wid, so the checks
        follow the window, not its id, should the program ever give it a new
        native window. While a window manager swaps the frame, xwininfo on the
        client can fail for a moment with the id unchanged: look again first."""
        if poll(lambda: self.exists(wid), 1):
            return wid
        name = self.names.get(wid)
        ids = []
        if name is not None:
            r = self.run(["xdotool", "search", "--onlyvisible", "--name", name], check=False)
            ids = r.stdout.split()
        if ids and ids[0] != wid:
            print(f"note: window {wid} was re-created as {ids[0]}")
            self.names[ids[0]] = name
            return ids[0]
        shown = "it is still shown under its name with the same id" if ids else \
            "no window is shown under its name"
        print(f"note: xwininfo failed on window {wid} for 1 s, and {shown}")
        return wid

    def watch_structure(self, wid):
        """Records the structure events (map, unmap, reparent, destroy) of the
        window from now until the watch is closed."""
        return StructureWatch(self, wid)

    def window_name(self, wid):
        return self.run(["xdotool", "getwindowname", wid]).stdout.rstrip("\n")

    def net_wm_state(self, wid):
        return self.run(["xprop", "-id", self.resolve(wid), "_NET_WM_STATE"], check=False).stdout

    def frame_extents(self, wid):
        out = self.run(["xprop", "-id", self.resolve(wid), "_NET_FRAME_EXTENTS"], check=False).stdout
        nums = [int(n) for n in re.findall(r"-?\d+", out.split("=", 1)[-1])] if "=" in out else []
        return tuple(nums) if len(nums) == 4 else (0, 0, 0, 0)

    def geometry(self, wid):
        """Client area: (x, y, width, height) in screen pixels."""
        out = self.run(["xwininfo", "-id", self.resolve(wid)]).stdout
        def field(label):
            return int(re.search(label + r":\s+(-?\d+)", out).group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))

    def set_maximized(self, wid, on):
        action = "add" if on else "remove"
        self.run(["wmctrl", "-i", "-r", self.resolve(wid), "-b", f"{action},maximized_vert,maximized_horz"])

    def outer_geometry(self, wid):
        """The frame: (x, y, width, height) in screen pixels."""
        left, right, top, bottom = self.frame_extents(wid)
        x, y, w, h = self.geometry(wid)
        return (x - left, y - top, w + left + right, h + top + bottom)

    def click(self, wid, x, y):
        """A left click at client position (x, y) of the window."""
        gx, gy, _, _ = self.geometry(wid)
        self.run(["xdotool", "mousemove", "--sync", str(gx + x), str(gy + y), "click", "1"])

    def screenshot(self, path):
        self.run(["import", "-window", "root", "-depth", "8", path])

    def client_image(self, wid):
        """The client area as it is on the screen: (width, height, rgb bytes)."""
        gx, gy, w, h = self.geometry(wid)
        out = subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{gx}+{gy}",
                              "-depth", "8", "rgb:-"], env=self.env, capture_output=True,
                             check=True).stdout
        return w, h, out

    def motif_decorations(self, wid):
        """The decorations word of _MOTIF_WM_HINTS (0x40: maximize button), or None."""
        out = self.run(["xprop", "-id", wid, "_MOTIF_WM_HINTS"], check=False).stdout
        nums = re.findall(r"0x[0-9a-fA-F]+|\d+", out.split("=", 1)[-1]) if "=" in out else []
        return int(nums[2], 0) if len(nums) >= 3 else None

    def pixel(self, wid, x, y):
        """The colour at client position (x, y), as (r, g, b)."""
        gx, gy, _, _ = self.geometry(wid)
        out = self.run(["import", "-window", "root", "-crop", f"1x1+{gx + x}+{gy + y}",
                        "-depth", "8", "txt:-"]).stdout
        m = re.search(r"\((\d+),(\d+),(\d+)", out.splitlines()[-1])
        return tuple(int(v) for v in m.groups())


class StructureWatch:
    """xev on one window, known to listen before the `with` block runs.
    `events` then lists the names of the structure events seen in it
    (ConfigureNotify, UnmapNotify, MapNotify, ReparentNotify, ...)."""

    PROBE = "_LUMIGRAM_TEST_PROBE"

    def __init__(self, session, wid):
        self.session = session
        self.wid = wid
        self.sent = 0
        self.events = []

    def __enter__(self):
        self.wid = self.session.resolve(self.wid)
        # Read through a file of its own, so reading never moves xev's offset.
        self.path = os.path.join(self.session.tmp.name, f"xev-{self.wid}.log")
        with open(self.path, "w") as log:
            self.proc = self.session.start(
                ["xev", "-id", self.wid, "-event", "structure", "-event", "property"],
                stdout=log, stderr=subprocess.DEVNULL)
        # A property change of our own shows once xev has selected its events.
        def listening():
            self.probe()
            time.sleep(0.05)
            return self.probes_seen() > 0
        if not poll(listening, 10):
            raise RuntimeError(f"xev reports no events of window {self.wid}")
        return self

    def __exit__(self, *exc):
        # The X server reports events in order: once the last probe shows,
        # everything before it has.
        seen = self.probes_seen()
        self.probe()
        poll(lambda: self.probes_seen() > seen, 5)
        self.proc.terminate()
        self.proc.wait(5)
        self.events = [name for name in re.findall(r"^(\w+Notify) event", self.read(), re.M)
                       if name != "PropertyNotify"]

    def probe(self):
        self.sent += 1
        self.session.run(["xprop", "-id", self.wid, "-f", self.PROBE, "32c",
                          "-set", self.PROBE, str(self.sent)], check=False)

    def probes_seen(self):
        return self.read().count(f"({self.PROBE})")

    def read(self):
        with open(self.path) as log:
            return log.read()
