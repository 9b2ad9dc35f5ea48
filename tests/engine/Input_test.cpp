// tests/engine/Input_test.cpp — the pointer and keys as the frame sees them, the pointer passing
// over loot and controls, clicks, phone touches, the camera's conversions, the system pointer
// and the pictures drawn at the pointer.
#include "engine/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "engine/UiLayout.h"
#include "tests/support/Harness.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Object;
using engine::Vector2;
using engine::Vector3;

// Every pointer call-in its object hears, with the name of the object the pointer entered.
class PointerLog : public engine::Component {
public:
    std::vector<std::string> heard;
    void OnPointerEnter(const engine::PointerEvent& e) override {
        heard.push_back("enter:" + e.pointerEnter->name());
    }
    void OnPointerExit(const engine::PointerEvent& e) override {
        heard.push_back("exit:" + e.pointerEnter->name());
    }
    void OnPointerDown(const engine::PointerEvent&) override { heard.push_back("down"); }
    void OnPointerUp(const engine::PointerEvent&) override { heard.push_back("up"); }
    void OnPointerClick(const engine::PointerEvent&) override { heard.push_back("click"); }
    void OnMouseEnter() override { heard.push_back("mouseEnter"); }
    void OnMouseExit() override { heard.push_back("mouseExit"); }
    void OnMouseDown() override { heard.push_back("mouseDown"); }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        engine::Screen::Reset();
        engine::Physics2D::ResetSettings();
    }
    void TearDown() override {
        Input::Reset();
        engine::Cursor::Reset();
    }
};

using Strings = std::vector<std::string>;

// What a component reading the input in its per-frame step sees, frame after frame.
TEST_F(InputTest, FedInputTakesAtMostOneChangePerFrame) {
    class Reader : public engine::Component {
    public:
        std::vector<std::string> frames;

    protected:
        void Update() override {
            std::string f;
            if (Input::GetMouseButtonDown(0)) f += "D";
            if (Input::GetMouseButton(0)) f += "H";
            if (Input::GetMouseButtonUp(0)) f += "U";
            if (Input::GetKeyDown(KeyCode::Escape)) f += "e";
            if (Input::GetKey(KeyCode::LeftControl)) f += "c";
            f += "@" + std::to_string(static_cast<int>(Input::mousePosition().x));
            frames.push_back(f);
        }
    };
    Reader* reader = nullptr;
    testsupport::Harness h(
        [&](engine::Scene& s) { reader = &s.CreateObject("Reader").AddComponent<Reader>(); });
    h.StartUp();
    // A click fed at once: the press is seen where it happened, the move and release after it.
    Input::FeedPointerMove(10, 0);
    Input::FeedPointerDown();
    Input::FeedPointerMove(20, 0);
    Input::FeedPointerUp();
    Input::FeedKey(KeyCode::Escape, true);
    Input::FeedKey(KeyCode::LeftControl, true);
    Input::FeedKey(KeyCode::Escape, false);
    h.Frames(4);
    // Holding: no repeated press; a second press fed while held changes nothing.
    Input::FeedPointerDown();
    h.Frames(1);
    Input::FeedPointerDown();
    Input::FeedKey(KeyCode::LeftControl, false);
    h.Frames(1);
    EXPECT_EQ(reader->frames, (Strings{"DH@10", "Uec@20", "c@20", "c@20", "DHc@20", "H@20"}));
}

// The pointer stands still over the play field; loot moves under it, appears under it and is
// handed back under it.
TEST_F(InputTest, ColliderMovingUnderAStillPointerIsEnteredAndExited) {
    Object* coin = nullptr;
    Object* gem = nullptr;
    PointerLog* coinLog = nullptr;
    PointerLog* gemLog = nullptr;
    testsupport::Harness h([&](engine::Scene& s) {
        Object& cam = s.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 0, -10});
        cam.AddComponent<engine::Camera>();
        coin = &s.CreateObject("Gold(Clone)");
        coin->transform().SetPosition({3, 0, 0});
        coin->AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
        coinLog = &coin->AddComponent<PointerLog>();
        gem = &s.CreateObject("Quartz(Clone)");
        gem->transform().SetPosition({0, 0, -1});
        gem->AddComponent<engine::BoxCollider2D>().SetSize({0.4f, 0.4f});
        gemLog = &gem->AddComponent<PointerLog>();
        gem->SetActive(false);
    });
    h.StartUp();
    // The screen's centre is the camera's centre: world (0, 0).
    Input::FeedPointerMove(960, 540);
    h.Frames(2);
    EXPECT_EQ(Input::hoveredWorld(), nullptr);

    coin->transform().SetPosition({0.1f, 0, 0});
    h.Frames(1);
    EXPECT_EQ(coinLog->Take(), (Strings{"mouseEnter", "enter:Gold(Clone)"}));
    h.Frames(3);
    EXPECT_TRUE(coinLog->Take().empty());

    // A gem nearer the camera appears on top of the coin: it is the one hit now.
    gem->SetActive(true);
    h.Frames(1);
    EXPECT_EQ(coinLog->Take(), (Strings{"mouseExit", "exit:Gold(Clone)"}));
    EXPECT_EQ(gemLog->Take(), (Strings{"mouseEnter", "enter:Quartz(Clone)"}));
    EXPECT_EQ(Input::hoveredWorld(), gem);

    // Handed back to its pool while hovered: no exit; the coin beneath is entered again.
    gem->SetActive(false);
    h.Frames(1);
    EXPECT_TRUE(gemLog->Take().empty());
    EXPECT_EQ(coinLog->Take(), (Strings{"mouseEnter", "enter:Gold(Clone)"}));

    coin->transform().SetPosition({-2, 0, 0});
    h.Frames(1);
    EXPECT_EQ(coinLog->Take(), (Strings{"mouseExit", "exit:Gold(Clone)"}));
    EXPECT_EQ(Input::hoveredWorld(), nullptr);
}

