#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (or $QB_BUILD_DIR).
# Extra arguments are passed to cmake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
build_dir=${QB_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja "$@"
# With Ninja, automoc re-scans only when a file it saw before changes; a source added since the
# last build (globbed in) would miss its moc output. Dropping the stamps makes it scan again,
# which costs little: unchanged moc outputs are kept.
find "$build_dir" -path '*_autogen/timestamp' -delete
cmake --build "$build_dir" --parallel "$(nproc)"
