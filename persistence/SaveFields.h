// persistence/SaveFields.h — the save record's table: for each key its position, section and type,
// the component that copies it and the class-wide field it carries.
#pragma once

#include <span>
#include <string_view>

#include "persistence/GameDataJSON.h"

enum class SaveType { Int, Float, Double, Bool, IntList };

// The components that copy saved fields; Nobody for the keys kept as read from the file.
enum class SaveOwner {
    Nobody,
    SaveAndLoad,
    TotalGoldAmount,
    UnlockChests,
    RareDropsCollected,
    ClickPower,
    HealthBar,
    UseConsumable,
    SpecialUpgradesButtons,
    PlayerLevel,
    Stats,
    SpawnRewards,
    RareTreasures,
    SkillTree,
    Achievements,
    UpdateGame,
};

struct SaveField {
    int position;
    int section;
    std::string_view key;
    SaveType type;
    SaveOwner owner;
    // "UpdateGame.totalGoldHigher"; empty for a key that no component copies.
    std::string_view carried;
    // The key's member in a record.
    void* (*inRecord)(GameDataJSON& data);
    // The carried class-wide field (for `achSaves` an array of 92 slots); null when none.
    void* state;

    template <class T>
    T& In(GameDataJSON& data) const {
        return *static_cast<T*>(inRecord(data));
    }
    template <class T>
    const T& In(const GameDataJSON& data) const {
        return *static_cast<const T*>(inRecord(const_cast<GameDataJSON&>(data)));
    }
};

inline constexpr int kSaveFieldCount = 778;
// The slots of `achSaves` that the achievements copy; a longer array keeps its extra elements.
inline constexpr int kAchievementSlots = 92;

// All keys in file order.
std::span<const SaveField> SaveFields();
// The key's row, or null when the record has no such key.
const SaveField* FindSaveField(std::string_view key);
std::string_view SaveOwnerName(SaveOwner owner);

// The generic copies behind every component's LoadData and SaveData.
void LoadSavedState(SaveOwner owner, const GameDataJSON& data);
void StoreSavedState(SaveOwner owner, GameDataJSON& data);
