#!/usr/bin/env bash
# Builds the Debian package icu-desktop from an optimised build and prints its path:
#   packaging/package.sh [BUILD_FOLDER]
# Without a folder it makes a Release build in build-release/ (only the programs). Install
# the package with: apt install ./icu-desktop_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-release}
if [ ! -f "$build/CMakeCache.txt" ]; then
    # The package holds the programs only: installing need not build the tests first.
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target tavrel fluids cardio_assess >/dev/null

rm -f "$build"/icu-desktop_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/icu-desktop_*.deb
