// The adventurer upgrades in the whole game: the purchase gates and the bought-twice guard, the
// effects on the chests' values, the bought and reset looks, the special chests' texts in their
// languages, and the phone's node frame that buys them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/UpdateGame.h"
#include "engine/Object.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "localization/Localization.h"
#include "prestige/PlayerLevel.h"
#include "prestige/PrestigeCatalogue.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::GameHarness;

// The adventurer nodes, numbers 73 to 88, are bought in a started game through their own buttons,
// and the effects are read from static fields, labels, images and recorded sounds. Because that
// state is static, ResetAll runs before the game starts and again after each test. ButtonOf turns
// a node number into the name of its button, and Buy uses it to purchase a range in order.
// Adventurer sets up the desktop layout; PhoneFrame builds on it for the phone, where a tap first
// opens a frame and a second button makes the purchase.
void ResetAll() {
    for (const PrestigeNode& node : kPrestigeNodes) *node.flag = 0;
    using U = UpdateGame;
    U::reinforcedPrestigeChanceIncrease = 0;
    U::reinforcedChestHealth = 10;
    U::reinforcedChestGoldIncrease = 12;
    U::reinforcedXPIncrease = 3;
    U::enchantedGoldenChestChance = U::bossChestChance = 0;
    U::enchantedGoldenChestHealth = U::bossChestHealth = U::enchantedGoldenChestTreasureDrops = 0;
    U::bossChestGoldCoinsDrops = U::bossChestGoldValue = U::enchantedGoldenChestXPDrops = 0;
    U::bossChestXPDrops = 0;
    SkillTree::isInSkillTree = SkillTree::isInsideskillTree = false;
    PlayerLevel::skillPoints = 0;
    Stats::prestigeUpgradesPurchased = Stats::adventurereUpgradesPurchased = 0;
    for (const ArchetypeDefinition& a : kArchetypes) *a.counter = 0;
    PlaceMobileButtons::isPrestigeTooltipOpen = false;
    PlaceMobileButtons::isFoldPhone = false;
    AudioManager::audioMuted = 0;
    Localization::EnglishLanguageChosen = Localization::RussianLanguageChosen = 0;
    Localization::JapaneseLanguageChosen = Localization::ChineseLanguageChosen = 0;
    Localization::KoreanLanguageChosen = 0;
}

// A purchase may play any one of these three clips, so tests accept the set instead of a fixed
// name.
bool IsLevelUp(const std::string& clip) {
    return clip == "LevelUp" || clip == "LevelUp2" || clip == "LevelUp3";
}

// The button list entry of adventurer node n.
std::string ButtonOf(int n) {
    // Adventurer branches are numbered after the skill tree's, so subtracting
    // kSkillTreeBranchCount gives an index from 0 to 2. Steps count from 1 and list entries from
    // 0: node 76 is step 4 of the first branch and gives reinforcedButtons[3].
    const char* lists[] = {"reinforcedButtons", "greaterLootButtons", "newChestsButtons"};
    return std::string(lists[NodeAt(n).branch - kSkillTreeBranchCount]) + "[" +
           std::to_string(NodeAt(n).step - 1) + "]";
}

class Adventurer : public ::testing::Test {
protected:
    explicit Adventurer(bool desktop = true) : game(GameSceneOptions{desktop}) {}
    // The order matters. ResetAll clears the language and the phase flag, so English is chosen
    // after it and before StartGame, which writes the texts, and isInSkillTree is set last. Sounds
    // made during start-up are dropped so that tests see only their own.
    void SetUp() override {
        ResetAll();
        Localization::EnglishLanguageChosen = 1;
        game.StartGame();
        update = &game.Get<UpdateGame>("UpdateGame");
        game.ClearSounds();
        SkillTree::isInSkillTree = true;
    }
    void TearDown() override { ResetAll(); }
    // Buys nodes first..last through their buttons with exactly their price.
    void Buy(int first, int last) {
        // Nodes must be bought in ascending order, since a node whose predecessor is missing is
        // refused. Handing out exactly the price lets the zero balance below prove the amount
        // charged: node 73 gets 15 points and leaves 0.
        for (int n = first; n <= last; ++n) {
            PlayerLevel::skillPoints = NodeAt(n).price;
            game.Get<engine::Button>(ButtonOf(n)).Invoke();
            // A failed check leaves only this helper, so the calling test goes on with its own
            // assertions.
            ASSERT_EQ(*NodeAt(n).flag, 1) << NodeAt(n).name;
            ASSERT_EQ(PlayerLevel::skillPoints, 0);
        }
    }

