#!/usr/bin/env bash
# Installs, builds and runs every test: the normal build, then the same tests built with the
# address and undefined-behaviour sanitizers, then the same tests built with the thread
# sanitizer. Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
# The tests run on half the cores: their searches and conversions start threads of their own, and
# with a test program per core the machine spent a third more processor time for the same
# length of run (page faults and scheduling; measured on 8 cores: 4 programs at a time took
# 0.6 of the processor time of 8, and 10-15 s longer).
test_jobs=$(( (jobs + 1) / 2 ))

# The normal build keeps line tables only (as the sanitizer builds do): full debug information
# made a third of its compile time, and failures need no more than file and line.
./scripts/build.sh -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
(cd build && ctest --output-on-failure --parallel "$test_jobs" --timeout 600)

QB_BUILD_DIR=build-asan ./scripts/build.sh -DQB_SANITIZE=address -DQB_BUILD_BENCH=OFF
(cd build-asan && ctest --output-on-failure --parallel "$test_jobs" --timeout 600)

# The thread sanitizer build runs every test program (engine, platform, settings, workspace, app;
# the ext4 and fanotify tests where the machine allows them).
QB_BUILD_DIR=build-tsan ./scripts/build.sh -DQB_SANITIZE=thread -DQB_BUILD_BENCH=OFF
(cd build-tsan && ctest --output-on-failure --parallel "$test_jobs" --timeout 600)

./scripts/check-format.sh
