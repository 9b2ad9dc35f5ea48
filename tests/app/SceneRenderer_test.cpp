// The window's drawing pass over a small scene: what shows, where, and in which colour.
#include "app/SceneRenderer.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Ui.h"
#include "tests/support/SoftwareDrawing.h"

namespace {

constexpr int kWidth = 200, kHeight = 100;

class SceneRendererTest : public testsupport::SoftwareDrawingTest<kWidth, kHeight> {
protected:
    void SetUp() override {
        SoftwareDrawingTest::SetUp();
        if (HasFatalFailure()) return;
        engine::Screen::SetResolution(kWidth, kHeight, false);
        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>().SetReferenceResolution({kWidth, kHeight});
    }
    // A plain coloured rectangle, its centre at (x, y) from the canvas's lower left.
    engine::Object& Rect(std::string name, float x, float y, float w, float h, engine::Color color,
                         engine::Object* parent = nullptr) {
        auto& o = scene.CreateObject(std::move(name), parent ? parent : canvas);
        o.rect().SetSizeDelta({w, h});
        o.transform().SetPosition({x, y, 0});
        o.AddComponent<engine::Image>().SetColor(color);
        return o;
    }

    // A size group of two names side by side (boxes of 90 x 30, size 24, shrinking to fit); each
    // member is fitted with the text its string holds, which a test changes as a language would.
    std::vector<engine::Label*> SizeGroup(const std::shared_ptr<engine::LabelSizeGroup>& group,
                                          std::string& first, std::string& second) {
        std::vector<engine::Label*> members;
        for (std::string* text : {&first, &second}) {
            auto& o = scene.CreateObject("name" + std::to_string(members.size()), canvas);
            o.rect().SetSizeDelta({90, 30});
            o.transform().SetPosition({50.0f + 100.0f * static_cast<float>(members.size()), 50, 0});
            auto& label = o.AddComponent<engine::Label>(*text);
            label.SetFontSize(24);
            label.SetAutoSize(true);
            label.JoinSizeGroup(group, text);
            members.push_back(&label);
        }
        return members;
    }

    void Draw() {
        for (auto* c : scene.FindComponents<engine::Canvas>()) c->FitToScreen();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        drawer->Draw(scene, kWidth, kHeight, 1);
        SDL_RenderPresent(renderer);
    }
    // The pixel at (x, y) counted from the top left, as on screen.
    SDL_Color At(int x, int y) const {
        const Uint8* p = Pixel(x, y);
        return {p[0], p[1], p[2], p[3]};
    }

