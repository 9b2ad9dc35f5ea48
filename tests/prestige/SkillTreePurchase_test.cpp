// Buying skill-tree nodes in the whole game: the three gates and the phone's silent one, the
// payment and counters, the bought look, the refresh's derived values, the start-up from a save
// or an older file, and the missing-treasure button.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "chests/UnlockChests.h"
#include "core/ClickPower.h"
#include "core/UpdateGame.h"
#include "engine/Fields.h"
#include "engine/HtmlColor.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Storage.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "items/UseConsumable.h"
#include "persistence/GameDataJSON.h"
#include "persistence/SaveAndLoad.h"
#include "persistence/SaveText.h"
#include "prestige/PlayerLevel.h"
#include "prestige/PrestigeCatalogue.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/FieldSnapshot.h"
#include "tests/support/GameHarness.h"
#include "tests/support/NrbfWriter.h"
#include "treasures/RareDropsCollected.h"
#include "treasures/RareTreasures.h"

namespace {

using engine::Color;
using testsupport::GameHarness;

// Every class-wide value these tests touch, back to program start.
void ResetTree() {
    // The flags and prices are reached through the catalogue's pointers, so a node added there is
    // reset without a change here.
    for (const PrestigeNode& node : kPrestigeNodes) {
        *node.flag = 0;
        *node.priceField = 0;
    }
    SkillTree::isInSkillTree = false;
    // The neutral value of a factor; 0 would turn the sale price into nothing for the next test.
    SkillTree::soldTreasureBuff = 1;
    SkillTree::skillTreeTreasure6TreasureBag = 0;
    SkillTree::skillTreeSpecial4Double = 0;
    SkillTree::skillTreeLootPotionStack = SkillTree::skillTreeDamagePotionStack = 0;
    SkillTree::skillTreeXPPotionStack = SkillTree::skillTreeElixirStack = 0;
    SkillTree::startWithItemCount = 0;
    SkillTree::wholeNumberIncrement = 0;
    SkillTree::twoDecimalNumberIncrement = SkillTree::oneDecimalNumberIncrement = 0;
    PlayerLevel::skillPoints = 0;
    Stats::prestigeUpgradesPurchased = 0;
    // The archetype counters are reached through their table, like the flags above.
    for (const ArchetypeDefinition& a : kArchetypes) *a.counter = 0;
    PlaceMobileButtons::isMobile = false;
    PlaceMobileButtons::isPrestigeTooltipOpen = false;
    AudioManager::audioMuted = 0;
    UpdateGame::treasurePotionActive = false;
    RareTreasures::allTreasuresFound = false;
    UseConsumable::potionStack = false;
}

// The refresh writes cursor and item increments that no reset above covers: every field goes back.
using testsupport::FieldSnapshot;

// Counts the exact clip name, so "LevelUp" does not also count "LevelUp2".
int Count(const std::vector<std::string>& sounds, const std::string& clip) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip));
}

// Starts the game but leaves the skill tree phase closed, so that a test can try the gates itself.
// Buy() opens the phase when a test needs nodes.
class Purchase : public ::testing::Test {
protected:
    void SetUp() override {
        game.StartGame();
        tree = game.scene().FindComponent<SkillTree>(true);
        ASSERT_NE(tree, nullptr);
        // Drops what the start-up played, so that later counts cover only the test's own actions.
        game.ClearSounds();
    }
    // Runs while the game still exists; the members are destroyed after it, the game first and the
    // snapshot last.
    void TearDown() override { ResetTree(); }
    // Buys node after node through its handler, with points to spare.
    void Buy(int first, int last) {
        SkillTree::isInSkillTree = true;
        for (int n = first; n <= last; ++n) {
            // The balance is set to the price before each node, so points left from an earlier
            // step never help to pay.
            PlayerLevel::skillPoints = NodeAt(n).price;
            game.Get<engine::Button>(Entry(n, BranchOf(NodeAt(n)).widgets.buttons)).Invoke();
            ASSERT_EQ(*NodeAt(n).flag, 1) << NodeAt(n).name;
        }
    }
    // Turns a catalogue number into the name of a list entry. Steps start at 1 and lists at 0, so
    // node 1, the second crit node, gives critButtons[1]. The offset moves to a neighbouring
    // entry.
    static std::string Entry(int n, const char* list, int offset = 0) {
        return std::string(list) + "[" + std::to_string(NodeAt(n).step - 1 + offset) + "]";
    }

