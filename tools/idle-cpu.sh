#!/usr/bin/env bash
# How much of one core the game window takes while nothing happens: the window runs under a
# virtual display in a scratch data folder, start-up is let pass, then the whole process's
# user + system time (all its threads, from /proc) is read over a window of SECONDS.
# Usage: tools/idle-cpu.sh [--build DIR] [--seconds N] [--settle N] [--sweep] [-- GAME OPTIONS]
# The game's error output goes to $IDLE_LOG when set.
#   --sweep  a busy window instead (needs xdotool): the chest is clicked and the pointer sweeps
#            the screen all along; the game runs a known number of frames, so the frames per
#            second it held are reported too (budget: 60, give or take a frame's rounding).
set -euo pipefail
build=build seconds=20 settle=3 sweep=0
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --sweep) sweep=1; shift ;;
    --) shift; break ;;
    *) echo "idle-cpu: unknown option $1" >&2; exit 2 ;;
  esac
done
program=${BRINDLE_PROGRAM:-$build/app/brindlemoor}
[ -x "$program" ] || { echo "idle-cpu: $program is not built" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "idle-cpu: Xvfb is not installed" >&2; exit 2; }

# The game's files on a memory disk where there is one: a save's flush to a busy disk stalls a frame,
# and that is the disk's time, not the game's.
scratch=$(mktemp -d "$( [ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo /tmp )/brindle-idle-XXXXXX")
xvfb=0 game=0 mover=0
cleanup() {
  [ "$mover" != 0 ] && kill "$mover" 2>/dev/null || true
  [ "$game" != 0 ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null || true
  [ "$xvfb" != 0 ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# A display number nobody holds.
for n in $(seq 240 299); do
  [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
  Xvfb :$n -screen 0 1400x1100x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.05; done
  if [ -e /tmp/.X11-unix/X$n ] && kill -0 $xvfb 2>/dev/null; then display=:$n; break; fi
  xvfb=0
done
[ -n "${display:-}" ] || { echo "idle-cpu: no virtual display could start" >&2; exit 1; }

frames=()
[ $sweep = 1 ] && frames=(--frames $(( (seconds + settle) * 60 )))
DISPLAY=$display SDL_AUDIODRIVER=dummy "$program" --data-dir "$scratch/data" "${frames[@]}" "$@" >"$scratch/log" 2>"${IDLE_LOG:-/dev/null}" &
game=$!
if [ $sweep = 1 ]; then
  # The frames are counted from the window's showing: its start-up is not theirs.
  command -v xdotool >/dev/null || { echo "idle-cpu: --sweep needs xdotool" >&2; exit 2; }
  DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name Brindlemoor >/dev/null 2>&1 || true
  shown=$(date +%s.%N)
fi
sleep "$settle"
kill -0 $game 2>/dev/null || { echo "idle-cpu: the game ended early:" >&2; cat "$scratch/log" >&2; exit 1; }

ticks=$(getconf CLK_TCK)
cpu() { awk '{ print $14 + $15 }' /proc/$game/stat 2>/dev/null; }

if [ $sweep = 0 ]; then
  before=$(cpu)
  start=$(date +%s.%N)
  sleep "$seconds"
  after=$(cpu)
  end=$(date +%s.%N)
  awk -v a="$before" -v b="$after" -v t="$ticks" -v s="$start" -v e="$end" 'BEGIN {
    share = (b - a) / t / (e - s) * 100
    printf "idle window: %.1f%% of one core over %.1f s (user + system of the whole process; budget 5%%: %s)\n",
           share, e - s, share <= 5 ? "PASS" : "OVER"
  }'
  exit 0
fi

# The phone layout's chest is in the middle of the screen, a third of the way down.
(while :; do
   DISPLAY=$display xdotool mousemove 270 420 click 1 2>/dev/null || true
   for x in 40 120 200 280 360 440 500 420 340 260 180 100; do
     DISPLAY=$display xdotool mousemove $x $((250 + x)) 2>/dev/null || true
     sleep 0.03
   done
 done) &
mover=$!
before=$(cpu)
start=$(date +%s.%N)
last=$before
while kill -0 $game 2>/dev/null; do
  now=$(cpu); [ -n "$now" ] && last=$now && lastAt=$(date +%s.%N)
  sleep 0.25
done
end=$(date +%s.%N)
awk -v a="$before" -v b="$last" -v t="$ticks" -v s="$start" -v l="${lastAt:-$end}" -v e="$end" \
    -v f="${frames[1]}" -v shown="$shown" 'BEGIN {
  fps = f / (e - shown)
  printf "busy window: %.1f%% of one core over %.1f s; %d frames in %.1f s from the window showing: %.1f frames a second (budget 60: %s)\n",
         (b - a) / t / (l - s) * 100, l - s, f, e - shown, fps, (fps >= 58.5 ? "PASS" : "OVER")
}'
