"""weston's X clients (XWayland): a compositor whose window manager sets no
_NET_FRAME_EXTENTS, draws shadows around its frames and places windows
itself. weston runs headless, with its own runtime folder and socket; the
X display it serves is the first free one, claimed through the same lock
files Xvfb uses, so it never meets another test's display."""

import os
import re
import shutil
import subprocess
import time

from xsession import XSession, poll

WESTON = "weston"


class WestonSession(XSession):
    def __init__(self, width=1280, height=800):
        super().__init__(width, height, wm=WESTON)

    def __enter__(self):
        for tool in ("weston", "Xwayland", "xdotool", "xprop", "xwininfo", "import", "wmctrl",
                     "xmessage"):
            if shutil.which(tool) is None:
                raise RuntimeError(f"{tool} is not installed")
        return super().__enter__()

    def open(self):
        w, h = self.size
        runtime = os.path.join(self.tmp.name, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, HOME=self.tmp.name)
        for name in ("WAYLAND_DISPLAY", "DISPLAY"):
            env.pop(name, None)
        self.wm_log = os.path.join(self.tmp.name, "weston.log")
        with open(self.wm_log, "w") as log:
            self.wm_proc = subprocess.Popen(
                ["weston", "--backend=headless-backend.so", "--xwayland", "--socket=wl-lumigram",
                 f"--width={w}", f"--height={h}", "--idle-time=0"],
                env=env, stdout=log, stderr=subprocess.STDOUT)
        self.procs.append(self.wm_proc)

        def display():
            with open(self.wm_log, errors="replace") as f:
                m = re.search(r"xserver listening on display (:\d+)", f.read())
            return m.group(1) if m else None
        self.display = poll(display, 20)
        if self.display is None:
            raise RuntimeError(f"weston did not start: {self.wm_state()}")
        self.env = dict(os.environ, DISPLAY=self.display, HOME=self.tmp.name,
                        XDG_RUNTIME_DIR=runtime)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME",
                     "DBUS_SESSION_BUS_ADDRESS"):
            self.env.pop(name, None)
        # XWayland starts with its first client, and the window manager with it.
        self.wm_started = time.monotonic()
        if self.wait_until_managing(30) is None:
            raise RuntimeError(f"weston did not manage a window: {self.wm_state()}")
        return self

    def stop_wm(self):
        raise AssertionError("weston's window manager runs inside the compositor")

    def resume_wm(self):
        pass

    def client_image(self, wid):
        """The window's own pixels: XWayland's root window holds no picture of
        what the compositor shows."""
        _, _, w, h = self.geometry(wid)
        out = subprocess.run(["import", "-window", self.resolve(wid), "-depth", "8", "rgb:-"],
                             env=self.env, capture_output=True, check=True).stdout
        return w, h, out

    def pixel(self, wid, x, y):
        w, _, rgb = self.client_image(wid)
        i = 3 * (y * w + x)
        return tuple(rgb[i:i + 3])
