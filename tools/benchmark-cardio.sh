#!/usr/bin/env bash
# Start-up of cardio_assess against the minimal Qt Widgets program: time from start to the
# shown main window (without the splash, "-ns") and peak memory, each the median of RUNS
# runs, offscreen. Fails when cardio_assess needs more than 1.5 times the time or 1.3 times
# the peak memory of the minimal program.
#   tools/benchmark-cardio.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-15}
build=build-benchmark
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$PWD/$build/xdg-runtime}
mkdir -p "$build" "$XDG_RUNTIME_DIR"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target cardio_assess >/dev/null

# The reference: one label, shown, then the event loop ends.
minimal=$build/minimal_qt
if [[ ! -x $minimal ]]; then
    cat >"$build/minimal_qt.cpp" <<'CPP'
#include <QApplication>
#include <QLabel>
#include <QTimer>
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("minimal"));
    label.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
CPP
    # shellcheck disable=SC2046
    g++ -O2 -fPIC -std=c++20 "$build/minimal_qt.cpp" -o "$minimal" $(pkg-config --cflags --libs Qt6Widgets)
fi

# An empty scenario: the program starts, shows its window and ends, as the reference does.
empty_scenario=$build/empty.scn
: >"$empty_scenario"

# Prints "milliseconds kibibytes" of one run; the exit status of the program is not judged here.
measure() {
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$build/peak-memory" "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000000 )) $(tail -n 1 "$build/peak-memory")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

run_many() {
    local times=() memories=() line
    for ((i = 0; i < runs; i++)); do
        line=$(measure "$@")
        times+=("${line% *}")
        memories+=("${line#* }")
    done
    echo "$(printf '%s\n' "${times[@]}" | median) $(printf '%s\n' "${memories[@]}" | median)"
}

read -r minimal_ms minimal_kib < <(run_many "$minimal")
read -r cardio_ms cardio_kib < <(run_many "$build/cardio_assess/cardio_assess" -ns --scenario "$empty_scenario")

echo "minimal Qt program: ${minimal_ms} ms, ${minimal_kib} KiB peak"
echo "cardio_assess -ns:  ${cardio_ms} ms, ${cardio_kib} KiB peak"

verdict=0
awk -v a="$cardio_ms" -v b="$minimal_ms" 'BEGIN { exit !(a <= 1.5 * b) }' \
    || { echo "start-up time above 1.5 times the minimal program"; verdict=1; }
awk -v a="$cardio_kib" -v b="$minimal_kib" 'BEGIN { exit !(a <= 1.3 * b) }' \
    || { echo "peak memory above 1.3 times the minimal program"; verdict=1; }
exit "$verdict"
