"""The program run with LUMIGRAM_TRACE=1: its time-stamped trace lines on
stderr are kept apart from the rest, which passes on as before. A test reads
them to tell a slow start from a stuck one, and to count what the program saw
of the clicks it was sent. Standard library only."""

import re
import subprocess
import sys
import threading
import time

MARK = re.compile(r"^lumigram-trace (\d+\.\d+) (.*)$")
STAGES = ("connecting to the display", "application made", "form created", "native window", "show asked for",
          "message loop running", "exposed", "first paint to the screen",
          "first paint handler runs")


class TracedProgram:
    """A started program, as subprocess.Popen is, plus its trace. `sink` takes
    the lines of stderr that are not trace lines (a sanitizer's report, say)."""

    def __init__(self, args, env, stdout=None, sink=None):
        self.started = time.monotonic()
        self.proc = subprocess.Popen(args, env=dict(env, LUMIGRAM_TRACE="1"), stdout=stdout,
                                     stderr=subprocess.PIPE, text=True, errors="replace")
        self.lock = threading.Lock()
        self.lines = []
        self.reader = threading.Thread(target=self._read, args=(sink or sys.stderr,), daemon=True)
        self.reader.start()

    def __getattr__(self, name):
        return getattr(self.proc, name)

    def wait(self, timeout=None):
        """As Popen.wait, and then every trace line is in."""
        code = self.proc.wait(timeout)
        self.reader.join(5)
        return code

    def _read(self, sink):
        # Reading at once keeps the pipe from filling and stalling the program.
        for line in self.proc.stderr:
            m = MARK.match(line.rstrip("\n"))
            if m:
                with self.lock:
                    self.lines.append((float(m.group(1)), m.group(2)))
            else:
                sink.write(line)
                sink.flush()

    def marks(self, since=0.0):
        """(clock, text) of each trace line stamped at or after `since`."""
        with self.lock:
            return [(t, text) for t, text in self.lines if t >= since]

    def count(self, pattern, since=0.0):
        rx = re.compile(pattern)
        return sum(1 for _, text in self.marks(since) if rx.search(text))

    def stages(self):
        """The start-up stages reached, in seconds after the start, one line."""
        seen = {}
        for t, text in self.marks():
            for stage in STAGES:
                if stage not in seen and re.search(rf"(^|\s){stage}($|\s)", text):
                    seen[stage] = t - self.started
        return ", ".join(f"{stage} {seen[stage]:.2f}" for stage in STAGES if stage in seen) or "none"

    def dump(self, since=0.0, out=None):
        for t, text in self.marks(since):
            print(f"  trace +{t - self.started:8.3f} s  {text}", file=out or sys.stdout)
