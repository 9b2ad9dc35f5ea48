// tests/chests/SelectChests_test.cpp — the chest selector in the whole game: the start chest, the
// arrows and their delayed set-up, what the chest view shows, the auto-purchase, the language
// refresh, the reset and the chest info tooltip.
#include "chests/SelectChests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chests/ChestCatalogue.h"
#include "chests/ToolTipChests.h"
#include "chests/UnlockChests.h"
#include "core/HealthBar.h"
#include "core/UpdateGame.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "localization/Localization.h"
#include "prestige/PlayerLevel.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/FreshLayout.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenBox.h"
#include "treasures/RareDropsCollected.h"
#include "treasures/RareTreasures.h"

namespace {

using testsupport::GameHarness;

// Chests 2 to `highest` bought, as a save would have them.
void Bought(int highest) {
    UnlockChests::timesPurchasedChests = highest - 1;
    for (int n = 2; n <= 27; ++n) *UnlockChests::BoughtFlag(n) = n <= highest ? 1 : 0;
}

struct Chests : ::testing::Test {
    GameHarness game;

    // Start-up with sound on and this many chests bought, run past the start chest's set-up.
    void Start(int highestBought = 1) {
        game.harness().StartUp();
        AudioManager::audioMuted = 1;
        Bought(highestBought);
        game.RunFor(0.7f);
        game.ClearSounds();
    }
    std::string Arrow(const char* kind, int n) {
        return "Canvas/chestArrowsHolder/chestArros/arrow" + std::string(kind) + "Chest" + std::to_string(n);
    }
    bool Shown(const std::string& path) { return game.Object(path).activeSelf(); }
    int ActiveChest() {
        int active = 0;
        for (int n = 1; n <= 40; ++n)
            if (SelectChests::chestActive[n - 1]) active = active == 0 ? n : -1;
        return active;
    }
    // The chest pictures on show.
    std::vector<int> ShownPictures() {
        std::vector<int> shown;
        for (int n = 1; n <= 40; ++n)
            if (game.Object("chest" + std::to_string(n)).activeSelf()) shown.push_back(n);
        return shown;
    }
    std::vector<int> ShownGems() {
        std::vector<int> shown;
        auto& gems = game.Object("Canvas/chestHoverBar/gems");
        for (std::size_t i = 0; i < gems.children().size(); ++i)
            if (gems.children()[i]->activeSelf()) shown.push_back(static_cast<int>(i) + 1);
        return shown;
    }
};

TEST_F(Chests, ANewGameShowsTheWoodenChestWithItsInfo) {
    game.harness().StartUp();
    AudioManager::audioMuted = 1;
    game.RunFor(0.7f);
    EXPECT_EQ(ActiveChest(), 1);
    EXPECT_EQ(ShownPictures(), std::vector<int>{1});
    EXPECT_EQ(SelectChests::ChestHealth, 20);
    EXPECT_EQ(SelectChests::randomMaxGold, 2);
    EXPECT_EQ(SelectChests::averageChestGoldSpawn, 8);
    EXPECT_EQ(PlayerLevel::xpChestDrop, 3);
    EXPECT_FALSE(SelectChests::chestWait[0]);  // cleared again at 0.65 s
    EXPECT_FALSE(SelectChests::chestNotUnlocked);
    EXPECT_EQ(game.Text("chestName"), "Wooden Chest");
    EXPECT_EQ(game.Text("chestNumberName"), "Chest no. 1");
    EXPECT_EQ(game.Text("chestGoldDropInfo"), "Gold coin value: <color=yellow>2 GOLD");
    EXPECT_EQ(game.Text("chestXPDropInfo"), "XP Drop: <color=#FFAD00>3");
    EXPECT_EQ(game.Text("chestGoldCoinsText"), "Gold coins drop: <color=yellow>3-5");
    EXPECT_EQ(game.Text("reinforcedChestChanceText"), "3%<color=white> Reinforced chest chance");
    EXPECT_EQ(game.Text("prestigeKeyDropChance"), "0.017% Prestige key drop chance");
    EXPECT_EQ(ShownGems(), std::vector<int>{1});
    EXPECT_TRUE(Shown(Arrow("Next", 1)));
    EXPECT_FALSE(Shown("Canvas/lockedChest"));
    // The start-up move clicks like every move; on the phone the skill tree and the adventurer
    // upgrades each close the node frame once at start-up, with the same click.
    const auto sounds = game.Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "UIClick1"), 3);
}

