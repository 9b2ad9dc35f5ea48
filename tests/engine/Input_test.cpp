// tests/engine/Input_test.cpp — the pointer and keys as the frame sees them, the pointer passing
// over loot and controls, clicks, phone touches, the camera's conversions, the system pointer
// and the pictures drawn at the pointer.
#include "engine/Input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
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

// The main camera over the world's origin, as the game's scene has it.
void AddMainCamera(engine::Scene& s) {
    Object& cam = s.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>();
}

// A canvas laid out for the desktop's 1920x1080.
Object& AddCanvas(engine::Scene& s) {
    Object& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>().SetReferenceResolution({1920, 1080});
    return canvas;
}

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
        AddMainCamera(s);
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
    Object& canvas = AddCanvas(s);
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

// A row scrolled out of its scroll view is not drawn, and it catches no pointer either: the
// control beside the view, drawn before the list, takes the press. The view is the scroll view's
// own object, or the panel a scroll bar beside the list names as its viewport.
TEST_F(InputTest, ARowScrolledOutOfItsViewLetsThePointerThrough) {
    for (const bool barBeside : {false, true}) {
        SCOPED_TRACE(barBeside ? "a scroll bar beside the list" : "the view scrolls");
        Object* tab = nullptr;
        Object* row = nullptr;
        testsupport::Harness h([&](engine::Scene& s) {
            Object& canvas = AddCanvas(s);
            // The tab covers y 0..200 of the screen, the view y 200..1080 above it.
            tab = &s.CreateObject("specialBar", &canvas);
            tab->rect().SetSizeDelta({400, 200});
            tab->rect().SetAnchoredPosition({0, -440});
            tab->AddComponent<engine::Image>("tabBar");
            Object& view = s.CreateObject("shopViewport", &canvas);
            view.rect().SetSizeDelta({400, 880});
            view.rect().SetAnchoredPosition({0, 100});
            Object& content = s.CreateObject("shopBar", &view);
            content.rect().SetSizeDelta({400, 880});
            row = &s.CreateObject("hammerUpgrade", &content);
            row->rect().SetSizeDelta({400, 300});
            row->AddComponent<engine::Image>("panel");
            if (barBeside) {
                Object& bar = s.CreateObject("shopScroll", &view);
                bar.rect().SetSizeDelta({12, 800});
                bar.rect().SetAnchoredPosition({190, 0});
                auto& scroll = bar.AddComponent<engine::ScrollRect>();
                scroll.SetViewport(&view);
                scroll.SetContent(&content);
            } else {
                view.AddComponent<engine::ScrollRect>().SetContent(&content);
            }
        });
        h.StartUp();
        // The row (300 high) reaching out of the view's foot halfway, then wholly under it: over
        // the tab the tab is hit; where the row shows in the view, the row.
        for (const float rowY : {-390.0f, -490.0f}) {
            row->rect().SetAnchoredPosition({0, rowY});
            EXPECT_EQ(Input::UiObjectAt({960, 100}), tab) << rowY;
            EXPECT_EQ(Input::UiObjectAtByWalk({960, 100}), tab) << rowY;
        }
        row->rect().SetAnchoredPosition({0, -390});
        EXPECT_EQ(Input::UiObjectAt({960, 250}), row);
        EXPECT_EQ(Input::UiObjectAtByWalk({960, 250}), row);
    }
}

// What the pointer would hit, worked out the long way: the world's colliders one by one, each
// as its own shape says (a circle about its turned offset), nearest the camera first.
std::vector<engine::Collider2D*> CollidersAtTheLongWay(engine::Scene& s, Vector2 point) {
    std::vector<engine::Collider2D*> found;
    for (engine::Collider2D* c : s.FindComponents<engine::Collider2D>(false)) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* rb = c->gameObject().GetComponent<engine::Rigidbody2D>())
            if (!rb->isActiveAndEnabled() || !rb->simulated()) continue;
        bool holds;
        if (auto* circle = dynamic_cast<engine::CircleCollider2D*>(c)) {
            const float r = circle->WorldRadius();
            const Vector2 d = point - circle->WorldCentre();
            holds = r > 0 && engine::Dot(d, d) <= r * r;
        } else {
            holds = c->OverlapPoint(point);
        }
        if (holds) found.push_back(c);
    }
    std::stable_sort(found.begin(), found.end(), [](engine::Collider2D* a, engine::Collider2D* b) {
        return a->transform().position().z < b->transform().position().z;
    });
    return found;
}

