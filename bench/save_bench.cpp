// bench/save_bench.cpp — the cost of saving on the player's device: writing a full record to the
// save file, verifying it with its backup, and loading it at start-up.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "persistence/DataPersistenceManager.h"
#include "persistence/FileDataHandler.h"
#include "persistence/SaveFields.h"
#include "persistence/SaveText.h"

namespace {

// A record with every value away from its new-game value, as in a long-played game.
GameDataJSON FullRecord() {
    GameDataJSON data;
    for (const SaveField& field : SaveFields()) {
        const int n = field.position;
        switch (field.type) {
            case SaveType::Int:
                field.In<int>(data) = n * 7919;
                break;
            case SaveType::Float:
                field.In<float>(data) = 1.0f / static_cast<float>(n + 3);
                break;
            case SaveType::Double:
                field.In<double>(data) = 5e58 / (n + 1);
                break;
            case SaveType::Bool:
                field.In<bool>(data) = true;
                break;
            case SaveType::IntList:
                field.In<GameDataJSON::IntList>(data) = GameDataJSON::IntList(92, 1);
                break;
        }
    }
    return data;
}

// A folder of its own for the files of one benchmark.
class SaveFolder {
public:
    SaveFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brindlemoor-bench-XXXXXX").string();
        path = mkdtemp(pattern.data());
        engine::SetLogToStderr(false);
    }
    ~SaveFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

void BM_WriteSaveText(benchmark::State& state) {
    const GameDataJSON data = FullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(WriteSaveText(data));
}
BENCHMARK(BM_WriteSaveText);

void BM_ReadSaveText(benchmark::State& state) {
    const std::string text = WriteSaveText(FullRecord());
    for (auto _ : state) benchmark::DoNotOptimize(ReadSaveText(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadSaveText);

// The write tick: the record to text, written through a temporary file, synced and renamed.
void BM_SaveWrite(benchmark::State& state) {
    SaveFolder folder;
    FileDataHandler handler(folder.path.string(), "save.json");
    const GameDataJSON data = FullRecord();
    for (auto _ : state) {
        DataPersistenceManager::saveIncrement = 1;
        handler.Save(data, "");
    }
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

// The verifying tick: the file read back and copied over the backup.
void BM_SaveVerify(benchmark::State& state) {
    SaveFolder folder;
    FileDataHandler handler(folder.path.string(), "save.json");
    const GameDataJSON data = FullRecord();
    DataPersistenceManager::saveIncrement = 1;
    handler.Save(data, "");
    for (auto _ : state) {
        DataPersistenceManager::saveIncrement = 2;
        handler.Save(data, "");
    }
}
BENCHMARK(BM_SaveVerify)->Unit(benchmark::kMicrosecond);

// The start-up load of a full save file.
void BM_Load(benchmark::State& state) {
    SaveFolder folder;
    FileDataHandler handler(folder.path.string(), "save.json");
    DataPersistenceManager::saveIncrement = 1;
    handler.Save(FullRecord(), "");
    for (auto _ : state) benchmark::DoNotOptimize(handler.Load("", true));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

}  // namespace
