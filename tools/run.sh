#!/usr/bin/env bash
# Builds the project and starts one program: tools/run.sh tavrel|fluids|cardio_assess [ARGS...]
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-tavrel}
shift || true
case "$program" in
    tavrel | fluids | cardio_assess) ;;
    *) echo "usage: $0 tavrel|fluids|cardio_assess [ARGS...]" >&2; exit 2 ;;
esac

tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target "$program"
exec "build/$program/$program" "$@"
