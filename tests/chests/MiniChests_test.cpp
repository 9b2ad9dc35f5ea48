// tests/chests/MiniChests_test.cpp — a mini chest handed out by its pool: where it appears, what
// a click gives by the reward roll, the gems of each chest, and its leaving at a reset.
#include "chests/MiniChests.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chests/SelectChests.h"
#include "core/UpdateGame.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "items/SpecialUpgradesButtons.h"
#include "loot/ObjectPooling.h"
#include "persistence/SaveAndLoad.h"
#include "prestige/PlayerLevel.h"
#include "records/Stats.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::GameHarness;

// A rectangle of the screen, from its lower left corner.
struct Box {
    float x, y, w, h;
};

struct MiniChest : ::testing::Test {
    GameHarness game;

    void SetUp() override {
        game.StartGame();
        AudioManager::audioMuted = 1;
        game.ClearSounds();
    }
    // A mini chest from the pool at the given place.
    engine::Object& HandOut(float x, float y) {
        game.harness().ScriptFloats({x, y});
        return ObjectPooling::instance->GetMiniChestFromPool();
    }
    // Where the chest's picture and the free field it stands in show on the screen. The picture
    // fills its object's own square, or one unit square of it.
    static Box OnScreen(const engine::Object& chest) {
        const engine::Camera& camera = *engine::Camera::main();
        const engine::Transform& t = chest.transform();
        const engine::Vector2 size = chest.rect().size();
        const float halfW = size.x > 0 ? size.x / 2 : 0.5f, halfH = size.y > 0 ? size.y / 2 : 0.5f;
        const engine::Vector3 low = camera.WorldToScreenPoint(t.TransformPoint({-halfW, -halfH, 0}));
        const engine::Vector3 high = camera.WorldToScreenPoint(t.TransformPoint({halfW, halfH, 0}));
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    Box Field() {
        const auto c = game.Object("bonusChestField").rect().WorldCorners();
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    // The chest stands whole in the field, as far across and up the room it leaves as the draw
    // fell in its box.
    void ExpectStandsAt(const engine::Object& chest, float across, float up) {
        const Box box = OnScreen(chest), field = Field();
        EXPECT_GE(box.x, field.x - 0.01f);
        EXPECT_LE(box.x + box.w, field.x + field.w + 0.01f);
        EXPECT_GE(box.y, field.y - 0.01f);
        EXPECT_LE(box.y + box.h, field.y + field.h + 0.01f);
        EXPECT_NEAR((box.x - field.x) / (field.w - box.w), across, 1e-3f);
        EXPECT_NEAR((box.y - field.y) / (field.h - box.h), up, 1e-3f);
    }
    int GemsOut() {
        int out = 0;
        for (engine::Object* holder : game.scene().FindAllWithTag("RareDrops"))
            for (engine::Object* gem : holder->children()) out += gem->activeSelf() ? 1 : 0;
        return out;
    }
};

TEST_F(MiniChest, AppearsAtTheDrawnPlaceAndAClickSendsItBack) {
    engine::Object& mini = HandOut(1.5f, -2);
    EXPECT_TRUE(mini.activeInHierarchy());
    // The phone's box, -2 to 2 and -2.5 to 2.5, spans the free part of the chest screen.
    ExpectStandsAt(mini, 0.875f, 0.1f);
    auto* chest = mini.GetComponent<MiniChests>();
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->resetChest);
    SpecialUpgradesButtons::isCountdown = true;
    game.harness().ScriptInts({60});  // gold
    chest->MiniChestRewards();
    EXPECT_FALSE(mini.activeSelf());
    EXPECT_TRUE(SpecialUpgradesButtons::spawnMiniChest);
    EXPECT_TRUE(SpecialUpgradesButtons::miniChestText);
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"MiniChestClick"});
}

TEST_F(MiniChest, TheRewardRollPicksSkillPointsGemsOrGold) {
    struct Case {
        int roll;
        int level;
        int points;  // skill points given
        bool gold;
        bool gems;
    };
    const Case cases[] = {
        {11, 9, 1, false, false}, {1, 10, 2, false, false}, {11, 25, 3, false, false},
        {12, 0, 0, false, true},  {50, 0, 0, false, true},  {51, 0, 0, true, false},
        {100, 0, 0, true, false},
    };
    SelectChests::currentMiniChestGoldValue = 3.5;
    for (const Case& c : cases) {
        PlayerLevel::playerLevel = c.level;
        PlayerLevel::skillPoints = 0;
        Stats::totalSkillPoints = 0;
        UpdateGame::totalGoldHigher = 0;
        MiniChests::miniChestGoldReward = MiniChests::miniChestTreasureReward = false;
        engine::Object& mini = HandOut(0, 0);
        game.harness().ScriptInts(c.gems ? std::vector<int>{c.roll, 40} : std::vector<int>{c.roll});
        mini.GetComponent<MiniChests>()->MiniChestRewards();
        EXPECT_EQ(PlayerLevel::skillPoints, c.points) << c.roll;
        EXPECT_EQ(Stats::totalSkillPoints, c.points) << c.roll;
        EXPECT_EQ(UpdateGame::totalGoldHigher, c.gold ? 3.5 * 300 : 0) << c.roll;
        EXPECT_EQ(MiniChests::miniChestGoldReward, c.gold) << c.roll;
        EXPECT_EQ(MiniChests::miniChestTreasureReward, c.gems) << c.roll;
    }
    game.harness().ExpectScriptUsed();
}

