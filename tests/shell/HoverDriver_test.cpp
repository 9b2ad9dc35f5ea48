// What the pointer does over the game's controls, played through the headless driver on the
// scene as the window builds it: frames beside a control, the sliding buy-mode control, the
// damage bars that close on a click elsewhere, the auto-purchase information and its phone
// pop-up, and the outlines and pointer pictures of what lies in the world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/UiGraphic.h"
#include "items/MimicBuff.h"
#include "localization/Localization.h"
#include "loot/SpawnRewards.h"
#include "scene/HeadlessDriver.h"
#include "tests/support/DriverScript.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TextLines.h"
#include "treasures/RareTreasureKind.h"

namespace {

using testsupport::Lines;

std::vector<std::string> Play(const std::string& script, bool desktop) {
    DriverOptions options;
    options.desktop = desktop;
    const auto run =
        testsupport::PlayOnce("hover", "set SaveAndLoad.firstClick 1\nframes 3\n" + script, options);
    EXPECT_EQ(run.rc, 0) << run.err;
    return Lines(run.out);
}

float X(const std::string& position) {
    return std::stof(position.substr(0, position.find(' ')));
}

TEST(HoverDriver, AShopRowAndABuffIconShowTheirFramesOnlyWhileThePointerIsOverThem) {
    const auto lines = Play(
        "click specialBar\n"
        // The click closes the damage bar that lies over the side bar at start.
        "wait 0.2\n"
        "active lockPickEntryInfo\n"
        // Over the row's own buy button the pointer is still over the row.
        "pointer-move PurchaseLockPick\n"
        "frames 1\n"
        "active lockPickEntryInfo\n"
        "position lockPickEntryInfo\n"
        "position shopTooltipPlace\n"
        "pointer-move ChestButton\n"
        "frames 1\n"
        "active lockPickEntryInfo\n"
        "set UseConsumable.lootPotionCount 1\n"
        "click conumableBar\n"
        "click lootPotionIcon\n"
        "active lootPotionBuffHover\n"
        "pointer-enter lootPotionBuffIcon\n"
        "active lootPotionBuffHover\n"
        "pointer-exit lootPotionBuffIcon\n"
        "active lootPotionBuffHover\n",
        true);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "false");
    EXPECT_EQ(lines[1], "true");
    // The frame stands where the shop's frames are placed, left of the shop.
    EXPECT_NEAR(X(lines[2]), X(lines[3]), 0.01f);
    EXPECT_EQ(lines[4], "false");
    EXPECT_EQ(lines[5], "false");
    EXPECT_EQ(lines[6], "true");
    EXPECT_EQ(lines[7], "false");
}

TEST(HoverDriver, TheBuyModeControlSlidesLeftUnderThePointerAndBack) {
    const auto lines = Play(
        "click specialBar\n"
        "position shopBuyModes\n"
        "pointer-enter shopBuyModes\n"
        "active max1xArrow\n"
        "active buyModesBackArrow\n"
        "wait 1\n"
        "position shopBuyModes\n"
        "pointer-exit shopBuyModes\n"
        "active max1xArrow\n"
        "active buyModesBackArrow\n"
        "wait 1\n"
        "position shopBuyModes\n",
        true);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], "false");
    EXPECT_EQ(lines[2], "true");
    EXPECT_EQ(lines[4], "true");
    EXPECT_EQ(lines[5], "false");
    // 205 units of the canvas to the left, then back to rest.
    const float canvasScale = 720.0f / 1080.0f;
    EXPECT_NEAR(X(lines[3]) - X(lines[0]), -205 * canvasScale, 0.1f);
    EXPECT_NEAR(X(lines[6]), X(lines[0]), 0.1f);
}

