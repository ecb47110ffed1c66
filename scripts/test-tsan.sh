#!/usr/bin/env bash
# Builds the thread tests of the whole plug-in with ThreadSanitizer in
# build-tsan/ (only their executable and what it loads) and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${TSAN_BUILD_DIR:-build-tsan}"
JOBS="${JOBS:-$(nproc)}"
# -O1 with line tables: a quicker build than the main one, reports still name their lines.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DQUOR_TSAN=ON -DQUOR_BUILD_TESTS=ON >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS" --target test_threads
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" "$BUILD_DIR/tests/test_threads" --gtest_brief=1
