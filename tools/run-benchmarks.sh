#!/usr/bin/env bash
# Runs every benchmark; they report and never fail the build.
set -uo pipefail
build=${1:-build}
shopt -s nullglob
for b in "$build"/bench/*_bench; do
  [ -x "$b" ] && "$b" --benchmark_min_time=0.2
done
exit 0
