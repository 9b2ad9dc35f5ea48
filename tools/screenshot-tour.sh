#!/usr/bin/env bash
# A screenshot tour: opens every screen of both layouts in each of the five languages, the way a
# player reaches it (the same buttons, through the driver), and writes one PNG per screen, so
# anyone can look at every screen in a minute.
#
#   tools/screenshot-tour.sh [OUT_DIR] [PROGRAM]
#     OUT_DIR  where the pictures go (default: build/tour); named LAYOUT-LANGUAGE-SCREEN.png
#     PROGRAM  the game (default: build/app/brindlemoor)
#   TOUR_LANGUAGES="English Japanese" TOUR_LAYOUTS=phone tools/screenshot-tour.sh   (a subset)
#   TOUR_SIZES="1280x720 1920x1080" tools/screenshot-tour.sh   (desktop window sizes; default 1280x720)
#   TOUR_SCREENS="buffs bonus-chests" tools/screenshot-tour.sh   (only the screens of those names)
#   TOUR_SAVE=FOLDER/brindlemoor.json tools/screenshot-tour.sh   (every run starts from that save: a
#     game under way; the layout test leaves one with BRINDLE_LAYOUT_PLAYED_SAVE=FOLDER)
#
# The desktop opens at each size the way a returning player's window does: from the size stored in
# the preferences. Pictures at the default 1280x720 are named desktop-LANGUAGE-SCREEN.png, those at
# another size desktop-WxH-LANGUAGE-SCREEN.png.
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
sizes=(${TOUR_SIZES:-1280x720})
save="${TOUR_SAVE:-}"
only_screens=" ${TOUR_SCREENS:-} "
if [[ -n $save && ! -f $save ]]; then
    echo "screenshot-tour: no save at $save" >&2
    exit 1
fi

if [[ ! -x "$program" ]]; then
    echo "screenshot-tour: no game at $program (build it first: make run, or cmake --build build)" >&2
    exit 1
fi
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The screens: a name, then the driver commands that open it (one per ';'), and after a second
# '|' the frames the screen settles for before its picture when not the usual 60 (a pop-up that
# fades is caught while it shows). "welcome" is a new player's first screen; every other screen
# starts from a returning player.
# The shop's list shows a row once the row before it is bought: with gold for every first
# purchase, each row's buy button in the list's order opens the next, down to the last.
every_shop_row="set UpdateGame.totalGoldHigher 1e47"
for buy in PurchaseLockPick LockedHammerUpgrade lockedLootPotion lockedDamagePotion lockedXPPotion \
    LockedGoldenTouch lockedMiniChest LockedKey lockedTreasureBag lockedBarrel lockedScroll lockedMimicChest \
    lockedGauntletOfGreen lockedMagicalElixir lockedAncientRelic lockedTreasurePotion lockedKnife; do
    every_shop_row+=";invoke $buy"
done
# Every timed effect at once: one of each potion taken from the items bar (opened by the caller),
# then every effect a mimic gives or takes.
every_buff=""
for item in UseConsumable.lootPotionCount UseConsumable.damagePotioncount UseConsumable.XPPotionCount \
    UseConsumable.goldenTouchCount UseConsumable.elixirCount UpdateGame.treasurePotionCount; do
    every_buff+=";set $item 1"
done
for use in lootPotionIcon damagePotionIcon xpPotionIcon goldenTouchIcon elixirIcon potionIcon; do
    every_buff+=";invoke $use"
done
for effect in GoodRareTreasureDrop GoodTreasureDrop GoodGoldCoinDrop PositiveXP GoodGold GoodDamage \
    EvilTreasureDrop EvilGoldCoinDrop EvilXP EvilGold EvilDamage; do
    every_buff+=";set mimicChest.mimic$effect 1"
