// tests/chests/UnlockChests_test.cpp — buying chests with gold: what a purchase opens and shows,
// a refused purchase, the price colour, the tint of bought chests, the start-up step and the
// treasure sell price.
#include "chests/UnlockChests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chests/SelectChests.h"
#include "core/UpdateGame.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Storage.h"
#include "engine/UiGraphic.h"
#include "persistence/SaveSystem.h"
#include "prestige/SkillTree.h"
#include "shell/AudioManager.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::GameHarness;

// Buys chests in a running game and checks both the shared static state and the objects on screen.
// The fixture starts the scene and lets it settle, a helper moves the view to the next locked
// chest, and a test then sets the gold and clicks the buy control. The balance, the purchase count
// and the bought flags are statics, so a test prepares them before the click and reads them back
// after it. The start-up test builds its own game, because the older save and its reader must be
// in place before the scene starts.
const char* const kBuy = "Canvas/lockedChest/purchaseChest";

struct Purchase : ::testing::Test {
    GameHarness game;

    void SetUp() override {
        game.harness().StartUp();
        // Against its name, the value 1 lets sounds through: the tests below compare the names of
        // the clips played.
        AudioManager::audioMuted = 1;
        game.RunFor(0.7f);
    }
    // The reader is a static hook, so it is cleared here to keep one test's import from reaching
    // the next.
    void TearDown() override { SaveSystem::reader = nullptr; }

    // Onto the locked chest after the highest bought one, as its arrow does.
    void ShowNextLocked() {
        // The argument is the chest being left, not the one to show: with 0 purchases it is 1 and
        // chest 2 comes up, with 26 it is 27 and chest 28 comes up.
        game.Get<SelectChests>("SelectChests").MoveNext(UnlockChests::timesPurchasedChests + 1);
        game.RunFor(0.4f);
        // Sounds of the move are dropped, since the tests compare the whole list of clips after a
        // purchase.
        game.ClearSounds();
    }
    // The colour is refreshed once a frame, so after a change of balance a frame must pass before
    // this shows the new one.
    engine::Color PriceColor() {
        return game.Object("chestPriceText").GetComponent<engine::Label>()->color();
    }
};

TEST_F(Purchase, BuyingChestTwoWithEnoughGoldOpensItAndShowsTheWayOn) {
    ShowNextLocked();
    // Painted black first, so that white after the click can come only from the purchase.
    game.Object("chest2").GetComponent<engine::Image>()->SetColor(engine::Color::Black());
    UpdateGame::totalGoldHigher = 220;  // exactly the price
    game.Frames(1);
    EXPECT_EQ(PriceColor(), engine::Color::Green());
    game.Click(kBuy);
    // The price of 220 is taken from a balance of 220: equality is enough to buy.
    EXPECT_EQ(UpdateGame::totalGoldHigher, 0);
    EXPECT_EQ(UnlockChests::timesPurchasedChests, 1);
    EXPECT_EQ(UnlockChests::boughtChest2, 1);
    EXPECT_FALSE(game.Object("Canvas/lockedChest").activeSelf());
    EXPECT_TRUE(game.Object("Canvas/chestArrowsHolder/chestArros/arrowNextChest2").activeSelf());
    EXPECT_FALSE(SelectChests::notUnlockedChest);
    EXPECT_FALSE(SelectChests::chestNotUnlocked);
    EXPECT_EQ(game.Text("chestName"), "Timberwood Chest Unlocked");
    EXPECT_EQ(game.Text("prestigeKeyDropChance"), "0.034% Prestige key drop chance");
    EXPECT_EQ(game.Text("prestigeChestDropChance"), "0.034% Prestige chest drop chance");
    EXPECT_EQ(SelectChests::currentMiniChestGoldValue, 3.5);  // the middle of chest 2's 3 and 4
    EXPECT_EQ(game.Object("chest2").GetComponent<engine::Image>()->color(), engine::Color::White());
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"ChestPurchaseSound"});
    game.Frames(1);
    EXPECT_EQ(PriceColor(), engine::Color::Red());  // 0 gold against the price still on show
    // The sell price follows the bought chest's coin value and the gold bonuses.
    SkillTree::skillTreeGold = 0.5f;
    // The sell price is not set by the click but by a later step, so time has to pass before it is
    // read.
    game.RunFor(0.4f);
    // Chest 2's upper coin value 4 times 1 + 0.5 of skill tree gold gives 6. These numbers are
    // exact in binary, which allows the plain equality.
    EXPECT_EQ(UnlockChests::currentSellPrice, 4 * 1.5);
}

