// persistence/SaveSystem.h — the loaders of the older binary save files, read once at start-up
// when a player comes from an earlier version of the game, and their removal.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "persistence/SaveFields.h"

// One older save file: its members by name (the names of the save keys), as the file held them.
struct GameData {
    using Value = std::variant<int, float, double, bool, std::vector<int>>;
    std::map<std::string, Value, std::less<>> members;

    // The member as a T, when the file has it with exactly that type.
    template <class T>
    std::optional<T> Get(std::string_view name) const {
        auto it = members.find(name);
        if (it == members.end()) return std::nullopt;
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        return std::nullopt;
    }
};

// One of the 14 older files: its name in the data folder and the component it was filled from.
struct OlderSaveFile {
    std::string_view fileName;
    SaveOwner owner;
};

class SaveSystem {
public:
    // Each reads one older file of the data folder. A missing file logs "Save file not found in "
    // and the path; a file that cannot be read logs why. Either way nothing is returned.
    static std::optional<GameData> loadGold();
    static std::optional<GameData> LoadFirstPlayed();
    static std::optional<GameData> LoadChests();
    static std::optional<GameData> LoadGemsCount();
    static std::optional<GameData> LoadClickPower();
    static std::optional<GameData> LoadAutoDamage();
    static std::optional<GameData> LoadConsumables();
    static std::optional<GameData> LoadSpecialUpgrades();
    static std::optional<GameData> LoadPlayerLevel();
    static std::optional<GameData> LoadStats();
    static std::optional<GameData> LoadTreasureDropChance();
    static std::optional<GameData> LoadRareTreasures();
    static std::optional<GameData> LoadSkillTree();
    static std::optional<GameData> LoadACH();

    static std::optional<GameData> Load(std::string_view fileName);

    // The 14 files, in the order they are deleted.
    static std::span<const OlderSaveFile> OlderFiles();
    // The fields of an older record, in its order (562): each with its member name and the save
    // record's row of the key it stands for (`autoDamage` stands for `passiveDamage`).
    struct OlderField {
        std::string_view name;
        const SaveField* row;
    };
    static std::span<const OlderField> OlderRecordFields();

    // The older import of one component's delayed start-up step: when its file exists and the
    // JSON save is not yet in use, read it and copy back every field the file carries. True when
    // a record was copied. Not for the gold, passive-damage and click-power files, which their
    // owners import themselves.
    static bool ImportOlderFile(SaveOwner owner);
    // Copies what an older record of `owner`'s file carries into the class-wide fields.
    static void CopyOlderRecord(SaveOwner owner, const GameData& data);

    // The removal at the end of the loot spawner's wait: when "/player.saveGold" exists, deletes
    // the 14 files (absent ones skipped) and puts the JSON save in use for good.
    static void DeleteOlderFiles();

    // Decodes the bytes of one older file; on failure fills `error` and returns nothing.
    using Reader =
        std::function<std::optional<GameData>(const std::filesystem::path& path, std::string& error)>;
    // The decoder in use; when empty, the binary object format's reader.
    static inline Reader reader;
    static std::optional<GameData> ReadBinaryFile(const std::filesystem::path& path, std::string& error);
};