    GameHarness game;
    UpdateGame* update = nullptr;
};

TEST_F(Adventurer, TheStartWritesThePricesAndTheReinforcedDefaults) {
    // The list runs from node 73 to node 88 across the three branches: five prices, five prices,
    // then six.
    const std::vector<std::string> expected = {"15",  "65",  "175", "250", "500", "10",  "50",  "185",
                                               "300", "360", "50",  "50",  "125", "200", "350", "750"};
    const char* lists[] = {"reinforcedTextPricesText", "greaterLootTextPricesText",
                           "newChestsTextPricesText"};
    for (int n = 73; n <= 88; ++n) {
        // Price labels are indexed like the buttons, by branch and by step minus one.
        const std::string name = std::string(lists[NodeAt(n).branch - kSkillTreeBranchCount]) + "[" +
                                 std::to_string(NodeAt(n).step - 1) + "]";
        EXPECT_EQ(game.Text(name), expected[static_cast<size_t>(n - 73)]) << name;
        // Nothing reaches a price at 0 points.
        EXPECT_EQ(game.Get<engine::Label>(name).color(), engine::Color::Red()) << name;
    }
}

TEST_F(Adventurer, RefusalsSoundAnErrorAndChangeNothing) {
    struct Case {
        const char* what;
        bool inPhase;
        int points, node;
        bool phone, frameOpen;
        bool error;
    };
    // Node 73 costs 15, so 14 points is the closest miss. The two phone cases fix the order of the
    // checks: with too few points the error sounds even though no frame is open, while with enough
    // points the missing frame refuses the purchase silently.
    const Case cases[] = {
        {"outside a prestige", false, 1000, 73, false, false, true},
        {"one point short", true, 14, 73, false, false, true},
        {"reinforced 2 before reinforced 1", true, 1000, 74, false, false, true},
        {"a phone with no frame open", true, 1000, 73, true, false, false},
        {"a phone with no frame open, too few points", true, 5, 73, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SkillTree::isInSkillTree = c.inPhase;
        PlayerLevel::skillPoints = c.points;
        PlaceMobileButtons::isMobile = c.phone;
        PlaceMobileButtons::isPrestigeTooltipOpen = c.frameOpen;
        AudioManager::audioMuted = 1;
        game.ClearSounds();
        game.harness().SetStrictRandom(true);  // a refusal draws no sound
        game.Get<engine::Button>(ButtonOf(c.node)).Invoke();
        game.harness().SetStrictRandom(false);
        // ResetAll does not restore isMobile, so it is put back here before a later case or test
        // can see it.
        PlaceMobileButtons::isMobile = false;
        EXPECT_EQ(UpdateGame::reinforced1Bought + UpdateGame::reinforced2Bought, 0);
        EXPECT_EQ(PlayerLevel::skillPoints, c.points);
        EXPECT_EQ(Stats::prestigeUpgradesPurchased + Stats::adventurereUpgradesPurchased, 0);
        // 12 is the starting value from ResetAll, so the upgrade's effect was not applied either.
        EXPECT_EQ(UpdateGame::reinforcedChestGoldIncrease, 12);
        EXPECT_EQ(game.Sounds(), c.error ? std::vector<std::string>{"Error"} : std::vector<std::string>{});
    }
}

TEST_F(Adventurer, TheReinforcedBranchAndABoughtNodeBoughtAgain) {
    AudioManager::audioMuted = 1;
    // This buys the whole reinforced branch, all five nodes, so the values below are the sum of
    // its effects.
    Buy(73, 77);
    EXPECT_EQ(UpdateGame::reinforcedChestHealth, 8);
    EXPECT_EQ(UpdateGame::reinforcedChestGoldIncrease, 85);
    EXPECT_EQ(UpdateGame::reinforcedXPIncrease, 11);
    EXPECT_EQ(UpdateGame::reinforcedPrestigeChanceIncrease, 1.89999998f);
    EXPECT_EQ(Stats::prestigeUpgradesPurchased, 5);
    EXPECT_EQ(Stats::adventurereUpgradesPurchased, 5);
    // Adventurer purchases count towards the overall total and their own archetype, not towards
    // the clicker's.
    EXPECT_EQ(Stats::clickerUpgradePurchased, 0);
    // One level-up sound per purchase, drawn after the refresh.
    const std::vector<std::string> sounds = game.Sounds();
    EXPECT_EQ(sounds.size(), 5u);
    EXPECT_TRUE(std::all_of(sounds.begin(), sounds.end(), IsLevelUp));
    EXPECT_EQ(game.Text("reinforcedChestHealthHover"), "-Reinforced chests have <color=red>8X health");
    EXPECT_EQ(game.Text("reinforcedChestInfoText"),
              "Reinforced chests have 8X health, give 85X gold and 11X XP.");

    // The bought look: not clickable, marker shown, tinted, the next node opened.
    const auto& image = game.Get<engine::Image>("reinforcedUpgrades[4]");
    // The colour channels are compared with a small tolerance because the expected numbers are
    // rounded decimals.
    EXPECT_NEAR(image.color().r, 1, 1e-6);
    EXPECT_NEAR(image.color().g, 0.717647f, 1e-6);
    EXPECT_NEAR(image.color().b, 0.423529f, 1e-6);
    EXPECT_EQ(image.color().a, 1);
    EXPECT_FALSE(game.Get<engine::Button>("reinforcedButtons[0]").interactable());
    EXPECT_TRUE(game.Object("reinforcedUnlocked[2]").activeSelf());
    EXPECT_FALSE(game.Object("reinforcedLocks[3]").activeSelf());
    EXPECT_TRUE(game.Object("reinforcedIcons[3]").activeSelf());

    // A handler called again for a bought node pays nothing and changes nothing.
    PlayerLevel::skillPoints = 100;
    // The handler is called directly because the button is no longer interactable after the
    // purchase, and a click would not test the handler's own guard.
    update->BuyReinforced1Upgrade();
    // 100 points would easily cover the price of 15, so only the node being bought already can
    // explain that nothing is paid.
    EXPECT_EQ(PlayerLevel::skillPoints, 100);
    EXPECT_EQ(UpdateGame::reinforcedChestGoldIncrease, 85);
    EXPECT_EQ(UpdateGame::reinforcedPrestigeChanceIncrease, 1.89999998f);
    EXPECT_EQ(Stats::prestigeUpgradesPurchased, 5);

    // The reset gives the not-bought look and keeps the flags; the next refresh restores it.
    update->ResetPrestigeUpgredes();
    EXPECT_TRUE(game.Object("reinforcedLocks[3]").activeSelf());
    EXPECT_FALSE(game.Object("reinforcedIcons[3]").activeSelf());
    EXPECT_FALSE(game.Object("reinforcedUnlocked[2]").activeSelf());
    EXPECT_TRUE(game.Get<engine::Button>("reinforcedButtons[0]").interactable());
    // image still refers to the same object, so the change made by the reset is visible through
    // it.
    EXPECT_EQ(image.color(), (engine::Color{1, 1, 1, 0.45f}));
    // Only the image itself is half-transparent; its frame keeps the bought alpha.
    EXPECT_EQ(game.Get<engine::Image>("reinforcedUpgrades[4]Frame").color().a, 1);
    EXPECT_EQ(UpdateGame::reinforced5Bought, 1);
    // This refresh works from the flags, which the reset left at 1, and so brings back the bought
    // look without another purchase.
    update->SomethingAllUpgradesDo();
    EXPECT_FALSE(game.Object("reinforcedLocks[3]").activeSelf());
    EXPECT_NEAR(image.color().g, 0.717647f, 1e-6);
}

TEST_F(Adventurer, TheNewChestsBranchAndItsTexts) {
    Buy(83, 83);
    // The enchanted chest's chance is stored as the distance from 100: 99.8 stands for the 0.20%
    // shown in the text, and the later 98.6 for 1.40%.
    EXPECT_EQ(UpdateGame::enchantedGoldenChestChance, 99.8f);
    EXPECT_EQ(game.Text("enchantedGoldenChestInfoText")
                  .rfind("0.20% Spawn chance. \nEnchanted golden chests have 35X health, drops 20 treasures "
                         "and 6X XP.",
                         0),
              0u);
    // The boss chest has not been bought yet, so its label still shows the hint to purchase it.
    EXPECT_EQ(game.Text("bossChestInfoText"), Localization::purchaseTheBossChest);

    Buy(84, 86);
    // At this stage the chest drops 30 coins of two kinds; the later nodes raise that to 35 and
    // leave only the 25X kind, which also changes the sentence.
    EXPECT_EQ(game.Text("bossChestHoverGoldCoinDrop"),
              "-<color=yellow>30 Gold coins<color=white> will drop, all which are <color=yellow>10X and 25X "
              "gold coins.");
    EXPECT_EQ(game.Text("bossChestInfoText").rfind("0.25% Spawn chance.", 0), 0u);

    Buy(87, 88);
    // The literal is the float nearest to the result of the stepwise calculation, which is not the
    // one nearest to 98.6, so the extra digits are needed for equality.
    EXPECT_EQ(UpdateGame::enchantedGoldenChestChance, 98.600006f);
    // Unlike the enchanted chest's chance, this one is stored as the percentage itself: 0.8 is
    // shown as 0.80%.
    EXPECT_EQ(UpdateGame::bossChestChance, 0.80000001f);
    EXPECT_EQ(game.Text("enchantedGoldenChestInfoText").rfind("1.40% Spawn chance.", 0), 0u);
    EXPECT_EQ(game.Text("bossChestInfoText")
                  .rfind("0.80% Spawn chance.\nBoss chests have 100X health. Gold coins are worth 5X gold. "
                         "Boss chests "
                         "drops 35 gold coins, all which are 25X gold coins.",
                         0),
              0u);
    EXPECT_EQ(
        game.Text("bossChestHoverGoldCoinDrop"),
        "-<color=yellow>35 Gold coins<color=white> will drop, all which are<color=yellow> 25X gold coins.");

    // Another language: its block alone writes the labels.
    Localization::EnglishLanguageChosen = 0;
    // English is switched off first, so exactly one language is chosen when SetInfoText runs. The
    // labels do not follow the flags by themselves; the call is needed after each change.
    Localization::RussianLanguageChosen = 1;
    update->SetInfoText();
    EXPECT_EQ(game.Text("bossChestHoverGoldCoinDrop"),
              "-Выпадет35 золотых монет, все из которых – 25X золотые монеты");
    EXPECT_EQ(game.Text("bossChestInfoText").rfind("0.80% SШанс появления.", 0), 0u);
    Localization::RussianLanguageChosen = 0;
    // The Russian flag is cleared before this one is set, for the same reason.
    Localization::JapaneseLanguageChosen = 1;
    update->SetInfoText();
    EXPECT_EQ(game.Text("bossChestHoverGoldCoinDrop"), "35金貨は25X金貨であるすべて、ドロップされます");
}

TEST_F(Adventurer, WithNoLanguageOnlyThePurchaseHintsAreWritten) {
    Localization::EnglishLanguageChosen = 0;
    // The marker text shows which labels SetInfoText writes: one it skips still reads "old"
    // afterwards.
    for (const char* label : {"reinforcedChestHealthHover", "reinforcedChestInfoText",
                              "enchantedGoldenChestInfoText", "bossChestInfoText", "bossChestHoverXP"})
        game.Get<engine::Label>(label).SetText("old");
    update->SetInfoText();
    EXPECT_EQ(game.Text("reinforcedChestHealthHover"), "old");
    EXPECT_EQ(game.Text("reinforcedChestInfoText"), "old");
    EXPECT_EQ(game.Text("bossChestHoverXP"), "old");
    // Neither special chest is bought here, and the hint for an unbought chest does not depend on
    // a chosen language.
    EXPECT_EQ(game.Text("enchantedGoldenChestInfoText"), Localization::purchaseTheEnchanted);
    EXPECT_EQ(game.Text("bossChestInfoText"), Localization::purchaseTheBossChest);
}

// The phone layout: a tap opens a node's frame, whose buy button buys it.
class PhoneFrame : public Adventurer {
protected:
    // Passing false for desktop gives the phone layout.
    PhoneFrame() : Adventurer(false) {}
    // The base set-up has to come first: it resets the flags set here and starts the game that the
    // phone pointer is taken from.
    void SetUp() override {
        Adventurer::SetUp();
        phone = &game.Get<PlaceMobileButtons>("PlaceMobileButtons");
        SkillTree::isInsideskillTree = true;
        AudioManager::audioMuted = 1;
    }
    engine::Object& Frame(int n) { return game.Object("toolTipFrames[" + std::to_string(n) + "]"); }
    PlaceMobileButtons* phone = nullptr;
};

TEST_F(PhoneFrame, ATapOpensTheFrameOfAReachableNode) {
    // The phone mode comes from the scene option alone; nothing in this fixture sets isMobile.
    ASSERT_TRUE(PlaceMobileButtons::isMobile);
    // Node 1 needs node 0: the click sounds and nothing opens.
    game.Get<engine::Button>("critButtons[1]").Invoke();
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"UIClick1"});
    EXPECT_FALSE(PlaceMobileButtons::isPrestigeTooltipOpen);
    EXPECT_FALSE(Frame(1).activeSelf());

    // Node 76 is the fourth reinforced node, so the three before it are marked as bought directly,
    // without spending points.
    UpdateGame::reinforced1Bought = UpdateGame::reinforced2Bought = UpdateGame::reinforced3Bought = 1;
    struct Case {
        const char* what;
        bool fold, inside, bought;
        engine::Vector3 framePos;
        float frameScale;
        bool buyShown;
        float closeY;
    };
    // The buy button appears only inside a prestige and for a node not yet bought. Where it is
    // hidden, the close button moves from y -65 to 0. A fold phone changes just the frame: y drops
    // from 20 to 10 and the scale from 2.4 to 1.95.
    const Case cases[] = {
        {"inside a prestige", false, true, false, {54, 20, 0}, 2.4f, true, -65},
        {"on a fold phone", true, true, false, {54, 10, 0}, 1.95f, true, -65},
        {"a bought node", false, true, true, {54, 20, 0}, 2.4f, false, 0},
        {"the view-only screen", false, false, false, {54, 20, 0}, 2.4f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceMobileButtons::isFoldPhone = c.fold;
        SkillTree::isInsideskillTree = c.inside;
        // The flag is written in every case, so the bought state of the third case does not carry
        // over into the fourth.
        UpdateGame::reinforced4Bought = c.bought ? 1 : 0;
        game.Get<engine::Button>("reinforcedButtons[3]").Invoke();  // node 76
        EXPECT_TRUE(PlaceMobileButtons::isPrestigeTooltipOpen);
        EXPECT_EQ(phone->prestigeFrameNumber, 76);
        EXPECT_TRUE(game.Object("darkPrestigeUpgeade").activeSelf());
        engine::Object& frame = Frame(76);
        EXPECT_TRUE(frame.activeSelf());
        EXPECT_EQ(frame.transform().localPosition(), c.framePos);
        EXPECT_EQ(frame.transform().localScale(), (engine::Vector3{c.frameScale, c.frameScale, 0}));
        engine::Object& close = game.Object("closePrestigeFrameBtn");
        engine::Object& buy = game.Object("purchasePrestigeUpgradeBtn");
        // There is one close button and one buy button for all frames; opening a frame makes them
        // its children, so their positions are relative to that frame.
        EXPECT_EQ(close.parent(), &frame);
        EXPECT_EQ(close.transform().localPosition(), (engine::Vector3{-117, c.closeY, 0}));
        EXPECT_EQ(close.transform().localScale(), (engine::Vector3{0.5f, 0.5f, 0}));
        EXPECT_EQ(buy.activeSelf(), c.buyShown);
        // When the button is hidden its parent and position are left unchecked, as they may still
        // come from an earlier frame.
        if (c.buyShown) {
            EXPECT_EQ(buy.parent(), &frame);
            EXPECT_EQ(buy.transform().localPosition(), (engine::Vector3{-117, 65, 0}));
        }
        // Each case closes its frame, so the next tap starts with nothing open.
        phone->ClosePrestigeFrame();
        EXPECT_FALSE(frame.activeSelf());
        EXPECT_FALSE(game.Object("darkPrestigeUpgeade").activeSelf());
    }
}

