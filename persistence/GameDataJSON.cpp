// persistence/GameDataJSON.cpp — the save record's new-game values, section by section.
#include "persistence/GameDataJSON.h"

namespace {

// Sets the new-game value of every key of one section; the keys that no component copies
// belong to no block and keep the 0 they start with.
template <int kSection>
void SetSectionDefaults(GameDataJSON& data) {
    using IntList = GameDataJSON::IntList;
// The included list is expanded once for each section number, and if constexpr drops the
// assignments of the other sections. SetSectionDefaults<3> therefore holds only the rows whose
// section is 3.
#define BRINDLE_SAVE_FIELD(section, key, type, value, owner, field) \
    if constexpr (section == kSection) data.key = value;
#define BRINDLE_SAVE_KEPT(section, key, type, value)
#include "persistence/GameDataFields.inc"
#undef BRINDLE_SAVE_FIELD
#undef BRINDLE_SAVE_KEPT
}

}  // namespace

// Any default-constructed record is a complete new game. DataPersistenceManager::NewGame and the
// full reset in SaveAndLoad both rely on this.
GameDataJSON::GameDataJSON() {
    // The parentheses make a list of 92 zeros; braces would make a list with the single element
    // 92. Without this line the list would start empty.
    achSaves = IntList(92);
    SavedFirstPlayed();
    SavedGoldAmount();
    SavePurchasedChests();
    SavedTreasures();
    SavedCursors();
    SavedPassiveDamage();
    SavedItems();
    SavedShop();
    SavedLeveLAndSkillPoints();
    SavedStats();
    SavedTreasureDropChance();
    SavedRareTreasurs();
    SavedSkillTree();
    SavedAchievements();
    NewHighNumberVariables();
    NewUpdate1NewSaves();
}

void GameDataJSON::SavedFirstPlayed() {
    SetSectionDefaults<1>(*this);
}
void GameDataJSON::SavedGoldAmount() {
    SetSectionDefaults<2>(*this);
}
void GameDataJSON::SavePurchasedChests() {
    SetSectionDefaults<3>(*this);
}
void GameDataJSON::SavedTreasures() {
    SetSectionDefaults<4>(*this);
}
void GameDataJSON::SavedCursors() {
    SetSectionDefaults<5>(*this);
}
void GameDataJSON::SavedPassiveDamage() {
    SetSectionDefaults<6>(*this);
}
void GameDataJSON::SavedItems() {
    SetSectionDefaults<7>(*this);
}
void GameDataJSON::SavedShop() {
    SetSectionDefaults<8>(*this);
}
void GameDataJSON::SavedLeveLAndSkillPoints() {
    SetSectionDefaults<9>(*this);
}
void GameDataJSON::SavedStats() {
    SetSectionDefaults<10>(*this);
}
void GameDataJSON::SavedTreasureDropChance() {
    SetSectionDefaults<11>(*this);
}
void GameDataJSON::SavedRareTreasurs() {
    SetSectionDefaults<12>(*this);
}
void GameDataJSON::SavedSkillTree() {
    SetSectionDefaults<13>(*this);
}
void GameDataJSON::SavedAchievements() {
    SetSectionDefaults<14>(*this);
}
void GameDataJSON::NewHighNumberVariables() {
    SetSectionDefaults<15>(*this);
}
// Section 16 is the last one with a call in the constructor. Rows given a new section number need
// their own method and call, or their keys stay at the zero value the header gives them.
void GameDataJSON::NewUpdate1NewSaves() {
    SetSectionDefaults<16>(*this);
}
