// tests/items/ItemHandles_test.cpp — the big hammer that follows the pointer, the key and
// lock-pick handles, and the barrel handle dragged along the chest background, played through
// the pointer on the desktop layout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/UpdateGame.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "items/ItemHandles.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "prestige/SkillTree.h"
#include "shell/SettingsOptions.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Input;
using engine::Vector3;
using testsupport::GameHarness;

struct Handles : ::testing::Test {
    GameHarness game{GameSceneOptions{true}};

    void SetUp() override { game.StartGame(); }
    // The pointer to a world point, and one frame for it to be seen.
    void PointAt(Vector3 world) {
        const Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        Input::FeedPointerMove(screen.x, screen.y);
        game.Frames(1);
    }
    Vector3 At(const char* name) { return game.Object(name).transform().position(); }
};

TEST_F(Handles, TheBigHammerFollowsFromItsFirstTouchUntilItsTimeIsOver) {
    SpecialUpgradesButtons::hammerTimer = 3;
    engine::Object& hammer = game.Object("bigHammer");
    hammer.SetActive(true);
    hammer.transform().SetPosition({1, 1, 1});
    game.RunFor(1.0f);  // shown a while before the pointer comes: its time counts from the touch
    PointAt({1.2f, 1.1f, 0});
    auto& big = game.Get<BigHammer>("bigHammer");
    ASSERT_TRUE(big.isAttached);
    EXPECT_FALSE(engine::Cursor::visible());

    PointAt({-2, 0.5f, 0});
    EXPECT_NEAR(At("bigHammer").x, -2.2f, 1e-4f);
    EXPECT_NEAR(At("bigHammer").y, 0.4f, 1e-4f);
    Input::FeedPointerDown();
    game.Frames(1);
    EXPECT_TRUE(game.Get<engine::Animation>("bigHammer").IsPlaying("bigHammerSwing"));
    Input::FeedPointerUp();
    // Escape gives the pointer back; the hammer follows on.
    Input::FeedKey(engine::KeyCode::Escape, true);
    game.Frames(1);
    Input::FeedKey(engine::KeyCode::Escape, false);
    EXPECT_TRUE(engine::Cursor::visible());
    PointAt({0, 0, 0});
    EXPECT_NEAR(At("bigHammer").x, -0.2f, 1e-4f);

    game.RunFor(2.8f);
    EXPECT_TRUE(hammer.activeSelf());
    game.RunFor(0.3f);
    EXPECT_FALSE(hammer.activeSelf());
    EXPECT_FALSE(big.isAttached);
    EXPECT_TRUE(engine::Cursor::visible());
}

TEST_F(Handles, APrestigeHidesTheBigHammerAtOnce) {
    engine::Object& hammer = game.Object("bigHammer");
    hammer.SetActive(true);
    hammer.transform().SetPosition({0, 0, 1});
    PointAt({0, 0, 0});
    ASSERT_TRUE(game.Get<BigHammer>("bigHammer").isAttached);
    UseConsumable::blockBarSet = false;
    game.logs().Clear();
    SkillTree::pressedPrestige = true;
    game.Frames(1);
    SkillTree::pressedPrestige = false;
    EXPECT_FALSE(hammer.activeSelf());
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_TRUE(UseConsumable::blockBarSet);
    EXPECT_TRUE(game.logs().Contains(engine::LogLevel::Info, "true"));
    // Its stopped delay never comes back to hide a hammer shown again and not yet touched.
    PointAt({3, 3, 0});
    hammer.SetActive(true);
    game.RunFor(SpecialUpgradesButtons::hammerTimer + 1);
    EXPECT_TRUE(hammer.activeSelf());
}

TEST_F(Handles, OneKeyHandleFollowsAtATimeUntilItIsSwitchedOff) {
    engine::Object& key = game.Object("keyHandle");
    engine::Object& pick = game.Object("lockPickHandle");
    key.SetActive(true);
    pick.SetActive(true);
    key.transform().SetPosition({-2, 0, 1});
    pick.transform().SetPosition({2, 0, 1});
    PointAt({-2, 0, 0});
    ASSERT_TRUE(UseKey::isAttached);
    PointAt({2, 0, 0});
    EXPECT_FLOAT_EQ(At("keyHandle").x, 2);
    EXPECT_FALSE(engine::Cursor::visible());
    // The lock pick was touched while the key followed: it stays.
    PointAt({3, 1, 0});
    EXPECT_FLOAT_EQ(At("lockPickHandle").x, 2);
    EXPECT_FLOAT_EQ(At("keyHandle").x, 3);

    key.SetActive(false);
    EXPECT_FALSE(UseKey::isAttached);
    EXPECT_TRUE(engine::Cursor::visible());
    UseKey::isAttached = false;
}

struct BarrelHandle : Handles {
    void SetUp() override {
        Handles::SetUp();
        for (const char* name : {"realBarrel", "fakfeBarrel", "barrelDrag"})
            game.Object(name).SetActive(true);
        game.Frames(1);
        start = At("realBarrel");
    }
    engine::Color Tint() { return game.Get<engine::Image>("barrelDragImage").color(); }
    MoveBarrel& mover() { return game.Get<MoveBarrel>("barrelDrag"); }
    // The strip the barrel may stand on, in the world: its middle and half its width and height.
    struct Strip {
        Vector3 centre;
        float halfWidth, halfHeight;
    };
    Strip StripNow() {
        engine::Object& strip = game.Object("ChestBackground");
        const auto size = strip.GetComponent<engine::BoxCollider2D>()->size();
        const Vector3 scale = strip.transform().lossyScale();
        return {strip.transform().position(), size.x * std::abs(scale.x) / 2, size.y * std::abs(scale.y) / 2};
    }
    Vector3 start;
};

