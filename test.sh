#!/usr/bin/env bash
# Installs what is missing, builds the test tree (optimized, without
# asserts, with AddressSanitizer and UndefinedBehaviorSanitizer) and runs
# every test. Exits non-zero on failure.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

BUILD_DIR=${PENDREL_TEST_BUILD_DIR:-build-test}
JOBS=${PENDREL_JOBS:-$(nproc)}

# A compiler cache, when one is installed, makes rebuilds of other checkouts
# of the tree (worktrees, fresh clones) cheap.
LAUNCHER=()
if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
    # Debug builds would otherwise hash the build folder and never share.
    export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
    # Sources compiled with a precompiled header are cached too.
    export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
    LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

# The tests run the code the release ships: optimized, without asserts
# (NDEBUG, and QT_NO_DEBUG, which Qt sets for every build but Debug), so a
# fault that shows only there (an assert with a side effect, a value left
# uninitialised, a race a slow build hides) shows here. -O1, as the
# sanitizers advise: with them, -O2 takes 2.7 times as long to compile as no
# optimization, -O1 1.7 times. Line tables are all a sanitizer's report
# needs; full debug information made every test program about 200 MB and
# filled small disks. The tests' own code (the test runners' sources, over
# half of what the tree compiles) is compiled without optimization: it
# drives the code under test and needs none, and compiles in half the time.
# It keeps AddressSanitizer but not UndefinedBehaviorSanitizer, whose checks
# at -O0 (each with its own data, which AddressSanitizer pads in turn) made
# a batch of it compile in twice the time, and all of the tests' objects in
# about 30 % more. The code under test, the simulator and the test support
# keep both.
cmake -S . -B "$BUILD_DIR" -G Ninja "${LAUNCHER[@]}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    "-DPENDREL_TEST_CODE_OPTIONS=-O0;-fno-sanitize=undefined" \
    -DPENDREL_SANITIZE=ON -DPENDREL_BUILD_TESTS=ON >/dev/null
cmake --build "$BUILD_DIR" --parallel "$JOBS"

export QT_QPA_PLATFORM=offscreen
export TZ=UTC
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/support/lsan.supp}
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
WORK_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_CONFIG_HOME" "$WORK_DIR"' EXIT

cd "$BUILD_DIR"
status=0
ctest --output-on-failure --parallel "$JOBS" "$@" || status=$?
if [ "$status" -ne 0 ] && [ -f Testing/Temporary/LastTest.log ]; then
    # The failures again, last, where a log cut in the middle still shows them.
    echo "=== Failures (from Testing/Temporary/LastTest.log)"
    grep -E -A1 'FAIL!|QFATAL|ERROR: (Address|Leak)Sanitizer|runtime error:|Received signal' \
        Testing/Temporary/LastTest.log | grep -v '^--$' | head -n 80 || true
fi
exit "$status"