// The desktop's damage buttons fade back once the pointer leaves them and light up as it comes
// near either of them; on a phone they keep their colour, as there is no pointer to come near.
TEST(HoverDriver, TheDamageButtonsFadeBackAwayFromThePointerOnlyOnTheDesktop) {
    const auto desktop = Play(
        "pointer-move activeBTN\n"
        "wait 0.3\n"
        "color activeBTN\n"
        "pointer-move ChestButton\n"
        "wait 0.3\n"
        "color activeBTN\n"
        "color passiveBTN\n"
        "pointer-move passiveBTN\n"
        "wait 0.3\n"
        "color activeBTN\n"
        "color passiveBTN\n",
        true);
    EXPECT_EQ(desktop,
              (std::vector<std::string>{"1 1 1 1", "1 1 1 0.35", "1 1 1 0.35", "1 1 1 1", "1 1 1 1"}));

    const auto phone = Play(
        "count damageButtonsHover\n"
        "click ChestButton\n"
        "wait 0.3\n"
        "color activeBTN\n",
        false);
    EXPECT_EQ(phone, (std::vector<std::string>{"0", "1 1 1 1"}));
}

// A click elsewhere closes the damage bar 0.12 s later, unless the pointer is back over the bar
// by then.
TEST(HoverDriver, ADamageBarClosesAfterAClickElsewhereUnlessThePointerComesBack) {
    const auto lines = Play(
        "click activeBTN\n"
        "active activeClickBar\n"
        "pointer-down ChestButton\n"
        "frames 1\n"
        "pointer-up\n"
        "pointer-move activeDamageText\n"
        "wait 0.3\n"
        "active activeClickBar\n"
        "pointer-move ChestButton\n"
        "pointer-down ChestButton\n"
        "pointer-up\n"
        "wait 0.05\n"
        "active activeClickBar\n"
        "wait 0.1\n"
        "active activeClickBar\n",
        true);
    EXPECT_EQ(lines, (std::vector<std::string>{"true", "true", "true", "false"}));
}

// However a damage bar was closed before, it opens again to the same behaviour: a click on it
// keeps it open, a click elsewhere closes it. Its own X hides it under the pointer, which hears no
// leave from a hidden bar; the bar must not go on believing the pointer rests on it.
TEST(HoverDriver, AReopenedDamageBarClosesOnAClickElsewhereHoweverItWasClosed) {
    struct Case {
        const char* button;
        const char* bar;
        const char* inside;
        const char* closing;
    };
    const Case cases[] = {
        {"activeBTN", "activeClickBar", "activeDamageText", "click activeFrameExit\n"},
        {"passiveBTN", "passiveClickBar", "passiveDamagePerSecond", "click passiveFrameExit\n"},
        {"activeBTN", "activeClickBar", "activeDamageText", "click activeBTN\n"},
        {"activeBTN", "activeClickBar", "activeDamageText", "click ChestButton\nwait 0.3\n"},
        // The other bar's button closes this one while the pointer was last on it.
        {"activeBTN", "activeClickBar", "activeDamageText",
         "pointer-move activeDamageText\nframes 1\nclick passiveBTN\nclick passiveFrameExit\n"},
    };
    // The pointer travels to the chest before the click there, as a player's hand does.
    const std::string clickElsewhere = "pointer-move ChestButton\nframes 1\nclick ChestButton\nwait 0.3\n";
    for (const Case& c : cases) {
        const std::string open = "click " + std::string(c.button) + "\n";
        const std::string shown = "active " + std::string(c.bar) + "\n";
        const std::string clickInside = "click " + std::string(c.inside) + "\nwait 0.3\n";
        // Opened again and clicked beside at once, then opened, clicked on and clicked beside.
        const auto lines = Play(open + c.closing + shown + open + shown + clickElsewhere + shown + open +
                                    clickInside + shown + clickElsewhere + shown,
                                true);
        EXPECT_EQ(lines, (std::vector<std::string>{"false", "true", "false", "true", "false"}))
            << c.bar << " closed by: " << c.closing;
    }
}