TEST_F(Purchase, TooLittleGoldIsRefusedWithTheErrorSound) {
    ShowNextLocked();
    // One gold below the price of 220, the other side of the limit from the purchase that
    // succeeds.
    UpdateGame::totalGoldHigher = 219;
    game.Click(kBuy);
    EXPECT_EQ(UpdateGame::totalGoldHigher, 219);
    EXPECT_EQ(UnlockChests::timesPurchasedChests, 0);
    EXPECT_EQ(UnlockChests::boughtChest2, 0);
    EXPECT_TRUE(game.Object("Canvas/lockedChest").activeSelf());
    EXPECT_TRUE(SelectChests::notUnlockedChest);
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"Error"});
    EXPECT_EQ(PriceColor(), engine::Color::Red());
}

TEST_F(Purchase, EachPurchaseOpensTheNextChestAndItsCursorMarkers) {
    // Cursor markers the cursor panel may hold; the purchase shows the ones its count reaches.
    for (int cursor : {4, 5, 6}) {
        auto& marker = game.scene().CreateObject("unlockedCursor" + std::to_string(cursor));
        // Switched off at first, so that an active marker shows that a purchase reached it.
        marker.SetActive(false);
    }
    auto& badge = game.scene().CreateObject("cursorExlemationmark");
    badge.SetActive(false);
    auto& unlock = game.Get<UnlockChests>("UnlockChests");
    // The array counts from 0, so cursor 4 sits at index 3. The lookup must include inactive
    // objects because the markers were just switched off.
    for (int cursor : {4, 5, 6})
        unlock.unlockedCursor[cursor - 1] =
            game.scene().FindIncludingInactive("unlockedCursor" + std::to_string(cursor));
    unlock.cursorExlemationmark = &badge;

    struct Step {
        int count;
        bool marker4;
        bool marker6;
        bool badge;
    };
    // The first purchase shows nothing, the second brings cursor 4 and the badge, the fourth
    // brings cursor 6; what has appeared stays on in later rows.
    const Step steps[] = {
        {1, false, false, false}, {2, true, false, true}, {3, true, false, true}, {4, true, true, true}};
    for (const Step& s : steps) {
        ShowNextLocked();
        // The price belongs to the chest on show, so it is read only after the move; paying it
        // exactly leaves nothing over for the next pass.
        UpdateGame::totalGoldHigher = SelectChests::chestPrice;
        game.Click(kBuy);
        EXPECT_EQ(UnlockChests::timesPurchasedChests, s.count);
        // The first chest needs no purchase, so after count purchases the newest chest is count +
        // 1.
        EXPECT_EQ(*UnlockChests::BoughtFlag(s.count + 1), 1);
        EXPECT_EQ(game.scene().FindIncludingInactive("unlockedCursor4")->activeSelf(), s.marker4) << s.count;
        EXPECT_EQ(game.scene().FindIncludingInactive("unlockedCursor6")->activeSelf(), s.marker6) << s.count;
        EXPECT_EQ(badge.activeSelf(), s.badge) << s.count;
    }
    EXPECT_EQ(game.Text("chestName"), "Sequoia Chest Unlocked");
    unlock.ResetUnlockedCursors();
    EXPECT_FALSE(game.scene().FindIncludingInactive("unlockedCursor5")->activeSelf());
}

