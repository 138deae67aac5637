#!/usr/bin/env bash
# Makes the README's pictures: plays docs/scenarios/PROGRAM.scn with each program, offscreen
# under Russian settings, and leaves docs/PROGRAM.png; then docs/scenarios/patient.scn,
# journal.scn and trends.scn with tavrel (in its private store), which leave docs/patient.png,
# docs/journal.png and docs/trends.png. Look at each picture before committing.
set -euo pipefail
cd "$(dirname "$0")/.."

export QT_QPA_PLATFORM=offscreen
export LC_ALL=ru_RU.UTF-8
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target tavrel fluids cardio_assess >/dev/null

# The pictures are drawn with the fonts the tests run with (cmake/fonts.conf.in), whatever
# other fonts this machine has.
export FONTCONFIG_FILE=$PWD/build/fonts.conf

cd docs
for program in tavrel fluids cardio_assess; do
    arguments=()
    [ "$program" = cardio_assess ] && arguments=(-ns) # the picture is of the main window
    "../build/$program/$program" "${arguments[@]}" --scenario "scenarios/$program.scn" >/dev/null
    echo "docs/$program.png"
done
../build/tavrel/tavrel --scenario scenarios/patient.scn >/dev/null
echo "docs/patient.png"
# The journal's entries are listed by their time, which the scenario's clock command fixes.
../build/tavrel/tavrel --scenario scenarios/journal.scn >/dev/null
echo "docs/journal.png"
../build/tavrel/tavrel --scenario scenarios/trends.scn >/dev/null
echo "docs/trends.png"