// The frame's hit tests keep what they can between frames (the UI objects that have graphics,
// each collider's body); whatever moves, turns, appears, goes, changes parent or order, or
// switches its graphics, they answer as a walk over the whole scene does.
TEST_F(InputTest, HitTestsAnswerAsAWalkOfTheWholeSceneWhileItChanges) {
    std::mt19937 draw(7);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(draw); };
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(draw); };
    Object* canvas = nullptr;
    Object* overlay = nullptr;
    Object* templ = nullptr;
    std::vector<Object*> panels;
    std::vector<Object*> loot;
    testsupport::Harness h([&](engine::Scene& s) {
        AddMainCamera(s);
        canvas = &AddCanvas(s);
        // Pictures outside any Canvas catch nothing, until their root is given one.
        overlay = &s.CreateObject("Overlay");
        for (int i = 0; i < 16; ++i) {
            Object& p = s.CreateObject("Panel" + std::to_string(i), i < 12 ? canvas : overlay);
            p.rect().SetSizeDelta({uniform(80, 600), uniform(60, 400)});
            p.rect().SetAnchoredPosition({uniform(-900, 900), uniform(-500, 500)});
            p.AddComponent<engine::Image>("panel");
            if (i % 3 == 0) s.CreateObject("Caption", &p).AddComponent<engine::Label>("TEXT");
            if (i % 4 == 1) p.AddComponent<engine::CanvasGroup>();
            panels.push_back(&p);
        }
        templ = &s.CreateTemplate("Card");
        templ->AddComponent<engine::Image>("card");
        s.CreateObject("Caption", templ).AddComponent<engine::Label>("CARD");
        for (int i = 0; i < 24; ++i) {
            Object& o = s.CreateObject("Loot" + std::to_string(i));
            o.transform().SetPosition({uniform(-8, 8), uniform(-4, 4), uniform(-2, 2)});
            o.transform().SetRotation(uniform(0, 360));
            if (i % 5 == 0) {
                o.AddComponent<engine::BoxCollider2D>().SetSize({uniform(0.3f, 2), uniform(0.3f, 2)});
            } else {
                auto& c = o.AddComponent<engine::CircleCollider2D>();
                c.SetRadius(uniform(0.2f, 1.2f));
                if (i % 3 == 0) c.SetOffset({uniform(-0.5f, 0.5f), uniform(-0.5f, 0.5f)});
            }
            if (i % 2 == 0)
                o.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
            loot.push_back(&o);
        }
    });
    h.StartUp();
    engine::Scene& s = h.scene();

    int uiHits = 0, worldHits = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Object* p = panels[pick(panels.size())];
        Object* o = loot[pick(loot.size())];
        switch (frame % 12) {
            case 0:
                p->rect().SetAnchoredPosition({uniform(-900, 900), uniform(-500, 500)});
                break;
            case 1:
                p->SetActive(!p->activeSelf());
                break;
            case 2: {
                Object* under = panels[pick(panels.size())];
                p->SetParent(under == p || under->IsChildOf(*p) ? canvas : under);
                break;
            }
            case 3:
                // The topmost picture at some point goes to the back, or a picture to the front.
                if (Object* top = Input::UiObjectAtByWalk({uniform(0, 1920), uniform(0, 1080)});
                    top && pick(2))
                    top->SetAsFirstSibling();
                else
                    p->SetAsLastSibling();
                break;
            case 4:
                p->GetComponent<engine::Image>()->SetRaycastTarget(pick(2) == 0);
                break;
            case 5:
                p->GetComponent<engine::Image>()->SetEnabled(pick(2) == 0);
                break;
            case 6:
                if (auto* g = p->GetComponent<engine::CanvasGroup>())
                    g->SetBlocksRaycasts(!g->blocksRaycasts());
                else if (frame == 30)
                    overlay->AddComponent<engine::Canvas>();
                break;
            case 7: {
                // A new picture on top, made afresh or copied from a template.
                Object* under = pick(2) ? canvas : p;
                Object& fresh = pick(2) ? s.CreateObject("Late" + std::to_string(frame), under)
                                        : s.Instantiate(*templ, under);
                if (!fresh.GetComponent<engine::Image>()) fresh.AddComponent<engine::Image>("late");
                fresh.rect().SetSizeDelta({uniform(80, 400), uniform(60, 300)});
                panels.push_back(&fresh);
                break;
            }
            case 8:
                if (panels.size() > 8 && p->parent() && !p->GetComponent<engine::Canvas>()) {
                    std::erase_if(panels, [&](Object* q) { return q == p || q->IsChildOf(*p); });
                    s.Destroy(*p);
                }
                break;
            case 9:
                o->transform().SetPosition({uniform(-8, 8), uniform(-4, 4), uniform(-2, 2)});
                o->transform().SetRotation(uniform(0, 360));
                break;
            case 10:
                o->SetActive(!o->activeSelf());
                break;
            case 11:
                if (auto* rb = o->GetComponent<engine::Rigidbody2D>()) {
                    if (pick(2))
                        rb->SetSimulated(!rb->simulated());
                    else
                        rb->SetEnabled(!rb->enabled());
                } else {
                    o->AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
                }
                break;
        }
        const Vector2 pointer{uniform(0, 1920), uniform(0, 1080)};
        Input::FeedPointerMove(pointer.x, pointer.y);
        h.Frames(1);
        ASSERT_EQ(Input::hoveredUi(), Input::UiObjectAtByWalk(pointer)) << "frame " << frame;

        for (float x = 20; x < 1920; x += 75)
            for (float y = 20; y < 1080; y += 75) {
                Object* hit = Input::UiObjectAt({x, y});
                ASSERT_EQ(hit, Input::UiObjectAtByWalk({x, y}))
                    << "frame " << frame << " at " << x << "," << y;
                uiHits += hit != nullptr;
                const Vector3 w = engine::Camera::main()->ScreenToWorldPoint({x, y, 0});
                const auto all = engine::Physics2D::OverlapPointAll({w.x, w.y});
                auto expected = CollidersAtTheLongWay(s, {w.x, w.y});
                // Among equal depths, the collider made later comes first.
                ASSERT_EQ(std::set(all.begin(), all.end()), std::set(expected.begin(), expected.end()))
                    << "frame " << frame << " at " << x << "," << y;
                worldHits += !all.empty();
            }
    }
    // The scene kept the tests busy: plenty of points hit something, plenty hit nothing.
    EXPECT_GT(uiHits, 1000);
    EXPECT_GT(worldHits, 300);
}

