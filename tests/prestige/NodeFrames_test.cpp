// The upgrades' frames: each holds its own name and description labels, the ones the language
// switch writes; its foot says whether the upgrade is bought or what it costs, in the tree's
// colour of the moment; the phone opens it on a tap, the desktop shows it beside the node under
// the pointer, and either way it lies on the screen.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "localization/LabelTable.h"
#include "localization/Localization.h"
#include "prestige/PlayerLevel.h"
#include "prestige/PrestigeCatalogue.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenBox.h"

namespace {

std::string Entry(const char* list, int index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

std::string Frame(int node) {
    return Entry("toolTipFrames", node);
}

// Whether `o` lies under `ancestor`.
bool Inside(const engine::Object* o, const engine::Object* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

using testsupport::ScreenBox;

class NodeFrames : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (!GetParam()) engine::Screen::SetResolution(1080, 1920, true);
        game.StartGame();
        localization = game.scene().FindComponent<Localization>(true);
        ASSERT_NE(localization, nullptr);
    }
    void TearDown() override {
        for (const PrestigeNode& node : kPrestigeNodes) *node.flag = 0;
    }
    // The language's own label of that name, which the switch writes.
    engine::Label* Declared(std::string_view name) {
        for (std::size_t i = 0; i < kSingleLabelCount; ++i)
            if (LabelName(static_cast<LabelId>(i)) == name)
                return localization->SingleLabel(static_cast<LabelId>(i));
        return nullptr;
    }

    testsupport::GameHarness game{GameSceneOptions{GetParam()}};
    Localization* localization = nullptr;
};

// Upgrades of every kind of description: two lines, one, four, the boss chest's (whose name label
// comes last in the table) and the last upgrade.
struct FrameWords {
    int node;
    const char* name;
    std::vector<const char*> lines;
};
const FrameWords kWords[] = {
    {0, "hardenedFist_text", {"critDes1_text", "critDes1_2_text"}},
    {30, "mightyCursors_text", {"passiveCursorDes3_text"}},
    {69, "goodieBag_text", {"startWithDes1_text"}},
    {76,
     "strongbox_text",
     {"reinforcedDes4_text", "reinforcedDes4_2_text", "reinforcedDes4_3_text", "reinforcedDes4_4_text"}},
    {83, "enchantedGoldenChest_text", {"newChestsDes1_text", "newChestsDes1_2_text", "newChestsDes1_3_text"}},
    {84,
     "bossChestPresitgeName_text",
     {"newChestsDes2_text", "newChestsDes2_2_text", "newChestsDes2_3_text"}},
    {88, "reinforcedRiches_text", {"newChestsDes6_text", "newChestsDes6_2_text", "newChestsDes6_3_text"}},
};

TEST_P(NodeFrames, EachFrameHoldsItsUpgradesNameAndDescriptions) {
    for (const FrameWords& w : kWords) {
        SCOPED_TRACE(w.node);
        const engine::Object& frame = game.Object(Frame(w.node));
        std::vector<const char*> labels = w.lines;
        labels.push_back(w.name);
        for (const char* name : labels) {
            engine::Label* label = Declared(name);
            ASSERT_NE(label, nullptr) << name;
            EXPECT_TRUE(Inside(&label->gameObject(), &frame)) << name;
        }
    }
}

// Every name and description label of the table stands in exactly one frame (none waits in the
// hidden holder of the screen's other labels), and every frame has a name and a description.
TEST_P(NodeFrames, EveryNameAndDescriptionIsInOneFrame) {
    const std::vector<std::string> stems = {"critDes",         "activeDes",          "activeCursorDes",
                                            "autoClickerDes",  "passiveDes",         "passiveCursorDes",
                                            "goldDes",         "treasureDes",        "xpDes",
                                            "levelSpecialDes", "strongerSpecialDes", "startWithDes",
                                            "reinforcedDes",   "moreLootDes",        "newChestsDes"};
    std::map<int, int> descriptions, names;
    int described = 0;
    bool inNames = false;
    for (std::size_t i = 0; i < kSingleLabelCount; ++i) {
        const std::string name(LabelName(static_cast<LabelId>(i)));
        if (name == "hardenedFist_text") inNames = true;
        bool isDescription = false;
        for (const std::string& stem : stems)
            if (name.starts_with(stem) && name.size() > stem.size() && std::isdigit(name[stem.size()]))
                isDescription = true;
        const bool isName = inNames && !isDescription && name != "bossChestPresige_text";
        if (name == "critDes1_text") inNames = false;
        if (!isName && !isDescription) continue;
        SCOPED_TRACE(name);
        const engine::Object* label = &localization->SingleLabel(static_cast<LabelId>(i))->gameObject();
        int holder = -1;
        for (int n = 0; n < static_cast<int>(kPrestigeNodes.size()); ++n)
            if (Inside(label, &game.Object(Frame(n)))) holder = n;
        ASSERT_GE(holder, 0);
        (isName ? names : descriptions)[holder]++;
        if (isDescription) ++described;
    }
    EXPECT_EQ(described, 137);
    for (int n = 0; n < static_cast<int>(kPrestigeNodes.size()); ++n) {
        EXPECT_EQ(names[n], 1) << n;
        EXPECT_GE(descriptions[n], 1) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, NodeFrames, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });

class PhoneNodeFrame : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1080, 1920, true);
        game.StartGame();
        game.Get<engine::Button>("prestigeTransform").Invoke();
        game.Get<engine::Button>("ViewPrestigeScreen").Invoke();
        game.Frames(30);
    }
    void TearDown() override {
        for (const PrestigeNode& node : kPrestigeNodes) *node.flag = 0;
        PlayerLevel::skillPoints = 0;
    }
    void Open(int node) {
        if (PlaceMobileButtons::isPrestigeTooltipOpen)
            game.Get<engine::Button>("closePrestigeFrameBtn").Invoke();
        const PrestigeNode& n = NodeAt(node);
        game.Get<engine::Button>(Entry(BranchOf(n).widgets.buttons, n.step - 1)).Invoke();
        game.Frames(2);
        ASSERT_TRUE(game.Object(Frame(node)).activeSelf());
    }
    bool Shown(const std::string& name) { return game.Object(name).activeInHierarchy(); }
    engine::Label& Price(int node) { return game.Get<engine::Label>(Entry("framePrice", node)); }

    testsupport::GameHarness game{GameSceneOptions{false}};
};

