#!/usr/bin/env bash
# The demo's path without a display: scripts/demo.sh with the test tree's
# programs, a demo directory of its own and a free port, the console on a
# virtual X server. Passes when
# - a bad VNC port is refused before anything is laid out or started, and
#   --vnc prints its warning with the real port before anything starts;
# - the simulator's log shows the console's GetUserList (the login page
#   connected with the monitoring account) and no password in clear;
# - stopping the demo script ends the console and the simulator, the
#   console by its stop signal while its display still stands.
#
# usage: demo-smoke.sh <source dir> <build dir>
set -uo pipefail

source_dir=$1
build_dir=$2
demo="$source_dir/scripts/demo.sh"
work=$(mktemp -d)
demo_pid=""
simulator_pid=""
console_pid=""

cleanup() {
    # Whatever is left of this test's own processes, by their ids.
    [ -n "$console_pid" ] && kill -TERM -- "-$console_pid" 2>/dev/null
    for pid in "$simulator_pid" "$demo_pid"; do
        if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
            kill -TERM "$pid" 2>/dev/null
        fi
    done
    [ -n "$demo_pid" ] && wait "$demo_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for file in "$work"/*.out "$work"/demo/simulator.log "$work"/demo/pendrel-demo.log; do
        [ -f "$file" ] && { echo "--- $file" >&2; tail -n 40 "$file" >&2; }
    done
    exit 1
}

# Waits up to `tenths` tenths of a second until the command succeeds.
wait_until() {
    local tenths=$1
    shift
    for _ in $(seq 1 "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

is_gone() { ! kill -0 "$1" 2>/dev/null; }

# The processes of a session (the console's: the console, its X server).
session_members() {
    local target=$1 stat line fields
    for stat in /proc/[0-9]*/stat; do
        read -r line 2>/dev/null <"$stat" || continue
        # After the command's name in parentheses: state, parent, group, session.
        read -r -a fields <<<"${line##*) }"
        if [ "${fields[3]}" = "$target" ]; then
            stat=${stat#/proc/}
            echo "${stat%/stat}"
        fi
    done
    return 0
}
session_gone() { [ -z "$(session_members "$1")" ]; }

# A port nobody listens on, below the range the system hands out to
# ephemeral ports (which the other tests' servers use).
free_port() {
    local port
    for port in $(shuf -i 20000-32000 -n 50); do
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
            echo "$port"
            return 0
        fi
    done
    return 1
}

# The console must not find a display, nor touch the user's settings.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config"
mkdir -p "$XDG_CONFIG_HOME"
port=$(free_port) || fail "no free port"

# A VNC port out of range: refused, nothing laid out.
if PENDREL_DEMO_DIR="$work/refused" bash "$demo" "$build_dir" --vnc=70000 >"$work/refused.out" 2>&1; then
    fail "--vnc=70000 was accepted"
fi
grep -q 'not "70000"' "$work/refused.out" || fail "no error for --vnc=70000"
[ ! -e "$work/refused" ] || fail "--vnc=70000 laid out the demo directory"

# The warning comes first, with the port; a simulator that cannot start (its
# port is no number) ends the run before the console and its VNC server.
if PENDREL_DEMO_DIR="$work/warned" PENDREL_DEMO_PORT=no-port bash "$demo" "$build_dir" --vnc="$port" \
    >"$work/warned.out" 2>&1; then
    fail "the demo ran with a simulator port that is no number"
fi
expected="Warning: the VNC server listens on every network interface without a password. Use it only on a trusted network, or reach it through an SSH tunnel: ssh -L $port:localhost:$port <this host>."
[ "$(head -n 1 "$work/warned.out")" = "$expected" ] || fail "the VNC warning is not the first line"
grep -q "the simulator did not start" "$work/warned.out" || fail "no error for a simulator that did not start"
! grep -q "^Console process" "$work/warned.out" || fail "the console started without a simulator"

# The demo itself.
PENDREL_DEMO_DIR="$work/demo" PENDREL_DEMO_PORT=$port bash "$demo" "$build_dir" >"$work/demo.out" 2>&1 &
demo_pid=$!
started() { grep -q "^Console process" "$work/demo.out"; }
wait_until 600 started || fail "the demo did not start the console"
simulator_pid=$(sed -n 's/^Simulator on .*(process \([0-9]*\),.*/\1/p' "$work/demo.out")
console_pid=$(sed -n 's/^Console process \([0-9]*\).*/\1/p' "$work/demo.out")
if [ -z "$simulator_pid" ] || [ -z "$console_pid" ]; then fail "the demo did not name its processes"; fi
[ -n "$(session_members "$console_pid")" ] || fail "the console does not run in a session of its own"

asked_users() { grep -Eq "^#[0-9]+ connection [0-9]+ GetUserList " "$work/demo/simulator.log"; }
running() { kill -0 "$demo_pid" 2>/dev/null; }
for _ in $(seq 1 1200); do
    asked_users && break
    running || fail "the demo ended before the console asked for the users"
    sleep 0.1
done
asked_users || fail "no GetUserList in the simulator's log within two minutes"

password=$(head -n 1 "$work/demo/monitor-password")
grep -qE "^#[0-9]+ connection [0-9]+ Login user=Monitor " "$work/demo/simulator.log" || fail "no monitoring login"
! grep -qF "$password" "$work/demo/simulator.log" || fail "the simulator's log shows the monitoring password"

kill -TERM "$demo_pid"
wait_until 300 is_gone "$demo_pid" || fail "the demo script did not stop"
wait "$demo_pid" 2>/dev/null
demo_pid=""
wait_until 100 session_gone "$console_pid" || fail "the console or its X server still runs"
wait_until 100 is_gone "$simulator_pid" || fail "the simulator still runs"
# The console quit on its stop signal while its display stood.
grep -q "SIGTERM received: the console quits" "$work/demo/pendrel-demo.log" || fail "no stop line in the console's log"
! grep -q "ended from within its loop" "$work/demo/pendrel-demo.log" || fail "the console lost its display before it quit"
echo "PASS: the demo reached the console's GetUserList and stopped"
