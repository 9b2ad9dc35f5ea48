#!/usr/bin/env bash
# The window's start-up to its first frame presented, step by step: the game's own work (fonts,
# sound, the scene, its start-up, the first frame and its drawing) apart from the display's (SDL,
# the window, the GL renderer, the present). Each run opens the window under a virtual display in
# a fresh data folder, shows one frame and quits; the medians of RUNS runs are printed, in wall
# time, process CPU time (all threads) and the main thread's CPU time. Budget: 150 ms of the
# game's own, on the main thread (what the player waits for; wall time moves with the load).
# Usage: tools/startup-time.sh [--build DIR] [--runs N] [-- GAME OPTIONS]   (BRINDLE_PROGRAM=... another build)
set -euo pipefail
build=build runs=5
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "startup-time: unknown option $1" >&2; exit 2 ;;
  esac
done
program=${BRINDLE_PROGRAM:-$build/app/brindlemoor}
[ -x "$program" ] || { echo "startup-time: $program is not built" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "startup-time: xvfb-run is not installed" >&2; exit 2; }
scratch=$(mktemp -d "$( [ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo /tmp )/brindle-start-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
for i in $(seq "$runs"); do
  rm -rf "$scratch/data"
  SDL_AUDIODRIVER=dummy BRINDLE_TIMINGS=1 xvfb-run -a -s "-screen 0 1400x1100x24" \
    "$program" --data-dir "$scratch/data" --frames 1 "$@" >/dev/null 2>"$scratch/run-$i.txt" ||
    { echo "startup-time: run $i failed:" >&2; cat "$scratch/run-$i.txt" >&2; exit 1; }
done
python3 - "$scratch" "$runs" <<'PY'
import re, statistics, sys
folder, runs = sys.argv[1], int(sys.argv[2])
steps, order = {}, []
number = r"\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s*$"
for i in range(1, runs + 1):
    for line in open(f"{folder}/run-{i}.txt"):
        m = re.match(r"  (.+?)\s+(game|display)" + number, line) or re.match(r"  (the game's own|the display's)()" + number, line)
        if not m:
            continue
        key = (m.group(1), m.group(2))
        if key not in steps:
            order.append(key)
        steps.setdefault(key, []).append(tuple(float(m.group(g)) for g in (3, 4, 5)))
print(f"windowed start-up to the first frame presented, medians of {runs} runs")
print(f"  {'(ms)':<66} {'wall':>7} {'process':>7} {'main thread':>11}")
for key in order:
    wall, cpu, thread = (statistics.median(v[k] for v in steps[key]) for k in range(3))
    extra = ""
    if key[0] == "the game's own":
        extra = f"  budget 150 ms: {'PASS' if thread <= 150 else 'OVER'} (main thread)"
    print(f"  {key[0]:<58} {key[1]:<7} {wall:7.1f} {cpu:7.1f} {thread:11.1f}{extra}")
PY
