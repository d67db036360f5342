#!/usr/bin/env bash
# The time from SIGTERM to the process's end when the stop's bound runs out:
# the stop probe (tests/startup/stopprobe_main.cpp) with the command worker
# held in a request that is never answered and a kept show's write held by a
# disk in its rename, both for good. The probe prints the system clock as it
# raises the signal; the script takes the clock once the process has ended.
# Each run's figure is printed, with the time the log shows from the stop's
# line to its last line, then the least, the middle and the most.
# The stop's bound (CStopBounds::AllMs) is the floor of every figure.
# With PENDREL_STOP_PROBE_HOLD_START=restart in the environment, the
# restarted run's start is held for good instead, and the signal raised
# there: the figure is then that of a stop during a held start, whose
# bound is the same.
#
# Usage: bench/stop_timing.sh [build dir] [runs]
# (defaults: build-test, 5 runs; any tree with -DPENDREL_BUILD_TESTS=ON)
set -euo pipefail

BUILD_DIR=${1:-build-test}
RUNS=${2:-5}
PROBE=$(realpath "$BUILD_DIR/tests/startup/pendrel_stopprobe")
HOME_DIR=$(mktemp -d)
trap 'rm -rf "$HOME_DIR"' EXIT

figures=()
for run in $(seq 1 "$RUNS"); do
    rm -rf "${HOME_DIR:?}"/*
    mkdir -p "$HOME_DIR/app" "$HOME_DIR/config"
    out=$(cd "$HOME_DIR" && env HOME="$HOME_DIR" XDG_CONFIG_HOME="$HOME_DIR/config" PENDREL_APP_DIR="$HOME_DIR/app" \
        QT_QPA_PLATFORM=offscreen PENDREL_STOP_PROBE_HOLD=1 PENDREL_STOP_PROBE_HOLD_WRITE=1 \
        PENDREL_STOP_PROBE_CLOCK=1 "$PROBE" 2>/dev/null)
    ended=$(date +%s%N)
    raised=$(sed -n 's/^signal raised at \([0-9]*\)$/\1/p' <<<"$out")
    if [[ -z $raised ]]; then
        echo "run $run: the probe raised no signal" >&2
        exit 1
    fi
    ms=$(( (ended - raised) / 1000000 ))
    figures+=("$ms")
    # The log's first column: milliseconds since the process began.
    said=$(grep -m1 'SIGTERM received' "$HOME_DIR/pendrel.log" | cut -d' ' -f1)
    last=$(tail -n 1 "$HOME_DIR/pendrel.log" | cut -d' ' -f1)
    echo "run $run: $ms ms from SIGTERM to the end, $(( last - said )) ms from the stop's line to the last line" \
        "($(tail -n 1 "$HOME_DIR/pendrel.log" | cut -d' ' -f4- | cut -c1-100))"
done
sorted=($(printf '%s\n' "${figures[@]}" | sort -n))
echo "least ${sorted[0]} ms, middle ${sorted[$(( RUNS / 2 ))]} ms, most ${sorted[$(( RUNS - 1 ))]} ms over $RUNS runs"
