// bench/BenchGame.h — the started game scene the frame benchmarks measure: its files in a scratch
// folder of their own, every class-wide field back at its start value (a benchmark runs its
// function several times in one process), the clocks, input and sound reset, the random draws seeded, a few
// frames run and the save ticks cancelled (their cost is the save benchmark's).
#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Storage.h"
#include "engine/Time.h"
#include "persistence/DataPersistenceManager.h"
#include "scene/GameScene.h"

// The game's files go to a folder of their own, never the player's.
inline void UseScratchDataFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "brindlemoor-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path() / "brindlemoor-bench";
        return std::filesystem::path(pattern);
    }();
    engine::Storage::SetDataFolder(folder);
}

// The full game scene, started and run for `frames` frames at 60 a second.
inline std::unique_ptr<engine::Scene> StartedBenchGame(int frames) {
    UseScratchDataFolder();
    engine::Fields::ResetAll();
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Audio::Reset();
    engine::Random::Seed(1);
    auto scene = std::make_unique<engine::Scene>();
    BuildGameScene(*scene, GameSceneOptions{});
    scene->RunStartUp();
    for (int i = 0; i < frames; ++i) scene->RunFrame(1.0f / 60);
    for (auto* manager : scene->FindComponents<DataPersistenceManager>()) manager->CancelInvoke();
    return scene;
}
