#!/usr/bin/env bash
# Installs what is missing, builds the client and runs it. Extra arguments go to the client.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh --target client_app
BUILD_DIR="${BUILD_DIR:-build}"
exec "$BUILD_DIR/app/client" "$@"
