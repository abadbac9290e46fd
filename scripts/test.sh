#!/usr/bin/env bash
# Installs, builds and runs every test: the normal build, then the same tests built with the
# address and undefined-behaviour sanitizers, then the engine's threaded tests built with the
# thread sanitizer. Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

./scripts/build.sh
(cd build && ctest --output-on-failure --parallel "$jobs" --timeout 600)

QB_BUILD_DIR=build-asan ./scripts/build.sh -DQB_SANITIZE=address -DQB_BUILD_BENCH=OFF
(cd build-asan && ctest --output-on-failure --parallel "$jobs" --timeout 600)

# The thread sanitizer slows code down about tenfold, so this stage runs the tests of the engine
# parts that run threads: searches, previews and the engine front, content search, the helper
# client, the change journal and the drive databases.
tsan_tests='^(FileSearch|FileSearcher|MatchesSearch|ContentSearcher|Helper64|IFilter64Converter|ChangeJournal|NTFSDriveDB|NTFSDB|DirFileSearcher|DriveConnectionNotifier|Logger)'
QB_BUILD_DIR=build-tsan ./scripts/build.sh -DQB_SANITIZE=thread -DQB_BUILD_BENCH=OFF
(cd build-tsan && ctest --output-on-failure --parallel "$jobs" --timeout 600 -R "$tsan_tests")

./scripts/check-format.sh