TEST_F(PhoneFrame, TheBuyButtonBuysTheOpenNodeAndClosesItsFrame) {
    struct Case {
        const char* what;
        const char* button;
        int* flag;
        int points;
        bool levelUpFirst;  // the skill tree's level-up comes before its closing click
    };
    // The points equal the node's price, 12 and 10, so a balance of 0 proves that it was charged
    // once. The two nodes come from different halves of the catalogue and play their sounds in
    // opposite orders.
    const Case cases[] = {
        {"a skill-tree node", "goldButtons[0]", &SkillTree::gold1Bought, 12, true},
        {"an adventurer node", "greaterLootButtons[0]", &UpdateGame::greaterLoot1Bought, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerLevel::skillPoints = c.points;
        game.Get<engine::Button>(c.button).Invoke();
        ASSERT_TRUE(PlaceMobileButtons::isPrestigeTooltipOpen);
        // The tap that opened the frame makes a sound of its own, which must be dropped before the
        // two sounds of the purchase are counted.
        game.ClearSounds();
        game.Get<engine::Button>("purchasePrestigeUpgradeBtn").Invoke();
        EXPECT_EQ(*c.flag, 1);
        EXPECT_EQ(PlayerLevel::skillPoints, 0);
        EXPECT_FALSE(PlaceMobileButtons::isPrestigeTooltipOpen);
        const std::vector<std::string> sounds = game.Sounds();
        ASSERT_EQ(sounds.size(), 2u);
        EXPECT_TRUE(IsLevelUp(sounds[c.levelUpFirst ? 0 : 1]));
        EXPECT_EQ(sounds[c.levelUpFirst ? 1 : 0], "UIClick1");
        // On a phone a bought node stays tappable: its frame offers only the close button.
        EXPECT_TRUE(game.Get<engine::Button>(c.button).interactable());
    }
    // Numbers outside the 89 nodes buy nothing.
    for (int n : {-1, 89}) {
        // Nodes are numbered 0 to 88, so -1 and 89 lie just outside either end.
        phone->prestigeFrameNumber = n;
        // The frame flag is set and 1000 points are given, so neither a closed frame nor a lack of
        // points can be the reason that nothing is bought.
        PlaceMobileButtons::isPrestigeTooltipOpen = true;
        PlayerLevel::skillPoints = 1000;
        game.ClearSounds();
        phone->PurchasePrestigeUpgrade();
        EXPECT_EQ(PlayerLevel::skillPoints, 1000);
        // No sound at all is expected, neither an error nor a closing click.
        EXPECT_TRUE(game.Sounds().empty());
    }
}

}  // namespace
