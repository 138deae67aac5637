#!/usr/bin/env bash
# Builds and runs the whole test suite twice: a normal build, then a build with
# AddressSanitizer and UndefinedBehaviorSanitizer. Offscreen, under Russian settings.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh

# One house style: every C++ source as the project's .clang-format writes it.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

export QT_QPA_PLATFORM=offscreen
export LC_ALL=ru_RU.UTF-8
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" -LE 'benchmark|soak'
# Memory over a long shift, in the optimised build only: the sanitizers' own bookkeeping
# would drown what is measured.
ctest --test-dir build --output-on-failure -j"$jobs" -L soak

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DICU_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -LE 'benchmark|soak'
