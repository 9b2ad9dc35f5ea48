// tests/persistence/SaveSystem_test.cpp — the older save files: the record's fields, reading the
// binary files, copying them back into the game and deleting them.
#include "persistence/SaveSystem.h"

#include <gtest/gtest.h>

#include <map>

#include "core/ClickPower.h"
#include "core/HealthBar.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Storage.h"
#include "items/SpecialUpgradesButtons.h"
#include "persistence/SaveAndLoad.h"
#include "prestige/PlayerLevel.h"
#include "prestige/SkillTree.h"
#include "records/Achievements.h"
#include "records/Stats.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Harness.h"
#include "tests/support/NrbfWriter.h"
#include "treasures/RareDropsCollected.h"

namespace {

using testsupport::NrbfWriter;

// Older save files are built in memory with NrbfWriter, stored in the data folder, and then
// loaded, imported or deleted through SaveSystem. Results are read from the components' static
// fields, from the files left on disk and from the captured log. SaveSystem::OlderRecordFields
// ties the two ends together: FullRecord derives each value from a field's place in that list, and
// the import test works out the same value from the same place. The flag
// SaveAndLoad::onlyLoadNewSave blocks imports once it is set, so tests that use it in more than
// one state set it back themselves. The last test goes through the whole game's start-up instead
// of calling SaveSystem.
struct OlderFiles : ::testing::Test {
    testsupport::Harness h;

