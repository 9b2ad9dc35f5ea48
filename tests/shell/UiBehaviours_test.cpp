// tests/shell/UiBehaviours_test.cpp — the pointer's picture that turns toward its travel, panels
// stepped through, controls that grow on a click, the loading bar, a pop-up's backdrop, button
// sounds, and objects that climb back into view.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/UiGraphic.h"
#include "shell/PlaceMobileButtons.h"
#include "shell/UiBehaviours.h"
#include "tests/support/Harness.h"

namespace {

using testsupport::Harness;

// The cursor is driven by hand, without a scene, so each UpdateCursor call is exactly one step of
// the turn.
TEST(RotatingCursorTest, TurnsAtMostTenDegreesAnUpdateTowardTheTravel) {
    RotatingCursor cursor;
    cursor.cursorTexture = {"pointer", 32, 48};
    cursor.pixelsHotSpot = {4, 2};
    const float height = 600;
    // Positions are kept measured from the top, while UpdateCursor takes y from the bottom. The
    // first call's y of 500 becomes 600 - 500 = 100, level with this point, so the travel is (10,
    // 0).
    cursor.prev_position = {100, 100};
    // Straight right: the angle stays 0.
    cursor.UpdateCursor({110, 500}, height);
    EXPECT_EQ(cursor.angle, 0);
    // Straight down the screen (the platform's y falls): aiming at 90 degrees.
    const float expected[] = {10, 20, 30, 40, 50, 58, 64.4f, 69.52f};
    float y = 500;
    for (float e : expected) {
        y -= 10;
        cursor.UpdateCursor({110, y}, height);
        EXPECT_NEAR(cursor.angle, e, 1e-3);
    }
    // A still pointer never turns it.
    for (int i = 0; i < 5; ++i) cursor.UpdateCursor({110, y}, height);
    EXPECT_NEAR(cursor.angle, 69.52f, 1e-3);
    EXPECT_EQ(cursor.pos, (engine::Vector2{110, height - y}));
    // The picture is shifted by the hot spot so that this pixel lies on the pointer: 110 - 4 = 106
    // across, and 180 - 2 = 178 down.
    EXPECT_EQ(cursor.rect.x, 106);
    EXPECT_EQ(cursor.rect.y, height - y - 2);
    EXPECT_EQ(cursor.rect.width, 32);
    EXPECT_EQ(cursor.rect.height, 48);
}

TEST(RotatingCursorTest, HidesTheSystemPointerAndDrawsItsPictureEveryPass) {
    Harness h{[](engine::Scene& s) {
        auto& c = s.CreateObject("cursor").AddComponent<RotatingCursor>();
        c.cursorTexture = {"pointer", 32, 32};
        c.textureAngle = -45;
    }};
    h.StartUp();
    h.Frames(1);
    EXPECT_FALSE(engine::Cursor::visible());
    // An assertion rather than an expectation, because back() on an empty list is undefined.
    ASSERT_FALSE(engine::Gui::drawCalls().empty());
    EXPECT_EQ(engine::Gui::drawCalls().back().texture, "pointer");
    // The picture's own angle is taken away from the turn: with no turn yet, 0 - (-45) = 45.
    EXPECT_EQ(engine::Gui::drawCalls().back().angle, 45);
}

TEST(NavManagerTest, StepsAroundThePanelsBothWays) {
    NavManager* nav = nullptr;
    Harness h{[&](engine::Scene& s) {
        nav = &s.CreateObject("nav").AddComponent<NavManager>();
        for (int i = 0; i < 3; ++i) nav->panels.push_back(&s.CreateObject("panel" + std::to_string(i)));
    }};
    h.StartUp();
    auto shown = [&] {
        std::vector<bool> v;
        for (auto* p : nav->panels) v.push_back(p->activeSelf());
        return v;
    };
    // All panels start out shown, so two are hidden by hand to match the starting index of 0.
    nav->panels[1]->SetActive(false);
    nav->panels[2]->SetActive(false);
    nav->PrevPanel();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    // The index itself is not wrapped and may go negative; the panel is found by wrapping it. Here
    // -1 picks the last of three, and NextPanel then brings it back to 0.
    EXPECT_EQ(nav->index, -1);
    nav->NextPanel();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    nav->SetActivePanel(7);  // no such panel: nothing changes
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
}

TEST(HoverAnimationTest, OnAPhoneOnlyAClickGrowsAndShrinksTheControl) {
    HoverAnimation* grow = nullptr;
    Harness h{[&](engine::Scene& s) {
        engine::Object& o = s.CreateObject("button");
        o.AddComponent<engine::Image>();
        grow = &o.AddComponent<HoverAnimation>();
        grow->animateOnClick = true;
    }};
    h.StartUp();
    h.Frames(1, 0.05f);
    // The flag is class-wide and is raised after the start, so the control has to look at it when
    // the pointer arrives, not just at start-up.
    PlaceMobileButtons::isMobile = true;
    engine::Object& o = grow->gameObject();
    engine::Input::SendEnter(o);
    h.Frames(3, 0.05f);
    EXPECT_EQ(o.transform().localScale().x, 1);
    // A click: growing by 0.05 × 2 a frame to 1.2, then shrinking by 0.04 a frame.
    grow->OnPointerClick(engine::PointerEvent{});
    // The click takes the first growing step itself, before any frame runs: 1 + 0.05 × 2 = 1.1.
    // The next frame reaches the limit of 1.2.
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 1.1f);
    h.Frames(1, 0.05f);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 1.2f);
    h.Frames(3, 0.05f);
    EXPECT_LT(o.transform().localScale().x, 1.2f);
    // Shrinking by 0.2 in steps of 0.04 takes about five frames, so these leave plenty to spare.
    // The scale must end at exactly 1 on all axes, not a little under, with both running flags
    // down.
    h.Frames(10, 0.05f);
    EXPECT_EQ(o.transform().localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_FALSE(grow->isRunningI);
    EXPECT_FALSE(grow->isRunningD);
}

