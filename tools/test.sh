#!/usr/bin/env bash
# Builds and runs the whole test suite twice: a normal build (from which the Debian package
# is built and checked), then a build with AddressSanitizer and UndefinedBehaviorSanitizer.
# Offscreen, under Russian settings. Then, with clang, runs every fuzz target for about a
# minute in all in a build of its own.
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

# The Debian package from this optimised build, checked and installed into a temporary root.
package=$(packaging/package.sh build)
packaging/check_package.sh "$package"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DICU_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -LE 'benchmark|soak'

# The fuzz targets, as libFuzzer programs in a clang build of their own; the normal and
# sanitizer builds above replay their corpora only.
if command -v clang++ >/dev/null; then
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DICU_FUZZ=ON >/dev/null
    cmake --build build-fuzz -j"$jobs" --target fuzz_targets
    tools/fuzz.sh build-fuzz 60
fi
