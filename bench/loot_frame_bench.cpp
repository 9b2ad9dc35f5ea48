// bench/loot_frame_bench.cpp — the loot in the full game scene: one frame with the loot cap of
// coins at rest on the screen (each sweeping every frame), one with half the cap at rest and half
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
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "loot/ObjectPooling.h"
#include "loot/ReturnToPools.h"
#include "loot/SpawnRewards.h"
#include "persistence/SaveAndLoad.h"

namespace {

std::unique_ptr<engine::Scene> StartedGame() {
    return StartedBenchGame(120);
}

// The coins on the screen now (thrown out and not yet back in their pools).
std::vector<ReturnToPools*> CoinsOnScreen(engine::Scene& scene) {
    std::vector<ReturnToPools*> out;
    for (ReturnToPools* c : scene.FindComponents<ReturnToPools>(true))
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

// A pile of coins takes a while to come to rest: round coins roll on the flat floor and creep
// against each other for up to a few minutes of game time before the physics lets the last of
// them sleep, and until then every frame simulates the pile. The frames measured "at rest" start
// once every coin lies still (or after five minutes of game time), outside the measured time;
// the coins still rolling then are counted. Measured three seconds after the throw instead, the
// figure mixed the pile's first minute with the resting frames after it, in a share set by how
// many frames the benchmark ran (half the cap flying: 54 us a frame over 1,000 frames, 21 us
// over 129,000).
int LetTheCoinsComeToRest(engine::Scene& scene, const std::vector<ReturnToPools*>& coins) {
    auto rolling = [&] {
        int n = 0;
        for (const ReturnToPools* c : coins) {
            const engine::Vector2 v = c->rigidbodyGold->velocity();
            n += v.x != 0 || v.y != 0 || c->rigidbodyGold->angularVelocity() != 0;
        }
        return n;
    };
    for (int i = 0; i < 180 || (i < 5 * 60 * 60 && rolling() > 0); ++i) scene.RunFrame(1.0f / 60);
    return rolling();
}

// The loot cap of coins, thrown out and come to rest; the coins still rolling.
int FillTheScreen(engine::Scene& scene) {
    SpawnRewards* spawner = scene.FindComponent<SpawnRewards>();
    for (int i = 0; i < SaveAndLoad::maximumStuffOnScreen; ++i) spawner->GoldSpawn();
    return LetTheCoinsComeToRest(scene, CoinsOnScreen(scene));
}

void BM_FrameWithTheLootCapOnScreen(benchmark::State& state) {
    auto scene = StartedGame();
    const int rolling = FillTheScreen(*scene);
    for (auto _ : state) MeasuredFrame(*scene, 1.0f / 60);
    state.counters["rolling"] = rolling;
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
    const int rolling = LetTheCoinsComeToRest(*scene, CoinsOnScreen(*scene));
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
    state.counters["rolling"] = rolling;
    state.counters["flying"] = samples ? static_cast<double>(flying) / samples : 0;
    state.SetLabel("frame of 1/60 s");
}
BENCHMARK(BM_FrameWithHalfTheCapFlying);

void BM_FrameRebuildingTheGemChances(benchmark::State& state) {
    auto scene = StartedGame();
    const int rolling = FillTheScreen(*scene);
    for (auto _ : state) {
        SpawnRewards::changeDropChanceValues = true;
        scene->RunFrame(1.0f / 60);
    }
    state.counters["rolling"] = rolling;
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
