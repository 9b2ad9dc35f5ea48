// prestige/PlayerLevel.cpp — experience, the player level and skill points: the bar and its
// labels every frame, the level-up with its pop-up, sound and lifetime count.
#include "prestige/PlayerLevel.h"

#include <string>

#include "core/TotalGoldAmount.h"
#include "engine/Animation.h"
#include "engine/Fields.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "localization/Localization.h"
#include "persistence/SaveAndLoad.h"
#include "persistence/SaveFields.h"
#include "persistence/SaveSystem.h"
#include "records/Stats.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"PlayerLevel",
                                             {
#define BRINDLE_SAVED_OWNER_PlayerLevel BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                             }};

// The fields that are not saved.
static const engine::FieldTable kRunFields{"PlayerLevel", {BRINDLE_FIELD(PlayerLevel, xpChestDrop)}};

static const scene::HandlerTable kHandlers{BRINDLE_HANDLER(PlayerLevel, ResetPlayerLevel)};

namespace {

void SetText(engine::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

std::string Decimal(int value) {
    return engine::FormatNumber(value);
}

// What the next level grants, in the words of the current language.
std::string NextLevelText(int level) {
    return Localization::nextLevelHover + "<color=green>+" + Decimal(level / 5 + 1) + "<color=white>" +
           Localization::skillPointsHover;
}

}  // namespace

// The saved fields are copied as the save record's table lists them.
void PlayerLevel::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::PlayerLevel, data);
}
void PlayerLevel::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::PlayerLevel, data);
}

void PlayerLevel::Start() {
    // A first-time player starts at level 0 with an empty bar: the reset level, with no points to
    // spend. The language's word after the experience follows with the next frame.
    if (SaveAndLoad::firstClick != 1) {
        skillPoints = 0;
        ResetPlayerLevel();
    }
    StartSequence(wait());
}

engine::Sequence PlayerLevel::wait() {
    co_await engine::Wait(0.4f);
    // A player from an older version brings the level of the older file once; a file that cannot
    // be read is logged and the level stays as loaded.
    SaveSystem::ImportOlderFile(SaveOwner::PlayerLevel);
    WriteLevelText();
    if (LevelSlider) {
        LevelSlider->SetMaxValue(experienceNeeded);
        LevelSlider->SetValue(experienceGained);
        LevelSlider->SetMinValue(0);
    }
}

void PlayerLevel::Update() {
    if (LevelSlider) LevelSlider->SetValue(experienceGained);
    SetText(skillPointsText, Decimal(skillPoints));
    SetText(youHaveSkillPointText, Decimal(skillPoints));
    SetText(xpNeededtext, TotalGoldAmount::FormatCoins(experienceGained) + "/" +
                              TotalGoldAmount::FormatCoins(experienceNeeded) + Localization::xpNoPercent);
    // A full bar gives one level per frame; the experience above the threshold is lost.
    if (LevelSlider && LevelSlider->value() >= experienceNeeded) LevelUp();
}

void PlayerLevel::LevelUp() {
    LevelSlider->SetValue(0);
    experienceNeeded = experienceNeeded * 1.32f;
    LevelSlider->SetMaxValue(experienceNeeded);
    experienceGained = 0;
    const int left = playerLevel;
    // The pop-up shows the points this level grants.
    const int granted = left <= 5 ? 1 : left / 5 + 1;
    if (skillPointAnim) skillPointAnim->SetActive(true);
    skillPoints += granted;
    if (skillPointAnim) {
        if (auto* anim = skillPointAnim->GetComponent<engine::Animation>()) anim->Play();
        if (auto* label = skillPointAnim->GetComponent<engine::Label>())
            label->SetText("+" + Decimal(granted));
    }
    Stats::Add(Stats::totalSkillPoints, granted);
    StartSequence(wait2());
    playerLevel += 1;
    if (AudioManager::audioMuted == 1 && audioManager) audioManager->Play("PlayerLevelUp");
    SetText(nextSkillPoints, NextLevelText(playerLevel));
    WriteLevelText();
}

engine::Sequence PlayerLevel::wait2() {
    co_await engine::Wait(0.7f);
    if (skillPointAnim) skillPointAnim->SetActive(false);
}

void PlayerLevel::WriteLevelText() {
    SetText(PlayerLevelText, Localization::level + Decimal(playerLevel));
}

void PlayerLevel::ResetPlayerLevel() {
    playerLevel = 0;
    SetText(PlayerLevelText, Localization::level + "0");
    experienceGained = 0;
    if (LevelSlider) LevelSlider->SetValue(0);
    experienceNeeded = 250;
    if (LevelSlider) LevelSlider->SetMaxValue(250);
    // The balance itself stays; the next frame shows it again.
    SetText(skillPointsText, "0");
    SetText(youHaveSkillPointText, Decimal(skillPoints));
    SetText(xpNeededtext, TotalGoldAmount::FormatCoins(0) + "/" + TotalGoldAmount::FormatCoins(250));
}
