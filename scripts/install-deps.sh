#!/usr/bin/env bash
# Installs the Debian packages the client builds and tests with; with --check
# also those of the sanitizer and fuzz builds (scripts/check.sh).
# Runs apt-get update once, and only when a package is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build lld ccache pkg-config
  libsqlite3-dev sqlite3
  libboost1.81-dev libboost-json1.81-dev
  libpugixml-dev libcurl4-openssl-dev libcpp-httplib-dev libssl-dev zlib1g-dev
  libpng-dev libjpeg62-turbo-dev
  librecast-dev libbullet-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 openssl
)
if [ "${1:-}" = "--check" ]; then
  # clang with its sanitizer and libFuzzer runtimes, and the symbolizer of reports.
  PACKAGES+=(clang-14 libclang-rt-14-dev llvm-14)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another install may hold the package manager's lock (an unattended upgrade, a
# second checkout installing at the same time). The install waits for it
# (DPkg::Lock::Timeout); the list update, which that option does not cover, is
# retried every 10 s for up to 10 minutes while it fails on a lock. Any other
# failure fails at once.
update_lists() {
  local log tries=0 status
  log="$(mktemp)"
  while true; do
    status=0
    $SUDO apt-get update -qq 2> "$log" || status=$?
    cat "$log" >&2
    if [ "$status" -eq 0 ]; then
      rm -f "$log"
      return 0
    fi
    if ! grep -qE 'Could not get lock|Unable to lock' "$log" || [ "$tries" -ge 60 ]; then
      rm -f "$log"
      return "$status"
    fi
    tries=$((tries + 1))
    echo "the package lists are locked by another install; trying again in 10 s ($tries/60)" >&2
    sleep 10
  done
}
update_lists
$SUDO apt-get install -y -qq -o DPkg::Lock::Timeout=600 "${missing[@]}"
