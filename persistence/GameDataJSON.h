// persistence/GameDataJSON.h — the save record: every value the game keeps between sessions,
// one member per key of the save file, in the file's order.
#pragma once

#include <vector>

struct GameDataJSON {
    using IntList = std::vector<int>;

    // A new game: every key at its new-game value.
    GameDataJSON();

#define BRINDLE_SAVE_FIELD(section, key, type, value, owner, field) type key{};
#define BRINDLE_SAVE_KEPT(section, key, type, value) type key{};
#include "persistence/GameDataFields.inc"
#undef BRINDLE_SAVE_FIELD
#undef BRINDLE_SAVE_KEPT

    // The new-game values of one section each; the constructor runs them in order.
    void SavedFirstPlayed();
    void SavedGoldAmount();
    void SavePurchasedChests();
    void SavedTreasures();
    void SavedCursors();
    void SavedPassiveDamage();
    void SavedItems();
    void SavedShop();
    void SavedLeveLAndSkillPoints();
    void SavedStats();
    void SavedTreasureDropChance();
    void SavedRareTreasurs();
    void SavedSkillTree();
    void SavedAchievements();
    void NewHighNumberVariables();
    void NewUpdate1NewSaves();
};
