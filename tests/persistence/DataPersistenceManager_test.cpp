// tests/persistence/DataPersistenceManager_test.cpp — the save manager in a running scene: the
// start-up load, the save tick's timeline, the manual save, prestige, quitting and a second manager.
#include "persistence/DataPersistenceManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/UpdateGame.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Storage.h"
#include "persistence/SaveAndLoad.h"
#include "persistence/SaveFields.h"
#include "persistence/SaveText.h"
#include "prestige/SkillTree.h"
#include "tests/support/Harness.h"

namespace {

using engine::LogLevel;
using engine::Storage;

// A component with saved state: it carries the game-wide keys and the new-game keys, as the
// game-wide and the new-game components do.
class GoldKeeper : public engine::Component, public IDataPersistence {
public:
    // Takes in the keys of two owners, so one component covers both the gold and the
    // onlyLoadNewSave flag that the tests look for in the file.
    void LoadData(const GameDataJSON& data) override {
        LoadSavedState(SaveOwner::UpdateGame, data);
        LoadSavedState(SaveOwner::SaveAndLoad, data);
        ++loads;
    }
    // Counts each time the manager gathers state, which lets a test tell a tick that ran from one
    // that was skipped, even when no file was written.
    void SaveData(GameDataJSON& data) override {
        StoreSavedState(SaveOwner::UpdateGame, data);
        StoreSavedState(SaveOwner::SaveAndLoad, data);
        ++saves;
    }
    int loads = 0;
    int saves = 0;
};

// A fixed start makes the stored OfflineProgress stamp predictable, so it can be compared as exact
// text.
const engine::WallTime kStart =
    std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours{9};

class SaveManagerTest : public ::testing::Test {
protected:
    // These values are class-wide and outlive a test's scene. Without the reset, a test that stops
    // after a writing tick would leave the counter at 1, and the next test's first tick would
    // verify instead of write.
    SaveManagerTest() {
        DataPersistenceManager::saveIncrement = 0;
        SaveAndLoad::onlyLoadNewSave = false;
        SkillTree::isPrestiged = false;
    }

    // Builds the scene: the manager, then a component with saved state.
    void Build(int managers = 1) {
        harness = std::make_unique<testsupport::Harness>([this, managers](engine::Scene& scene) {
            for (int i = 0; i < managers; ++i)
                scene.CreateObject("DataPersistenceManager")
                    .AddComponent<DataPersistenceManager>("save.json");
            keeper = &scene.CreateObject("Keeper").AddComponent<GoldKeeper>();
        });
        // The wall clock is separate from the scene clock: running frames leaves it at kStart, and
        // only an Advance in a test moves it.
        engine::WallClock::SetOverride(kStart);
    }
    // Frames until the scene clock reaches `seconds` (ticks fall at 2, 7, 12 … s).
    void RunUntil(float seconds) {
        // RunFor takes a duration, while callers give a point in time: RunUntil(2.1f) followed by
        // RunUntil(7.1f) runs 5 more seconds. The times in a test must therefore rise, and frames
        // run by other means would not be counted in elapsed.
        harness->RunFor(seconds - elapsed);
        elapsed = seconds;
    }

    std::filesystem::path savePath() { return harness->dataFolder() / "save.json"; }
    std::filesystem::path backupPath() { return harness->dataFolder() / "save.json.bak"; }
    // A failed read comes back as its error in angle brackets, so comparing it with a save text
    // fails and shows the reason.
    std::string Read(const std::filesystem::path& path) {
        const auto read = Storage::ReadText(path);
        return read ? read.content : "<" + read.error + ">";
    }
    // The file a save writes when the game-wide keys hold `gold` and the rest is a new game.
    static std::string FileWith(double gold, bool onlyLoadNewSave) {
        GameDataJSON data;
        data.totalGoldAmountNew = gold;
        data.onlyLoadNewSave = onlyLoadNewSave;
        return WriteSaveText(data);
    }

