#!/usr/bin/env bash
# Rewrites the expected output (NAME.out beside NAME.scn) of every scenario that has one, from
# what the programs print now, for a deliberate change of a text. The scenarios are played as
# the tests play them (offscreen, Russian settings, the fixed time), and each must still pass
# its expectations. Read `git diff -- '*.out'` before committing: every changed line must be
# one the change meant. A PATTERN narrows the run as ctest -R does.
#   tools/regenerate_scenario_outputs.sh [PATTERN]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
ICU_REGENERATE_OUT=1 ctest --test-dir "$build" -L scenario -LE "benchmark|soak" -R "${1:-.}" --output-on-failure
git status --short -- '*.out'
