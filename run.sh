#!/usr/bin/env bash
# Installs what is missing, builds the release tree, starts the media-server
# simulator on loopback and opens the console against it (scripts/demo.sh).
# Without a display the console runs on a virtual X server. Arguments are
# handed to the console (for example --language de); `./run.sh --version`
# only prints the version, `./run.sh --help` the console's options;
# `./run.sh --vnc[=PORT]` shows the console on Qt's
# VNC server instead (port 5900 by default; it prints a warning first).
#
# PENDREL_BUILD_DIR the release tree (default build)
# PENDREL_JOBS      how many compile jobs (default: every core)
# PENDREL_DEMO_DIR  the demo application directory (default <build dir>/demo)
# PENDREL_DEMO_PORT the simulator's port (default 43758)
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

BUILD_DIR=${PENDREL_BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPENDREL_BUILD_TESTS=OFF -DPENDREL_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" --parallel "${PENDREL_JOBS:-$(nproc)}"

exec ./scripts/demo.sh "$BUILD_DIR" "$@"