    // Must stay above the game, so that it is taken before the start-up changes anything and
    // outlives the game.
    FieldSnapshot snapshot;
    GameHarness game{GameSceneOptions{true}};
    SkillTree* tree = nullptr;
};

TEST_F(Purchase, TheGatesRefuseInTheirOrderAndOnlyAPhoneFrameBuysOnAPhone) {
    // One attempt to buy: the state it starts from, then what it must lead to.
    struct Case {
        const char* what;
        bool inPhase;
        int points;
        int node;  // crit 1 (13) or crit 2 (70, needs crit 1)
        // Whether the game runs as on a phone, and whether a node's tooltip frame is open there.
        bool phone, frameOpen;
        // Goes into audioMuted, where 1 lets sounds play and 0 silences them.
        int sound;
        bool bought;
        // Whether the error sound must be heard. It is the only thing that tells a refusal with a
        // sound from the phone's silent one.
        bool error;
    };
    // The rows also fix the order of the gates. On a phone with no frame open, 5 points are too
    // few for a price of 13, yet no error sounds, so the frame is checked before the points. With
    // the frame open the same 5 points do give the error.
    const Case cases[] = {
        {"outside a phase", false, 1000, 0, false, false, 1, false, true},
        {"outside a phase, sound off", false, 1000, 0, false, false, 0, false, false},
        {"one point short", true, 12, 0, false, false, 1, false, true},
        {"prerequisite missing", true, 1000, 1, false, false, 1, false, true},
        {"a phone with no frame open", true, 1000, 0, true, false, 1, false, false},
        {"a phone with no frame open, too few points", true, 5, 0, true, false, 1, false, false},
        {"a phone frame, too few points", true, 5, 0, true, true, 1, false, true},
        {"exactly the price", true, 13, 0, false, false, 1, true, false},
        {"exactly the price in a phone frame", true, 13, 0, true, true, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes back what the case before may have bought, so the cases do not depend on their
        // order.
        ResetTree();
        game.Frames(1);
        // The reset has just zeroed the prices, which the set-up writes only at the start. Left at
        // 0 they would let 12 points pass the price check.
        for (int n = 0; n < kSkillTreeNodeCount; ++n) *NodeAt(n).priceField = NodeAt(n).price;
        SkillTree::isInSkillTree = c.inPhase;
        PlayerLevel::skillPoints = c.points;
        PlaceMobileButtons::isMobile = c.phone;
        PlaceMobileButtons::isPrestigeTooltipOpen = c.frameOpen;
        AudioManager::audioMuted = c.sound;
        game.ClearSounds();
        // A refusal makes no draw; a purchase draws its sound.
        game.harness().SetStrictRandom(!c.bought);
        // One value is scripted for the one draw that a purchase makes for its sound.
        if (c.bought) game.harness().ScriptInts({1});
        game.Get<engine::Button>(c.node == 0 ? "critButtons[0]" : "critButtons[1]").Invoke();
        // Strictness ends here, so the frame run for the next case may draw freely.
        game.harness().SetStrictRandom(false);
        // Adding both flags also catches the wrong node being bought.
        EXPECT_EQ(SkillTree::crit1Bought + SkillTree::crit2Bought, c.bought ? 1 : 0);
        // A purchase in the table has exactly 13 points, so it ends at 0; a refusal must leave the
        // balance as it was.
        EXPECT_EQ(PlayerLevel::skillPoints, c.bought ? 0 : c.points);
        EXPECT_EQ(Stats::prestigeUpgradesPurchased, c.bought ? 1 : 0);
        EXPECT_EQ(Stats::clickerUpgradePurchased, c.bought ? 1 : 0);
        EXPECT_EQ(Count(game.Sounds(), "Error"), c.error ? 1 : 0);
    }
}

TEST_F(Purchase, ABoughtNodeTakesItsTintOpensTheNextAndSounds) {
    // The frame is made faint first, so that the alpha of 1 checked below must come from the
    // purchase.
    game.Get<engine::Image>("critUpgrade[0]/critUpgrade[0]Frame").SetAlpha(0.45f);
    AudioManager::audioMuted = 1;
    // The draw picks the clip: 2 gives LevelUp2, whose count is checked below.
    game.harness().ScriptInts({2});
    Buy(0, 0);
    game.harness().ExpectScriptUsed();
    // #FFCBC5: (1, 0.796078, 0.772549, 1).
    EXPECT_EQ(game.Get<engine::Image>("critUpgrade[0]").color(), (Color{1, 203 / 255.0f, 197 / 255.0f, 1}));
    EXPECT_EQ(game.Get<engine::Image>("critUpgrade[0]/critUpgrade[0]Frame").color().a, 1);
    EXPECT_FALSE(game.Get<engine::Button>("critButtons[0]").interactable());
    // Lock 0 belongs to the second node, since the first has nothing before it. Buying crit 1
    // therefore clears lock 0 and shows icon 1.
    EXPECT_FALSE(game.Object("critLocks[0]").activeSelf());
    EXPECT_TRUE(game.Object("critIcons[1]").activeSelf());
    EXPECT_TRUE(game.Object("critUnlocked[0]").activeSelf());
    EXPECT_EQ(Count(game.Sounds(), "LevelUp2"), 1);

    // With sound off the draw is still made, and nothing plays.
    AudioManager::audioMuted = 0;
    game.ClearSounds();
    // Scripted although nothing will play. Skipping the draw when sound is off would shift the
    // later random values between players with and without sound.
    game.harness().ScriptInts({3});
    Buy(1, 1);
    game.harness().ExpectScriptUsed();
    EXPECT_TRUE(game.Sounds().empty());
    // A lounger node shows its marker through the refresh; the last node of a branch opens
    // nothing further.
    Buy(16, 19);
    EXPECT_TRUE(game.Object("autoClickerUnlocked[3]").activeSelf());
    EXPECT_EQ(Stats::loungerUpgradesPurchased, 4);
    // Two crit nodes and four auto clickers; the total counts purchases of all archetypes.
    EXPECT_EQ(Stats::prestigeUpgradesPurchased, 6);
}

TEST_F(Purchase, ASecondCallOfABoughtNodesHandlerChangesNothing) {
    // Bought up to the fourth node, so that the handler called again below belongs to a node that
    // is already paid for.
    Buy(62, 65);
    SkillTree::isInSkillTree = true;
    // Plenty of points, so that only the node's own flag can be what stops a second purchase.
    PlayerLevel::skillPoints = 1000;
    const int bought = Stats::prestigeUpgradesPurchased;
    const int hoarder = Stats::hoarderUpgradeesPurchased;
    // Called directly first, then through the button, so the handler has to refuse by itself and
    // not lean on a button that is switched off.
    tree->BuyStrongerSpecial4();
    game.Get<engine::Button>("strongerSpecialButtons[3]").Invoke();
    EXPECT_EQ(PlayerLevel::skillPoints, 1000);
    EXPECT_EQ(Stats::prestigeUpgradesPurchased, bought);
    EXPECT_EQ(Stats::hoarderUpgradeesPurchased, hoarder);
}

TEST_F(Purchase, TheRefreshDerivesTheRowsOfTheLastBoughtNode) {
    Buy(12, 14);  // active cursor 1 to 3: the active cursor 2 row
    Buy(28, 32);  // auto cursor 1 to 5: the auto cursor 5 row
    Buy(57, 61);  // level special 1 to 5: the level special 5 row
    // The checks run twice, after the purchases and after one more refresh, and must find the same
    // numbers.
    auto check = [] {
        using C = ClickPower;
        // Cursors 19 to 21 take these increments from the refresh, not from a raise made by the
        // node itself.
        EXPECT_EQ(C::cursor19ActiveDamageIncrement, 5);
        EXPECT_EQ(C::cursor19CritChanceIncrement, 1);
        EXPECT_EQ(C::cursor19CritDamageIncrement, 10);
        EXPECT_EQ(C::cursor20ActiveDamageIncrement, 11);
        EXPECT_EQ(C::cursor20CritChanceIncrement, 0.6f);
        EXPECT_EQ(C::cursor20CritDamageIncrement, 12);
        EXPECT_EQ(C::cursor21ActiveDamageIncrement, 13);
        EXPECT_EQ(C::cursor21CritChanceIncrement, 0.9f);
        EXPECT_EQ(C::cursor21CritDamageIncrement, 13);
        // The passive increments come from the auto cursor branch and sit beside the active ones
        // without touching them.
        EXPECT_EQ(C::cursor19PassiveDamageIncrement, 10);
        EXPECT_EQ(C::cursor20PassiveDamageIncrement, 20);
        EXPECT_EQ(C::cursor21PassiveDamageIncrement, 26);
        using U = UpdateGame;
        // These belong to the level special branch and live in another class, but the same refresh
        // writes them.
        EXPECT_EQ(U::knifeDropChanceIncrement, 0.003f);
        EXPECT_EQ(U::treasurePotionDropChanceIncrement, 0.006f);
        EXPECT_EQ(U::mimicPositiveBiffChanceIncrement, 4);
        EXPECT_EQ(U::mimicNegativeBuffChanceIncrement, 4);
        EXPECT_EQ(U::mimicChestTimerIncrement, 9);
        EXPECT_EQ(U::knifeTimerIncrement, 2);
        EXPECT_EQ(U::treasurePotionTimerIncrement, 3);
        EXPECT_EQ(U::barrelGoldValueIncrement, 0.2f);
    };
    check();
    // The refresh has to assign and not add: adding would turn the 5 of cursor 19 into 10 here,
    // and the increments would grow with each later purchase.
    tree->SomethingAllUpgradesDo();
    check();
}

TEST_F(Purchase, StrongerSpecialFourKeepsARunningTreasurePotionsShare) {
    Buy(62, 65);
    EXPECT_EQ(SkillTree::skillTreeSpecial4Double, 10);
    // The potion starts: its +25 must survive the next purchase's refresh.
    UpdateGame::treasurePotionActive = true;
    // 10 from the node plus 25 from the potion.
    SkillTree::skillTreeSpecial4Double = 35;
    // Buying any node runs the refresh, which without the check for a running potion would put the
    // value back to 10.
    Buy(66, 66);
    EXPECT_EQ(SkillTree::skillTreeSpecial4Double, 35);
    UpdateGame::treasurePotionActive = false;
    // Once the potion has ended, the refresh writes the plain 10 again, so the 25 cannot stay
    // behind.
    tree->SomethingAllUpgradesDo();
    EXPECT_EQ(SkillTree::skillTreeSpecial4Double, 10);
}

TEST_F(Purchase, TheMissingTreasureButtonOpensOnlyAfterEveryUpgrade) {
    auto& button = game.Get<engine::Button>("RareTreasureButton");
    auto shown = [&](const char* name) { return game.Object(name).activeSelf(); };
    // The counter is set by hand instead of buying each node. One short of the 89 nodes in the
    // catalogue must still keep the button closed.
    Stats::prestigeUpgradesPurchased = 88;
    tree->SomethingAllUpgradesDo();
    EXPECT_FALSE(button.interactable());
    EXPECT_TRUE(shown("treasureButtonLockIcon"));

    // The last upgrade swaps the two hover texts, takes the lock away and shows the price.
    Stats::prestigeUpgradesPurchased = 89;
    tree->SomethingAllUpgradesDo();
    EXPECT_TRUE(button.interactable());
    EXPECT_TRUE(shown("treasureHoverUnlocked"));
    EXPECT_TRUE(shown("treasureButtonPriceText"));
    EXPECT_FALSE(shown("treasureHoverNotUnlocked"));
    EXPECT_FALSE(shown("treasureButtonLockIcon"));

    // Finding all treasures outranks the upgrade count: at 89 the button closes again, and the
    // price gives way to the full-percentage text.
    RareTreasures::allTreasuresFound = true;
    tree->SomethingAllUpgradesDo();
    EXPECT_FALSE(button.interactable());
    EXPECT_FALSE(shown("treasureHoverUnlocked"));
    EXPECT_FALSE(shown("treasureButtonPriceText"));
    EXPECT_TRUE(shown("hudredPercentText"));
    EXPECT_TRUE(shown("allTreasuresHover"));
}

// A gem sold before the start-up has derived the sale factor pays its plain price; drops 7
// makes every later sale pay five times.
TEST(SkillTreeSale, AGemSoldBeforeTheSetUpPaysItsPriceAndDropsSevenFiveTimes) {
    GameHarness game(GameSceneOptions{true});
    // Stops at 0.1 s, before the delayed set-up. The fixture is not used here because its start-up
    // would already have gone past that moment.
    game.StartGame(0.1f);
    UnlockChests::currentSellPrice = 7;
    // The factor still has its start value of 1, so the gem pays 7 and not 0.
    EXPECT_EQ(RareDropsCollected::PriceOfOne(1), 7);
    // Brings the game to about 0.7 s, past the set-up that writes the prices.
    game.RunFor(0.6f);
    SkillTree::isInSkillTree = true;
    for (int n = 42; n <= 48; ++n) {
        PlayerLevel::skillPoints = NodeAt(n).price;
        game.Get<engine::Button>("dropsButtons[" + std::to_string(n - 42) + "]").Invoke();
    }
    EXPECT_EQ(SkillTree::soldTreasureBuff, 5);
    // 7 times the factor of 5.
    EXPECT_EQ(RareDropsCollected::PriceOfOne(1), 35);
    // The sell price is not among the values ResetTree covers, so it is put back by hand.
    UnlockChests::currentSellPrice = 1;
    ResetTree();
}

// --- Start-up --------------------------------------------------------------------------------

std::filesystem::path KeptFolder(const char* name) {
    // One folder per process: test programs of other build folders may run at the same time.
    const auto folder =
        std::filesystem::path(::testing::TempDir()) / (std::string(name) + "-" + std::to_string(getpid()));
    // A process number can come round again, so a folder left by an earlier run is emptied before
    // use.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Frames until the skill tree's delayed set-up has written the prices.
void UntilPricesAreSet(GameHarness& game) {
    // The price of crit 1 is never 0 once written, which makes it the sign that the set-up has
    // run. The limit of 60 frames ends the wait if it does not, and the checks after it then fail.
    for (int i = 0; i < 60 && SkillTree::crit1Price == 0; ++i) game.Frames(1);
}

TEST(SkillTreeStartUp, ASavedTreeDerivesItsValuesAndShowsItsNodesAt034Seconds) {
    testsupport::Harness::Options options;
    options.dataFolder = KeptFolder("brindlemoor-tree-start");
    GameDataJSON saved;
    saved.firstTimePlayed = 1;
    // Only flags are saved here, whole chains from the first node on. The values that follow from
    // them are left out, so the start-up has to derive them.
    saved.drops1Bought = saved.drops2Bought = saved.drops3Bought = saved.drops4Bought = 1;
    saved.drops5Bought = saved.drops6Bought = saved.drops7Bought = 1;
    saved.strongerSpecial1Bought = saved.strongerSpecial2Bought = saved.strongerSpecial3Bought = 1;
    saved.strongerSpecial4Bought = saved.strongerSpecial5Bought = 1;
    saved.startWithItem1Bought = saved.startWithItem2Bought = saved.startWithItem3Bought = 1;
    saved.startWithItem4Bought = 1;
    ASSERT_TRUE(
        engine::Storage::WriteAtomic(options.dataFolder / "brindlemoor.json", WriteSaveText(saved)).ok);
    {
        // The inner block ends this game before its values are reset and a second one is started
        // on the same folder.
        GameHarness game(GameSceneOptions{true}, options);
        // Sound is switched on, so that the silence checked below shows the set-up plays nothing
        // and is not just muted.
        AudioManager::audioMuted = 1;
        // Stops just before the set-up at 0.34 s, to see the prices and derived values still at
        // their start.
        game.StartGame(0.3f);
        EXPECT_EQ(SkillTree::crit1Price, 0);
        EXPECT_EQ(game.Text("critTextPricesText[0]"), "0");
        EXPECT_EQ(SkillTree::soldTreasureBuff, 1);
        game.ClearSounds();
        UntilPricesAreSet(game);
        EXPECT_TRUE(UseConsumable::potionStack || SkillTree::skillTreeXPPotionStack == 2);
        EXPECT_EQ(SkillTree::soldTreasureBuff, 5);
        EXPECT_EQ(SkillTree::skillTreeTreasure6TreasureBag, 1);
        // The same value that buying the five nodes one after another gives, so a loaded tree and
        // a bought one agree.
        EXPECT_EQ(SkillTree::wholeNumberIncrement, 4);
        EXPECT_EQ(SkillTree::twoDecimalNumberIncrement, 0.05f);
        EXPECT_EQ(SkillTree::oneDecimalNumberIncrement, 0.5f);
        EXPECT_EQ(SkillTree::skillTreeLootPotionStack, 2);
        EXPECT_EQ(SkillTree::skillTreeDamagePotionStack, 2);
        EXPECT_EQ(SkillTree::skillTreeXPPotionStack, 2);
        EXPECT_EQ(SkillTree::skillTreeElixirStack, 2);
        EXPECT_EQ(SkillTree::skillTreeSpecial4Double, 10);
        EXPECT_EQ(SkillTree::startWithItemCount, 5);
        // Any of the three purchase sounds would mean that a node restored from the save was
        // treated as newly bought.
        EXPECT_EQ(Count(game.Sounds(), "LevelUp") + Count(game.Sounds(), "LevelUp2") +
                      Count(game.Sounds(), "LevelUp3"),
                  0);
        EXPECT_EQ(game.Text("critTextPricesText[0]"), "13");
        EXPECT_EQ(game.Text("goldPricesText[8]"), "1600");
        EXPECT_EQ(game.Text("startWithPricesText[3]"), "100");
        EXPECT_TRUE(game.Object("treasureUnlocked[6]").activeSelf());
        EXPECT_FALSE(game.Object("dropsLockes[5]").activeSelf());
        EXPECT_TRUE(game.Object("dropsIcons[5]").activeSelf());
        EXPECT_FALSE(game.Object("strongerSpecialLockes[4]").activeSelf());
        // Five nodes are bought, so the sixth is open and only the lock in front of the seventh is
        // left.
        EXPECT_TRUE(game.Object("strongerSpecialLockes[5]").activeSelf());
        EXPECT_FALSE(game.Get<engine::Button>("startWithButtons[3]").interactable());
        EXPECT_EQ(game.Get<engine::Image>("dropsUpgrades[0]").color(), *engine::ParseHtmlColor("#FFF773"));
        // Crit 1 is not in the save, so its button must stay usable while those of the bought
        // nodes are off.
        EXPECT_TRUE(game.Get<engine::Button>("critButtons[0]").interactable());
        game.RunFor(2);  // through the first save
    }
    // Clears the static flags, so that the second game can get them only from the file.
    ResetTree();
    {
        // The flags survive a save and a restart.
        GameHarness again(GameSceneOptions{true}, options);
        again.StartGame();
        EXPECT_EQ(SkillTree::drops7Bought, 1);
        EXPECT_EQ(SkillTree::startWithItem4Bought, 1);
        // A node that was never bought must not come back as bought after the restart.
        EXPECT_EQ(SkillTree::crit1Bought, 0);
    }
    ResetTree();
    std::filesystem::remove_all(options.dataFolder);
}

TEST(SkillTreeStartUp, ANewGameLeavesTheDerivedValuesAtTheirStart) {
    GameHarness game(GameSceneOptions{true});
    game.StartGame();
    EXPECT_EQ(SkillTree::soldTreasureBuff, 1);
    EXPECT_EQ(SkillTree::wholeNumberIncrement, 0);
    EXPECT_EQ(SkillTree::skillTreeElixirStack, 0);
    EXPECT_EQ(SkillTree::startWithItemCount, 0);
    EXPECT_FALSE(SkillTree::isInSkillTree);
    // The prices are written for all nodes, whether or not anything has been bought.
    for (int n = 0; n < kSkillTreeNodeCount; ++n) EXPECT_EQ(*NodeAt(n).priceField, NodeAt(n).price);
    EXPECT_FALSE(game.Object("critUnlocked[0]").activeSelf());
    EXPECT_FALSE(game.Get<engine::Button>("RareTreasureButton").interactable());
    ResetTree();
}

// The older tree file: its 74 fields at 0.34 s; not read once the new save is in use; a damaged
// one is logged and the set-up goes on.
TEST(SkillTreeStartUp, TheOlderFileGivesItsSeventyFourFieldsOnce) {
    // Leaves out 11 of the tree's 73 nodes, which lie at the ends of their branches: active 7,
    // auto damage 8, auto cursor 5, gold 8 and 9, drops 7, xp 7 and 8, level special 5, and
    // stronger special 6 and 7.
    const std::vector<std::string> flags = {"crit1",
                                            "crit2",
                                            "crit3",
                                            "crit4",
                                            "crit5",
                                            "active1",
                                            "active2",
                                            "active3",
                                            "active4",
                                            "active5",
                                            "active6",
                                            "activeCursor1",
                                            "activeCursor2",
                                            "activeCursor3",
                                            "activeCursor4",
                                            "autoClicker1",
                                            "autoClicker2",
                                            "autoClicker3",
                                            "autoClicker4",
                                            "autoDamage1",
                                            "autoDamage2",
                                            "autoDamage3",
                                            "autoDamage4",
                                            "autoDamage5",
                                            "autoDamage6",
                                            "autoDamage7",
                                            "autoCursor1",
                                            "autoCursor2",
                                            "autoCursor3",
                                            "autoCursor4",
                                            "gold1",
                                            "gold2",
                                            "gold3",
                                            "gold4",
                                            "gold5",
                                            "gold6",
                                            "gold7",
                                            "drops1",
                                            "drops2",
                                            "drops3",
                                            "drops4",
                                            "drops5",
                                            "drops6",
                                            "xp1",
                                            "xp2",
                                            "xp3",
                                            "xp4",
                                            "xp5",
                                            "xp6",
                                            "levelSpecial1",
                                            "levelSpecial2",
                                            "levelSpecial3",
                                            "levelSpecial4",
                                            "strongerSpecial1",
                                            "strongerSpecial2",
                                            "strongerSpecial3",
                                            "strongerSpecial4",
                                            "strongerSpecial5",
                                            "startWithItem1",
                                            "startWithItem2",
                                            "startWithItem3",
                                            "startWithItem4"};
    // Guards the list itself: a name lost from it would otherwise only mean one check fewer.
    ASSERT_EQ(flags.size(), 62u);
    testsupport::NrbfWriter older;
    for (const std::string& f : flags) older.Int(f + "Bought", 1);
    // Two flags that the older file's fields do not include. They are written with a 1 on purpose,
    // to show below that they are ignored.
    older.Int("drops7Bought", 1).Int("xp7Bought", 1);
    // Values the nodes built up are stored beside the flags, and must be taken over as they stand.
    older.Float("skillTreeCritChance", 3.8f).Float("skillTreeGold", 139).Int("crit4CritGoldChance", 11);
    older.Float("autoClicksPerSecond", 0.125f);

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        // Marks the main save as the only one to load, which must keep the older file from being
        // read.
        bool onlyNewSave;
        // Whether the older file's values are expected to arrive in the game.
        bool read;
    };
    const Case cases[] = {{"readable", older.Bytes(), false, true},
                          {"the new save in use", older.Bytes(), true, false},
                          {"damaged", {0, 1, 2, 3}, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::Harness::Options options;
        // The three cases share a name; the folder is emptied each time, so no case finds the
        // files of the one before.
        options.dataFolder = KeptFolder("brindlemoor-tree-older");
        GameDataJSON saved;
        saved.firstTimePlayed = 1;
        saved.onlyLoadNewSave = c.onlyNewSave;
        ASSERT_TRUE(
            engine::Storage::WriteAtomic(options.dataFolder / "brindlemoor.json", WriteSaveText(saved)).ok);
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the game looks for it.
        std::ofstream(options.dataFolder / "player.saveSkillTree", std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()),
                   static_cast<std::streamsize>(c.bytes.size()));
        {
            GameHarness game(GameSceneOptions{true}, options);
            game.StartGame(0.3f);
            // At 0.3 s the older file has not been read yet, even in the readable case.
            EXPECT_EQ(SkillTree::crit1Bought, 0);
            UntilPricesAreSet(game);
            for (const std::string& f : flags)
                EXPECT_EQ(engine::Fields::Get("SkillTree." + f + "Bought").text, c.read ? "1" : "0") << f;
            // Still 0 although the file held a 1.
            EXPECT_EQ(SkillTree::drops7Bought, 0);
            EXPECT_EQ(SkillTree::xp7Bought, 0);
            EXPECT_EQ(SkillTree::skillTreeCritChance, c.read ? 3.8f : 0);
            EXPECT_EQ(SkillTree::skillTreeGold, c.read ? 139 : 0);
            EXPECT_EQ(SkillTree::crit4CritGoldChance, c.read ? 11 : 0);
            EXPECT_EQ(SkillTree::autoClicksPerSecond, c.read ? 0.125f : 0);
            // The set-up runs on whatever the file held.
            EXPECT_EQ(game.Text("critTextPricesText[0]"), "13");
            EXPECT_EQ(game.Text("startWithPricesText[3]"), "100");
            // Derived from the start-with flags: the 5 shows that the set-up ran after the older
            // file was read, not before.
            EXPECT_EQ(SkillTree::startWithItemCount, c.read ? 5 : 0);
            const bool logged = !game.logs().Texts(engine::LogLevel::Error).empty();
            // Only the damaged file may log an error. Passing over the older file because the new
            // save is in use is a normal path.
            EXPECT_EQ(logged, std::string(c.what) == "damaged");
        }
        // Clears the flags and prices but not the four values set to 0 by name below. Those would
        // carry over from the readable case into the next one.
        ResetTree();
        for (const char* f :
             {"skillTreeCritChance", "skillTreeGold", "crit4CritGoldChance", "autoClicksPerSecond"})
            engine::Fields::Set(std::string("SkillTree.") + f, "0");
        // The second case leaves this static set, so it is put back for the tests that follow.
        SaveAndLoad::onlyLoadNewSave = false;
        std::filesystem::remove_all(options.dataFolder);
    }
}

}  // namespace