// A small UI: a button with a caption, and a panel in front of part of it.
struct Ui {
    Object* button = nullptr;
    Object* caption = nullptr;
    Object* panel = nullptr;
    engine::CanvasGroup* panelGroup = nullptr;
    PointerLog* buttonLog = nullptr;
    PointerLog* captionLog = nullptr;
    int clicks = 0;
};

void BuildUi(engine::Scene& s, Ui& ui) {
    Object& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>().SetReferenceResolution({1920, 1080});
    // The button covers x 860..1060, y 490..590 of the 1920 x 1080 screen.
    ui.button = &s.CreateObject("BuyButton", &canvas);
    ui.button->rect().SetSizeDelta({200, 100});
    ui.button->AddComponent<engine::Image>("button");
    ui.button->AddComponent<engine::Button>().onClick.AddListener([&ui] { ++ui.clicks; });
    ui.buttonLog = &ui.button->AddComponent<PointerLog>();
    ui.caption = &s.CreateObject("Caption", ui.button);
    ui.caption->rect().SetSizeDelta({100, 40});
    ui.caption->AddComponent<engine::Label>("BUY");
    ui.captionLog = &ui.caption->AddComponent<PointerLog>();
    // The panel covers the button's right part, x 1000..1200.
    ui.panel = &s.CreateObject("Panel", &canvas);
    ui.panel->rect().SetSizeDelta({200, 300});
    ui.panel->rect().SetAnchoredPosition({140, 0});
    ui.panel->AddComponent<engine::Image>("panel");
    ui.panelGroup = &ui.panel->AddComponent<engine::CanvasGroup>();
}

TEST_F(InputTest, PointerEntersTheHitAndItsParentsAndClicksTheControl) {
    Ui ui;
    testsupport::Harness h([&](engine::Scene& s) { BuildUi(s, ui); });
    h.StartUp();
    Input::FeedPointerMove(960, 540);
    h.Frames(1);
    EXPECT_EQ(Input::hoveredUi(), ui.caption);
    EXPECT_EQ(ui.captionLog->Take(), Strings{"enter:Caption"});
    EXPECT_EQ(ui.buttonLog->Take(), Strings{"enter:Caption"});

    // From the caption onto the button itself: only the caption is left.
    Input::FeedPointerMove(870, 500);
    h.Frames(1);
    EXPECT_EQ(ui.captionLog->Take(), Strings{"exit:Caption"});
    EXPECT_TRUE(ui.buttonLog->Take().empty());

    // A press on the caption and its release: down, up and the click go to the button.
    Input::FeedPointerMove(960, 540);
    Input::FeedPointerDown();
    Input::FeedPointerUp();
    h.Frames(2);
    EXPECT_EQ(ui.clicks, 1);
    EXPECT_EQ(ui.buttonLog->Take(), (Strings{"down", "up", "click"}));
    EXPECT_EQ(ui.captionLog->Take(), Strings{"enter:Caption"});

    // Pressed on the button, released elsewhere: no click.
    Input::FeedPointerDown();
    Input::FeedPointerMove(100, 100);
    Input::FeedPointerUp();
    h.Frames(3);
    EXPECT_EQ(ui.clicks, 1);
    EXPECT_EQ(ui.buttonLog->Take(), (Strings{"down", "exit:Caption", "up"}));
}

TEST_F(InputTest, CanvasGroupThatLetsThePointerThroughShowsTheControlBehind) {
    Ui ui;
    testsupport::Harness h([&](engine::Scene& s) { BuildUi(s, ui); });
    h.StartUp();
    struct Case {
        bool blocks;
        Object* hit;
        int clicks;
    };
    const Case cases[] = {{true, ui.panel, 0}, {false, ui.button, 1}};
    for (const Case& c : cases) {
        ui.clicks = 0;
        ui.panelGroup->SetBlocksRaycasts(c.blocks);
        Input::FeedPointerMove(1040, 520);
        Input::FeedPointerDown();
        Input::FeedPointerUp();
        h.Frames(2);
        EXPECT_EQ(Input::hoveredUi(), c.hit) << c.blocks;
        EXPECT_EQ(ui.clicks, c.clicks) << c.blocks;
        Input::FeedPointerMove(0, 0);
        h.Frames(1);
    }
}

