// items/UseConsumable.cpp — the item inventory: using the twelve items, the stack limits, the
// items bar's counts and pick-up pop-ups, the reset of every item effect, and the timed effects:
// the eight countdowns, the lock pick and key openers, the relic's permanent bonus.
//
// Index: [SECTION] fields and saving · using an item · per-frame step · reset · timed effects.
#include "items/UseConsumable.h"

#include <string>

#include "chests/SelectChests.h"
#include "core/ClickPower.h"
#include "core/TotalGoldAmount.h"
#include "cursors/ChestHover.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/References.h"
#include "engine/Time.h"
#include "engine/UiControls.h"
#include "items/ShopItem.h"
#include "items/SpecialUpgradesButtons.h"
#include "localization/Localization.h"
#include "loot/ObjectPooling.h"
#include "loot/ReturnRedGem.h"
#include "loot/SpawnRewards.h"
#include "persistence/SaveFields.h"
#include "persistence/SaveSystem.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "treasures/GemCatalogue.h"
#include "treasures/RareTreasures.h"

// [SECTION] fields and saving

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"UseConsumable",
                                             {
#define BRINDLE_SAVED_OWNER_UseConsumable BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                             }};

// The saved fields are copied as the save record's table lists them.
void UseConsumable::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::UseConsumable, data);
}
void UseConsumable::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::UseConsumable, data);
}

// The fields that are not saved: the terms and state of running items and the requests.
static const engine::FieldTable kRunFields{"UseConsumable",
                                           {BRINDLE_FIELD(UseConsumable, hammerDamage),
                                            BRINDLE_FIELD(UseConsumable, damagePotionBuff),
                                            BRINDLE_FIELD(UseConsumable, elixirDamageBuff),
                                            BRINDLE_FIELD(UseConsumable, XPPotionCritChance),
                                            BRINDLE_FIELD(UseConsumable, XPPotionCritDamage),
                                            BRINDLE_FIELD(UseConsumable, elixirTreasureDropChance),
                                            BRINDLE_FIELD(UseConsumable, XPPotionBuff),
                                            BRINDLE_FIELD(UseConsumable, elixirXPBuff),
                                            BRINDLE_FIELD(UseConsumable, lootPotionGoldBuff),
                                            BRINDLE_FIELD(UseConsumable, elixirGoldBuff),
                                            BRINDLE_FIELD(UseConsumable, lootPotionDoubleValue),
                                            BRINDLE_FIELD(UseConsumable, isGauntletActive),
                                            BRINDLE_FIELD(UseConsumable, bigHammerActive),
                                            BRINDLE_FIELD(UseConsumable, isScrollActive),
                                            BRINDLE_FIELD(UseConsumable, goldenTouchActive),
                                            BRINDLE_FIELD(UseConsumable, XPPotionActive),
                                            BRINDLE_FIELD(UseConsumable, scrollStackCount),
                                            BRINDLE_FIELD(UseConsumable, goldenTouchStackCount),
                                            BRINDLE_FIELD(UseConsumable, gauntletStackCount),
                                            BRINDLE_FIELD(UseConsumable, lockPickOpen),
                                            BRINDLE_FIELD(UseConsumable, usedKey),
                                            BRINDLE_FIELD(UseConsumable, spawnTreasureBag),
                                            BRINDLE_FIELD(UseConsumable, treasureSpawnCount),
                                            BRINDLE_FIELD(UseConsumable, changeCountText),
                                            BRINDLE_FIELD(UseConsumable, potionStack),
                                            BRINDLE_FIELD(UseConsumable, lootPotionEnded),
                                            BRINDLE_FIELD(UseConsumable, damagePotionEnded),
                                            BRINDLE_FIELD(UseConsumable, XPpotionEnded),
                                            BRINDLE_FIELD(UseConsumable, elixirPotionEnded),
                                            BRINDLE_FIELD(UseConsumable, hammerEnded),
                                            BRINDLE_FIELD(UseConsumable, goldenTouchEnded),
                                            BRINDLE_FIELD(UseConsumable, scrollEnded),
                                            BRINDLE_FIELD(UseConsumable, gauntletEnded),
                                            BRINDLE_FIELD(UseConsumable, blockBarSet)}};

