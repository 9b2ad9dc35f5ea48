// persistence/SaveSystem.cpp — finding, reading, importing and finally deleting the older save
// files. Sections: [the older record] [reading] [import] [removal]
#include "persistence/SaveSystem.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/Log.h"
#include "engine/Nrbf.h"
#include "engine/Storage.h"
#include "items/SpecialUpgradesButtons.h"
#include "persistence/SaveAndLoad.h"
#include "records/Stats.h"

namespace {

// [the older record] The save keys an older record lacks: single keys and inclusive ranges.
struct KeyRange {
    // Both ends are looked up by table position, not by alphabet, so `first` must not come after
    // `last` in file order; a reversed pair would cover no keys.
    std::string_view first;
    std::string_view last;
};
// A range covers whatever keys lie between its ends in the current table. A key newly inserted
// inside one is therefore treated as absent from the older record too, while one inserted outside
// needs its own entry here if older files lack it.
constexpr KeyRange kMissingFromOlderRecord[] = {
    {"onlyLoadNewSave", "onlyLoadNewSave"},
    {"astraliumCount", "soluniumShardBoughtFirstTime"},
    {"cursor19ActiveDamage", "cursor21Equipped"},
    {"cursor19AstraliumPrice", "cursor21SoluniumShardPrice"},
    {"enchantedGoldenChestsOpened", "barrelOfGoldTotal"},
    {"astraliumBaseChance", "soluniumShardBaseChance"},
    {"presentFound", "choseTreasureChance"},
    {"active7Bought", "active7Bought"},
    {"autoDamage8Bought", "autoDamage8Bought"},
    {"autoCursor5Bought", "autoCursor5Bought"},
    {"gold8Bought", "gold9Bought"},
    {"xp8Bought", "xp8Bought"},
    {"levelSpecial5Bought", "levelSpecial5Bought"},
    {"strongerSpecial6Bought", "strongerSpecial7Bought"},
};

// Fields the record holds but its constructor never filled: zeros that must not be copied back.
constexpr std::string_view kNeverFilled[] = {"drops7Bought", "xp7Bought"};

// Pairs each older file with the component whose fields are taken from it. ImportOlderFile uses
// the first match for an owner, so an owner should appear once. UpdateGame has no entry, and an
// import for it returns false.
constexpr OlderSaveFile kOlderFiles[] = {
    {"/player.saveGold", SaveOwner::TotalGoldAmount},
    {"/player.saveChests", SaveOwner::UnlockChests},
    {"/player.saveFirstPlayed", SaveOwner::SaveAndLoad},
    {"/player.saveGemsCount", SaveOwner::RareDropsCollected},
    {"/player.saveClickPower", SaveOwner::ClickPower},
    {"/player.saveAutoDamage", SaveOwner::HealthBar},
    {"/player.saveConsumables", SaveOwner::UseConsumable},
    {"/player.saveSpecialUpgrades", SaveOwner::SpecialUpgradesButtons},
    {"/player.savePlayerLevel", SaveOwner::PlayerLevel},
    {"/player.saveTreasureChance", SaveOwner::SpawnRewards},
    {"/player.saveRareTreasures", SaveOwner::RareTreasures},
    {"/player.saveStats", SaveOwner::Stats},
    {"/player.saveSkillTree", SaveOwner::SkillTree},
    {"/player.saveACH", SaveOwner::Achievements},
};

// Derives the older record's field list from the current table by leaving out the missing keys and
// everything after `achSaves`. The result is built once and keeps pointers to table rows, so each
// older name leads straight to the field it fills.
const std::vector<SaveSystem::OlderField>& OlderFields() {
    static const std::vector<SaveSystem::OlderField> fields = [] {
        std::set<int> missing;
        // Ranges are expanded into single positions. A range from position 10 to 12 would add 10,
        // 11 and 12, and a single key adds just its own. The lookups are dereferenced directly, so
        // each name in the list must be a key of the table.
        for (const KeyRange& r : kMissingFromOlderRecord)
            for (int p = FindSaveField(r.first)->position; p <= FindSaveField(r.last)->position; ++p)
                missing.insert(p);
        const int last = FindSaveField("achSaves")->position;
        std::vector<SaveSystem::OlderField> out;
        // Placed ahead of the table order, then skipped in the loop so that it is listed once.
        out.push_back({"totalGold", FindSaveField("totalGold")});
        for (const SaveField& row : SaveFields()) {
            // Rows come in ascending position, so the first one past `achSaves` ends the walk.
            if (row.position > last) break;
            if (missing.count(row.position) || row.key == "totalGold") continue;
            // The older file stores this value as `autoDamage`. Only the name used for the lookup
            // changes; the row is still that of `passiveDamage`, so the value lands in the current
            // field.
            out.push_back({row.key == "passiveDamage" ? std::string_view("autoDamage") : row.key, &row});
        }
        return out;
    }();
    return fields;
}

// The record's member types as the game reads them; other kinds are left out.
std::optional<GameData> ToGameData(const engine::nrbf::ClassRecord& record) {
    // Values keep the type they had in the file, with no conversion between int, float and double.
    // CopyMember later asks for an exact type, so a converted value here could be accepted or
    // refused wrongly.
    GameData data;
    for (const auto& m : record.members) {
        if (const auto* v = std::get_if<std::int32_t>(&m.value))
            data.members.emplace(m.name, static_cast<int>(*v));
        else if (const auto* f = std::get_if<float>(&m.value))
            data.members.emplace(m.name, *f);
        else if (const auto* d = std::get_if<double>(&m.value))
            data.members.emplace(m.name, *d);
        else if (const auto* b = std::get_if<bool>(&m.value))
            data.members.emplace(m.name, *b);
        else if (const auto* list = std::get_if<std::vector<std::int32_t>>(&m.value))
            data.members.emplace(m.name, std::vector<int>(list->begin(), list->end()));
    }
    return data;
}

// One member of the file into the field it stands for, when the file holds it with that type.
template <class T>
void CopyMember(const GameData& data, std::string_view name, void* state) {
    // T must be the row's type, because `state` is an untyped pointer. An absent value skips the
    // assignment instead of writing a zero.
    if (auto v = data.Get<T>(name)) *static_cast<T*>(state) = *v;
}

}  // namespace