TEST_F(Chests, TheStartChestIsTheHighestBought) {
    struct Case {
        int highestBought;
        int shown;
        bool locked;
    };
    for (const Case c : {Case{5, 5, false}, Case{31, 31, false}, Case{40, 40, false}}) {
        GameHarness fresh;
        fresh.harness().StartUp();
        Bought(c.highestBought);
        fresh.RunFor(0.7f);
        int active = 0;
        for (int n = 1; n <= 40; ++n)
            if (SelectChests::chestActive[n - 1]) active = n;
        EXPECT_EQ(active, c.shown) << c.highestBought;
        EXPECT_EQ(SelectChests::chestNotUnlocked, c.locked) << c.highestBought;
        EXPECT_EQ(SelectChests::ChestHealth, Chest(c.shown).health) << c.highestBought;
        EXPECT_EQ(SelectChests::randomMaxGold, Chest(c.shown).maxCoinValue) << c.highestBought;
        EXPECT_EQ(fresh.Object("Canvas/chestArrowsHolder/chestArros/arrowNextChest39").activeSelf(), false);
    }
}

TEST_F(Chests, ANextMoveOntoALockedChestShowsItsPriceAndItsInfoAMomentLater) {
    Start();
    game.Click(Arrow("Next", 1));
    EXPECT_EQ(ActiveChest(), 2);
    EXPECT_EQ(ShownPictures(), std::vector<int>{2});
    EXPECT_TRUE(Shown("Canvas/lockedChest"));
    EXPECT_TRUE(Shown(Arrow("Back", 2)));
    EXPECT_FALSE(Shown(Arrow("Next", 2)));
    EXPECT_TRUE(SelectChests::notUnlockedChest);
    EXPECT_TRUE(SelectChests::chestNotUnlocked);
    EXPECT_FALSE(SelectChests::chestWait[1]);
    EXPECT_EQ(SelectChests::chestPrice, 220);
    EXPECT_EQ(SelectChests::ChestHealth, 125);
    EXPECT_EQ(game.Text("chestPriceText"), "220");
    // Until the set-up, the coin values and labels are still the wooden chest's.
    EXPECT_EQ(SelectChests::randomMaxGold, 2);
    EXPECT_EQ(game.Text("chestName"), "Wooden Chest");
    EXPECT_TRUE(ShownGems().empty());
    game.RunFor(0.32f);
    EXPECT_EQ(SelectChests::randomMaxGold, 4);
    EXPECT_EQ(game.Text("chestName"), "Timberwood Chest");
    EXPECT_EQ(ShownGems(), (std::vector<int>{1, 2}));
    // A locked chest does not set the mini-chest gold.
    EXPECT_EQ(SelectChests::currentMiniChestGoldValue, 0);
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"UIClick1"});
}

TEST_F(Chests, ArrowsMoveBetweenBoughtChestsAndTheHealthFollows) {
    Start(5);
    EXPECT_EQ(ActiveChest(), 5);
    game.Click(Arrow("Back", 5));
    EXPECT_EQ(ActiveChest(), 4);
    EXPECT_TRUE(Shown(Arrow("Next", 4)));
    EXPECT_TRUE(Shown(Arrow("Back", 4)));
    EXPECT_TRUE(SelectChests::chestWait[3]);
    // A back move shows the info at once.
    EXPECT_EQ(game.Text("chestName"), "Bronze Chest");
    game.RunFor(0.4f);
    EXPECT_FALSE(SelectChests::chestWait[3]);
    EXPECT_EQ(HealthBar::chest1Health, 4000);
    EXPECT_EQ(game.Text("chest1HealtchText"), "4000");
    for (int n = 4; n >= 2; --n) game.Click(Arrow("Back", n));
    EXPECT_EQ(ActiveChest(), 1);
    EXPECT_EQ(SelectChests::ChestHealth, 20);
    EXPECT_EQ(SelectChests::chestPrice, 220);  // chest 1 has no price of its own
    EXPECT_FALSE(Shown("Canvas/lockedChest"));
    game.RunFor(0.4f);
    EXPECT_EQ(game.Text("chest1HealtchText"), "20");
    game.Click(Arrow("Next", 1));
    game.RunFor(0.4f);
    EXPECT_EQ(ActiveChest(), 2);
    EXPECT_FALSE(SelectChests::notUnlockedChest);
    EXPECT_EQ(SelectChests::currentMiniChestGoldValue, 4);
    EXPECT_EQ(game.Text("chest1HealtchText"), "125");
}

