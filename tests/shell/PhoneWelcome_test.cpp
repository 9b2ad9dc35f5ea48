// The phone's welcome pop-up of a new game is smaller than the chest panel it opens over: while it
// shows, a dark backdrop dims the whole screen behind it and takes the taps beside it, the tab bar
// included; once the player has pressed PLAY, the backdrop is gone with it and the screen takes
// taps again.
#include <gtest/gtest.h>

#include <string>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/UiGraphic.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Input;

// The middle of the object on the screen.
engine::Vector2 Middle(engine::Object& o) {
    const auto c = o.rect().WorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// The control a finger put down at the point lands on: the name of the topmost of `candidates`
// that holds what the pointer is over, or of what it is over when none does.
std::string TapAt(testsupport::GameHarness& game, engine::Vector2 at) {
    Input::FeedPointerMove(at.x, at.y);
    Input::FeedPointerDown();
    game.Frames(1);
    const engine::Object* hit = Input::hoveredUi();
    Input::FeedPointerUp();
    game.Frames(2);
    for (const engine::Object* o = hit; o; o = o->parent())
        for (const char* control : {"firstTimePlayingBackdrop", "cursorTransform", "infoTooltip"})
            if (o->name() == control) return control;
    return hit ? hit->name() : "nothing";
}

TEST(PhoneWelcome, ItsBackdropDimsTheScreenAndTakesItsTapsUntilPlayIsPressed) {
    engine::Screen::SetResolution(1080, 1920, true);
    testsupport::GameHarness game({}, {}, true);
    Input::SetTouchMode(true);
    game.StartGame();
    engine::Object& welcome = game.Object("Welcomebar");
    engine::Object& backdrop = game.Object("firstTimePlayingBackdrop");
    ASSERT_TRUE(welcome.activeInHierarchy());
    EXPECT_TRUE(backdrop.activeInHierarchy());
    EXPECT_GE(backdrop.GetComponent<engine::Image>()->color().a, 0.6f);

    // Beside the pop-up: a tab of the tab bar and the chest panel's info button, whose lower part
    // the pop-up covers. Both are reached only once the pop-up is gone.
    const engine::Vector2 tab = Middle(game.Object("cursorTransform"));
    const auto info = game.Object("infoTooltip").rect().WorldCorners();
    const engine::Vector2 infoTop{(info[0].x + info[2].x) / 2, info[1].y - 5};
    EXPECT_EQ(TapAt(game, tab), "firstTimePlayingBackdrop");
    EXPECT_EQ(TapAt(game, infoTop), "firstTimePlayingBackdrop");
    // The pop-up's own button lies over the backdrop.
    game.Click("welcomeButton");
    EXPECT_FALSE(welcome.activeSelf());
    EXPECT_FALSE(backdrop.activeInHierarchy());
    EXPECT_EQ(TapAt(game, infoTop), "infoTooltip");
}

TEST(PhoneWelcome, AReturningPlayerNeverSeesTheBackdrop) {
    engine::Screen::SetResolution(1080, 1920, true);
    testsupport::GameHarness game;
    game.StartGame();
    EXPECT_FALSE(game.Object("Welcomebar").activeSelf());
    EXPECT_FALSE(game.Object("firstTimePlayingBackdrop").activeInHierarchy());
    EXPECT_EQ(TapAt(game, Middle(game.Object("cursorTransform"))), "cursorTransform");
}

}  // namespace