TEST_F(MiniChest, AGemRewardDropsTheShownChestsGemsAtTheMiniChest) {
    engine::Object& mini = HandOut(2, 1);
    const int before = GemsOut();
    game.harness().ScriptInts({30, 77});
    mini.GetComponent<MiniChests>()->MiniChestRewards();
    EXPECT_EQ(GemsOut() - before, 1);  // chest 1: one quartz
}

TEST(MiniChestGems, EachChestAndRollGivesItsList) {
    struct Case {
        int chest;
        int roll;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {1, 100, {1}},
        {4, 50, {1, 2, 3, 4}},
        {13, 95, {2, 8, 3, 4, 7}},
        {13, 96, {2, 8, 3, 4}},
        {15, 6, {5, 7, 4, 11, 8, 3}},
        {16, 61, {6, 7, 8, 9}},
        {17, 6, {12, 9, 8, 10, 3}},
        {17, 60, {4, 5, 6}},
        {17, 61, {4, 5, 6, 7}},
        {40, 91, {29, 31, 32, 26, 33}},
        {38, 1, {28, 27, 34, 25, 30}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MiniChests::GemsFor(c.chest, c.roll), c.kinds) << c.chest << "/" << c.roll;
    for (int chest = 1; chest <= 40; ++chest)
        for (int roll = 1; roll <= 100; ++roll)
            EXPECT_FALSE(MiniChests::GemsFor(chest, roll).empty()) << chest << "/" << roll;
}

TEST_F(MiniChest, AResetSendsShownMiniChestsAwayWithoutAReward) {
    engine::Object& mini = HandOut(0, 0);
    SaveAndLoad::resetMiniChests = true;
    game.Frames(1);
    EXPECT_FALSE(mini.activeSelf());
    EXPECT_EQ(UpdateGame::totalGoldHigher, 0);
    EXPECT_EQ(PlayerLevel::skillPoints, 0);
}

TEST_F(MiniChest, APhoneDrawsWithinItsSmallerBounds) {
    PlaceMobileButtons::isMobile = true;
    game.harness().ScriptFloats({-1.5f, 2.4f});
    engine::Object& mini = ObjectPooling::instance->GetMiniChestFromPool();
    auto* chest = mini.GetComponent<MiniChests>();
    EXPECT_EQ(chest->minX, 2);
    EXPECT_EQ(chest->maxX, -2);
    EXPECT_EQ(chest->maxY, -2.5f);
    ExpectStandsAt(mini, 0.125f, 0.98f);
}

// On the desktop the box, -5 to 5 and -3 to 3, spans the free part of the chest screen too; the
// world is drawn at the window's height and the layout fits inside the window, so a window of
// another shape moves the field against the world, and the chest keeps its place in the field.
TEST(BonusChestPlace, AChestKeepsItsPlaceInTheFieldWhenTheWindowChangesShape) {
    GameHarness game(GameSceneOptions{true});
    game.StartGame();
    struct Case {
        float x, y, across, up;
    };
    for (const Case& c :
         {Case{-5, -3, 0, 0}, Case{5, 3, 1, 1}, Case{0, 0, 0.5f, 0.5f}, Case{2.5f, -1.5f, 0.75f, 0.25f}}) {
        engine::Screen::SetResolution(1920, 1080, false);
        game.Frames(2);
        game.harness().ScriptFloats({c.x, c.y});
        engine::Object& mimic = ObjectPooling::instance->GetMimicChestFromPool();
        game.harness().ScriptFloats({c.x, c.y});
        engine::Object& mini = ObjectPooling::instance->GetMiniChestFromPool();
        for (const auto& [w, h] :
             {std::pair{1920, 1080}, std::pair{800, 600}, std::pair{1280, 1024}, std::pair{3840, 1440}}) {
            engine::Screen::SetResolution(w, h, false);
            game.Frames(2);
            const auto c0 = game.Object("bonusChestField").rect().WorldCorners();
            const Box field{c0[0].x, c0[0].y, c0[2].x - c0[0].x, c0[2].y - c0[0].y};
            for (const engine::Object* chest : {&mini, &mimic}) {
                const Box box = MiniChest::OnScreen(*chest);
                const std::string where =
                    chest->name() + " at " + std::to_string(w) + "x" + std::to_string(h);
                EXPECT_GE(box.x, field.x - 0.01f) << where;
                EXPECT_LE(box.x + box.w, field.x + field.w + 0.01f) << where;
                EXPECT_GE(box.y, field.y - 0.01f) << where;
                EXPECT_LE(box.y + box.h, field.y + field.h + 0.01f) << where;
                EXPECT_NEAR((box.x - field.x) / (field.w - box.w), c.across, 1e-3f) << where;
                EXPECT_NEAR((box.y - field.y) / (field.h - box.h), c.up, 1e-3f) << where;
            }
        }
        ObjectPooling::instance->ReturnMiniChestFromPool(mini);
        ObjectPooling::instance->ReturnMimicChestFromPool(mimic);
    }
    game.harness().ExpectScriptUsed();
}

// The screens a bonus chest is checked on: the phone, the fold phone opened, and desktop windows
// of the default size, of 5:4 (which draws the world largest against the layout) and very wide.
struct Shape {
    const char* name;
    bool desktop;
    int width, height;
    const char* model;
};
constexpr Shape kShapes[] = {
    {"phone", false, 1080, 1920, ""},       {"fold phone", false, 1768, 2208, "SM-F916B"},
    {"desktop", true, 1280, 720, ""},       {"desktop 5:4", true, 1280, 1024, ""},
    {"desktop wide", true, 3840, 1440, ""},
};

// The shape's screen, for the game made next (the harness puts the screen back when it goes).
struct UseScreen {
    explicit UseScreen(const Shape& shape) {
        engine::Screen::SetResolution(shape.width, shape.height, !shape.desktop);
        engine::Screen::SetDeviceModel(shape.model);
    }
};

// A bonus chest is a small thing beside the main chest: on every screen it is drawn a little
// over half as wide and as high as the main chest's picture, as the desktop's default window
// draws it; never nearly as large as the main chest, over which it would stand. Only a desktop
// window squarer than the layout draws it a little larger (the world is drawn at the window's
// height, the layout fits its width).
TEST(BonusChestPicture, IsDrawnAboutHalfTheMainChestsSizeOnEveryScreen) {
    for (const Shape& shape : kShapes) {
        const UseScreen screen(shape);
        GameHarness game(GameSceneOptions{shape.desktop});
        game.StartGame();
        const auto c = game.Object("ChestButton/chest1").rect().WorldCorners();
        const float chestWidth = c[2].x - c[0].x, chestHeight = c[2].y - c[0].y;
        game.harness().ScriptFloats({0, 0, 0, 0});
        engine::Object& mini = ObjectPooling::instance->GetMiniChestFromPool();
        engine::Object& mimic = ObjectPooling::instance->GetMimicChestFromPool();
        game.Frames(1);
        const bool squarer = shape.desktop && shape.width * 9 < shape.height * 16;
        for (const engine::Object* chest : {&mini, &mimic}) {
            const Box box = MiniChest::OnScreen(*chest);
            const std::string where = chest->name() + " on the " + shape.name;
            EXPECT_GE(box.w / chestWidth, 0.5f) << where;
            EXPECT_LE(box.w / chestWidth, squarer ? 0.8f : 0.6f) << where;
            EXPECT_NEAR(box.h / chestHeight, box.w / chestWidth, 1e-3f) << where;
        }
    }
}

// A player's tap on a bonus chest's picture reaches it, near any of its corners as in its middle,
// and one just beside the picture does not, on each screen.
TEST(BonusChestPicture, TakesATapOnItsPictureAndNowhereElse) {
    for (const Shape& shape : kShapes) {
        const UseScreen screen(shape);
        GameHarness game(GameSceneOptions{shape.desktop});
        game.StartGame();
        struct Point {
            float across, up;  // from the picture's lower left corner, in its widths and heights
            bool reaches;
        };
        for (const Point& p :
             {Point{0.5f, 0.5f, true}, Point{0.04f, 0.04f, true}, Point{0.96f, 0.96f, true},
              Point{0.04f, 0.96f, true}, Point{0.96f, 0.04f, true}, Point{-0.04f, 0.5f, false},
              Point{1.04f, 0.5f, false}, Point{0.5f, -0.04f, false}, Point{0.5f, 1.04f, false}}) {
            // At the field's upper left, beside the main chest's middle.
            game.harness().ScriptFloats(shape.desktop ? std::vector<float>{-5, 3}
                                                      : std::vector<float>{-2, 2.5f});
            engine::Object& mini = ObjectPooling::instance->GetMiniChestFromPool();
            game.Frames(1);
            const Box box = MiniChest::OnScreen(mini);
            // A tap that reaches it gives gold, which leaves nothing lying where the chest was.
            if (p.reaches) game.harness().ScriptInts({60});
            engine::Input::FeedPointerMove(box.x + box.w * p.across, box.y + box.h * p.up);
            engine::Input::FeedPointerDown();
            engine::Input::FeedPointerUp();
            game.Frames(2);
            EXPECT_EQ(!mini.activeSelf(), p.reaches)
                << "a tap at " << p.across << ", " << p.up << " of the picture on the " << shape.name;
            if (mini.activeSelf()) ObjectPooling::instance->ReturnMiniChestFromPool(mini);
            game.Frames(1);
        }
        game.harness().ExpectScriptUsed();
    }
}

}  // namespace
