// tests/scene/CoreLayout_test.cpp — the chest screen as the player sees it, on the phone and on
// the desktop: everything within the screen, nothing covering its neighbour, captions readable on
// their buttons and the health bar's fill as long as the health left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/HealthBar.h"
#include "engine/Object.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "engine/UiLayout.h"
#include "records/Stats.h"
#include "shell/HoverEffects.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/FreshLayout.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::GameHarness;

struct Box {
    float left, bottom, right, top;
};

Box BoxOf(const engine::Object& o) {
    const auto c = o.rect().WorldCorners();
    Box b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const auto& p : c) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.bottom = std::min(b.bottom, p.y);
        b.top = std::max(b.top, p.y);
    }
    return b;
}

bool Inside(const Box& inner, const Box& outer) {
    const float e = 0.01f;
    return inner.left >= outer.left - e && inner.right <= outer.right + e &&
           inner.bottom >= outer.bottom - e && inner.top <= outer.top + e;
}

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

float Luminance(engine::Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

GameSceneOptions Layout(bool desktop) {
    return testsupport::FreshLayout(desktop);
}

// The screen the layout is made for, around the middle of the UI's root, whatever the size of
// the headless screen.
Box ScreenOf(GameHarness& game) {
    engine::Object& root = game.Object("Canvas");
    const auto& canvas = *root.GetComponent<engine::Canvas>();
    const Box whole = BoxOf(root);
    const float halfWidth = canvas.referenceResolution().x * canvas.scaleFactor() / 2;
    const float halfHeight = canvas.referenceResolution().y * canvas.scaleFactor() / 2;
    const float x = (whole.left + whole.right) / 2;
    const float y = (whole.bottom + whole.top) / 2;
    return {x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight};
}

class CoreLayout : public ::testing::TestWithParam<bool> {};

TEST_P(CoreLayout, TheChestScreenStaysOnScreenAndNothingCoversItsNeighbour) {
    const bool desktop = GetParam();
    GameHarness game(Layout(desktop));
    game.StartGame();
    const Box screen = ScreenOf(game);
    // Both layouts keep the damage panel closed until its button is pressed (on the desktop it
    // would cover the cursor cards; a phone keeps it in a closed pop-up).
    EXPECT_FALSE(game.Object("activeClickBar").activeInHierarchy());
    game.Click("activeBTN");
    EXPECT_TRUE(game.Object("activeClickBar").activeInHierarchy());
    const char* close = desktop ? "activeFrameExit" : "activeClose";
    for (const char* name : {"TotalGoldBar", "TopBar", "ChestButton", "HealthBarFrame", "activeClickBar",
                             close, "activeUpgradeButton", "activeBTN", "passiveBTN"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Inside(BoxOf(game.Object(name)), screen));
    }
    struct Pair {
        const char* a;
        const char* b;
    };
    const Pair apart[] = {
        {"goldBarCoin", "goldAmountText"},         {"TotalGoldBar", "topActiveDamage"},
        {"activeClickBar", "activeBTN"},           {"activeClickBar", "passiveBTN"},
        {"activeClickBar", "HealthBarFrame"},      {"activeClickBar", "ChestButton"},
        {"activeClickBar", "damagePerSecondText"}, {"activeBTN", "passiveBTN"},
    };
    for (const Pair& p : apart) {
        SCOPED_TRACE(std::string(p.a) + " / " + p.b);
        if (std::string(p.b) == "goldAmountText" || std::string(p.b) == "topActiveDamage") {
            // A label is wider than its text: what counts is where the text starts or ends.
            const auto& label = game.Get<engine::Label>(p.b);
            const Box box = BoxOf(game.Object(p.b));
            const float width = label.preferredWidth();
            Box text = box;
            if (label.alignment() == engine::TextAlignment::Left) text.right = box.left + width;
            if (label.alignment() == engine::TextAlignment::Center) {
                const float middle = (box.left + box.right) / 2;
                text.left = middle - width / 2;
                text.right = middle + width / 2;
            }
            EXPECT_FALSE(Overlap(BoxOf(game.Object(p.a)), text));
        } else {
            EXPECT_FALSE(Overlap(BoxOf(game.Object(p.a)), BoxOf(game.Object(p.b))));
        }
    }
    // The passive panel opens in the same place (a phone closes the active pop-up first: its
    // backdrop lies over the buttons).
    if (!desktop) game.Click("activeClose");
    game.Click("passiveBTN");
    ASSERT_TRUE(game.Object("passiveClickBar").activeInHierarchy());
    EXPECT_TRUE(Inside(BoxOf(game.Object("passiveClickBar")), screen));
    EXPECT_FALSE(Overlap(BoxOf(game.Object("passiveClickBar")), BoxOf(game.Object("passiveBTN"))));
    if (!desktop) {
        EXPECT_TRUE(Inside(BoxOf(game.Object("passiveClose")), screen));
        EXPECT_FALSE(game.Object("activeClickBar").activeInHierarchy());
    }
}

// On the desktop an open damage panel dims the screen behind it: the dim comes and goes with the
// panel, whichever way the panel opens or closes, and takes no press, so a click on the chest
// beside the panel still reaches the chest (and closes the panel).
TEST(CoreLayoutDesktop, AnOpenDamagePanelDimsTheScreenBehindItAndLetsClicksThrough) {
    GameHarness game(Layout(true));
    game.StartGame();
    const auto dimmed = [&](const char* panel) {
        return game.Object(std::string(panel) + "Dim").activeInHierarchy();
    };
    EXPECT_FALSE(dimmed("activeClickBar"));
    EXPECT_FALSE(dimmed("passiveClickBar"));
    const auto& dim = game.Get<engine::Image>("activeClickBarDim");
    EXPECT_FALSE(dim.raycastTarget());
    EXPECT_GE(dim.color().a, 0.6f);

    game.Click("activeBTN");
    EXPECT_TRUE(dimmed("activeClickBar"));
    const int clicks = Stats::chestClicks;
    game.Click("ChestButton");
    game.RunFor(0.3f);
    EXPECT_EQ(Stats::chestClicks, clicks + 1) << "the click on the dimmed chest reached it";
    EXPECT_FALSE(game.Object("activeClickBar").activeInHierarchy());
    EXPECT_FALSE(dimmed("activeClickBar"));

    game.Click("activeBTN");
    game.Click("passiveBTN");
    EXPECT_FALSE(dimmed("activeClickBar"));
    EXPECT_TRUE(dimmed("passiveClickBar"));
    game.Click("passiveFrameExit");
    EXPECT_FALSE(dimmed("passiveClickBar"));
    game.Click("activeBTN");
    game.Click("activeBTN");
    EXPECT_FALSE(dimmed("activeClickBar"));
    Stats::chestClicks = 0;
    UpgradeBarInactive::isMouseOver = false;
}

TEST_P(CoreLayout, ButtonCaptionsStandOutFromTheirButtons) {
    GameHarness game(Layout(GetParam()));
    game.StartGame();
    for (const char* button :
         {"activeBTN", "passiveBTN", "active1XButton", "activeMaxButton", "activeUpgradeButton",
          "passive1XButton", "passiveMaxButton", "passiveUpgradeButton"}) {
        SCOPED_TRACE(button);
        engine::Object& o = game.Object(button);
        const auto* face = o.GetComponent<engine::Image>();
        const auto* caption = o.GetComponentInChildren<engine::Label>(true);
        ASSERT_TRUE(face && caption);
        EXPECT_GT(std::abs(Luminance(face->color()) - Luminance(caption->color())), 0.5f);
    }
    // White texts stand on the shaded panels.
    for (const char* panel : {"TotalGoldBar", "activeClickBar", "passiveClickBar"}) {
        SCOPED_TRACE(panel);
        EXPECT_LT(Luminance(game.Get<engine::Image>(panel).color()), 0.5f);
    }
}

TEST_P(CoreLayout, TheHealthBarFillIsAsLongAsTheHealthLeft) {
    GameHarness game(Layout(GetParam()));
    game.StartGame();
    const Box track = BoxOf(game.Object("Canvas/HealthBarFrame/slider"));
    const float full = track.right - track.left;
    struct Case {
        double health;
        float share;
    };
    for (const Case c : {Case{20, 1}, Case{10, 0.5f}, Case{5, 0.25f}}) {
        SCOPED_TRACE(c.health);
        HealthBar::chest1Health = c.health + 1;
        game.Get<HealthBar>("HealthBar").DealDamage();  // damage 1, no crit chance
        const Box fill = BoxOf(game.Object("Canvas/HealthBarFrame/slider/fill"));
        EXPECT_NEAR(fill.left, track.left, 0.01f);
        EXPECT_NEAR(fill.right - fill.left, full * c.share, 0.01f);
    }
}

// Every slider of the game (loot cap, sound, music, health, experience): the fill starts at the
// track's left edge and covers the value's share of it, never more than the track.
TEST_P(CoreLayout, EverySlidersFillCoversItsValuesShareOfTheTrack) {
    GameHarness game(Layout(GetParam()));
    game.StartGame();
    int sliders = 0;
    for (engine::Object* o : game.scene().AllObjects(true)) {
        auto* slider = o->GetComponent<engine::Slider>();
        if (!slider || !slider->fillRect()) continue;
        ++sliders;
        SCOPED_TRACE(o->name());
        const Box track = BoxOf(*o);
        const Box fill = BoxOf(*slider->fillRect());
        EXPECT_NEAR(fill.left, track.left, 0.01f);
        EXPECT_NEAR(fill.right - fill.left, (track.right - track.left) * slider->normalizedValue(), 0.01f);
        EXPECT_NEAR(fill.top - fill.bottom, track.top - track.bottom, 0.01f);
    }
    EXPECT_GE(sliders, 5);
}

// The UI draws the root's children in their order. The buff bar, and the openers and the golden
// touch's glow under it, belong to the play screen: over the lying loot, and under each screen,
// tab and pop-up that opens over the play screen (else the icons and the glow show on its face).
TEST_P(CoreLayout, TheBuffBarLiesOverTheLootAndUnderEveryScreenThatOpensOverThePlayScreen) {
    const bool desktop = GetParam();
    GameHarness game(Layout(desktop));
    game.StartGame();
    engine::Object& canvas = game.Object("Canvas");
    // Where the part of the UI holding `name` comes in the root's order.
    const auto place = [&](const char* name) {
        engine::Object* o = game.scene().FindIncludingInactive(name);
        EXPECT_TRUE(o) << name;
        while (o && o->parent() != &canvas) o = o->parent();
        return o ? o->siblingIndex() : -1;
    };
    const int bar = place("allBuffsHolder");
    EXPECT_LT(place("worldLayer"), place("itemEffects"));
    EXPECT_LT(place("itemEffects"), bar);
    std::vector<const char*> over = {"settingsBar", "statsAndAchBar", "prestigeScreenAnim", "offlineBar"};
    if (desktop) {
        over.push_back("uniqueDropsBar");
        // The crown that opens the collection stands under the bar, so it never covers a panel.
        EXPECT_LT(place("uniqueDropsButton"), bar);
    } else {
        for (const char* tab : {"cursorsFrame", "shopFrame", "itemsFrame", "treasuresFrame", "prestigeFrame"})
            over.push_back(tab);
    }
    for (const char* screen : over) EXPECT_LT(bar, place(screen)) << screen;
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, CoreLayout, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });

}  // namespace