TEST(LoadingTest, ShowsTheMainScreenAfterTheDelayAndTwoHundredSteps) {
    Loading* loading = nullptr;
    Harness h{[&](engine::Scene& s) {
        loading = &s.CreateObject("loading").AddComponent<Loading>();
        loading->loadingFill = &s.CreateObject("fill").AddComponent<engine::Image>();
        loading->MainScreen = &s.CreateObject("main");
        loading->MainScreen->SetActive(false);
    }};
    h.StartUp();
    // Ten frames cover the delay and 150 of the 200 steps follow, so the bar stands near 150 / 200
    // = 0.75. The tolerance of 0.02 allows for four steps either way.
    h.Frames(10 + 150);
    EXPECT_TRUE(loading->gameObject().activeSelf());
    EXPECT_NEAR(loading->loadingFill->fillAmount(), 0.75, 0.02);
    // That makes 220 frames in all, past the 210 that the delay and the steps need.
    h.Frames(60);
    EXPECT_FALSE(loading->gameObject().activeSelf());
    EXPECT_TRUE(loading->MainScreen->activeSelf());
}

// The backdrop goes with its pop-up whichever way the pop-up opens and closes: its own switch, or
// the holder it lies in.
TEST(PopUpBackdropTest, ShowsTheBackdropExactlyWhileThePopUpIsShown) {
    engine::Object* holder = nullptr;
    engine::Object* popUp = nullptr;
    engine::Object* backdrop = nullptr;
    Harness h{[&](engine::Scene& s) {
        holder = &s.CreateObject("holder");
        backdrop = &s.CreateObject("backdrop");
        // The backdrop starts hidden and lies outside the holder, so its own switch changes only
        // when the component sets it.
        backdrop->SetActive(false);
        popUp = &s.CreateObject("popUp");
        popUp->SetParent(holder, false);
        popUp->AddComponent<PopUpBackdrop>().backdrop = backdrop;
    }};
    h.StartUp();
    EXPECT_TRUE(backdrop->activeSelf()) << "a pop-up shown at the start";
    popUp->SetActive(false);
    EXPECT_FALSE(backdrop->activeSelf());
    popUp->SetActive(true);
    EXPECT_TRUE(backdrop->activeSelf());
    holder->SetActive(false);
    EXPECT_FALSE(backdrop->activeSelf()) << "the pop-up's holder hidden";
    // The pop-up is closed while its holder is hidden. Showing the holder again must not bring the
    // backdrop back, since both have to be shown for that.
    popUp->SetActive(false);
    holder->SetActive(true);
    EXPECT_FALSE(backdrop->activeSelf()) << "the holder shown, the pop-up still closed";
    popUp->SetActive(true);
    EXPECT_TRUE(backdrop->activeSelf());
}