TEST_F(Purchase, TheLastPurchasesOpenByCountAlone) {
    UnlockChests::timesPurchasedChests = 26;
    // 26 purchases mean chests 2 to 27, and the flags are set to agree with the count.
    for (int n = 2; n <= 27; ++n) *UnlockChests::BoughtFlag(n) = 1;
    ShowNextLocked();  // chest 28
    UpdateGame::totalGoldHigher = 1e60;
    game.Click(kBuy);
    EXPECT_EQ(UnlockChests::timesPurchasedChests, 27);
    EXPECT_TRUE(UnlockChests::IsUnlocked(28));
    EXPECT_EQ(game.Text("chestName"), "Fortress of Wealth Unlocked");
    EXPECT_EQ(game.Object("chest28").GetComponent<engine::Image>()->color(), engine::Color::White());

    // The count jumps to 38 without setting flags for the chests skipped, so the count alone has
    // to lead to chest 40.
    UnlockChests::timesPurchasedChests = 38;
    ShowNextLocked();  // chest 40
    // What is left of the 1e60 gold still covers this price, so the balance is not refilled.
    game.Click(kBuy);
    EXPECT_EQ(UnlockChests::timesPurchasedChests, 39);
    EXPECT_EQ(game.Text("prestigeKeyDropChance"), "0.68% Prestige key drop chance");
    // With every chest bought the control refuses instead of opening a chest that is not there.
    UpdateGame::totalGoldHigher = 1e60;
    game.ClearSounds();
    // Called directly, because a purchase hides the locked chest panel that holds the button.
    game.Get<UnlockChests>("UnlockChests").PurchaseChests();
    EXPECT_EQ(UnlockChests::timesPurchasedChests, 39);
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"Error"});
}

TEST(PurchaseStartUp, TheOlderChestFileIsImportedOnceAndTheMarkersAndTintsRestored) {
    GameHarness game;
    // The import needs a file to be there; its content does not matter, as the reader below
    // ignores both of its arguments.
    ASSERT_TRUE(
        engine::Storage::WriteAtomic(engine::Storage::PathInDataFolder("/player.saveChests"), "older").ok);
    SaveSystem::reader = [](const std::filesystem::path&, std::string&) -> std::optional<GameData> {
        GameData data;
        data.members["timesPurchasedChests"] = 5;
        // Five purchases after the first chest are chests 2 to 6, so the flags match the count.
        for (int n = 2; n <= 6; ++n) data.members["purchasedChest" + std::to_string(n)] = 1;
        return data;
    };
    game.harness().StartUp();
    // Painted after the scene exists but before the start-up step has run: chest 6 must turn
    // white, while chest 7, not bought, must keep its black.
    for (const char* name : {"chest6", "chest7"})
        game.scene().FindIncludingInactive(name)->GetComponent<engine::Image>()->SetColor(
            engine::Color::Black());
    game.RunFor(0.7f);
    SaveSystem::reader = nullptr;
    EXPECT_EQ(UnlockChests::timesPurchasedChests, 5);
    EXPECT_EQ(UnlockChests::boughtChest6, 1);
    EXPECT_EQ(UnlockChests::boughtChest7, 0);
    // The start chest is the highest imported one; bought pictures are tinted light.
    EXPECT_TRUE(SelectChests::chestActive[5]);
    auto& picture6 = *game.scene().FindIncludingInactive("chest6");
    EXPECT_EQ(picture6.GetComponent<engine::Image>()->color(), engine::Color::White());
    EXPECT_EQ(game.scene().FindIncludingInactive("chest7")->GetComponent<engine::Image>()->color(),
              engine::Color::Black());
    // 1.25 s after the step the sell price takes chest 6's coin value.
    game.RunFor(1.0f);
    EXPECT_EQ(UnlockChests::currentSellPrice, 135);
}

}  // namespace
