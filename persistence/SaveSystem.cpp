// persistence/SaveSystem.cpp — finding and reading the older save files.
#include "persistence/SaveSystem.h"

#include "engine/Log.h"
#include "engine/Storage.h"

std::optional<GameData> SaveSystem::Load(std::string_view fileName) {
    const std::filesystem::path path = engine::Storage::PathInDataFolder(fileName);
    if (!engine::Storage::Exists(path)) {
        engine::LogError("Save file not found in " + path.string());
        return std::nullopt;
    }
    std::string error = "no reader for the older save format";
    std::optional<GameData> data;
    if (reader) data = reader(path, error);
    if (!data) engine::LogError("Could not read the older save file " + path.string() + ": " + error);
    return data;
}

std::optional<GameData> SaveSystem::loadGold() {
    return Load("/player.saveGold");
}
std::optional<GameData> SaveSystem::LoadClickPower() {
    return Load("/player.saveClickPower");
}
std::optional<GameData> SaveSystem::LoadAutoDamage() {
    return Load("/player.saveAutoDamage");
}
std::optional<GameData> SaveSystem::LoadTreasureDropChance() {
    return Load("/player.saveTreasureChance");
}
std::optional<GameData> SaveSystem::LoadChests() {
    return Load("/player.saveChests");
}