done
# The mimics' pop-ups go before the picture.
every_buff+=";frames 90"
# Both bonus chests owned; mini_chest X Y and mimic_chest X Y bring one out at the drawn place
# (the mini chest at once rather than after its countdown).
owned_bonus_chests="set UpdateGame.mimicChestBoughtFirstTime 1;set SpecialUpgradesButtons.miniChestBoughtFirstTime 1"
mini_chest() {
    echo "set SpecialUpgradesButtons.miniChestSpawnTimer 0;set SpecialUpgradesButtons.spawnMiniChest 1;frames 1;draws float $1 $2;frames 5"
}
mimic_chest() { echo "draws float $1 $2;set UpdateGame.startMimicChest 1;frames 40"; }
# A tap on the mimic, friendly, giving the rare treasures' effect (the longest pop-up); the
# picture is taken while its pop-up still shows.
tap_mimic="draws int 1 3;pointer-down MimicChest(Clone);pointer-up;frames 20"
phone_screens=(
    "welcome|"
    "main|"
    "next-chest|invoke arrowNextChest1"
    "chest-info|invoke infoTooltip"
    "auto-buy|invoke AutoPurchaseChest"
    "cursors|invoke cursorTransform"
    "cursors-foot|invoke cursorTransform;frames 30;scroll 0 cursorsScroll"
    "cursor-tooltip|invoke cursorTransform;frames 30;invoke cursorInfoBox0"
    "shop|invoke shopTransform"
    "shop-tooltip|invoke shopTransform;frames 30;invoke shopInfoBox0"
    "items|invoke itemsTransform"
    "chests|invoke chestTransform"
    "treasures|invoke treasureTransform"
    "treasures-foot|invoke treasureTransform;frames 30;scroll 0 treasuresScroll"
    "gem-tooltip|invoke treasureTransform;frames 30;invoke quartz_textSlot"
    "rare-treasures|invoke rareTreasureTransform"
    "collection|invoke rareTreasureTransform;frames 30;invoke rareTreasureOpenBtn"
    "prestige|invoke prestigeTransform"
    "skill-tree|invoke prestigeTransform;frames 30;invoke ViewPrestigeScreen"
    "skill-tree-foot|invoke prestigeTransform;frames 30;invoke ViewPrestigeScreen;frames 30;scroll 0 prestigeScroll"
    "skill-node|invoke prestigeTransform;frames 30;invoke ViewPrestigeScreen;frames 30;invoke critButtons[0]"
    "skill-tree-exit|invoke prestigeTransform;frames 30;invoke ViewPrestigeScreen;frames 30;invoke exitPrestigeScreenButton"
    "misc|invoke miscTransform"
    "settings|invoke miscTransform;frames 30;invoke miscSettingsBtn"
    "reset|invoke miscTransform;frames 30;invoke miscSettingsBtn;frames 30;invoke resetBtn"
    "information|invoke miscTransform;frames 30;invoke miscInfoBtn"
    "achievements|invoke miscTransform;frames 30;invoke miscAchievementsBtn"
    "achievements-foot|invoke miscTransform;frames 30;invoke miscAchievementsBtn;frames 30;scroll 0 achievementMarkersViewport"
    "statistics|invoke miscTransform;frames 30;invoke miscStatsBtn"
    "statistics-foot|invoke miscTransform;frames 30;invoke miscStatsBtn;frames 30;scroll 0 statsLinesViewport"
    "active-damage|invoke activeBTN"
    "passive-damage|invoke passiveBTN"
    "buffs|invoke itemsTransform;frames 30$every_buff;invoke chestTransform"
    "buff-panel|invoke itemsTransform;frames 30$every_buff;invoke chestTransform;frames 30;invoke elixirBuffIcon"
    "bonus-chests|$owned_bonus_chests;$(mini_chest 1.5 -1.5);$(mimic_chest -1.5 1.5)"
    "mimic-pop-up|$owned_bonus_chests;$(mimic_chest -2 0);$tap_mimic|0"
)
desktop_screens=(
    "welcome|"
    "main|"
    "next-chest|invoke arrowNextChest1"
    "chest-hover|pointer-enter chestInfoArea"
    "cursor-hover|pointer-move Cursor1"
    "cursor-face-hover|pointer-move cursorCard2"
    "locked-cursor-hover|pointer-move cursorCard5/Cursor5"
    "treasures-foot|scroll 0 treasuresScroll"
    "cursors-foot|scroll 0 cursorsScroll"
    # A gem slot shows no frame under the desktop's pointer (the phone's gem tooltip opens on a
    # tap); a click on it opens its sell bar.
    "sell-bar|invoke quartz_textSlot"
    "sell-bar-middle-row|scroll 0.5 treasuresScroll;frames 2;invoke fireOpal_textSlot"
    "sell-bar-last-row|scroll 0 treasuresScroll;frames 2;invoke soluniumShard_textSlot"
    "collection|invoke uniqueDropsButton"
    "consumables|invoke conumableBar"
    "item-hover|invoke conumableBar;frames 30;pointer-enter lockPickIcon"
    "item-hover-late|invoke conumableBar;frames 30;pointer-enter knifeIcon"
    "prestige-bar|invoke prestigeBarLeft"
    "skill-tree|invoke prestigeBarLeft;frames 30;invoke ViewPrestigeScreen"
    "skill-node-hover|invoke prestigeBarLeft;frames 30;invoke ViewPrestigeScreen;frames 30;pointer-enter critButtons[0]"
    "special-upgrades|invoke specialBar"
    "shop-hover|invoke specialBar;frames 30;pointer-enter lockPickEntry"
    "upgrade-hover|invoke specialBar;frames 30;pointer-move LockPickUpgrade"
    "special-upgrades-middle|invoke specialBar;frames 30;$every_shop_row;frames 30;scroll 0.67 shopViewport"
    "special-upgrades-lower|invoke specialBar;frames 30;$every_shop_row;frames 30;scroll 0.33 shopViewport"
    "special-upgrades-foot|invoke specialBar;frames 30;$every_shop_row;frames 30;scroll 0 shopViewport"
    "active-damage|invoke activeBTN"
    "passive-damage|invoke passiveBTN"
    "settings|invoke settingsButton"
    "settings-info|invoke settingsButton;frames 30;invoke infoTab"
    "reset|invoke settingsButton;frames 30;invoke resetBtn"
    "stats-achievements|invoke OpenStatsAndAch"
    "stats-achievements-foot|invoke OpenStatsAndAch;frames 30;scroll 0 statsLinesViewport;scroll 0 achievementMarkersViewport"
    "buffs|invoke conumableBar;frames 30$every_buff"
    "buff-panel|invoke conumableBar;frames 30$every_buff;pointer-enter elixirBuffIcon"
    "bonus-chests|$owned_bonus_chests;$(mini_chest -4.5 -2);$(mimic_chest 4.5 2)"
    "mimic-pop-up|$owned_bonus_chests;$(mimic_chest 5 0);$tap_mimic|0"
)