TEST_F(BarrelHandle, APressThatSlidesOntoTheHandleDoesNotDragIt) {
    PointAt({start.x, start.y + 2.5f, 0});
    Input::FeedPointerDown();
    game.Frames(1);
    PointAt(start);
    PointAt({start.x - 1, start.y, 0});
    EXPECT_FALSE(mover().isDragging);
    EXPECT_FLOAT_EQ(At("barrelDrag").x, start.x);
    Input::FeedPointerUp();
    game.Frames(1);
}

TEST_F(BarrelHandle, ReleasedOverTheChestBackgroundTheBarrelMovesElseTheHandleSnapsBack) {
    const Strip strip = StripNow();
    ASSERT_GT(strip.halfWidth, 0.2f);
    struct Case {
        float dropX;
        bool moves;
    };
    // Past the strip's right end, then near its left end.
    for (const Case c : {Case{strip.centre.x + strip.halfWidth + 1, false},
                         Case{strip.centre.x - strip.halfWidth + 0.1f, true}}) {
        const Vector3 before = At("realBarrel");
        const float beforeFront = At("fakfeBarrel").z;
        PointAt(before);
        Input::FeedPointerDown();
        game.Frames(1);
        EXPECT_TRUE(mover().isDragging) << c.dropX;
        // The handle stays while the pointer is on it, then trails the pointer: the pointer goes
        // on until the handle is where it is dropped.
        const float step = c.dropX > before.x ? 0.02f : -0.02f;
        for (float x = before.x; (At("barrelDrag").x - c.dropX) * step < 0 && std::abs(x - before.x) < 4;
             x += step)
            PointAt({x, before.y + 0.3f, 0});
        const float handleX = At("barrelDrag").x;
        EXPECT_NEAR(handleX, c.dropX, 0.03f) << c.dropX;
        EXPECT_FLOAT_EQ(At("barrelDrag").y, before.y) << "the handle moves along x only";
        EXPECT_TRUE(game.Object("barrelDragImage").activeSelf());
        EXPECT_FALSE(game.Get<engine::Button>("barrelDrag").interactable());
        EXPECT_EQ(Tint(), c.moves ? mover().normalColor : mover().highlightColor) << c.dropX;
        Input::FeedPointerUp();
        game.Frames(2);
        EXPECT_FALSE(mover().isDragging);
        EXPECT_EQ(Tint(), mover().normalColor);
        const Vector3 barrel = At("realBarrel");
        EXPECT_FLOAT_EQ(barrel.x, c.moves ? handleX : before.x) << c.dropX;
        EXPECT_FLOAT_EQ(barrel.y, before.y);
        EXPECT_FLOAT_EQ(barrel.z, before.z);
        EXPECT_FLOAT_EQ(At("fakfeBarrel").x, barrel.x);
        EXPECT_FLOAT_EQ(At("fakfeBarrel").y, before.y);
        if (!c.moves) {
            EXPECT_FLOAT_EQ(At("fakfeBarrel").z, beforeFront);
        }
        EXPECT_FLOAT_EQ(At("barrelDrag").x, barrel.x);
        // Back on the barrel the handle is clickable again and its picture hidden.
        EXPECT_TRUE(game.Get<engine::Button>("barrelDrag").interactable());
        EXPECT_FALSE(game.Object("barrelDragImage").activeSelf());
        PointAt({barrel.x, barrel.y + 3, 0});
    }
}

// A window of another shape than the layout's shows the layout at another size than the world: the
// barrel keeps to its strip, as tall as the strip, with its front and its handle on it, wherever
// it stood along the strip.
TEST_F(BarrelHandle, InAWindowOfAnyShapeTheBarrelStandsOnItsStrip) {
    auto& resolution = game.Get<engine::Dropdown>("resolution");
    const int before = resolution.value();
    // 4:3, 16:9 and 21:9; the barrel left at the strip's left end, in its middle, past its right end.
    for (const int size : {0, kDefaultResolutionIndex, 12}) {
        for (const float along : {-1.0f, 0.0f, 5.0f}) {
            resolution.SetValue(size);
            game.Frames(3);
            const Strip strip = StripNow();
            // As a drop leaves them: the barrel, its front and the handle at one x.
            const Vector3 put{strip.centre.x + along * strip.halfWidth, strip.centre.y, 0};
            for (const char* name : {"realBarrel", "fakfeBarrel", "barrelDrag"})
                game.Object(name).transform().SetPosition({put.x, put.y, At(name).z});
            game.Frames(2);
            ASSERT_EQ(StripNow().centre, strip.centre);
            const Vector3 barrel = At("realBarrel");
            const std::string where = std::to_string(size) + " at " + std::to_string(along);
            EXPECT_FLOAT_EQ(barrel.y, strip.centre.y) << where;
            EXPECT_NEAR(barrel.x, strip.centre.x + std::min(along, 1.0f) * strip.halfWidth, 1e-4f) << where;
            const float tall = game.Object("realBarrel").rect().size().y *
                               game.Object("realBarrel").transform().lossyScale().y;
            EXPECT_NEAR(tall, 2 * strip.halfHeight, 1e-4f) << where;
            EXPECT_FLOAT_EQ(At("fakfeBarrel").x, barrel.x) << where;
            EXPECT_FLOAT_EQ(At("fakfeBarrel").y, barrel.y) << where;
            EXPECT_FLOAT_EQ(At("barrelDrag").x, barrel.x) << where;
            EXPECT_FLOAT_EQ(At("barrelDrag").y, barrel.y) << where;
            EXPECT_TRUE(game.Get<engine::Button>("barrelDrag").interactable()) << where;
        }
    }
    resolution.SetValue(before);
    game.Frames(1);
}

}  // namespace
