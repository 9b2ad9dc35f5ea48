// tests/cursors/CursorPanel_test.cpp — the cursor panel as the player sees it: one card served a
// frame, the stat lines built as the pointer comes and goes, the colours against the equipped
// cursor and the stocks, the unequip after a reset, the locked cursor's hint and the chest's
// pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ClickPower.h"
#include "core/UpdateGame.h"
#include "cursors/ChestHover.h"
#include "cursors/HoverSetStrings.h"
#include "cursors/LockedCursorsHover.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "loot/SpawnRewards.h"
#include "persistence/GameDataJSON.h"
#include "persistence/SaveAndLoad.h"
#include "persistence/SaveFields.h"
#include "shell/PlaceMobileButtons.h"
#include "shell/UIelementsClick.h"
#include "tests/support/CursorState.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenBox.h"
#include "treasures/RareDropsCollected.h"

namespace {

using engine::Color;
using testsupport::GameHarness;

// The class-wide state these tests touch, back to a new game's.
void ResetPanelState() {
    const GameDataJSON fresh;
    for (SaveOwner owner : {SaveOwner::ClickPower, SaveOwner::RareDropsCollected, SaveOwner::SaveAndLoad,
                            SaveOwner::UpdateGame})
        LoadSavedState(owner, fresh);
    testsupport::ResetEquippedCursor();
    HoverSetStrings::lines.fill("");
    HoverSetStrings::boughtUpgrade = false;
    ChestHover::itemCursorActive = false;
    UIelementsClick::hideCursors = false;
    PlaceMobileButtons::isMobile = false;
    SpawnRewards::gemOnScreenCount = 0;
    UpdateGame::totalGoldHigher = 0;
}

struct Panel : ::testing::Test {
    GameHarness game;
    ClickPower* power = nullptr;

