#!/usr/bin/env bash
# Runs the fuzz targets of fuzz/ for SECONDS each (default 60), several at once:
#   bash scripts/fuzz.sh [SECONDS] [NAME...]     NAME: frame_stream, manifest, ...
# The targets come from $FUZZ_BUILD_DIR (default build-fuzz, configured at -O1
# and built here when missing). Each keeps its corpus in $FUZZ_BUILD_DIR/fuzz-corpus/NAME,
# seeded from tests/fixtures/fuzz/NAME/ and from the seeds the target makes
# itself (--write-seeds=DIR), with the dictionary the target writes itself
# (--write-dict=FILE) or else the one of its input language; an input that
# breaks a target is kept as
# $FUZZ_BUILD_DIR/fuzz-artifacts/NAME-crash-*, and the run fails.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-60}"
shift || true
BUILD="${FUZZ_BUILD_DIR:-build-fuzz}"
JOBS="${JOBS:-$(nproc)}"
SYMBOLIZER=/usr/lib/llvm-14/bin/llvm-symbolizer
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:external_symbolizer_path=$SYMBOLIZER}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:external_symbolizer_path=$SYMBOLIZER}"

if [ ! -f "$BUILD/build.ninja" ]; then
  bash scripts/install-deps.sh --check
  CLANG_OPT="${CLANG_OPT:--O1}" bash scripts/configure-clang.sh "$BUILD" -DCLIENT_FUZZ=ON
fi
cmake --build "$BUILD" -j "$JOBS" --target all_fuzz

# Targets with a fault found and not mended yet: built, but run only when named.
# Their breaking input lies in tests/fixtures/fuzz/NAME/; take a name out once
# its fault is mended.
PENDING=()

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in fuzz/*.cpp; do
    name="$(basename "$f" .cpp)"
    if [[ " ${PENDING[*]} " == *" $name "* ]]; then
      echo "$name: not run, a fault found in it is not mended yet"
    else
      names+=("$name")
    fi
  done
fi

# The dictionary of a target's input language, when it has one.
dictionary() {
  case "$1" in
    frame_stream | format | navmesh) ;;
    version_file) echo fuzz/xml.dict ;;
    *) echo fuzz/json.dict ;;
  esac
}

# Targets that drive the whole world cover so much code that libFuzzer's
# entropic schedule (its feature frequencies, updated on every input) costs
# nine tenths of their time: they run without it.
options() {
  case "$1" in
    handlers | tutorial_server) echo -entropic=0 ;;
  esac
}

mkdir -p "$BUILD/fuzz-artifacts" "$BUILD/fuzz-logs"
# The targets' own folders (files they write and sync per input) go to memory when it can.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
run_one() {
  local name="$1" bin="$BUILD/fuzz/fuzz_$1" corpus="$BUILD/fuzz-corpus/$1" log="$BUILD/fuzz-logs/$1.log"
  [ -x "$bin" ] || { echo "$name: no target $bin"; return 1; }
  mkdir -p "$corpus"
  [ -d "tests/fixtures/fuzz/$name" ] && cp -r "tests/fixtures/fuzz/$name/." "$corpus/"
  "$bin" --write-seeds="$corpus" -runs=0 > /dev/null 2>&1 || true
  # A target that writes its own dictionary (its world's ids, its op codes)
  # gets that one.
  local dict="$BUILD/fuzz-corpus/$name.dict"
  rm -f "$dict"
  "$bin" --write-dict="$dict" -runs=0 > /dev/null 2>&1 || true
  [ -s "$dict" ] || dict="$(dictionary "$name")"
  # shellcheck disable=SC2046
  if "$bin" -max_total_time="$SECONDS_EACH" -timeout=20 -print_final_stats=1 $(options "$name") \
       -artifact_prefix="$BUILD/fuzz-artifacts/$name-" ${dict:+-dict="$dict"} "$corpus" > "$log" 2>&1; then
    echo "$name: passed, $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") inputs" \
      "($(grep -o 'exec/s: [0-9]*' "$log" | tail -1 | sed 's/exec.s: //') a second)"
  else
    echo "$name: FAILED"
    tail -n 60 "$log"
    return 1
  fi
}
export -f run_one dictionary options
export BUILD SECONDS_EACH

failed=0
printf '%s\n' "${names[@]}" | xargs -P "$JOBS" -I{} bash -c 'run_one "$@"' _ {} || failed=1
if [ "$failed" -ne 0 ]; then
  echo "fuzzing found a fault (inputs in $BUILD/fuzz-artifacts)"
  exit 1
fi
echo "each fuzz target ran ${SECONDS_EACH} s"
echo "fuzz: ${#names[@]} passed, 0 failed"
