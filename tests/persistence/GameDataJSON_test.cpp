// tests/persistence/GameDataJSON_test.cpp — the save record: its keys, new-game values and the
// copies between the record and the components' saved fields.
#include "persistence/GameDataJSON.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "chests/UnlockChests.h"
#include "core/ClickPower.h"
#include "core/HealthBar.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "loot/SpawnRewards.h"
#include "persistence/SaveAndLoad.h"
#include "persistence/SaveFields.h"
#include "prestige/PlayerLevel.h"
#include "prestige/SkillTree.h"
#include "records/Achievements.h"
#include "records/Stats.h"
#include "tests/support/SaveRecords.h"
#include "treasures/RareDropsCollected.h"
#include "treasures/RareTreasures.h"

namespace {

// One of every component with saved state, outside any scene.
struct AllSavers {
    // The saved values are class-wide fields, so these objects only provide the LoadData and
    // SaveData calls. Values loaded through one set of savers remain for the next test.
    SaveAndLoad saveAndLoad;
    TotalGoldAmount totalGoldAmount;
    UnlockChests unlockChests;
    RareDropsCollected rareDropsCollected;
    ClickPower clickPower;
    HealthBar healthBar;
    UseConsumable useConsumable;
    SpecialUpgradesButtons specialUpgradesButtons;
    PlayerLevel playerLevel;
    Stats stats;
    SpawnRewards spawnRewards;
    RareTreasures rareTreasures;
    SkillTree skillTree;
    Achievements achievements;
    UpdateGame updateGame;

    // The pointers refer to this struct's own members, so they must not outlive it. A new
    // component with saved state has to be added here too, or its keys go unchecked.
    std::vector<IDataPersistence*> All() {
        return {&saveAndLoad, &totalGoldAmount, &unlockChests,  &rareDropsCollected,
                &clickPower,  &healthBar,       &useConsumable, &specialUpgradesButtons,
                &playerLevel, &stats,           &spawnRewards,  &rareTreasures,
                &skillTree,   &achievements,    &updateGame};
    }
};

// Every key of the record filled with a value that differs from its new-game value and from its
// neighbours, so that a copy into the wrong field shows.
GameDataJSON DistinctRecord() {
    GameDataJSON data;
    for (const SaveField& field : SaveFields()) {
        // The position makes each number its own: the int at position 5 becomes -1005, the float
        // at 324 becomes 1324.25 and the double at 692 becomes 1692e40.
        const int n = field.position + 1000;
        switch (field.type) {
            case SaveType::Int:
                field.In<int>(data) = -n;
                break;
            case SaveType::Float:
                // A quarter is exact in binary, so the value is stored without rounding.
                field.In<float>(data) = n + 0.25f;
                break;
            case SaveType::Double:
                // Far above the float limit of about 3.4e38, so a double that passed through a
                // float on its way would come back changed.
                field.In<double>(data) = n * 1e40;
                break;
            case SaveType::Bool:
                field.In<bool>(data) = true;
                break;
            case SaveType::IntList: {
                auto& list = field.In<GameDataJSON::IntList>(data);
                // Three slots more than the 92 that are copied, so the tests can see that slots 92
                // to 94 are left alone.
                list.resize(95);
                for (int i = 0; i < 95; ++i) list[i] = i * 7 + 1;
                break;
            }
        }
    }
    // The chest count is held to the purchases there can be when it is loaded.
    data.timesPurchasedChests = 17;
    // A shop gem price below its start is mended when it is loaded, so these stay above it.
    data.keyGemPrice = 101;
    // The prices run from 101 to 120 without repeating, so two of them exchanged by a copy still
    // show.
    data.hammerGemPrice = 102;
    data.goldenTouchGemPrice = 103;
    data.lockPickgemPrice = 104;
    data.treasurebagGemPrice = 105;
    data.xpPotionGemPrice = 106;
    data.damagePotionGemPrice = 107;
    data.lootPotionGemPrice = 108;
    data.elixirGemPrice = 109;
    data.scrollGemPrice = 110;
    data.gauntletGemPrice = 111;
    data.relicGemPrice = 112;
    data.relicGemPrice2 = 113;
    data.miniChestGemPrice = 114;
    data.knifeGemPrice = 115;
    data.knifeGemPrice2 = 116;
    data.barrelGemPrice = 117;
    data.treasurePotionGemPrice = 118;
    data.treasurePotionGemPrice2 = 119;
    data.mimicChestGemPrice = 120;
    // A cursor's gem prices are held to 1 and up when they are loaded.
    for (const SaveField& field : SaveFields())
        if (field.owner == SaveOwner::ClickPower && field.type == SaveType::Int &&
            field.carried.ends_with("Price"))
            field.In<int>(data) = field.position + 1000;
    return data;
}

// The keys whose values differ, bit for bit.
std::vector<std::string> Differences(const GameDataJSON& a, const GameDataJSON& b) {
    std::vector<std::string> keys;
    for (const SaveField& field : SaveFields()) {
        // Comparing bits finds differences that the equals operator would hide, such as 0.0
        // against -0.0.
        const bool same = testsupport::SameFieldBits(field, a, b);
        if (!same) keys.emplace_back(field.key);
    }
    return keys;
}

TEST(GameDataJSONTable, HoldsTheKeysOfEachTypeInSixteenSections) {
    const auto fields = SaveFields();
    ASSERT_EQ(fields.size(), 778u);
    std::map<SaveType, int> types;
    std::set<std::string_view> keys;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Other checks use a position as an index into the table, which works only while the two
        // agree.
        EXPECT_EQ(fields[i].position, static_cast<int>(i));
        ++types[fields[i].type];
        // The insert reports false for a key already in the set, which catches duplicates.
        EXPECT_TRUE(keys.insert(fields[i].key).second) << fields[i].key;
        // The lookup has to return the table's own entry, not a copy, hence the comparison of
        // addresses.
        EXPECT_EQ(FindSaveField(fields[i].key), &fields[i]);
    }
    // The five counts add up to the 778 keys: 472 + 278 + 25 + 2 + 1.
    EXPECT_EQ(types[SaveType::Int], 472);
    EXPECT_EQ(types[SaveType::Float], 278);
    EXPECT_EQ(types[SaveType::Double], 25);
    EXPECT_EQ(types[SaveType::Bool], 2);
    EXPECT_EQ(types[SaveType::IntList], 1);
    EXPECT_EQ(FindSaveField("noSuchKey"), nullptr);