    engine::Scene scene;
    engine::Object* canvas = nullptr;
};

MATCHER_P3(IsRgb, r, g, b, "") {
    *result_listener << "is (" << int(arg.r) << ", " << int(arg.g) << ", " << int(arg.b) << ")";
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

TEST_F(SceneRendererTest, DrawsActiveObjectsInHierarchyOrderWhereTheSceneHasThem) {
    Rect("Back", 100, 50, 100, 50, {1, 0, 0, 1});
    Rect("Front", 100, 50, 20, 20, {0, 0, 1, 1});  // later in the hierarchy: on top
    Rect("Hidden", 20, 80, 20, 20, {0, 1, 0, 1}).SetActive(false);
    auto& parentOff = Rect("Off", 180, 80, 20, 20, {0, 1, 0, 1});
    Rect("UnderOff", 180, 80, 10, 10, {1, 1, 0, 1}, &parentOff);
    parentOff.SetActive(false);
    Draw();
    EXPECT_THAT(At(100, 50), IsRgb(0, 0, 255));
    EXPECT_THAT(At(60, 40), IsRgb(255, 0, 0));
    EXPECT_THAT(At(60, 24), IsRgb(0, 0, 0)) << "above the red rectangle (y runs up in the scene)";
    EXPECT_THAT(At(20, 20), IsRgb(0, 0, 0)) << "an inactive object is not drawn";
    EXPECT_THAT(At(180, 20), IsRgb(0, 0, 0)) << "nor anything under one";
    EXPECT_EQ(drawer->drawnGraphics(), 2);
}

// The world (a root without a canvas; with no camera its units are the screen's pixels) is drawn
// where the world layer stands among the UI: over what comes before it, the marker's own children
// included, and under what comes after it. Without the marker in force it is drawn over all of it.
TEST_F(SceneRendererTest, TheWorldIsDrawnWhereTheWorldLayerStandsAmongTheUi) {
    Rect("Floor", 100, 50, 200, 100, {1, 0, 0, 1});
    auto& marker = scene.CreateObject("World", canvas);
    marker.AddComponent<engine::WorldLayer>();
    Rect("MarkerChild", 30, 50, 40, 40, {1, 1, 0, 1}, &marker);
    Rect("Tab", 150, 50, 60, 60, {0, 0, 1, 1});
    for (const float x : {30.0f, 100.0f, 150.0f}) {
        auto& coin = scene.CreateObject("Coin");
        coin.rect().SetSizeDelta({10, 10});
        coin.transform().SetPosition({x, 50, 0});
        coin.AddComponent<engine::Image>().SetColor({0, 1, 0, 1});
    }
    struct Case {
        const char* what;
        bool active, enabled;
        bool coinOverTab;
    };
    const Case cases[] = {
        {"the marker in force", true, true, false},
        {"the marker's object off", false, true, true},
        {"the marker disabled", true, false, true},
    };
    for (const Case& c : cases) {
        marker.SetActive(c.active);
        marker.GetComponent<engine::WorldLayer>()->SetEnabled(c.enabled);
        Draw();
        EXPECT_THAT(At(100, 50), IsRgb(0, 255, 0)) << c.what << ": a coin over the floor";
        EXPECT_THAT(At(30, 50), IsRgb(0, 255, 0)) << c.what << ": over the marker's child";
        if (c.coinOverTab) {
            EXPECT_THAT(At(150, 50), IsRgb(0, 255, 0)) << c.what << ": a coin over the tab";
        } else {
            EXPECT_THAT(At(150, 50), IsRgb(0, 0, 255)) << c.what << ": the tab over the coin";
        }
        EXPECT_THAT(At(170, 50), IsRgb(0, 0, 255)) << c.what;
        // The steps that draw the world are the three coins, in force; none otherwise (the coins
        // are then drawn with the roots, not apart).
        const auto [first, end] = drawer->worldSteps();
        std::vector<std::string> world;
        for (std::size_t i = first; i < end; ++i)
            if (drawer->commands()[i].kind == app::DrawCommand::Kind::Sprite)
                world.push_back(drawer->commands()[i].sprite.color.r == 0 &&
                                        drawer->commands()[i].sprite.color.g == 1
                                    ? "coin"
                                    : "other");
        const std::vector<std::string> coins(c.coinOverTab ? 0 : 3, "coin");
        EXPECT_EQ(world, coins) << c.what;
    }
}

// A floating text (a bonus chest's reward, a mimic's effect) rises where the pointer was: near a
// side of the screen it is moved in, so that all of it shows.
TEST_F(SceneRendererTest, AFloatingTextNearTheScreensEdgeShowsWhole) {
    auto& floating = scene.CreateObject("Reward");
    auto& label = floating.AddComponent<engine::Label>("MIMIC! +17%\nGOLD");
    label.SetFontSize(18);
    const auto lit = [&] {
        Draw();
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (At(x, y).r > 128) ++n;
        return n;
    };
    floating.transform().SetPosition({100, 50, 0});
    const int whole = lit();
    ASSERT_GT(whole, 100);
    struct Case {
        const char* where;
        float x, y;
    };
    const Case cases[] = {{"left edge", 2, 50}, {"right edge", 198, 50},     {"bottom", 100, 1},
                          {"top", 100, 99},     {"lower left corner", 0, 0}, {"past the right", 260, 50}};
    for (const Case& c : cases) {
        floating.transform().SetPosition({c.x, c.y, 0});
        EXPECT_NEAR(lit(), whole, whole / 20) << c.where;
    }
    // One wider than the screen is written smaller, all of it on the screen.
    label.SetText("FRIENDLY MIMIC! +213% DAMAGE (45 SECONDS)");
    floating.transform().SetPosition({100, 50, 0});
    Draw();
    bool drawnSmaller = false;
    for (const auto& command : drawer->commands())
        if (command.kind == app::DrawCommand::Kind::Text) drawnSmaller = command.style.size < 18;
    EXPECT_TRUE(drawnSmaller);
    for (int y = 0; y < kHeight; ++y)
        EXPECT_LE(At(0, y).r, 128) << "nothing of it reaches the left edge, row " << y;
    for (int y = 0; y < kHeight; ++y) EXPECT_LE(At(kWidth - 1, y).r, 128) << "nor the right, row " << y;
    label.SetText("MIMIC! +17%\nGOLD");
    // A text inside the screen stays where it is.
    floating.transform().SetPosition({100, 50, 0});
    Draw();
    for (const auto& command : drawer->commands()) {
        if (command.kind != app::DrawCommand::Kind::Text) continue;
        EXPECT_FLOAT_EQ(command.box.x, 100);
        EXPECT_FLOAT_EQ(command.box.y, 50);
    }
}

// With a floating text field in the scene (the play field between the side columns), a floating
// text stays inside it rather than the screen, and passes between the pictures the field keeps
// clear of (the chest's arrows), written smaller or on two lines, where it can at its smallest
// size; where it cannot, it is drawn at that size across them.
TEST_F(SceneRendererTest, AFloatingTextStaysInItsFieldAndPassesBetweenTheArrows) {
    auto& fieldObject = scene.CreateObject("Field", canvas);
    fieldObject.rect().SetSizeDelta({130, 100});
    fieldObject.transform().SetPosition({100, 50, 0});
    auto& field = fieldObject.AddComponent<engine::FloatingTextField>();
    field.SetSmallestSize(8);
    auto& arrows = scene.CreateObject("Arrows", canvas);
    // The arrows: blue, at x 50..60 and 140..150, y 30..50 up from the bottom.
    Rect("Back", 55, 40, 10, 20, {0, 0, 1, 1}, &arrows);
    Rect("Next", 145, 40, 10, 20, {0, 0, 1, 1}, &arrows);
    field.KeepClearOf(arrows);
    auto& floating = scene.CreateObject("Reward");
    auto& label = floating.AddComponent<engine::Label>("MIMIC! +17% GOLD DROPS");
    label.SetFontSize(18);
    label.SetColor({1, 0, 0, 1});
    // The red pixels drawn outside the field (x 35..165), and over the arrows.
    const auto redAt = [&](float x, float y) {
        floating.transform().SetPosition({x, y, 0});
        Draw();
        int outside = 0, overArrows = 0;
        for (int py = 0; py < kHeight; ++py)
            for (int px = 0; px < kWidth; ++px) {
                const auto c = At(px, py);
                if (c.r <= 128 || c.g > 100) continue;
                if (px < 35 || px >= 165) ++outside;
                const bool arrowRows = py >= kHeight - 50 && py < kHeight - 30;
                if (arrowRows && ((px >= 50 && px < 60) || (px >= 140 && px < 150))) ++overArrows;
            }
        return std::pair{outside, overArrows};
    };
    const auto drawnSize = [&] {
        float size = 0;
        for (const auto& command : drawer->commands())
            if (command.kind == app::DrawCommand::Kind::Text) size = command.style.size;
        return size;
    };
    struct Case {
        const char* where;
        float x, y;
        bool between;  // at the arrows' height: between them
    };
    const Case cases[] = {{"at the arrows' height", 100, 40, true},
                          {"by the next arrow", 130, 45, true},
                          {"by the back arrow", 68, 35, true},
                          {"above the arrows", 120, 85, false}};
    for (const Case& c : cases) {
        const auto [outside, overArrows] = redAt(c.x, c.y);
        EXPECT_EQ(outside, 0) << c.where << ": the text stays in the field";
        if (c.between) {
            EXPECT_EQ(overArrows, 0) << c.where << ": nothing of it over the arrows";
        }
        EXPECT_GE(drawnSize(), 8) << c.where;
        EXPECT_LT(drawnSize(), 18) << c.where << ": written smaller to fit";
    }
    // Smallest at 16, it cannot pass between the arrows: it is drawn at 16, in the field.
    field.SetSmallestSize(16);
    const auto [outside, overArrows] = redAt(100, 40);
    (void)overArrows;
    EXPECT_EQ(outside, 0);
    EXPECT_GE(drawnSize(), 16);
    // A text that fits stays where it was put.
    label.SetText("MIMIC!");
    floating.transform().SetPosition({100, 80, 0});
    Draw();
    for (const auto& command : drawer->commands()) {
        if (command.kind != app::DrawCommand::Kind::Text) continue;
        EXPECT_FLOAT_EQ(command.box.x, 100);
        EXPECT_FLOAT_EQ(command.box.y, 20);
        EXPECT_FLOAT_EQ(command.style.size, 18);
    }
}

// The window keeps a floating text's measure while it reads the same: wherever the text floats
// and whatever of it changes at a side of the screen, it is placed and sized as a window that
// never saw it before places and sizes it.
TEST_F(SceneRendererTest, AFloatingTextIsPlacedAsAFreshWindowPlacesItWhateverChanges) {
    auto& floating = scene.CreateObject("Reward");
    floating.transform().SetPosition({198, 50, 0});
    auto& label = floating.AddComponent<engine::Label>("+17%");
    label.SetFontSize(18);
    int width = kWidth;
    const auto textSteps = [&](app::SceneRenderer& by) {
        by.Record(scene, width, kHeight, 1, {});
        std::vector<app::DrawCommand> steps;
        for (const app::DrawCommand& c : by.commands())
            if (c.kind == app::DrawCommand::Kind::Text) steps.push_back(c);
        return steps;
    };
    const auto fresh = [&] {
        app::SceneRenderer window(renderer, fonts);
        return textSteps(window);
    };
    textSteps(*drawer);
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"moved along the right edge",
         [&] {
             floating.transform().SetPosition({198, 20, 0});
         }},
        {"a longer text", [&] { label.SetText("MIMIC! +17% GOLD"); }},
        {"a larger size", [&] { label.SetFontSize(36); }},
        {"a text wider than the screen", [&] { label.SetText("FRIENDLY MIMIC! +213% DAMAGE (45 SECONDS)"); }},
        {"another font", [&] { label.SetFont({"MontserratExtraLight"}); }},
        {"aligned left", [&] { label.SetAlignment(engine::TextAlignment::Left); }},
        {"a narrower screen", [&] { width = 120; }},
        {"moved to the lower left",
         [&] {
             floating.transform().SetPosition({0, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        c.make();
        const std::vector<app::DrawCommand> steps = textSteps(*drawer);
        EXPECT_EQ(steps.size(), 1u) << c.change;
        EXPECT_TRUE(steps == fresh()) << c.change;
    }
}

// A label's rim is drawn round its letters in the rim's own colour, even where the text's colour
// tags colour the letters: a green pop-up over the golden chest gets a dark rim, not a green one.
TEST_F(SceneRendererTest, ALabelsRimTakesItsOwnColourRoundTaggedLetters) {
    auto& text = scene.CreateObject("Text", canvas);
    text.rect().SetSizeDelta({200, 100});
    text.transform().SetPosition({100, 50, 0});
    text.AddComponent<engine::Label>("<color=#00FF00>WW</color>").SetFontSize(60);
    auto& rim = text.AddComponent<engine::Outline>();
    rim.SetEffectColor({1, 0, 0, 1});
    rim.SetEffectDistance({3, -3});
    Draw();
    int red = 0, green = 0, left = kWidth, right = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const auto c = At(x, y);
            if (c.r > 200 && c.g < 60) {
                ++red;
                left = std::min(left, x);
                right = std::max(right, x);
            }
            if (c.g > 200 && c.r < 60) ++green;
        }
    EXPECT_GT(green, 100) << "the letters keep their tag's colour";
    EXPECT_GT(red, 100) << "the rim is drawn in its own colour";
    // Round the letters: rim on both sides of the text, not one shadow to a side.
    int greenLeft = kWidth, greenRight = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (const auto c = At(x, y); c.g > 200 && c.r < 60) {
                greenLeft = std::min(greenLeft, x);
                greenRight = std::max(greenRight, x);
            }
    EXPECT_LT(left, greenLeft);
    EXPECT_GT(right, greenRight);
}

TEST_F(SceneRendererTest, FillsFadesAndControlStatesChangeThePicture) {
    auto& bar = Rect("Bar", 100, 80, 100, 10, {1, 1, 1, 1});
    bar.GetComponent<engine::Image>()->SetFillAmount(0.25f);
    auto& faded = Rect("Faded", 40, 30, 20, 20, {1, 1, 1, 1});
    faded.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    auto& gone = Rect("Gone", 160, 30, 20, 20, {1, 1, 1, 1});
    gone.AddComponent<engine::CanvasGroup>().SetAlpha(0);
    auto& button = Rect("Button", 100, 30, 20, 20, {1, 1, 1, 1});
    button.AddComponent<engine::Button>().SetInteractable(false);
    Draw();
    EXPECT_THAT(At(55, 20), IsRgb(255, 255, 255)) << "the first quarter of the bar is filled";
    EXPECT_THAT(At(90, 20), IsRgb(0, 0, 0)) << "the rest is not";
    EXPECT_THAT(At(40, 70), IsRgb(128, 128, 128)) << "half faded over black";
    EXPECT_THAT(At(160, 70), IsRgb(0, 0, 0));
    // A control that can't be used shows its disabled tint (0.78 at half alpha).
    EXPECT_THAT(At(100, 70), IsRgb(100, 100, 100));
}

// A picture under the pointer shows a rim in its outline's colour, set off on every side, only
// while the outline is on.
TEST_F(SceneRendererTest, AnEnabledOutlineDrawsARimAroundThePicture) {
    auto& treasure = Rect("Treasure", 100, 50, 40, 40, {1, 1, 1, 1});
    auto& rim = treasure.AddComponent<engine::Outline>();
    rim.SetEffectColor({1, 1, 0, 1});
    rim.SetEffectDistance({4, -4});
    rim.SetEnabled(false);
    Draw();
    EXPECT_THAT(At(78, 50), IsRgb(0, 0, 0));
    EXPECT_EQ(drawer->drawnGraphics(), 1);

    rim.SetEnabled(true);
    Draw();
    EXPECT_THAT(At(100, 50), IsRgb(255, 255, 255)) << "the picture lies over its rim";
    for (const auto& [x, y] : {std::pair{78, 50}, {122, 50}, {100, 28}, {100, 72}})
        EXPECT_THAT(At(x, y), IsRgb(255, 255, 0)) << x << ", " << y;
    EXPECT_THAT(At(74, 50), IsRgb(0, 0, 0)) << "no further than its distance";
    EXPECT_THAT(At(100, 76), IsRgb(0, 0, 0));
}

// A panel's list moved by a scroll bar at the panel's edge (the view is the bar, the panel its
// viewport) shows only inside the panel, as a view's own children show only inside the view.
TEST_F(SceneRendererTest, AListMovedByABarBesideItShowsOnlyInsideItsPanel) {
    auto& panel = Rect("Panel", 100, 50, 100, 60, {0, 0, 1, 1});
    auto& list = Rect("List", 100, 50, 80, 100, {1, 0, 0, 1}, &panel);  // taller than the panel
    auto& bar = Rect("Bar", 146, 50, 8, 60, {0, 1, 0, 1}, &panel);
    auto& view = bar.AddComponent<engine::ScrollRect>();
    view.SetContent(&list);
    view.SetViewport(&panel);
    Draw();
    EXPECT_THAT(At(100, 50), IsRgb(255, 0, 0));
    EXPECT_THAT(At(100, 22), IsRgb(255, 0, 0)) << "just inside the panel's top";
    EXPECT_THAT(At(100, 10), IsRgb(0, 0, 0)) << "the list above the panel is cut";
    EXPECT_THAT(At(100, 90), IsRgb(0, 0, 0)) << "and below it";
    EXPECT_THAT(At(146, 50), IsRgb(0, 255, 0)) << "the bar itself shows";
}

TEST_F(SceneRendererTest, LabelsShowTheirColourTagsAndUnknownSpritesAPlaceholder) {
    auto& text = scene.CreateObject("Text", canvas);
    text.rect().SetSizeDelta({200, 50});
    text.transform().SetPosition({100, 75, 0});
    auto& label = text.AddComponent<engine::Label>("<color=#00FF00>GREEN</color>");
    label.SetFontSize(30);
    auto& odd = Rect("Odd", 100, 20, 40, 30, {1, 1, 1, 1});
    odd.GetComponent<engine::Image>()->SetSprite("no-such-picture");
    Draw();
    int green = 0, other = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const auto c = At(x, y);
            if (c.g > 200 && c.r < 40 && c.b < 40)
                ++green;
            else if (c.r > 100 || c.b > 100)
                ++other;
        }
    EXPECT_GT(green, 100) << "the tagged text is green";
    EXPECT_EQ(other, 0) << "and nothing else of it is drawn in another colour";
    const auto tile = At(100, 80);
    EXPECT_GT(tile.r, 80) << "a grey tile stands in for the unknown picture";
    EXPECT_NEAR(tile.r, tile.b, 20);
    EXPECT_GT(label.preferredWidth(), 0);
}

// The window draws a frame only when its pass differs from the one on screen: every change the
// drawing reads must show as a difference, and a scene left alone as none.
TEST_F(SceneRendererTest, APassDiffersFromTheLastOneShownExactlyWhenTheSceneChanged) {
    auto& box = Rect("Box", 100, 50, 40, 20, {1, 0, 0, 1});
    auto& text = scene.CreateObject("Text", canvas);
    text.rect().SetSizeDelta({100, 30});
    text.transform().SetPosition({100, 20, 0});
    auto& label = text.AddComponent<engine::Label>("Gold");
    auto& other = Rect("Other", 20, 20, 10, 10, {0, 1, 0, 1});
    const std::vector<engine::GuiDrawCall> none;
    auto recordAndPlay = [&] {
        for (auto* c : scene.FindComponents<engine::Canvas>()) c->FitToScreen();
        drawer->Record(scene, kWidth, kHeight, 1, none);
        const bool changed = drawer->Changed();
        drawer->Play();
        return changed;
    };
    EXPECT_TRUE(recordAndPlay()) << "the first pass";
    EXPECT_FALSE(recordAndPlay()) << "nothing moved";

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"moved",
         [&] {
             box.transform().SetPosition({101, 50, 0});
         }},
        {"recoloured",
         [&] {
             box.GetComponent<engine::Image>()->SetColor({1, 1, 0, 1});
         }},
        {"filled less", [&] { box.GetComponent<engine::Image>()->SetFillAmount(0.5f); }},
        {"another sprite", [&] { box.GetComponent<engine::Image>()->SetSprite("coin"); }},
        {"new text", [&] { label.SetText("Gold!"); }},
        {"text size", [&] { label.SetFontSize(30); }},
        {"hidden", [&] { other.SetActive(false); }},
        {"shown again", [&] { other.SetActive(true); }},
        {"faded", [&] { other.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f); }},
    };
    for (const auto& c : cases) {
        c.change();
        EXPECT_TRUE(recordAndPlay()) << c.what;
        EXPECT_FALSE(recordAndPlay()) << c.what << ", then left alone";
    }

    // A picture drawn at the pointer counts too.
    std::vector<engine::GuiDrawCall> cursor(1);
    cursor[0].texture = "cursor1";
    cursor[0].rect = {10, 10, 16, 16};
    drawer->Record(scene, kWidth, kHeight, 1, cursor);
    EXPECT_TRUE(drawer->Changed());
}

