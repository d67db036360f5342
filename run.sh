#!/usr/bin/env bash
# Installs what is missing, builds the release tree and starts the program.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

BUILD_DIR=${PENDREL_BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPENDREL_BUILD_TESTS=OFF -DPENDREL_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"

"$BUILD_DIR/src/pendrel" --version
