#!/bin/bash
# Fuzzes every converter of the content search, one format at a time, at most four at once, at a
# low priority: builds build-fuzz (clang, address sanitizer, QB_BUILD_FUZZ) when needed, then runs
# converter_fuzz for each format for the given time. Each format keeps its corpus under
# <out>/corpus/<format> (seeded with its valid document and damaged copies) and its findings
# (crash-*, timeout-*, oom-*, leak-*) under <out>/findings/<format>; the run's output is
# <out>/<format>.log. Every finding belongs in the damaged documents' table.
#
#   tests/fuzz/run-converter-fuzz.sh [seconds per format (600)] [out folder (fuzz-out)] [formats...]
set -euo pipefail

cd "$(dirname "$0")/../.."
seconds=${1:-600}
out=${2:-fuzz-out}
shift $(($# < 2 ? $# : 2))
formats=("$@")
if [ ${#formats[@]} -eq 0 ]; then
    # "txt": plain text, seeded in every encoding the search tells apart.
    formats=(docx xlsx pptx odt ods odp epub fb2 html mobi pdf txt)
fi

if [ ! -x build-fuzz/tests/fuzz/converter_fuzz ]; then
    CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQB_BUILD_FUZZ=ON -DQB_SANITIZE=address -DQB_BUILD_TESTS=OFF -DQB_BUILD_BENCH=OFF -DQB_WERROR=OFF \
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
    nice -n 10 ninja -C build-fuzz -j4 converter_fuzz
fi
fuzzer=$(realpath build-fuzz/tests/fuzz/converter_fuzz)
mkdir -p "$out"
out=$(realpath "$out")

run_format() {
    local format=$1
    mkdir -p "$out/corpus/$format" "$out/findings/$format"
    # Leaks are not looked for: the process-wide objects (log, script engine) live until exit.
    # -timeout: an input that takes longer than 10 s is a hang. In fork mode the run goes on after
    # a finding, so the whole time is spent.
    QB_FUZZ_FORMAT=$format QB_FUZZ_SEEDS="$out/corpus/$format" ASAN_OPTIONS=detect_leaks=0 \
        nice -n 10 "$fuzzer" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=262144 \
        -artifact_prefix="$out/findings/$format/" "$out/corpus/$format" > "$out/$format.log" 2>&1 || true
    # The last status line: "#<inputs run>: cov: ... crash/timeout counts ...".
    echo "$format: $(grep -E '^#[0-9]+' "$out/$format.log" | tail -1)," \
        "$(find "$out/findings/$format" -type f | wc -l) findings"
}
export -f run_format
export out seconds fuzzer
printf '%s\n' "${formats[@]}" | xargs -P 4 -I{} bash -c 'run_format {}'