    // Sections are consecutive: the first position of each, then the end.
    const int starts[] = {0, 4, 5, 32, 100, 324, 325, 353, 462, 466, 508, 545, 578, 663, 692, 711, 778};
    // Section n runs from starts[n - 1] up to but not including starts[n]; section 4, for example,
    // covers positions 32 to 99. The last entry, 778, closes section 16.
    for (int section = 1; section <= 16; ++section) {
        for (int p = starts[section - 1]; p < starts[section]; ++p)
            EXPECT_EQ(fields[p].section, section) << fields[p].key;
    }
}

TEST(GameDataJSONTable, EachComponentCopiesItsOwnPositions) {
    // Positions of each component's keys, as ranges [first, last].
    struct Range {
        int first, last;
    };
    // Both ends of a range are included. The gaps in ClickPower's ranges at 171, 176 and 185 are
    // the three positions listed under Nobody, whose values stay in the record without a component
    // copying them.
    const std::map<SaveOwner, std::vector<Range>> expected{
        {SaveOwner::SaveAndLoad, {{0, 3}}},
        {SaveOwner::TotalGoldAmount, {{4, 4}}},
        {SaveOwner::UnlockChests, {{5, 31}}},
        {SaveOwner::RareDropsCollected, {{32, 99}}},
        {SaveOwner::ClickPower, {{100, 170}, {172, 175}, {177, 184}, {186, 323}, {694, 694}, {696, 697}}},
        {SaveOwner::HealthBar, {{324, 324}, {695, 695}}},
        {SaveOwner::UseConsumable, {{325, 352}}},
        {SaveOwner::SpecialUpgradesButtons, {{353, 461}, {698, 710}}},
        {SaveOwner::PlayerLevel, {{462, 465}}},
        {SaveOwner::Stats, {{466, 507}, {693, 693}}},
        {SaveOwner::SpawnRewards, {{508, 544}}},
        {SaveOwner::RareTreasures, {{545, 577}}},
        {SaveOwner::SkillTree, {{578, 662}}},
        {SaveOwner::Achievements, {{663, 691}}},
        {SaveOwner::UpdateGame, {{692, 692}, {711, 777}}},
        {SaveOwner::Nobody, {{171, 171}, {176, 176}, {185, 185}}},
    };
    std::map<int, SaveOwner> ownerAt;
    for (const auto& [owner, ranges] : expected)
        for (const Range& r : ranges)
            for (int p = r.first; p <= r.last; ++p) ownerAt[p] = owner;
    // A size of 778 shows that the ranges leave no gap. It also protects the loop below, where
    // operator[] on an absent position would quietly add a default owner.
    ASSERT_EQ(ownerAt.size(), 778u);

    int renamed = 0;
    for (const SaveField& field : SaveFields()) {
        EXPECT_EQ(field.owner, ownerAt[field.position]) << field.key << " at " << field.position;
        // A key has no field to copy to exactly when it belongs to nobody, so code that follows
        // state can rely on the owner to tell.
        EXPECT_EQ(field.state == nullptr, field.owner == SaveOwner::Nobody) << field.key;
        if (field.owner == SaveOwner::Nobody) continue;
        // The name a field would have if it were called like its key. For firstTimePlayed that is
        // SaveAndLoad.firstTimePlayed, but the key carries SaveAndLoad.firstClick, so it counts as
        // renamed.
        const std::string ownName = std::string(SaveOwnerName(field.owner)) + "." + std::string(field.key);
        if (field.carried != ownName) ++renamed;
    }
    EXPECT_EQ(renamed, 135);
}

