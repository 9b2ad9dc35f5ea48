// The window's kept picture: over a run of frames that move, fade, hide and show things, change a
// text, resize the window and lose the picture, what the window shows is, pixel for pixel, what
// drawing the whole screen straight onto the window shows (and, on GL, what the window showed
// before it kept its picture); and most of those frames are drawn only where they changed. Run on SDL's
// software renderer on a window of the dummy video driver, and on the window's own renderer (GL) under a
// virtual X display when Xvfb is installed.
#include "app/KeptScreen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/SceneRenderer.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "tests/support/VirtualDisplay.h"

namespace {

constexpr int kWidth = 200, kHeight = 100;
constexpr SDL_Color kBackground{22, 26, 38, 255};

struct RendererKind {
    const char* name;
    const char* videoDriver;
    Uint32 flags;
    bool needsDisplay;
    bool scalesAsGl;  // a pass scaled by the renderer lies on the same pixels as one played in output pixels
};

void PrintTo(const RendererKind& kind, std::ostream* out) {
    *out << kind.name;
}

class KeptScreenTest : public ::testing::TestWithParam<RendererKind> {
protected:
    void SetUp() override {
        savedWidth = engine::Screen::width(), savedHeight = engine::Screen::height();
        const RendererKind& kind = GetParam();
        if (kind.needsDisplay) {
            if (!testsupport::OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
            ASSERT_TRUE(display.Start("800x600x24")) << "no virtual display could start";
            const char* before = std::getenv("DISPLAY");
            savedDisplay = before ? before : "";
            hadDisplay = before != nullptr;
            setenv("DISPLAY", display.display.c_str(), 1);
        }
        // The dummy driver offers itself only when asked for by name.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, kind.videoDriver);
        ASSERT_EQ(SDL_VideoInit(kind.videoDriver), 0) << SDL_GetError();
        videoOn = true;
        std::string error;
        ASSERT_TRUE(fonts.Open(error)) << error;
        window = SDL_CreateWindow("kept", 0, 0, kWidth, kHeight, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, kind.flags | SDL_RENDERER_TARGETTEXTURE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
        engine::Screen::SetResolution(kWidth, kHeight, false);
        drawer = std::make_unique<app::SceneRenderer>(renderer, fonts);
        whole = std::make_unique<app::SceneRenderer>(renderer, fonts);
        kept = std::make_unique<app::KeptScreen>(renderer, *drawer, kBackground);
        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>().SetReferenceResolution({kWidth, kHeight});
    }
    void TearDown() override {
        kept.reset();
        drawer.reset();
        whole.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (videoOn) SDL_VideoQuit();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (GetParam().needsDisplay && !display.display.empty()) {
            if (hadDisplay)
                setenv("DISPLAY", savedDisplay.c_str(), 1);
            else
                unsetenv("DISPLAY");
        }
        engine::Screen::SetResolution(savedWidth, savedHeight, false);
    }

    engine::Object& Rect(std::string name, float x, float y, float w, float h, engine::Color color,
                         std::string sprite = "", engine::Object* parent = nullptr) {
        auto& o = scene.CreateObject(std::move(name), parent ? parent : canvas);
        o.rect().SetSizeDelta({w, h});
        o.transform().SetPosition({x, y, 0});
        auto& image = o.AddComponent<engine::Image>();
        image.SetColor(color);
        if (!sprite.empty()) image.SetSprite(sprite);
        return o;
    }

    // The whole output as the window holds it (bars included), as RGB.
    std::vector<Uint8> Output() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        std::vector<Uint8> pixels(static_cast<std::size_t>(w) * h * 4);
        SDL_RenderSetLogicalSize(renderer, 0, 0);
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4), 0)
            << SDL_GetError();
        SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
        for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
        return pixels;
    }