// Drawing only the changed areas of a surface that keeps its pixels gives the very picture a
// full pass gives, whatever changed.
TEST_F(SceneRendererTest, DrawingOnlyTheChangesGivesThePictureOfAFullPass) {
    Rect("Back", 100, 50, 180, 80, {0.2f, 0.3f, 0.9f, 1});
    auto& coin = Rect("Coin", 60, 40, 24, 24, {1, 1, 1, 1});
    coin.GetComponent<engine::Image>()->SetSprite("coin");
    auto& gem = Rect("Gem", 70, 45, 30, 30, {1, 1, 1, 0.7f});
    gem.GetComponent<engine::Image>()->SetSprite("gem3");
    auto& text = scene.CreateObject("Text", canvas);
    text.rect().SetSizeDelta({120, 30});
    text.transform().SetPosition({120, 70, 0});
    auto& label = text.AddComponent<engine::Label>("12");
    auto& rim = coin.AddComponent<engine::Outline>();
    rim.SetEffectColor({1, 0.85f, 0.3f, 1});
    rim.SetEffectDistance({4, -4});
    rim.SetEnabled(false);

    SDL_Surface* fullSurface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* fullRenderer = SDL_CreateSoftwareRenderer(fullSurface);
    ASSERT_NE(fullRenderer, nullptr);
    {
        app::SceneRenderer full(fullRenderer, fonts);
        const std::vector<engine::GuiDrawCall> none;
        const SDL_Color background{0, 0, 0, 255};
        auto both = [&](bool changesOnly) {
            for (auto* c : scene.FindComponents<engine::Canvas>()) c->FitToScreen();
            drawer->Record(scene, kWidth, kHeight, 1, none);
            const bool partly = changesOnly && drawer->PlayChanges(background, kWidth, kHeight);
            if (!partly) drawer->PlayOver(background, kWidth, kHeight);
            full.Record(scene, kWidth, kHeight, 1, none);
            full.PlayOver(background, kWidth, kHeight);
            return partly;
        };
        both(false);
        struct Case {
            const char* what;
            std::function<void()> change;
        };
        const Case cases[] = {
            {"a coin moved under a gem",
             [&] {
                 coin.transform().SetPosition({75, 48, 0});
             }},
            {"a gem faded",
             [&] {
                 gem.GetComponent<engine::Image>()->SetColor({1, 1, 1, 0.3f});
             }},
            {"a coin hidden", [&] { coin.SetActive(false); }},
            {"a coin shown again", [&] { coin.SetActive(true); }},
            {"a new text", [&] { label.SetText("1234"); }},
            {"a coin's outline on", [&] { rim.SetEnabled(true); }},
            {"and off again", [&] { rim.SetEnabled(false); }},
        };
        for (const auto& c : cases) {
            c.change();
            EXPECT_TRUE(both(true)) << c.what << ": a small change is drawn alone";
            int differing = 0;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    const auto* a = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
                    const auto* b =
                        static_cast<const Uint8*>(fullSurface->pixels) + y * fullSurface->pitch + x * 4;
                    differing += a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
                }
            EXPECT_EQ(differing, 0) << c.what;
        }
    }
    SDL_DestroyRenderer(fullRenderer);
    SDL_FreeSurface(fullSurface);
}

