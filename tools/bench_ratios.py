#!/usr/bin/env python3
"""Runs a benchmark program with its cases interleaved and prints the median of
the per-round ratios of pairs of cases; with --check, fails when a ratio is past
the bound the program states.

    tools/bench_ratios.py build/bench/bench_engine_frame \\
        BM_EngineFrame/1000:BM_PlainFrame/1000 \\
        BM_EngineDestroy/10000:BM_EngineDestroy/1000 [--rounds 15] [--min-time 0.2]

    tools/bench_ratios.py build/bench/bench_battle_frame --check [--rounds 9]

Each pair OURS:BASE reads as "OURS costs this many times BASE" per item (or per
byte, or per iteration when the case counts neither). The program runs only the
cases the pairs name, each --rounds times in a shuffled order, so that a loaded
machine slows both sides of a round alike; a round's ratio compares the two
sides' runs of that round, and the median of the rounds is printed with the
spread of the middle half, and the ratio of each side's fastest run: work
that reads memory shared with other programs (a large set of objects, beyond
the core's own cache) slows with what they do, and the fastest run is the one
they disturbed least.

--check takes the pairs and their bounds from the program (`--list_ratios`,
bench/main/BenchRatios.h). A pair is past its bound when both its median ratio
and the ratio of the two sides' fastest runs are (the other programs of a test
run disturb the larger side more); such a pair is run once more with twice the
rounds (a loaded machine has bad spells), and past it again, the check fails,
naming the program, the pair, the ratio, the bound and both sides' costs. A
case that finds its result wrong fails the check too.
"""

import argparse
import json
import os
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


def declared_bounds(program):
    run = subprocess.run([program, "--list_ratios"], capture_output=True, text=True)
    if run.returncode != 0:
        raise SystemExit(f"{program} --list_ratios: exit status {run.returncode}\n{run.stderr.strip()}")
    bounds = []
    for line in run.stdout.splitlines():
        parts = line.split()
        if len(parts) == 3:
            bounds.append((parts[0], parts[1], float(parts[2])))
    return bounds


def measure(program, pairs, rounds, min_time):
    """The per-unit costs of the named cases, by round: {name: {round: cost}}.
    Exits with the cases' errors when one found its result wrong."""
    names = sorted({n for p in pairs for n in p})
    pattern = "^(" + "|".join(re.escape(n) for n in names) + ")$"
    run = subprocess.run(
        [program, f"--benchmark_filter={pattern}", f"--benchmark_repetitions={rounds}",
         "--benchmark_enable_random_interleaving=true", f"--benchmark_min_time={min_time}",
         "--benchmark_format=json", "--benchmark_report_aggregates_only=false"],
        capture_output=True, text=True)
    if run.returncode != 0:
        # A case found its result wrong (or the program failed): no ratio.
        errors = [f"{b['run_name']}: {b.get('error_message', '')}"
                  for b in (json.loads(run.stdout).get("benchmarks", []) if run.stdout.strip().startswith("{") else [])
                  if b.get("error_occurred")]
        print(f"{os.path.basename(program)}: " + ("\n".join(errors) or run.stderr.strip() or
                                                  f"exit status {run.returncode}"), file=sys.stderr)
        sys.exit(1)
    runs = {}
    for b in json.loads(run.stdout)["benchmarks"]:
        if b.get("run_type") != "iteration" or b.get("error_occurred"):
            continue
        runs.setdefault(b["run_name"], {})[b.get("repetition_index", 0)] = per_unit_cost(b)
    return runs


class Ratio:
    def __init__(self, ours, base, runs):
        a, b = runs.get(ours, {}), runs.get(base, {})
        self.rounds = sorted(set(a) & set(b))
        self.ours, self.base = ours, base
        if not self.rounds:
            return
        ratios = [a[r] / b[r] for r in self.rounds]
        self.median = statistics.median(ratios)
        self.lo, self.hi = quartiles(ratios)
        self.ours_cost = statistics.median(a[r] for r in self.rounds)
        self.base_cost = statistics.median(b[r] for r in self.rounds)
        self.fastest_ours = min(a[r] for r in self.rounds)
        self.fastest_base = min(b[r] for r in self.rounds)
        # What the check judges: the lesser of the median and the fastest runs' ratio.
        self.judged = min(self.median, self.fastest_ours / self.fastest_base)

    def line(self):
        if not self.rounds:
            return f"{self.ours} : {self.base}  no runs"
        return (f"{self.ours} : {self.base}  {self.median:.3f}x  (middle half {self.lo:.3f}-{self.hi:.3f}, "
                f"{len(self.rounds)} rounds; medians {self.ours_cost * 1e9:.1f} / {self.base_cost * 1e9:.1f} ns "
                f"per unit; fastest runs {self.fastest_ours * 1e9:.1f} / {self.fastest_base * 1e9:.1f}, "
                f"{self.fastest_ours / self.fastest_base:.3f}x)")


def check(program, rounds, min_time):
    bounds = declared_bounds(program)
    name = os.path.basename(program)
    if not bounds:
        print(f"{name}: no ratio bounds stated")
        return 0
    pending = bounds
    for attempt in (1, 2):
        runs = measure(program, [(o, b) for o, b, _ in pending], rounds * attempt, min_time)
        past = []
        for ours, base, most in pending:
            r = Ratio(ours, base, runs)
            if not r.rounds:
                print(f"{name}: {ours} : {base}  no runs", file=sys.stderr)
                return 1
            verdict = "ok" if r.judged <= most else "past the bound"
            print(f"{name}: {r.line()}  bound {most:g}x: {verdict}")
            if r.judged > most:
                past.append((ours, base, most, r))
        if not past:
            return 0
        if attempt == 1:
            print(f"{name}: {len(past)} ratio(s) past the bound; measuring them again with {rounds * 2} rounds")
            pending = [(o, b, m) for o, b, m, _ in past]
    for ours, base, most, r in past:
        print(f"BENCHMARK RATIO FAILED: {name}: {ours} costs {r.judged:.3f}x {base}, past its bound of {most:g}x "
              f"({ours} {r.ours_cost * 1e9:.1f} ns, {base} {r.base_cost * 1e9:.1f} ns per unit)", file=sys.stderr)
    return 1


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("pairs", nargs="*", help="OURS:BASE benchmark names")
    ap.add_argument("--check", action="store_true", help="the program's own pairs and bounds; fail past a bound")
    ap.add_argument("--rounds", type=int, default=15)
    ap.add_argument("--min-time", type=float, default=0.2)
    args = ap.parse_args()

    if args.check:
        sys.exit(check(args.program, args.rounds, args.min_time))
    if not args.pairs:
        ap.error("name pairs OURS:BASE, or --check")
    pairs = [p.split(":", 1) for p in args.pairs]
    runs = measure(args.program, pairs, args.rounds, args.min_time)
    for ours, base in pairs:
        r = Ratio(ours, base, runs)
        print(r.line(), file=sys.stderr if not r.rounds else sys.stdout)


if __name__ == "__main__":
    main()
