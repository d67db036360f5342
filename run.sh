#!/usr/bin/env bash
# Installs what is missing, builds the release tree, starts the media-server
# simulator on loopback and opens the console against it. Without a display
# the console runs on a virtual X server. Arguments are handed to the console
# (for example --language de); `./run.sh --version` only prints the version.
#
# PENDREL_DEMO_DIR  the demo application directory (default build/demo)
# PENDREL_DEMO_PORT the simulator's port (default 43758)
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

BUILD_DIR=${PENDREL_BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPENDREL_BUILD_TESTS=OFF -DPENDREL_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"

CONSOLE="$(cd "$BUILD_DIR" && pwd)/src/pendrel"
SIMULATOR="$BUILD_DIR/simulator/pendrel-simulator"

run_console() {
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
        xvfb-run -a "$CONSOLE" "$@"
    else
        "$CONSOLE" "$@"
    fi
}

for argument in "$@"; do
    if [ "$argument" = "--version" ] || [ "$argument" = "-v" ]; then
        exec "$CONSOLE" --version
    fi
done

DEMO_DIR=${PENDREL_DEMO_DIR:-$BUILD_DIR/demo}
PORT=${PENDREL_DEMO_PORT:-43758}
bash simulator/demo-appdir.sh "$DEMO_DIR" "$SIMULATOR" >/dev/null
DEMO_DIR=$(cd "$DEMO_DIR" && pwd)
install -m 644 scripts/demo/logPendrel.properties "$DEMO_DIR/logPendrel.properties"
if [ ! -e "$DEMO_DIR/user_accessmanagement.xml" ]; then
    # An empty access file: the console fills in the default rights it uses.
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<UserAccess/>\n' >"$DEMO_DIR/user_accessmanagement.xml"
fi

"$SIMULATOR" --port "$PORT" \
    --cert "$DEMO_DIR/simulator/pki/server.pem" --key "$DEMO_DIR/simulator/pki/server.key" \
    --monitor-password-file "$DEMO_DIR/monitor-password" --seed "$DEMO_DIR/simulator/seed.json" \
    >"$DEMO_DIR/simulator.log" 2>&1 &
SIMULATOR_PID=$!
trap 'kill "$SIMULATOR_PID" 2>/dev/null; wait "$SIMULATOR_PID" 2>/dev/null || true' EXIT

for _ in $(seq 1 100); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null; then
        break
    fi
    if ! kill -0 "$SIMULATOR_PID" 2>/dev/null; then
        echo "run.sh: the simulator did not start:" >&2
        cat "$DEMO_DIR/simulator.log" >&2
        exit 1
    fi
    sleep 0.1
done

echo "Simulator on 127.0.0.1:$PORT (log: $DEMO_DIR/simulator.log); console logs in $DEMO_DIR"
cd "$DEMO_DIR"
mkdir -p "$DEMO_DIR/storage"
PENDREL_STORAGE_ROOT="$DEMO_DIR/storage" PENDREL_APP_DIR="$DEMO_DIR" run_console --host 127.0.0.1 --port "$PORT" "$@"