TEST_F(Chests, ADelayedSetUpStillRunsAfterTheNextMove) {
    Start();
    game.Click(Arrow("Next", 1));  // onto locked chest 2
    game.Click(Arrow("Back", 2));  // and straight back
    EXPECT_FALSE(SelectChests::notUnlockedChest);
    EXPECT_FALSE(SelectChests::chestNotUnlocked);
    EXPECT_FALSE(Shown("Canvas/lockedChest"));
    // Chest 2's set-up, 0.3 s after the first move, writes its values over chest 1's ...
    game.RunFor(0.27f);
    EXPECT_EQ(SelectChests::randomMaxGold, 4);
    EXPECT_EQ(ActiveChest(), 1);
    // ... until chest 1's own, 0.3 s after the back move.
    game.RunFor(0.1f);
    EXPECT_EQ(SelectChests::randomMaxGold, 2);
    EXPECT_EQ(game.Text("chestName"), "Wooden Chest");
    // The icon chest 2 showed stays until the next move hides all.
    EXPECT_EQ(ShownGems(), (std::vector<int>{1, 2}));
}

TEST_F(Chests, AutoPurchaseNeedsMoreGoldThanTheNextPrice) {
    Start();
    game.Get<SelectChests>("SelectChests").AutoChest(false);
    EXPECT_TRUE(SelectChests::isAutoPurchaseOn);
    EXPECT_EQ(game.Text("onOffText"), "ON");
    UpdateGame::totalGoldHigher = 220;
    game.RunFor(0.2f);
    EXPECT_EQ(UnlockChests::timesPurchasedChests, 0);
    EXPECT_EQ(ActiveChest(), 1);
    UpdateGame::totalGoldHigher = 1250;
    game.RunFor(0.5f);
    // Chest 2 (220) and chest 3 (1000) are bought in turn; 30 gold is left.
    EXPECT_EQ(UnlockChests::timesPurchasedChests, 2);
    EXPECT_EQ(UpdateGame::totalGoldHigher, 30);
    EXPECT_EQ(ActiveChest(), 3);
    game.Get<SelectChests>("SelectChests").turnOffAutoPurchase();
    EXPECT_EQ(game.Text("onOffText"), "OFF");
    EXPECT_TRUE(Shown("autoPurchaseBTN/autoChestPurchaseOffIcon"));
}

TEST_F(Chests, TheDesktopSwitchFlipsAndThePhoneIgnoresIt) {
    Start();
    PlaceMobileButtons::isMobile = false;
    auto& select = game.Get<SelectChests>("SelectChests");
    select.autoChestPurchase();
    EXPECT_TRUE(SelectChests::isAutoPurchaseOn);
    select.autoChestPurchase();
    EXPECT_FALSE(SelectChests::isAutoPurchaseOn);
    PlaceMobileButtons::isMobile = true;
    select.autoChestPurchase();
    EXPECT_FALSE(SelectChests::isAutoPurchaseOn);
}

TEST_F(Chests, TheEnvelopeBonusShowsInTheLabelAtOnceAndInTheChanceAtTheNextSetUp) {
    Start();
    RareTreasures::envelopeReinforcedChance = 0.2f;
    RareTreasures::chanceChange = true;
    game.Frames(1);
    EXPECT_FALSE(RareTreasures::chanceChange);
    EXPECT_EQ(game.Text("reinforcedChestChanceText"), "3.2%<color=white> Reinforced chest chance");
    EXPECT_EQ(SelectChests::reinforcedChestChance, 3.0f);
    game.Get<SelectChests>("SelectChests").CheckChestText();
    EXPECT_EQ(SelectChests::reinforcedChestChance, 3.0f + 0.2f);
}

TEST_F(Chests, OwnedGemKindsAreTintedWhenACountStandsAtOne) {
    Start();
    auto tint = [&](const char* gem) {
        return game.Object(std::string("Canvas/chestHoverBar/gems/") + gem)
            .GetComponent<engine::Image>()
            ->color();
    };
    const engine::Color dark = tint("quartz");
    // A doubled first common gem leaves the request waiting; an eternal one at 2 serves it.
    RareDropsCollected::quartzCount = 2;
    SelectChests::changedColor = true;
    game.Frames(1);
    EXPECT_TRUE(SelectChests::changedColor);
    EXPECT_EQ(tint("quartz"), dark);
    RareDropsCollected::soluniumShardCount = 2;
    game.Frames(1);
    EXPECT_FALSE(SelectChests::changedColor);
    EXPECT_EQ(tint("quartz"), engine::Color::White());
    EXPECT_EQ(tint("soluniumShard"), engine::Color::White());
    EXPECT_EQ(tint("amethyst"), dark);
}

