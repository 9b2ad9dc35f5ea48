// tests/persistence/FileDataHandler_test.cpp — the save file on disk: the save cycle's steps, the
// rollback to the backup and every failure with its log lines.
#include "persistence/FileDataHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Storage.h"
#include "persistence/DataPersistenceManager.h"
#include "persistence/SaveText.h"
#include "tests/support/Harness.h"

namespace {

using engine::LogLevel;
using engine::LogLine;
using engine::Storage;

// Runs the save-file handler against a data folder on disk: a test lays out the save and backup
// files, makes a Load or Save call and then compares the files and the exact log lines. Two
// class-wide values take part besides the files. The counter saveIncrement selects what Save does,
// writing at 1 and verifying and backing up at 2, and hadToBackup tells whether Load went back to
// the backup. The fixture resets both, and the tests set the counter themselves, as no manager is
// running.
const char kGarbage[] = "{\"totalGold\": 1.5, \"firstTimePlayed\": ";

class FileDataHandlerTest : public ::testing::Test {
protected:
    FileDataHandlerTest() : handler(folder().string(), "save.json") {
        FileDataHandler::hadToBackup = false;
        DataPersistenceManager::saveIncrement = 0;
    }

    const std::filesystem::path& folder() { return harness.dataFolder(); }
    std::filesystem::path savePath() { return folder() / "save.json"; }
    std::filesystem::path backupPath() { return folder() / "save.json.bak"; }
    std::filesystem::path asidePath() { return folder() / "save.json.unreadable"; }
    std::filesystem::path secondAsidePath() { return folder() / "save.json.unreadable-2"; }

    // A failed assertion in this helper ends only the helper: the test is marked as failed but
    // goes on.
    void Put(const std::filesystem::path& path, const std::string& text) {
        ASSERT_TRUE(Storage::WriteAtomic(path, text)) << path;
    }
    // A file that cannot be read fails the test here with the storage error, and the content is
    // still returned for the caller's comparison.
    std::string Get(const std::filesystem::path& path) {
        const auto read = Storage::ReadText(path);
        EXPECT_TRUE(read) << read.error;
        return read.content;
    }
    // A new-game record with only the gold changed, so a single number identifies which save a
    // file holds.
    static std::string SaveOf(double gold) {
        GameDataJSON data;
        data.totalGoldAmountNew = gold;
        return WriteSaveText(data);
    }
    // Takes the message from the parser itself, so the expected log lines stay right when its
    // wording changes.
    static std::string ParseError(const std::string& text) { return ReadSaveText(text).error; }
    const std::vector<LogLine>& lines() { return harness.logs().Lines(); }

    // Must stay declared before handler: members are built in declaration order, and the handler's
    // constructor argument already asks the harness for its folder.
    testsupport::Harness harness;
    FileDataHandler handler;
};

// An absent save counts as no save, not as a damaged one: the readable backup with 7 is neither
// loaded nor copied into place.
TEST_F(FileDataHandlerTest, AMissingFileLoadsNothingAndLeavesTheBackupAlone) {
    Put(backupPath(), SaveOf(7));
    EXPECT_FALSE(handler.Load("", true));
    EXPECT_TRUE(lines().empty());
    EXPECT_FALSE(FileDataHandler::hadToBackup);
    EXPECT_FALSE(Storage::Exists(savePath()));
    EXPECT_EQ(Get(backupPath()), SaveOf(7));
}

TEST_F(FileDataHandlerTest, AnUnreadableFileRollsBackToAReadableBackup) {
    // This text stops after the colon of its last key, so it is not complete JSON.
    Put(savePath(), kGarbage);
    Put(backupPath(), SaveOf(5e58));
    const auto loaded = handler.Load("", true);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->totalGoldAmountNew, 5e58);
    EXPECT_TRUE(FileDataHandler::hadToBackup);
    // Rolling back also repairs the disk: the backup's content now stands at the save path, so the
    // next load finds a readable file.
    EXPECT_EQ(Get(savePath()), SaveOf(5e58));
    EXPECT_EQ(lines(),
              (std::vector<LogLine>{
                  {LogLevel::Warning,
                   "Failed to load data file. Attempting to roll back.\n" + ParseError(kGarbage)},
                  {LogLevel::Warning, "Moved the unreadable save file aside to: " + asidePath().string()},
                  {LogLevel::Warning, "Had to roll back to backup file at: " + backupPath().string()},
              }));
    // The file the backup replaced may be the newer one: it is kept beside it.
    EXPECT_EQ(Get(asidePath()), kGarbage);
}

