#!/usr/bin/env bash
# How much of one core the game window takes while nothing happens: the window runs under a
# virtual display in a scratch data folder, start-up is let pass, then the whole process's
# user + system time (all its threads, from /proc) is read over a window of SECONDS.
# Usage: tools/idle-cpu.sh [--build DIR] [--seconds N] [--settle N] [--sweep] [-- GAME OPTIONS]
# The game's error output goes to $IDLE_LOG when set; how many frames were presented, and how
# many of them drawn only where they changed, is told after a --sweep or --coins run.
#   --sweep  a busy window instead (needs xdotool), of a returning player (no welcome screen in
#            the way, made first by the headless driver): the chest is clicked and the pointer sweeps
#            the screen all along; the game runs a known number of frames, so the frames per
#            second it held are reported too (budget: 60, give or take a frame's rounding).
#   --coins  a few coins moving: the chest is clicked once a second and the pointer rests, so
#            most of the screen stays still; reported as --sweep is.
set -euo pipefail
build=build seconds=20 settle=3 sweep=0 coins=0
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --sweep) sweep=1; shift ;;
    --coins) sweep=1 coins=1; shift ;;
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
  keepLog
  [ "$mover" != 0 ] && kill "$mover" 2>/dev/null || true
  [ "$game" != 0 ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null || true
  [ "$xvfb" != 0 ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
  rm -rf "$scratch"
}
trap 'cleanup' EXIT
keepLog() { [ -n "${IDLE_LOG:-}" ] && cp "$scratch/err" "$IDLE_LOG" 2>/dev/null || true; }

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
if [ $sweep = 1 ]; then
  # A returning player, so the clicks land on the chest and not on a new player's welcome.
  # Clicks strong enough to open the chest each time, so each one drops a few coins.
  printf 'set SaveAndLoad.firstClick 1\nset ClickPower.newActiveDamage 1000000\nframes 330\n' >"$scratch/returning.txt"
  "$program" --headless --data-dir "$scratch/data" --script "$scratch/returning.txt" >/dev/null 2>&1 ||
    { echo "idle-cpu: the returning player's data could not be made" >&2; exit 1; }
  # Without the time of the last run, no welcome-back panel covers the chest either.
  rm -f "$scratch/data/prefs.json"
fi
DISPLAY=$display SDL_AUDIODRIVER=dummy BRINDLE_TIMINGS=1 "$program" --data-dir "$scratch/data" "${frames[@]}" "$@" >"$scratch/log" 2>"$scratch/err" &
game=$!
if [ $sweep = 1 ]; then
  # The frames are counted from the window's showing: its start-up is not theirs.
  command -v xdotool >/dev/null || { echo "idle-cpu: --sweep needs xdotool" >&2; exit 2; }
  window=$( (DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name Brindlemoor 2>/dev/null || true) | head -n 1)
  [ -n "$window" ] || { echo "idle-cpu: the window did not show" >&2; exit 1; }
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

# The phone layout's chest is in the middle of the screen, a third of the way down (pointer
# places are the window's own).
(while [ $coins = 1 ]; do
   DISPLAY=$display xdotool mousemove --window "$window" 270 420 click 1 2>/dev/null || true
   sleep 1
 done
 while :; do
   DISPLAY=$display xdotool mousemove --window "$window" 270 420 click 1 2>/dev/null || true
   for x in 40 120 200 280 360 440 500 420 340 260 180 100; do
     DISPLAY=$display xdotool mousemove --window "$window" $x $((250 + x)) 2>/dev/null || true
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
    -v f="${frames[1]}" -v shown="$shown" -v coins=$coins 'BEGIN {
  fps = f / (e - shown)
  printf "%s window: %.1f%% of one core over %.1f s; %d frames in %.1f s from the window showing: %.1f frames a second (budget 60: %s)\n",
         (coins ? "a few coins" : "busy"), (b - a) / t / (l - s) * 100, l - s, f, e - shown, fps, (fps >= 58.5 ? "PASS" : "OVER")
}'
grep -h '^frames:' "$scratch/err" 2>/dev/null || true