    // One frame through the kept picture, as the window draws it; then the same frame drawn
    // whole straight onto the window in output pixels, and as the window drew it before it kept
    // its picture (the renderer scaling the pass). The pixels of each, and whether the first drew
    // only changes.
    struct Frame {
        std::vector<Uint8> shown, drawnWhole, drawnAsBefore;
        bool changesOnly = false;
        float scale = 1;
    };
    Frame Step() {
        for (auto* c : scene.FindComponents<engine::Canvas>()) c->FitToScreen();
        Frame frame;
        const app::ScreenFit fit = kept->Fit(kWidth, kHeight);
        frame.scale = fit.scale;
        kept->Record(scene, kWidth, kHeight, none);
        kept->Show();
        frame.changesOnly = kept->drewChangesOnly();
        frame.shown = Output();

        SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, 255);
        SDL_RenderClear(renderer);
        whole->Record(scene, kWidth, kHeight, fit.scale, none);
        whole->ScaleRecorded(fit.scale);
        SDL_RenderSetLogicalSize(renderer, 0, 0);
        SDL_RenderSetViewport(renderer, &fit.view);
        whole->PlayOver(kBackground, fit.view.w, fit.view.h);
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
        frame.drawnWhole = Output();

        SDL_RenderClear(renderer);
        whole->Record(scene, kWidth, kHeight, fit.scale, none);
        whole->PlayOver(kBackground, kWidth, kHeight);
        frame.drawnAsBefore = Output();
        SDL_RenderPresent(renderer);
        drawer->EndFrame();
        whole->EndFrame();
        return frame;
    }

    static int Differing(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
        if (a.size() != b.size()) return -1;
        int n = 0;
        for (std::size_t i = 0; i < a.size(); i += 4)
            n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
        return n;
    }

    testsupport::VirtualDisplay display;
    std::string savedDisplay;
    bool hadDisplay = false, videoOn = false;
    int savedWidth = 0, savedHeight = 0;
    app::FontLibrary fonts;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<app::SceneRenderer> drawer, whole;
    std::unique_ptr<app::KeptScreen> kept;
    engine::Scene scene;
    engine::Object* canvas = nullptr;
    const std::vector<engine::GuiDrawCall> none;
};