TEST_F(FileDataHandlerTest, EachUnreadableFileKeepsItsOwnPlaceAside) {
    Put(backupPath(), SaveOf(111));
    // The three texts are well-formed JSON but no usable save: 3000000000 exceeds the largest
    // 32-bit int, 2147483647, the second has no keys and the third only an unknown one. Each pass
    // takes the next free name aside, so an earlier damaged file is not overwritten.
    for (const char* damaged : {"{\"firstTimePlayed\": 3000000000}", "{}", "{\"somethingElse\": 1}"}) {
        Put(savePath(), damaged);
        const auto loaded = handler.Load("", true);
        ASSERT_TRUE(loaded) << damaged;
        EXPECT_EQ(loaded->totalGoldAmountNew, 111) << damaged;
    }
    EXPECT_EQ(Get(asidePath()), "{\"firstTimePlayed\": 3000000000}");
    EXPECT_EQ(Get(secondAsidePath()), "{}");
    EXPECT_EQ(Get(folder() / "save.json.unreadable-3"), "{\"somethingElse\": 1}");
    EXPECT_EQ(Get(savePath()), SaveOf(111));
}

// Two files end up aside. The damaged save moves first, then the backup's text takes its place,
// fails to parse as well and moves to the second name. The flag hadToBackup is true although
// nothing could be loaded, because the roll-back did take place.
TEST_F(FileDataHandlerTest, AnUnreadableFileWithAnUnreadableBackupIsMovedAside) {
    Put(savePath(), kGarbage);
    Put(backupPath(), "not json");
    EXPECT_FALSE(handler.Load("", true));
    EXPECT_TRUE(FileDataHandler::hadToBackup);
    EXPECT_EQ(
        lines(),
        (std::vector<LogLine>{
            {LogLevel::Warning,
             "Failed to load data file. Attempting to roll back.\n" + ParseError(kGarbage)},
            {LogLevel::Warning, "Moved the unreadable save file aside to: " + asidePath().string()},
            {LogLevel::Warning, "Had to roll back to backup file at: " + backupPath().string()},
            {LogLevel::Info, "Error occured when trying to load file at path: " + savePath().string() +
                                 " and backup did not work.\n" + ParseError("not json")},
            {LogLevel::Warning, "Moved the unreadable save file aside to: " + secondAsidePath().string()},
        }));
    // No later write can destroy either: the next one starts a new file.
    EXPECT_FALSE(Storage::Exists(savePath()));
    EXPECT_EQ(Get(asidePath()), kGarbage);
    EXPECT_EQ(Get(secondAsidePath()), "not json");
}

TEST_F(FileDataHandlerTest, AnUnreadableFileWithoutBackupIsMovedAside) {
    Put(savePath(), kGarbage);
    EXPECT_FALSE(handler.Load("", true));
    // With no backup to go to, the flag stays false; the damaged file has still been moved out of
    // the way.
    EXPECT_FALSE(FileDataHandler::hadToBackup);
    EXPECT_EQ(lines(),
              (std::vector<LogLine>{
                  {LogLevel::Warning,
                   "Failed to load data file. Attempting to roll back.\n" + ParseError(kGarbage)},
                  {LogLevel::Warning, "Moved the unreadable save file aside to: " + asidePath().string()},
                  {LogLevel::Error,
                   "Error occured when tryinh to roll back to backup file at: " + backupPath().string() +
                       "\nSaveError: Tried to roll back, but to backup file exists to roll back to"},
              }));
    EXPECT_FALSE(Storage::Exists(savePath()));
    EXPECT_EQ(Get(asidePath()), kGarbage);
}

