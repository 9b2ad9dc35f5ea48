// bench/language_switch_bench.cpp — pressing a language button in the full game scene: the
// flags and the stored choice (five preference writes), the whole text table, the labels
// computed from the game's state and the refresh of the other components' texts.
// Reports the cost of one switch, and of rewriting the text table alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchGame.h"
#include "engine/Scene.h"
#include "localization/Localization.h"

namespace {

std::unique_ptr<engine::Scene> StartedGame() {
    return StartedBenchGame(1);
}

void BM_EnglishLanguageButton(benchmark::State& state) {
    auto scene = StartedGame();
    auto* localization = scene->FindComponent<Localization>(true);
    for (auto _ : state) localization->EnglishLanguage();
    state.SetLabel("one switch, stored choice included");
}
BENCHMARK(BM_EnglishLanguageButton);

void BM_RussianLanguageButton(benchmark::State& state) {
    auto scene = StartedGame();
    auto* localization = scene->FindComponent<Localization>(true);
    for (auto _ : state) localization->RussianLanguage();
    state.SetLabel("one switch: table, every label, refresh");
}
BENCHMARK(BM_RussianLanguageButton);

void BM_JapaneseLanguageButton(benchmark::State& state) {
    auto scene = StartedGame();
    auto* localization = scene->FindComponent<Localization>(true);
    for (auto _ : state) localization->JapaneseLanguage();
    state.SetLabel("one switch: text table, 1,079 label rows, computed labels, refresh");
}
BENCHMARK(BM_JapaneseLanguageButton);

void BM_ChineseLanguageButton(benchmark::State& state) {
    auto scene = StartedGame();
    auto* localization = scene->FindComponent<Localization>(true);
    for (auto _ : state) localization->ChineseLanguage();
    state.SetLabel("one switch: table, every label, refresh");
}
BENCHMARK(BM_ChineseLanguageButton);

void BM_KoreanLanguageButton(benchmark::State& state) {
    auto scene = StartedGame();
    auto* localization = scene->FindComponent<Localization>(true);
    for (auto _ : state) localization->KoreanLanguage();
    state.SetLabel("one switch: table, every label, refresh");
}
BENCHMARK(BM_KoreanLanguageButton);

void BM_WriteEnglishTextTable(benchmark::State& state) {
    for (auto _ : state) {
        Localization::WriteTextTable(EnglishTexts());
        benchmark::DoNotOptimize(Localization::gold);
    }
    state.SetLabel("360 texts and 25 sizes");
}
BENCHMARK(BM_WriteEnglishTextTable);

}  // namespace
