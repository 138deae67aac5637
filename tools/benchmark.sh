#!/usr/bin/env bash
# The project's benchmark table. Not part of the test suite: timings depend on the machine.
#
# Start-up: each program starts, shows its main window and ends, against a minimal Qt
# Widgets program built beside it; the runs are interleaved (one of each program per
# round), so that a change in the machine's load falls on all of them alike. Offscreen, and
# on an X display (Xvfb, package xvfb, with Qt's xcb platform) where users see what the
# window system makes the program do at start, such as reading every size of its icon. Wall time and
# peak memory come from benchmarks/measured_run, which counts the program's own pages and
# not those of an interpreter that launches it.
#
# Patients: the patient window over a store of 10,000 patients (benchmarks/patient_choice, also
# the CTest benchmark benchmark.patient_choice), printed after the table.
#
# Steps: 1,000 chart moves in fluids and 1,000 computations of each tavrel window, each
# against 1,000 "wait 0" after the same set-up, again interleaved. The ratio and the cost
# of one step (the difference of the medians over 1,000) are shown.
#
#   RUNS        rounds of the start-up cases (default 20)
#   STEP_RUNS   rounds of the step cases (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-20}
step_runs=${STEP_RUNS:-5}
export QT_QPA_PLATFORM=offscreen
export LC_ALL=${LC_ALL:-ru_RU.UTF-8}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j"$(nproc)" --target measured_run minimal_qt tavrel fluids cardio_assess patient_choice \
    >/dev/null

scenarios=build-bench/bench-scenarios
mkdir -p "$scenarios"

# A step scenario: the set-up lines, then 1,000 times either the step or "wait 0".
# $1 file stem, $2 the set-up (lines), $3 the step (one or more lines, taken in turn).
write_steps() {
    local stem=$1 setup=$2 step=$3
    local -a steps
    mapfile -t steps <<<"$step"
    {
        printf '%s\n' "$setup"
        for ((i = 0; i < 1000; i++)); do
            printf '%s\n' "${steps[i % ${#steps[@]}]}"
        done
    } >"$scenarios/$stem-steps.scn"
    {
        printf '%s\n' "$setup"
        for ((i = 0; i < 1000; i++)); do
            echo "wait 0"
        done
    } >"$scenarios/$stem-waits.scn"
}

# fluids: a move over the chart replaces the points of the two guide lines and must not
# rebuild the chart.
fluids_moves=$(for ((i = 0; i < 60; i++)); do
    echo "mouse move frmHypovolemia.Chart2 $((75 + i)) $((35 + (i * 7) % 90))"
done)
write_steps fluids-chart $'click frmHypovolemia.sbSex1\nclick frmHypovolemia.sbYes' "$fluids_moves"

