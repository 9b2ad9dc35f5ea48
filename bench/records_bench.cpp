// bench/records_bench.cpp — the lifetime record's per-frame work in the full game scene: the test
// of the 120 achievements that runs in every frame, and one rewrite of the 46 statistics lines
// that runs in every frame while the statistics are open.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchGame.h"
#include "core/UpdateGame.h"
#include "engine/Scene.h"
#include "records/Achievements.h"
#include "records/Stats.h"

namespace {

// The usual frame: no condition holds that is not already earned.
void BM_AchievementRowsNothingNew(benchmark::State& state) {
    auto scene = StartedBenchGame(1);
    auto* achievements = scene->FindComponent<Achievements>(true);
    for (auto _ : state) {
        achievements->TestConditions();
        benchmark::DoNotOptimize(Achievements::achSaves.data());
    }
    state.SetLabel("120 rows, none earned");
}
BENCHMARK(BM_AchievementRowsNothingNew);

// A late game: every gold and counter row holds and is already earned.
void BM_AchievementRowsAllEarned(benchmark::State& state) {
    auto scene = StartedBenchGame(1);
    auto* achievements = scene->FindComponent<Achievements>(true);
    UpdateGame::totalGoldHigher = 1e70;
    Stats::goldCoinsDropped = 3'000'000;
    Stats::chestOpened = 300'000;
    achievements->TestConditions();
    for (auto _ : state) {
        achievements->TestConditions();
        benchmark::DoNotOptimize(Achievements::achSaves.data());
    }
    state.SetLabel("120 rows, earned ones held");
}
BENCHMARK(BM_AchievementRowsAllEarned);

void BM_SetStats(benchmark::State& state) {
    auto scene = StartedBenchGame(1);
    auto* stats = scene->FindComponent<Stats>(true);
    UpdateGame::totalGoldHigher = 1e30;
    Stats::totalGoldStatsDouble = 4.5e28;
    Stats::chestClicks = 123'456;
    for (auto _ : state) stats->SetStats();
    state.SetLabel("ten sums and 46 lines");
}
BENCHMARK(BM_SetStats);

}  // namespace
