#!/usr/bin/env bash
# Instructions per call of the bare GetMainStatus, of the adapter's
# getMainStatus and of the whole road (mediator, engine, worker, adapter,
# delivery to the observer), each on the threads that run it, counted by
# callgrind: the figure no scheduler and no other load on the machine
# changes. The road's count is the calling thread's part (the request to the
# mediator, the queueing, the wait) plus the engine worker's (the command,
# the adapter call, the delivery, the worker's sleep and wake-up in user
# space). What the kernel does for the road's thread switches and futex calls
# is not counted: see the figures in bench_requestroad.cpp's header.
#
# Usage: bench/callgrind_requestroad.sh [benchmark build dir] [calls]
# (defaults: build-bench, 200 calls; a Release tree with -DPENDREL_BUILD_BENCH=ON)
set -euo pipefail

BUILD_DIR=${1:-build-bench}
CALLS=${2:-200}
BENCH=$BUILD_DIR/bench/bench_requestroad
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

# One profile per thread: callgrind.out-01 is the calling (main) thread.
valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$OUT/callgrind.out" "$BENCH" "$CALLS" 1 --pinned \
    >"$OUT/bench.txt" 2>"$OUT/valgrind.txt" || { cat "$OUT/bench.txt" "$OUT/valgrind.txt"; exit 1; }
for profile in "$OUT"/callgrind.out-*; do
    callgrind_annotate --inclusive=yes --threshold=100 "$profile" >"$profile.txt"
done
MAIN=$OUT/callgrind.out-01.txt
# The road's worker: the engine thread that calls the real adapter (the
# other engine's worker serves the instant server).
WORKER=
for annotated in "$OUT"/callgrind.out-*.txt; do
    if grep -q "CCommandEngineCore::run()" "$annotated" && grep -q "CWebServiceProxy::getMainStatus(" "$annotated"; then
        WORKER=$annotated
    fi
done
[ -n "$WORKER" ] || { echo "no profile of the road's worker thread" >&2; exit 1; }

# "calls made: bare N, adapter N, road N"
read -r BARE_CALLS ADAPTER_CALLS ROAD_CALLS < <(sed -n \
    's/^calls made: bare \([0-9]*\), adapter \([0-9]*\), road \([0-9]*\)$/\1 \2 \3/p' "$OUT/bench.txt")
# Inclusive instructions of a function in one thread's profile.
instructions() {
    grep -m1 "$2(" "$1" | awk '{ gsub(",", "", $1); print $1 }'
}
BARE=$(instructions "$MAIN" bareGetMainStatus)
ADAPTER=$(instructions "$MAIN" adapterGetMainStatus)
CALLER=$(instructions "$MAIN" roadGetMainStatus)
WORKER_ALL=$(instructions "$WORKER" "CCommandEngineCore::run")
WORKER_ADAPTER=$(instructions "$WORKER" "CWebServiceProxy::getMainStatus")
awk -v bare="$BARE" -v adapter="$ADAPTER" -v caller="$CALLER" -v worker="$WORKER_ALL" \
    -v workerAdapter="$WORKER_ADAPTER" -v bareCalls="$BARE_CALLS" -v adapterCalls="$ADAPTER_CALLS" \
    -v roadCalls="$ROAD_CALLS" 'BEGIN {
    b = bare / bareCalls; a = adapter / adapterCalls
    c = caller / roadCalls; w = worker / roadCalls; wa = workerAdapter / roadCalls; r = c + w
    printf "instructions per call (callgrind, user space)\n"
    printf "  bare gSOAP stub          %10.0f  (%d calls, calling thread)\n", b, bareCalls
    printf "  adapter getMainStatus    %10.0f  (%d calls, calling thread)\n", a, adapterCalls
    printf "  adapter - bare           %10.0f  (%+.1f %%)\n", a - b, (a - b) * 100 / b
    printf "  road                     %10.0f  (%d calls, both threads)\n", r, roadCalls
    printf "    calling thread         %10.0f  (mediator, queueing, wait)\n", c
    printf "    worker thread          %10.0f  (of which the adapter call %.0f)\n", w, wa
    printf "  road - adapter           %10.0f  (%+.1f %%)\n", r - a, (r - a) * 100 / a
}'