// On a phone nothing is under a finger that is not on the screen; a drag sweeps over loot.
// The world drawn among the UI: a floor panel under it, a tab over part of it, and two coins,
// one under the tab and one beside it. The tab takes the pointer's events from the coin under it,
// which hears only the mouse call-ins; the floor leaves the coin beside it its share; without the
// marker in force nothing hides a coin.
TEST_F(InputTest, TheUiDrawnOverTheWorldTakesThePointerFromTheWorldObjectUnderIt) {
    Object* marker = nullptr;
    Object* floor = nullptr;
    Object* tab = nullptr;
    PointerLog* floorLog = nullptr;
    PointerLog* coinLogs[2] = {};
    int tabClicks = 0;
    testsupport::Harness h([&](engine::Scene& s) {
        AddMainCamera(s);
        Object& canvas = AddCanvas(s);
        floor = &s.CreateObject("Floor", &canvas);
        floor->rect().SetSizeDelta({1920, 1080});
        floor->AddComponent<engine::Image>("panel");
        floorLog = &floor->AddComponent<PointerLog>();
        marker = &s.CreateObject("World", &canvas);
        marker->AddComponent<engine::WorldLayer>();
        // The tab covers x 760..1160, y 340..740: the screen's centre, world (0, 0).
        tab = &s.CreateObject("Tab", &canvas);
        tab->rect().SetSizeDelta({400, 400});
        tab->AddComponent<engine::Image>("panel");
        tab->AddComponent<engine::Button>().onClick.AddListener([&] { ++tabClicks; });
        for (int i = 0; i < 2; ++i) {
            Object& coin = s.CreateObject("Coin(Clone)");
            coin.transform().SetPosition({i == 0 ? 0.0f : -4.0f, 0, 0});
            coin.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
            coinLogs[i] = &coin.AddComponent<PointerLog>();
        }
    });
    h.StartUp();
    const float pixelsPerUnit = 1080.0f / 10.0f;
    const Vector2 under{960, 540}, beside{960 - 4 * pixelsPerUnit, 540};
    // What a coin hears of a tap on it and the pointer leaving.
    const Strings tapped{"mouseEnter", "enter:Coin(Clone)", "mouseDown",       "down", "up",
                         "click",      "mouseExit",         "exit:Coin(Clone)"};
    const Strings mouseOnly{"mouseEnter", "mouseDown", "mouseExit"};
    struct Case {
        const char* what;
        bool markerActive, markerEnabled;
        Vector2 at;
        int coin;
        const Strings& coinHears;
        bool covered;
        Object* uiHit;
    };
    const Case cases[] = {
        {"under the tab", true, true, under, 0, mouseOnly, true, tab},
        {"beside the tab, over the floor under the world", true, true, beside, 1, tapped, false, floor},
        {"under the tab, the marker's object off", false, true, under, 0, tapped, false, tab},
        {"under the tab, the marker disabled", true, false, under, 0, tapped, false, tab},
    };
    for (const Case& c : cases) {
        marker->SetActive(c.markerActive);
        marker->GetComponent<engine::WorldLayer>()->SetEnabled(c.markerEnabled);
        tabClicks = 0;
        EXPECT_EQ(Input::UiCoversWorldAt(c.at), c.covered) << c.what;
        Input::FeedPointerMove(c.at.x, c.at.y);
        Input::FeedPointerDown();
        Input::FeedPointerUp();
        h.Frames(2);
        EXPECT_EQ(Input::hoveredUi(), c.uiHit) << c.what;
        Input::FeedPointerMove(1900, 1060);
        h.Frames(1);
        EXPECT_EQ(coinLogs[c.coin]->Take(), c.coinHears) << c.what;
        EXPECT_TRUE(coinLogs[1 - c.coin]->Take().empty()) << c.what;
        EXPECT_EQ(tabClicks, c.uiHit == tab ? 1 : 0) << c.what;
        // The floor hears the press wherever the tab does not cover it.
        const Strings floorHeard = floorLog->Take();
        EXPECT_EQ(std::count(floorHeard.begin(), floorHeard.end(), "click"), c.uiHit == floor ? 1 : 0)
            << c.what;
    }
}