TEST_P(KeptScreenTest, TheWindowShowsWhatAWholePassDrawsWhileDrawingOnlyTheChanges) {
    if (!kept->keeping()) GTEST_SKIP() << GetParam().name << " cannot draw into textures";
    Rect("Back", 100, 50, 180, 80, {0.2f, 0.3f, 0.9f, 1}, "panel");
    auto& coin = Rect("Coin", 60, 40, 24, 24, {1, 1, 1, 1}, "coin");
    auto& gem = Rect("Gem", 70, 45, 30, 30, {1, 1, 1, 0.7f}, "gem3");
    auto& turned = Rect("Turned", 150, 30, 20, 14, {1, 1, 1, 1}, "gem7");
    auto& text = scene.CreateObject("Text", canvas);
    text.rect().SetSizeDelta({120, 30});
    text.transform().SetPosition({120, 70, 0});
    auto& label = text.AddComponent<engine::Label>("12");
    // A scroll view: its content shows only inside it.
    auto& view = Rect("View", 30, 75, 40, 30, {0.1f, 0.1f, 0.1f, 1});
    view.AddComponent<engine::ScrollRect>();
    auto& inside = Rect("Inside", 40, 80, 30, 30, {1, 0.5f, 0, 1}, "coin", &view);
    auto& cover = Rect("Cover", 100, 50, 220, 120, {0.15f, 0.15f, 0.2f, 1});
    cover.SetActive(false);

    struct Case {
        const char* what;
        std::function<void()> change;
        bool changesOnly;  // a small change: drawn alone
    };
    const Case cases[] = {
        {"the first frame", [] {}, false},
        {"a coin moved under a gem",
         [&] {
             coin.transform().SetPosition({75, 48, 0});
         },
         true},
        {"a gem faded",
         [&] {
             gem.GetComponent<engine::Image>()->SetColor({1, 1, 1, 0.3f});
         },
         true},
        {"a gem turned", [&] { turned.transform().SetRotation(33); }, true},
        {"a coin hidden", [&] { coin.SetActive(false); }, true},
        {"a coin shown again", [&] { coin.SetActive(true); }, true},
        {"a new text", [&] { label.SetText("1234"); }, true},
        {"a coin moved at the scroll view's edge",
         [&] {
             inside.transform().SetPosition({45, 86, 0});
         },
         true},
        {"nothing changed (the window uncovered)", [] {}, true},
        {"the window made wider: bars on the sides, a scale of 1.2",
         [&] { SDL_SetWindowSize(window, 300, 120); }, false},
        {"a coin moved, scaled",
         [&] {
             coin.transform().SetPosition({64, 41, 0});
         },
         true},
        {"a text changed, scaled", [&] { label.SetText("99"); }, true},
        {"a gem turned, scaled", [&] { turned.transform().SetRotation(71); }, true},
        {"the window made smaller: bars above and below, a scale of 0.7",
         [&] { SDL_SetWindowSize(window, 140, 100); }, false},
        {"a coin moved, shrunk",
         [&] {
             coin.transform().SetPosition({90, 52, 0});
         },
         true},
        {"a gem faded, shrunk",
         [&] {
             gem.GetComponent<engine::Image>()->SetColor({1, 1, 1, 0.9f});
         },
         true},
        {"back to its own size", [&] { SDL_SetWindowSize(window, kWidth, kHeight); }, false},
        {"a backdrop over the whole screen",
         [&] {
             cover.SetActive(true);
             cover.SetAsFirstSibling();
         },
         false},
        {"a coin moved over the backdrop",
         [&] {
             coin.transform().SetPosition({70, 30, 0});
         },
         true},
    };
    for (const auto& c : cases) {
        c.change();
        const Frame frame = Step();
        EXPECT_EQ(Differing(frame.shown, frame.drawnWhole), 0) << c.what;
        EXPECT_EQ(frame.changesOnly, c.changesOnly) << c.what;
        // The software renderer places scaled copies to a pixel less exactly than GL does.
        if (GetParam().scalesAsGl || frame.scale == 1) {
            EXPECT_EQ(Differing(frame.shown, frame.drawnAsBefore), 0)
                << c.what << ", against the window before";
        }
    }

    // The picture's pixels lost (the renderer's targets reset): drawn whole again.
    SDL_SetRenderTarget(renderer, kept->picture());
    SDL_SetRenderDrawColor(renderer, 255, 0, 255, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderTarget(renderer, nullptr);
    kept->Lose();
    coin.transform().SetPosition({72, 31, 0});
    Frame frame = Step();
    EXPECT_EQ(Differing(frame.shown, frame.drawnWhole), 0) << "after the picture was lost";
    EXPECT_FALSE(frame.changesOnly);

    // Every texture lost (a device reset): the picture and every painted one made anew.
    drawer->ForgetPictures();
    kept->Drop();
    label.SetText("5");
    frame = Step();
    EXPECT_EQ(Differing(frame.shown, frame.drawnWhole), 0) << "after every texture was lost";
    EXPECT_FALSE(frame.changesOnly);
}

// The world drawn among the UI, under a tab: a coin of the world moving under it and out, the
// tab closing over the coin and opening again, the marker switched off and on.
TEST_P(KeptScreenTest, TheWorldUnderTheUiIsDrawnAgainAsAWholePassDrawsIt) {
    if (!kept->keeping()) GTEST_SKIP() << GetParam().name << " cannot draw into textures";
    Rect("Back", 100, 50, 180, 80, {0.2f, 0.3f, 0.9f, 1}, "panel");
    auto& marker = scene.CreateObject("World", canvas);
    marker.AddComponent<engine::WorldLayer>();
    auto& tab = Rect("Tab", 150, 50, 50, 50, {0.1f, 0.1f, 0.1f, 0.7f}, "panel");
    // With no camera the world's units are the screen's pixels.
    auto& coin = scene.CreateObject("Coin");
    coin.rect().SetSizeDelta({16, 16});
    coin.transform().SetPosition({60, 40, 0});
    coin.AddComponent<engine::Image>("coin");

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the first frame", [] {}},
        {"the coin moved under the tab",
         [&] {
             coin.transform().SetPosition({148, 52, 0});
         }},
        {"the coin moved within the tab",
         [&] {
             coin.transform().SetPosition({155, 45, 0});
         }},
        {"the tab closed", [&] { tab.SetActive(false); }},
        {"the tab opened", [&] { tab.SetActive(true); }},
        {"the marker off: the coin over the tab", [&] { marker.SetActive(false); }},
        {"the marker on again", [&] { marker.SetActive(true); }},
        {"the coin moved out of the tab",
         [&] {
             coin.transform().SetPosition({80, 30, 0});
         }},
    };
    for (const auto& c : cases) {
        c.change();
        const Frame frame = Step();
        EXPECT_EQ(Differing(frame.shown, frame.drawnWhole), 0) << c.what;
        EXPECT_EQ(frame.changesOnly, &c != &cases[0]) << c.what << ": a small change, drawn alone";
        if (GetParam().scalesAsGl || frame.scale == 1) {
            EXPECT_EQ(Differing(frame.shown, frame.drawnAsBefore), 0)
                << c.what << ", against the window before";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Renderers, KeptScreenTest,
    ::testing::Values(RendererKind{"software", "dummy", SDL_RENDERER_SOFTWARE, false, false},
                      RendererKind{"window", "x11", SDL_RENDERER_ACCELERATED, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the picture is copied is where SDL puts a logical screen, to the pixel (the window maps
// the pointer through SDL's fit), at SDL's scale.
TEST(FitScreen, PutsTheScreenWhereSdlsLogicalSizeDoes) {
    struct Case {
        int outW, outH, w, h;
    } const cases[] = {
        {540, 960, 540, 960},   {1080, 1920, 540, 960}, {1400, 1100, 540, 960}, {1399, 1101, 540, 960},
        {1280, 600, 1280, 720}, {1280, 801, 1280, 720}, {300, 120, 200, 100},   {141, 100, 200, 100},
    };
    for (const auto& c : cases) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, c.outW, c.outH, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderSetLogicalSize(renderer, c.w, c.h);
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        const SDL_Rect all{0, 0, c.w, c.h};
        SDL_RenderFillRect(renderer, &all);
        SDL_RenderPresent(renderer);
        int x0 = c.outW, y0 = c.outH, x1 = -1, y1 = -1;
        for (int y = 0; y < c.outH; ++y)
            for (int x = 0; x < c.outW; ++x)
                if (static_cast<const Uint8*>(surface->pixels)[y * surface->pitch + x * 4] == 255)
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        float scaleX = 0, scaleY = 0;
        SDL_RenderGetScale(renderer, &scaleX, &scaleY);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);

        const app::ScreenFit fit = app::FitScreen(c.outW, c.outH, c.w, c.h);
        const std::string where = std::to_string(c.w) + "x" + std::to_string(c.h) + " in " +
                                  std::to_string(c.outW) + "x" + std::to_string(c.outH);
        EXPECT_EQ(fit.view.x, x0) << where;
        EXPECT_EQ(fit.view.y, y0) << where;
        EXPECT_EQ(fit.view.w, x1 - x0 + 1) << where;
        EXPECT_EQ(fit.view.h, y1 - y0 + 1) << where;
        EXPECT_EQ(fit.scale, scaleX) << where;
    }
    EXPECT_EQ(app::FitScreen(0, 0, 540, 960).view.w, 0) << "a minimised window shows nothing";
}

}  // namespace
