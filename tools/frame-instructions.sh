#!/usr/bin/env bash
# Instructions per measured frame of the frame benchmarks, counted by callgrind inside
# MeasuredFrame only (set-up, top-ups and the benchmark's own loop left out). Unlike timings,
# the count barely moves on a busy machine, so it compares a change before and after.
# Usage: tools/frame-instructions.sh [BUILD] [FILTER]   (FILTER: a benchmark name regex)
set -euo pipefail
build=${1:-build}
filter=${2:-.}
command -v valgrind >/dev/null || { echo "frame-instructions: valgrind is not installed" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for bench in engine_frame_bench loot_frame_bench core_frame_bench; do
  program=$build/bench/$bench
  [ -x "$program" ] || continue
  for name in $("$program" --benchmark_list_tests=true --benchmark_filter="$filter" 2>/dev/null); do
    valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*MeasuredFrame*' \
      --callgrind-out-file="$out/cg" "$program" --benchmark_filter="^${name}\$" \
      --benchmark_min_time=0.3 >/dev/null 2>&1 || continue
    total=$(awk '/^summary:/ { print $2 }' "$out/cg")
    # The frames: the calls into RunFrame from inside MeasuredFrame, every run of the function.
    # (callgrind may list MeasuredFrame more than once, under each file name it was seen with).
    frames=$(callgrind_annotate --tree=calling --inclusive=yes "$out/cg" 2>/dev/null |
      awk '/\*  .*MeasuredFrame\(/ { inside = 1; next } /^$/ { inside = 0 }
           inside && /RunFrame/ && match($0, /\(([0-9,]+)x\)/) { c = substr($0, RSTART + 1, RLENGTH - 3);
           gsub(/,/, "", c); n += c } END { print n + 0 }' || true)
    [ "${frames:-0}" -gt 0 ] || continue  # not measured through MeasuredFrame
    printf '%-40s %10.0f instructions a frame (%s frames counted)\n' "$name" \
      "$(awk -v t="$total" -v n="${frames:-0}" 'BEGIN { print (n > 0 ? t / n : 0) }')" "${frames:-0}"
    rm -f "$out/cg"*
  done
done
