// tests/shell/TapTooltips_test.cpp — the phone's tap tooltips and the info buttons of the shop and
// the cursors: what a purchase unlocks, the fold-phone places, and achievement frames found by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>

#include "chests/UnlockChests.h"
#include "core/ClickPower.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "items/SpecialUpgradesButtons.h"
#include "records/Achievements.h"
#include "shell/HoverEffects.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/Harness.h"

namespace {

using engine::Vector3;
using testsupport::Harness;

// A phone layout with 17 shop and 21 cursor info buttons, their labels and a few tooltips.
struct TapTooltips : ::testing::Test {
    // Stands before h because members are initialised in declaration order: the null is in place
    // before the harness gets the builder that fills the pointer. Declared after h, the null could
    // wipe out a pointer already set.
    PlaceMobileButtons* phone = nullptr;
    Harness h{[this](engine::Scene& s) {
        phone = &s.CreateObject("PlaceMobileButtons").AddComponent<PlaceMobileButtons>();
        for (int i = 0; i < 17; ++i) {
            phone->shopInfoBoxes.push_back(
                &s.CreateObject("shopInfo" + std::to_string(i)).AddComponent<engine::Button>());
            // There is one label fewer than buttons, since the first shop button has none. Label i
            // therefore belongs to button i + 1, so label 5 goes with button 6.
            if (i < 16)
                phone->shopInfoText.push_back(
                    &s.CreateObject("shopInfoText" + std::to_string(i)).AddComponent<engine::Label>());
        }
        for (int i = 0; i < 21; ++i) {
            phone->cursorInfoBoxes.push_back(
                &s.CreateObject("cursorInfo" + std::to_string(i)).AddComponent<engine::Button>());
            // The first three cursor buttons have no label, so label i belongs to button i + 3:
            // label 0 goes with button 3 and label 17 with button 20, the last one.
            if (i < 18)
                phone->cursorInfoText.push_back(
                    &s.CreateObject("cursorInfoText" + std::to_string(i)).AddComponent<engine::Label>());
        }
        for (int i = 0; i < 3; ++i) {
            phone->shopTooltips.push_back(&s.CreateObject("shopTooltip" + std::to_string(i)));
            phone->cursorTooltips.push_back(&s.CreateObject("cursorTooltip" + std::to_string(i)));
            // The tooltips start hidden, so one found active later must have been shown by an open
            // call.
            phone->shopTooltips.back()->SetActive(false);
            phone->cursorTooltips.back()->SetActive(false);
        }
        phone->tooltipBlackFrame = &s.CreateObject("tooltipBlackFrame");
        phone->shopCloseBtn = &s.CreateObject("shopCloseBtn");
        phone->cursorCloseBtn = &s.CreateObject("cursorCloseBtn");
    }};
};

TEST_F(TapTooltips, TheShopCheckRevealsTheEntryAfterEachBoughtOne) {
    // Set before start-up so that the first timed check already finds the purchase. This one
    // purchase must open label 5 and button 6 and leave the later entries locked.
    SpecialUpgradesButtons::goldenTouchBoughtFirstTime = 1;
    h.StartUp();
    h.RunFor(0.52f);  // the first check runs 0.5 s after start
    for (int i = 0; i < 16; ++i) EXPECT_EQ(phone->shopInfoText[i]->text(), i == 5 ? "Info" : "????") << i;
    // Starts at 1 because button 0 needs no purchase and is checked on its own below.
    for (int b = 1; b < 17; ++b) EXPECT_EQ(phone->shopInfoBoxes[b]->interactable(), b == 6) << b;
    EXPECT_TRUE(phone->shopInfoBoxes[0]->interactable());
    // After a prestige every label reads "????" again and only the first button stays.
    phone->shopInfoBoxes[0]->SetInteractable(false);
    phone->ResetShopInfoBtn();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(phone->shopInfoText[i]->text(), "????");
    for (int b = 0; b < 17; ++b) EXPECT_EQ(phone->shopInfoBoxes[b]->interactable(), b == 0) << b;
}

TEST_F(TapTooltips, TheCursorCheckFollowsTheChestsBought) {
    h.StartUp();
    struct Case {
        int chest5;
        int purchased;
        std::vector<int> unlockedLabels;
    };
    // The fifth chest opens labels 1 and 2 together, and the purchase count opens the last three:
    // 29 opens none of them, 30 opens label 15, and 37 opens 16 and 17 as well.
    const Case cases[] = {{0, 29, {}}, {1, 29, {1, 2}}, {1, 30, {1, 2, 15}}, {0, 37, {15, 16, 17}}};
    // The cases run in turn on the same phone, so their order matters. From the third to the
    // fourth, boughtChest5 drops back to 0 and labels 1 and 2 must lock again, which shows that
    // the check also takes an unlock back.
    for (const Case& c : cases) {
        UnlockChests::boughtChest5 = c.chest5;
        UnlockChests::timesPurchasedChests = c.purchased;
        // Called directly, so no game time has to pass between changing the counts and reading the
        // result.
        phone->CheckCursorInfo();
        for (int i = 0; i < 18; ++i) {
            const bool unlocked =
                std::find(c.unlockedLabels.begin(), c.unlockedLabels.end(), i) != c.unlockedLabels.end();
            EXPECT_EQ(phone->cursorInfoBoxes[i + 3]->interactable(), unlocked) << c.purchased << " " << i;
            EXPECT_EQ(phone->cursorInfoText[i]->fontSize(), unlocked ? 39 : 30) << i;
        }
        // The locked text names chest 31 while a count of 30 already opens the entry, so the
        // number on the label is one above the count compared.
        EXPECT_EQ(phone->cursorInfoText[15]->text(), c.purchased > 29 ? "Info" : "Chest\n31");
        EXPECT_EQ(phone->cursorInfoText[1]->text(), c.chest5 ? "Info" : "Chest\n5");
    }
}

TEST_F(TapTooltips, ShopAndCursorTooltipsTakeTheirPhoneAndFoldPlaces) {
    h.StartUp();
    struct Case {
        bool fold;
        Vector3 shopAt;
        float shopScale;
        Vector3 cursorAt;
        Vector3 cursorCloseAt;
    };
    const Case cases[] = {{false, {0, -366, 0}, 6, {0, -366, 0}, {0, -472, 0}},
                          {true, {0, -295, 0}, 5, {0, -300, 0}, {0, -388, 0}}};
    for (const Case& c : cases) {
        // Changed after start-up and between openings, so the places must be chosen anew at each
        // opening and not once at the start.
        PlaceMobileButtons::isFoldPhone = c.fold;
        phone->OpenShopTooltips(2);
        engine::Object& shop = *phone->shopTooltips[2];
        EXPECT_TRUE(shop.activeSelf());
        EXPECT_EQ(shop.transform().localPosition(), c.shopAt);
        // The scale is set on x and y alike, and z is expected to be 0, not 1.
        EXPECT_EQ(shop.transform().localScale(), (Vector3{c.shopScale, c.shopScale, 0}));
        phone->CloseShopToolTip();
        EXPECT_FALSE(shop.activeSelf());
        EXPECT_FALSE(phone->tooltipBlackFrame->activeSelf());
        // Cleared before each opening, so the true read afterwards comes from this call and not
        // from the round before.
        ClickPower::cursorChange[1] = false;
        phone->OpenCursorTooltips(1);
        EXPECT_TRUE(ClickPower::cursorChange[1]);
        EXPECT_EQ(phone->cursorTooltips[1]->transform().localPosition(), c.cursorAt);
        EXPECT_EQ(phone->cursorCloseBtn->transform().localPosition(), c.cursorCloseAt);
        phone->CloseCursorToolTip();
    }
    // A tooltip index outside the list opens only the backdrop.
    phone->OpenShopTooltips(40);
    EXPECT_TRUE(phone->tooltipBlackFrame->activeSelf());
}

TEST_F(TapTooltips, EachAchievementCloseHidesTheFrameOpenedLast) {
    // Filled by the builder below, which captures them by reference. This test starts a scene of
    // its own and leaves the fixture's harness unstarted.
    ToolTipUpgrades* first = nullptr;
    ToolTipUpgrades* second = nullptr;
    Harness achievements{[&](engine::Scene& s) {
        auto& p = s.CreateObject("PlaceMobileButtons").AddComponent<PlaceMobileButtons>();
        p.closeACH = &s.CreateObject("CloseAch");
        p.toolTipTransform = &s.CreateObject("toolTipTransform");
        p.blackACHscreen = &s.CreateObject("blackACHscreen");
        p.cookieFoundTooltip = &s.CreateObject("cookieFound").AddComponent<engine::Label>();
        p.cookieClickerTooptip = &s.CreateObject("cookieClicker").AddComponent<engine::Label>();
        p.usedChickenTooltip = &s.CreateObject("usedChicken").AddComponent<engine::Label>();
        first = &s.CreateObject("AchFirst").AddComponent<ToolTipUpgrades>();
        first->UpgradesHover = &s.CreateObject("frameOne");
        second = &s.CreateObject("AchUseChicken").AddComponent<ToolTipUpgrades>();
        second->UpgradesHover = &s.CreateObject("frameTwo");
    }};
    achievements.StartUp();
    auto& p = *achievements.scene().FindComponent<PlaceMobileButtons>(true);
    Achievements::achSaves[46] = 1;
    Achievements::newAchUseChicken = 1;
    // Each round keeps the same order: open the frame, let SetAchFrame fill in the texts, then
    // close. The close call gets no argument, so it has to know by itself which frame was opened
    // last.
    first->OpenFrameMobile();
    p.SetAchFrame();
    EXPECT_EQ(p.cookieFoundTooltip->text(), "???????????");
    EXPECT_EQ(p.cookieClickerTooptip->text(), "Cookie Clicker!");
    p.CloseAchFrame();
    // The frame no longer has the name it was created with. It keeps the new one after closing, so
    // in the second round the name alone cannot tell the two frames apart, and the close must
    // still hide the second.
    EXPECT_EQ(first->UpgradesHover->name(), "LOL!");
    EXPECT_FALSE(first->UpgradesHover->activeSelf());
    EXPECT_EQ(p.closeACH->parent(), p.toolTipTransform);
    second->OpenFrameMobile();
    p.SetAchFrame();
    // The cookie labels were read straight after SetAchFrame, while the chicken's text is given a
    // moment of game time to appear.
    achievements.RunFor(0.06f);
    EXPECT_EQ(p.usedChickenTooltip->text(), "Use the chicken");
    p.CloseAchFrame();
    EXPECT_FALSE(second->UpgradesHover->activeSelf());
    EXPECT_TRUE(first->UpgradesHover->name() == "LOL!" && second->UpgradesHover->name() == "LOL!");
}

}  // namespace