TEST_F(Chests, TheResetShowsChestOneAloneAndDarkensThePictures) {
    Start(4);
    RareDropsCollected::amethystCount = 1;
    game.Get<SelectChests>("SelectChests").ResetButton();
    EXPECT_EQ(ActiveChest(), 1);
    EXPECT_EQ(ShownPictures(), std::vector<int>{1});
    EXPECT_EQ(ShownGems(), std::vector<int>{1});
    const engine::Color dark = SelectChests::HexToColor("#050505");
    EXPECT_EQ(game.Object("chest3").GetComponent<engine::Image>()->color(), dark);
    EXPECT_EQ(game.Object("Canvas/chestHoverBar/gems/quartz").GetComponent<engine::Image>()->color(), dark);
    EXPECT_EQ(SelectChests::HexToColor("FFB76C"), SelectChests::HexToColor("#FFB76C"));
}

TEST_F(Chests, TheTooltipFollowsThePointerOnADesktopAndATapOnAPhone) {
    Start();
    PlaceMobileButtons::isMobile = false;
    auto& tooltip = game.Get<ToolTipChests>("Canvas/chestInfoArea");
    auto& bar = game.Object("Canvas/chestHoverBar");
    engine::Input::SendEnter(game.Object("Canvas/chestInfoArea"));
    EXPECT_TRUE(bar.activeSelf());
    engine::Input::SendExit(game.Object("Canvas/chestInfoArea"));
    EXPECT_FALSE(bar.activeSelf());
    tooltip.OpenChestTooltip();
    EXPECT_FALSE(bar.activeSelf());

    // The phone's own screen, which is upright.
    PlaceMobileButtons::isMobile = true;
    engine::Screen::SetResolution(1080, 1920, true);
    game.Frames(1);
    engine::Input::SendEnter(game.Object("Canvas/chestInfoArea"));
    EXPECT_FALSE(bar.activeSelf());
    struct Case {
        bool fold;
        engine::Vector3 position;
        float scale;
    };
    for (const Case c : {Case{false, {0, 35, 0}, 3.65f}, Case{true, {0, -7.4f, 0}, 2.94f}}) {
        PlaceMobileButtons::isFoldPhone = c.fold;
        tooltip.OpenChestTooltip();
        EXPECT_TRUE(bar.activeSelf());
        EXPECT_TRUE(game.Object("Canvas/dark").activeSelf());
        EXPECT_EQ(bar.transform().localPosition().y, c.position.y);
        EXPECT_EQ(bar.transform().localScale().x, c.scale);
        EXPECT_EQ(bar.transform().localScale().z, 0);
        // Enlarged, the panel stays on the screen, and its close button above it, uncovered.
        const auto screen = game.Object("Canvas").rect().WorldCorners();
        const auto panel = bar.rect().WorldCorners();
        const auto close = game.Object("Canvas/dark/closeChestHoverBTN").rect().WorldCorners();
        EXPECT_GE(panel[0].x, screen[0].x);
        EXPECT_GE(panel[0].y, screen[0].y);
        EXPECT_LE(panel[2].x, screen[2].x);
        EXPECT_LE(panel[2].y, screen[2].y);
        EXPECT_GT(close[0].y, panel[2].y);
        EXPECT_LE(close[2].x, screen[2].x);
        EXPECT_LE(close[2].y, screen[2].y);
        tooltip.CloseChestTooltip();
        EXPECT_FALSE(bar.activeSelf());
        EXPECT_FALSE(game.Object("Canvas/dark").activeSelf());
    }
}