std::span<const OlderSaveFile> SaveSystem::OlderFiles() {
    return kOlderFiles;
}

std::span<const SaveSystem::OlderField> SaveSystem::OlderRecordFields() {
    return OlderFields();
}

// [reading]
std::optional<GameData> SaveSystem::ReadBinaryFile(const std::filesystem::path& path, std::string& error) {
    // Reading goes through three steps, each able to stop it: the bytes, the decoded record, and
    // the record's class name. A failure puts its reason in `error` and returns nothing; `error`
    // is not touched on success.
    engine::BytesRead bytes = engine::Storage::ReadBytes(path);
    if (!bytes) {
        error = bytes.error;
        return std::nullopt;
    }
    engine::nrbf::ReadResult result = engine::nrbf::Read(bytes.content);
    if (!result.record) {
        error = result.error;
        return std::nullopt;
    }
    const std::string& name = result.record->className;
    // Accepts the bare name or one with a namespace in front. `Game.GameData` passes, but
    // `OldGameData` does not, because the suffix must include the dot.
    if (name != "GameData" && !name.ends_with(".GameData")) {
        error = "the file holds a \"" + name + "\", not a GameData record";
        return std::nullopt;
    }
    return ToGameData(*result.record);
}

// Both a missing and an unreadable file are logged as errors and give an empty result. A caller
// for whom a missing file is normal should test for it first, as ImportOlderFile does.
std::optional<GameData> SaveSystem::Load(std::string_view fileName) {
    const std::filesystem::path path = engine::Storage::PathInDataFolder(fileName);
    if (!engine::Storage::Exists(path)) {
        engine::LogError("Save file not found in " + path.string());
        return std::nullopt;
    }
    std::string error;
    // A `reader` that is set replaces the binary reader and must follow the same contract: return
    // the data, or nothing with the reason in `error`. DeleteOlderFiles makes the same choice, so
    // both judge a file alike.
    std::optional<GameData> data = reader ? reader(path, error) : ReadBinaryFile(path, error);
    if (!data) engine::LogError("Could not read the older save file " + path.string() + ": " + error);
    return data;
}

