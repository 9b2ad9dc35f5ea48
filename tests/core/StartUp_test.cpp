// tests/core/StartUp_test.cpp — what the damage and gold components do at start-up: the new-game
// values, the re-equipped cursor, the adventurer defaults, the one-time import of the older save
// files, and the saved chest count held in range.
#include <gtest/gtest.h>

#include <optional>

#include "chests/SelectChests.h"
#include "chests/UnlockChests.h"
#include "core/ClickPower.h"
#include "core/HealthBar.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Fields.h"
#include "engine/Storage.h"
#include "localization/Localization.h"
#include "persistence/GameDataJSON.h"
#include "persistence/SaveAndLoad.h"
#include "persistence/SaveSystem.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::GameHarness;

// GoogleTest builds a new fixture, and with it a new GameHarness, for each test. Tests that need
// particular saved state call StartUp on the inner harness, assign the static game fields, and
// only then advance time with RunFor. That order matters: the start-up steps under test run during
// RunFor and must find the assigned values already in place.
struct StartUp : ::testing::Test {
    GameHarness game;

    // The older file exists; the reader gives `data`, or fails when there is none.
    void OlderFile(const char* name) {
        // The word "older" is only filler, because the readers installed by the tests never open
        // the file; what counts is that it exists at this path. A failed ASSERT leaves this helper
        // only, so the calling test carries on with the failure recorded.
        ASSERT_TRUE(engine::Storage::WriteAtomic(engine::Storage::PathInDataFolder(name), "older").ok);
    }
    // The reader is static and outlives the test, and one test installs a lambda that holds a
    // reference to a local variable. Clearing it here keeps later tests from calling into a dead
    // stack frame.
    void TearDown() override { SaveSystem::reader = nullptr; }
};

TEST_F(StartUp, ANewGameEndsWithTheNewGameDamageAndItsTexts) {
    game.StartGame();
    EXPECT_EQ(ClickPower::newActiveDamage, 1);
    EXPECT_EQ(ClickPower::newActiveDamagePrice, 5);
    EXPECT_EQ(HealthBar::newPassiveDamage, 0);
    EXPECT_EQ(ClickPower::newPassiveDamagePrice, 10);
    EXPECT_EQ(ClickPower::activeUpgradeLevel, 0);
    EXPECT_EQ(ClickPower::passiveUpgradeLevel, 0);
    auto& power = game.Get<ClickPower>("ClickPower");
    EXPECT_EQ(power.activeIncrease, 0.32f);
    EXPECT_EQ(power.passiveIncrease, 0.6f);
    EXPECT_TRUE(power.playSound);
    // Displayed texts are compared whole, including colour tags, spacing and trailing blanks, so
    // any change to the wording or number format has to be repeated here.
    EXPECT_EQ(game.Text("currentlyEquippedText"), "Equipped = <color=red>NONE");
    EXPECT_EQ(game.Text("activeDamageText"), "1.00 CLICK DAMAGE  <color=green>(+0.32)<color=green>");
    EXPECT_EQ(game.Text("passiveDamagePerSecond"), "0DPS: <color=green>(+0.15)");
    EXPECT_EQ(game.Text("damagePerSecondText"), "DPS: <color=green>0.00");
    EXPECT_EQ(game.Text("activeDamagePriceText"), "PRICE: 5 GOLD");
    EXPECT_EQ(game.Text("passiveDamagePriceText"), "PRICE: 10 GOLD");
    EXPECT_EQ(game.Text("topActiveDamage"), "1 Active damage");
    EXPECT_EQ(game.Text("topPassiveDamage"), "0 DPS");
    EXPECT_EQ(game.Text("topCritChance"), "0% Crit chance ");
    EXPECT_EQ(game.Text("topCritDamage"), "0% Crit damage ");
    EXPECT_EQ(game.Text("chest1HealtchText"), "20");
    EXPECT_EQ(game.Text("goldAmountText"), "0");
    EXPECT_TRUE(game.Get<HealthBar>("HealthBar").waitForUpdate);
    EXPECT_FALSE(SelectChests::chestNotUnlocked);
    EXPECT_TRUE(UpdateGame::isBarrelEmpty);
    EXPECT_EQ(UpdateGame::reinforced5Price, 500);
    EXPECT_EQ(UpdateGame::greaterLoot3Price, 185);
    EXPECT_EQ(UpdateGame::newChests6Price, 750);
    EXPECT_TRUE(game.logs().Texts(engine::LogLevel::Error).empty());
}