    std::filesystem::path Path(std::string_view name) { return engine::Storage::PathInDataFolder(name); }
    // A failed ASSERT here returns from Write only; the calling test is marked as failed but
    // carries on.
    void Write(std::string_view name, const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(engine::Storage::WriteAtomic(Path(name), std::span<const std::uint8_t>(bytes)).ok);
    }
    // A record as the earlier game wrote it: all 562 fields, each with a value told apart by its
    // place (i + 1 for ints, i + 0.5 for floats), and achSaves 0, 1, 2, ...
    static NrbfWriter FullRecord() {
        NrbfWriter w;
        int i = 0;
        for (const auto& f : SaveSystem::OlderRecordFields()) {
            // The counter goes up before it is used, so the first field has place 1: as a float it
            // holds 1.5, and an int in second place holds 3.
            ++i;
            switch (f.row->type) {
                case SaveType::Int:
                    w.Int(std::string(f.name), i + 1);
                    break;
                case SaveType::Float:
                    // Halves of this size are exact in single precision, so the import test can
                    // compare with plain equality.
                    w.Float(std::string(f.name), static_cast<float>(i) + 0.5f);
                    break;
                case SaveType::IntList: {
                    // 92 is the number of achievement slots a new game's record has.
                    std::vector<std::int32_t> slots(92);
                    for (int s = 0; s < 92; ++s) slots[s] = s;
                    w.IntArray(std::string(f.name), slots);
                    break;
                }
                default:
                    // A field of any other type would be left out of the record without a sign, so
                    // it is reported here by name.
                    ADD_FAILURE() << f.name << " has a type an older record never held";
            }
        }
        return w;
    }
};

TEST_F(OlderFiles, TheRecordHoldsTheFieldsOfEveryFileInOrder) {
    const auto fields = SaveSystem::OlderRecordFields();
    ASSERT_EQ(fields.size(), 562u);
    EXPECT_EQ(fields.front().name, "totalGold");
    EXPECT_EQ(fields[1].name, "firstTimePlayed");
    EXPECT_EQ(fields.back().name, "achSaves");
    std::map<SaveOwner, int> perOwner;
    // A missing owner starts at zero in the map, so counting needs no setup. The loop also shows
    // that the older record has neither doubles nor bools.
    for (const auto& f : fields) {
        ++perOwner[f.row->owner];
        EXPECT_NE(f.row->type, SaveType::Double) << f.name;
        EXPECT_NE(f.row->type, SaveType::Bool) << f.name;
    }
    const auto autoDamage =
        std::find_if(fields.begin(), fields.end(), [](auto& f) { return f.name == "autoDamage"; });
    // The iterator is checked before it is used, since autoDamage might not be found. This field
    // shows that the name in the older file and the key in the new save can differ: autoDamage
    // belongs to the row with the key passiveDamage.
    ASSERT_NE(autoDamage, fields.end());
    EXPECT_EQ(autoDamage->row->key, "passiveDamage");
    // The counts the files carry; the skill tree's record also holds two fields never filled.
    const std::pair<SaveOwner, int> counts[] = {
        {SaveOwner::TotalGoldAmount, 1}, {SaveOwner::SaveAndLoad, 3},
        {SaveOwner::UnlockChests, 27},   {SaveOwner::RareDropsCollected, 50},
        {SaveOwner::ClickPower, 182},    {SaveOwner::HealthBar, 1},
        {SaveOwner::UseConsumable, 28},  {SaveOwner::SpecialUpgradesButtons, 109},
        {SaveOwner::PlayerLevel, 4},     {SaveOwner::Stats, 33},
        {SaveOwner::SpawnRewards, 28},   {SaveOwner::RareTreasures, 16},
        {SaveOwner::SkillTree, 74 + 2},  {SaveOwner::Achievements, 1},
        {SaveOwner::Nobody, 3},
    };
    // The expected counts add up to 562, the size checked above, so no field can belong to an
    // owner missing from this table.
    for (auto [owner, n] : counts) EXPECT_EQ(perOwner[owner], n) << SaveOwnerName(owner);
}

TEST_F(OlderFiles, EachImportCopiesWhatItsFileCarriesAndNothingElse) {
    // All five files hold the same full record. What an import copies therefore depends on the
    // owner asked for and not on what the file happens to contain.
    Write("/player.saveSkillTree", FullRecord().Bytes());
    Write("/player.saveSpecialUpgrades", FullRecord().Bytes());
    Write("/player.saveStats", FullRecord().Bytes());
    Write("/player.saveACH", FullRecord().Bytes());
    Write("/player.saveGemsCount", FullRecord().Bytes());
    // These values differ from what a wrong copy would bring, so the checks at the end can tell an
    // untouched field from an overwritten one.
    SkillTree::drops7Bought = 9;
    SkillTree::gold8Bought = 4;
    RareDropsCollected::astraliumCount = 12;
    Stats::bossChestOpened = 3;
    ClickPower::activeUpgradeLevel = 8;

    for (SaveOwner o : {SaveOwner::SkillTree, SaveOwner::SpecialUpgradesButtons, SaveOwner::Stats,
                        SaveOwner::Achievements, SaveOwner::RareDropsCollected})
        EXPECT_TRUE(SaveSystem::ImportOlderFile(o)) << SaveOwnerName(o);
    EXPECT_FALSE(SaveSystem::ImportOlderFile(SaveOwner::PlayerLevel));  // no file

    const auto fields = SaveSystem::OlderRecordFields();
    int copied = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        const SaveField& row = *fields[i].row;
        // The list index starts at 0 while FullRecord counts from 1, so place equals the counter
        // used there. The field at index 1 has place 2 and holds 3 if it is an int, 2.5 if it is a
        // float.
        const int place = static_cast<int>(i) + 1;
        // FullRecord does write these two, but the import must leave them alone; one of them is
        // checked below against the 9 set earlier.
        if (row.owner == SaveOwner::SkillTree && (row.key == "drops7Bought" || row.key == "xp7Bought"))
            continue;
        if (row.owner == SaveOwner::SkillTree || row.owner == SaveOwner::SpecialUpgradesButtons ||
            row.owner == SaveOwner::Stats || row.owner == SaveOwner::RareDropsCollected) {
            if (row.type == SaveType::Int) {
                // The row's state pointer carries no type, so row.type has to be tested before
                // choosing the cast.
                EXPECT_EQ(*static_cast<int*>(row.state), place + 1) << row.key;
            } else {
                EXPECT_EQ(*static_cast<float*>(row.state), static_cast<float>(place) + 0.5f) << row.key;
            }
            ++copied;
        }
    }
    // The total of 266 shows that the loop really reached the fields of four owners; if the filter
    // matched nothing, the checks inside it would pass without testing anything.
    EXPECT_EQ(copied, 74 + 109 + 33 + 50);
    EXPECT_EQ(Achievements::achSaves[0], 0);
    EXPECT_EQ(Achievements::achSaves[91], 91);
    // Never filled, or not in the older record at all: kept.
    EXPECT_EQ(SkillTree::drops7Bought, 9);
    EXPECT_EQ(SkillTree::gold8Bought, 4);
    EXPECT_EQ(RareDropsCollected::astraliumCount, 12);
    EXPECT_EQ(Stats::bossChestOpened, 3);
    EXPECT_EQ(ClickPower::activeUpgradeLevel, 8);  // another component's file
    // The double twins of the older single-precision values.
    EXPECT_EQ(SpecialUpgradesButtons::newLockPickPrice, SpecialUpgradesButtons::lockPickPurchasePrice);
    // Widening a float to a double is exact, so the pairs must be equal to the last bit.
    EXPECT_EQ(SpecialUpgradesButtons::newRelicPrice, SpecialUpgradesButtons::relicBuyPrice);
    EXPECT_EQ(SpecialUpgradesButtons::newMiniChestPrice, SpecialUpgradesButtons::miniChestBuyPrice);
    EXPECT_EQ(Stats::totalGoldStatsDouble, Stats::totalGoldRecieved);
    // The PlayerLevel import that found no file is covered by this too: ImportOlderFile returns
    // false without logging, whereas LoadPlayerLevel logs an error for the same situation.
    EXPECT_TRUE(h.logs().Texts(engine::LogLevel::Error).empty());
}

