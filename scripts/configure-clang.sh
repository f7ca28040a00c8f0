#!/usr/bin/env bash
# Configures a clang build for finding faults in DIR with the given options
# (-DCLIENT_FUZZ=ON, -DCLIENT_SANITIZE=thread):
#   bash scripts/configure-clang.sh DIR [CMAKE OPTION...]
# Unoptimised by default (-O0 compiles in about half the time of -O1, and CI
# builds these cold); CLANG_OPT=-O1 for a build that fuzzes for long (several
# times the inputs per second) or runs long tests (scripts/check.sh's
# sanitizer build of every test). Assertions stay on.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"
shift
# Run every time, so that the build knows every target (test folders come and go).
CC=clang-14 CXX=clang++-14 cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="${CLANG_OPT:--O0}" -DCLIENT_SHARED_LIBS=ON "$@" > /dev/null