// A button standing in the world over a UI button drawn under the world (a bonus chest over the
// chest) takes a tap on it alone; a tap beside it reaches the UI button; a world button that
// takes no presses leaves the tap to the UI under it.
TEST_F(InputTest, AWorldControlOverTheUiUnderTheWorldTakesATapAlone) {
    int uiClicks = 0, worldClicks = 0;
    engine::Button* worldButton = nullptr;
    testsupport::Harness h([&](engine::Scene& s) {
        AddMainCamera(s);
        Object& canvas = AddCanvas(s);
        Object& chest = s.CreateObject("Chest", &canvas);
        chest.rect().SetSizeDelta({1920, 1080});
        chest.AddComponent<engine::Image>("panel");
        chest.AddComponent<engine::Button>().onClick.AddListener([&] { ++uiClicks; });
        s.CreateObject("World", &canvas).AddComponent<engine::WorldLayer>();
        Object& bonus = s.CreateObject("Bonus");
        bonus.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
        worldButton = &bonus.AddComponent<engine::Button>();
        worldButton->onClick.AddListener([&] { ++worldClicks; });
    });
    h.StartUp();
    struct Case {
        const char* what;
        Vector2 at;
        bool worldTakesPresses;
        int ui, world;
    };
    // The world button covers one unit square about the screen's centre: 108 pixels.
    for (const Case& c :
         {Case{"on the world button", {960, 540}, true, 0, 1}, Case{"beside it", {960 + 80, 540}, true, 1, 0},
          Case{"on it while it takes no presses", {960, 540}, false, 1, 0}}) {
        worldButton->SetInteractable(c.worldTakesPresses);
        uiClicks = worldClicks = 0;
        Input::FeedPointerMove(c.at.x, c.at.y);
        Input::FeedPointerDown();
        Input::FeedPointerUp();
        h.Frames(2);
        EXPECT_EQ(uiClicks, c.ui) << c.what;
        EXPECT_EQ(worldClicks, c.world) << c.what;
    }
}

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