TEST(GameDataJSONTable, KeysCarryTheNamedClassFields) {
    struct Case {
        const char* key;
        const char* carried;
        // An untyped address, because the fields in the list have different types and only their
        // identity is compared.
        const void* state;
    };
    const Case cases[] = {
        {"firstTimePlayed", "SaveAndLoad.firstClick", &SaveAndLoad::firstClick},
        {"totalStuffOnScreen", "SaveAndLoad.maximumStuffOnScreen", &SaveAndLoad::maximumStuffOnScreen},
        {"totalGold", "TotalGoldAmount.totalGold", &TotalGoldAmount::totalGold},
        {"purchasedChest2", "UnlockChests.boughtChest2", &UnlockChests::boughtChest2},
        {"pinkPlortCount", "RareDropsCollected.pinkPlostCount", &RareDropsCollected::pinkPlostCount},
        {"activeClickDamage", "ClickPower.clickPower", &ClickPower::clickPower},
        {"passiveClickPowerLvel", "ClickPower.passiveUpgradeLevel", &ClickPower::passiveUpgradeLevel},
        {"passiveDamage", "HealthBar.autoDamage", &HealthBar::autoDamage},
        {"passiveDamageTotal", "HealthBar.newPassiveDamage", &HealthBar::newPassiveDamage},
        {"totalGoldAmountNew", "UpdateGame.totalGoldHigher", &UpdateGame::totalGoldHigher},
        {"totalGoldAmountStatsNew", "Stats.totalGoldStatsDouble", &Stats::totalGoldStatsDouble},
        {"newElixirPRice", "SpecialUpgradesButtons.newElixirPRice", &SpecialUpgradesButtons::newElixirPRice},
        {"achSaves", "Achievements.achSaves", &Achievements::achSaves},
    };
    for (const auto& c : cases) {
        const SaveField* field = FindSaveField(c.key);
        // Has to stop the test on an unknown key, since the next lines use the pointer.
        ASSERT_NE(field, nullptr) << c.key;
        EXPECT_EQ(field->carried, c.carried);
        EXPECT_EQ(field->state, c.state) << c.key;
    }
}

TEST(GameDataJSONNewGame, HoldsTheNewGameValues) {
    const GameDataJSON data;
    EXPECT_EQ(data.achSaves, GameDataJSON::IntList(92, 0));
    EXPECT_FALSE(data.onlyLoadNewSave);
    EXPECT_FALSE(data.choseChickenReward);
    EXPECT_EQ(data.totalStuffOnScreen, 75);
    EXPECT_EQ(data.experienceNeeded, 250);
    EXPECT_EQ(data.activeDamageTotal, 1.0);
    EXPECT_EQ(data.activeDamagePriceTotal, 5.0);
    EXPECT_EQ(data.passiveDamagePriceTotal, 10.0);
    EXPECT_EQ(data.activeClickDamage, 1.0f);
    EXPECT_EQ(data.cursor1Level, 1);
    // The f suffix matters: 0.05 as a double is a different number from the float nearest to it,
    // and the comparison is exact.
    EXPECT_EQ(data.cursor1ActiveDamageBuff, 0.05f);
    EXPECT_EQ(data.miniChestTimer, 300);
    EXPECT_EQ(data.miniChestTimerIncrement, 4);
    // The keys that no component copies start at 0.
    EXPECT_EQ(data.cursor10QuartzPrice, 0);
    EXPECT_EQ(data.cursor11QuartzPrice, 0);
    EXPECT_EQ(data.cursor12QuartzPrice, 0);
    // Prices kept as single-precision values widened to double, and those kept as decimals.
    EXPECT_EQ(data.newGauntletPrice, 5.000000100204387e20);
    // These digits carry the float's rounding. The plain decimal 7.5e26 is another double and
    // would not compare equal.
    EXPECT_EQ(data.newElixirPRice, 7.49999972916372e26);
    EXPECT_EQ(data.newRelicPrice, 5.000000075237331e29);
    EXPECT_EQ(data.treasurePotionBuyPriceDouble, 6.900000195186525e37);
    EXPECT_EQ(data.gauntletPrice, 5e20f);
    EXPECT_EQ(data.elixirPrice, 7.5e26f);
    EXPECT_EQ(data.relicPrice, 5e29f);
    // The remaining prices are plain double literals, with no float rounding in them.
    EXPECT_EQ(data.knifeBuyPriceDouble, 2.5e46);
    EXPECT_EQ(data.mimicChestBuyPriceDouble, 4.8e16);
    EXPECT_EQ(data.barrelBuyPriceDouble, 6.5e10);
}

