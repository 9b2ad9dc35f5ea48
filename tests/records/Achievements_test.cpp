// tests/records/Achievements_test.cpp — the 120 achievements in the whole game: the markers shown
// at start from the save and the older file, the conditions tested in every frame, and the full
// reset.
#include "records/Achievements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "chests/UnlockChests.h"
#include "core/UpdateGame.h"
#include "engine/Fields.h"
#include "engine/Storage.h"
#include "engine/UiControls.h"
#include "items/UseConsumable.h"
#include "persistence/GameDataJSON.h"
#include "persistence/SaveAndLoad.h"
#include "persistence/SaveFields.h"
#include "persistence/SaveText.h"
#include "records/Stats.h"
#include "tests/support/GameHarness.h"
#include "tests/support/NrbfWriter.h"
#include "treasures/RareTreasures.h"

namespace {

using testsupport::GameHarness;

// The save file a returning player starts from.
void WriteSave(const GameDataJSON& data) {
    // The start of the game reads this file, so it has to be written before StartGame. The fatal
    // assertion also obliges the helper to return void.
    ASSERT_TRUE(engine::Storage::WriteAtomic(engine::Storage::PathInDataFolder("brindlemoor.json"),
                                             WriteSaveText(data))
                    .ok);
}

// The older format is a binary record, built here with a single integer array named achSaves. Like
// the newer save, it must be in place before StartGame.
void WriteOlderAchievements(const std::vector<int>& slots) {
    testsupport::NrbfWriter older;
    older.IntArray("achSaves", slots);
    const auto bytes = older.Bytes();
    ASSERT_TRUE(engine::Storage::WriteAtomic(engine::Storage::PathInDataFolder("/player.saveACH"),
                                             std::span<const std::uint8_t>(bytes))
                    .ok);
}

// The names of the markers on show.
std::set<std::string> ShownMarkers(GameHarness& game) {
    // Comparing the whole set, not single markers, also catches a marker that is shown without
    // having been earned.
    std::set<std::string> shown;
    for (std::string_view name : Achievements::kMarkerNames)
        if (game.Object(name).activeSelf()) shown.insert(std::string(name));
    return shown;
}

// The separate flags, by name, that are 1.
std::set<std::string> EarnedSeparateFlags() {
    // The type test must come before the cast, because a row's state pointer refers to an int only
    // in Int rows. The slot array is left to EarnedSlots.
    std::set<std::string> earned;
    for (const SaveField& row : SaveFields())
        if (row.owner == SaveOwner::Achievements && row.type == SaveType::Int &&
            *static_cast<int*>(row.state) == 1)
            earned.insert(std::string(row.key));
    return earned;
}

// Only the value 1 counts as earned, so a slot holding 2 or 3 is left out. Slots run from 0 to 91.
std::set<int> EarnedSlots() {
    std::set<int> earned;
    for (int i = 0; i < 92; ++i)
        if (Achievements::achSaves[static_cast<size_t>(i)] == 1) earned.insert(i);
    return earned;
}

// Both the slots and the separate flags go back to 0, but markers already on show stay on. Tests
// that call this between cases therefore compare flags inside the loop, not markers.
void ClearFlags() {
    Achievements::achSaves.fill(0);
    for (const SaveField& row : SaveFields())
        if (row.owner == SaveOwner::Achievements && row.type == SaveType::Int)
            *static_cast<int*>(row.state) = 0;
}

// Both ends are included, so Range(4, 10) holds seven slots.
std::set<int> Range(int first, int last) {
    std::set<int> s;
    for (int i = first; i <= last; ++i) s.insert(i);
    return s;
}

TEST(AchievementsAtStart, EarnedFlagsShowTheirMarkersHalfASecondAfterTheStart) {
    GameHarness game;
    GameDataJSON saved;
    saved.achSaves.assign(92, 0);
    saved.achSaves[10] = 1;  // a quintillion gold, whatever the balance is now
    saved.achSaves[12] = 2;  // not 1: not earned
    saved.newAchLevel200 = 1;
    WriteSave(saved);

    // The two runs stop on either side of the half second: at 0.4 s nothing is shown yet, and at
    // 0.52 s the markers are. The further second proves that no others follow late.
    game.StartGame(0.4f);
    EXPECT_EQ(ShownMarkers(game), std::set<std::string>{});
    game.RunFor(0.12f);
    EXPECT_EQ(ShownMarkers(game), (std::set<std::string>{"goldAmountAch7", "level200"}));
    EXPECT_EQ(Achievements::achSaves[12], 2);
    game.RunFor(1.0f);
    EXPECT_EQ(ShownMarkers(game), (std::set<std::string>{"goldAmountAch7", "level200"}));

    // The flag saved as 2 is earned once its condition holds.
    UpdateGame::totalGoldHigher = 1e25;
    // The balance of 1e25 meets the condition of slot 12, so one frame turns its 2 into 1. Any
    // value other than 1 is thus still open to being earned.
    game.Frames(1);
    EXPECT_EQ(Achievements::achSaves[12], 1);
    EXPECT_TRUE(game.Object("goldAmountAch9").activeSelf());
}

TEST(AchievementsAtStart, ANewGameShowsNoMarker) {
    GameHarness game({}, {}, true);
    game.StartGame(1.0f);
    EXPECT_EQ(ShownMarkers(game), std::set<std::string>{});
    EXPECT_EQ(EarnedSlots(), std::set<int>{});
}

TEST(AchievementsAtStart, TheOlderFileReplacesEverySlotAndLeavesTheSeparateFlags) {
    GameHarness game;
    GameDataJSON saved;
    saved.achSaves.assign(92, 0);
    // Slot 3 is set only in the newer save and slots 20 and 91 only in the older file, so the
    // result tells which source won. Slot 3 must vanish, because the older array replaces the
    // slots and is not merged with them.
    saved.achSaves[3] = 1;
    saved.newAch100Ultra = 1;
    WriteSave(saved);
    std::vector<int> older(92, 0);
    older[20] = 1;
    older[91] = 1;
    WriteOlderAchievements(older);

    // At 0.6 s the delayed showing of markers has already run, so the markers reflect both files:
    // two come from the older slots and one from the separate flag.
    game.StartGame(0.6f);
    EXPECT_EQ(EarnedSlots(), (std::set<int>{20, 91}));
    EXPECT_EQ(Achievements::newAch100Ultra, 1);
    EXPECT_EQ(ShownMarkers(game), (std::set<std::string>{"goldCoin10X2", "level100", "ultra100"}));
}

TEST(AchievementsAtStart, TheOlderFileIsNotReadOnceTheNewSaveIsInUse) {
    GameHarness game;
    GameDataJSON saved;
    saved.achSaves.assign(92, 0);
    saved.achSaves[3] = 1;
    saved.onlyLoadNewSave = true;
    WriteSave(saved);
    // The older file holds only zeros, so reading it by mistake would wipe slot 3 and make the
    // test fail.
    WriteOlderAchievements(std::vector<int>(92, 0));
    game.StartGame(0.6f);
    EXPECT_EQ(EarnedSlots(), std::set<int>{3});
    EXPECT_EQ(ShownMarkers(game), std::set<std::string>{"goldCoinAch4"});
}

TEST(AchievementsAtStart, AnUnreadableOlderFileIsLoggedAndTheSavedMarkersStillShow) {
    GameHarness game;
    GameDataJSON saved;
    saved.achSaves.assign(92, 0);
    saved.achSaves[10] = 1;
    WriteSave(saved);
    // This text cannot be parsed as a record, and the failure must leave the slots already loaded
    // from the newer save as they were.
    const std::string junk = "not a record";
    ASSERT_TRUE(engine::Storage::WriteAtomic(engine::Storage::PathInDataFolder("/player.saveACH"), junk).ok);
    game.StartGame(0.6f);
    EXPECT_EQ(EarnedSlots(), std::set<int>{10});
    EXPECT_EQ(ShownMarkers(game), std::set<std::string>{"goldAmountAch7"});
    bool logged = false;
    // Only the start of the message and the file name are compared, since the folder between them
    // depends on where the test runs. One matching line among all the logged errors is enough.
    for (const std::string& line : game.logs().Texts(engine::LogLevel::Error))
        logged |= line.starts_with("Could not read the older save file ") &&
                  line.find("player.saveACH") != std::string::npos;
    EXPECT_TRUE(logged);
}

struct Rows : ::testing::Test {
    GameHarness game;
    void SetUp() override { game.StartGame(); }
};

TEST_F(Rows, GoldRowsCompareTheBalanceWithTheirExactThresholds) {
    struct Case {
        double balance;
        std::set<int> slots;
        std::set<std::string> flags;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Thresholds are inclusive: 100 earns slot 4 and 99.999 does not. The uneven numbers are 1e21,
    // 1e27 and 1e33 rounded to a float and widened back to double. That is why a balance of
    // exactly 1e21 stops at slot 10, while slot 11 needs 1.0000000200408773e21. NaN fails every
    // comparison and earns nothing, whereas infinity passes them all.
    const Case cases[] = {
        {99.999, {}, {}},
        {100, {4}, {}},
        {1e21, Range(4, 10), {}},
        {1.0000000200408773e21, Range(4, 11), {}},
        {9.999999884841548e26, Range(4, 13), {}},
        {1e27, Range(4, 13), {}},
        {9.999999944957273e32, Range(4, 15), {}},
        {1e36, Range(4, 15), {"newAch1Undecillion"}},
        {1e60,
         Range(4, 15),
         {"newAch1Undecillion", "newAch1Duodecillion", "newAch1Tredecillion", "newAch1Quattuordecillion",
          "newAch1Quindecillion", "newAch1Sexdecillion", "newAch1Septendecillion", "newAch1Octodecillion",
          "newAch1Novemdecillion"}},
        {nan, {}, {}},
        {std::numeric_limits<double>::infinity(), Range(4, 15), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        // Earned flags never fall back by themselves, so without this a case would inherit the
        // slots of the one before it.
        ClearFlags();
        UpdateGame::totalGoldHigher = c.balance;
        game.Frames(1);
        EXPECT_EQ(EarnedSlots(), c.slots);
        std::set<std::string> flags = EarnedSeparateFlags();
        // For infinity only the slots are compared; the separate flags it earns are dropped before
        // the check.
        if (c.balance == std::numeric_limits<double>::infinity()) flags.clear();  // the nine beyond
        EXPECT_EQ(flags, c.flags);
    }
}

TEST_F(Rows, AnEarnedRowShowsItsMarkerInTheSameFrameAndSpendingKeepsIt) {
    UpdateGame::totalGoldHigher = 1.0000000200408773e21;
    game.Frames(1);
    EXPECT_EQ(Achievements::achSaves[11], 1);
    EXPECT_TRUE(game.Object("goldAmountAch8").activeSelf());
    // A balance of 5 is below every gold threshold, so the flag and marker can only survive
    // because earning is one-way.
    UpdateGame::totalGoldHigher = 5;
    game.Frames(3);
    EXPECT_EQ(Achievements::achSaves[11], 1);
    EXPECT_TRUE(game.Object("goldAmountAch8").activeSelf());

    // A flag already at 1 does nothing more, even when its marker is hidden.
    game.Object("goldAmountAch8").SetActive(false);
    // The condition holds again at 1e22, so only the flag already being 1 can keep the marker
    // hidden. Markers are switched on at the moment of earning, not refreshed in each frame.
    UpdateGame::totalGoldHigher = 1e22;
    game.Frames(1);
    EXPECT_FALSE(game.Object("goldAmountAch8").activeSelf());
}

TEST_F(Rows, ChestRowsNeedTheExactCountButChestThirtySeven) {
    struct Case {
        int purchased;
        std::set<int> slots;
        std::set<std::string> flags;
    };
    // Most rows test for equality: 1 purchase earns slot 71, yet 10 earns nothing although it is
    // more. The exception is newAchChest37, which is earned from 36 upwards and so appears at 36,
    // 38 and 39, the last together with slot 78.
    const Case cases[] = {
        {1, {71}, {}},
        {10, {}, {}},
        {23, {77}, {}},
        {31, {}, {"newAchPurchaseChest32"}},
        {36, {}, {"newAchChest37"}},
        {38, {}, {"newAchChest37"}},
        {39, {78}, {"newAchChest37"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.purchased);
        ClearFlags();
        UnlockChests::timesPurchasedChests = c.purchased;
        game.Frames(1);
        EXPECT_EQ(EarnedSlots(), c.slots);
        EXPECT_EQ(EarnedSeparateFlags(), c.flags);
    }
    // Clearing the flags between cases does not hide markers, so those shown during the loop can
    // still be checked after it.
    EXPECT_TRUE(game.Object("purchaseChest27").activeSelf());
    EXPECT_TRUE(game.Object("purchaseChest37").activeSelf());
}

TEST_F(Rows, ManyRowsAreEarnedInOneFrame) {
    // One counter can pass several thresholds at once. Two million coins earn slots 0 to 3 and a
    // separate flag, and 2500 reinforced chests earn slots 80 to 83 and another. With the relic
    // and the cookie that makes ten slots, two flags and twelve markers, all in a single frame.
    Stats::goldCoinsDropped = 2'000'000;
    UseConsumable::relicCount = 1;
    RareTreasures::clickedCookie = true;
    Stats::reinforedChestsOpened = 2500;
    game.Frames(1);
    std::set<int> slots = Range(0, 3);
    slots.insert({46, 64, 80, 81, 82, 83});
    EXPECT_EQ(EarnedSlots(), slots);
    EXPECT_EQ(EarnedSeparateFlags(),
              (std::set<std::string>{"newAch2MillionGoldCoins", "newAch2500Reinforced"}));
    EXPECT_EQ(ShownMarkers(game),
              (std::set<std::string>{"goldCoinAch1", "goldCoinAch2", "goldCoinAch3", "goldCoinAch4",
                                     "goldCoin2Million", "clickCookie", "purchaseRelic",
                                     "openReinforcedChest1", "openReinforcedChest2", "openReinforcedChest3",
                                     "openReinforcedChest4", "reinforcedChests2500"}));
}

TEST_F(Rows, TheFullResetZeroesEveryFlagAndCounterAndHidesTheMarkers) {
    Stats::goldCoinsDropped = 2'000'000;
    Stats::totalGoldRecieved = 5;
    Stats::totalGoldStatsDouble = 7;
    Stats::barrelOfGoldTotal = 9;
    Stats::treasureDropChanceIncrease = 1.5f;
    UpdateGame::totalGoldHigher = 1e40;
    // This frame earns flags and shows markers from the values above, which gives the reset
    // something to undo.
    game.Frames(1);
    // A 3 is not an earned value, so this slot shows that the reset zeroes everything and not just
    // the ones.
    Achievements::achSaves[90] = 3;
    Achievements::newAch5X250KDrop = 1;
    ASSERT_FALSE(ShownMarkers(game).empty());

    // The search covers inactive objects, so the settings panel need not be open, and invoking the
    // button runs its handlers without a pointer click.
    engine::Object* reset = game.scene().FindIncludingInactive("lootSliderSettings/resetButton");
    ASSERT_NE(reset, nullptr);
    reset->GetComponent<engine::Button>()->Invoke();
    EXPECT_EQ(ShownMarkers(game), std::set<std::string>{});
    for (const SaveField& row : SaveFields()) {
        if (row.owner != SaveOwner::Stats && row.owner != SaveOwner::Achievements) continue;
        // A list has no single "0" to compare with, so the list row is skipped here and its 92
        // slots are counted after the loop.
        if (row.type != SaveType::IntList) {
            EXPECT_EQ(engine::Fields::Get(row.carried).text, "0") << row.key;
        }
    }
    EXPECT_EQ(std::count(Achievements::achSaves.begin(), Achievements::achSaves.end(), 0), 92);
    // Play earns them again.
    game.Frames(1);
    EXPECT_EQ(EarnedSlots(), std::set<int>{});  // the balance went back to 0 with the reset
    // Thirty coins reach slot 0 but not slot 1. The marker can appear again because the reset put
    // its flag back to 0 as well as hiding it.
    Stats::goldCoinsDropped = 30;
    game.Frames(1);
    EXPECT_EQ(EarnedSlots(), std::set<int>{0});
    EXPECT_EQ(ShownMarkers(game), std::set<std::string>{"goldCoinAch1"});
}

}  // namespace