// While a pop-up of the desktop dims the screen (a gem's sell bar, a damage bar), the chest's name
// behind the dim opens no chest information over it; once the pop-up is closed it does again.
// The last case opens the sell bar from a slot while a damage bar was open, which closes a moment
// later, the sell bar still shown.
TEST(HoverDriver, TheChestsNameOpensNoInformationOverAPopUpsDim) {
    struct Case {
        const char* open;
        const char* close;
    };
    // The pointer comes onto the sell bar before its close control is pressed, as a hand brings it.
    const char* closeSellBar =
        "pointer-move sellTreasureCloseTopRight\nframes 1\nclick sellTreasureCloseTopRight\n";
    const Case cases[] = {
        {"click quartz_textSlot\n", closeSellBar},
        {"click activeBTN\n", "click activeFrameExit\n"},
        {"click passiveBTN\n", "click passiveFrameExit\n"},
        {"click activeBTN\nclick quartz_textSlot\nwait 0.3\n", closeSellBar},
    };
    const std::string hover =
        "pointer-move chestInfoArea\nframes 1\nactive chestHoverBar\npointer-move 5 5\nframes 1\n";
    for (const Case& c : cases) {
        const auto lines = Play(std::string(c.open) + hover + c.close + hover, true);
        EXPECT_EQ(lines, (std::vector<std::string>{"false", "true"})) << c.open;
    }
}

TEST(HoverDriver, TheAutoPurchaseSwitchExplainsItselfAndThePhoneSwitchesItInItsPopUp) {
    const auto desktop = Play(
        "pointer-move AutoPurchaseChest\n"
        "frames 1\n"
        "active autoPurchaseInfoBar\n"
        "pointer-move ChestButton\n"
        "frames 1\n"
        "active autoPurchaseInfoBar\n"
        // The desktop's click still reaches the switch under the information area.
        "click AutoPurchaseChest\n"
        "text onOffText\n",
        true);
    EXPECT_EQ(desktop, (std::vector<std::string>{"true", "false", "ON"}));

    const auto phone = Play(
        "click autoPurchaseBTN\n"
        "active autoPurchaseInfoBar\n"
        "active autoPurchaseDark\n"
        "position autoPurchaseInfoBar\n"
        "click autoPurchaseOnBtn\n"
        "text onOffText\n"
        "get SelectChests.isAutoPurchaseOn\n"
        "click autoPurchaseOffBtn\n"
        "text onOffText\n"
        "click autoPurchaseCloseBtn\n"
        "active autoPurchaseInfoBar\n"
        "active autoPurchaseDark\n",
        false);
    ASSERT_EQ(phone.size(), 8u);
    const std::vector<std::string>& tail = phone;
    EXPECT_EQ(tail[0], "true");
    EXPECT_EQ(tail[1], "true");
    EXPECT_EQ(tail[3], "ON");
    EXPECT_EQ(tail[4], "true");
    EXPECT_EQ(tail[5], "OFF");
    EXPECT_EQ(tail[6], "false");
    EXPECT_EQ(tail[7], "false");
}

// Every mimic effect running at once: the script that starts them, and one pass over their icons.
std::string AllMimicEffects() {
    std::string script;
    for (const char* request :
         {"mimicGoodGold", "mimicGoodDamage", "mimicPositiveXP", "mimicGoodTreasureDrop",
          "mimicGoodGoldCoinDrop", "mimicGoodRareTreasureDrop", "mimicEvilGold", "mimicEvilDamage",
          "mimicEvilXP", "mimicEvilTreasureDrop", "mimicEvilGoldCoinDrop"})
        script += "set mimicChest." + std::string(request) + " 1\n";
    return script + "frames 1\n";
}

