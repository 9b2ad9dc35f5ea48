// bench/loot_frame_bench.cpp — the loot in the full game scene: one frame with the loot cap of
// coins lying on the screen (each sweeping every frame), one with half the cap lying and half
// flying to the gold bar, a frame that also rebuilds the gem chances, and one chest opening's
// reward burst until its coins are all out.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "bench/MeasuredFrame.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "loot/ObjectPooling.h"
#include "loot/ReturnToPools.h"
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
    for (auto _ : state) MeasuredFrame(*scene, 1.0f / 60);
    state.SetLabel("frame of 1/60 s");
}
BENCHMARK(BM_FrameWithTheLootCapOnScreen);

// Half the cap at rest on the floor and half in flight to the gold bar: a flight that lands is
// replaced by a new coin thrown out and sent off, every few frames, outside the measured time.
void BM_FrameWithHalfTheCapFlying(benchmark::State& state) {
    auto scene = StartedGame();
    SpawnRewards* spawner = scene->FindComponent<SpawnRewards>();
    const int half = SaveAndLoad::maximumStuffOnScreen / 2;
    for (int i = 0; i < half; ++i) spawner->GoldSpawn();
    for (int i = 0; i < 180; ++i) scene->RunFrame(1.0f / 60);
    const std::vector<ReturnToPools*> coins = scene->FindComponents<ReturnToPools>(true);
    std::set<ReturnToPools*> lying;
    for (ReturnToPools* c : coins)
        if (c->isActiveAndEnabled()) lying.insert(c);
    auto inFlight = [&] {
        int n = 0;
        for (ReturnToPools* c : coins) n += c->isActiveAndEnabled() && c->isMoving;
        return n;
    };
    auto topUp = [&] {
        for (int missing = half - inFlight(); missing > 0; --missing) spawner->GoldSpawn();
        for (ReturnToPools* c : coins)
            if (c->isActiveAndEnabled() && !c->isMoving && !lying.count(c)) c->StartFlight();
    };
    topUp();
    int frame = 0, flying = 0, samples = 0;
    for (auto _ : state) {
        if (++frame % 8 == 0) {
            state.PauseTiming();
            flying += inFlight(), ++samples;
            topUp();
            state.ResumeTiming();
        }
        MeasuredFrame(*scene, 1.0f / 60);
    }
    state.counters["lying"] = static_cast<double>(lying.size());
    state.counters["flying"] = samples ? static_cast<double>(flying) / samples : 0;
    state.SetLabel("frame of 1/60 s");
}
BENCHMARK(BM_FrameWithHalfTheCapFlying);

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

// One opening's burst and its three puffs; everything it threw out goes back to its pool
// between runs, so every run starts from the same empty screen however many runs there are.
void BM_OneRewardBurst(benchmark::State& state) {
    auto scene = StartedGame();
    SpawnRewards* spawner = scene->FindComponent<SpawnRewards>();
    std::map<std::string, PoolKind> kindOfCopy;
    for (size_t k = 0; k < kPoolKindCount; ++k)
        kindOfCopy[std::string(kPools[k].templateName) + "(Clone)"] = static_cast<PoolKind>(k);
    for (auto _ : state) {
        spawner->spawnRewards();
        for (int i = 0; i < 4; ++i) scene->RunFrame(1.0f / 60);
        state.PauseTiming();
        for (engine::Object* o : scene->AllObjects(false))
            if (auto kind = kindOfCopy.find(o->name()); kind != kindOfCopy.end())
                ObjectPooling::instance->Return(kind->second, *o);
        SpawnRewards::gemOnScreenCount = 0;
        state.ResumeTiming();
    }
    state.SetLabel("burst and 4 frames");
}
BENCHMARK(BM_OneRewardBurst);

}  // namespace
