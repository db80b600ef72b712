#!/usr/bin/env python3
"""Starts the real program in hostile environments and with arguments it does
not take, and checks each answer against one table: the exit status, and
either the one line on stderr (nothing else, no crash, no sanitizer report)
or what --help and --version print. Nothing here may open a window: the
display is unset except for the depth-8 Xvfb case, and any case that is
still running after the time limit fails.

usage: startup_failure.py LUMIGRAM [--source DIR]"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

NO_DISPLAY = ["DISPLAY", "WAYLAND_DISPLAY"]
WINDOW = "lumigram: cannot open its window: "

# name, arguments, environment set, environment unset, exit status, stream
# ("stderr": exactly one line; "stdout": what it prints), pattern of the text.
CASES = [
    # The platform cannot give the program its window.
    ("no display", [], {"QT_QPA_PLATFORM": "xcb"}, NO_DISPLAY, 1, "stderr",
     WINDOW + r"could not connect to display: DISPLAY is not set$"),
    # Xlib prints the server's refusal itself, and an empty line after it.
    ("refused authorization", [],
     {"QT_QPA_PLATFORM": "xcb", "DISPLAY": "{authdisplay}", "XAUTHORITY": "{tmp}/no-cookies"},
     ["WAYLAND_DISPLAY"], 1, "stderr",
     WINDOW + r"could not connect to display :\d+: Authorization required"),
    ("display gone", [], {"QT_QPA_PLATFORM": "xcb", "DISPLAY": ":4093"}, ["WAYLAND_DISPLAY"], 1,
     "stderr", WINDOW + r"could not connect to display :4093"),
    ("missing plugin", [], {"QT_QPA_PLATFORM": "nosuchplugin"}, NO_DISPLAY, 1, "stderr",
     WINDOW + r".*nosuchplugin"),
    ("framebuffer, no screens", [], {"QT_QPA_PLATFORM": "linuxfb:fb=/dev/null/fb0"}, NO_DISPLAY,
     1, "stderr", WINDOW + r"no screens available"),
    ("wayland, no compositor", [], {"QT_QPA_PLATFORM": "wayland", "XDG_RUNTIME_DIR": "{tmp}"},
     NO_DISPLAY, 1, "stderr", WINDOW + r"Failed to create wl_display"),
    ("depth-8 display", [], {"QT_QPA_PLATFORM": "xcb", "DISPLAY": "{depth8}"},
     ["WAYLAND_DISPLAY"], 1, "stderr", WINDOW + r"the display has 8-bit colour"),
    # Scale settings the toolkit would crash on or need gigabytes for; they are
    # refused before any platform is touched.
    *[(f"QT_SCALE_FACTOR={v}", [], {"QT_SCALE_FACTOR": v}, NO_DISPLAY, 2, "stderr",
       r"lumigram: QT_SCALE_FACTOR must be a number from 0\.25 to 8, not '" + re.escape(v) + "'")
      for v in ["-1", "0", "nan", "inf", "1000", "0.2", "8.01", "2x", "1,5"]],
    *[(f"QT_SCREEN_SCALE_FACTORS={v}", [], {"QT_SCREEN_SCALE_FACTORS": v}, NO_DISPLAY, 2,
       "stderr", r"lumigram: QT_SCREEN_SCALE_FACTORS must be a list of numbers from 0\.25 to 8")
      for v in ["0", "S0=-1", "1.5;nan", "S0=2,S1=100", "S0="]],
    *[(f"QT_FONT_DPI={v}", [], {"QT_FONT_DPI": v}, NO_DISPLAY, 2, "stderr",
       r"lumigram: QT_FONT_DPI must be a whole number from 24 to 960, not '" + re.escape(v) + "'")
      for v in ["10000", "0", "-96", "96.5", "23", "961", "0x60"]],
    # Sane settings pass the check and go on to the platform.
    ("sane scale settings", [], {"QT_QPA_PLATFORM": "nosuchplugin", "QT_SCALE_FACTOR": "8",
                                 "QT_SCREEN_SCALE_FACTORS": "S0=0.25;1.5", "QT_FONT_DPI": "960"},
     NO_DISPLAY, 1, "stderr", WINDOW + r".*nosuchplugin"),
    # The command line: only --help and --version, answered without a display.
    ("--help", ["--help"], {}, NO_DISPLAY, 0, "stdout", r"(?s)^Usage: lumigram .*Ctrl\+S.*Ctrl\+C"
     r".*--help.*--version"),
    ("-h", ["-h"], {}, NO_DISPLAY, 0, "stdout", r"^Usage: lumigram "),
    ("--version", ["--version"], {}, NO_DISPLAY, 0, "stdout", r"^lumigram 3\.1\n$"),
    ("unknown option", ["--bogus"], {}, NO_DISPLAY, 2, "stderr",
     r"lumigram: unknown option '--bogus'; try 'lumigram --help'"),
    ("unknown option after --help", ["--help", "--bogus"], {}, NO_DISPLAY, 2, "stderr",
     r"lumigram: unknown option '--bogus'; try 'lumigram --help'"),
    ("an argument", ["picture.png"], {}, NO_DISPLAY, 2, "stderr",
     r"lumigram: unexpected argument 'picture\.png'; try 'lumigram --help'"),
    # A picture of a run: every refused value named in one line, before any
    # drawing; a file that cannot be written is status 1.
    *[(f"--render {' '.join(a)}", ["--render"] + a + ["-o", "{tmp}/page.png"], {}, NO_DISPLAY, 2,
       "stderr", r"lumigram: " + re.escape(option) + r" '.*' is not valid: it is .*; try 'lumigram --help'")
      for option, a in [("--render", ["0"]), ("--render", ["5"]), ("--render", ["two"]),
                        ("--size", ["1", "--size", "0x10"]), ("--size", ["1", "--size", "8193x10"]),
                        ("--size", ["1", "--size", "10x8193"]), ("--size", ["1", "--size", "640"]),
                        ("--size", ["1", "--size", "640x"]), ("--size", ["1", "--size", "-640x480"]),
                        ("--size", ["1", "--size", "640x480x2"]), ("--size", ["1", "--size=1e3x9"]),
                        ("--colors", ["1", "--colors", "14"]), ("--colors", ["1", "--colors", "-1"])]],
    ("--render without a value", ["--render"], {}, NO_DISPLAY, 2, "stderr",
     r"lumigram: --render needs a value; try 'lumigram --help'"),
    ("--render without a file", ["--render", "2"], {}, NO_DISPLAY, 2, "stderr",
     r"lumigram: --render needs -o FILE; try 'lumigram --help'"),
    ("--size without --render", ["--size", "64x64", "-o", "{tmp}/page.png"], {}, NO_DISPLAY, 2,
     "stderr", r"lumigram: --size, --colors and -o go only with --render; try 'lumigram --help'"),
    *[(f"--render into {where}", ["--render", "4", "--size", "64x48", "-o", path], {}, NO_DISPLAY, 1,
       "stderr", r"lumigram: cannot write .*page\.png: (No such file or directory|Not a directory)$")
      for where, path in [("a missing folder", "{tmp}/no/such/page.png"),
                          ("a file, not a folder", "{tmp}/cookies/page.png")]],
    # The toolkit's own options are not ours: refused before they can act
    # (reading /dev/zero forever, a flood from a plugin, a changed layout).
    *[(f"toolkit option {a[0]}", a, {}, NO_DISPLAY, 2, "stderr",
       r"lumigram: unknown option '" + re.escape(a[0]) + r"'; try 'lumigram --help'")
      for a in [["-stylesheet", "/dev/zero"], ["-plugin", "evdevmouse:/dev/null"], ["-reverse"],
                ["-platform", "offscreen"], ["-qwindowgeometry", "10x10+0+0"], ["-display", ":0"],
                ["--platform=offscreen"]]],
]


# What --help and --version do when their output cannot be written: one line
# on stderr and exit status 1, as GNU tools do.
WRITE_FAULTS = [(args, target) for args in (["--help"], ["--version"])
                for target in ("/dev/full", "closed")]


def cookie_file(path):
    """An X authority file with one random MIT-MAGIC-COOKIE-1 for any local display."""
    def field(b):
        return len(b).to_bytes(2, "big") + b
    host = os.uname().nodename.encode()
    with open(path, "wb") as f:
        f.write((256).to_bytes(2, "big") + field(host) + field(b"") +
                field(b"MIT-MAGIC-COOKIE-1") + field(os.urandom(16)))


class XServer:
    """A bare Xvfb (of depth 8, or one that lets only its cookie in); its name
    is '' when Xvfb is missing."""

    def __init__(self, depth=24, auth=None):
        self.depth = depth
        self.auth = auth

    def __enter__(self):
        self.proc = None
        self.name = ""
        if shutil.which("Xvfb") is None:
            return self
        read_fd, write_fd = os.pipe()
        extra = []
        if self.auth:
            cookie_file(self.auth)
            extra = ["-auth", self.auth]
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"800x600x{self.depth}",
             "-nolisten", "tcp"] + extra,
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as r:
            number = r.readline().strip()
        self.name = f":{number}" if number else ""
        return self

    def __exit__(self, *exc):
        if self.proc is not None:
            self.proc.terminate()
            self.proc.wait(10)


def write_fault(exe, args, target):
    """--help or --version into a full device or a closed stdout."""
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    name = f"{' '.join(args)} to {target}"
    with open("/dev/full" if target == "/dev/full" else os.devnull, "w") as out:
        result = subprocess.run([exe] + args, env=env, stdin=subprocess.DEVNULL, stdout=out,
                                stderr=subprocess.PIPE, text=True, timeout=30,
                                preexec_fn=(lambda: os.close(1)) if target == "closed" else None)
    lines = [line for line in result.stderr.splitlines() if line.strip()]
    faults = []
    if result.returncode != 1:
        faults.append(f"exit status {result.returncode}, not 1")
    if len(lines) != 1 or not re.fullmatch(r"lumigram: write error: .+", lines[0]):
        faults.append(f"stderr is {result.stderr!r}, not one 'lumigram: write error: ...' line")
    print(f"{'FAIL' if faults else 'ok  '} {name}: exit {result.returncode}, {lines!r}")
    return [f"{name}: {f}" for f in faults]


def render_to_full_disk(exe):
    """--render onto a full file system: one line with the cause, status 1,
    and nothing left there. Needs a private mount (root, unshare); else it is
    said and skipped."""
    if shutil.which("unshare") is None:
        print("skip --render to a full disk: no unshare")
        return []
    # unshare itself may be refused (a container's root without mount
    # propagation): then it fails before the program runs, with status 1 too.
    probe = subprocess.run(["unshare", "-m", "true"], stdin=subprocess.DEVNULL,
                           capture_output=True, text=True, timeout=30)
    if probe.returncode != 0:
        print(f"skip --render to a full disk: no private mount here ({probe.stderr.strip()})")
        return []
    script = ('mount -t tmpfs -o size=64k tmpfs "$1" 2>/dev/null || exit 77\n'
              '"$2" --render 1 --size 2000x2000 -o "$1/full.png"; status=$?\n'
              'ls -A "$1"; exit $status')
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
        env.pop("DISPLAY", None)
        result = subprocess.run(["unshare", "-m", "sh", "-c", script, "sh", folder, exe], env=env,
                                stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                timeout=60)
    # --render prints nothing on stdout: what is there is what the folder held.
    left = result.stdout.split()
    if result.returncode == 77 or (result.returncode != 1 and "unshare" in result.stderr):
        print("skip --render to a full disk: no private mount here")
        return []
    lines = [line for line in result.stderr.splitlines() if line.strip()]
    faults = []
    if result.returncode != 1:
        faults.append(f"exit status {result.returncode}, not 1")
    if len(lines) != 1 or not re.fullmatch(r"lumigram: cannot write .*full\.png: No space left on device", lines[0]):
        faults.append(f"stderr is {result.stderr!r}, not one line naming the full disk")
    if left:
        faults.append(f"left behind: {left}")
    print(f"{'FAIL' if faults else 'ok  '} --render to a full disk: exit {result.returncode}, {lines!r}")
    return [f"--render to a full disk: {f}" for f in faults]


def run(exe, args, extra, unset, values):
    env = dict(os.environ)
    for name in unset + ["QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"]:
        env.pop(name, None)
    env.update({k: v.format(**values) for k, v in extra.items()})
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    try:
        return subprocess.run([exe] + [a.format(**values) for a in args], env=env, stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=30)
    except subprocess.TimeoutExpired:
        return None


def check(case, result):
    name, _, _, _, status, stream, pattern = case
    if result is None:
        return [f"{name}: still running after 30 s (a window opened, or it hangs)"]
    faults = []
    code = result.returncode
    if code < 0 or code >= 128:
        signum = -code if code < 0 else code - 128
        faults.append(f"ended by signal {signal.Signals(signum).name}")
    elif code != status:
        faults.append(f"exit status {code}, not {status}")
    lines = [line for line in result.stderr.splitlines() if line.strip()]
    if stream == "stderr":
        if len(lines) != 1:
            faults.append(f"{len(lines)} lines on stderr instead of one")
        elif not re.fullmatch(pattern + r".*", lines[0]):
            faults.append(f"the line does not match {pattern!r}")
        if result.stdout:
            faults.append("output on stdout")
    else:
        if not re.search(pattern, result.stdout):
            faults.append(f"stdout does not match {pattern!r}")
        if lines:
            faults.append("output on stderr")
    shown = result.stderr.strip() if stream == "stderr" else result.stdout.splitlines()[:1]
    print(f"{'FAIL' if faults else 'ok  '} {name}: exit {code}, {stream} {shown!r}")
    return [f"{name}: {f}" for f in faults]


def documented_everywhere(exe, source):
    """Every key and option that --help lists is in the man page and the README."""
    out = subprocess.run([exe, "--help"], capture_output=True, text=True, timeout=30).stdout
    words = set(re.findall(r"Ctrl\+\w|--\w+|(?<![\w-])-h\b", out))
    faults = []
    for path in ("packaging/lumigram.1", "README.md"):
        with open(os.path.join(source, path), encoding="utf-8") as f:
            text = f.read().replace("\\-", "-")
        faults += [f"{path} does not mention {w}" for w in sorted(words) if w not in text]
    return faults


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--source", help="the source tree, to compare the help with the man page and README")
    a = ap.parse_args()
    faults = []
    with tempfile.TemporaryDirectory() as tmp, XServer(depth=8) as depth8, \
            XServer(auth=os.path.join(tmp, "cookies")) as authdisplay:
        os.chmod(tmp, 0o700)
        values = {"tmp": tmp, "depth8": depth8.name, "authdisplay": authdisplay.name}
        for case in CASES:
            if any(f"{{{k}}}" in str(case[2]) for k in ("depth8", "authdisplay")) and not depth8.name:
                faults.append(f"{case[0]}: Xvfb is not installed")
                continue
            faults += check(case, run(a.program, case[1], case[2], case[3], values))
        for args, target in WRITE_FAULTS:
            faults += write_fault(a.program, args, target)
        faults += render_to_full_disk(a.program)
    if a.source:
        faults += documented_everywhere(a.program, a.source)
    for f in faults:
        print("FAIL " + f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
