#!/usr/bin/env bash
# Runs the demo from a built tree: lays out the demo application directory,
# starts the media-server simulator on loopback with every request in its log
# (passwords masked) and opens the console against it. Without a display the
# console runs on a virtual X server. The simulator stops when the console
# ends; Ctrl-C (SIGINT) or SIGTERM to this script ends both.
#
# usage: scripts/demo.sh <build dir> [--vnc[=PORT]] [console arguments...]
#
# --vnc[=PORT]      the console draws on Qt's VNC platform plugin (800 x 600)
#                   on PORT (default 5900) instead of a display, still against
#                   the local simulator; every other argument goes to the
#                   console. `--version` (or -v) only prints the version,
#                   `--help` only the console's options.
# PENDREL_DEMO_DIR  the demo application directory (default <build dir>/demo)
# PENDREL_DEMO_PORT the simulator's port (default 43758)
#
# run.sh calls it after building the release tree; the demo's smoke test
# calls it with the test tree.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
BUILD_DIR=${1:?usage: demo.sh <build dir> [--vnc[=PORT]] [console arguments...]}
shift
BUILD_DIR=$(cd "$BUILD_DIR" && pwd)
CONSOLE="$BUILD_DIR/src/pendrel"
SIMULATOR="$BUILD_DIR/simulator/pendrel-simulator"

# --vnc is this script's own option; the rest belongs to the console.
VNC_PORT=""
CONSOLE_ARGS=()
for argument in "$@"; do
    case "$argument" in
    --vnc) VNC_PORT=5900 ;;
    --vnc=*)
        VNC_PORT=${argument#--vnc=}
        if ! [[ "$VNC_PORT" =~ ^[0-9]{1,5}$ ]] || [ "$((10#$VNC_PORT))" -lt 1 ] || [ "$((10#$VNC_PORT))" -gt 65535 ]; then
            echo "demo.sh: --vnc wants a port from 1 to 65535, not \"$VNC_PORT\"" >&2
            exit 2
        fi
        VNC_PORT=$((10#$VNC_PORT))
        ;;
    --version | -v) exec "$CONSOLE" --version ;;
    --help) exec "$CONSOLE" --help ;;
    *) CONSOLE_ARGS+=("$argument") ;;
    esac
done
if [ -n "$VNC_PORT" ]; then
    # Qt's VNC server binds every interface and asks for no password.
    echo "Warning: the VNC server listens on every network interface without a password." \
        "Use it only on a trusted network, or reach it through an SSH tunnel:" \
        "ssh -L $VNC_PORT:localhost:$VNC_PORT <this host>." >&2
fi

DEMO_DIR=${PENDREL_DEMO_DIR:-$BUILD_DIR/demo}
PORT=${PENDREL_DEMO_PORT:-43758}
bash "$here/../simulator/demo-appdir.sh" "$DEMO_DIR" "$SIMULATOR" >/dev/null
DEMO_DIR=$(cd "$DEMO_DIR" && pwd)
install -m 644 "$here/demo/logPendrel.properties" "$DEMO_DIR/logPendrel.properties"
if [ ! -e "$DEMO_DIR/user_accessmanagement.xml" ]; then
    # An empty access file: the console fills in the default rights it uses.
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<UserAccess/>\n' >"$DEMO_DIR/user_accessmanagement.xml"
fi
mkdir -p "$DEMO_DIR/storage"

SIMULATOR_PID=""
CONSOLE_PID=""
stop_demo() {
    # The console runs in a session of its own (with its virtual X server).
    # The console goes first, while its display stands: a stop signal ends
    # it within about a second, once it has kept what it keeps. Then its
    # whole process group goes.
    if [ -n "$CONSOLE_PID" ]; then
        local console
        console=$(pgrep -s "$CONSOLE_PID" -x "$(basename "$CONSOLE")" || true)
        if [ -n "$console" ]; then
            kill -TERM $console 2>/dev/null || true
            for _ in $(seq 1 50); do
                kill -0 $console 2>/dev/null || break
                sleep 0.1
            done
        fi
        kill -TERM -- "-$CONSOLE_PID" 2>/dev/null || kill -TERM "$CONSOLE_PID" 2>/dev/null || true
        wait "$CONSOLE_PID" 2>/dev/null || true
    fi
    if [ -n "$SIMULATOR_PID" ]; then
        kill -TERM "$SIMULATOR_PID" 2>/dev/null || true
        wait "$SIMULATOR_PID" 2>/dev/null || true
    fi
}
trap stop_demo EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

"$SIMULATOR" --port "$PORT" --log-requests \
    --cert "$DEMO_DIR/simulator/pki/server.pem" --key "$DEMO_DIR/simulator/pki/server.key" \
    --monitor-password-file "$DEMO_DIR/monitor-password" --seed "$DEMO_DIR/simulator/seed.json" \
    >"$DEMO_DIR/simulator.log" 2>&1 &
SIMULATOR_PID=$!

listening=false
for _ in $(seq 1 100); do
    if ! kill -0 "$SIMULATOR_PID" 2>/dev/null; then
        break
    fi
    if (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null; then
        listening=true
        break
    fi
    sleep 0.1
done
if ! $listening; then
    echo "demo.sh: the simulator did not start on port $PORT:" >&2
    cat "$DEMO_DIR/simulator.log" >&2
    exit 1
fi
echo "Simulator on 127.0.0.1:$PORT (process $SIMULATOR_PID, log: $DEMO_DIR/simulator.log); console logs in $DEMO_DIR"

# The console's command: on the VNC plugin, on a virtual X server when there
# is no display, else on the display.
COMMAND=("$CONSOLE")
if [ -n "$VNC_PORT" ]; then
    COMMAND=(env "QT_QPA_PLATFORM=vnc:size=800x600:port=$VNC_PORT" "$CONSOLE")
elif [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    COMMAND=(xvfb-run -a "$CONSOLE")
fi

cd "$DEMO_DIR"
export PENDREL_STORAGE_ROOT="$DEMO_DIR/storage" PENDREL_APP_DIR="$DEMO_DIR"
# In the background and in a session of its own, so that a signal to this
# script is handled at once and ends the console with its X server.
setsid --wait "${COMMAND[@]}" --host 127.0.0.1 --port "$PORT" ${CONSOLE_ARGS[@]+"${CONSOLE_ARGS[@]}"} &
CONSOLE_PID=$!
echo "Console process $CONSOLE_PID${VNC_PORT:+, VNC on port $VNC_PORT}"
status=0
wait "$CONSOLE_PID" || status=$?
CONSOLE_PID=""
exit "$status"
