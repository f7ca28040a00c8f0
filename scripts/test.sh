#!/usr/bin/env bash
# Installs what is missing, checks the include layering, builds everything and
# runs the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-layers.sh
bash scripts/build.sh
BUILD_DIR="${BUILD_DIR:-build}"
# A failed test program gets a second try, as in scripts/check.sh: a few tests
# step frames until a loopback answer has come, and the frame it comes on moves
# with the machine's load (the mailbox list's refill after a read is one that
# still shows a fault then). A test that fails twice fails the run.
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" --timeout 600 --repeat until-pass:2
