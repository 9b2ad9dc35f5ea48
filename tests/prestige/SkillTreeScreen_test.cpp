// The skill-tree screen's node widgets: the reset to the not-bought look and the price colours.
#include <gtest/gtest.h>

#include <string>

#include "engine/Object.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "prestige/PlayerLevel.h"
#include "prestige/PrestigeCatalogue.h"
#include "prestige/SkillTree.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Color;

// The result is the scene name of one list element, so Entry("critIcons", 0) gives "critIcons[0]".
std::string Entry(const char* list, int index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

class NodeScreen : public ::testing::Test {
protected:
    void SetUp() override {
        game.StartGame();
        tree = game.scene().FindComponent<SkillTree>(true);
        ASSERT_NE(tree, nullptr);
    }
    void TearDown() override {
        // The flags and the point balance live outside the fixture, so a later test would start
        // with whatever this one left in them unless they are zeroed here.
        for (const PrestigeNode& node : kPrestigeNodes) *node.flag = 0;
        PlayerLevel::skillPoints = 0;
    }
    // Steps count from 1 and widget lists from 0, so the picture of step 3 is element 2 of its
    // branch's image list.
    engine::Image& Picture(const PrestigeNode& node) {
        return game.Get<engine::Image>(Entry(BranchOf(node).widgets.images, node.step - 1));
    }
    // The child's name repeats its parent's with "Frame" added, so element 0 of a list x is looked
    // up as "x[0]/x[0]Frame".
    engine::Image& ChildGraphic(const PrestigeNode& node) {
        const std::string name = Entry(BranchOf(node).widgets.images, node.step - 1);
        return game.Get<engine::Image>(name + "/" + name + "Frame");
    }
    bool Shown(const std::string& name) { return game.Object(name).activeSelf(); }

    testsupport::GameHarness game{GameSceneOptions{true}};
    SkillTree* tree = nullptr;
};

TEST_F(NodeScreen, EveryNodeHasItsWidgetsUnderItsListName) {
    for (int n = 0; n < kSkillTreeNodeCount; ++n) {
        const PrestigeNode& node = NodeAt(n);
        const BranchWidgetNames& w = BranchOf(node).widgets;
        const int i = node.step - 1;
        SCOPED_TRACE(node.name);
        game.Get<engine::Button>(Entry(w.buttons, i));
        game.Get<engine::Label>(Entry(w.prices, i));
        game.Object(Entry(w.unlocked, i));
        ChildGraphic(node);
        // A branch's first step has no lock, so locks run one place behind the steps: step 2 uses
        // lock 0. Icons are shifted the same way except in branch 0, where step 2 uses icon 1.
        if (node.step >= 2) {
            game.Object(Entry(w.locks, i - 1));
            game.Object(Entry(w.icons, node.branch == 0 ? i : i - 1));
        }
    }
    // Five icons against four locks fit the unshifted icon index of branch 0.
    EXPECT_EQ(tree->branchWidgets[0].icons.size(), 5u);
    EXPECT_EQ(tree->branchWidgets[0].locks.size(), 4u);
    EXPECT_EQ(tree->branchWidgets[6].locks.size(), 8u);
    EXPECT_EQ(tree->startWithLocks.size(), 14u);
    EXPECT_EQ(tree->itemsCountText.size(), 14u);
    game.Get<engine::Label>("itemsCountText[13]");
    EXPECT_FALSE(game.Object("prestigeScreenAnim").activeSelf());
}

TEST_F(NodeScreen, TheResetGivesEveryNodeTheNotBoughtLookAndKeepsTheFlags) {
    // A look a purchase leaves behind.
    for (const PrestigeNode& node : kPrestigeNodes) {
        // Leaving at the first number beyond the tree relies on the table being ordered by number;
        // an unordered table would leave tree nodes unprepared.
        if (node.number >= kSkillTreeNodeCount) break;
        *node.flag = 1;
        Picture(node).SetColor(Color{1, 0.5f, 0.5f, 1});
        // This colour differs from the picture's, so the check after the reset can tell an
        // untouched child graphic from a repainted one.
        ChildGraphic(node).SetColor(Color{0.2f, 0.3f, 0.4f, 1});
    }
    // Every widget is put in the state opposite to the one expected later, so a reset that skips a
    // list is noticed.
    for (SkillTreeBranchWidgets& w : tree->branchWidgets) {
        for (auto* o : w.locks) o->SetActive(false);
        for (auto* o : w.icons) o->SetActive(true);
        for (auto* o : w.unlocked) o->SetActive(true);
        for (auto* b : w.buttons) b->SetInteractable(false);
    }
    game.Object("critIcons[0]").SetActive(true);

    tree->ResetSkillTree();

    for (int n = 0; n < kSkillTreeNodeCount; ++n) {
        const PrestigeNode& node = NodeAt(n);
        SCOPED_TRACE(node.name);
        EXPECT_EQ(Picture(node).color(), (Color{1, 1, 1, 0.45f}));
        EXPECT_EQ(ChildGraphic(node).color(), (Color{0.2f, 0.3f, 0.4f, 1}));
        EXPECT_EQ(*node.flag, 1);
    }
    for (const SkillTreeBranchWidgets& w : tree->branchWidgets) {
        for (auto* o : w.locks) EXPECT_TRUE(o->activeSelf()) << o->name();
        for (auto* o : w.unlocked) EXPECT_FALSE(o->activeSelf()) << o->name();
        for (auto* b : w.buttons) EXPECT_TRUE(b->interactable());
    }
    for (const SkillTreeBranchWidgets& w : tree->branchWidgets) {
        for (auto* o : w.icons) {
            // The exempt icon passes here in either state; the check after the loops is what
            // requires it to stay shown.
            EXPECT_TRUE(o->name() == "critIcons[0]" || !o->activeSelf()) << o->name();
        }
    }
    EXPECT_TRUE(Shown("critIcons[0]"));
}

TEST_F(NodeScreen, PriceColoursFollowTheBalanceAndEndOpaque) {
    struct Case {
        int points;
        Color expected;
    };
    SkillTree::active1Price = 10;
    // A balance equal to the price of 10 is enough and gives green, while 9 gives red.
    for (const Case& c : {Case{10, Color::Green()}, Case{11, Color::Green()}, Case{9, Color::Red()}}) {
        PlayerLevel::skillPoints = c.points;
        // Repainting before each case matters: the second green would otherwise pass on the colour
        // left by the first. The low alpha also shows that the call restores full opacity.
        game.Get<engine::Label>("activeDamagePricesText[0]").SetColor(Color{1, 1, 1, 0.45f});
        tree->CheckPriceTextColor();
        EXPECT_EQ(game.Get<engine::Label>("activeDamagePricesText[0]").color(), c.expected) << c.points;
    }
    // A bought node is coloured by the same rule.
    SkillTree::crit1Bought = 1;
    // The same 12 points give one red and one green label, so each node is compared with its own
    // price.
    PlayerLevel::skillPoints = 12;
    tree->CheckPriceTextColor();
    EXPECT_EQ(game.Get<engine::Label>("critTextPricesText[0]").color(), Color::Red());
    EXPECT_EQ(game.Get<engine::Label>("startWithPricesText[0]").color(), Color::Green());
}

}  // namespace