TEST_F(OlderFiles, NothingIsImportedOnceTheNewSaveIsInUse) {
    Write("/player.savePlayerLevel", NrbfWriter().Int("skillPoints", 40).Bytes());
    // The file stays in place throughout, so the flag alone explains why the first call is refused
    // and the second one succeeds.
    SaveAndLoad::onlyLoadNewSave = true;
    EXPECT_FALSE(SaveSystem::ImportOlderFile(SaveOwner::PlayerLevel));
    SaveAndLoad::onlyLoadNewSave = false;
    EXPECT_TRUE(SaveSystem::ImportOlderFile(SaveOwner::PlayerLevel));
    EXPECT_EQ(PlayerLevel::skillPoints, 40);
}

TEST_F(OlderFiles, AMissingOrDamagedFileIsLoggedAndGivesNothing) {
    NrbfWriter other;
    // The stream is well formed and holds a member, so only the class name can be the reason for
    // refusing it.
    other.className = "PlayerSettings";
    Write("/player.saveStats", other.Int("chestsOpened", 1).Bytes());
    Write("/player.saveACH", {0, 1, 2});
    EXPECT_FALSE(SaveSystem::LoadPlayerLevel());
    EXPECT_FALSE(SaveSystem::LoadStats());
    EXPECT_FALSE(SaveSystem::LoadACH());
    const auto errors = h.logs().Texts(engine::LogLevel::Error);
    // The errors come in the order of the three calls: no file, a record of another class, and
    // bytes that cannot be read as a stream.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Save file not found in " + Path("/player.savePlayerLevel").string());
    EXPECT_EQ(errors[1], "Could not read the older save file " + Path("/player.saveStats").string() +
                             ": the file holds a \"PlayerSettings\", not a GameData record");
    EXPECT_EQ(errors[2].rfind(
                  "Could not read the older save file " + Path("/player.saveACH").string() + ": at byte ", 0),
              0u)
        << errors[2];
    // A member of an unexpected type keeps the field as it was.
    Write("/player.savePlayerLevel", NrbfWriter().Float("skillPoints", 3).Int("playerLevel", 7).Bytes());
    PlayerLevel::skillPoints = 5;
    EXPECT_TRUE(SaveSystem::ImportOlderFile(SaveOwner::PlayerLevel));
    // The file's float 3 does not replace the 5, yet the member after it is still copied. A
    // mismatch skips one field and the import still returns true.
    EXPECT_EQ(PlayerLevel::skillPoints, 5);
    EXPECT_EQ(PlayerLevel::playerLevel, 7);
}