// The component's scene references, reachable by name.
static const engine::ReferenceTable kReferences{"UseConsumable",
                                                {BRINDLE_REF(UseConsumable, itemsBar),
                                                 BRINDLE_REF(UseConsumable, itemsFrame),
                                                 BRINDLE_REF(UseConsumable, bigHammer),
                                                 BRINDLE_REF(UseConsumable, glow),
                                                 BRINDLE_REF(UseConsumable, lockPickAnimation),
                                                 BRINDLE_REF(UseConsumable, keyAnimation),
                                                 BRINDLE_REF(UseConsumable, lockPickBrokeText),
                                                 BRINDLE_REF(UseConsumable, notUseOnLockedChestLockPick),
                                                 BRINDLE_REF(UseConsumable, notUseOnLockedChestKey),
                                                 BRINDLE_REF(UseConsumable, lockPickUpgrade),
                                                 BRINDLE_REF(UseConsumable, keyUpgrade),
                                                 BRINDLE_REF(UseConsumable, hammerUpgrade),
                                                 BRINDLE_REF(UseConsumable, goldenTouchUpgrade),
                                                 BRINDLE_REF(UseConsumable, XPPotionUpgrade),
                                                 BRINDLE_REF(UseConsumable, gamagePotionUpgrade),
                                                 BRINDLE_REF(UseConsumable, lootPotionUpgrade),
                                                 BRINDLE_REF(UseConsumable, exlixirUpgrade),
                                                 BRINDLE_REF(UseConsumable, scrollUpgrade),
                                                 BRINDLE_REF(UseConsumable, gauntletUpgrade),
                                                 BRINDLE_REF(UseConsumable, lockPickCountText),
                                                 BRINDLE_REF(UseConsumable, keysAmountText),
                                                 BRINDLE_REF(UseConsumable, hammerCountText),
                                                 BRINDLE_REF(UseConsumable, goldenTouchCountText),
                                                 BRINDLE_REF(UseConsumable, treasureBagCountText),
                                                 BRINDLE_REF(UseConsumable, XPPotionCountText),
                                                 BRINDLE_REF(UseConsumable, damagePotionCountText),
                                                 BRINDLE_REF(UseConsumable, lootPotionCountText),
                                                 BRINDLE_REF(UseConsumable, elixirCountText),
                                                 BRINDLE_REF(UseConsumable, scrollCountText),
                                                 BRINDLE_REF(UseConsumable, gauntletCountText),
                                                 BRINDLE_REF(UseConsumable, relicCountText),
                                                 BRINDLE_REF(UseConsumable, lockPickButton),
                                                 BRINDLE_REF(UseConsumable, keyButton),
                                                 BRINDLE_REF(UseConsumable, hammerButton),
                                                 BRINDLE_REF(UseConsumable, goldenTouchButton),
                                                 BRINDLE_REF(UseConsumable, treasureBagButton),
                                                 BRINDLE_REF(UseConsumable, XPPotionButton),
                                                 BRINDLE_REF(UseConsumable, damagePotionButton),
                                                 BRINDLE_REF(UseConsumable, lootPotionButton),
                                                 BRINDLE_REF(UseConsumable, elixirButton),
                                                 BRINDLE_REF(UseConsumable, scrollButton),
                                                 BRINDLE_REF(UseConsumable, gauntletButton),
                                                 BRINDLE_REF(UseConsumable, relicButton),
                                                 BRINDLE_REF(UseConsumable, hammerCountdownBar),
                                                 BRINDLE_REF(UseConsumable, lootPotionCountdownBar),
                                                 BRINDLE_REF(UseConsumable, damagePotionCountdownBar),
                                                 BRINDLE_REF(UseConsumable, xpPotionCountdownBar),
                                                 BRINDLE_REF(UseConsumable, goldeTouchCountdownBar),
                                                 BRINDLE_REF(UseConsumable, elixirCountdownBar),
                                                 BRINDLE_REF(UseConsumable, scrollCoundownBar),
                                                 BRINDLE_REF(UseConsumable, gauntletCoundownBar),
                                                 BRINDLE_REF(UseConsumable, hammerCountdownText),
                                                 BRINDLE_REF(UseConsumable, lootPotionCountdownText),
                                                 BRINDLE_REF(UseConsumable, damagePotionCountdownText),
                                                 BRINDLE_REF(UseConsumable, xpPotionCountdownText),
                                                 BRINDLE_REF(UseConsumable, goldeTouchCountdownText),
                                                 BRINDLE_REF(UseConsumable, elixirCountdownText),
                                                 BRINDLE_REF(UseConsumable, scrollCountDownText),
                                                 BRINDLE_REF(UseConsumable, gauntletCountDownText),
                                                 BRINDLE_REF(UseConsumable, hammerStackText),
                                                 BRINDLE_REF(UseConsumable, lootPotionStackText),
                                                 BRINDLE_REF(UseConsumable, damagePotionStackText),
                                                 BRINDLE_REF(UseConsumable, XPPotionStackText),
                                                 BRINDLE_REF(UseConsumable, goldenTouchStackText),
                                                 BRINDLE_REF(UseConsumable, ElixirStackText),
                                                 BRINDLE_REF(UseConsumable, scrollStackText),
                                                 BRINDLE_REF(UseConsumable, gauntletStackText),
                                                 BRINDLE_REF(UseConsumable, lootPotionBuffIcon),
                                                 BRINDLE_REF(UseConsumable, damagePotionBuffIcon),
                                                 BRINDLE_REF(UseConsumable, xpPotionBuffIcon),
                                                 BRINDLE_REF(UseConsumable, goldenTouchBuffIcon),
                                                 BRINDLE_REF(UseConsumable, elixirBuffIcon),
                                                 BRINDLE_REF(UseConsumable, lootPotionBuffHover),
                                                 BRINDLE_REF(UseConsumable, damagePotionBuffHover),
                                                 BRINDLE_REF(UseConsumable, xpPotionBuffHover),
                                                 BRINDLE_REF(UseConsumable, goldenTouchBuffHover),
                                                 BRINDLE_REF(UseConsumable, elixirBuffHover),
                                                 BRINDLE_REF(UseConsumable, lootPotionBuffText),
                                                 BRINDLE_REF(UseConsumable, damagePotionBuffText),
                                                 BRINDLE_REF(UseConsumable, xpPotionBuffText),
                                                 BRINDLE_REF(UseConsumable, elixirGoldBuffText),
                                                 BRINDLE_REF(UseConsumable, elixirDamageBuffText),
                                                 BRINDLE_REF(UseConsumable, elixirXPBuffText),
                                                 BRINDLE_REF(UseConsumable, lootPotionBuffTimer),
                                                 BRINDLE_REF(UseConsumable, damagePotionBuffTimer),
                                                 BRINDLE_REF(UseConsumable, xpPotionBuffTimer),
                                                 BRINDLE_REF(UseConsumable, goldenTouchBuffTextTimer),
                                                 BRINDLE_REF(UseConsumable, elixirBuffTextTimer)}};

static const scene::HandlerTable kHandlers{
    BRINDLE_HANDLER(UseConsumable, UseLockPick),     BRINDLE_HANDLER(UseConsumable, UseKeys),
    BRINDLE_HANDLER(UseConsumable, UseHammer),       BRINDLE_HANDLER(UseConsumable, UseGoldenTouch),
    BRINDLE_HANDLER(UseConsumable, UseTreasureBag),  BRINDLE_HANDLER(UseConsumable, UseXPPotion),
    BRINDLE_HANDLER(UseConsumable, UseDamagePotion), BRINDLE_HANDLER(UseConsumable, UseLootPotion),
    BRINDLE_HANDLER(UseConsumable, UseElixirn),      BRINDLE_HANDLER(UseConsumable, UseScroll),
    BRINDLE_HANDLER(UseConsumable, UseGauntlet),     BRINDLE_HANDLER(UseConsumable, UseRelic),
    BRINDLE_HANDLER(UseConsumable, ResetItems)};

namespace {

using S = SpecialUpgradesButtons;
using U = UseConsumable;

using shop::Paint;
using shop::SoundOn;
using shop::Write;

// A missing control, or one without a Button component, is passed over quietly, so callers hand in
// their scene references unchecked.
void Interactable(engine::Object* control, bool value) {
    if (!control) return;
    if (auto* button = control->GetComponent<engine::Button>()) button->SetInteractable(value);
}

// Without a clip name the component's plain Play is called. The relic's pop-up passes a name
// because it needs one particular clip.
void PlayClip(engine::Object* o, std::string_view clip = {}) {
    if (!o) return;
    if (auto* animation = o->GetComponent<engine::Animation>()) {
        if (clip.empty())
            animation->Play();
        else
            animation->Play(clip);
    }
}

// Counterpart of PlayClip for the golden touch glow, which is stopped before it is hidden, both at
// the end of the effect and in a reset.
void StopClip(engine::Object* o) {
    if (!o) return;
    if (auto* animation = o->GetComponent<engine::Animation>()) animation->Stop();
}

// R(x): the whole number nearest x, halves to the even one, in its plain text.
std::string Rounded(double x) {
    // Halves go to the even neighbour, so 2.5 is shown as 2 and 3.5 as 4.
    return engine::FormatNumber(engine::RoundHalfToEven(x));
}

// The number follows the localized word directly, so a gap between them has to be part of the
// localized string.
std::string StackText(int count) {
    return Localization::stack + std::to_string(count);
}

// The seconds-left line of a buff's hover panel.
std::string TimerText(float time) {
    // The tags colour the number green and turn the text white again for the unit. No blanks are
    // added here, so the localized strings have to bring their own.
    return Localization::forTheNext + "<color=green>" + Rounded(time) + "<color=white>" +
           Localization::seconds;
}

// Turns the pointer's screen position into a world point and then forces z to 1, so the big hammer
// lands on that plane whatever depth the camera returns. Without a main camera the result is (0,
// 0, 1).
engine::Vector3 PointerWorldPoint() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {0, 0, 1};
    const engine::Vector2 p = engine::Input::mousePosition();
    engine::Vector3 at = camera->ScreenToWorldPoint({p.x, p.y, 1});
    at.z = 1;
    return at;
}

// Either source is enough. This decides only whether UseTimed counts and shows a potion's stack;
// how many uses one activation accepts comes from FullStackLimit, which reads other fields.
bool PotionsStack() {
    return RareTreasures::pillBottleFound == 1 || SkillTree::strongerSpecial3Bought == 1;
}

// The same purchase raises the limit to 2 in FullStackLimit, so for the hammer, golden touch,
// scroll and gauntlet the limit and the stack display change together.
bool SpecialsStack() {
    return SkillTree::strongerSpecial6Bought == 1;
}

