#!/usr/bin/env bash
# Runs fuzz campaigns on the readers of outside input (fuzz/).
#
#   scripts/fuzz.sh [TARGET] [SECONDS]
#
# TARGET: one target (show_playlist, soap_status, ...), several separated by
# commas, or "all" (the default); "list" prints the targets. SECONDS: the
# time of each target's campaign (default 60). Targets run one after the
# other, on one core each.
#
# Builds the fuzz tree (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz, installing clang-14 and
# libfuzzer-14-dev when missing. Each campaign starts from the seed corpus
# fuzz/corpus/<target> and the inputs earlier campaigns found
# (build-fuzz/campaigns/<target>/corpus), uses the target's dictionary, and
# prints executions, coverage and findings. A finding (crash, leak,
# time-out, out of memory) is kept in build-fuzz/campaigns/<target>/findings
# (the summary counts those of this run);
# once fixed, copy it into fuzz/corpus/<target> so that ./test.sh replays it.
#
# Environment: PENDREL_FUZZ_BUILD_DIR (build-fuzz), PENDREL_JOBS (build jobs,
# 4), PENDREL_FUZZ_MAX_LEN (largest input, 65536 bytes), PENDREL_FUZZ_RUNS
# (stop a campaign after this many executions even before SECONDS),
# PENDREL_FUZZ_TIMEOUT (seconds one input may take before it counts as a
# hang, 10; raise it on a loaded machine, where stalls are not hangs),
# PENDREL_FUZZ_NO_BUILD=1
# (run the targets as built, for a second campaign beside a running one).
set -euo pipefail
cd "$(dirname "$0")/.."

TARGETS=${1:-all}
SECONDS_PER_TARGET=${2:-60}
BUILD_DIR=${PENDREL_FUZZ_BUILD_DIR:-build-fuzz}
JOBS=${PENDREL_JOBS:-4}
MAX_LEN=${PENDREL_FUZZ_MAX_LEN:-65536}

all_targets() {
    sed -n 's/^pendrel_fuzz_target(\([a-z_]*\))$/\1/p' fuzz/CMakeLists.txt
}

if [ "$TARGETS" = list ]; then
    all_targets
    exit 0
fi
if [ "$TARGETS" = all ]; then
    TARGETS=$(all_targets | tr '\n' ' ')
else
    TARGETS=${TARGETS//,/ }
fi
for target in $TARGETS; do
    if ! all_targets | grep -qx "$target"; then
        echo "fuzz.sh: no target $target (scripts/fuzz.sh list)" >&2
        exit 2
    fi
done

build_targets() {
    ./scripts/install-deps.sh
    ./scripts/install-deps.sh --fuzz
    local launcher=()
    if command -v ccache >/dev/null 2>&1; then
        export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S . -B "$BUILD_DIR" -G Ninja "${launcher[@]}" \
        -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DPENDREL_FUZZ=ON -DPENDREL_BUILD_TESTS=OFF -DPENDREL_BUILD_BENCH=OFF >/dev/null
    local programs=()
    for target in $TARGETS; do
        programs+=("fuzz_$target")
    done
    cmake --build "$BUILD_DIR" --parallel "$JOBS" --target "${programs[@]}"
}

if [ "${PENDREL_FUZZ_NO_BUILD:-0}" != 1 ]; then
    build_targets
fi

# The dictionary of a target: its own, or its family's.
dictionary_of() {
    case "$1" in
    soap_*) echo fuzz/dictionaries/soap_answer.dict ;;
    error_*) echo fuzz/dictionaries/errors.dict ;;
    *) [ -f "fuzz/dictionaries/$1.dict" ] && echo "fuzz/dictionaries/$1.dict" ;;
    esac
    return 0
}

export TZ=UTC QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/support/lsan.supp}

summary=()
status=0
for target in $TARGETS; do
    work="$BUILD_DIR/campaigns/$target"
    mkdir -p "$work/corpus" "$work/findings"
    log="$work/last.log"
    dictionary=$(dictionary_of "$target")
    options=(-max_total_time="$SECONDS_PER_TARGET" -max_len="$MAX_LEN" -timeout="${PENDREL_FUZZ_TIMEOUT:-10}" -rss_limit_mb=2048
        -print_final_stats=1 -artifact_prefix="$work/findings/")
    [ -n "$dictionary" ] && options+=(-dict="$dictionary")
    [ -n "${PENDREL_FUZZ_RUNS:-}" ] && options+=(-runs="$PENDREL_FUZZ_RUNS")
    echo "== $target: ${SECONDS_PER_TARGET}s"
    touch "$work/started"
    set +e
    "$BUILD_DIR/fuzz/fuzz_$target" "${options[@]}" "$work/corpus" "fuzz/corpus/$target" >"$log" 2>&1
    result=$?
    set -e
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    coverage=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1)
    findings=$(find "$work/findings" -type f -newer "$work/started" | wc -l)
    line=$(printf '%-24s executions %-10s %-22s corpus %-5s findings %s' "$target" "${executions:-?}" \
        "${coverage:-cov: ?}" "$(find "$work/corpus" -type f | wc -l)" "$findings")
    if [ "$result" -ne 0 ]; then
        line+="  (stopped on a finding: $log)"
        status=1
    fi
    echo "$line"
    summary+=("$line")
done

echo
echo "== summary"
printf '%s\n' "${summary[@]}"
exit "$status"
