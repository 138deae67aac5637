#!/usr/bin/env bash
# Start-up benchmark: whole-process wall time and peak memory of each program against a
# minimal Qt Widgets program built beside it, as medians over repeated runs. Prints the
# ratios and whether they meet the targets (time <= 1.5x, peak memory <= 1.3x).
# Not part of the test suite: timings depend on the machine.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-15}
export QT_QPA_PLATFORM=offscreen
export LC_ALL=${LC_ALL:-ru_RU.UTF-8}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j"$(nproc)" --target minimal_qt tavrel fluids cardio_assess >/dev/null

# Each case: a name, then the command. Programs are added here as they arrive.
cases=(
    "minimal_qt" "build-bench/benchmarks/minimal_qt"
    "tavrel" "build-bench/tavrel/tavrel --scenario benchmarks/scenarios/empty.scn"
    "fluids" "build-bench/fluids/fluids --scenario benchmarks/scenarios/empty.scn"
    "cardio_assess" "build-bench/cardio_assess/cardio_assess -ns --scenario benchmarks/scenarios/empty.scn"
)

# fluids: a move over the chart replaces the points of the two guide lines and must not
# rebuild the chart. 1,000 moves against 1,000 "wait 0" after the same set-up; cases named
# "name:versus" are reported as the ratio of their time to that of the case "versus".
fluids_chart_scenario() {
    printf 'click frmHypovolemia.sbSex1\nclick frmHypovolemia.sbYes\n'
    for i in $(seq 0 999); do
        if [ "$1" = moves ]; then
            echo "mouse move frmHypovolemia.Chart2 $((75 + i % 60)) $((35 + i % 90))"
        else
            echo "wait 0"
        fi
    done
}
fluids_chart_scenario moves >build-bench/fluids-chart-moves.scn
fluids_chart_scenario waits >build-bench/fluids-chart-waits.scn
cases+=(
    "fluids-waits" "build-bench/fluids/fluids --scenario build-bench/fluids-chart-waits.scn"
    "fluids-moves:fluids-waits" "build-bench/fluids/fluids --scenario build-bench/fluids-chart-moves.scn"
)

# tavrel: typing a long text into a box. A key must not cost more the longer the text
# already is: 8,000 keys against 2,000 take at most four times as long (start-up included,
# less), never sixteen.
for keys in 2000 8000; do
    printf 'key tvcmain F1\ntype hbalans.Text1 "%s"\n' "$(head -c "$keys" /dev/zero | tr '\0' 7)" \
        >build-bench/tavrel-type-$keys.scn
done
cases+=(
    "tavrel-type-2000" "build-bench/tavrel/tavrel --scenario build-bench/tavrel-type-2000.scn"
    "tavrel-type-8000:tavrel-type-2000" "build-bench/tavrel/tavrel --scenario build-bench/tavrel-type-8000.scn"
)

python3 - "$runs" "${cases[@]}" <<'PY'
import os, shlex, statistics, subprocess, sys, time

runs = int(sys.argv[1])
pairs = sys.argv[2:]
cases = list(zip(pairs[0::2], pairs[1::2]))

def measure(command):
    start = time.perf_counter()
    process = subprocess.Popen(shlex.split(command), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command}: exit status {os.waitstatus_to_exitcode(status)}")
    return elapsed, usage.ru_maxrss / 1024  # MiB

results = {}
for name, command in cases:
    measure(command)  # warm the file cache
    samples = [measure(command) for _ in range(runs)]
    results[name] = (statistics.median(s[0] for s in samples), statistics.median(s[1] for s in samples))

base_time, base_memory = results["minimal_qt"]
print(f"{'program':<16}{'time ms':>10}{'peak MiB':>10}{'time x':>9}{'mem x':>8}")
compared = {name for name, _ in cases if ":" in name} | {name.split(":")[1] for name, _ in cases if ":" in name}
for name, (elapsed, memory) in results.items():
    if name in compared:
        continue
    time_ratio, memory_ratio = elapsed / base_time, memory / base_memory
    verdict = "" if name == "minimal_qt" else ("  ok" if time_ratio <= 1.5 and memory_ratio <= 1.3 else "  OVER TARGET")
    print(f"{name:<16}{elapsed * 1000:>10.1f}{memory:>10.1f}{time_ratio:>9.2f}{memory_ratio:>8.2f}{verdict}")
for name in sorted(compared):
    if ":" in name:
        case, versus = name.split(":")
        print(f"{case} against {versus}: {results[name][0] * 1000:.1f} ms / {results[versus][0] * 1000:.1f} ms"
              f" = {results[name][0] / results[versus][0]:.2f}")
PY
