// The cost of drawing one frame of a full phone screen with the loot cap on screen, with the
// window's own drawing pass on a software renderer (what a phone without a fast GPU pays).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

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
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        std::string error;
        fonts.Open(error);
        drawer = std::make_unique<app::SceneRenderer>(renderer, fonts);
    }
    ~Screenful() {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void DrawFrame() {
        SDL_SetRenderDrawColor(renderer, 22, 26, 38, 255);
        SDL_RenderClear(renderer);
        drawer->Draw(*scene, kWidth, kHeight, 1);
        drawer->EndFrame();
    }

    std::unique_ptr<engine::Scene> scene;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    app::FontLibrary fonts;
    std::unique_ptr<app::SceneRenderer> drawer;
    int loot_ = 0;
};

void BM_DrawPhoneScreenWithLootCap(benchmark::State& state) {
    Screenful screen;
    screen.DrawFrame();  // the pictures and texts are painted once, as in the first frame
    for (auto _ : state) screen.DrawFrame();
    state.counters["loot"] = screen.loot_;
    state.counters["graphics"] = screen.drawer->drawnGraphics();
}
BENCHMARK(BM_DrawPhoneScreenWithLootCap)->Unit(benchmark::kMillisecond);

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