TEST_F(SceneRendererTest, MeasuresLabelsWithTheRealFaces) {
    engine::Label label;
    label.SetFontSize(20);
    const float one = drawer->MeasureLabel(label, "Gold");
    EXPECT_GT(one, 20);
    EXPECT_NEAR(drawer->MeasureLabel(label, "Gold\nGoldGold"), 2 * one, 2);
    label.SetFontSize(40);
    EXPECT_NEAR(drawer->MeasureLabel(label, "Gold"), 2 * one, 2);
    EXPECT_EQ(drawer->MeasureLabel(label, ""), 0);
}

// Labels of a size group are drawn at the size that fits every member: the window keeps the size it
// found, and finds it again when a member's text (another language) or a box (another window size)
// changes, back to the first size when they are as they were.
TEST_F(SceneRendererTest, AGroupsSizeFollowsItsMembersTextsAndBoxes) {
    auto group = std::make_shared<engine::LabelSizeGroup>();
    std::string first = "GOLD", second = "GEM";
    std::vector<engine::Object*> boxes;
    for (engine::Label* label : SizeGroup(group, first, second)) boxes.push_back(&label->gameObject());
    // The sizes the two names are drawn at.
    const auto drawnSizes = [&] {
        for (auto* c : scene.FindComponents<engine::Canvas>()) c->FitToScreen();
        drawer->Record(scene, kWidth, kHeight, 1, {});
        std::vector<float> sizes;
        for (const app::DrawCommand& c : drawer->commands())
            if (c.kind == app::DrawCommand::Kind::Text) sizes.push_back(c.style.size);
        return sizes;
    };
    const std::vector<float> fitting = drawnSizes();
    ASSERT_EQ(fitting.size(), 2u);
    EXPECT_EQ(fitting[0], fitting[1]);
    EXPECT_EQ(drawnSizes(), fitting) << "the same again";

    second = "GEMSTONES OF EVERY KIND";
    boxes[1]->GetComponent<engine::Label>()->SetText(second);
    const std::vector<float> longer = drawnSizes();
    ASSERT_EQ(longer.size(), 2u);
    EXPECT_LT(longer[0], fitting[0]) << "a member's longer text makes every member smaller";
    EXPECT_EQ(longer[0], longer[1]);

    second = "GEM";
    boxes[1]->GetComponent<engine::Label>()->SetText(second);
    EXPECT_EQ(drawnSizes(), fitting);

    for (engine::Object* o : boxes) o->rect().SetSizeDelta({30, 30});
    const std::vector<float> narrower = drawnSizes();
    ASSERT_EQ(narrower.size(), 2u);
    EXPECT_LT(narrower[0], fitting[0]) << "narrower boxes make the names smaller";
}

