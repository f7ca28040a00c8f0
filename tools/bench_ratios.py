#!/usr/bin/env python3
"""Runs a benchmark program with its cases interleaved and prints the median of
the per-round ratios of pairs of cases.

    tools/bench_ratios.py build/bench/bench_engine_frame \
        BM_EngineFrame/1000:BM_PlainFrame/1000 \
        BM_EngineDestroy/10000:BM_EngineDestroy/1000 [--rounds 15] [--min-time 0.2]

Each pair OURS:BASE reads as "OURS costs this many times BASE" per item (or per
byte, or per iteration when the case counts neither). The program runs only the
cases the pairs name, each --rounds times in a shuffled order, so that a loaded
machine slows both sides of a round alike; a round's ratio compares the two
sides' runs of that round, and the median of the rounds is printed with the
spread of the middle half, and the ratio of each side's fastest run: work
that reads memory shared with other programs (a large set of objects, beyond
the core's own cache) slows with what they do, and the fastest run is the one
they disturbed least.
"""

import argparse
import json
import re
import statistics
import subprocess
import sys


def per_unit_cost(run):
    if run.get("items_per_second"):
        return 1.0 / run["items_per_second"]
    if run.get("bytes_per_second"):
        return 1.0 / run["bytes_per_second"]
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[run.get("time_unit", "ns")]
    return run["cpu_time"] * scale


def quartiles(values):
    values = sorted(values)
    if len(values) < 4:
        return values[0], values[-1]
    q = statistics.quantiles(values, n=4)
    return q[0], q[2]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("pairs", nargs="+", help="OURS:BASE benchmark names")
    ap.add_argument("--rounds", type=int, default=15)
    ap.add_argument("--min-time", type=float, default=0.2)
    args = ap.parse_args()

    pairs = [p.split(":", 1) for p in args.pairs]
    names = sorted({n for p in pairs for n in p})
    pattern = "^(" + "|".join(re.escape(n) for n in names) + ")$"
    run = subprocess.run(
        [args.program, f"--benchmark_filter={pattern}", f"--benchmark_repetitions={args.rounds}",
         "--benchmark_enable_random_interleaving=true", f"--benchmark_min_time={args.min_time}",
         "--benchmark_format=json", "--benchmark_report_aggregates_only=false"],
        capture_output=True, text=True)
    if run.returncode != 0:
        # A case found its result wrong (or the program failed): no ratio.
        errors = [f"{b['run_name']}: {b.get('error_message', '')}"
                  for b in (json.loads(run.stdout).get("benchmarks", []) if run.stdout.strip().startswith("{") else [])
                  if b.get("error_occurred")]
        print("\n".join(errors) or run.stderr.strip() or f"exit status {run.returncode}", file=sys.stderr)
        sys.exit(1)
    out = run.stdout
    runs = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") != "iteration" or b.get("error_occurred"):
            continue
        runs.setdefault(b["run_name"], {})[b.get("repetition_index", 0)] = per_unit_cost(b)

    for ours, base in pairs:
        a, b = runs.get(ours, {}), runs.get(base, {})
        rounds = sorted(set(a) & set(b))
        if not rounds:
            print(f"{ours} : {base}  no runs", file=sys.stderr)
            continue
        ratios = [a[r] / b[r] for r in rounds]
        lo, hi = quartiles(ratios)
        fastest_a, fastest_b = min(a[r] for r in rounds), min(b[r] for r in rounds)
        print(f"{ours} : {base}  {statistics.median(ratios):.3f}x  (middle half {lo:.3f}-{hi:.3f}, "
              f"{len(rounds)} rounds; medians {statistics.median(a.values()) * 1e9:.1f} / "
              f"{statistics.median(b.values()) * 1e9:.1f} ns per unit; fastest runs "
              f"{fastest_a * 1e9:.1f} / {fastest_b * 1e9:.1f}, {fastest_a / fastest_b:.3f}x)")


if __name__ == "__main__":
    main()
