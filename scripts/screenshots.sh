#!/usr/bin/env bash
# Regenerates the README's pictures (docs/screenshots/*.png) from a scripted
# offscreen run: tst_consolescreenshots of the test tree starts the simulator
# in its own process with the demo's seed, drives the console to each page
# and saves the window. Builds that program first; without a test tree, runs
# ./test.sh for it once (which installs, configures and builds everything).
#
# PENDREL_TEST_BUILD_DIR the test tree (default build-test)
# PENDREL_JOBS           how many compile jobs (default: every core)
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${PENDREL_TEST_BUILD_DIR:-build-test}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    ./test.sh -R tst_consolescreenshots
fi
cmake --build "$BUILD_DIR" --target uipresentation_tests --parallel "${PENDREL_JOBS:-$(nproc)}"

OUT_DIR="$PWD/docs/screenshots"
mkdir -p "$OUT_DIR"
# The test tree is built with the sanitizers: the same options as test.sh.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/support/lsan.supp}
PENDREL_SCREENSHOT_DIR="$OUT_DIR" QT_QPA_PLATFORM=offscreen TZ=UTC \
    "$BUILD_DIR/tests/uipresentation/uipresentation_tests" tst_consolescreenshots
echo "Pictures written to $OUT_DIR:"
ls -1 "$OUT_DIR"