TEST_F(OlderFiles, TheRemovalNeedsTheGoldFileAndDeletesAllThatAreThere) {
    struct Case {
        bool gold;
        bool deleted;
    };
    const auto readable = NrbfWriter().Float("totalGold", 1).Bytes();
    // The stats file is left out in both cases, so the removal also has to cope with a file that
    // is not there. With the gold file present the rest are deleted and the flag is set; without
    // it nothing is touched and the flag stays false.
    for (Case c : {Case{true, true}, Case{false, false}}) {
        // The first case leaves the flag set, so it has to be cleared before the second.
        SaveAndLoad::onlyLoadNewSave = false;
        for (const OlderSaveFile& f : SaveSystem::OlderFiles())
            if (f.fileName != "/player.saveStats" && (c.gold || f.fileName != "/player.saveGold"))
                Write(f.fileName, readable);
        SaveSystem::DeleteOlderFiles();
        EXPECT_EQ(SaveAndLoad::onlyLoadNewSave, c.deleted);
        for (const OlderSaveFile& f : SaveSystem::OlderFiles()) {
            const bool written =
                f.fileName != "/player.saveStats" && (c.gold || f.fileName != "/player.saveGold");
            // A file may remain only if this case wrote it and the removal did not run.
            EXPECT_EQ(engine::Storage::Exists(Path(f.fileName)), written && !c.deleted) << f.fileName;
        }
        // The case without gold leaves its files behind, so they are cleared by hand and cannot
        // reach a later case.
        for (const OlderSaveFile& f : SaveSystem::OlderFiles()) engine::Storage::Delete(Path(f.fileName));
    }
    EXPECT_TRUE(h.logs().Texts(engine::LogLevel::Error).empty());
}

TEST_F(OlderFiles, TheRemovalKeepsADamagedFileUnderAnotherName) {
    const auto readable = NrbfWriter().Float("totalGold", 1).Bytes();
    Write("/player.saveGold", readable);
    Write("/player.saveStats", readable);
    Write("/player.saveChests", {0, 1, 0, 0});    // cut short: never imported
    Write("/player.saveChests.unreadable", {9});  // an earlier one keeps its place
    SaveSystem::DeleteOlderFiles();
    EXPECT_FALSE(engine::Storage::Exists(Path("/player.saveGold")));
    EXPECT_FALSE(engine::Storage::Exists(Path("/player.saveStats")));
    EXPECT_FALSE(engine::Storage::Exists(Path("/player.saveChests")));
    // The plain .unreadable name is already taken, so the copy gets the suffix -2 and both
    // contents survive.
    const auto kept = engine::Storage::ReadBytes(Path("/player.saveChests.unreadable-2"));
    ASSERT_TRUE(kept.ok) << kept.error;
    EXPECT_EQ(kept.content, (std::vector<std::uint8_t>{0, 1, 0, 0}));
    EXPECT_EQ(engine::Storage::ReadBytes(Path("/player.saveChests.unreadable")).content,
              std::vector<std::uint8_t>{9});
    // One damaged file does not hold up the removal: the flag is set just as when every file can
    // be read.
    EXPECT_TRUE(SaveAndLoad::onlyLoadNewSave);
    const auto warnings = h.logs().Texts(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves the reason after the colon open.
    EXPECT_EQ(warnings[0].rfind("Kept the unreadable older save file " + Path("/player.saveChests").string() +
                                    " as " + Path("/player.saveChests.unreadable-2").string() + ": ",
                                0),
              0u)
        << warnings[0];
}

// Files as the earlier game wrote them, read by the game's own start-up steps.
TEST(OlderFilesAtStartUp, TheGoldAndPassiveDamageFilesComeBackAsTheirDoubles) {
    testsupport::GameHarness game;
    NrbfWriter record;
    // Both files share this record. 123.5 and 7.25 are exact in binary, so the double fields can
    // be compared with plain equality after widening.
    record.Float("totalGold", 123.5f).Float("autoDamage", 7.25f).IntArray("achSaves", std::vector<int>(92));
    const auto bytes = record.Bytes();
    for (const char* name : {"/player.saveGold", "/player.saveAutoDamage"})
        ASSERT_TRUE(engine::Storage::WriteAtomic(engine::Storage::PathInDataFolder(name),
                                                 std::span<const std::uint8_t>(bytes))
                        .ok);
    // The files must be in place before this call, because they are read during start-up.
    game.StartGame(0.6f);
    EXPECT_EQ(UpdateGame::totalGoldHigher, 123.5);
    EXPECT_EQ(TotalGoldAmount::totalGold, 123.5f);
    EXPECT_EQ(HealthBar::autoDamage, 7.25f);
    EXPECT_EQ(HealthBar::newPassiveDamage, 7.25);
    EXPECT_TRUE(game.logs().Texts(engine::LogLevel::Error).empty());
}

}  // namespace