// The desktop shows a mimic effect's panel while the pointer is over its icon, left of the icons'
// columns, every panel in the same place.
TEST(HoverDriver, EachMimicEffectShowsItsPanelWhileThePointerIsOverItsIcon) {
    std::string script = AllMimicEffects();
    for (const MimicBuffKind& kind : mimicbuffs::Kinds()) {
        const std::string icon = kind.iconName, panel = kind.hoverName;
        script += "active " + panel + "\npointer-move " + icon + "\nframes 1\nactive " + panel +
                  "\nposition " + panel + "\nposition " + icon + "\n";
    }
    script += "pointer-move ChestButton\nframes 1\nactive positiveGoldHover\n";
    const auto lines = Play(script, true);
    ASSERT_EQ(lines.size(), 4 * mimicbuffs::kKindCount + 1u);
    for (size_t k = 0; k < mimicbuffs::kKindCount; ++k) {
        SCOPED_TRACE(mimicbuffs::Kinds()[k].hoverName);
        // Shown only once the pointer moved over its own icon (off the one before).
        EXPECT_EQ(lines[4 * k], "false");
        EXPECT_EQ(lines[4 * k + 1], "true");
        EXPECT_LT(X(lines[4 * k + 2]), X(lines[4 * k + 3]));
        EXPECT_EQ(lines[4 * k + 2], lines[2]);
    }
    EXPECT_EQ(lines.back(), "false");
}

// The phone opens a mimic effect's panel with a tap on its icon, over a dark ground; the panel's
// close button or a tap on the ground closes it, and the panel goes when its effect ends.
TEST(HoverDriver, ThePhoneOpensEachMimicEffectsPanelOnATapAndClosesIt) {
    std::string script = AllMimicEffects();
    for (const MimicBuffKind& kind : mimicbuffs::Kinds()) {
        const std::string panel = kind.hoverName;
        script += "click " + std::string(kind.iconName) + "\nactive " + panel + "\nactive " + panel +
                  "Dark\nclick " + panel + "Close\nactive " + panel + "\nactive-self " + panel + "Dark\n";
    }
    // A tap on the ground, away from the panel, closes it too.
    script +=
        "click negativeXPIcon\npointer-down 540 200\npointer-up\nactive negativeXPHover\nactive-self "
        "negativeXPHoverDark\n"
        // A new gold buff of 15 seconds ends while its panel is open.
        "draws int 16\ndraws float 15\nset mimicChest.mimicGoodGold 1\nframes 1\n"
        "click positiveGoldIcon\nwait 16\nactive positiveGoldIcon\nactive positiveGoldHover\n"
        // The potions' panels open the same way.
        "set UseConsumable.lootPotionCount 1\ninvoke lootPotionIcon\nframes 1\nclick lootPotionBuffIcon\n"
        "active lootPotionBuffHover\nclick lootPotionBuffHoverClose\nactive lootPotionBuffHover\n";
    auto lines = Play(script, false);
    ASSERT_EQ(lines.size(), 4 * mimicbuffs::kKindCount + 6u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
              (std::vector<std::string>{"true", "false"}));
    lines.resize(lines.size() - 2);
    for (size_t k = 0; k < mimicbuffs::kKindCount; ++k) {
        SCOPED_TRACE(mimicbuffs::Kinds()[k].hoverName);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 4 * k, lines.begin() + 4 * k + 4),
                  (std::vector<std::string>{"true", "true", "false", "false"}));
    }
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"false", "false", "false", "false"}));
}

// On the skill-tree screen a turning picture stands in for the system pointer, which comes back
// when the screen closes; over a full-screen panel the pointer takes the game's own picture.
TEST(HoverDriver, ThePointerLooksOfTheSkillTreeAndThePanels) {
    const auto lines = Play(
        "pointer\n"
        "invoke ViewPrestigeScreen\n"
        "frames 2\n"
        "pointer\n"
        "invoke exitPrestigeScreenButtonOnlyView\n"
        "frames 2\n"
        "pointer\n"
        "invoke ViewPrestigeScreen\n"
        "frames 2\n"
        "pointer\n"
        "invoke exitPrestigeScreenButtonOnlyView\n"
        "invoke settingsButton\n"
        "frames 2\n"
        "pointer-move generalTab\n"
        "pointer\n"
        "pointer-move 5 5\n"
        "pointer\n",
        true);
    EXPECT_EQ(lines, (std::vector<std::string>{"shown default 0 0 auto", "hidden default 0 0 auto",
                                               "shown default 0 0 auto", "hidden default 0 0 auto",
                                               "shown mainPointer 0 0 auto", "shown default 0 0 auto"}));
}

