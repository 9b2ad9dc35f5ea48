// tests/persistence/SaveCrash_test.cpp — a game killed at any moment of saving: the next start
// always finds the last written state or the one before it, never a new game.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/Log.h"
#include "engine/Storage.h"
#include "persistence/DataPersistenceManager.h"
#include "persistence/FileDataHandler.h"
#include "persistence/SaveFields.h"
#include "persistence/SaveText.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Harness.h"

namespace {

// A record whose every value tells the state it belongs to, so that a mix of two states shows.
GameDataJSON StateRecord(std::int64_t state) {
    GameDataJSON data;
    for (const SaveField& field : SaveFields()) {
        switch (field.type) {
            case SaveType::Int:
                field.In<int>(data) = static_cast<int>(state);
                break;
            case SaveType::Float:
                field.In<float>(data) = static_cast<float>(state);
                break;
            case SaveType::Double:
                field.In<double>(data) = static_cast<double>(state) * 1e50;
                break;
            case SaveType::Bool:
                field.In<bool>(data) = state % 2 == 1;
                break;
            case SaveType::IntList:
                field.In<GameDataJSON::IntList>(data) = GameDataJSON::IntList(92, static_cast<int>(state));
                break;
        }
    }
    return data;
}

void Report(int pipe, std::int64_t state) {
    if (write(pipe, &state, sizeof state) != sizeof state) _exit(3);
}

// The saving game: from the state it finds, it writes the next state and verifies it, over and
// over, as the save ticks do, reporting each state once its write has returned.
// With `background`, the writes go through the storage's background writer, as in the game, and
// a state is reported once the writer has put it on disk.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int pipe, bool background = false) {
    engine::SetLogToStderr(false);
    engine::Storage::SetBackgroundWrites(background);
    FileDataHandler handler(folder.string(), "save.json");
    const auto loaded = handler.Load("", true);
    std::int64_t state = loaded ? loaded->playerLevel : 0;
    Report(pipe, state);
    for (;;) {
        const GameDataJSON record = StateRecord(++state);
        DataPersistenceManager::saveIncrement = 1;
        handler.Save(record, "");
        if (background) engine::Storage::WaitForWrites();
        Report(pipe, state);
        DataPersistenceManager::saveIncrement = 2;
        handler.Save(record, "");
    }
}

// One round: a saving game started on `folder` and killed at a random moment of its saving.
struct KilledSave {
    std::int64_t started = -1;  // the state it found
    std::int64_t last = 0;      // the last state it reported written
    bool killed = false;        // the kill, not anything else, ended it
};
void KillASavingGame(const std::filesystem::path& folder, std::mt19937& random, bool background,
                     KilledSave& run) {
    int pipes[2];
    ASSERT_EQ(pipe(pipes), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipes[0]);
        SaveForever(folder, pipes[1], background);
    }
    close(pipes[1]);

    // The state it started from, then a kill at a random moment of its saving.
    ASSERT_EQ(read(pipes[0], &run.started, sizeof run.started), static_cast<ssize_t>(sizeof run.started));
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 25000)(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;

    run.last = run.started;
    std::int64_t state = 0;
    while (read(pipes[0], &state, sizeof state) == static_cast<ssize_t>(sizeof state)) run.last = state;
    close(pipes[0]);
}

// What the next start finds after `run`: the last state reported or the one after it, whole, and
// nothing logged. `found` is that state, or stays -1 for a game killed before its first write ever
// finished.
void ExpectTheLastOrTheNextState(const std::filesystem::path& folder, const KilledSave& run, int round,
                                 std::int64_t& found) {
    engine::LogCapture log;
    FileDataHandler handler(folder.string(), "save.json");
    const auto loaded = handler.Load("", true);
    if (run.last == 0 && !loaded) return;
    ASSERT_TRUE(loaded) << "round " << round << ": a new game after the state " << run.last;
    found = loaded->playerLevel;
    EXPECT_TRUE(found == run.last || found == run.last + 1)
        << "round " << round << ": " << found << " after " << run.last;
    EXPECT_EQ(WriteSaveText(*loaded), WriteSaveText(StateRecord(found))) << "round " << round;
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST(SaveCrash, AKilledSaveAlwaysLeavesTheLastOrThePreviousState) {
    testsupport::Harness harness;
    const std::filesystem::path folder = harness.dataFolder();
    std::mt19937 random(20240611);
    std::int64_t written = 0;
    int kills = 0;
    for (int round = 0; round < 40; ++round) {
        KilledSave run;
        ASSERT_NO_FATAL_FAILURE(KillASavingGame(folder, random, false, run));
        kills += run.killed;
        // A start never goes back past what it found.
        EXPECT_GE(run.started, written);
        std::int64_t found = -1;
        ASSERT_NO_FATAL_FAILURE(ExpectTheLastOrTheNextState(folder, run, round, found));
        if (found >= 0) written = found;
    }
    EXPECT_GT(written, 0);
    EXPECT_EQ(kills, 40);

    // The kills leave temporary files of the writes they cut short; the next start of the game
    // clears them away and touches nothing else.
    ASSERT_TRUE(engine::Storage::WriteAtomic(folder / ".save.json.tmp-Ab3xY9", "{\"cut").ok);
    ASSERT_TRUE(engine::Storage::WriteAtomic(folder / ".prefs.json.tmp-000000", "{").ok);
    ASSERT_TRUE(engine::Storage::WriteAtomic(folder / "notes.tmp-keepme", "mine").ok);
    {
        testsupport::GameHarness game(GameSceneOptions{},
                                      testsupport::Harness::Options{.dataFolder = folder});
        game.StartGame(0.1f);
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name.find(".tmp-") == std::string::npos || name == "notes.tmp-keepme") << name;
        }
        EXPECT_TRUE(engine::Storage::Exists(folder / "notes.tmp-keepme"));
    }
}

TEST(SaveCrash, AKilledBackgroundWriterAlwaysLeavesTheLastOrThePreviousState) {
    testsupport::Harness harness;
    const std::filesystem::path folder = harness.dataFolder();
    std::mt19937 random(20261227);
    for (int round = 0; round < 20; ++round) {
        KilledSave run;
        ASSERT_NO_FATAL_FAILURE(KillASavingGame(folder, random, true, run));
        std::int64_t found = -1;
        ASSERT_NO_FATAL_FAILURE(ExpectTheLastOrTheNextState(folder, run, round, found));
    }
}

}  // namespace