// This and the following loaders each tie one file name to Load. They only return the data;
// writing it into the components' fields is left to CopyOlderRecord.
std::optional<GameData> SaveSystem::loadGold() {
    return Load("/player.saveGold");
}
std::optional<GameData> SaveSystem::LoadFirstPlayed() {
    return Load("/player.saveFirstPlayed");
}
std::optional<GameData> SaveSystem::LoadChests() {
    return Load("/player.saveChests");
}
std::optional<GameData> SaveSystem::LoadGemsCount() {
    return Load("/player.saveGemsCount");
}
std::optional<GameData> SaveSystem::LoadClickPower() {
    return Load("/player.saveClickPower");
}
std::optional<GameData> SaveSystem::LoadAutoDamage() {
    return Load("/player.saveAutoDamage");
}
std::optional<GameData> SaveSystem::LoadConsumables() {
    return Load("/player.saveConsumables");
}
std::optional<GameData> SaveSystem::LoadSpecialUpgrades() {
    return Load("/player.saveSpecialUpgrades");
}
std::optional<GameData> SaveSystem::LoadPlayerLevel() {
    return Load("/player.savePlayerLevel");
}
std::optional<GameData> SaveSystem::LoadStats() {
    return Load("/player.saveStats");
}
// Reads the file that the table above pairs with SpawnRewards.
std::optional<GameData> SaveSystem::LoadTreasureDropChance() {
    return Load("/player.saveTreasureChance");
}
std::optional<GameData> SaveSystem::LoadRareTreasures() {
    return Load("/player.saveRareTreasures");
}
std::optional<GameData> SaveSystem::LoadSkillTree() {
    return Load("/player.saveSkillTree");
}
std::optional<GameData> SaveSystem::LoadACH() {
    return Load("/player.saveACH");
}

// [import]
void SaveSystem::CopyOlderRecord(SaveOwner owner, const GameData& data) {
    // Walks the whole older field list but writes only the given owner's fields, so members of the
    // file that belong to other components are ignored.
    for (const OlderField& field : OlderFields()) {
        const SaveField& row = *field.row;
        // A null `state` marks a key that no component carries, so there is nowhere to copy it.
        if (row.owner != owner || !row.state) continue;
        if (std::find(std::begin(kNeverFilled), std::end(kNeverFilled), row.key) != std::end(kNeverFilled))
            continue;
        // A member the file lacks, or holds with another type, leaves the field as it was.
        switch (row.type) {
            case SaveType::Int:
                CopyMember<int>(data, field.name, row.state);
                break;
            case SaveType::Float:
                CopyMember<float>(data, field.name, row.state);
                break;
            case SaveType::Double:
                CopyMember<double>(data, field.name, row.state);
                break;
            case SaveType::Bool:
                CopyMember<bool>(data, field.name, row.state);
                break;
            case SaveType::IntList:
                if (auto v = data.Get<std::vector<int>>(field.name)) {
                    auto& slots = *static_cast<std::array<int, kAchievementSlots>*>(row.state);
                    // A short list leaves the remaining slots as they were, unlike LoadSavedState,
                    // which sets them to 0. With 60 elements, slots 60 to 91 keep their values;
                    // with 100, the last 8 are dropped.
                    std::copy_n(v->begin(), std::min<std::size_t>(v->size(), slots.size()), slots.begin());
                }
                break;
        }
    }
    // The newer double fields that took the place of older single-precision ones.
    if (owner == SaveOwner::SpecialUpgradesButtons) {
        using S = SpecialUpgradesButtons;
        // These assignments must follow the loop, which fills the right-hand fields from the file.
        // Where the file lacks a price, the newer field takes whatever value the older one already
        // had.
        S::newLockPickPrice = S::lockPickPurchasePrice;
        S::newkeyPrice = S::keyPurchasePrice;
        S::newHammerPrice = S::hammerPurchasePrice;
        S::newGoldenTouchPrice = S::goldenTouchPurchasePrice;
        S::newTreasureBagPrice = S::treasureBagBuyPrice;
        S::newXPPotionPrice = S::XPPotionBuyPrice;
        S::newDamagePotionPrice = S::damagePotionBuyPrice;
        S::newLootPotionPrice = S::lootPotionBuyPrice;
        S::newMiniChestPrice = S::miniChestBuyPrice;
        S::newElixirPRice = S::elixirBuyPrice;
        S::newScrollPrice = S::scrollBuyPrice;
        S::newGauntletPrice = S::gauntletBuyPrice;
        S::newRelicPrice = S::relicBuyPrice;
    } else if (owner == SaveOwner::Stats) {
        // Also depends on the loop having run, since it passes on the total just copied from the
        // file.
        Stats::totalGoldStatsDouble = Stats::totalGoldRecieved;
    }
}