// Separates the four items that stack under PotionsStack from the rest, which stack under
// SpecialsStack. The same four have their own cases in FullStackLimit.
bool IsPotion(TimedItem item) {
    return item == TimedItem::LootPotion || item == TimedItem::DamagePotion || item == TimedItem::XPPotion ||
           item == TimedItem::Elixir;
}

// The loops in wait, Update and ResetItems walk this list. A timed item missing from it would
// never have its limit filled or its stack cleared there, even with a case in Record.
constexpr TimedItem kTimedItems[] = {TimedItem::Hammer,   TimedItem::LootPotion,  TimedItem::DamagePotion,
                                     TimedItem::XPPotion, TimedItem::GoldenTouch, TimedItem::Elixir,
                                     TimedItem::Scroll,   TimedItem::Gauntlet};

}  // namespace

// How many uses one activation accepts: the first one plus the extra stacks granted. With 1 from
// the skill tree and 1 from the pill treasure the limit is 3; UseTimed counts it down 3, 2, 1 and
// turns the control off on the third use.
int UseConsumable::FullStackLimit(TimedItem item) {
    switch (item) {
        case TimedItem::LootPotion:
            return 1 + SkillTree::skillTreeLootPotionStack + RareTreasures::lootPotionPillStack;
        case TimedItem::DamagePotion:
            return 1 + SkillTree::skillTreeDamagePotionStack + RareTreasures::damagePotionPillStack;
        case TimedItem::XPPotion:
            return 1 + SkillTree::skillTreeXPPotionStack + RareTreasures::XPPotionPillStack;
        case TimedItem::Elixir:
            return 1 + SkillTree::skillTreeElixirStack + RareTreasures::elixirPillStack;
        default:
            // The hammer, golden touch, scroll and gauntlet share this rule: two uses per
            // activation once the special upgrade is bought, otherwise one.
            return SpecialsStack() ? 2 : 1;
    }
}

// Gathers one item's fields so that UseTimed, Countdown, EndActivation, Update and ResetItems can
// treat the eight items alike. The record itself is a copy, but its pointers lead to the live
// fields, so writing through them changes the component. The values are given by position: a new
// entry must stand at the same place in each case.
UseConsumable::Activation UseConsumable::Record(TimedItem item) {
    using SU = SpecialUpgradesButtons;
    switch (item) {
        case TimedItem::Hammer:
            return {&hammerCountdownTime,
                    &SU::hammerTimer,
                    &bigHammerActive,
                    &hammerStackCount,
                    &hammerStack,
                    hammerStackText,
                    hammerCountdownBar,
                    hammerCountdownText,
                    &hammerEnded,
                    hammerUpgrade,
                    nullptr,
                    nullptr};
        case TimedItem::LootPotion:
            return {&lootPotionCountdownTime, &SU::lootPotionTimer,    &lootPotionActive,
                    &lootPotionStackCount,    &lootPotionStack,        lootPotionStackText,
                    lootPotionCountdownBar,   lootPotionCountdownText, &lootPotionEnded,
                    lootPotionUpgrade,        lootPotionBuffIcon,      lootPotionBuffHover};
        // The use control of this potion is the field spelled gamagePotionUpgrade; the other
        // fields carry the expected spelling.
        case TimedItem::DamagePotion:
            return {&damagePotionCountdownTime, &SU::damagePotionTimer,    &damagePotionActive,
                    &damagePotionStackCount,    &damagePotionStack,        damagePotionStackText,
                    damagePotionCountdownBar,   damagePotionCountdownText, &damagePotionEnded,
                    gamagePotionUpgrade,        damagePotionBuffIcon,      damagePotionBuffHover};
        case TimedItem::XPPotion:
            return {&xpPotionCountdownTime, &SU::XPPotionTimer, &XPPotionActive,      &XPPotionStackCount,
                    &XPPotionStack,         XPPotionStackText,  xpPotionCountdownBar, xpPotionCountdownText,
                    &XPpotionEnded,         XPPotionUpgrade,    xpPotionBuffIcon,     xpPotionBuffHover};
        case TimedItem::GoldenTouch:
            return {&goldeTouchCountdownTime, &SU::goldenTouchTimer,   &goldenTouchActive,
                    &goldenTouchStackCount,   &goldenTouchStack,       goldenTouchStackText,
                    goldeTouchCountdownBar,   goldeTouchCountdownText, &goldenTouchEnded,
                    goldenTouchUpgrade,       goldenTouchBuffIcon,     goldenTouchBuffHover};
        // The elixir's stack count is ElixirPotionStackCount and its control is exlixirUpgrade, so
        // a search by the usual spelling misses both.
        case TimedItem::Elixir:
            return {&elixirCountdownTime, &SU::elixirTimer, &elixirActive,      &ElixirPotionStackCount,
                    &elixirStack,         ElixirStackText,  elixirCountdownBar, elixirCountdownText,
                    &elixirPotionEnded,   exlixirUpgrade,   elixirBuffIcon,     elixirBuffHover};
        // The scroll has no buff icon and no hover panel, hence the two nulls at the end; the
        // hammer and the gauntlet are the same.
        case TimedItem::Scroll:
            return {&scrollCountdownTime, &SU::scrollTimer, &isScrollActive,   &scrollStackCount,
                    &scrollStack,         scrollStackText,  scrollCoundownBar, scrollCountDownText,
                    &scrollEnded,         scrollUpgrade,    nullptr,           nullptr};
        case TimedItem::Gauntlet:
            return {&gauntletCountdownTime,
                    &SU::gauntletTimer,
                    &isGauntletActive,
                    &gauntletStackCount,
                    &gauntletStack,
                    gauntletStackText,
                    gauntletCoundownBar,
                    gauntletCountDownText,
                    &gauntletEnded,
                    gauntletUpgrade,
                    nullptr,
                    nullptr};
    }
    // Callers follow the record's pointers without testing them, so a new timed item needs its own
    // case above before it is used.
    return {};
}

// [SECTION] using an item

void UseConsumable::PlaySound(std::string_view clip) {
    // Nothing is played when sound is switched off or no audio manager is set, so callers need no
    // test of their own.
    if (SoundOn() && audioManager) audioManager->Play(clip);
}

void UseConsumable::UseItemSound() {
    PlaySound("UseItem");
}

void UseConsumable::Sounds() {
    // Leaves before the draw below, so no random number is spent while sound is off.
    if (!SoundOn()) return;
    static const char* const kCoins[5] = {"CoinSound1", "CoinSound2", "CoinSound3", "CoinSound4",
                                          "CoinSound5"};
    // The roll starts at 1 and the array at 0, hence the subtraction: a roll of 3 takes index 2,
    // which is CoinSound3.
    PlaySound(kCoins[engine::Random::Range(1, 5) - 1]);
}

// Reads the button's whole colour block, replaces the pressed colour and writes the block back, so
// the colours of the other button states stay as they were.
void UseConsumable::ChangeButtonPressedColor(engine::Button* button, engine::Color pressedColor) {
    if (!button) return;
    engine::ColorBlock colors = button->colors();
    colors.pressedColor = pressedColor;
    button->SetColors(colors);
}

// Every use ends by asking the items bar and the shop to redraw.
static void CountsChanged() {
    // Update reads this flag, rewrites the counts and clears it, so several uses within one frame
    // lead to a single rewrite.
    SpecialUpgradesButtons::specialTextChange = true;
    SpecialUpgradesButtons::changeText = true;
}

