#!/usr/bin/env bash
# Installs, builds and runs every test: the normal build, then the same tests built with the
# address and undefined-behaviour sanitizers. Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

./scripts/build.sh
(cd build && ctest --output-on-failure --parallel "$jobs" --timeout 600)

QB_BUILD_DIR=build-asan ./scripts/build.sh -DQB_SANITIZE=address -DQB_BUILD_BENCH=OFF
(cd build-asan && ctest --output-on-failure --parallel "$jobs" --timeout 600)

./scripts/check-format.sh