TEST_F(PhoneNodeFrame, TheFootShowsThePriceInTheTreesColourUntilTheUpgradeIsBought) {
    Open(0);
    EXPECT_EQ(Price(0).text(), "13 skill points");
    EXPECT_EQ(Price(0).color(), engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(Shown(Entry("lockedPrestige_text", 0)));
    EXPECT_FALSE(Shown(Entry("unlockedPrestige_text", 0)));

    // The opening recolours the tree's prices; the frame follows.
    PlayerLevel::skillPoints = 13;
    Open(0);
    EXPECT_EQ(Price(0).color(), engine::Color(0, 1, 0, 1));

    *NodeAt(0).flag = 1;
    Open(0);
    EXPECT_FALSE(Shown(Entry("framePrice", 0)));
    EXPECT_FALSE(Shown(Entry("lockedPrestige_text", 0)));
    EXPECT_TRUE(Shown(Entry("unlockedPrestige_text", 0)));

    // The words after the price are the language's.
    game.Get<engine::Button>("closePrestigeFrameBtn").Invoke();
    game.Get<engine::Button>("RussianLanguageButton").Invoke();
    game.Frames(5);
    Open(33);
    EXPECT_EQ(Price(33).text(), "12 очков навыка");
}

// Every frame, opened, lies on the phone's screen with its close and buy buttons inside it.
TEST_F(PhoneNodeFrame, EveryOpenFrameLiesOnTheScreenWithItsButtonsInside) {
    for (const PrestigeNode& node : kPrestigeNodes) *node.flag = 1;
    SkillTree::isInsideskillTree = true;
    const ScreenBox screen(game.Object("Canvas"));
    for (const PrestigeNode& node : kPrestigeNodes) {
        SCOPED_TRACE(node.name);
        // Unbought, so the buy button shows too.
        *node.flag = 0;
        Open(node.number);
        const ScreenBox frame(game.Object(Frame(node.number)));
        EXPECT_TRUE(frame.Inside(screen));
        EXPECT_TRUE(ScreenBox(game.Object("closePrestigeFrameBtn")).Inside(frame));
        ASSERT_TRUE(Shown("purchasePrestigeUpgradeBtn"));
        EXPECT_TRUE(ScreenBox(game.Object("purchasePrestigeUpgradeBtn")).Inside(frame));
        *node.flag = 1;
    }
    SkillTree::isInsideskillTree = false;
}

// On the desktop the pointer over a node shows its frame beside it, on the screen, and leaving
// the node hides it again.
TEST(DesktopNodeFrame, ThePointerOverANodeShowsItsFrameBesideIt) {
    testsupport::GameHarness game{GameSceneOptions{true}};
    game.StartGame();
    game.Get<engine::Button>("prestigeBarLeft").Invoke();
    game.Get<engine::Button>("ViewPrestigeScreen").Invoke();
    game.Frames(40);
    const ScreenBox screen(game.Object("Canvas"));
    for (const PrestigeNode& node : kPrestigeNodes) {
        SCOPED_TRACE(node.name);
        const engine::Object& button = game.Object(Entry(BranchOf(node).widgets.buttons, node.step - 1));
        const ScreenBox at(button);
        engine::Input::FeedPointerMove(at.MiddleX(), at.MiddleY());
        game.Frames(2);
        const engine::Object& frame = game.Object(Frame(node.number));
        ASSERT_TRUE(frame.activeInHierarchy());
        EXPECT_TRUE(ScreenBox(frame).Inside(screen));
        EXPECT_FALSE(ScreenBox(frame).Overlaps(at));
        engine::Input::FeedPointerMove(screen.right - 2, screen.bottom + 2);
        game.Frames(2);
        EXPECT_FALSE(frame.activeInHierarchy());
    }
}

// A click on a node under the pointer buys it on the desktop: its frame, still shown, says so.
TEST(DesktopNodeFrame, TheShownFrameFollowsAPurchaseUnderThePointer) {
    testsupport::GameHarness game{GameSceneOptions{true}};
    game.StartGame();
    game.Get<engine::Button>("prestigeBarLeft").Invoke();
    game.Get<engine::Button>("ViewPrestigeScreen").Invoke();
    game.Frames(40);
    SkillTree::isInSkillTree = true;
    PlayerLevel::skillPoints = 20;
    game.Click("critButtons[0]");
    game.Frames(2);
    ASSERT_EQ(SkillTree::crit1Bought, 1);
    ASSERT_TRUE(game.Object(Frame(0)).activeInHierarchy());
    EXPECT_TRUE(game.Object(Entry("unlockedPrestige_text", 0)).activeInHierarchy());
    EXPECT_FALSE(game.Object(Entry("lockedPrestige_text", 0)).activeInHierarchy());
    EXPECT_FALSE(game.Object(Entry("framePrice", 0)).activeInHierarchy());
    SkillTree::isInSkillTree = false;
    SkillTree::crit1Bought = 0;
    PlayerLevel::skillPoints = 0;
}

}  // namespace