// The shared path of the eight timed items: spend one, apply the effect, take one from the limit,
// count the stack, and start a countdown if none is running. The count comes in by reference, so
// the item's own field goes down. EndActivation undoes the effect when the time is up, so a change
// to a bonus here needs its match there and in ResetItems.
void UseConsumable::UseTimed(TimedItem item, int& count, engine::Label* countText) {
    // An empty stock ends the use before the sound, the statistics or an effect, and it also keeps
    // the count from going below zero.
    if (count < 1) return;
    UseItemSound();
    Stats::itemsUsed += 1;
    Activation a = Record(item);
    Show(a.buffIcon, true);
    Show(a.countdownBar, true);
    count -= 1;
    // Has to be read before the active flag is set near the end of this method. The effects that
    // count once per activation and the start of the countdown both depend on it.
    const bool first = !*a.active;
    switch (item) {
        case TimedItem::Hammer:
            // Added on each use, so two stacked hammers give twice the multiplier; the end of the
            // activation sets the sum back to 0.
            hammerDamage += hammerDamageMultiplier;
            // The hammer object is brought out by the first use only, and not on a phone. A
            // stacked use leaves it where it is.
            if (first && !PlaceMobileButtons::isMobile && bigHammer) {
                bigHammer->SetActive(true);
                bigHammer->transform().SetPosition(PointerWorldPoint());
            }
            break;
        case TimedItem::LootPotion:
            lootPotionGoldBuff += S::lootPotionBuff;
            // Added once per activation because EndActivation takes 5 off once. The golden touch
            // keeps its 10 in the same field: with both running it holds 15, and when the loot
            // potion ends 10 remain.
            if (first) lootPotionDoubleValue += 5;
            ClickPower::cursorsPriceChanged = true;
            SpawnRewards::changeDropChanceValues = true;
            break;
        case TimedItem::DamagePotion:
            damagePotionBuff += S::damagePotionBuff;
            // Despite their names these two fields belong to the damage potion. They are set, not
            // added to, so stacking raises the damage bonus but leaves the critical values at 2
            // and 0.5.
            XPPotionCritChance = 2;
            XPPotionCritDamage = 0.5f;
            ClickPower::cursorsPriceChanged = true;
            break;
        case TimedItem::XPPotion:
            // Grows with each stacked use. The elixir keeps its share in elixirXPBuff, so either
            // item can end without touching the other's bonus.
            XPPotionBuff += S::XPPotionXPBuff;
            break;
        case TimedItem::GoldenTouch:
            // The golden touch's once-only share of the field it has in common with the loot
            // potion; exactly 10 is taken off again at its end.
            if (first) lootPotionDoubleValue += 10;
            SpawnRewards::changeDropChanceValues = true;
            Show(glow, true);
            PlayClip(glow);
            break;
        case TimedItem::Elixir:
            // Set, not added to, so a stacked elixir leaves this chance at 0.3 while the three
            // bonuses below grow.
            elixirTreasureDropChance = 0.3f;
            // The elixir gives a fraction of each potion's bonus and keeps it in fields of its
            // own. With a potion bonus of 0.5 and an elixir factor of 0.5, one use gives 0.25 and
            // two give 0.5. Since the sum is stored, a later change of the factor does not alter
            // what is already running.
            elixirGoldBuff += S::lootPotionBuff * S::elixirBuff;
            elixirXPBuff += S::XPPotionXPBuff * S::elixirBuff;
            elixirDamageBuff += S::damagePotionBuff * S::elixirBuff;
            ClickPower::cursorsPriceChanged = true;
            SpawnRewards::changeDropChanceValues = true;
            break;
        case TimedItem::Scroll:
        case TimedItem::Gauntlet:
            // The scroll and gauntlet add to no bonus field here. Their state is the active flag
            // and the stack count, both set further down.
            ClickPower::cursorsPriceChanged = true;
            break;
    }
    // The last use an activation accepts turns the use control off until the end.
    if ((*a.stackLimit)-- == 1) Interactable(a.useButton, false);
    // When the item stacks, its count goes up and is shown, with the scroll held at 2. When it
    // does not, the count stays at 1 and no stack text is written. WriteSecond multiplies by this
    // count for three of the potions, so it must not be 0 while an item runs.
    const bool stacks = IsPotion(item) ? PotionsStack() : SpecialsStack();
    if (stacks) {
        *a.stackCount = item == TimedItem::Scroll ? std::min(*a.stackCount + 1, 2) : *a.stackCount + 1;
        Write(a.stackText, StackText(*a.stackCount));
    } else {
        *a.stackCount = 1;
    }
    // One countdown per activation: later uses add to it and never restart it.
    if (first) {
        *a.remaining = *a.duration;
        // The remaining time is filled in just before, because the countdown's first step reads it
        // and would end the activation at once if it found 0.
        StartSequence(Countdown(item));
    }
    *a.active = true;
    // Colours the label at the moment the last item goes; the number itself is rewritten by Update
    // through the flag that CountsChanged raises.
    if (count == 0) Paint(countText, engine::Color::Red());
    CountsChanged();
}

// clang-format off
void UseConsumable::UseHammer() { UseTimed(TimedItem::Hammer, hammerCount, hammerCountText); }
// The count and label are passed along with the item because the activation record does not hold
// them. The count is the field itself, so UseTimed spends directly from the stock.
void UseConsumable::UseLootPotion() { UseTimed(TimedItem::LootPotion, lootPotionCount, lootPotionCountText); }
void UseConsumable::UseDamagePotion() { UseTimed(TimedItem::DamagePotion, damagePotioncount, damagePotionCountText); }
void UseConsumable::UseXPPotion() { UseTimed(TimedItem::XPPotion, XPPotionCount, XPPotionCountText); }
void UseConsumable::UseGoldenTouch() { UseTimed(TimedItem::GoldenTouch, goldenTouchCount, goldenTouchCountText); }
void UseConsumable::UseElixirn() { UseTimed(TimedItem::Elixir, elixirCount, elixirCountText); }
void UseConsumable::UseScroll() { UseTimed(TimedItem::Scroll, scrollCount, scrollCountText); }
void UseConsumable::UseGauntlet() { UseTimed(TimedItem::Gauntlet, gauntletCount, gauntletCountText); }
// clang-format on

// A lock pick or key on a locked chest is refused before its count is looked at.
bool UseConsumable::RefusedOnLockedChest(engine::Object* notice, bool lockPick) {
    // The answer true tells the caller to stop. Nothing is spent and no statistic changes on a
    // refusal.
    if (!SelectChests::notUnlockedChest) return false;
    PlaySound("Error");
    Show(notice, true);
    // Each of the two sequences hides its own fixed notice after 2.5 seconds, so the notice passed
    // in must be the one that belongs to the flag, or it would stay on screen.
    StartSequence(lockPick ? CantUseTextLockPick() : CantUseTextKey());
    return true;
}

// The common start of a lock pick or key. It does not test the count, so the caller must have made
// sure that at least one is left. What the item does to the chest is decided later, in
// lockPickAnim or keyAnim.
void UseConsumable::StartOpener(int& count, engine::Label* countText, engine::Object* animation,
                                bool lockPick) {
    // On a phone the items panel is hidden while the opener plays; OpenerDone brings it back if
    // the items tab is still open.
    if (PlaceMobileButtons::isMobile) Show(itemsFrame, false);
    UseItemSound();
    Stats::itemsUsed += 1;
    count -= 1;
    Show(animation, true);
    PlayClip(animation);
    // Lets ResetItems see that it has stopped an opener midway, whose animation and hidden panel
    // it then has to put right. OpenerDone takes the one off again.
    ++openersRunning;
    // Both sequences wait 0.25 seconds, act, and wait 0.15 more, so the two controls switched off
    // below come back after about 0.4 seconds.
    StartSequence(lockPick ? lockPickAnim() : keyAnim());
    // A lock pick and a key never overlap: both wait for the opener's end.
    Interactable(lockPickUpgrade, false);
    Interactable(keyUpgrade, false);
    if (count == 0) Paint(countText, engine::Color::Red());
    CountsChanged();
}

