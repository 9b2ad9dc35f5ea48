// persistence/SaveSystem.h — the loaders of the older binary save files, read once at start-up
// when a player comes from an earlier version of the game.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// One older save file: its members by name (the names of the save keys), as the file held them.
struct GameData {
    using Value = std::variant<int, float, double, bool>;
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

class SaveSystem {
public:
    // Each reads one older file of the data folder. A missing file logs "Save file not found in "
    // and the path; a file that cannot be read logs why. Either way nothing is returned.
    static std::optional<GameData> loadGold();
    static std::optional<GameData> LoadClickPower();
    static std::optional<GameData> LoadAutoDamage();
    static std::optional<GameData> LoadTreasureDropChance();
    static std::optional<GameData> LoadChests();

    static std::optional<GameData> Load(std::string_view fileName);

    // Decodes the bytes of one older file; on failure fills `error` and returns nothing.
    using Reader =
        std::function<std::optional<GameData>(const std::filesystem::path& path, std::string& error)>;
    // The decoder of the older binary format in use.
    static inline Reader reader;
};
