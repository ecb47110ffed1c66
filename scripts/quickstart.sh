#!/usr/bin/env bash
# Builds the plug-in and the command-line host, then runs quorcheck.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOR_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)" --target quorcheck quorest2018
"$BUILD_DIR/quorcheck" check examples/est2018_single_fds.xml