void UseConsumable::UseLockPick() {
    if (RefusedOnLockedChest(notUseOnLockedChestLockPick, true)) return;
    // Comes after the refusal, so the locked-chest notice appears even when no lock pick is left.
    if (lockPickCount < 1) return;
    StartOpener(lockPickCount, lockPickCountText, lockPickAnimation, true);
}

void UseConsumable::UseKeys() {
    if (RefusedOnLockedChest(notUseOnLockedChestKey, false)) return;
    if (KeysCount < 1) return;
    StartOpener(KeysCount, keysAmountText, keyAnimation, false);
}

void UseConsumable::UseTreasureBag() {
    // The bag has no countdown and no stack limit, so uses are bounded by the stock alone.
    if (treasureBagCount < 1) return;
    UseItemSound();
    Stats::itemsUsed += 1;
    treasureBagCount -= 1;
    // The bags drop at the next chest opening.
    spawnTreasureBag = true;
    // Adds up over several uses: two bags used one after the other leave a request for 2, while
    // the flag beside it only says that there is a request.
    treasureSpawnCount += 1;
    if (treasureBagCount == 0) Paint(treasureBagCountText, engine::Color::Red());
    CountsChanged();
}

void UseConsumable::UseRelic() {
    if (relicCount < 1) return;
    UseItemSound();
    Stats::itemsUsed += 1;
    relicCount -= 1;
    // The sequence rolls the bonus, adds it for good and shows it. The relic has already been
    // taken from the stock by then.
    StartSequence(RelicRandomPermaBuff());
    ClickPower::cursorsPriceChanged = true;
    if (relicCount == 0) Paint(relicCountText, engine::Color::Red());
    CountsChanged();
}

// [SECTION] start-up and per-frame step

void UseConsumable::Start() {
    // The local scale that ShowPickUps gives to its pop-up texts.
    textSize = 1.8f;
    // The terms of running items start from nothing. Later steps add to and subtract from
    // lootPotionDoubleValue, so it needs a known starting point.
    lootPotionDoubleValue = 0;
    treasureSpawnCount = 0;
    XPPotionCritChance = 0;
    XPPotionCritDamage = 0;
    // One label's colour serves as the normal colour of all twelve counts. It must be read before
    // that label is painted red, or restoring the colour would paint the others red too.
    if (lockPickCountText) originalColor = lockPickCountText->color();
    // The rest of the start-up follows 0.4 seconds later, in wait.
    Invoke("wait", 0.4f, [this] { wait(); });
}

void UseConsumable::wait() {
    // The older consumables file, once; the rest runs whether or not it could be read.
    SaveSystem::ImportOlderFile(SaveOwner::UseConsumable);
    // Asks for the first writing of the counts another 0.2 seconds later, so about 0.6 seconds
    // after Start.
    StartSequence(wait2());
    // The limits follow the skill tree and rare treasure fields as they stand at this moment. When
    // those change afterwards, potionStack has to be raised for Update to work the limits out
    // again.
    for (TimedItem item : kTimedItems) *Record(item).stackLimit = FullStackLimit(item);
    for (TimedItem item : kTimedItems) Write(Record(item).stackText, "");
}

engine::Sequence UseConsumable::wait2() {
    co_await engine::Wait(0.2f);
    SpecialUpgradesButtons::specialTextChange = true;
}

void UseConsumable::Update() {
    // A request to work the limits out again; ResetItems raises it too. Despite the name it covers
    // all eight timed items, not just the potions.
    if (potionStack) {
        for (TimedItem item : kTimedItems) *Record(item).stackLimit = FullStackLimit(item);
        potionStack = false;
    }
    for (TimedItem item : kTimedItems) {
        Activation a = Record(item);
        // An ended activation has used up part or all of its limit, so the limit is filled again
        // for the next one. The flag is raised by EndActivation and cleared here, which makes this
        // happen once per end.
        if (!*a.ended) continue;
        *a.stackLimit = FullStackLimit(item);
        *a.ended = false;
    }
    // The counts are written on request and not every frame; the flag is cleared after the
    // writing.
    if (SpecialUpgradesButtons::specialTextChange) {
        WriteCounts();
        SpecialUpgradesButtons::specialTextChange = false;
    }
    // While the bar is hidden this step leaves the pick-up signals alone, so no pop-up is taken
    // from the pool for a label nobody can see.
    if (itemsBar && itemsBar->activeInHierarchy()) ShowPickUps();
    // The request is held until the big hammer is no longer active; then the hammer's control is
    // switched on once and the request cleared.
    if (!bigHammerActive && blockBarSet) {
        blockBarSet = false;
        Interactable(hammerUpgrade, true);
    }
    // Gives the twelve labels their normal colour without touching the numbers. A bought item
    // whose count is 0 turns red again at the next WriteCounts.
    if (changeCountText) {
        for (engine::Label* label :
             {lockPickCountText, keysAmountText, hammerCountText, goldenTouchCountText, treasureBagCountText,
              XPPotionCountText, damagePotionCountText, lootPotionCountText, elixirCountText, scrollCountText,
              gauntletCountText, relicCountText})
            Paint(label, originalColor);
        changeCountText = false;
    }
}

// Writes the twelve counts and their colours from one table. The rows hold copies of the counts,
// made anew on each call, so the table must not be kept between calls.
void UseConsumable::WriteCounts() {
    struct Row {
        int count;
        // Compared with 1 below: the label's colour is managed only once the item has been bought
        // for the first time.
        int bought;
        engine::Label* label;
        engine::Button* button;
    };
    const Row rows[] = {
        {lockPickCount, S::lockPickBoughtFirstTime, lockPickCountText, lockPickButton},
        {KeysCount, S::keyBoughtFirstTime, keysAmountText, keyButton},
        {hammerCount, S::hammerBoughtFirstTime, hammerCountText, hammerButton},
        {goldenTouchCount, S::goldenTouchBoughtFirstTime, goldenTouchCountText, goldenTouchButton},
        {treasureBagCount, S::treasureBagBoughtFirstTime, treasureBagCountText, treasureBagButton},
        {XPPotionCount, S::XPPotionBoughtFirstTime, XPPotionCountText, XPPotionButton},
        {damagePotioncount, S::damagePotionBoughtFirstTime, damagePotionCountText, damagePotionButton},
        {lootPotionCount, S::lootPotionBoughtFirstTime, lootPotionCountText, lootPotionButton},
        {elixirCount, S::elixirBoughtFirstTime, elixirCountText, elixirButton},
        {scrollCount, S::scrollBoughtFirstTime, scrollCountText, scrollButton},
        {gauntletCount, S::gauntletBoughtFirstTime, gauntletCountText, gauntletButton},
        {relicCount, S::relicBoughtFirstTime, relicCountText, relicButton},
    };
    for (const Row& r : rows) {
        Write(r.label, std::to_string(r.count));
        // A count of 0 turns red only for an item that has been bought before; otherwise the label
        // keeps the colour it has.
        if (r.bought == 1) Paint(r.label, r.count == 0 ? engine::Color::Red() : originalColor);
    }
    // The pressed colour follows the count alone, whether or not the item was ever bought: red
    // when there is nothing to use, white otherwise.
    for (const Row& r : rows)
        ChangeButtonPressedColor(r.button, r.count == 0 ? engine::Color::Red() : engine::Color::White());
}