TEST(GameDataJSONNewGame, ComponentsStartAtTheRecordsNewGameValues) {
    // The class-wide fields start where a new record would put them.
    AllSavers savers;
    // Begins with odd values instead of a new record, so a key that no component writes keeps its
    // odd value and is reported. The fields are read before any test in this file has loaded
    // values into them; the tests that load come later.
    GameDataJSON fromFields = DistinctRecord();
    for (IDataPersistence* saver : savers.All()) saver->SaveData(fromFields);
    GameDataJSON expected;
    // The keys kept as read are not the components' to fill.
    expected.cursor10QuartzPrice = fromFields.cursor10QuartzPrice;
    // Nobody's keys keep their odd values through the save, so the expectation takes them over
    // from the result.
    expected.cursor11QuartzPrice = fromFields.cursor11QuartzPrice;
    expected.cursor12QuartzPrice = fromFields.cursor12QuartzPrice;
    // Slots beyond the 92 copied ones keep what the record held.
    expected.achSaves.resize(95);
    for (int i = 92; i < 95; ++i) expected.achSaves[i] = fromFields.achSaves[i];
    EXPECT_EQ(Differences(fromFields, expected), std::vector<std::string>{});
}

TEST(GameDataJSONCopies, LoadingThenSavingLeavesEveryKeyUnchanged) {
    AllSavers savers;
    const GameDataJSON source = DistinctRecord();
    // All components load before any of them saves, so two that shared a field by mistake would
    // overwrite each other and show up at the end.
    for (IDataPersistence* saver : savers.All()) saver->LoadData(source);

    // Spot checks on the fields themselves. A load and a save with the same mistake would cancel
    // out in the round trip, but not here.
    EXPECT_EQ(UnlockChests::boughtChest2, -1005);
    EXPECT_EQ(HealthBar::autoDamage, 1324.25f);
    EXPECT_EQ(UpdateGame::totalGoldHigher, 1692 * 1e40);
    // Slot 91 is the last one copied and holds 91 * 7 + 1 = 638.
    EXPECT_EQ(Achievements::achSaves[91], 91 * 7 + 1);

    // Into a record that already holds the source's kept keys, as the manager's one record does.
    GameDataJSON target = source;
    for (const SaveField& field : SaveFields()) {
        // Nobody's keys must keep the source's values, as no save brings them back. The list is
        // skipped because only part of it is reset, further down.
        if (field.owner == SaveOwner::Nobody || field.type == SaveType::IntList) continue;
        // Supplies the new-game value for each key, so a component that fails to save a key leaves
        // a visible difference from the source.
        GameDataJSON fresh;
        switch (field.type) {
            case SaveType::Int:
                field.In<int>(target) = field.In<int>(fresh);
                break;
            case SaveType::Float:
                field.In<float>(target) = field.In<float>(fresh);
                break;
            case SaveType::Double:
                field.In<double>(target) = field.In<double>(fresh);
                break;
            case SaveType::Bool:
                field.In<bool>(target) = field.In<bool>(fresh);
                break;
            case SaveType::IntList:
                break;
        }
    }
    // Clears only the 92 copied slots. The three after them keep the source's values and must
    // still have them after the save.
    std::fill(target.achSaves.begin(), target.achSaves.begin() + 92, 0);
    for (IDataPersistence* saver : savers.All()) saver->SaveData(target);
    EXPECT_EQ(Differences(target, source), std::vector<std::string>{});
}

TEST(GameDataJSONCopies, AShortAchievementArrayReadsAsZeros) {
    Achievements achievements;
    // Filled with 5 first, so that a slot the load skipped would show an old 5 instead of 0.
    Achievements::achSaves.fill(5);
    GameDataJSON data;
    // Only slots 0 to 2 have a value; the load must set slots 3 to 91 to 0 without reading past
    // the end of the list.
    data.achSaves = {1, 2, 3};
    achievements.LoadData(data);
    EXPECT_EQ(Achievements::achSaves[2], 3);
    EXPECT_EQ(Achievements::achSaves[3], 0);
    EXPECT_EQ(Achievements::achSaves[91], 0);

    Achievements::achSaves[91] = 9;
    achievements.SaveData(data);
    // Saving has lengthened the three-value list to the full 92. The assertion must stop the test
    // otherwise, as the next line reads slot 91.
    ASSERT_EQ(data.achSaves.size(), 92u);
    EXPECT_EQ(data.achSaves[91], 9);
}

}  // namespace
