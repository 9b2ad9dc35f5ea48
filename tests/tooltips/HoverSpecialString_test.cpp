// tests/tooltips/HoverSpecialString_test.cpp — the item tooltip lines in the whole game: the
// pointer entering and leaving the shop's controls on a desktop, the price and upgrade
// refreshes, and the phone, where only the refreshes write.
#include "tooltips/HoverSpecialString.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/UpdateGame.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/UiControls.h"
#include "items/SpecialUpgradesButtons.h"
#include "localization/Localization.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/GameHarness.h"
#include "tooltips/TooltipTexts.h"

namespace {

using H = HoverSpecialString;
using S = SpecialUpgradesButtons;
using testsupport::GameHarness;

// The addresses of the static lines, not copies, so a test can ask for the list after a refresh
// and read what the refresh left there. The mini chest's interval is not in the list: a price
// refresh writes it too, but an upgrade refresh fills it where it empties these.
std::vector<std::string*> PriceLines() {
    return {&H::lockPickPurchaseText,
            &H::hammerPurchaseText,
            &H::keyPurchaseText,
            &H::goldenTouchPurchaseText,
            &H::treasureBagPurchaseText,
            &H::XPPotionPurchaseText,
            &H::damagePotionPurchaseText,
            &H::lootPotionPurchaseText,
            &H::miniChestPriceText,
            &H::elixirPurchase,
            &H::scrollPurchase,
            &H::gauntletPurchase,
            &H::relicPurchase,
            &H::KnifePurhcase,
            &H::treasurePotionPurchase,
            &H::mimicChestPurchase};
}

// Both flags are static and stay raised from earlier steps, so a test lowers them just before the
// step whose effect it wants to see.
void ClearDisplayFlags() {
    UpdateGame::changeItemUpdate = false;
    S::changeText = false;
}

// The two flags are raised together by the pointer handlers, even when no line was written, so
// they are checked as a pair.
void ExpectDisplayFlags() {
    EXPECT_TRUE(UpdateGame::changeItemUpdate);
    EXPECT_TRUE(S::changeText);
}

// Every text of every language's tables names only values the game has.
TEST(TooltipTexts, EveryTextNamesOnlyKnownValues) {
    // Expand leaves a name it does not know in its braces, as the next test shows with
    // unknownValue. A brace that survives expansion therefore points to a misspelt name or an
    // unclosed placeholder in a table.
    const tooltips::LanguageTexts* languages[] = {&tooltips::EnglishTexts(), &tooltips::RussianTexts(),
                                                  &tooltips::JapaneseTexts(), &tooltips::ChineseTexts(),
                                                  &tooltips::KoreanTexts()};
    auto check = [](const char* text) {
        const std::string expanded = tooltips::Expand(text);
        EXPECT_EQ(expanded.find('{'), std::string::npos) << text;
        EXPECT_EQ(expanded.find('}'), std::string::npos) << text;
    };
    for (const tooltips::LanguageTexts* l : languages) {
        // The enter rows also carry a control's name and so have a type of their own; the other
        // three tables share one row type and can go through a single loop.
        for (const auto& row : l->enter) check(row.text);
        for (const auto& rows : {l->leave, l->priceRefresh, l->upgrade})
            for (const auto& row : rows) check(row.text);
    }
}

TEST(TooltipTexts, ValuesTakeTheirFormats) {
    // These values are set here so that the cases do not depend on what an earlier test left in
    // the statics. The lock pick's price and the mimic chest's timer are not set, so their cases
    // expect the starting values, 20 and 300.
    S::keyDropChance = 0.056f;
    S::XPPotionXPBuff = 0.6f;
    UpdateGame::barrelGoldValue = 1.0f;
    // The format decides the rounding: 0.056 stays 0.056 without one, becomes 0.06 with F2 and
    // 0.056 with F3. Arithmetic comes before formatting, so 0.6*100 gives 60 and 1+1 gives 2X.
    // Text with an unknown name or an unclosed brace comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"{keyDropChance}", "0.056"},
        {"{keyDropChance:F2}", "0.06"},
        {"{keyDropChance:F3}", "0.056"},
        {"{XPPotionXPBuff*100:F0}", "60"},
        {"{XPPotionXPBuff*100}", "60"},
        {"{barrelGoldValue+1}X", "2X"},
        {"{newLockPickPrice}", "20"},
        {"{$newLockPickPrice}", "20"},
        {"{mimicChestTimer}s", "300s"},
        {"{unknownValue}", "{unknownValue}"},
        {"a {b", "a {b"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(tooltips::Expand(text), expected) << text;
}

// The desktop with its shop open, in English.
struct DesktopTooltips : ::testing::Test {
    // The option selects the desktop layout; a harness built without it gives the phone, as
    // PhoneTooltips relies on.
    GameHarness game{GameSceneOptions{true}};

    void SetUp() override {
        game.StartGame();
        // The expected strings in these tests are the English ones, so another starting language
        // would make each later failure misleading.
        ASSERT_EQ(Localization::EnglishLanguageChosen, 1);
        game.Frames(1);
        // Lowered after the first frame, so that a flag raised while the game starts is not taken
        // for the work of a handler.
        ClearDisplayFlags();
    }
    // The control's own handlers, whether or not its shop row is revealed yet.
    void Enter(const std::string& name) {
        // Calling the component directly skips the input system, which is why a hidden control
        // works too. The event has to carry the control, as the real one would.
        engine::Object& control = game.Object(name);
        engine::PointerEvent e;
        e.pointerEnter = &control;
        control.GetComponent<H>()->OnPointerEnter(e);
    }
    void Leave(const std::string& name) {
        // Which control is left matters little here: the leave handler writes the lines of all the
        // items, not just those of the control under the pointer.
        engine::Object& control = game.Object(name);
        engine::PointerEvent e;
        e.pointerEnter = &control;
        control.GetComponent<H>()->OnPointerExit(e);
    }
};

TEST_F(DesktopTooltips, EnteringABuyControlWritesItsPurchaseFormAndTheShopShowsIt) {
    game.Click("specialBar");
    // The click on the shop tab comes first and may raise the flags itself, so they are lowered
    // again before the pointer enters.
    ClearDisplayFlags();
    engine::Input::SendEnter(game.Object("PurchaseLockPick"));
    // The handler fills the static lines at once, before a frame has run. The labels on screen are
    // compared after the next frame, which copies the lines into them.
    EXPECT_EQ(H::lockPickOpenChanceText, "30% Chance to instantly open a chest");
    EXPECT_EQ(H::lockPickDropChanceText, "0.10% Chance to drop from a chest");
    EXPECT_EQ(H::lockPickPurchaseText, "Purchase for <color=yellow>20 Gold");
    ExpectDisplayFlags();
    game.Frames(1);
    EXPECT_EQ(game.Text("lockPickOpenChanceText"), "30% Chance to instantly open a chest");
    EXPECT_EQ(game.Text("lockPickDropChanceText"), "0.10% Chance to drop from a chest");
    EXPECT_EQ(game.Text("lockPickHoverPrice"), "Purchase for <color=yellow>20 Gold");

    // The icon form differs from the purchase form in small ways that the test pins down: a blank
    // at the end of the chance line, an empty drop line, and a hint on use in place of the price.
    Enter("lockPickIcon");
    EXPECT_EQ(H::lockPickOpenChanceText, "30% Chance to instantly open a chest ");
    EXPECT_EQ(H::lockPickDropChanceText, "");
    EXPECT_EQ(H::lockPickPurchaseText, "Click to use a LOCKPICK on a chest");
}

TEST_F(DesktopTooltips, TheHammersUpgradeAndIconFormsAndItsEscapeHint) {
    Enter("UpgradeHammer");
    EXPECT_EQ(
        H::hammerDamageText,
        "Deals +350% <color=green>(+35%)<color=white> active damage for 8 <color=green>(+1S)<color=white> "
        "seconds");
    EXPECT_EQ(H::hammerDropChanceText,
              "0.06% Chance to drop from a chest <color=green>(+0.006%)<color=green>");
    // The upgrade form has no price line, so entering the upgrade control must empty it instead of
    // leaving an older price in view.
    EXPECT_EQ(H::hammerPurchaseText, "");
    EXPECT_EQ(H::bringBackCursor, "");
    Enter("hammerIcon");
    EXPECT_EQ(H::bringBackCursor, "Press ESCAPE to bring back the cursor while using the hammer");
    EXPECT_EQ(H::hammerPurchaseText, "Click to use a HAMMER");
    // Leaving the key's icon clears the hammer's hint and brings back the hammer's price, which
    // shows that a leave resets items other than its own.
    Leave("keyIcon");
    EXPECT_EQ(H::bringBackCursor, "");
    EXPECT_EQ(H::hammerPurchaseText, "Purchase for <color=yellow>500 Gold");
}

TEST_F(DesktopTooltips, TheKeysDropLineIsGeneralOnEnterAndTwoDecimalsOnLeave) {
    // The sum 0.056 tells the two forms apart: the enter line prints it in full as 0.056, while
    // the leave line rounds it to two decimals, 0.06.
    S::keyDropChance = 0.05f + 0.006f;
    Enter("LockedKey");
    EXPECT_EQ(H::keyDropChanceText, "0.056% Chance to drop from a chest");
    Leave("LockedKey");
    EXPECT_EQ(H::keyDropChanceText, "0.06% Chance to drop from a chest");

    // A name that differs in case matches nothing, yet both flags are raised.
    H::lockPickPurchaseText = "kept";
    ClearDisplayFlags();
    // The handler finds its rows by the object's current name, so a rename is enough to make the
    // lookup miss. The key's line keeps the text of the last leave and the lock pick's keeps its
    // marker.
    game.Object("LockedKey").SetName("lockedKey");
    Enter("lockedKey");
    EXPECT_EQ(H::keyDropChanceText, "0.06% Chance to drop from a chest");
    EXPECT_EQ(H::lockPickPurchaseText, "kept");
    ExpectDisplayFlags();
}

TEST_F(DesktopTooltips, LeavingWritesEveryItemsPurchaseForm) {
    // One leave from the lock pick's control is enough; the checks below read the lines of other
    // items.
    Leave("PurchaseLockPick");
    EXPECT_EQ(H::miniChestTimerText, "Spawns a small clickable chest every 300 second");
    EXPECT_EQ(H::mimicChestInfo,
              "25% Chance for a temorary positive buff 75% Chance for a temporary negative buff");
    EXPECT_EQ(H::barrelInfo,
              "Gold coins that lands inside the barrel is worth 2X more gold. Click on the barrel to collect "
              "the gold");
    EXPECT_EQ(H::relicInfo, "Gives a permanent buff to a random stat");
    EXPECT_EQ(H::keyPurchaseText, "Purchase for <color=yellow>15M Gold");
    EXPECT_EQ(H::KnifePurhcase, "Purchase for <color=yellow>25QTD Gold");
    EXPECT_EQ(H::mimicChestPurchase, "Spawn 1 Mimic Chest for <color=yellow>48QD Gold");
    EXPECT_EQ(H::treasurePotionInfo, "+3% Treasure drop chance for the next 13 seconds");
    ExpectDisplayFlags();
    // The key was never hovered, yet its label shows the price after one frame, because the raised
    // flags make the shop copy the lines.
    game.Frames(1);
    EXPECT_EQ(game.Text("keyHoverPrice"), "Purchase for <color=yellow>15M Gold");

    // With no language chosen nothing is written, but both flags are raised.
    Localization::EnglishLanguageChosen = 0;
    // A marker no table contains: if it is still there after the leave, nothing wrote the line.
    H::keyPurchaseText = "kept";
    ClearDisplayFlags();
    Leave("PurchaseLockPick");
    EXPECT_EQ(H::keyPurchaseText, "kept");
    ExpectDisplayFlags();
}

TEST_F(DesktopTooltips, APurchaseRefreshesThePriceLinesAndTheMiniChestInterval) {
    Enter("upgradeMiniChest");
    // The upgrade form, with its (-4S), has to be in place first, so that the plain interval
    // expected at the end can only come from the price refresh.
    ASSERT_EQ(H::miniChestTimerText, "Spawns a small clickable chest every 300 seconds <color=green>(-4S)");
    S::isHoldingMax = true;
    // With the maximum held, 110 gold buys more than one lock pick: the price goes from 20 to 82,
    // while a single purchase takes it to 32.
    UpdateGame::totalGoldHigher = 110;
    game.Get<S>("SpecialUpgradesButtons").PurchaseLockPick();
    // The purchase itself just raises this flag; the lines are rewritten in the next frame, which
    // also lowers it.
    ASSERT_TRUE(H::hoverPriceChange);
    game.Frames(1);
    EXPECT_FALSE(H::hoverPriceChange);
    EXPECT_EQ(H::lockPickPurchaseText, "Purchase for <color=yellow>82 Gold");
    // The refresh has its own table, and its wording is not that of the leave table: two blanks
    // before the treasure bag's price, and a small "mimic chest" where leaving writes "Mimic
    // Chest".
    EXPECT_EQ(H::treasureBagPurchaseText, "Purchase for  <color=yellow>115M Gold");
    EXPECT_EQ(H::mimicChestPurchase, "Spawn 1 mimic chest for <color=yellow>48QD Gold");
    EXPECT_EQ(H::miniChestTimerText, "Spawns a small clickable chest every 300 second");
    EXPECT_EQ(game.Text("lockPickHoverPrice"), "Purchase for <color=yellow>82 Gold");
}

TEST_F(DesktopTooltips, AnUpgradeRefreshWritesEveryUpgradeFormAndEmptiesThePrices) {
    // The leave fills the price lines first; without it they might be empty already and the last
    // loop would prove nothing.
    Leave("PurchaseLockPick");
    H::bringBackCursor = "kept";
    // Raised by hand to stand for an opening tooltip; the next frame does the refresh and lowers
    // the flag again.
    H::hoverSpecialChance = true;
    ClearDisplayFlags();
    game.Frames(1);
    EXPECT_FALSE(H::hoverSpecialChance);
    EXPECT_EQ(H::xpPotionBuffText,
              "Gives +60%<color=green>(+10%)<color=white> XP for the next 30<color=green>(+2S) "
              "<color=white>seconds");
    EXPECT_EQ(H::mimicChestInfo,
              "25% Chance <color=green>(+1%)<color=white> for a temorary positive buff\n"
              "75% Chance <color=green>(-1%)<color=white> for a temporary negative buff");
    EXPECT_EQ(H::scrollInfo,
              "Gives a small buff to a random stat for every chest opened for 10<color=green>(+1S) "
              "<color=white>seconds");
    EXPECT_EQ(H::keyRareDropChanceText,
              "8.00% Chance to drop a treasure from a chest <color=green>(+0.8%)<color=green>");
    // The upgrade refresh has no row for the cursor hint, so the marker survives.
    EXPECT_EQ(H::bringBackCursor, "kept");
    for (std::string* line : PriceLines()) EXPECT_EQ(*line, "");
    EXPECT_EQ(game.Text("lockPickHoverPrice"), "");
}

TEST_F(DesktopTooltips, EveryDispatchedControlOfTheDesktopCarriesTheComponent) {
    // Counts table rows, not controls: a control that writes several lines has a row for each of
    // them and is counted each time.
    int found = 0;
    for (const auto& row : tooltips::EnglishTexts().enter) {
        engine::Object* control = game.scene().FindIncludingInactive(row.object);
        if (!control) continue;  // the late items' controls come with their rows
        ++found;
        EXPECT_NE(control->GetComponent<H>(), nullptr) << row.object;
    }
    // Controls that are not found are skipped above, so without this floor the test would pass on
    // a scene that has none of them.
    EXPECT_GT(found, 100);
}

// The phone: the pointer writes nothing; the refreshes do, and English keeps the price lines.
struct PhoneTooltips : ::testing::Test {
    GameHarness game;

    void SetUp() override {
        game.StartGame();
        // The other checks make sense on the phone layout alone, so the fixture stops here if the
        // harness ever starts in another one.
        ASSERT_TRUE(PlaceMobileButtons::isMobile);
        game.Frames(1);
        ClearDisplayFlags();
    }
};

TEST_F(PhoneTooltips, ThePointerWritesNothingAndRaisesNoFlag) {
    H::lockPickPurchaseText = "kept";
    // Sent through the input system, unlike the desktop helpers, so the whole path from pointer to
    // handler is shown to have no effect. The flags matter as well, since on the desktop they go
    // up even when no line is written.
    engine::Input::SendEnter(game.Object("PurchaseLockPick"));
    engine::Input::SendExit(game.Object("PurchaseLockPick"));
    EXPECT_EQ(H::lockPickPurchaseText, "kept");
    EXPECT_FALSE(UpdateGame::changeItemUpdate);
    EXPECT_FALSE(S::changeText);
}

TEST_F(PhoneTooltips, ATapTooltipWritesTheUpgradeFormsAndKeepsTheLastPrices) {
    game.Get<PlaceMobileButtons>("PlaceMobileButtons").OpenShopTooltips(0);
    // Opening the tooltip writes nothing yet; it raises the flag that the next frame acts on.
    EXPECT_TRUE(H::hoverSpecialChance);
    game.Frames(1);
    EXPECT_EQ(H::xpPotionBuffText,
              "Gives +60%<color=green>(+10%)<color=white> XP for the next 30<color=green>(+2S) "
              "<color=white>seconds");
    // No price refresh has run so far, so the price lines are still empty.
    for (std::string* line : PriceLines()) EXPECT_EQ(*line, "");

    // After a purchase the price lines hold their text through the next tap tooltip.
    UpdateGame::totalGoldHigher = 20;
    game.Get<S>("SpecialUpgradesButtons").PurchaseLockPick();
    game.Frames(1);
    ASSERT_EQ(H::lockPickPurchaseText, "Purchase for <color=yellow>32 Gold");
    game.Get<PlaceMobileButtons>("PlaceMobileButtons").OpenShopTooltips(0);
    game.Frames(1);
    EXPECT_EQ(H::lockPickPurchaseText, "Purchase for <color=yellow>32 Gold");
    // The hammer was not bought, but the price refresh after the lock pick's purchase wrote its
    // line too, and the tap tooltip left it alone. The desktop's upgrade refresh would have
    // emptied it.
    EXPECT_EQ(H::hammerPurchaseText, "Purchase for <color=yellow>500 Gold");
}

}  // namespace

// A shop row's frame shows its item lines from the first frame, in both layouts, and in the form
// the layout's own way of opening it later writes: the purchase form on the desktop (the pointer
// leaving a control), the upgrade form on the phone (a tap tooltip opening). A desktop frame opens
// with no control entered, so after a language switch it shows the new language's lines.
TEST(ShopFrames, ShowTheirLinesFromTheFirstFrameInTheFormOpeningThemWrites) {
    // Each name with "Info" added is the name of that row's frame in the scene.
    const char* const rows[] = {
        "lockPickEntry",      "hammerUpgrade",   "lootPotionLocked", "damagePotionLocked", "XPPotionLocked",
        "goldenTouchUpgrade", "miniChestLocked", "keyUpgrade",       "treasureBagLocked",  "scrollLocked",
        "gauntletLocked",     "elixirLocked",    "relicLocked"};
    // A new harness for each layout, so that the first frame is really the first and no pointer or
    // tap has written a line before it.
    for (const bool desktop : {true, false}) {
        SCOPED_TRACE(desktop ? "desktop" : "phone");
        GameHarness game{GameSceneOptions{desktop}};
        game.StartGame();
        game.Frames(1);
        // Every line of every frame, as this frame draws them.
        const auto lines = [&] {
            // The label's address is kept beside its text, so comparing two readings also notices
            // lines that moved to another label, and the order of the children counts.
            std::vector<std::pair<const engine::Label*, std::string>> all;
            for (const char* row : rows) {
                const engine::Object* frame = game.scene().FindIncludingInactive(std::string(row) + "Info");
                if (!frame) {
                    // Reports the missing frame and goes on, so one run names all the rows that
                    // lack one.
                    ADD_FAILURE() << row << " has no frame";
                    continue;
                }
                for (const engine::Object* child : frame->children())
                    if (const auto* label = child->GetComponent<engine::Label>())
                        all.emplace_back(label, label->text());
            }
            return all;
        };
        // Opens a tooltip the way the layout does: the pointer enters and leaves a control on the
        // desktop, a tap opens it on the phone.
        const auto reopen = [&] {
            if (desktop) {
                engine::Input::SendEnter(game.Object("PurchaseLockPick"));
                engine::Input::SendExit(game.Object("PurchaseLockPick"));
            } else {
                game.Get<PlaceMobileButtons>("PlaceMobileButtons").OpenShopTooltips(0);
            }
            game.Frames(2);
        };
        const auto first = lines();
        for (const char* row : rows) {
            const engine::Object* frame = game.scene().FindIncludingInactive(std::string(row) + "Info");
            // One line with text is enough, since some forms leave single lines empty on purpose.
            bool written = false;
            for (const auto& [label, text] : first)
                if (label->gameObject().parent() == frame && !text.empty()) written = true;
            EXPECT_TRUE(written) << row << " opens blank";
        }
        reopen();
        // If the first frame used another form than the writers do, the text would change here, at
        // the player's first hover or tap.
        EXPECT_EQ(lines(), first);

        if (!desktop) continue;
        game.Get<engine::Button>("RussianLanguageButton").Invoke();
        game.Frames(1);
        // Read before the pointer touches a control, so these lines come from the language switch
        // itself. The check below makes sure they are Russian; otherwise two equal English
        // readings would pass.
        const auto russian = lines();
        EXPECT_EQ(game.Text("lockPickOpenChanceText"), "30% Шанс мгновенно открыть сундук");
        reopen();
        EXPECT_EQ(lines(), russian);
    }
}