TEST(ButtonSoundTest, TheSharedPlayerPicksTheSetOfEachControl) {
    Harness h{[](engine::Scene& s) {
        engine::Object& player = s.CreateObject("sounder");
        player.AddComponent<engine::AudioSource>();
        auto& sounder = player.AddComponent<MySounder>();
        sounder.hoverSound = {"ButtonHover1", 0.05f};
        sounder.clickSound = {"ButtonClick1", 0.06f};
        sounder.hoverSound2 = {"ButtonHover2", 0.06f};
        sounder.clickSound2 = {"ButtonClick2", 0.07f};
        // A second player in the scene must not take over the shared instance; the first one keeps
        // it.
        s.CreateObject("second").AddComponent<MySounder>();
        s.CreateObject("plain").AddComponent<ButtonSound>();
        auto& second = s.CreateObject("setTwo").AddComponent<ButtonSound>();
        second.useSet2Sounds = true;
        // With both sets switched on, the first set wins, so this control sounds just like the
        // plain one.
        auto& both = s.CreateObject("bothSets").AddComponent<ButtonSound>();
        both.useSet1Sounds = both.useSet2Sounds = true;
    }};
    h.StartUp();
    ASSERT_NE(MySounder::instance, nullptr);
    EXPECT_EQ(MySounder::instance->gameObject().name(), "sounder");
    // The record of plays is shared, so anything from the start is cleared before the controls are
    // tried.
    engine::Audio::silentBackend().plays.clear();
    for (const char* name : {"plain", "setTwo", "bothSets"}) {
        engine::Object& o = *h.scene().Find(name);
        engine::Input::SendEnter(o);
        o.GetComponent<ButtonSound>()->OnPointerClick(engine::PointerEvent{});
        engine::Input::SendExit(o);
    }
    std::vector<std::string> clips;
    for (const auto& p : engine::Audio::silentBackend().plays) clips.push_back(p.clip);
    // Three clips for each control: the hover sound on entering, the click, and the hover sound
    // again on leaving.
    EXPECT_EQ(clips, (std::vector<std::string>{"ButtonHover1", "ButtonClick1", "ButtonHover1", "ButtonHover2",
                                               "ButtonClick2", "ButtonHover2", "ButtonHover1", "ButtonClick1",
                                               "ButtonHover1"}));
}

TEST(OutsideScreenTest, AnObjectBelowTheViewClimbsUntilItIsSeen) {
    engine::Object* drop = nullptr;
    Harness h{[&](engine::Scene& s) {
        engine::Object& cam = s.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        // A size of 5 is half the height of the view, which therefore spans y from -5 to 5. The
        // drop at -6 is at (-6 + 5) / 10 = -0.1 of that height.
        cam.AddComponent<engine::Camera>().SetOrthographicSize(5);
        drop = &s.CreateObject("drop");
        drop->transform().SetPosition({0, -6, 0});  // viewport height -0.1
        drop->AddComponent<OutsideScreen>();
    }};
    h.StartUp();
    h.Frames(1);
    EXPECT_FLOAT_EQ(drop->transform().position().y, -5.5f);
    h.Frames(1);
    EXPECT_FLOAT_EQ(drop->transform().position().y, -5.0f);
    // The drop climbs 0.5 a frame and reaches the lower edge at -5, which already counts as seen.
    // The extra frames show that it stays there.
    h.Frames(5);
    EXPECT_FLOAT_EQ(drop->transform().position().y, -5.0f);
}

}  // namespace
