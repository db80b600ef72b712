#!/usr/bin/env python3
"""Pairs the canvas benchmarks and prints, per shape and size, the median
times of each backend. The floor is the same pixels written by a plain loop
(canvas/floor: all the canvas adds to writing them); the replay is the same
spans through the canvas's own span routine (canvas/replay: what rasterizing
costs). The peer is QPainter on one thread (qpainter-1thread): qp-1thr/canvas
compares like with like. Repetitions are interleaved at random, so that each
backend meets the same load. Beside them, as wall
time with threads, the canvas's repaint on its own pool (canvas-pool, where
there is one) and QPainter with its fills on Qt's pool (qpainter), with
qp-pool/canvas-pool (or qp-pool/canvas where the canvas has no pool). Names
are Shape/backend/WxH, or with a longer shape (Repaint/box-heaviest/backend/WxH,
Tick/box/canvas/WxH); a backend ending in -sequential, -plain, -sse2 or
-avx2 is shown as a row of its own.

  compare.py --bench build/bench/bench/lumigram_bench   # runs it
  compare.py --json results.json                          # reads a saved run
"""

import argparse
import json
import statistics
import subprocess
import sys
from collections import defaultdict

UNIT_TO_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
# Backends shown as rows of their own, "Shape (variant)": the calls one after
# another, and the canvas with one kind of run writer.
VARIANTS = {"sequential", "plain", "sse2", "avx2"}


def load(args):
    if args.json:
        with open(args.json, encoding="utf-8") as f:
            return json.load(f)
    cmd = [
        args.bench,
        "--benchmark_format=json",
        f"--benchmark_repetitions={args.repetitions}",
        "--benchmark_report_aggregates_only=true",
        "--benchmark_enable_random_interleaving=true",
    ]
    if args.filter:
        cmd.append(f"--benchmark_filter={args.filter}")
    run = subprocess.run(cmd, check=False, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         text=True)
    if "Failed to match any benchmarks" in run.stderr:
        raise SystemExit(f"compare.py: no benchmark matched {args.filter!r}")
    try:
        report = json.loads(run.stdout)
    except json.JSONDecodeError:
        report = None
    if run.returncode != 0 or report is None:
        # The binary says why in its last line (a filter that matches nothing,
        # a bad regex); one line of ours is enough.
        lines = run.stderr.strip().splitlines()
        why = lines[-1] if lines else f"exit status {run.returncode}"
        raise SystemExit(f"compare.py: {args.bench} gave no results: {why}")
    return report


def medians(report, field):
    """Median time (field: real_time or cpu_time) in microseconds per (shape, size, backend)."""
    samples = defaultdict(list)
    aggregated = {}
    for b in report.get("benchmarks", []):
        name = b.get("run_name", b["name"])
        # Options the library appends: iterations:3, real_time, manual_time.
        parts = [p for p in name.split("/") if ":" not in p and not p.endswith("_time")]
        if len(parts) < 3 or "x" not in parts[-1]:
            continue  # not one of the paired benchmarks
        shape, backend, size = "/".join(parts[:-2]), parts[-2], parts[-1]
        base, _, variant = backend.partition("-")
        if variant in VARIANTS:
            shape += f" ({variant})"
            backend = base
        key = (shape, size, backend)
        t = b[field] * UNIT_TO_US[b.get("time_unit", "ns")]
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                aggregated[key] = t
        else:
            samples[key].append(t)
    result = {k: statistics.median(v) for k, v in samples.items()}
    result.update(aggregated)
    return result


def ratio(a, b):
    return f"{a / b:8.2f}" if a is not None and b else "       -"


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bench", default="lumigram_bench", help="benchmark binary to run")
    parser.add_argument("--json", help="read this JSON report instead of running")
    parser.add_argument("--filter", help="benchmark filter regex")
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--time", choices=["real", "cpu"], default="real",
                        help="wall-clock time, or the CPU time of the benchmark thread "
                             "(steadier on a loaded machine)")
    args = parser.parse_args()

    report = load(args)
    if not report.get("benchmarks"):
        raise SystemExit("compare.py: no benchmark matched"
                         + (f" {args.filter!r}" if args.filter else " (an empty report)"))
    times = medians(report, f"{args.time}_time")
    if not times:
        raise SystemExit("compare.py: no paired benchmark in the results"
                         + (f" (filter {args.filter!r})" if args.filter else ""))
    rows = sorted({(shape, size) for shape, size, _ in times},
                  key=lambda r: (int(r[1].split("x")[0]), r[0]))
    width = max([len(shape) for shape, _ in rows] + [5]) + 1
    print(f"{'':<{width}}{'':>10}{'one thread':^93}|{'wall time, threads':^36}")
    print(f"{'shape':<{width}}{'size':>10}{'canvas us':>12}{'floor us':>11}{'replay us':>11}"
          f"{'qp-1thr us':>12}{'canvas/floor':>13}{'canvas/replay':>14}{'qp-1thr/canvas':>16}"
          f"  |{'pool us':>10}{'qp-pool us':>12}{'qp-pool/pool':>14}")
    fmt = lambda t: f"{t:10.1f}" if t is not None else "         -"
    for shape, size in rows:
        canvas = times.get((shape, size, "canvas"))
        # A writer's row is set beside the floor and replay of its shape.
        own = lambda backend: times.get((shape, size, backend),
                                        times.get((shape.split(" (")[0], size, backend)))
        floor = own("floor")
        replay = own("replay")
        one = times.get((shape, size, "qpainter-1thread"))
        pool = times.get((shape, size, "canvas-pool"))
        pooled = times.get((shape, size, "qpainter"))
        print(f"{shape:<{width}}{size:>10}  {fmt(canvas)} {fmt(floor)} {fmt(replay)}  {fmt(one)}"
              f"     {ratio(canvas, floor)}      {ratio(canvas, replay)}        {ratio(one, canvas)}"
              f"  |{fmt(pool)}  {fmt(pooled)}      "
              f"{ratio(pooled, pool if pool is not None else canvas)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
