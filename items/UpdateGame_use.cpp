// items/UpdateGame_use.cpp — the game-wide component's item uses: the knife and the treasure
// potion from the items bar with their countdowns, emptying the barrel of gold, and the late
// items' share of resetting all progress.
#include <string>

#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/References.h"
#include "engine/Time.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "items/SpecialUpgradesButtons.h"
#include "localization/Localization.h"
#include "loot/ObjectPooling.h"
#include "loot/SpawnRewards.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "shell/HoverEffects.h"

// clang-format off
static const scene::HandlerTable kUseHandlers{
    BRINDLE_HANDLER(UpdateGame, UseKnife), BRINDLE_HANDLER(UpdateGame, UseTreasurePotion),
    BRINDLE_HANDLER(UpdateGame, ClickBarrel), BRINDLE_HANDLER(UpdateGame, ResetUpdateGame)};

static const engine::ReferenceTable kUseReferences{
    "UpdateGame",
    {BRINDLE_REF(UpdateGame, knifeUpgrade), BRINDLE_REF(UpdateGame, treasurePotionUpgrade),
     BRINDLE_REF(UpdateGame, knifeCountdownBar), BRINDLE_REF(UpdateGame, treasurePotionCountdownBar),
     BRINDLE_REF(UpdateGame, treasurePotionIcon), BRINDLE_REF(UpdateGame, treasurePotionHover)}};
// clang-format on

namespace {

void Write(engine::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}
void Interactable(engine::Object* control, bool value) {
    if (!control) return;
    if (auto* button = control->GetComponent<engine::Button>()) button->SetInteractable(value);
}
// The whole number nearest x, halves to the even one.
std::string Rounded(double x) {
    return engine::FormatNumber(engine::RoundHalfToEven(x));
}

// What a treasure potion adds to every gem chance and to the chance of a double item.
constexpr float kPotionGemChance = 3.0f;
constexpr int kPotionDoubleChance = 25;

}  // namespace

// [SECTION] knife

void UpdateGame::UseKnife() {
    if (knifeCount <= 0) return;
    UseItemSound();
    Stats::Add(Stats::itemsUsed);
    // One knife at a time: the control stays off until the countdown ends.
    Interactable(knifeUpgrade, false);
    KnifeActive = true;
    const int before = knifeCount;
    knifeCount -= 1;
    knifeCountDownTime = static_cast<float>(knifeTimer);
    changeItemUpdate = true;
    SpecialUpgradesButtons::specialTextChange = true;
    if (before == 1 && knifeCountText) knifeCountText->SetColor(engine::Color::Red());
    Show(knifeCountdownBar, true);
    StartSequence(SetKifeCountDown());
}

// The first step shows the full time in the frame of the use; each later one comes a whole
// second after the use, so frame lengths never add up to a late end.
engine::Sequence UpdateGame::SetKifeCountDown() {
    const double start = engine::Time::timeAsDouble;
    for (int step = 1;; ++step) {
        if (!(knifeCountDownTime > 0)) {
            Interactable(knifeUpgrade, true);
            KnifeActive = false;
            Show(knifeCountdownBar, false);
            co_return;
        }
        Write(knifeCountDownText, Rounded(knifeCountDownTime));
        co_await engine::Wait(static_cast<float>(start + step - engine::Time::timeAsDouble));
        knifeCountDownTime -= 1;
    }
}

// [SECTION] treasure potion

void UpdateGame::UseTreasurePotion() {
    if (treasurePotionCount <= 0) return;
    UseItemSound();
    Show(treasurePotionIcon, true);
    Stats::Add(Stats::itemsUsed);
    Show(treasurePotionCountdownBar, true);
    treasurePotionCount -= 1;
    SpecialUpgradesButtons::specialTextChange = true;
    SpecialUpgradesButtons::changeText = true;
    Interactable(treasurePotionUpgrade, false);
    if (treasurePotionCount == 0 && treasurePotionCountText)
        treasurePotionCountText->SetColor(engine::Color::Red());
    // Potions do not stack: a use while one runs only spends the potion. The gem chance is added
    // to, not set, so that it keeps what the rare treasures put into it.
    if (!treasurePotionActive) {
        treasurePotionChance += kPotionGemChance;
        treasurePotionCountdownTime = static_cast<float>(treasurePotionTimer);
        StartSequence(StartCountdown());
        SkillTree::skillTreeSpecial4Double += kPotionDoubleChance;
    }
    treasurePotionActive = true;
    changeItemUpdate = true;
    SpawnRewards::changeDropChanceValues = true;
}

