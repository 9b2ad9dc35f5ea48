// The cost of drawing one frame of a full phone screen with the loot cap on screen, with the
// window's own drawing pass on a software renderer (what a phone without a fast GPU pays), beside
// its floor: a bare SDL loop copying the same pictures and texts, already painted in the screen's
// format at their own size and seen through their tints, that nothing can draw faster.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/Fonts.h"
#include "app/SceneRenderer.h"
#include "app/Window.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Ui.h"
#include "loot/ObjectPooling.h"
#include "persistence/SaveAndLoad.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

// Coins of every size and gems of many kinds, as an opened chest throws them.
constexpr PoolKind kLoot[] = {PoolKind::Gold,     PoolKind::Gold5X,         PoolKind::Gold10X,
                              PoolKind::XP,       PoolKind::RedGem,         PoolKind::Amethyst,
                              PoolKind::Diamond,  PoolKind::Voilet,         PoolKind::Gold25X,
                              PoolKind::Gold100X, PoolKind::YellowSapphire, PoolKind::GreenDiamond};

struct Screenful {
    Screenful() {
        engine::Screen::SetResolution(kWidth, kHeight, false);
        bool desktop = false;
        scene = app::BuildWindowScene(desktop);
        scene->RunStartUp();
        for (int i = 0; i < 5; ++i) scene->RunFrame(1.0f / 60);
        // The loot cap's worth of loot, spread over the screen.
        engine::Random::Seed(7);
        if (ObjectPooling::instance) {
            for (int i = 0; i < SaveAndLoad::maximumStuffOnScreen; ++i) {
                engine::Object& loot = ObjectPooling::instance->Get(kLoot[i % std::size(kLoot)]);
                engine::Vector3 at{static_cast<float>(engine::Random::Range(60, kWidth - 60)),
                                   static_cast<float>(engine::Random::Range(400, kHeight - 400)), 0};
                if (!loot.GetComponentInParent<engine::Canvas>())
                    if (auto* camera = engine::Camera::main())
                        at = camera->ScreenToWorldPoint({at.x, at.y, 10});
                loot.transform().SetPosition(at);
                ++loot_;
            }
        }
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        std::string error;
        fonts.Open(error);
        drawer = std::make_unique<app::SceneRenderer>(renderer, fonts, surface->format->format);
    }
    ~Screenful() {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void DrawFrame() {
        drawer->Record(*scene, kWidth, kHeight, 1, {});
        drawer->PlayOver({22, 26, 38, 255}, kWidth, kHeight);
        drawer->EndFrame();
    }
    // The frame on a surface that keeps its pixels: only what changed is drawn again.
    void DrawChanges() {
        drawer->Record(*scene, kWidth, kHeight, 1, {});
        if (!drawer->PlayChanges({22, 26, 38, 255}, kWidth, kHeight))
            drawer->PlayOver({22, 26, 38, 255}, kWidth, kHeight);
        drawer->EndFrame();
    }

    std::unique_ptr<engine::Scene> scene;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    app::FontLibrary fonts;
    std::unique_ptr<app::SceneRenderer> drawer;
    int loot_ = 0;
};

SDL_Color Tint(const engine::Color& c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The floor: the pass the game just drew, as bare copies of pictures already painted in the
// screen's format at their drawn size (the same pictures, tints and texts, from a painter of its
// own). A tinted picture is copied as tinted, as the screen shows it: the plain one would let a
// see-through panel pass as an opaque one, which SDL copies far quicker than it blends.
struct Floor {
    Floor(Screenful& screen)
        : renderer(screen.renderer),
          art(screen.renderer, screen.surface->format->format),
          texts(screen.renderer, screen.fonts, screen.surface->format->format) {
        for (const app::DrawCommand& c : screen.drawer->commands()) {
            Quad quad;
            SDL_FRect at{};
            if (c.kind == app::DrawCommand::Kind::Sprite) {
                app::SpriteDraw draw = c.sprite;
                draw.sprite = c.name;
                if (draw.color.a <= 0) continue;
                at = app::SpriteArt::Bounds(draw);
                if (draw.fill == app::FillKind::Horizontal) at.w *= std::clamp(draw.amount, 0.0f, 1.0f);
                quad.opaque = app::SpriteArt::HidesWhatIsUnder(draw);
                // Seen through its tint, as the screen shows it (a see-through panel is blended
                // pixel by pixel, the same work for any program drawing it).
                quad.texture = art.Tinted(c.name, static_cast<int>(std::lround(at.w)),
                                          static_cast<int>(std::lround(at.h)), Tint(draw.color));
            } else if (c.kind == app::DrawCommand::Kind::Text) {
                app::TextStyle style = c.style;
                style.fontRole = c.fontRole;
                at = texts.Bounds(c.name, style, c.box, 1);
                quad.texture = texts.Picture(c.name, style, c.box, 1);
            } else {
                continue;
            }
            if (!quad.texture || !(at.w >= 1) || !(at.h >= 1)) continue;
            int tw = 0, th = 0;
            SDL_QueryTexture(quad.texture, nullptr, nullptr, &tw, &th);
            quad.to = {static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)), tw, th};
            SDL_SetTextureBlendMode(quad.texture, quad.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            quads.push_back(quad);
        }
    }
    void DrawFrame() {
        for (const Quad& q : quads) SDL_RenderCopy(renderer, q.texture, nullptr, &q.to);
    }

    struct Quad {
        SDL_Texture* texture = nullptr;
        SDL_Rect to{};
        bool opaque = false;
    };
    SDL_Renderer* renderer;
    app::SpriteArt art;
    app::TextRenderer texts;
    std::vector<Quad> quads;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

template <class Draw>
double Milliseconds(Draw&& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The game's full frame, and beside it (pair by pair, so a busy machine slows both alike) the
// floor's; `ratio` is the game's median over the floor's.
void BM_DrawPhoneScreenWithLootCap(benchmark::State& state) {
    Screenful screen;
    screen.DrawFrame();  // the pictures and texts are painted once, as in the first frame
    Floor floor(screen);
    floor.DrawFrame();
    std::vector<double> game, bare;
    for (auto _ : state) {
        game.push_back(Milliseconds([&] { screen.DrawFrame(); }));
        state.PauseTiming();
        bare.push_back(Milliseconds([&] { floor.DrawFrame(); }));
        state.ResumeTiming();
    }
    state.counters["loot"] = screen.loot_;
    state.counters["graphics"] = screen.drawer->drawnGraphics();
    state.counters["game_ms"] = Median(game);
    state.counters["floor_ms"] = Median(bare);
    state.counters["ratio"] = Median(bare) > 0 ? Median(game) / Median(bare) : 0;
}
BENCHMARK(BM_DrawPhoneScreenWithLootCap)->Unit(benchmark::kMillisecond);

// The floor alone: bare copies of the same pictures and texts.
void BM_FloorOfThePhoneScreen(benchmark::State& state) {
    Screenful screen;
    screen.DrawFrame();
    Floor floor(screen);
    for (auto _ : state) floor.DrawFrame();
    state.counters["quads"] = static_cast<double>(floor.quads.size());
}
BENCHMARK(BM_FloorOfThePhoneScreen)->Unit(benchmark::kMillisecond);

// A few coins moving over a screen that otherwise stays still: the frame of a quiet moment, on a
// surface that keeps its pixels, so only the coins' old and new places are drawn again.
void BM_FewCoinsMovingOverAStillScreen(benchmark::State& state) {
    Screenful screen;
    screen.DrawFrame();
    std::vector<engine::Object*> moving;
    if (ObjectPooling::instance)
        for (int i = 0; i < 4; ++i) moving.push_back(&ObjectPooling::instance->Get(PoolKind::Gold));
    float step = 0;
    for (auto _ : state) {
        step += 1;
        for (std::size_t i = 0; i < moving.size(); ++i) {
            engine::Vector3 at{200.0f + 150.0f * i, 600.0f + std::fmod(step, 400.0f), 0};
            if (!moving[i]->GetComponentInParent<engine::Canvas>())
                if (auto* camera = engine::Camera::main()) at = camera->ScreenToWorldPoint({at.x, at.y, 10});
            moving[i]->transform().SetPosition(at);
        }
        screen.DrawChanges();
    }
    state.counters["moving"] = static_cast<double>(moving.size());
}
BENCHMARK(BM_FewCoinsMovingOverAStillScreen)->Unit(benchmark::kMillisecond);

// The first frame, when every picture and text is painted for the first time.
void BM_FirstFrameOfAPhoneScreen(benchmark::State& state) {
    Screenful screen;
    for (auto _ : state) {
        state.PauseTiming();
        screen.drawer = std::make_unique<app::SceneRenderer>(screen.renderer, screen.fonts);
        state.ResumeTiming();
        screen.DrawFrame();
    }
}
BENCHMARK(BM_FirstFrameOfAPhoneScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
