// bench/language_switch_bench.cpp — pressing a language button in the full game scene: the
// flags and the stored choice (five preference writes), the whole text table, the labels
// computed from the game's state and the refresh of the other components' texts.
// Reports the cost of one switch, and of rewriting the text table alone.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Storage.h"
#include "engine/Time.h"
#include "localization/Localization.h"
#include "persistence/DataPersistenceManager.h"
#include "scene/GameScene.h"

namespace {

// The preferences go to a folder of their own, never the player's.
void UseScratchDataFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "brindlemoor-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path() / "brindlemoor-bench";
        return std::filesystem::path(pattern);
    }();
    engine::Storage::SetDataFolder(folder);
}

std::unique_ptr<engine::Scene> StartedGame() {
    UseScratchDataFolder();
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Audio::Reset();
    engine::Random::Seed(1);
    auto scene = std::make_unique<engine::Scene>();
    BuildGameScene(*scene, GameSceneOptions{});
    scene->RunStartUp();
    scene->RunFrame(1.0f / 60);
    for (auto* manager : scene->FindComponents<DataPersistenceManager>()) manager->CancelInvoke();
    return scene;
}

void BM_EnglishLanguageButton(benchmark::State& state) {
    auto scene = StartedGame();
    auto* localization = scene->FindComponent<Localization>(true);
    for (auto _ : state) localization->EnglishLanguage();
    state.SetLabel("one switch, stored choice included");
}
BENCHMARK(BM_EnglishLanguageButton);

void BM_WriteEnglishTextTable(benchmark::State& state) {
    for (auto _ : state) {
        Localization::WriteTextTable(EnglishTexts());
        benchmark::DoNotOptimize(Localization::gold);
    }
    state.SetLabel("360 texts and 25 sizes");
}
BENCHMARK(BM_WriteEnglishTextTable);

}  // namespace