// The window keeps a group's size while its members read the same, and finds it again in the pass
// after any member's text, font, size or box changes: each change gives the size a window that
// never saw the group before finds.
TEST_F(SceneRendererTest, AGroupIsFittedAgainWhenAMembersTextFontSizeOrBoxChanges) {
    auto group = std::make_shared<engine::LabelSizeGroup>();
    // A name of one word, which shrinks to fit the width of its box.
    std::string first = "TREASURE", second = "GEM";
    const std::vector<engine::Label*> members = SizeGroup(group, first, second);
    // The size the names are drawn at by `drawer`.
    const auto drawnSize = [&](app::SceneRenderer& by) {
        for (auto* c : scene.FindComponents<engine::Canvas>()) c->FitToScreen();
        by.Record(scene, kWidth, kHeight, 1, {});
        std::vector<float> sizes;
        for (const app::DrawCommand& c : by.commands())
            if (c.kind == app::DrawCommand::Kind::Text) sizes.push_back(c.style.size);
        EXPECT_EQ(sizes.size(), 2u);
        EXPECT_TRUE(sizes.size() == 2 && sizes[0] == sizes[1]) << "one size across the group";
        return sizes.empty() ? 0.0f : sizes[0];
    };
    const auto freshSize = [&] {
        app::SceneRenderer fresh(renderer, fonts);
        return drawnSize(fresh);
    };
    engine::Label& member = *members[0];
    // The group as it was made, which each case changes in one way.
    const auto restore = [&] {
        first = "TREASURE";
        for (engine::Label* m : members) {
            m->SetText(m == &member ? first : second);
            m->SetFont({"english"});
            m->SetFontSize(24);
            m->gameObject().rect().SetSizeDelta({90, 30});
        }
    };
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a longer text",
         [&] {
             first = "TREASURES";
             member.SetText(first);
         }},
        {"another font", [&] { member.SetFont({"MontserratExtraLight"}); }},
        {"a smaller size, given to every member",
         [&] {
             for (engine::Label* m : members) m->SetFontSize(12);
         }},
        {"a narrower box",
         [&] {
             member.gameObject().rect().SetSizeDelta({60, 30});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        restore();
        const float before = drawnSize(*drawer);
        EXPECT_EQ(before, freshSize()) << "the group as it was made";
        EXPECT_EQ(drawnSize(*drawer), before) << "the same again";
        c.make();
        const float after = freshSize();
        EXPECT_NE(after, before) << "the change must move the group's size for this case to tell";
        EXPECT_EQ(drawnSize(*drawer), after);
    }
}

}  // namespace