// On a phone nothing is under a finger that is not on the screen; a drag sweeps over loot.
TEST_F(InputTest, TouchEntersOnlyWhileTheFingerIsDown) {
    PointerLog* logs[2] = {};
    testsupport::Harness h([&](engine::Scene& s) {
        Object& cam = s.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<engine::Camera>();
        const char* names[2] = {"Gold(Clone)", "XP(Clone)"};
        for (int i = 0; i < 2; ++i) {
            Object& o = s.CreateObject(names[i]);
            o.transform().SetPosition({static_cast<float>(i), 0, 0});
            o.AddComponent<engine::CircleCollider2D>().SetRadius(0.2f);
            logs[i] = &o.AddComponent<PointerLog>();
        }
    });
    Input::SetTouchMode(true);
    h.StartUp();
    const float pixelsPerUnit = 1080.0f / 10.0f;
    Input::FeedPointerMove(960, 540);
    h.Frames(2);
    EXPECT_TRUE(logs[0]->Take().empty());

    Input::FeedPointerDown();
    h.Frames(1);
    EXPECT_EQ(logs[0]->Take(), (Strings{"mouseEnter", "enter:Gold(Clone)", "mouseDown", "down"}));
    Input::FeedPointerMove(960 + pixelsPerUnit, 540);
    h.Frames(1);
    EXPECT_EQ(logs[0]->Take(), (Strings{"mouseExit", "exit:Gold(Clone)"}));
    EXPECT_EQ(logs[1]->Take(), (Strings{"mouseEnter", "enter:XP(Clone)"}));

    Input::FeedPointerUp();
    h.Frames(2);
    EXPECT_EQ(logs[0]->Take(), Strings{"up"});
    EXPECT_EQ(logs[1]->Take(), (Strings{"mouseExit", "exit:XP(Clone)"}));
}

TEST_F(InputTest, CameraConvertsBetweenScreenWorldAndViewport) {
    testsupport::Harness h([](engine::Scene& s) {
        Object& cam = s.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({2, 1, -10});
        cam.AddComponent<engine::Camera>().SetOrthographicSize(4);
    });
    h.StartUp();
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // 1920 x 1080 pixels show 8 world units of height: 135 pixels a unit.
    struct Case {
        Vector3 screen;
        Vector3 world;
        Vector3 viewport;
    };
    const Case cases[] = {
        {{960, 540, 10}, {2, 1, 0}, {0.5f, 0.5f, 10}},
        {{0, 0, 0}, {2 - 960.0f / 135, -3, -10}, {0, 0, 0}},
        {{1095, 1080, 11}, {3, 5, 1}, {1095.0f / 1920, 1, 11}},
    };
    for (const Case& c : cases) {
        const Vector3 w = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_EQ(w.z, c.world.z);
        const Vector3 back = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
        EXPECT_EQ(back.z, c.screen.z);
        const Vector3 v = camera->WorldToViewportPoint(c.world);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-5f);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-5f);
    }
    EXPECT_FLOAT_EQ(camera->aspect(), 1920.0f / 1080.0f);
}

// A pointer picture turned about the pointer, drawn from the drawing pass; the list holds the
// last frame's pictures only.
TEST_F(InputTest, GuiDrawsAreRecordedForTheFrameTheyWereMadeIn) {
    class Painter : public engine::Component {
    public:
        bool paint = true;

    protected:
        void OnGUI() override {
            if (paint) engine::Gui::DrawTexture({10, 20, 32, 48}, {"pointer", 32, 48}, 135, {10, 20});
        }
    };
    Painter* painter = nullptr;
    testsupport::Harness h(
        [&](engine::Scene& s) { painter = &s.CreateObject("Pointer").AddComponent<Painter>(); });
    h.Frames(1);
    ASSERT_EQ(engine::Gui::drawCalls().size(), 1u);
    const engine::GuiDrawCall& d = engine::Gui::drawCalls()[0];
    EXPECT_EQ(d.texture, "pointer");
    EXPECT_EQ(d.rect, (engine::Rect{10, 20, 32, 48}));
    EXPECT_EQ(d.angle, 135);
    EXPECT_EQ(d.pivot, (Vector2{10, 20}));
    h.Frames(1);
    EXPECT_EQ(engine::Gui::drawCalls().size(), 1u);
    painter->paint = false;
    h.Frames(1);
    EXPECT_TRUE(engine::Gui::drawCalls().empty());
}

TEST_F(InputTest, CursorKeepsThePictureSetLastAndComesBackToTheDefault) {
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_TRUE(engine::Cursor::isDefault());
    const engine::Texture hand{"handIcon", 32, 32};
    engine::Cursor::SetCursor(&hand, {0, 0}, engine::CursorMode::Auto);
    engine::Cursor::SetVisible(false);
    EXPECT_EQ(engine::Cursor::texture(), hand);
    EXPECT_FALSE(engine::Cursor::isDefault());
    EXPECT_FALSE(engine::Cursor::visible());
    engine::Cursor::SetCursor(nullptr, {0, 0}, engine::CursorMode::Auto);
    EXPECT_TRUE(engine::Cursor::isDefault());
    EXPECT_EQ(engine::Cursor::mode(), engine::CursorMode::Auto);
}

}  // namespace