engine::Sequence UpdateGame::StartCountdown() {
    const double start = engine::Time::timeAsDouble;
    for (int step = 1;; ++step) {
        if (!(treasurePotionCountdownTime > 0)) {
            Show(treasurePotionIcon, false);
            Show(treasurePotionHover, false);
            treasurePotionActive = false;
            Show(treasurePotionCountdownBar, false);
            treasurePotionChance -= kPotionGemChance;
            SkillTree::skillTreeSpecial4Double -= kPotionDoubleChance;
            SpawnRewards::changeDropChanceValues = true;
            Interactable(treasurePotionUpgrade, true);
            co_return;
        }
        const std::string left = Rounded(treasurePotionCountdownTime);
        Write(treasurePotionCountdownText, left);
        Write(treasurePotionTimerrText,
              Localization::forTheNext + "<color=green>" + left + "<color=white>" + Localization::seconds);
        Show(treasurePotionIcon, true);
        co_await engine::Wait(static_cast<float>(start + step - engine::Time::timeAsDouble));
        treasurePotionCountdownTime -= 1;
    }
}

// [SECTION] barrel

void UpdateGame::ClickBarrel() {
    if (!ToolTipUpgrades::isBucketFrameOpen) return;
    const char* sound = "BarrelEmpty";
    if (barrelOfGoldAmountDouble == 0) {
        Write(bucketGoldAmountText,
              TotalGoldAmount::FormatCoinsDoubleOneLetter(0) + "<color=red> " + Localization::gold);
        sound = "Error";
    }
    PlaySound(sound);
    const double amount = barrelOfGoldAmountDouble;
    Stats::barrelOfGoldTotal += amount;
    barrelOfGoldAmountDouble = 0;
    changeBarrelTexture = true;
    totalGoldHigher += amount;
}

// [SECTION] reset

void UpdateGame::ResetUpdateGame() {
    goldBuffAmount = damageBuffAmount = XPBuffAmount = treasureDropBuffAmount = 0;
    goldDebuffAmount = damageDebuffAmount = XPDebuffAmount = treasureDebuffAmount = 0;
    goldCoinBuffAmount = goldCoinDebuffAmount = 0;
    isGoldCoinDropBuffActive = false;
    isRareTreasureDropBuffActive = false;

    for (engine::Object* o : {realBarrel, fakfeBarrel, barrelDrag}) Show(o, false);
    HideBuffIcons();
    Show(treasurePotionIcon, false);

    for (engine::Object* o : {knifeLocked, barrelLocked, treasurePotionLocked, mimicChestLocked})
        Show(o, false);
    Show(itemBarKnifeLocked, true);
    Show(itemBarTreasurEPotionLocked, true);
    Show(treasurePotionHover, false);

    Interactable(treasurePotionUpgrade, true);
    Interactable(knifeUpgrade, true);

    // The reset also takes the rare treasures away, so nothing else is left in the potion's chance.
    treasurePotionActive = false;
    Show(treasurePotionCountdownBar, false);
    treasurePotionChance = 0;
    if (SkillTree::skillTreeSpecial4Double > 10) SkillTree::skillTreeSpecial4Double -= kPotionDoubleChance;

    KnifeActive = false;
    Show(knifeCountdownBar, false);

    treasurePotionCount = 0;
    knifeCount = 0;
    Write(treasurePotionCounText, "0");
    Write(knifeCountText, "0");

    SpawnRewards::changeDropChanceValues = true;

    StopAllSequences();
    GiveBackPopUps();
}

void UpdateGame::GiveBackPopUps() {
    if (ObjectPooling::instance) {
        for (engine::Object* text : goldTextsOut) ObjectPooling::instance->ReturnGoldTextFromPool(*text);
        for (engine::Object* text : miniChestTextsOut)
            ObjectPooling::instance->ReturnMiniChestTextFromPool(*text);
    }
    goldTextsOut.clear();
    miniChestTextsOut.clear();
}