// The treasures and finds lying in the world light up their outline and take the hand pointer
// while the pointer is over them (desktop); a tinted picture keeps no outline.
TEST(HoverScene, WhatLiesInTheWorldIsOutlinedAndTakesTheHandPointer) {
    testsupport::GameHarness game(GameSceneOptions{true});
    game.StartGame();
    auto& spawner = game.Get<SpawnRewards>("SpawnRewards");
    for (engine::Object* o :
         {game.scene().FindIncludingInactive(raretreasures::kCatalogue.front().objectName),
          game.scene().FindIncludingInactive(raretreasures::kCatalogue.back().objectName),
          spawner.prestigeKey, spawner.prestigeChest}) {
        ASSERT_NE(o, nullptr);
        SCOPED_TRACE(o->name());
        o->SetActive(true);
        auto* rim = o->GetComponent<engine::Outline>();
        ASSERT_NE(rim, nullptr);
        EXPECT_FALSE(rim->enabled());
        engine::Input::SendEnter(*o);
        EXPECT_TRUE(rim->enabled());
        EXPECT_EQ(engine::Cursor::texture().name, "handPointer");
        engine::Input::SendExit(*o);
        EXPECT_FALSE(rim->enabled());
        EXPECT_TRUE(engine::Cursor::isDefault());
        o->GetComponent<engine::Image>()->SetColor(engine::Color{0.8f, 0.8f, 0.8f, 1});
        engine::Input::SendEnter(*o);
        EXPECT_FALSE(rim->enabled());
        engine::Input::SendExit(*o);
        o->SetActive(false);
    }
}

// The reward caption of a rare treasure's phone tooltip is small print in every language's label
// table; the tooltip draws it large enough to read beside the treasure's title.
TEST(HoverScene, ThePhonesRareTreasureTooltipDrawsItsRewardCaptionLargeEnoughToRead) {
    // On a phone's screen, where the canvas draws the layout at its own size (the harness puts the
    // screen back as it ends).
    engine::Screen::SetResolution(1080, 1920, true);
    testsupport::GameHarness game(GameSceneOptions{false});
    game.StartGame();
    const auto drawnSize = [](const engine::Object& o) {
        return o.GetComponent<engine::Label>()->fontSize() * o.transform().lossyScale().y;
    };
    const auto endsWith = [](const std::string& name, const std::string& tail) {
        return name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    for (Language language :
         {Language::English, Language::Russian, Language::Japanese, Language::Chinese, Language::Korean}) {
        game.Get<Localization>("Localization").ApplyLanguage(language);
        game.Frames(1);
        for (const RareTreasureKind& kind : raretreasures::kCatalogue) {
            const engine::Object& tooltip = game.Object("rareTreasureTooltip" + std::to_string(kind.number));
            const engine::Object *title = nullptr, *caption = nullptr;
            for (const engine::Object* child : tooltip.children()) {
                if (endsWith(child->name(), "2_text")) title = child;
                if (endsWith(child->name(), "FoundReward_text")) caption = child;
            }
            ASSERT_TRUE(title && caption) << tooltip.name();
            SCOPED_TRACE(caption->name());
            EXPECT_GE(drawnSize(*caption), 12.0f);
            EXPECT_GE(drawnSize(*caption), 0.6f * drawnSize(*title));
        }
    }
}

}  // namespace

