// On the phone the lying loot belongs to the play screen: a tab opened over it covers it and takes
// the taps that land on it, and once the tab is closed the loot is picked up again under the finger.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/UiLayout.h"
#include "loot/ReturnToPools.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Input;
using engine::Vector2;

// A lying coin and where it shows on the screen.
struct LyingCoin {
    ReturnToPools* coin = nullptr;
    Vector2 at;
};

std::optional<LyingCoin> FindLyingCoin(engine::Scene& scene) {
    for (ReturnToPools* coin : scene.FindComponents<ReturnToPools>(false)) {
        if (!coin->isActiveAndEnabled() || coin->isMoving) continue;
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(coin->transform().position());
        return LyingCoin{coin, {s.x, s.y}};
    }
    return std::nullopt;
}

// A finger put down on the point and lifted; what the pointer was over while it was down.
struct Tap {
    engine::Object* ui = nullptr;
    engine::Object* world = nullptr;
};

Tap TapAt(testsupport::GameHarness& game, Vector2 at) {
    Input::FeedPointerMove(at.x, at.y);
    Input::FeedPointerDown();
    game.Frames(1);
    Tap tap{Input::hoveredUi(), Input::hoveredWorld()};
    Input::FeedPointerUp();
    game.Frames(2);
    return tap;
}

bool Under(const engine::Object* o, const engine::Object& holder) {
    return o && (o == &holder || o->IsChildOf(holder));
}

TEST(PhoneLootUnderTabs, AnOpenTabTakesTheTapOverALyingCoinAndAClosedOneLeavesItToTheCoin) {
    engine::Screen::SetResolution(1080, 1920, true);
    testsupport::GameHarness game;
    Input::SetTouchMode(true);
    game.StartGame();
    // The chest opens at the next click and throws its coins out; they come to rest on the floor.
    ASSERT_TRUE(engine::Fields::Set("HealthBar.chest1Health", "1").ok);
    game.Click("ChestButton");
    game.RunFor(4);
    std::optional<LyingCoin> lying = FindLyingCoin(game.scene());
    ASSERT_TRUE(lying);

    // The shop open: its frame's dark backdrop lies over the coin, takes the tap and keeps it
    // from the coin, which stays where it lies.
    game.Click("shopTransform");
    game.RunFor(0.5f);
    engine::Object& frames = game.Object("mobileFrames");
    lying = FindLyingCoin(game.scene());
    ASSERT_TRUE(lying);
    EXPECT_TRUE(Input::UiCoversWorldAt(lying->at));
    Tap tap = TapAt(game, lying->at);
    EXPECT_TRUE(Under(tap.ui, frames)) << (tap.ui ? tap.ui->Path() : "nothing");
    EXPECT_EQ(tap.world, nullptr) << tap.world->Path();
    game.RunFor(0.5f);
    EXPECT_FALSE(lying->coin->isMoving);
    EXPECT_TRUE(game.Object("blackFrame").activeInHierarchy()) << "the shop stays open";

    // Back on the chest's tab the same coin is picked up under the finger.
    game.Click("chestTransform");
    game.RunFor(0.5f);
    ASSERT_FALSE(game.Object("blackFrame").activeInHierarchy());
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(lying->coin->transform().position());
    EXPECT_FALSE(Input::UiCoversWorldAt({s.x, s.y}));
    tap = TapAt(game, {s.x, s.y});
    EXPECT_EQ(tap.world, &lying->coin->gameObject());
    EXPECT_TRUE(lying->coin->isMoving);
}

}  // namespace