# tavrel: each window opened and filled in as its worked example does, then its compute
# button; the Glasgow and SOFA windows compute on each choice instead.
tavrel_steps=(
    infus0frm $'menu mnuInfuzfree\ntype infus0frm.Text1 "40"\ntype infus0frm.Text2 "70"\ntype infus0frm.Text6 "100"\ntype infus0frm.Text7 "200"\npick infus0frm.Combo1 "38"\npick infus0frm.Combo2 "нет ВЛ"\ntype infus0frm.Text9 "20"' 'click infus0frm.Command1'
    infusFrm $'menu mnuInfuzwith\ntype infusFrm.Text1 "40"\ntype infusFrm.Text2 "70"\ntype infusFrm.Text3 "2500"\ntype infusFrm.Text4 "500"\ntype infusFrm.Text5 "1500"\ntype infusFrm.Text6 "200"\ntype infusFrm.Text7 "100"\ntype infusFrm.Text8 "38"\npick infusFrm.Combo2 "нет ВЛ"\ntype infusFrm.Text10 "20"\ntype infusFrm.Text17 "200"\ntype infusFrm.Text18 "100"\npick infusFrm.Combo1 "38"\npick infusFrm.Combo3 "нет ВЛ"\ntype infusFrm.Text12 "18"' 'click infusFrm.Command1'
    infus1frm $'menu mnuOper\ntype infus1frm.Text1 "40"\ntype infus1frm.Text2 "70"\ntype infus1frm.Text4 "8"\npick infus1frm.Combo1 "без согр. и увл. газовой смеси"\ntype infus1frm.Text6 "3"\npick infus1frm.Combo2 "умеренная (холецистэктомия)"\ntype infus1frm.Text5 "2"\ntype infus1frm.Text7 "500"' 'click infus1frm.Command1'
    hbalans $'key tvcmain F1\ntype hbalans.Text1 "70"\ntype hbalans.Text2 "2000"\ntype hbalans.Text3 "500"\ntype hbalans.Text4 "1500"\ntype hbalans.Text5 "100"\ntype hbalans.Text6 "200"\ntype hbalans.Text7 "20"' 'click hbalans.Command1'
    hemorrfrm $'menu mnuHemorr\ntype hemorrfrm.Text1 "70"\ntype hemorrfrm.Text2 "1000"' 'click hemorrfrm.Command1'
    trof1 $'key tvcmain F2\ntype trof1.Text1 "40"\ntype trof1.Text2 "180"\ntype trof1.Text3 "80"' 'click trof1.Command1'
    pep $'key tvcmain F2\ntype trof1.Text1 "40"\ntype trof1.Text2 "180"\ntype trof1.Text3 "80"\nclick trof1.Option1\nclick trof1.Command2\nclick pep.Option2\nclick pep.Option5\nclick pep.Option8' 'click pep.Command1'
    epit $'menu mnuNutr\ntype trof1.Text1 "40"\ntype trof1.Text2 "180"\ntype trof1.Text3 "80"\nclick trof1.Option2\nclick trof1.Command2' 'click epit.Command1'
    spit $'key tvcmain F2\ntype trof1.Text1 "40"\ntype trof1.Text2 "180"\ntype trof1.Text3 "80"\nclick trof1.Option3\nclick trof1.Command2\ntype spit.Text1 "1000"\nclick spit.Option2\nclick spit.Option5\nclick spit.Option8' 'click spit.Command1'
    doza $'menu mnuKalDoz\npick doza.Combo1 "мкгр\\\\кг\\\\мин"\nset doza.Text1 "200"\nset doza.Text2 "50"\nset doza.Text3 "80"\nset doza.Text4 "12"' 'click doza.Command1'
    Form2 $'key tvcmain F3\nset Form2.Text1 "5"\nset Form2.Text2 "200"\nset Form2.Text3 "50"\nset Form2.Text4 "80"' 'click Form2.Command1'
    apach $'menu mnuApach' 'click apach.Command4'
    gsc $'key tvcmain F6' $'click gsc.Option4\nclick gsc.Option3'
    sofa $'key tvcmain F5' $'pick sofa.Combo1 "300-399"\npick sofa.Combo1 ">=400"'
)
step_cases=("fluids: chart move" fluids "$scenarios/fluids-chart")
for ((k = 0; k < ${#tavrel_steps[@]}; k += 3)); do
    window=${tavrel_steps[k]}
    write_steps "tavrel-$window" "${tavrel_steps[k + 1]}" "${tavrel_steps[k + 2]}"
    step_cases+=("tavrel: $window computation" tavrel "$scenarios/tavrel-$window")
done

# tavrel: typing a long text into a box. A key must not cost more the longer the text
# already is: 8,000 keys against 2,000 take at most four times as long (start-up included,
# less), never sixteen.
for keys in 2000 8000; do
    printf 'key tvcmain F1\ntype hbalans.Text1 "%s"\n' "$(head -c "$keys" /dev/zero | tr '\0' 7)" \
        >"$scenarios/tavrel-type-$keys.scn"
done

# An X display of its own for the start-up on X, left out when Xvfb is not installed.
display=
if command -v Xvfb >/dev/null; then
    number=90
    while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
    Xvfb ":$number" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null' EXIT
    for ((i = 0; i < 100; i++)); do
        [ -e "/tmp/.X11-unix/X$number" ] && break
        sleep 0.1
    done
    display=":$number"
else
    echo "Xvfb is not installed (package xvfb): start-up on X left out" >&2
fi

status=0
python3 - "$runs" "$step_runs" "$(nproc)" "$display" "${step_cases[@]}" <<'PY' || status=1
import os, statistics, subprocess, sys, time

runs, step_runs, cores, display = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4]
step_args = sys.argv[5:]
launcher = "build-bench/benchmarks/measured_run"

def measure(command, env=None):
    out = subprocess.run([launcher, *command], capture_output=True, text=True, check=True, env=env).stdout.split()
    seconds, kib, status = float(out[0]), int(out[1]), int(out[2])
    if status != 0:
        sys.exit(f"{' '.join(command)}: exit status {status}")
    return seconds * 1000, kib / 1024

def interleaved(commands, rounds, env=None):
    for command in commands:  # warm the file cache
        measure(command, env)
    samples = [[] for _ in commands]
    for _ in range(rounds):
        for i, command in enumerate(commands):
            samples[i].append(measure(command, env))
    return samples

empty = "benchmarks/scenarios/empty.scn"
programs_started = [
    ("minimal Qt program", ["build-bench/benchmarks/minimal_qt"]),
    ("tavrel start", ["build-bench/tavrel/tavrel", "--scenario", empty]),
    ("fluids start", ["build-bench/fluids/fluids", "--scenario", empty]),
    ("cardio_assess -ns start", ["build-bench/cardio_assess/cardio_assess", "-ns", "--scenario", empty]),
]
began = time.time()
floor = min(measure(["/bin/true"])[1] for _ in range(5))

def summary(values):
    return min(values), statistics.median(values)

# TARGETS: per program after the minimal one, (time x, peak memory x) or (time x, None).
def start_table(title, env, targets):
    samples = interleaved([command for _, command in programs_started], runs, env)
    base_time = summary([t for t, _ in samples[0]])
    base_memory = summary([m for _, m in samples[0]])
    print(f"Start-up {title}, {runs} interleaved rounds, ratios to the minimal Qt program"
          f" (min / median; peak memory of /bin/true under the launcher: {floor:.1f} MiB)")
    print(f"{'':<26}{'time ms':>15}{'time x':>13}{'target':>8}{'peak MiB':>15}{'mem x':>13}{'target':>8}")
    met = True
    for (name, _), target, values in zip(programs_started, [None, *targets], samples):
        t = summary([v[0] for v in values])
        m = summary([v[1] for v in values])
        line = f"{name:<26}{t[0]:>7.1f} /{t[1]:>6.1f}"
        if target is None:
            print(line + f"{'':>21}{m[0]:>7.1f} /{m[1]:>6.1f}")
            continue
        tx = (t[0] / base_time[0], t[1] / base_time[1])
        mx = (m[0] / base_memory[0], m[1] / base_memory[1])
        ok = tx[1] <= target[0] and (target[1] is None or mx[1] <= target[1])
        met &= ok
        memory_target = "" if target[1] is None else "<= " + str(target[1])
        print(line + f"{tx[0]:>6.2f} /{tx[1]:>5.2f}{'<= ' + str(target[0]):>8}"
              f"{m[0]:>7.1f} /{m[1]:>6.1f}{mx[0]:>6.2f} /{mx[1]:>5.2f}{memory_target:>8}"
              f"  {'ok' if ok else 'OVER TARGET'}")
    return met

met = start_table("offscreen", None, [(1.4, 1.2), (2.2, 1.35), (1.9, 1.3)])
if display:
    print()
    on_x = dict(os.environ, QT_QPA_PLATFORM="xcb", DISPLAY=display)
    met &= start_table(f"on X (Xvfb {display}, xcb)", on_x, [(1.4, None), (1.7, None), (1.5, None)])

print()
print(f"Steps: 1,000 of each against 1,000 \"wait 0\" after the same set-up, {step_runs} interleaved rounds"
      " (medians; a target for the chart move only)")
print(f"{'':<34}{'steps ms':>10}{'waits ms':>10}{'ratio':>8}{'one step ms':>13}")
programs = {"fluids": "build-bench/fluids/fluids", "tavrel": "build-bench/tavrel/tavrel"}
for k in range(0, len(step_args), 3):
    name, program, stem = step_args[k:k + 3]
    steps, waits = interleaved([[programs[program], "--scenario", f"{stem}-steps.scn"],
                                [programs[program], "--scenario", f"{stem}-waits.scn"]], step_runs)
    s = statistics.median(v[0] for v in steps)
    w = statistics.median(v[0] for v in waits)
    line = f"{name:<34}{s:>10.1f}{w:>10.1f}{s / w:>8.2f}{(s - w) / 1000:>13.3f}"
    if name == "fluids: chart move":
        ok = (s - w) / 1000 <= 0.3
        met &= ok
        line += f"  <= 0.3 {'ok' if ok else 'OVER TARGET'}"
    print(line)

typed = interleaved([[programs["tavrel"], "--scenario", f"build-bench/bench-scenarios/tavrel-type-{keys}.scn"]
                     for keys in (2000, 8000)], step_runs)
short, long = (statistics.median(v[0] for v in values) for values in typed)
print(f"{'tavrel: typing 8,000 keys':<34}{long:>10.1f}{short:>10.1f}{long / short:>8.2f}"
      "   against 2,000 keys (at most 4: a key must not cost more the longer the text)")

with open("/proc/loadavg") as load:
    average = load.read().split()[:3]
print()
print(f"{time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime())}, {cores} cores,"
      f" load average {' '.join(average)} at the end, {time.time() - began:.0f} s")
sys.exit(0 if met else 1)
PY
echo
build-bench/benchmarks/patient_choice 2>/dev/null || status=1
exit $status
