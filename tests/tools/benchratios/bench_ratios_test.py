#!/usr/bin/env python3
"""The ratio check (tools/bench_ratios.py --check) on the summing benchmark:
passes on the build as it is, fails on the deliberately slowed one with a
message that names the program, the pair, the ratio, its bound and both costs.

    bench_ratios_test.py TOOL PROGRAM SLOWED_PROGRAM
"""

import os
import re
import subprocess
import sys


def run(tool, program):
    return subprocess.run([sys.executable, tool, program, "--check", "--rounds", "5", "--min-time", "0.02"],
                          capture_output=True, text=True)


def main():
    tool, program, slowed = sys.argv[1:4]
    failures = []

    listed = subprocess.run([program, "--list_ratios"], capture_output=True, text=True)
    if listed.returncode != 0 or listed.stdout.split() != ["BM_OurSum", "BM_PlainLoop", "1.5"]:
        failures.append(f"--list_ratios printed {listed.stdout!r} (exit {listed.returncode})")

    fine = run(tool, program)
    if fine.returncode != 0 or "bound 1.5x: ok" not in fine.stdout:
        failures.append(f"the plain build failed its check:\n{fine.stdout}{fine.stderr}")

    slow = run(tool, slowed)
    name = os.path.basename(slowed)
    message = re.search(rf"BENCHMARK RATIO FAILED: {re.escape(name)}: BM_OurSum costs ([0-9.]+)x BM_PlainLoop, "
                        r"past its bound of 1\.5x \(BM_OurSum [0-9.]+ ns, BM_PlainLoop [0-9.]+ ns per unit\)",
                        slow.stderr)
    if slow.returncode == 0:
        failures.append(f"the slowed build passed its check:\n{slow.stdout}")
    elif not message:
        failures.append(f"the slowed build failed without the message:\n{slow.stdout}{slow.stderr}")
    elif float(message.group(1)) < 2.0:
        failures.append(f"the slowed build measured only {message.group(1)}x")
    elif "measuring them again" not in slow.stdout:
        failures.append("the slowed build was not measured again before it failed")

    for f in failures:
        print(f, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