// "+1" or "+2" at an item's count for each item picked up while the items bar is open.
void UseConsumable::ShowPickUps() {
    // Pairs a flag with the count label its pop-up appears at. The flag is held by pointer because
    // it is cleared once it has been handled.
    struct Signal {
        bool* set;
        engine::Label* label;
    };
    // Eleven of the twelve items have a signal here; the treasure bag has none.
    const Signal signals[] = {
        {&ReturnRedGem::setLockPick, lockPickCountText},
        {&ReturnRedGem::setHammer, hammerCountText},
        {&ReturnRedGem::setLootPotion, lootPotionCountText},
        {&ReturnRedGem::setDamagePotion, damagePotionCountText},
        {&ReturnRedGem::setXPPotion, XPPotionCountText},
        {&ReturnRedGem::setGoldenTouch, goldenTouchCountText},
        {&ReturnRedGem::setKey, keysAmountText},
        {&ReturnRedGem::setScroll, scrollCountText},
        {&ReturnRedGem::setGauntlet, gauntletCountText},
        {&ReturnRedGem::setElixir, elixirCountText},
        {&ReturnRedGem::setRelic, relicCountText},
    };
    for (const Signal& s : signals) {
        // A signal is a plain flag, so several pick-ups of one item between two steps give a
        // single pop-up.
        if (!*s.set) continue;
        Sounds();
        if (ObjectPooling::instance && s.label) {
            engine::Object& text = ObjectPooling::instance->GetGoldTextFromPool();
            // The text is attached to the count label first; its position and scale are set
            // afterwards, so they apply under the new parent.
            text.SetParent(&s.label->gameObject(), false);
            text.transform().SetPosition(s.label->transform().position());
            text.transform().SetLocalScale({textSize, textSize, textSize});
            PlayClip(&text);
            // One flag serves all signals of the step, so items picked up together show the same
            // "+1" or "+2".
            if (auto* label = text.GetComponentInChildren<engine::Label>(true))
                label->SetText(ReturnRedGem::isItemDouble ? "+2" : "+1");
            // Remembered so that a reset can give the text back to the pool after it has stopped
            // the sequence that would have done so.
            itemPopUpsOut.push_back(&text);
            // The pop-up stays for 0.7 seconds and then returns itself to the pool.
            StartSequence(ReturnTextFromPoolDelayed(&text, 0.7f));
        }
        *s.set = false;
    }
}

// [SECTION] reset

void UseConsumable::ResetItems() {
    // A reset stops the countdowns below, so EndActivation never runs for them. Everything it
    // would have undone is undone by hand here, and an effect added to UseTimed therefore has to
    // be cleared in this method too.
    lootPotionActive = false;
    Show(lootPotionCountdownBar, false);
    lootPotionGoldBuff = 0;
    // Set to 0 outright instead of subtracting 5 and 10, since the loot potion and the golden
    // touch are both ended here.
    lootPotionDoubleValue = 0;
    SpawnRewards::changeDropChanceValues = true;
    Interactable(lootPotionUpgrade, true);
    Interactable(hammerUpgrade, true);
    Interactable(gamagePotionUpgrade, true);
    damagePotionActive = false;
    Show(damagePotionCountdownBar, false);
    damagePotionBuff = 0;
    // These two are the damage potion's critical values, cleared together with its damage bonus.
    XPPotionCritChance = 0;
    XPPotionCritDamage = 0;
    Show(xpPotionCountdownBar, false);
    XPPotionBuff = 0;
    XPPotionActive = false;
    Interactable(XPPotionUpgrade, true);
    Interactable(gauntletUpgrade, true);
    Show(gauntletCoundownBar, false);
    isGauntletActive = false;
    Interactable(scrollUpgrade, true);
    Show(scrollCoundownBar, false);
    isScrollActive = false;
    Show(elixirCountdownBar, false);
    elixirGoldBuff = 0;
    elixirXPBuff = 0;
    elixirDamageBuff = 0;
    elixirTreasureDropChance = 0;
    elixirActive = false;
    // Makes Update fill all the stack limits again, which the stopped activations may have left
    // partly used.
    potionStack = true;
    Interactable(exlixirUpgrade, true);
    goldenTouchActive = false;
    StopClip(glow);
    Show(glow, false);
    Show(goldeTouchCountdownBar, false);
    lootPotionDoubleValue = 0;
    Interactable(goldenTouchUpgrade, true);
    Show(hammerCountdownBar, false);
    hammerDamage = 0;
    bigHammerActive = false;
    hammerEnded = true;
    ClickPower::cursorsPriceChanged = true;
    Interactable(lockPickUpgrade, true);
    Interactable(keyUpgrade, true);
    ChestHover::itemCursorActive = false;
    // Clears the stack counts and texts of all eight items, which the item-by-item lines above
    // leave out.
    for (TimedItem item : kTimedItems) {
        Activation a = Record(item);
        *a.stackCount = 0;
        Write(a.stackText, "");
    }
    // Only these five items have a buff icon; the hammer, scroll and gauntlet have none.
    for (engine::Object* icon :
         {lootPotionBuffIcon, damagePotionBuffIcon, xpPotionBuffIcon, goldenTouchBuffIcon, elixirBuffIcon})
        Show(icon, false);
    ClickPower::cursorsPriceChanged = true;
    // Ends the countdowns, openers and pop-up returns in one go. It has to come before the new
    // sequence at the end of this method, which would otherwise be stopped with the rest.
    StopAllSequences();
    // What the stopped sequences would have undone themselves: texts back to their pools, and on
    // a phone the items panel the lock pick or key hid, while its tab is open.
    GiveBackTexts();
    // A stopped opener never reaches the lines that hide its animation and bring back the panel.
    // The counter is set to 0 directly because the stopped sequences can no longer take their own
    // share off.
    if (openersRunning > 0) {
        openersRunning = 0;
        Show(lockPickAnimation, false);
        Show(keyAnimation, false);
        if (PlaceMobileButtons::isMobile && PlaceMobileButtons::isInItemsTab) Show(itemsFrame, true);
    }
    // Clears the gold and gem totals with a delay, see waitwait.
    StartSequence(waitwait());
}

void UseConsumable::GiveBackTexts() {
    // Without a pool there is nowhere to return the texts to, but the lists are emptied all the
    // same, so they hold no old pointers afterwards.
    if (ObjectPooling::instance) {
        for (engine::Object* text : itemPopUpsOut) ObjectPooling::instance->ReturnGoldTextFromPool(*text);
        for (engine::Object* text : relicPopUpsOut) {
            // On a phone the relic's text was moved under relicTextTransform. It goes back to its
            // first parent before the pool takes it, so that the next user does not find it in the
            // wrong place.
            if (PlaceMobileButtons::isMobile && originalParent) text->SetParent(originalParent, true);
            ObjectPooling::instance->ReturnMiniChestTextFromPool(*text);
        }
    }
    itemPopUpsOut.clear();
    relicPopUpsOut.clear();
}

// 1.5 s after a reset: the older gold total and every gem count go to 0.
engine::Sequence UseConsumable::waitwait() {
    co_await engine::Wait(1.5f);
    TotalGoldAmount::totalGold = 0;
    // The catalogue holds pointers to the gem counters, so a kind added to it is cleared here
    // without further work.
    for (const GemKind& gem : gems::kCatalogue) *gem.count = 0;
}

// [SECTION] timed effects

