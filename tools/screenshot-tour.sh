#!/usr/bin/env bash
# A screenshot tour: opens every screen of both layouts in each of the five languages, the way a
# player reaches it (the same buttons, through the driver), and writes one PNG per screen, so
# anyone can look at every screen in a minute.
#
#   tools/screenshot-tour.sh [OUT_DIR] [PROGRAM]
#     OUT_DIR  where the pictures go (default: build/tour); named LAYOUT-LANGUAGE-SCREEN.png
#     PROGRAM  the game (default: build/app/brindlemoor)
#   TOUR_LANGUAGES="English Japanese" TOUR_LAYOUTS=phone tools/screenshot-tour.sh   (a subset)
#
# Each screen is its own run from a fresh data folder, so one screen never leaks into the next.
# The pictures are drawn by the window's own renderer; where there is no display, the runs go
# under Xvfb when it is installed.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/tour}"
program="${2:-$root/build/app/brindlemoor}"
languages=(${TOUR_LANGUAGES:-English Russian Japanese Chinese Korean})
layouts=(${TOUR_LAYOUTS:-phone desktop})
jobs="${TOUR_JOBS:-4}"

if [[ ! -x "$program" ]]; then
    echo "screenshot-tour: no game at $program (build it first: make run, or cmake --build build)" >&2
    exit 1
fi
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The screens: a name, then the driver commands that open it (one per ';'). "welcome" is a new
# player's first screen; every other screen starts from a returning player.
phone_screens=(
    "welcome|"
    "main|"
    "cursors|invoke cursorTransform"
    "shop|invoke shopTransform"
    "items|invoke itemsTransform"
    "chests|invoke chestTransform"
    "treasures|invoke treasureTransform"
    "rare-treasures|invoke rareTreasureTransform"
    "prestige|invoke prestigeTransform"
    "skill-tree|invoke prestigeTransform;frames 30;invoke ViewPrestigeScreen"
    "misc|invoke miscTransform"
    "settings|invoke miscTransform;frames 30;invoke miscSettingsBtn"
    "information|invoke miscTransform;frames 30;invoke miscInfoBtn"
    "achievements|invoke miscTransform;frames 30;invoke miscAchievementsBtn"
    "statistics|invoke miscTransform;frames 30;invoke miscStatsBtn"
    "active-damage|invoke activeBTN"
    "passive-damage|invoke passiveBTN"
)
desktop_screens=(
    "welcome|"
    "main|"
    "consumables|invoke conumableBar"
    "prestige-bar|invoke prestigeBarLeft"
    "skill-tree|invoke prestigeBarLeft;frames 30;invoke ViewPrestigeScreen"
    "special-upgrades|invoke specialBar"
    "active-damage|invoke activeBTN"
    "passive-damage|invoke passiveBTN"
    "settings|invoke settingsButton"
    "settings-info|invoke settingsButton;frames 30;invoke infoTab"
    "stats-achievements|invoke OpenStatsAndAch"
)

# The button that picks each language (in the settings screen of both layouts).
language_button() { echo "${1}LanguageButton"; }

list="$work/runs"
: >"$list"
for layout in "${layouts[@]}"; do
    if [[ $layout == desktop ]]; then screens=("${desktop_screens[@]}"); else screens=("${phone_screens[@]}"); fi
    for language in "${languages[@]}"; do
        for entry in "${screens[@]}"; do
            screen="${entry%%|*}"
            steps="${entry#*|}"
            name="$layout-$language-$screen"
            script="$work/$name.txt"
            {
                [[ $screen == welcome ]] || echo "set SaveAndLoad.firstClick 1"
                echo "frames 60"
                # Languages are chosen where a player chooses them, then the settings are left.
                if [[ $language != English ]]; then
                    echo "invoke $(language_button "$language")"
                    echo "frames 10"
                fi
                IFS=';' read -ra commands <<<"$steps"
                for command in "${commands[@]}"; do
                    [[ -n $command ]] && echo "$command"
                done
                echo "frames 60"
                echo "screenshot $out/$name.png"
            } >"$script"
            echo "$layout $name" >>"$list"
        done
    done
done

# One run per line of the list: LAYOUT NAME.
cat >"$work/run-one.sh" <<'ONE'
layout="$1" name="$2" flags=()
[[ $layout == desktop ]] && flags=(--desktop)
if ! "$TOUR_PROGRAM" --headless "${flags[@]}" --data-dir "$TOUR_WORK/data-$name" \
    --script "$TOUR_WORK/$name.txt" >"$TOUR_WORK/$name.log" 2>&1; then
    echo "screenshot-tour: $name failed: $(tail -n 1 "$TOUR_WORK/$name.log")" >&2
    exit 1
fi
ONE
export TOUR_PROGRAM="$program" TOUR_WORK="$work"

runner=()
if [[ -z ${DISPLAY:-} ]] && command -v xvfb-run >/dev/null; then runner=(xvfb-run -a); fi
status=0
"${runner[@]}" xargs -P "$jobs" -L 1 bash "$work/run-one.sh" <"$list" || status=$?
count=$(find "$out" -name '*.png' -newer "$list" | wc -l)
echo "screenshot-tour: $count pictures in $out"
exit $status