    // The file holds exactly what a save of `gold` writes; on a difference, says which values it holds.
    void ExpectFile(const std::filesystem::path& path, double gold, bool onlyLoadNewSave) {
        // The whole text is compared first, so a change in any key fails the check, not just one
        // in the two values named. The parsing below serves only to make the failure message
        // readable.
        const std::string text = Read(path);
        if (text == FileWith(gold, onlyLoadNewSave)) return;
        const SaveTextResult read = ReadSaveText(text);
        if (!read.data) {
            ADD_FAILURE() << path << " is unreadable: " << read.error;
            return;
        }
        ADD_FAILURE() << path << " holds totalGoldAmountNew " << read.data->totalGoldAmountNew
                      << " and onlyLoadNewSave " << read.data->onlyLoadNewSave << ", not " << gold << " and "
                      << onlyLoadNewSave;
    }

    std::unique_ptr<testsupport::Harness> harness;
    // Owned by the scene inside the harness, so it is valid only as long as that harness is.
    GoldKeeper* keeper = nullptr;
    float elapsed = 0;
};

// Follows two full cycles: the ticks at 2 and 12 s write the file, those at 7 and 17 s verify it
// and copy it to the backup. The counter shows the step last taken, 1 after a write and back to 0
// after a verification.
TEST_F(SaveManagerTest, AFirstStartSavesAtTwoSecondsAndBacksUpAtSeven) {
    Build();
    harness->StartUp();
    EXPECT_TRUE(harness->logs().Contains(LogLevel::Info, "No data was found. Initialzing data to defaults"));
    EXPECT_EQ(keeper->loads, 1);
    EXPECT_EQ(DataPersistenceManager::instance,
              harness->scene().Find("DataPersistenceManager")->GetComponent<DataPersistenceManager>());

    // Set after start-up, because the load there puts the gold back to its new-game value.
    UpdateGame::totalGoldHigher = 40;
    RunUntil(1.9f);
    EXPECT_FALSE(Storage::Exists(savePath()));
    EXPECT_FALSE(engine::Prefs::HasKey("OfflineProgress"));

    RunUntil(2.1f);
    // The first file still holds the flag as it was before the tick.
    ExpectFile(savePath(), 40, false);
    EXPECT_FALSE(Storage::Exists(backupPath()));
    EXPECT_TRUE(SaveAndLoad::onlyLoadNewSave);
    EXPECT_EQ(engine::Prefs::GetString("OfflineProgress"), engine::FormatTimestamp(kStart));
    EXPECT_EQ(DataPersistenceManager::saveIncrement, 1);

    // Changed before the verifying tick on purpose: if that tick wrote the file, 41 would appear
    // where 40 is expected.
    UpdateGame::totalGoldHigher = 41;
    engine::WallClock::Advance(std::chrono::seconds(5));
    RunUntil(7.1f);
    // The verifying tick writes nothing new, stores the stamp and refreshes the backup.
    ExpectFile(savePath(), 40, false);
    EXPECT_EQ(Read(backupPath()), Read(savePath()));
    EXPECT_EQ(engine::Prefs::GetString("OfflineProgress"),
              engine::FormatTimestamp(kStart + std::chrono::seconds(5)));
    EXPECT_EQ(DataPersistenceManager::saveIncrement, 0);

    // The next writing tick picks up the 41 and the flag raised after the first write. The backup
    // stays one step behind until the tick at 17 s.
    RunUntil(12.1f);
    ExpectFile(savePath(), 41, true);
    ExpectFile(backupPath(), 40, false);

    RunUntil(17.1f);
    ExpectFile(backupPath(), 41, true);
    // The ticks at 2, 7, 12 and 17 s each gather the components' state, although only two of them
    // write it to the save file.
    EXPECT_EQ(keeper->saves, 4);
    EXPECT_EQ(harness->logs().Texts(LogLevel::Error), std::vector<std::string>{});
    EXPECT_EQ(harness->logs().Texts(LogLevel::Warning), std::vector<std::string>{});
}

TEST_F(SaveManagerTest, StartUpHandsTheFileToTheComponentsAndKeepsWhatNoneCopies) {
    GameDataJSON saved;
    saved.totalGoldAmountNew = 5e58;
    saved.purchasedChest2 = 3;       // its component is not in this scene
    saved.cursor10QuartzPrice = 77;  // no component copies it
    // The save has to be on disk before start-up, so this test names its own data folder and fills
    // it before the harness is built, instead of calling Build.
    testsupport::Harness::Options options;
    options.dataFolder = std::filesystem::path(::testing::TempDir()) / "brindlemoor-start-up-load";
    // Clears what an interrupted earlier run may have left, since a stale backup or save could
    // change what is loaded.
    std::filesystem::remove_all(options.dataFolder);
    std::filesystem::create_directories(options.dataFolder);
    ASSERT_TRUE(Storage::WriteAtomic(options.dataFolder / "save.json", WriteSaveText(saved)));

    harness = std::make_unique<testsupport::Harness>(
        [this](engine::Scene& scene) {
            scene.CreateObject("DataPersistenceManager").AddComponent<DataPersistenceManager>("save.json");
            keeper = &scene.CreateObject("Keeper").AddComponent<GoldKeeper>();
        },
        options);
    harness->StartUp();
    EXPECT_EQ(UpdateGame::totalGoldHigher, 5e58);
    // A save that loads normally leaves no log line at all, neither a warning nor the message
    // about new defaults.
    EXPECT_TRUE(harness->logs().Lines().empty());

    UpdateGame::totalGoldHigher = 6e58;
    RunUntil(2.1f);
    // Starting from the loaded record means that the 3 and the 77 must survive the save. They
    // would be lost if the manager filled a fresh record from the components instead of the one it
    // had loaded.
    GameDataJSON expected = saved;
    expected.totalGoldAmountNew = 6e58;
    EXPECT_EQ(Read(savePath()), WriteSaveText(expected));
    std::filesystem::remove_all(options.dataFolder);
}

TEST_F(SaveManagerTest, AnUnreadableFileWithoutBackupStartsANewGameAndKeepsTheFileAside) {
    Build();
    // The closing brace is absent, so the text cannot be read as a save. The gold of 123 set next
    // shows that the new game really overwrites the field.
    ASSERT_TRUE(Storage::WriteAtomic(savePath(), "{\"totalGoldAmountNew\": 9e9"));
    UpdateGame::totalGoldHigher = 123;
    harness->StartUp();
    const auto texts = harness->logs().Lines();
    // Three lines come from the failed load: the roll-back attempt, the move aside and the absent
    // backup. The fourth is the manager starting a new game.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_TRUE(texts[0].text.starts_with("Failed to load data file. Attempting to roll back.\n"));
    EXPECT_EQ(texts[3], (engine::LogLine{LogLevel::Info, "No data was found. Initialzing data to defaults"}));
    EXPECT_EQ(UpdateGame::totalGoldHigher, 0);
    EXPECT_EQ(Read(harness->dataFolder() / "save.json.unreadable"), "{\"totalGoldAmountNew\": 9e9");

    RunUntil(2.1f);
    ExpectFile(savePath(), 0, false);
}

// The manual save comes between the writing tick at 2 s and the verifying one at 7 s. It leaves
// the counter at 1, so the tick at 7 s still verifies, and what it backs up is the manually saved
// file with 9.
TEST_F(SaveManagerTest, AManualSaveWritesAtOnceWithoutMovingTheTicks) {
    Build();
    harness->StartUp();
    RunUntil(2.1f);
    UpdateGame::totalGoldHigher = 9;
    RunUntil(3.0f);
    harness->scene()
        .Find("DataPersistenceManager")
        ->GetComponent<DataPersistenceManager>()
        ->SaveTheGameData();
    ExpectFile(savePath(), 9, true);
    EXPECT_EQ(DataPersistenceManager::saveIncrement, 1);
    EXPECT_FALSE(Storage::Exists(backupPath()));

    RunUntil(7.1f);
    ExpectFile(backupPath(), 9, true);
}

// The ticks at 2, 7 and 12 s fall within the prestige and must leave file, stamp, counter and flag
// untouched, without even asking the component for its state.
TEST_F(SaveManagerTest, NothingHappensDuringAPrestige) {
    Build();
    harness->StartUp();
    RunUntil(1.0f);
    SkillTree::isPrestiged = true;
    UpdateGame::totalGoldHigher = 5;
    RunUntil(5.0f);
    // A press of the save button during the prestige waits for the first tick after it.
    auto* manager = harness->scene().Find("DataPersistenceManager")->GetComponent<DataPersistenceManager>();
    manager->SaveTheGameData();
    RunUntil(12.5f);
    EXPECT_FALSE(Storage::Exists(savePath()));
    EXPECT_FALSE(engine::Prefs::HasKey("OfflineProgress"));
    EXPECT_EQ(DataPersistenceManager::saveIncrement, 0);
    EXPECT_EQ(keeper->saves, 0);
    EXPECT_FALSE(SaveAndLoad::onlyLoadNewSave);
    // Quitting meanwhile saves nothing either.
    harness->scene().Quit();
    EXPECT_FALSE(Storage::Exists(savePath()));

    SkillTree::isPrestiged = false;
    RunUntil(17.1f);
    // The skipped ticks did not advance the cycle, so this one is its first step and writes. The
    // file holds false because the flag is raised only after that first write.
    ExpectFile(savePath(), 5, false);
    EXPECT_FALSE(manager->clickSave);
    EXPECT_TRUE(engine::Prefs::HasKey("OfflineProgress"));
}

// At 4 s the counter stands at 1 and the next tick would only verify. Quitting has to write all
// the same, or the 77 would be lost.
TEST_F(SaveManagerTest, AnOrderlyQuitWritesTheLatestState) {
    Build();
    harness->StartUp();
    RunUntil(2.1f);
    UpdateGame::totalGoldHigher = 77;
    RunUntil(4.0f);
    harness->scene().Quit();
    ExpectFile(savePath(), 77, true);
}

TEST_F(SaveManagerTest, ASaveOnASlowDiskDoesNotHoldUpTheFramesAndQuittingWaitsForIt) {
    Build();
    harness->StartUp();
    // Switched on after start-up, so that the load is over before any write can be held back.
    Storage::SetBackgroundWrites(true);
    Storage::HoldBackgroundWrites(true);  // the disk takes as long as the test wants
    UpdateGame::totalGoldHigher = 40;
    RunUntil(4.0f);
    // The tick at 2 s went by and the frames after it ran, with its write still waiting.
    EXPECT_EQ(keeper->saves, 1);
    EXPECT_EQ(DataPersistenceManager::saveIncrement, 1);
    EXPECT_FALSE(std::filesystem::exists(savePath()));

    UpdateGame::totalGoldHigher = 55;
    // Quit blocks this thread until the write is done, so the hold has to be lifted from another
    // one. The pause lets Quit begin while the write is still held.
    std::thread disk([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Storage::HoldBackgroundWrites(false);
    });
    harness->scene().Quit();
    // Looked at without waiting for the writer: the save at quit is already on disk.
    const bool onDisk = std::filesystem::exists(savePath());
    // The result is taken before the join, so it shows the state at Quit's return. The join itself
    // is required, since destroying a joinable std::thread ends the program.
    disk.join();
    EXPECT_TRUE(onDisk);
    ExpectFile(savePath(), 55, true);
    EXPECT_EQ(harness->logs().Texts(LogLevel::Error), std::vector<std::string>{});
}

TEST_F(SaveManagerTest, AFailedVerificationDoesNotStopLaterSaves) {
    Build();
    harness->StartUp();
    RunUntil(2.1f);
    // With the file gone, the tick at 7 s has nothing to verify and logs one error. The cycle
    // restarts from 0, so 12 s writes again and 17 s makes the backup.
    ASSERT_TRUE(Storage::Delete(savePath()));
    RunUntil(7.1f);
    EXPECT_EQ(harness->logs().Texts(LogLevel::Error),
              std::vector<std::string>{
                  "Error occured when trying to save data to file: " + savePath().string() +
                  "\nSaveError: Save file could not be verified and backup could not be created."});
    UpdateGame::totalGoldHigher = 3;
    RunUntil(12.1f);
    ExpectFile(savePath(), 3, true);
    RunUntil(17.1f);
    ExpectFile(backupPath(), 3, true);
}

// Two managers give one error, logged for the second of them, and the second still takes over as
// the instance.
TEST_F(SaveManagerTest, ASecondManagerIsReportedAndTheLastOneRegistered) {
    Build(2);
    harness->StartUp();
    EXPECT_EQ(harness->logs().Texts(LogLevel::Error),
              std::vector<std::string>{"Found more than one Data Persistance Manager in the scene"});
    std::vector<DataPersistenceManager*> managers = harness->scene().FindComponents<DataPersistenceManager>();
    ASSERT_EQ(managers.size(), 2u);
    EXPECT_EQ(DataPersistenceManager::instance, managers[1]);
}

}  // namespace
