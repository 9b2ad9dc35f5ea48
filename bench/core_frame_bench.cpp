// bench/core_frame_bench.cpp — one frame of the chest's game logic in the full game scene: the
// pools filled, passive damage ticking 100 times a second, the automatic clicker at its fastest
// (a click every 0.125 s with its floating number) and the gold label rebuilt each frame; the
// save ticks are left out.
// Reports the cost of one frame at 60 frames a second, and of a frame that catches up half a
// second of ticks.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchGame.h"
#include "bench/MeasuredFrame.h"
#include "chests/SelectChests.h"
#include "core/HealthBar.h"
#include "core/UpdateGame.h"
#include "engine/Scene.h"
#include "prestige/SkillTree.h"
#include "shell/AudioManager.h"

namespace {

// A started game whose chest never runs out while it is being measured.
std::unique_ptr<engine::Scene> StartedGame() {
    auto scene = StartedBenchGame(60);
    AudioManager::audioMuted = 1;
    SkillTree::autoClicker1Bought = 1;
    SkillTree::autoClicksPerSecond = 0.125f;
    HealthBar::newPassiveDamage = 1e6;
    UpdateGame::totalGoldHigher = 1.234e40;
    return scene;
}

void KeepChestFull() {
    if (HealthBar::chest1Health < 1e40) HealthBar::chest1Health = 1e45;
}

void BM_ChestFrame(benchmark::State& state) {
    auto scene = StartedGame();
    for (auto _ : state) {
        KeepChestFull();
        MeasuredFrame(*scene, 1.0f / 60);
    }
    state.SetLabel("frame of 1/60 s");
}
BENCHMARK(BM_ChestFrame);

// A stalled frame: every missed tick is dealt at once.
void BM_ChestFrameCatchingUp(benchmark::State& state) {
    auto scene = StartedGame();
    for (auto _ : state) {
        KeepChestFull();
        scene->RunFrame(0.5f);
    }
    state.SetLabel("frame of 0.5 s, 50 ticks");
}
BENCHMARK(BM_ChestFrameCatchingUp);

}  // namespace