engine::Sequence UseConsumable::Countdown(TimedItem item) {
    // The steps keep to whole seconds after the first use, so frames never add up to a late end.
    const double start = engine::Time::timeAsDouble;
    // With a duration of 3 the first step shows 3 at once, the next ones show 2 and 1 a second
    // apart, and the one at 3 seconds reaches 0 and ends the activation. A fractional duration
    // runs on to the next whole second: 2.5 ends at 3 seconds, with -0.5 left.
    for (int step = 0;; ++step) {
        const bool first = step == 0;
        Activation a = Record(item);
        // The scroll's count never stays above two.
        if (item == TimedItem::Scroll && scrollStackCount >= 3) {
            scrollStackCount = 2;
            Write(scrollStackText, StackText(scrollStackCount));
        }
        // No second is taken off on the first step, so the full duration is shown and played out.
        if (!first) *a.remaining -= 1;
        if (*a.remaining > 0) {
            WriteSecond(item, *a.remaining);
            // Waits until a fixed moment, not for a fixed length. If a step comes late, at 1.03
            // seconds after the start, the wait is 0.97 and the next one still aims at 2 seconds.
            co_await engine::Wait(static_cast<float>(start + (step + 1) - engine::Time::timeAsDouble));
            continue;
        }
        EndActivation(item);
        co_return;
    }
}

// Writes the seconds left on the item's countdown bar and, for items with a hover panel, the
// panel's lines. Countdown calls it once per step, so a stacked use made in between shows in the
// panel from the next step on.
void UseConsumable::WriteSecond(TimedItem item, float time) {
    Activation a = Record(item);
    Write(a.countdownText, Rounded(time));
    switch (item) {
        case TimedItem::LootPotion:
            Show(lootPotionBuffIcon, true);
            // Worked out from the bonus per use times the stack count, not from the running sum. A
            // bonus of 0.25 with two stacked uses gives 0.25 × 2 × 100, shown as +50%.
            Write(lootPotionBuffText,
                  "<color=yellow>+" +
                      Rounded(S::lootPotionBuff * static_cast<float>(lootPotionStackCount) * 100.0f) + "%" +
                      Localization::gold);
            // This one line keeps a blank on each side of the number.
            Write(lootPotionBuffTimer, Localization::forTheNext + " <color=green>" + Rounded(time) +
                                           "<color=white> " + Localization::seconds);
            break;
        case TimedItem::DamagePotion:
            Show(damagePotionBuffIcon, true);
            // Worked out like the loot potion's line, but no percent sign is added here; what
            // follows the number comes from the localized string alone.
            Write(damagePotionBuffText,
                  "<color=green>+" +
                      Rounded(S::damagePotionBuff * static_cast<float>(damagePotionStackCount) * 100.0f) +
                      Localization::damagePercent);
            Write(damagePotionBuffTimer, TimerText(time));
            break;
        case TimedItem::XPPotion:
            Show(xpPotionBuffIcon, true);
            Write(xpPotionBuffText,
                  "<color=orange>+" +
                      Rounded(S::XPPotionXPBuff * static_cast<float>(XPPotionStackCount) * 100.0f) +
                      Localization::xp);
            Write(xpPotionBuffTimer, TimerText(time));
            break;
        case TimedItem::GoldenTouch:
            // The golden touch has no bonus figure to show, just the time left.
            Write(goldenTouchBuffTextTimer, TimerText(time));
            break;
        case TimedItem::Elixir:
            Show(elixirBuffIcon, true);
            // The elixir's three lines use the stored sums, which already include every stacked
            // use, so there is no multiplying by the stack count here.
            Write(elixirGoldBuffText,
                  "<color=yellow>+" + Rounded(elixirGoldBuff * 100.0f) + "%" + Localization::gold);
            Write(elixirDamageBuffText,
                  "<color=green>+" + Rounded(elixirDamageBuff * 100.0f) + Localization::damagePercent);
            Write(elixirXPBuffText, "<color=orange>+" + Rounded(elixirXPBuff * 100.0f) + Localization::xp);
            Write(elixirBuffTextTimer, TimerText(time));
            break;
        // These three have no hover panel; the bar's seconds written above are all they show.
        case TimedItem::Hammer:
        case TimedItem::Scroll:
        case TimedItem::Gauntlet:
            break;
    }
}

// Takes back what UseTimed set up, once the countdown has run out. It does not fill the stack
// limit itself but raises the ended flag, and Update does so on its next pass.
void UseConsumable::EndActivation(TimedItem item) {
    Activation a = Record(item);
    Show(a.buffIcon, false);
    Show(a.buffHover, false);
    Write(a.stackText, "");
    *a.stackCount = 0;
    *a.active = false;
    ClickPower::cursorsPriceChanged = true;
    Show(a.countdownBar, false);
    *a.ended = true;
    switch (item) {
        case TimedItem::Hammer:
            // Drops the damage of all stacked uses at once.
            hammerDamage = 0;
            break;
        case TimedItem::LootPotion:
            lootPotionGoldBuff = 0;
            // Subtracts the loot potion's own 5 instead of clearing the field, because a golden
            // touch still running has its 10 in it.
            lootPotionDoubleValue -= 5;
            SpawnRewards::changeDropChanceValues = true;
            break;
        case TimedItem::DamagePotion:
            damagePotionBuff = 0;
            // Ends the critical values that the damage potion set, along with its damage bonus.
            XPPotionCritChance = 0;
            XPPotionCritDamage = 0;
            break;
        case TimedItem::XPPotion:
            XPPotionBuff = 0;
            break;
        case TimedItem::GoldenTouch:
            StopClip(glow);
            Show(glow, false);
            // Takes off only the golden touch's 10, so the 5 of a loot potion still running stays.
            lootPotionDoubleValue -= 10;
            SpawnRewards::changeDropChanceValues = true;
            break;
        case TimedItem::Elixir:
            // The elixir has these fields to itself, so they can be cleared without touching a
            // loot, damage or XP potion that is still running.
            elixirGoldBuff = 0;
            elixirXPBuff = 0;
            elixirDamageBuff = 0;
            elixirTreasureDropChance = 0;
            SpawnRewards::changeDropChanceValues = true;
            break;
        case TimedItem::Scroll:
        case TimedItem::Gauntlet:
            break;
    }
    // UseTimed turns the control off only when the limit is used up; here it is switched on in
    // either case.
    Interactable(a.useButton, true);
}

// clang-format off
engine::Sequence UseConsumable::StartHammerCountdown() { return Countdown(TimedItem::Hammer); }
// The general name belongs to the loot potion; the other items' starters carry the item in their
// names.
engine::Sequence UseConsumable::StartCountdown() { return Countdown(TimedItem::LootPotion); }
engine::Sequence UseConsumable::StartDamageCountDown() { return Countdown(TimedItem::DamagePotion); }
engine::Sequence UseConsumable::StartXPCountDown() { return Countdown(TimedItem::XPPotion); }
engine::Sequence UseConsumable::StartGoldenTouchCountDown() { return Countdown(TimedItem::GoldenTouch); }
engine::Sequence UseConsumable::StartCountdownElixir() { return Countdown(TimedItem::Elixir); }
engine::Sequence UseConsumable::StartCountdownScroll() { return Countdown(TimedItem::Scroll); }
engine::Sequence UseConsumable::StartCountdownGauntlet() { return Countdown(TimedItem::Gauntlet); }
// clang-format on