TEST_F(FileDataHandlerTest, TheCycleWritesThenVerifiesAndBacksUp) {
    GameDataJSON data;
    data.totalGoldAmountNew = 12;
    int& counter = DataPersistenceManager::saveIncrement;

    // Save reads the step from this counter but does not advance it; the 1 is still there after
    // the write.
    counter = 1;
    handler.Save(data, "");
    EXPECT_EQ(Get(savePath()), SaveOf(12));
    EXPECT_FALSE(Storage::Exists(backupPath()));
    EXPECT_EQ(counter, 1);

    // Steps other than 1 and 2 touch nothing.
    data.totalGoldAmountNew = 13;
    // The record now holds 13 while the file holds 12, so a write at any of these steps would
    // show.
    for (int idle : {0, 3, -1}) {
        counter = idle;
        handler.Save(data, "");
        EXPECT_EQ(Get(savePath()), SaveOf(12));
        EXPECT_EQ(counter, idle);
    }

    // The backup is made from the file on disk, not from the record passed in, and therefore holds
    // 12 and not 13.
    counter = 2;
    handler.Save(data, "");
    EXPECT_EQ(Get(backupPath()), SaveOf(12));
    EXPECT_EQ(counter, 0);
    EXPECT_TRUE(lines().empty());
}

TEST_F(FileDataHandlerTest, AFailedWriteKeepsTheOldFileAndIsLogged) {
    Put(savePath(), SaveOf(3));
    DataPersistenceManager::saveIncrement = 1;
    // Injected after Put, so that the fault strikes the handler's own write and not the
    // preparation of the old file.
    Storage::InjectWriteFault(Storage::WriteFault{100, Storage::WriteFaultKind::Fail});
    handler.Save(GameDataJSON(), "");
    EXPECT_EQ(Get(savePath()), SaveOf(3));
    // The counter stays: the next tick verifies the file as it stands.
    EXPECT_EQ(DataPersistenceManager::saveIncrement, 1);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0].level, LogLevel::Error);
    // Only the start is compared; the text after IOError belongs to the failure itself.
    EXPECT_TRUE(lines()[0].text.starts_with(
        "Error occured when trying to save data to file: " + savePath().string() + "\nIOError: "))
        << lines()[0].text;
}

// There is no save file to verify. The counter must go back to 0 even so: if it stayed at 2, the
// next tick would raise it to 3, a step at which Save does nothing.
TEST_F(FileDataHandlerTest, AFailedVerificationStartsTheCycleAgain) {
    DataPersistenceManager::saveIncrement = 2;
    handler.Save(GameDataJSON(), "");
    EXPECT_EQ(lines(),
              (std::vector<LogLine>{
                  {LogLevel::Error,
                   "Error occured when trying to save data to file: " + savePath().string() +
                       "\nSaveError: Save file could not be verified and backup could not be created."},
              }));
    EXPECT_EQ(DataPersistenceManager::saveIncrement, 0);
    EXPECT_FALSE(Storage::Exists(backupPath()));
}

// The verifying step finds the damage while the game runs and puts the backup in place, which
// counts as a success: the counter returns to 0 and no error is logged.
TEST_F(FileDataHandlerTest, VerifyingAnUnreadableFileRestoresTheBackup) {
    Put(savePath(), kGarbage);
    Put(backupPath(), SaveOf(8));
    DataPersistenceManager::saveIncrement = 2;
    handler.Save(GameDataJSON(), "");
    EXPECT_EQ(Get(savePath()), SaveOf(8));
    EXPECT_EQ(Get(backupPath()), SaveOf(8));
    EXPECT_EQ(DataPersistenceManager::saveIncrement, 0);
    EXPECT_EQ(harness.logs().Texts(LogLevel::Error), std::vector<std::string>{});
}

// A second handler is pointed at two folder levels that do not exist yet, so the write must create
// both.
TEST_F(FileDataHandlerTest, WritesIntoAFolderThatIsMissing) {
    const auto nested = folder() / "deeper" / "still";
    FileDataHandler deep(nested.string(), "save.json");
    DataPersistenceManager::saveIncrement = 1;
    deep.Save(GameDataJSON(), "");
    EXPECT_EQ(Get(nested / "save.json"), WriteSaveText(GameDataJSON()));
}

}  // namespace