TEST_F(StartUp, OnlyTheFirstSavedCursorIsEquippedAgain) {
    game.harness().StartUp();
    // Two cursors are flagged as equipped at once. After the run the flag of cursor 7 is still 1
    // and that of cursor 12 has been cleared to 0.
    ClickPower::cursor7Equipped = 1;
    ClickPower::cursor12Equipped = 1;
    game.RunFor(0.6f);
    EXPECT_EQ(ClickPower::cursor7Equipped, 1);
    EXPECT_EQ(ClickPower::cursor12Equipped, 0);
}

TEST_F(StartUp, TheAdventurerDefaultsFollowWhatWasBought) {
    game.harness().StartUp();
    // With the first upgrade bought and the second not, the gold value 20 and prestige chance 0.4
    // survive, while chest health goes from 8 to 10 and XP from 9 to 3. The mimic timer of 45 is
    // raised to 60.
    UpdateGame::reinforced1Bought = 1;
    UpdateGame::reinforced2Bought = 0;
    UpdateGame::reinforcedChestGoldIncrease = 20;
    UpdateGame::reinforcedPrestigeChanceIncrease = 0.4f;
    UpdateGame::reinforcedChestHealth = 8;
    UpdateGame::reinforcedXPIncrease = 9;
    UpdateGame::mimicChestTimer = 45;
    game.RunFor(0.32f);
    EXPECT_EQ(UpdateGame::reinforcedChestGoldIncrease, 20);
    EXPECT_EQ(UpdateGame::reinforcedPrestigeChanceIncrease, 0.4f);
    EXPECT_EQ(UpdateGame::reinforcedChestHealth, 10);
    EXPECT_EQ(UpdateGame::reinforcedXPIncrease, 3);
    EXPECT_EQ(UpdateGame::mimicChestTimer, 60);
    EXPECT_TRUE(UpdateGame::changeBarrelTexture);
}

TEST_F(StartUp, ASavedMimicTimerAboveAMinuteStays) {
    game.harness().StartUp();
    // Paired with the previous test this shows that 60 is a lower limit and not a fixed value: 45
    // becomes 60, but 75 is kept.
    UpdateGame::mimicChestTimer = 75;
    game.RunFor(0.32f);
    EXPECT_EQ(UpdateGame::mimicChestTimer, 75);
}

TEST_F(StartUp, TheOlderFilesReplaceWhatTheSaveGave) {
    OlderFile("/player.saveClickPower");
    OlderFile("/player.saveAutoDamage");
    OlderFile("/player.saveGold");
    // One reader serves all three older files and picks the data by file name without its folder;
    // the last branch answers for the gold file.
    SaveSystem::reader = [](const std::filesystem::path& path, std::string&) -> std::optional<GameData> {
        GameData data;
        if (path.filename() == "player.saveClickPower") {
            // Keys are the older save's names and can differ from the fields they fill:
            // cursor3CritChanceBuff ends up in cursor3CritChance. The cursor19Level entry of 6 is
            // a decoy that the import must ignore, leaving that level at 1.
            data.members = {{"activeClickDamage", 2.5f},  {"activeClickDamagePrice", 30.0f},
                            {"activeClickPowerLevel", 7}, {"cursor18Level", 4},
                            {"cursor19Level", 6},         {"cursor3CritChanceBuff", 1.5f}};
        } else if (path.filename() == "player.saveAutoDamage") {
            data.members = {{"autoDamage", 7.5f}};
        } else {
            data.members = {{"totalGold", 123.5f}};
        }
        return data;
    };
    game.harness().StartUp();
    // These values play the part of the newer save. They differ from the older files' values, so
    // the checks below can pass only if the import overwrote them: 1e9 becomes 123.5 and 40
    // becomes 2.5.
    UpdateGame::totalGoldHigher = 1e9;
    ClickPower::newActiveDamage = 40;
    game.RunFor(0.6f);
    // Fractions such as 2.5, 7.5 and 123.5 are exact in binary, so they compare equal after
    // passing between float and double.
    EXPECT_EQ(ClickPower::newActiveDamage, 2.5);
    EXPECT_EQ(ClickPower::newActiveDamagePrice, 30);
    EXPECT_EQ(ClickPower::activeUpgradeLevel, 7);
    EXPECT_EQ(ClickPower::cursor18Level, 4);
    EXPECT_EQ(ClickPower::cursor3CritChance, 1.5f);
    EXPECT_EQ(ClickPower::cursor19Level, 1);  // the older files have no cursors 19 to 21
    EXPECT_EQ(HealthBar::newPassiveDamage, 7.5);
    EXPECT_EQ(HealthBar::autoDamage, 7.5f);
    EXPECT_EQ(UpdateGame::totalGoldHigher, 123.5);
    EXPECT_EQ(TotalGoldAmount::totalGold, 123.5f);
}