// Returns true once a file has been read and handed to CopyOlderRecord, even if no member matched
// a field. False means that no field was touched.
bool SaveSystem::ImportOlderFile(SaveOwner owner) {
    const auto file = std::find_if(std::begin(kOlderFiles), std::end(kOlderFiles),
                                   [owner](const OlderSaveFile& f) { return f.owner == owner; });
    // Checks the cheap conditions before the disk. The flag blocks imports once DeleteOlderFiles
    // has run, and the existence test keeps Load from logging an error for a player who has no
    // older files.
    if (file == std::end(kOlderFiles) || SaveAndLoad::onlyLoadNewSave ||
        !engine::Storage::Exists(engine::Storage::PathInDataFolder(file->fileName)))
        return false;
    // A damaged file is logged by the loader and the start-up goes on without it.
    std::optional<GameData> data = Load(file->fileName);
    if (!data) return false;
    CopyOlderRecord(owner, *data);
    return true;
}

// [removal]
void SaveSystem::DeleteOlderFiles() {
    // The gold file stands for the whole older set: without it nothing is deleted or moved, even
    // if other files exist, and the flag keeps its value.
    if (!engine::Storage::Exists(engine::Storage::PathInDataFolder("/player.saveGold"))) return;
    for (const OlderSaveFile& file : kOlderFiles) {
        const std::filesystem::path path = engine::Storage::PathInDataFolder(file.fileName);
        if (!engine::Storage::Exists(path)) continue;
        // A file that cannot be read was never imported: it may be all that is left of a player's
        // progress, so it is kept under another name for a later repair instead of deleted.
        std::string error;
        // The file is read again just to learn whether it can be; the data is discarded.
        if (!(reader ? reader(path, error) : ReadBinaryFile(path, error))) {
            const auto moved = engine::Storage::MoveAside(path, ".unreadable");
            if (moved)
                engine::LogWarning("Kept the unreadable older save file " + path.string() + " as " +
                                   moved.content.string() + ": " + error);
            else
                engine::LogError("Could not move the unreadable older save file aside: " + moved.error);
            // Skips the deletion whether or not the move worked, so an unreadable file that could
            // not be renamed stays in place.
            continue;
        }
        // A failed deletion is logged and the loop goes on to the remaining files.
        const engine::StorageResult deleted = engine::Storage::Delete(path);
        if (!deleted.ok)
            engine::LogError("Could not delete the older save file " + path.string() + ": " + deleted.error);
    }
    // Set after the loop regardless of single failures, so a file left behind is not imported
    // again over newer progress while the flag holds.
    SaveAndLoad::onlyLoadNewSave = true;
}
