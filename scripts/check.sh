#!/usr/bin/env bash
# The builds that look for faults, with clang (CI runs this after scripts/test.sh):
#   build-check  every test under AddressSanitizer + UndefinedBehaviorSanitizer;
#                it has the developer tools on, so their code and tests are
#                built and run somewhere (the normal build leaves them out, as shipped)
#   build-tsan   the network, engine, start-up and stand-in tests under ThreadSanitizer
#   build-fuzz   the fuzz targets of fuzz/ at -O1 (several times the inputs per
#                second), each run for FUZZ_SECONDS (60) seconds, FUZZ_JOBS (4)
#                at a time (scripts/fuzz.sh): long enough for an input that
#                hangs a target or crawls (libFuzzer's -timeout) to turn up
# build-check is at -O1, the optimisation its sanitizers are made for: the road
# tests, which play the whole client frame by frame and take most of its time,
# run much faster than at -O0, which outweighs its longer compile.
# build-tsan is unoptimised; all have engine and client as shared libraries
# (scripts/configure-clang.sh) and build only what they run. Under CI the
# compiler cache is left out (these builds are cold there).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --check

FUZZ_SECONDS="${FUZZ_SECONDS:-60}"
JOBS="${JOBS:-$(nproc)}"
if [ "${CI:-}" = "true" ]; then export CCACHE_DISABLE=1; fi
SYMBOLIZER=/usr/lib/llvm-14/bin/llvm-symbolizer
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:external_symbolizer_path=$SYMBOLIZER"
export UBSAN_OPTIONS="print_stacktrace=1:external_symbolizer_path=$SYMBOLIZER"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:external_symbolizer_path=$SYMBOLIZER"

step() { echo "== $* ($(date +%T))"; }

# Under CI the clone is thrown away afterwards, and the disk it builds on may be
# small: each build is removed once its stage has passed, so that no more than
# one build (about 5 GB for the normal one) is on the disk at a time.
done_with() { if [ "${CI:-}" = "true" ]; then rm -rf "$1"; fi; }

# Runs the tests of build DIR (further arguments go to ctest). Instrumented
# code runs several times slower, and tests that wait on threads, sockets or the
# clock against a deadline can miss it under a loaded machine: a failed test
# gets a second try (--repeat until-pass:2). A sanitizer's report still fails
# the run, on whichever try it came: every report goes to DIR/sanitizer-reports/
# and any file there stops the script with its contents.
run_tests() {
  local dir="$1" reports="$PWD/$1/sanitizer-reports" status=0
  shift
  rm -rf "$reports"
  mkdir -p "$reports"
  ASAN_OPTIONS="$ASAN_OPTIONS:log_path=$reports/asan" UBSAN_OPTIONS="$UBSAN_OPTIONS:log_path=$reports/ubsan" \
    TSAN_OPTIONS="$TSAN_OPTIONS:log_path=$reports/tsan" \
    "${RUN_PREFIX[@]}" ctest --test-dir "$dir" --output-on-failure -j "$JOBS" --timeout 900 --repeat until-pass:2 "$@" ||
    status=1
  if compgen -G "$reports/*" > /dev/null; then
    for f in "$reports"/*; do
      echo "---- $f"
      cat "$f"
    done
    echo "sanitizer reports in $reports"
    return 1
  fi
  return "$status"
}

step "address + undefined-behaviour build of the tests"
CLANG_OPT=-O1 bash scripts/configure-clang.sh build-check -DCLIENT_SANITIZE=address,undefined -DCLIENT_FUZZ=OFF -DCLIENT_DEVELOPER_TOOLS=ON
cmake --build build-check -j "$JOBS" --target all_tests
step "tests under AddressSanitizer + UndefinedBehaviorSanitizer"
RUN_PREFIX=()
run_tests build-check
done_with build-check

# Tests with threads of their own: the connection's read and ping threads, the
# HTTP worker, the stand-in servers (their world's clock, a held connection's
# writer).
THREADED='^test_(net|engine|startup|tools)$|^test_(net|engine|startup)_'
step "thread build of the network, engine, start-up and stand-in tests"
bash scripts/configure-clang.sh build-tsan -DCLIENT_SANITIZE=thread
mapfile -t tsan_targets < <(ninja -C build-tsan -t targets all | sed -n 's/^\(test_[a-z_]*\): phony$/\1/p' | grep -E "$THREADED")
cmake --build build-tsan -j "$JOBS" --target "${tsan_targets[@]}"
step "tests under ThreadSanitizer"
# No address-space randomisation: clang 14's ThreadSanitizer cannot map its
# shadow memory under a kernel with high mmap entropy.
RUN_PREFIX=(setarch "$(uname -m)" -R)
run_tests build-tsan -R "$THREADED"
done_with build-tsan

step "fuzz build at -O1"
CLANG_OPT=-O1 bash scripts/configure-clang.sh build-fuzz -DCLIENT_FUZZ=ON
cmake --build build-fuzz -j "$JOBS" --target all_fuzz
step "fuzz targets, ${FUZZ_SECONDS} s each, ${FUZZ_JOBS:-4} at a time"
FUZZ_BUILD_DIR=build-fuzz JOBS="${FUZZ_JOBS:-4}" bash scripts/fuzz.sh "$FUZZ_SECONDS"
done_with build-fuzz
step "done"
