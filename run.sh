#!/usr/bin/env bash
# Installs what is missing, builds the release tree and starts the console.
# Arguments are handed to the program (for example --host, --port,
# --language, --version); without any it takes its settings from the
# settings file. Without a display it runs on a virtual X server.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

BUILD_DIR=${PENDREL_BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPENDREL_BUILD_TESTS=OFF -DPENDREL_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"

PROGRAM="$BUILD_DIR/src/pendrel"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    exec xvfb-run -a "$PROGRAM" "$@"
fi
exec "$PROGRAM" "$@"