void UseConsumable::OpenerDone() {
    // The test keeps the counter from going below 0, since ResetItems sets it to 0 on its own.
    if (openersRunning > 0) --openersRunning;
    Interactable(lockPickUpgrade, true);
    Interactable(keyUpgrade, true);
    // The panel comes back only while the items tab is open. A player who has moved to another tab
    // in the meantime does not get it on top.
    if (PlaceMobileButtons::isMobile && PlaceMobileButtons::isInItemsTab) Show(itemsFrame, true);
}

engine::Sequence UseConsumable::lockPickAnim() {
    co_await engine::Wait(0.25f);
    // The chance is a percentage set against a roll that starts at 1. With a chance of 30 the
    // rolls 1 to 30 succeed and 31 fails; a chance of 0 never succeeds.
    const int roll = engine::Random::Range(1, 100);
    if (lockPickSuccessChance >= static_cast<float>(roll)) {
        // Only raises a request; the chest is not opened in this sequence.
        lockPickOpen = true;
    } else {
        PlaySound("Error");
        // A failed pick is spent all the same, since StartOpener took it from the stock before the
        // roll.
        Show(lockPickBrokeText, true);
        PlayClip(lockPickBrokeText);
    }
    Show(lockPickAnimation, false);
    // Both openers' controls stay off for this short while after the result, until OpenerDone
    // turns them on.
    co_await engine::Wait(0.15f);
    OpenerDone();
}

engine::Sequence UseConsumable::keyAnim() {
    co_await engine::Wait(0.25f);
    // A key makes no roll: it always raises its request, and otherwise follows the same timing as
    // the lock pick.
    usedKey = true;
    Show(keyAnimation, false);
    co_await engine::Wait(0.15f);
    OpenerDone();
}

engine::Sequence UseConsumable::CantUseTextLockPick() {
    co_await engine::Wait(2.5f);
    Show(notUseOnLockedChestLockPick, false);
}

engine::Sequence UseConsumable::CantUseTextKey() {
    co_await engine::Wait(2.5f);
    Show(notUseOnLockedChestKey, false);
}

engine::Sequence UseConsumable::RelicRandomPermaBuff() {
    // One roll picks which of the seven permanent bonuses the relic gives; the table further down
    // turns it into a bonus.
    const int roll = engine::Random::Range(1, 100);
    if (!ObjectPooling::instance) co_return;
    engine::Object& text = ObjectPooling::instance->GetMiniChestTextFromPool();
    // Noted at once, so that a reset during the display can still find the text and return it to
    // the pool.
    relicPopUpsOut.push_back(&text);
    if (PlaceMobileButtons::isMobile && relicTextTransform) {
        // Stored once, before a text is moved for the first time, and then used as the parent to
        // which relic texts go back.
        if (!originalParent) originalParent = text.parent();
        text.SetParent(relicTextTransform, true);
    }
    engine::Label* label = text.GetComponentInChildren<engine::Label>(true);
    if (label) {
        // The tests are independent of each other, so if more than one language flag were 1 the
        // last match would decide the font.
        if (Localization::EnglishLanguageChosen == 1) label->SetFont(english);
        if (Localization::RussianLanguageChosen == 1) label->SetFont(russian);
        if (Localization::JapaneseLanguageChosen == 1) label->SetFont(japanese);
        if (Localization::ChineseLanguageChosen == 1) label->SetFont(chinese);
        if (Localization::KoreanLanguageChosen == 1) label->SetFont(korean);
    }
    // The clip is named here, while the pick-up pop-ups play theirs without a name.
    PlayClip(&text, "relicBonusAnim");
    if (label) label->SetColor(engine::Color::Red());

    // The bonus by band: base + the present's + the skill tree's, added at once and shown.
    struct Band {
        // The highest roll that still belongs to the band; its lowest is one above the band
        // before.
        int last;
        // The permanent bonus itself. Amounts are added to it, so several relics of the same kind
        // add up.
        float* field;
        float base;
        // Points to the rare treasure's extra, which is read only when its band is chosen.
        const float* present;
        const float* tree;
        bool percentOfOne;  // shown ×100 without decimals, else with two
        const std::string* words;
    };
    // The rows must stay in rising order of their last roll, because the first one that fits is
    // taken. They cover 2, 6, 17, 15, 15, 20 and 25 rolls, 100 together, so widening one band
    // means narrowing another.
    const Band bands[] = {
        {2, &relicPermaTreasureBuff, 0.05f, &RareTreasures::presentTreasurBuff,
         &SkillTree::special7RelicTreasure, false, &Localization::treasureDropChance},
        {8, &relicPermaCritChance, 0.2f, &RareTreasures::presentCritChanceBuff,
         &SkillTree::special7RelicCritChance, false, &Localization::critChanceString},
        {25, &relicPermaCritDamage, 0.75f, &RareTreasures::presentCriDamageBuff,
         &SkillTree::special7RelicCritDamage, true, &Localization::critDamageString},
        {40, &relicPermaPassiveDamage, 0.35f, &RareTreasures::presentPassiveDamageBuff,
         &SkillTree::special7RelicPassiveDamage, true, &Localization::passiveDamageString},
        {55, &relicPermaActiveDamage, 0.5f, &RareTreasures::presentActiveDamageBuff,
         &SkillTree::special7RelicActiveDamage, true, &Localization::activeDamageScring},
        {75, &relicPermaXPBuff, 0.35f, &RareTreasures::presentXPBuff, &SkillTree::special7RelicXP, true,
         &Localization::xp},
        {100, &relicPermaGoldBuff, 0.35f, &RareTreasures::presentGoldBuff, &SkillTree::special7RelicTGOLD,
         true, &Localization::goldPercentString},
    };
    for (const Band& band : bands) {
        // A roll of 30 passes over the bands ending at 2, 8 and 25 and stops at the one ending at
        // 40, the passive damage.
        if (roll > band.last) continue;
        // With a base of 0.35, a present's extra of 0.1 and a skill tree's extra of 0.05, the
        // relic adds 0.5.
        const float amount = band.base + *band.present + *band.tree;
        *band.field += amount;
        // Of the seven bonuses only this one asks for the drop chances to be worked out again. The
        // request about cursor prices is made by UseRelic whichever band is chosen.
        if (band.field == &relicPermaTreasureBuff) SpawnRewards::changeDropChanceValues = true;
        // Shows the amount of this relic, not the total so far. An amount of 0.75 in a band marked
        // percentOfOne reads 75, and 0.05 in one without the mark reads 0.05.
        const std::string shown = band.percentOfOne ? engine::FormatNumber(amount * 100.0f, "F0")
                                                    : engine::FormatNumber(amount, "F2");
        if (label) label->SetText(shown + *band.words);
        break;
    }
    // The bonus is already added before this wait, so a reset that stops the sequence here cuts
    // short just the display; GiveBackTexts then returns the text.
    co_await engine::Wait(1.2f);
    // The parent is put back before the text goes to the pool, as GiveBackTexts does it.
    if (PlaceMobileButtons::isMobile && originalParent) text.SetParent(originalParent, true);
    // Taken off the list when it goes back to the pool, so that a later reset does not return the
    // same text a second time.
    std::erase(relicPopUpsOut, &text);
    ObjectPooling::instance->ReturnMiniChestTextFromPool(text);
}

engine::Sequence UseConsumable::ReturnTextFromPoolDelayed(engine::Object* itemsText, float delayTime) {
    co_await engine::Wait(delayTime);
    // The list must hold only texts still on screen. Left in it, this one would be returned again
    // by the next reset, perhaps while another pop-up is using it.
    std::erase(itemPopUpsOut, itemsText);
    if (ObjectPooling::instance && itemsText) ObjectPooling::instance->ReturnGoldTextFromPool(*itemsText);
}