// A player's tap opens the panel over the play screen, on a phone and on a fold phone. Each
// control and caption of the screen under it is hidden whole or left whole: none shows cut in two
// along the panel's edge (the buttons' corners under its foot, the auto-purchase switch's text
// under its top).
TEST(ChestInfoPanel, HidesEachControlAndCaptionOfThePlayScreenWholeOrLeavesItWhole) {
    for (const char* model : {"Pixel", "SM-F916B"}) {
        SCOPED_TRACE(model);
        PlaceMobileButtons::isFoldPhone = false;
        engine::Screen::SetResolution(1080, 1920, true);
        engine::Screen::SetDeviceModel(model);
        GameHarness game;
        game.StartGame();
        ASSERT_TRUE(PlaceMobileButtons::isMobile);
        game.Click("infoTooltip");
        engine::Object& panel = game.Object("Canvas/chestHoverBar");
        ASSERT_TRUE(panel.activeInHierarchy());
        const testsupport::ScreenBox p(panel);
        const engine::Object& dark = game.Object("Canvas/dark");
        int checked = 0;
        for (engine::Object* o : game.scene().AllObjects(false)) {
            if (o == &panel || o->IsChildOf(panel) || o == &dark || o->IsChildOf(dark)) continue;
            const auto* button = o->GetComponent<engine::Button>();
            const auto* label = o->GetComponent<engine::Label>();
            const bool control = button && button->enabled() && button->interactable();
            if (!control && !(label && !label->text().empty())) continue;
            // A caption on a control goes with its control.
            bool onControl = false;
            for (engine::Object* up = o->parent(); up && !control; up = up->parent())
                onControl = onControl || up->GetComponent<engine::Button>() != nullptr;
            if (onControl) continue;
            const testsupport::ScreenBox box(*o);
            EXPECT_TRUE(box.Inside(p) || !box.Overlaps(p)) << o->name() << " is cut by the panel's edge";
            ++checked;
        }
        EXPECT_GT(checked, 10);
        PlaceMobileButtons::isFoldPhone = false;
    }
}

// The panel's gem icons stand in rows under the "TREASURE DROPS:" caption, each row in the
// panel's middle: the wooden chest's one quartz, a chest's row of nine, the short second row under
// a full one. Icons keep their size and kind order, one step apart; a full row spans the panel
// as a chest of every gem shows it.
class ChestGemRows : public ::testing::TestWithParam<bool> {};

TEST_P(ChestGemRows, EachRowStandsInThePanelsMiddleUnderTheCaption) {
    const bool desktop = GetParam();
    GameHarness game(testsupport::FreshLayout(desktop));
    game.StartGame();
    if (desktop) {
        engine::Input::SendEnter(game.Object("Canvas/chestInfoArea"));
    } else {
        game.Click("infoTooltip");
    }
    engine::Object& panel = game.Object("Canvas/chestHoverBar");
    ASSERT_TRUE(panel.activeInHierarchy());
    auto& select = game.Get<SelectChests>("SelectChests");
    auto& gems = game.Object("Canvas/chestHoverBar/gems");
    const testsupport::ScreenBox caption(game.Object("Canvas/chestHoverBar/treasureDropsCaption"));
    std::vector<testsupport::ScreenBox> fullRow;
    // Chest 40 first: its first row is the full row every other chest's full row matches.
    for (const int chest : {40, 1, 12, 23}) {
        SCOPED_TRACE("chest " + std::to_string(chest));
        select.SetAllGemsInactive();
        select.SetChestInfo(chest);
        game.Frames(1);
        const testsupport::ScreenBox p(panel);
        // The shown icons, in kind order, split into rows by their height.
        std::vector<std::vector<testsupport::ScreenBox>> rows;
        int shown = 0;
        for (engine::Object* icon : gems.children()) {
            if (!icon->activeSelf()) continue;
            ++shown;
            const testsupport::ScreenBox box(*icon);
            if (rows.empty() || std::abs(rows.back().back().MiddleY() - box.MiddleY()) > 0.5f)
                rows.emplace_back();
            rows.back().push_back(box);
        }
        ASSERT_EQ(shown, Chest(chest).gemIcons);
        ASSERT_EQ(rows.size(), shown > 17 ? 2u : 1u);
        for (const auto& row : rows) {
            EXPECT_NEAR(row.front().left + row.back().right, p.left + p.right, 1) << "row of " << row.size();
            EXPECT_LT(row.front().MiddleY(), caption.bottom);
            for (size_t i = 0; i < row.size(); ++i) {
                EXPECT_NEAR(row[i].Width(), 34 * p.Width() / 680, 0.5f);
                if (i > 0) {
                    EXPECT_NEAR(row[i].left - row[i - 1].left, 37.5f * p.Width() / 680, 0.5f);
                }
            }
        }
        if (chest == 40) fullRow = rows.front();
        ASSERT_EQ(fullRow.size(), 17u);
        if (shown >= 17) {
            for (size_t i = 0; i < 17; ++i) EXPECT_NEAR(rows.front()[i].left, fullRow[i].left, 0.5f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ChestGemRows, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "desktop" : "phone"; });

}  // namespace
