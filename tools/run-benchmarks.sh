#!/usr/bin/env bash
# Runs every benchmark (medians of 3 repetitions), then prints each budgeted figure beside its
# budget with PASS or OVER. Budgets are this project's targets on its reference machine; other
# machines differ, so nothing here ever fails the build.
set -uo pipefail
build=${1:-build}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
shopt -s nullglob
for b in "$build"/bench/*_bench; do
  [ -x "$b" ] || continue
  "$b" --benchmark_min_time=0.2 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/$(basename "$b").json" --benchmark_out_format=json
done

# Headless start-up to the first frame is timed below, by the process's own CPU time.
printf 'frames 1\n' >"$out/one-frame.txt"

python3 - "$out" "$build/app/brindlemoor" <<'PY'
import glob, json, os, resource, shutil, subprocess, sys, time
out, program = sys.argv[1], sys.argv[2]
# name: (what, counter or None for the time, budget, unit)
budgets = {
    "BM_DrawPhoneScreenWithLootCap": ("full phone screen, loot cap: game frame / bare SDL floor", "ratio", 1.25, "x"),
    "BM_FewCoinsMovingOverAStillScreen": ("a few coins moving over a still screen", None, 2.0, "ms"),
    "BM_EngineFrameWithLootCap": ("engine frame, 75 lying + 75 flying, 1,171 pooled", None, 83.0, "us"),
    "BM_FindByNameInGameScene/Active": ("find by a name that stands once, game scene", None, 100.0, "ns"),
    "BM_FindByNameInGameScene/IncludingInactive": ("the same, inactive objects included", None, 250.0, "ns"),
    "BM_FrameWithTheLootCapOnScreen": ("game frame, loot cap lying", None, 20.0, "us"),
    "BM_FrameWithHalfTheCapFlying": ("game frame, half the cap lying, half flying", None, 20.0, "us"),
    "BM_ChestFrame": ("game frame, the chest ticking", None, 20.0, "us"),
}
scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
rows = []
for path in sorted(glob.glob(os.path.join(out, "*.json"))):
    try:
        data = json.load(open(path))
    except (OSError, ValueError):
        continue
    for b in data.get("benchmarks", []):
        if b.get("aggregate_name") != "median" or b.get("run_name") not in budgets:
            continue
        what, counter, budget, unit = budgets[b["run_name"]]
        if counter:
            value = b.get(counter)
        else:
            value = b["real_time"] * scale.get(b.get("time_unit", "ns"), 1.0)
            if unit == "ms":
                value /= 1e3
            elif unit == "ns":
                value *= 1e3
        if value is not None:
            rows.append((what, value, budget, unit))
# Start-up: user + system time of the whole process (a busy machine moves its wall time), median of 7.
if os.access(program, os.X_OK):
    cpu, wall = [], []
    for _ in range(7):
        shutil.rmtree(os.path.join(out, "data"), ignore_errors=True)
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.monotonic()
        subprocess.run([program, "--headless", "--data-dir", os.path.join(out, "data"), "--script",
                        os.path.join(out, "one-frame.txt")], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wall.append((time.monotonic() - start) * 1e3)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu.append((after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime) * 1e3)
    cpu.sort(), wall.sort()
    rows.append((f"headless start-up to the first frame, CPU (wall {wall[3]:.0f} ms)", cpu[3], 60.0, "ms"))
print()
print("Budgets (medians):")
order = [b[0] for b in budgets.values()]
rows.sort(key=lambda r: order.index(r[0]) if r[0] in order else len(order))
for what, value, budget, unit in rows:
    verdict = "PASS" if value <= budget else "OVER"
    print(f"  {what:<58} {value:9.2f} {unit:<2}  budget {budget:g} {unit}  {verdict}")
PY
exit 0