    explicit Panel(bool desktop = true) : game(GameSceneOptions{desktop}) {}
    ~Panel() override { ResetPanelState(); }
    void SetUp() override {
        // The start-up's 21 frames of card service are over.
        game.StartGame(1.2f);
        power = &game.Get<ClickPower>("ClickPower");
        for (bool flag : ClickPower::cursorChange) ASSERT_FALSE(flag);
        // As once the start's pop-ups are closed.
        UIelementsClick::hideCursors = false;
    }
    engine::Label& Label(const std::string& name) { return game.Get<engine::Label>(name); }
    void Enter(const std::string& name) { engine::Input::SendEnter(game.Object(name)); }
    void Exit(const std::string& name) { engine::Input::SendExit(game.Object(name)); }
};

// The phone, with the cursors tab open.
struct PhonePanel : Panel {
    PhonePanel() : Panel(false) {}
    void SetUp() override {
        Panel::SetUp();
        game.Click("cursorTransform");
        ASSERT_TRUE(game.Object("cursorCards").activeInHierarchy());
    }
};

// [SECTION] one card a frame

TEST_F(Panel, OneChangedCardIsServedAFrameLowestFirst) {
    ClickPower::cursor2Level = 3;
    ClickPower::cursor5AlbitePrice = 9;
    ClickPower::cursorHoverChange.fill(false);
    ClickPower::cursorChange[4] = true;
    ClickPower::cursorChange[1] = true;
    game.Frames(1);
    EXPECT_EQ(game.Text("cursor2LevelText"), "Lvl 3");
    EXPECT_EQ(game.Text("cursor2LevelHoverText"), "Lvl 3");
    EXPECT_FALSE(ClickPower::cursorChange[1]);
    EXPECT_TRUE(ClickPower::cursorHoverChange[1]);
    EXPECT_TRUE(ClickPower::cursorChange[4]);
    EXPECT_EQ(game.Text("cursor5AlbitePriceText"), "1");
    game.Frames(1);
    EXPECT_EQ(game.Text("cursor5AlbitePriceText"), "9");
    EXPECT_FALSE(ClickPower::cursorChange[4]);
    EXPECT_TRUE(ClickPower::cursorHoverChange[4]);

    // All 21: a card a frame, in number order.
    ClickPower::cursorChange.fill(true);
    for (int n = 1; n <= 21; ++n) {
        game.Frames(1);
        for (int m = 1; m <= 21; ++m) EXPECT_EQ(ClickPower::cursorChange[m - 1], m > n) << n << " " << m;
    }
}

TEST_F(Panel, ACardShowsItsLinesAsTheyStandAndLeavesAbsentStatsAlone) {
    HoverSetStrings::cursor7ActiveText = "A7";
    HoverSetStrings::cursor7CritChanceText = "";
    // The scene's text of the passive line, which cursor 7 lacks (the scene gives it none).
    EXPECT_EQ(game.Text("cursor7PassiveText"), "");
    game.Get<engine::Label>("cursor7PassiveText").SetText("scene text");
    ClickPower::cursorChange[6] = true;
    game.Frames(1);
    EXPECT_EQ(game.Text("cursor7ActiveDamagePercentText"), "A7");
    EXPECT_EQ(game.Text("cursor7CritChancePercentText"), "");
    EXPECT_EQ(game.Text("cursor7PassiveText"), "scene text");
    EXPECT_EQ(game.Text("cursor7AquamarineText"), "1");
}

// [SECTION] stat lines

TEST_F(Panel, NumberFormsOfTheLines) {
    struct Case {
        CursorStat stat;
        float value;
        float increment;
        bool upgrade;
        const char* text;
    };
    const Case cases[] = {
        {CursorStat::CritChance, 0.8f, 0.1f, false, "+0.8% Crit chance "},
        {CursorStat::CritDamage, 2.0f, 0.3f, false, "+200% Crit damage "},
        {CursorStat::CritChance, 3.0f, 0.1f, false, "+3.0% Crit chance "},
        {CursorStat::CritChance, 2.25f, 0.1f, false, "+2.3% Crit chance "},
        {CursorStat::Active, 0.125f, 0.03f, false, "+13% Active damage "},
        {CursorStat::Active, 0.124f, 0.03f, false, "+12% Active damage "},
        {CursorStat::Passive, 12.34f, 0.6f, false, "+1234% Passive damage "},
        {CursorStat::Active, 0.05f, 0.03f, true, "+5% Active damage <color=green>(+3%)<color=green>"},
        {CursorStat::CritChance, 0.8f, 0.1f, true, "+0.8% Crit chance <color=green>(+0.1%)<color=green>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HoverSetStrings::LineText(c.stat, c.value, c.increment, c.upgrade), c.text);
}

TEST_F(Panel, PointingAtALevelUpButtonShowsTheGainUntilThePointerLeaves) {
    ClickPower::cursorsPriceChanged = false;
    Enter("Cursor1Upgrade");
    EXPECT_EQ(HoverSetStrings::cursor1ActiveText, "+5% Active damage <color=green>(+3%)<color=green>");
    EXPECT_TRUE(ClickPower::cursorChange[0]);
    EXPECT_TRUE(ClickPower::cursorsPriceChanged);
    game.Frames(1);
    EXPECT_EQ(game.Text("cursor1ActivePercentText"), "+5% Active damage <color=green>(+3%)<color=green>");

    // The equip button shows the base form of that cursor's lines only.
    HoverSetStrings::cursor7CritChanceText = "untouched";
    Enter("Cursor3");
    EXPECT_EQ(HoverSetStrings::cursor3CritDamage, "+200% Crit damage ");
    EXPECT_EQ(HoverSetStrings::cursor7CritChanceText, "untouched");
    EXPECT_TRUE(ClickPower::cursorChange[2]);

    Exit("Cursor1Upgrade");
    EXPECT_EQ(HoverSetStrings::cursor1ActiveText, "+5% Active damage ");
    EXPECT_EQ(HoverSetStrings::cursor3CritChance, "+0.8% Crit chance ");
    EXPECT_EQ(HoverSetStrings::cursor21CritDamageText, "+10000% Crit damage ");
    for (bool flag : ClickPower::cursorChange) EXPECT_TRUE(flag);
}

// The pointer anywhere on a desktop card opens its frame. Opened from the face, clear of the
// card's buttons, the frame shows the card's stats in a new game too, before any button was
// pointed at; the level-up button still shows the next level's gain in it, also when the pointer
// comes onto that button straight from outside the card.
TEST_F(Panel, TheFrameOpenedFromACardsFaceShowsItsStats) {
    using testsupport::ScreenBox;
    struct Line {
        const char* label;
        const char* base;
        const char* gain;  // what the level-up button adds to the base form
    };
    struct Case {
        int cursor;
        const char* face;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {2, "cursorCard2", {{"cursor2PassivePercentText", "+5% Passive damage ", "(+3%)"}}},
        {3,
         "cursorCard3",
         {{"cursors3CritChancePercentText", "+0.8% Crit chance ", "(+0.1%)"},
          {"cursor3CritDamagePercentTect", "+200% Crit damage ", "(+30%)"}}},
        {4,
         "cursorCard4/unlockedCursor4",
         {{"cursor4ActiveDamagePercentText", "+11% Active damage ", "(+6%)"},
          {"cursor4PassiveDamagePercentText", "+11% Passive damage ", "(+6%)"}}},
    };
    game.Object("cursorCard4/unlockedCursor4").SetActive(true);
    const auto away = [&] {
        engine::Input::FeedPointerMove(1, 1);
        game.Frames(2);
    };
    for (const Case& c : cases) {
        const std::string n = std::to_string(c.cursor);
        SCOPED_TRACE("cursor " + n);
        const engine::Object& face = game.Object(c.face);
        const ScreenBox card(face);
        // Right of the card's middle: the face, none of its buttons.
        const float x = card.MiddleX() + card.Width() / 8, y = card.MiddleY();
        ASSERT_EQ(engine::Input::UiObjectAt({x, y}), &face);
        engine::Input::FeedPointerMove(x, y);
        game.Frames(2);
        ASSERT_TRUE(game.Object("cursorStatsHover" + n).activeInHierarchy());
        for (const Line& line : c.lines) EXPECT_EQ(game.Text(line.label), line.base);

        // Over the level-up button from the face, then onto it from outside the card.
        const ScreenBox button(game.Object(std::string(c.face) + "/Cursor" + n + "Upgrade"));
        for (const bool fromOutside : {false, true}) {
            if (fromOutside) away();
            engine::Input::FeedPointerMove(button.MiddleX(), button.MiddleY());
            game.Frames(2);
            ASSERT_TRUE(game.Object("cursorStatsHover" + n).activeInHierarchy());
            for (const Line& line : c.lines)
                EXPECT_EQ(game.Text(line.label),
                          std::string(line.base) + "<color=green>" + line.gain + "<color=green>")
                    << (fromOutside ? "from outside" : "from the face");
        }
        away();
    }
}

TEST_F(Panel, ANameOutsideTheButtonsChangesNoLine) {
    engine::Object& stray = game.scene().CreateObject("cursor7");
    HoverSetStrings::cursor7ActiveText = "kept";
    ClickPower::cursorsPriceChanged = false;
    engine::PointerEvent e;
    e.pointerEnter = &stray;
    static_cast<engine::Component&>(game.Get<HoverSetStrings>("Cursor1")).OnPointerEnter(e);
    EXPECT_EQ(HoverSetStrings::cursor7ActiveText, "kept");
    EXPECT_TRUE(ClickPower::cursorsPriceChanged);
    for (bool flag : ClickPower::cursorChange) EXPECT_FALSE(flag);
}

TEST_F(Panel, ALevelsNewLinesReachTheCardInTheSameFrame) {
    Enter("Cursor2Upgrade");
    game.Frames(1);
    RareDropsCollected::quartzCount = 1;
    power->UpgradeCursor2();
    game.Frames(1);
    EXPECT_EQ(game.Text("cursor2PassivePercentText"), "+8% Passive damage <color=green>(+3%)<color=green>");
    EXPECT_EQ(game.Text("cursor2LevelText"), "Lvl 2");
    EXPECT_EQ(game.Text("cursor2QuartzPriceText"), "3");
    EXPECT_FALSE(HoverSetStrings::boughtUpgrade);
}

TEST_F(PhonePanel, TheTapTooltipBuildsTheGainAndThePointerChangesNothing) {
    ASSERT_TRUE(PlaceMobileButtons::isMobile);
    game.Get<PlaceMobileButtons>("PlaceMobileButtons").OpenCursorTooltips(4);
    game.Frames(1);
    EXPECT_EQ(game.Text("cursor5ActiveDamagePercentText"),
              "+25% Active damage <color=green>(+8%)<color=green>");
    ClickPower::cursorsPriceChanged = false;
    HoverSetStrings::cursor1ActiveText = "kept";
    for (const char* button : {"Cursor1Upgrade", "Cursor1"}) {
        Enter(button);
        Exit(button);
    }
    EXPECT_EQ(HoverSetStrings::cursor1ActiveText, "kept");
    EXPECT_EQ(HoverSetStrings::cursor5ActiveText, "+25% Active damage <color=green>(+8%)<color=green>");
    EXPECT_FALSE(ClickPower::cursorsPriceChanged);
}

// [SECTION] colours

TEST_F(Panel, StatLabelsCompareWithTheEquippedCursor) {
    power->EquippCursor10();
    SaveAndLoad::firstClick = 1;
    game.Frames(1);
    struct Case {
        const char* label;
        Color color;
    };
    const Case cases[] = {
        {"cursor1ActivePercentText", Color::Green()},
        {"cursor1PassivePercentText", Color::Red()},
        {"cursor1CritChanceText", Color::White()},
        {"cursor1CritDamageText", Color::White()},
        {"cursor10PassiveDamagePercentText", Color::White()},
        {"cursor21PassiveDamagePercentText", Color::Green()},
        {"cursor2PassivePercentText", Color::Red()},
    };
    for (const Case& c : cases) EXPECT_EQ(Label(c.label).color(), c.color) << c.label;

    // Before the welcome screen is accepted the stat labels keep their colour; prices still follow.
    SaveAndLoad::firstClick = 0;
    Label("cursor1ActivePercentText").SetColor(Color::Yellow());
    UpdateGame::totalGoldHigher = 10;
    game.Frames(1);
    EXPECT_EQ(Label("cursor1ActivePercentText").color(), Color::Yellow());
    EXPECT_EQ(Label("passiveDamagePriceText").color(), Color::Green());
    EXPECT_EQ(Label("activeDamagePriceText").color(), Color::Green());
    UpdateGame::totalGoldHigher = 9;
    game.Frames(1);
    EXPECT_EQ(Label("passiveDamagePriceText").color(), Color::Red());
    EXPECT_EQ(Label("activeDamagePriceText").color(), Color::Green());
}

// Frame by frame, each damage price turns as the gold crosses it and each card's stat as the
// equipped slot passes it, up and down, whatever else turns in the same frame.
TEST_F(Panel, PriceAndStatColoursTurnInTheFrameTheirBalanceCrossesThem) {
    SaveAndLoad::firstClick = 1;
    ClickPower::newActiveDamagePrice = 5;
    ClickPower::newPassiveDamagePrice = 10;
    ClickPower::cursor1ActiveBuff = 0.05f;
    ClickPower::cursor4ActiveDamage = 0.11f;
    const Color W = Color::White(), G = Color::Green(), R = Color::Red();
    struct Step {
        const char* what;
        double gold;
        float activeSlot;
        Color active, passive, card1, card4;  // the two prices, then cursor 1's and 4's active stat
    };
    const Step steps[] = {
        {"nothing reached, both cards above the slot", 0, 0, R, R, G, G},
        {"the active price; cursor 1 level with the slot", 5, 0.05f, G, R, W, G},
        {"nothing turns", 5, 0.05f, G, R, W, G},
        {"the passive price; the slot past cursor 1", 10, 0.08f, G, G, R, G},
        {"a coin short of the passive price; cursor 4 level", 9.99, 0.11f, G, R, R, W},
        {"the slot past both", 9.99, 0.2f, G, R, R, R},
        {"under the active price; back to cursor 4", 4, 0.11f, R, R, R, W},
        {"back to cursor 1", 4, 0.05f, R, R, W, G},
        {"both prices at once; the slot empty", 10, 0, G, G, G, G},
        {"nothing reached again", 0, 0, R, R, G, G},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        UpdateGame::totalGoldHigher = step.gold;
        ClickPower::activeDamageMultiplier = step.activeSlot;
        game.Frames(1);
        EXPECT_EQ(Label("activeDamagePriceText").color(), step.active);
        EXPECT_EQ(Label("passiveDamagePriceText").color(), step.passive);
        EXPECT_EQ(Label("cursor1ActivePercentText").color(), step.card1);
        EXPECT_EQ(Label("cursor4ActiveDamagePercentText").color(), step.card4);
    }
}

TEST_F(Panel, GemPricesTurnGreenOnceTheStockCoversThem) {
    ClickPower::cursor3QuartzPrice = 4;
    ClickPower::cursor3AmethystPrice = 2;
    RareDropsCollected::quartzCount = 4;
    RareDropsCollected::amethystCount = 1;
    ClickPower::cursorsPriceChanged = true;
    game.Frames(1);
    EXPECT_EQ(Label("cursor3QuartzPriceText").color(), Color::Green());
    EXPECT_EQ(Label("cursor3AmethystPriceText").color(), Color::Red());
    EXPECT_EQ(Label("cursor21SoluniumShardPriceText").color(), Color::Red());
    // Only a refresh request recolours them.
    RareDropsCollected::amethystCount = 2;
    game.Frames(1);
    EXPECT_EQ(Label("cursor3AmethystPriceText").color(), Color::Red());
    ClickPower::cursorsPriceChanged = true;
    game.Frames(1);
    EXPECT_EQ(Label("cursor3AmethystPriceText").color(), Color::Green());
}

// [SECTION] unequip and loot counter

TEST_F(Panel, AResetUnequipsAtTheNextRefreshAndRefreshesOnceMore) {
    power->EquippCursor8();
    game.Frames(2);
    ClickPower::resetClickDamage = true;
    game.Frames(1);
    EXPECT_EQ(ClickPower::cursor8Equipped, 1);
    EXPECT_TRUE(ClickPower::resetClickDamage);

    ClickPower::newActiveDamage = 12345;
    ClickPower::cursorsPriceChanged = true;
    game.Frames(1);
    for (int* flag : ClickPower::EquippedFlags()) EXPECT_EQ(*flag, 0);
    EXPECT_EQ(ClickPower::activeDamageMultiplier, 0);
    EXPECT_EQ(ClickPower::passiveDamageMultiplier, 0);
    EXPECT_EQ(ClickPower::critChance, 0);
    EXPECT_EQ(ClickPower::critDamage, 0);
    EXPECT_EQ(game.Text("currentlyEquippedText"), "Equipped = <color=red>NONE");
    EXPECT_EQ(game.Text("activeDamageText"), "12345.00 CLICK DAMAGE  <color=green>(+3950.40)<color=green>");
    EXPECT_FALSE(ClickPower::resetClickDamage);
    EXPECT_TRUE(ClickPower::cursorsPriceChanged);
    game.Frames(1);
    EXPECT_FALSE(ClickPower::cursorsPriceChanged);
}

TEST_F(Panel, ANegativeLootCountIsRaisedToZero) {
    for (const auto& [before, after] : {std::pair{-3, 0}, std::pair{0, 0}, std::pair{5, 5}}) {
        SpawnRewards::gemOnScreenCount = before;
        game.Frames(1);
        EXPECT_EQ(SpawnRewards::gemOnScreenCount, after) << before;
    }
}

// [SECTION] locked cursor hint

TEST_F(Panel, ALockedCoverNamesTheChestThatUnlocksIt) {
    for (const auto& [cover, text] :
         {std::pair{"cursorCard11/Cursor11", "NO.14"}, std::pair{"cursorCard12/Cursor12", "NO.14"},
          std::pair{"cursorCard5/Cursor5", "NO.5"}, std::pair{"cursorCard6/Cursor6", "NO.5"},
          std::pair{"cursorCard21/Cursor21", "NO.38"}}) {
        Enter(cover);
        EXPECT_TRUE(game.Object("cursorNotUnlockeBar").activeSelf()) << cover;
        EXPECT_EQ(game.Text("chestNumberLocked"), text);
        EXPECT_EQ(game.Object("cursorNotUnlockeBar").transform().position(),
                  game.Object(std::string(cover) + "/setBar").transform().position());
        Exit(cover);
        EXPECT_FALSE(game.Object("cursorNotUnlockeBar").activeSelf()) << cover;
    }
    // Something else under the pointer hides the hint.
    Enter("cursorCard11/Cursor11");
    engine::PointerEvent e;
    e.pointerEnter = &game.Object("cursorCard11");
    static_cast<engine::Component&>(game.Get<LockedCursorsHover>("cursorCard11/Cursor11")).OnPointerEnter(e);
    EXPECT_FALSE(game.Object("cursorNotUnlockeBar").activeSelf());
}

// The hint stands on its own locked card, clear of its padlock: never over the card above or
// below it, at the list's head as at its foot.
TEST_F(Panel, ALockedCoversHintStaysOnItsOwnCard) {
    using testsupport::ScreenBox;
    for (const float scroll : {1.0f, 0.0f}) {
        game.Get<engine::ScrollRect>("cursorsScroll").SetVerticalNormalizedPosition(scroll);
        game.Frames(2);
        for (int number = 4; number <= 21; ++number) {
            const std::string n = std::to_string(number);
            SCOPED_TRACE("card " + n + " scroll " + std::to_string(scroll));
            Enter("cursorCard" + n + "/Cursor" + n);
            const engine::Object& hint = game.Object("cursorNotUnlockeBar");
            ASSERT_TRUE(hint.activeSelf());
            const ScreenBox bar(hint);
            EXPECT_TRUE(bar.Inside(ScreenBox(game.Object("cursorCard" + n))));
            EXPECT_FALSE(bar.Overlaps(ScreenBox(game.Object("Cursor" + n + "Lock"))));
            for (const int other : {number - 1, number + 1}) {
                if (other > 21) continue;
                EXPECT_FALSE(bar.Overlaps(ScreenBox(game.Object("cursorCard" + std::to_string(other)))))
                    << "over card " << other;
            }
            Exit("cursorCard" + n + "/Cursor" + n);
        }
    }
}

// The desktop's side bar shows the cards as a list, one card a row, that scrolls: the first card
// at the top of the view, the last at its foot once scrolled down. The pointer anywhere on a card
// shows its stat lines' frame left of the side bar, on the screen, at the card's height where that
// leaves the chest's name, the equipped line and the health whole, else between them. Its edges
// never run across a button of the play screen: it hides one whole or leaves it whole. So at the
// window's default size and at the settings' 4:3 and widest sizes, in a new game and with the
// chest's arrows, the words over a reinforced chest's health and a locked chest's purchase shown.
TEST_F(Panel, TheDesktopListScrollsToEveryCardAndItsFrameOpensBesideIt) {
    using testsupport::ScreenBox;
    for (int n = 1; n < 21; ++n) {
        SCOPED_TRACE(n);
        const ScreenBox card(game.Object("cursorCard" + std::to_string(n)));
        const ScreenBox next(game.Object("cursorCard" + std::to_string(n + 1)));
        EXPECT_FALSE(card.Overlaps(next));
        EXPECT_GT(card.bottom, next.top - 0.5f);
        EXPECT_NEAR(card.left, next.left, 0.5f);
    }
    // Every card unlocked.
    for (int n = 4; n <= 21; ++n)
        game.Object("cursorCard" + std::to_string(n) + "/unlockedCursor" + std::to_string(n)).SetActive(true);
    const std::vector<std::string> clear{"chestName", "currentlyEquippedText", "HealthBarFrame",
                                         "chest1HealtchText", "reinforcedChestPopUp"};
    const std::vector<std::string> whole{"arrowNextChest1", "arrowBackChest2",   "leftBarToggle",
                                         "rightBarToggle",  "uniqueDropsButton", "purchaseChest"};
    for (const int windowSize : {2, 0, 13}) {
        game.Get<engine::Dropdown>("resolution").SetValue(windowSize);
        for (const bool more : {false, true}) {
            for (const char* shown : {"reinforcedChestPopUp", "arrowBackChest2", "lockedChest"})
                game.Object(shown).SetActive(more);
            for (const float scroll : {1.0f, 0.5f, 0.0f}) {
                game.Get<engine::ScrollRect>("cursorsScroll").SetVerticalNormalizedPosition(scroll);
                game.Frames(2);
                const ScreenBox screen(game.Object("Canvas"));
                const ScreenBox view(game.Object("cursorUpgradesBar"));
                for (int n = 1; n <= 21; ++n) {
                    const std::string number = std::to_string(n);
                    const ScreenBox card(game.Object("cursorCard" + number));
                    if (!card.Inside(view)) continue;
                    SCOPED_TRACE(std::to_string(engine::Screen::width()) + "x" +
                                 std::to_string(engine::Screen::height()) + (more ? " more" : "") +
                                 " scroll " + std::to_string(scroll) + " card " + number);
                    // On the card's face, right of its middle, clear of its buttons.
                    engine::Input::FeedPointerMove(card.MiddleX() + card.Width() / 8, card.MiddleY());
                    game.Frames(2);
                    const engine::Object& frame = game.Object("cursorStatsHover" + number);
                    ASSERT_TRUE(frame.activeInHierarchy());
                    EXPECT_FALSE(game.Object("cursorNotUnlockeBar").activeSelf());
                    const ScreenBox shown(frame);
                    EXPECT_TRUE(shown.Inside(screen));
                    EXPECT_LE(shown.right, view.left + 0.5f);
                    // Whether the frame would stand at `box` without running over what it keeps
                    // clear of or across a button, with `room` to spare.
                    const auto fits = [&](ScreenBox box, bool tell, float room = 0) {
                        bool fine = box.Inside(screen);
                        box.left -= room, box.bottom -= room, box.right += room, box.top += room;
                        for (const std::string& name : clear) {
                            const engine::Object& o = game.Object(name);
                            if (!o.activeInHierarchy() || !box.Overlaps(ScreenBox(o))) continue;
                            fine = false;
                            if (tell) ADD_FAILURE() << "the frame lies on " << name;
                        }
                        for (const std::string& name : whole) {
                            const engine::Object& o = game.Object(name);
                            const ScreenBox b(o);
                            if (!o.activeInHierarchy() || !box.Overlaps(b)) continue;
                            ScreenBox in = box;
                            in.left += 2 * room, in.bottom += 2 * room, in.right -= 2 * room,
                                in.top -= 2 * room;
                            if (b.Inside(in)) continue;
                            fine = false;
                            if (tell) ADD_FAILURE() << "the frame's edge runs across " << name;
                        }
                        return fine;
                    };
                    fits(shown, true);
                    // Where its card's mark puts it, if that place will do with ten of the
                    // layout's units to spare (a little more than the frame keeps).
                    const float unit = std::min(screen.Width() / 1920, screen.Height() / 1080);
                    ScreenBox atMark = shown;
                    const float rise =
                        game.Object("cursorStatsPlace" + number).transform().position().y - shown.MiddleY();
                    atMark.bottom += rise;
                    atMark.top += rise;
                    if (fits(atMark, false, 10 * unit)) {
                        EXPECT_NEAR(rise, 0, 0.5f);
                    }
                }
            }
        }
    }
    engine::Input::FeedPointerMove(1, 1);
    game.Frames(2);
    for (int n = 1; n <= 21; ++n)
        EXPECT_FALSE(game.Object("cursorStatsHover" + std::to_string(n)).activeSelf());
}

TEST_F(PhonePanel, OnAPhoneTheHintNeverShowsButLeavingHidesIt) {
    Enter("cursorCard11/Cursor11");
    EXPECT_FALSE(game.Object("cursorNotUnlockeBar").activeSelf());
    game.Object("cursorNotUnlockeBar").SetActive(true);
    Exit("cursorCard11/Cursor11");
    EXPECT_FALSE(game.Object("cursorNotUnlockeBar").activeSelf());
}

// [SECTION] chest pointer

TEST_F(Panel, TheChestShowsTheEquippedCursorAsThePointer) {
    // With none equipped: entering leaves the pointer, leaving brings back the default.
    engine::Texture other{"hammer", 32, 32};
    engine::Cursor::SetCursor(&other, {5, 5}, engine::CursorMode::ForceSoftware);
    Enter("ChestButton");
    EXPECT_EQ(engine::Cursor::texture().name, "hammer");
    Exit("ChestButton");
    EXPECT_TRUE(engine::Cursor::isDefault());

    power->EquippCursor12();
    Enter("ChestButton");
    EXPECT_EQ(engine::Cursor::texture().name, "cursor12");
    EXPECT_EQ(engine::Cursor::hotspot(), engine::Vector2(0, 0));
    EXPECT_EQ(engine::Cursor::mode(), engine::CursorMode::Auto);

    // A full-screen panel: entering gives the default pointer, leaving changes nothing.
    UIelementsClick::hideCursors = true;
    Enter("ChestButton");
    EXPECT_TRUE(engine::Cursor::isDefault());
    engine::Cursor::SetCursor(&other, {5, 5}, engine::CursorMode::Auto);
    Exit("ChestButton");
    EXPECT_EQ(engine::Cursor::texture().name, "hammer");

    // A pending re-application ignores the panel.
    ChestHover::itemCursorActive = false;
    game.Frames(1);
    EXPECT_EQ(engine::Cursor::texture().name, "cursor12");
    EXPECT_TRUE(ChestHover::itemCursorActive);
}

TEST_F(PhonePanel, OnAPhoneTheChestLeavesThePointerAlone) {
    power->EquippCursor12();
    ChestHover::itemCursorActive = false;
    const uint64_t changes = engine::Cursor::changeCount();
    Enter("ChestButton");
    Exit("ChestButton");
    game.Frames(1);
    EXPECT_EQ(engine::Cursor::changeCount(), changes);
    EXPECT_FALSE(ChestHover::itemCursorActive);
}

}  // namespace
