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

# The thread sanitizer slows code down several times over, so this stage runs the tests of the
# engine's search road: searches in both phases on the pool, previews, the engine front with its
# stop, content search and the results store. Left out for now: tests whose threads (the change
# journal monitor, the helper client's pipe thread) end through QThread::wait alone, which the
# sanitizer cannot see through Qt, so it reports their teardown; and the log, whose local-time
# call races inside libc as the sanitizer sees it.
tsan_tests='^(FileSearchTest|FileSearcherTest|MatchesSearchTest|FileSearchResultsTest|DirFileSearcherTest|ContentSearcherTest)[.]'
tsan_skipped='(IndexServesItsDrivesAndOtherFoldersAreWalked|EndToEndOnAnIndexedExt4Volume|PreviewThroughTheHelperProgram)'
QB_BUILD_DIR=build-tsan ./scripts/build.sh -DQB_SANITIZE=thread -DQB_BUILD_BENCH=OFF
(cd build-tsan && ctest --output-on-failure --parallel "$jobs" --timeout 600 -R "$tsan_tests" -E "$tsan_skipped")

./scripts/check-format.sh
