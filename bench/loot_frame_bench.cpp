// bench/loot_frame_bench.cpp — the loot in the full game scene: one frame with the loot cap of
// coins lying on the screen (each sweeping every frame), a frame that also rebuilds the gem
// chances, and one chest opening's reward burst until its coins are all out.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchGame.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "loot/ObjectPooling.h"
#include "loot/SpawnRewards.h"
#include "persistence/SaveAndLoad.h"

namespace {

std::unique_ptr<engine::Scene> StartedGame() {
    return StartedBenchGame(120);
}

// The loot cap of coins, thrown out and come to rest.
void FillTheScreen(engine::Scene& scene) {
    SpawnRewards* spawner = scene.FindComponent<SpawnRewards>();
    for (int i = 0; i < SaveAndLoad::maximumStuffOnScreen; ++i) spawner->GoldSpawn();
    for (int i = 0; i < 180; ++i) scene.RunFrame(1.0f / 60);
}

void BM_FrameWithTheLootCapOnScreen(benchmark::State& state) {
    auto scene = StartedGame();
    FillTheScreen(*scene);
    for (auto _ : state) scene->RunFrame(1.0f / 60);
    state.SetLabel("frame of 1/60 s");
}
BENCHMARK(BM_FrameWithTheLootCapOnScreen);

void BM_FrameRebuildingTheGemChances(benchmark::State& state) {
    auto scene = StartedGame();
    FillTheScreen(*scene);
    for (auto _ : state) {
        SpawnRewards::changeDropChanceValues = true;
        scene->RunFrame(1.0f / 60);
    }
    state.SetLabel("frame of 1/60 s with a recompute");
}
BENCHMARK(BM_FrameRebuildingTheGemChances);

// One opening's burst and its three puffs; the coins go back to their pools between runs.
void BM_OneRewardBurst(benchmark::State& state) {
    auto scene = StartedGame();
    SpawnRewards* spawner = scene->FindComponent<SpawnRewards>();
    for (auto _ : state) {
        spawner->spawnRewards();
        for (int i = 0; i < 4; ++i) scene->RunFrame(1.0f / 60);
        state.PauseTiming();
        for (engine::Object* o : scene->AllObjects(false))
            if (o->name() == "Gold(Clone)") ObjectPooling::instance->ReturnGoldFromPool(*o);
        SpawnRewards::gemOnScreenCount = 0;
        state.ResumeTiming();
    }
    state.SetLabel("burst and 4 frames");
}
BENCHMARK(BM_OneRewardBurst);

}  // namespace