TEST_F(StartUp, OlderFilesAreIgnoredOnceTheNewSaveIsInUse) {
    OlderFile("/player.saveAutoDamage");
    bool read = false;
    SaveSystem::reader = [&read](const std::filesystem::path&, std::string&) -> std::optional<GameData> {
        read = true;
        // Returning a valid but empty record keeps an unexpected call from looking like a read
        // failure; the captured flag alone reveals it.
        return GameData{};
    };
    game.harness().StartUp();
    // Set after StartUp but before time advances, so the flag is in force when the import step is
    // reached.
    SaveAndLoad::onlyLoadNewSave = true;
    game.RunFor(0.6f);
    EXPECT_FALSE(read);
}

// An older file that cannot be read is logged and skipped; the rest of each start-up step runs.
TEST_F(StartUp, AnUnreadableOlderFileSkipsOnlyItsImport) {
    for (const char* name : {"/player.saveClickPower", "/player.saveAutoDamage", "/player.saveGold"})
        OlderFile(name);
    SaveSystem::reader = [](const std::filesystem::path&, std::string& error) -> std::optional<GameData> {
        // The reader reports failure through an empty optional and puts the reason in the error
        // argument, which must reach the log.
        error = "the file is damaged";
        return std::nullopt;
    };
    game.harness().StartUp();
    UpdateGame::totalGoldHigher = 50;
    // A large passive damage makes the chest visibly lose health within the short run, proving
    // that the step continued past its failed import.
    HealthBar::newPassiveDamage = 100;
    // Past the start chest's set-up, during which passive damage pauses.
    game.RunFor(0.8f);
    const auto errors = game.logs().Texts(engine::LogLevel::Error);
    // One error is expected for each of the three unreadable files. The loop then searches for the
    // reason as a substring, so the log message may add its own context around it.
    EXPECT_EQ(errors.size(), 3u);
    for (const std::string& e : errors) EXPECT_NE(e.find("the file is damaged"), std::string::npos) << e;
    EXPECT_EQ(UpdateGame::totalGoldHigher, 50);
    auto& bar = game.Get<HealthBar>("HealthBar");
    EXPECT_TRUE(bar.waitForUpdate);
    EXPECT_LT(HealthBar::chest1Health, 20);  // passive damage runs
    auto& power = game.Get<ClickPower>("ClickPower");
    EXPECT_TRUE(power.playSound);
    EXPECT_EQ(game.Text("currentlyEquippedText"), Localization::equippedNONE);
    EXPECT_FALSE(game.Text("activeDamageText").empty());
}

TEST_F(StartUp, AMissingOlderFileIsNeitherReadNorAnError) {
    game.StartGame();
    EXPECT_TRUE(game.logs().Texts(engine::LogLevel::Error).empty());
}

TEST(SavedChests, TheSavedPurchaseCountIsHeldToTheThirtyNinePurchases) {
    struct Case {
        int saved;
        int loaded;
    };
    UnlockChests chests;
    // The cases cover a count above the range (57 becomes 39), both limits, a value inside that
    // must pass unchanged, and a negative one (-2 becomes 0).
    for (const Case c : {Case{57, 39}, Case{39, 39}, Case{12, 12}, Case{0, 0}, Case{-2, 0}}) {
        GameDataJSON record;
        record.timesPurchasedChests = c.saved;
        chests.LoadData(record);
        EXPECT_EQ(UnlockChests::timesPurchasedChests, c.loaded) << c.saved;
    }
}

TEST(FieldRegistry, TheChestsFieldsAreReachableByName) {
    GameHarness game;
    game.StartGame();
    EXPECT_EQ(engine::Fields::Get("HealthBar.chest1Health").text, "20");
    // Set takes its value as text and converts it to the field's type; the next line reads the
    // static directly to confirm that the game's own variable changed.
    EXPECT_TRUE(engine::Fields::Set("UpdateGame.KnifeActive", "true").ok);
    EXPECT_TRUE(UpdateGame::KnifeActive);
    EXPECT_EQ(engine::Fields::Get("SelectChests.chest1Active").text, "true");
    EXPECT_EQ(engine::Fields::Get("ClickPower.a1").text, "0.32");
}

}  // namespace
