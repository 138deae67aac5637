#!/usr/bin/env bash
# Runs every fuzz target of a libFuzzer build (cmake -DICU_FUZZ=ON with clang) for a share
# of a bounded total time, starting from its committed corpus. What a run finds new goes
# into the build folder, never into the sources. Any crash or sanitizer report fails.
#   tools/fuzz.sh [BUILD_DIR] [TOTAL_SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-fuzz}
total=${2:-60}
targets=()
for file in "$build"/fuzz/fuzz_*; do
    [[ -f $file && -x $file ]] && targets+=("$file")
done
if (( ${#targets[@]} == 0 )); then
    echo "no fuzz targets in $build/fuzz (build the target fuzz_targets first)" >&2
    exit 1
fi
each=$(( total / ${#targets[@]} ))
(( each > 0 )) || each=1

export QT_QPA_PLATFORM=offscreen LC_ALL=ru_RU.UTF-8
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
failed=()
for target in "${targets[@]}"; do
    name=${target##*/fuzz_}
    found="$build/fuzz-found/$name"
    mkdir -p "$found"
    echo "fuzz $name: ${each} s"
    if ! "$target" -max_total_time="$each" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
        -print_final_stats=1 -artifact_prefix="$build/fuzz-found/$name-" \
        "$found" "fuzz/corpus/$name" 2>"$build/fuzz-found/$name.log"; then
        grep -v '^ *#' "$build/fuzz-found/$name.log" | tail -n 12 >&2
        failed+=("$name")
    fi
    grep -E '^stat::number_of_executed_units' "$build/fuzz-found/$name.log" || true
done
if (( ${#failed[@]} )); then
    echo "fuzz targets that found a fault: ${failed[*]} (inputs in $build/fuzz-found/)" >&2
    exit 1
fi