namespace {

// On the phone the cursors, gems, rare treasures and achievements open their tooltips on a tap,
// over a dark backdrop, and their close buttons take them away again.
TEST(HoverDriver, ThePhoneOpensAndClosesTheTooltipsOfCursorsGemsTreasuresAndAchievements) {
    const auto lines = Play(
        "set UnlockChests.boughtChest3 1\n"
        "click cursorTransform\n"
        "wait 0.6\n"
        // Cursor 4's chest is bought, cursor 5's is not.
        "text cursorInfoText0\n"
        "text cursorInfoText1\n"
        "interactable cursorInfoBox3\n"
        "interactable cursorInfoBox4\n"
        "click cursorInfoBox0\n"
        "active cursorTooltip1\n"
        "active tooltipBlackFrame\n"
        "frames 3\n"
        // The tooltip shows the cursor's lines with the next level's gain.
        "text cursor1ActivePercentText\n"
        "click cursorCloseBtn\n"
        "active cursorTooltip1\n"
        "active tooltipBlackFrame\n"
        "click treasureTransform\n"
        "click quartz_textSlot\n"
        "active treasureTooltip1\n"
        "text quartzChanceText\n"
        "click closeTreasureTooltip\n"
        "active treasureTooltip1\n"
        "click rareTreasureTransform\n"
        "click rareTreasureOpenBtn\n"
        "click skullSlot\n"
        "active rareTreasureTooltip1\n"
        "active rareTreasureToolTipBlackBlock\n"
        "text pirateSkull2_text\n"
        "active skullNotFoundHover\n"
        "click rareTreasureClose\n"
        "active rareTreasureTooltip1\n"
        "click miscTransform\n"
        "click miscAchievementsBtn\n"
        "click goldCoinAch1Ach\n"
        "active CurrentAchOpen\n"
        "active blackACHscreen\n"
        "text drop25GoldCoins_text\n"
        "click CloseAch\n"
        "active blackACHscreen\n"
        "count CurrentAchOpen\n"
        // The cookie's caption keeps its secret until the cookie is found.
        "invoke findCookieAch\n"
        "text findTheCookie_text\n"
        "invoke CloseAch\n"
        "set RareTreasures.cookieFound 1\n"
        "frames 2\n"
        "invoke findCookieAch\n"
        "text findTheCookie_text\n"
        "get ToolTipUpgrades.hoveringChicken\n"
        "invoke CloseAch\n"
        "invoke AchUseChicken\n"
        "get ToolTipUpgrades.hoveringChicken\n",
        false);
    const std::vector<std::string> expected{"Info",
                                            "Chest\\n5",
                                            "true",
                                            "false",
                                            "true",
                                            "true",
                                            "+5% Active damage <color=green>(+3%)<color=green>",
                                            "false",
                                            "false",
                                            "true",
                                            "1.60% Chance to drop from a chest",
                                            "false",
                                            "true",
                                            "true",
                                            "PIRATE SKULL",
                                            "true",
                                            "false",
                                            "true",
                                            "true",
                                            "Drop 25 gold coins from chests",
                                            "false",
                                            "0",
                                            "???????????",
                                            "Find the cookie!",
                                            "false",
                                            "true"};
    EXPECT_EQ(lines, expected);
}

// The desktop shows an achievement's caption above it while the pointer is over it.
TEST(HoverDriver, TheDesktopShowsAnAchievementsCaptionUnderThePointer) {
    const auto lines = Play(
        "click OpenStatsAndAch\n"
        "active goldCoinAch1Tooltip\n"
        "pointer-enter goldCoinAch1Ach\n"
        "active goldCoinAch1Tooltip\n"
        "text drop25GoldCoins_text\n"
        "pointer-exit goldCoinAch1Ach\n"
        "active goldCoinAch1Tooltip\n",
        true);
    EXPECT_EQ(lines, (std::vector<std::string>{"false", "true", "Drop 25 gold coins from chests", "false"}));
}

}  // namespace