# The button that picks each language (in the settings screen of both layouts).
language_button() { echo "${1}LanguageButton"; }

# The window sizes the settings offer, in the order of their list (the stored choice is an index).
offered=(800x600 1024x768 1280x720 1280x800 1280x1024 1366x768 1600x900 1920x1080 1920x1200 2560x1440
    2560x1600 2560x1080 3440x1440 3840x1440 3840x2160 3840x2400)

# A desktop window of SIZE for a run's data folder: the preferences a player who chose it keeps.
store_size() {
    local folder="$1" size="$2" index=""
    for i in "${!offered[@]}"; do [[ ${offered[$i]} == "$size" ]] && index=$i; done
    mkdir -p "$folder"
    printf '{"ints": {"ScreenWidth": %s, "ScreenHeight": %s%s}}\n' "${size%x*}" "${size#*x}" \
        "${index:+, \"saveIndex\": $index}" >"$folder/prefs.json"
}

list="$work/runs"
: >"$list"
for layout in "${layouts[@]}"; do
    if [[ $layout == desktop ]]; then
        screens=("${desktop_screens[@]}") layout_sizes=("${sizes[@]}")
    else
        screens=("${phone_screens[@]}") layout_sizes=(phone)
    fi
    for size in "${layout_sizes[@]}"; do
    for language in "${languages[@]}"; do
        for entry in "${screens[@]}"; do
            screen="${entry%%|*}"
            [[ $only_screens == "  " || $only_screens == *" $screen "* ]] || continue
            steps="${entry#*|}" settle=60
            if [[ $steps == *'|'* ]]; then
                settle="${steps##*|}" steps="${steps%|*}"
            fi
            name="$layout-$language-$screen"
            if [[ $layout == desktop && $size != 1280x720 ]]; then
                if [[ ! $size =~ ^[0-9]+x[0-9]+$ ]]; then
                    echo "screenshot-tour: a window size is WIDTHxHEIGHT, not \"$size\"" >&2
                    exit 1
                fi
                name="$layout-$size-$language-$screen"
                store_size "$work/data-$name" "$size"
            fi
            # A new player's welcome is not seen by a game under way.
            [[ -n $save && $screen == welcome ]] && continue
            if [[ -n $save ]]; then
                mkdir -p "$work/data-$name"
                cp "$save" "$work/data-$name/brindlemoor.json"
            fi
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
                echo "frames $settle"
                echo "screenshot $out/$name.png"
            } >"$script"
            echo "$layout $name" >>"$list"
        done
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
