#!/usr/bin/env bash
# Installs what is missing, checks the include layering, builds everything and
# runs the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-layers.sh
bash scripts/build.sh
BUILD_DIR="${BUILD_DIR:-build}"
# A failed test program gets a second try, as in scripts/check.sh, for the
# benchmarks: a benchmark's ratio to its plain baseline is timed, and a machine
# loaded to the full can still push one past its bound. The tests do not race
# the clock: they wait for a loopback or thread answer until it has come,
# against a wall-clock bound that only a missing answer runs into; those that
# time a wait of the client's in game time wait for other threads with frames
# that carry no game time (tests/support/StepUntil.h), and a test that needs an
# answer on a given frame holds it until then: a test that needs the second try
# is a fault to mend. A test that fails twice fails the run.
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" --timeout 600 --repeat until-pass:2
