#!/usr/bin/env bash
# Instructions per call of the bare GetMainStatus and of the adapter's
# getMainStatus, each on its calling thread, counted by callgrind: the
# figure no scheduler and no other load on the machine changes.
#
# Usage: bench/callgrind_requestroad.sh [benchmark build dir] [calls]
# (defaults: build-bench, 200 calls; a Release tree with -DPENDREL_BUILD_BENCH=ON)
set -euo pipefail

BUILD_DIR=${1:-build-bench}
CALLS=${2:-200}
BENCH=$BUILD_DIR/bench/bench_requestroad
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

valgrind --tool=callgrind --callgrind-out-file="$OUT/callgrind.out" "$BENCH" "$CALLS" 1 --pinned \
    >"$OUT/bench.txt" 2>"$OUT/valgrind.txt" || { cat "$OUT/bench.txt" "$OUT/valgrind.txt"; exit 1; }
callgrind_annotate --inclusive=yes "$OUT/callgrind.out" >"$OUT/annotate.txt"

# "calls made: bare N, adapter N"
read -r BARE_CALLS ADAPTER_CALLS < <(sed -n 's/^calls made: bare \([0-9]*\), adapter \([0-9]*\)$/\1 \2/p' "$OUT/bench.txt")
instructions() {
    grep -m1 "$1(" "$OUT/annotate.txt" | awk '{ gsub(",", "", $1); print $1 }'
}
BARE=$(instructions bareGetMainStatus)
ADAPTER=$(instructions adapterGetMainStatus)
awk -v bare="$BARE" -v adapter="$ADAPTER" -v bareCalls="$BARE_CALLS" -v adapterCalls="$ADAPTER_CALLS" 'BEGIN {
    b = bare / bareCalls; a = adapter / adapterCalls
    printf "instructions per call (calling thread, callgrind)\n"
    printf "  bare gSOAP stub          %10.0f  (%d calls)\n", b, bareCalls
    printf "  adapter getMainStatus    %10.0f  (%d calls)\n", a, adapterCalls
    printf "  adapter - bare           %10.0f  (%+.1f %%)\n", a - b, (a - b) * 100 / b
}'
