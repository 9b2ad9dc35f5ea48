// tests/persistence/SaveFaultsDriver_test.cpp — damaged save files met by the game itself, run
// from a script as a player's machine would: nothing the player had is thrown away.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Storage.h"
#include "persistence/GameDataJSON.h"
#include "persistence/SaveText.h"
#include "scene/HeadlessDriver.h"
#include "tests/support/NrbfWriter.h"
#include "tests/support/TextLines.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Lines;

// The tests lay out save files in a temporary data folder, play a script through RunHeadlessDriver
// against that folder, and then judge the run by its printed lines and by the files it leaves.
// Whatever the game should find must be written with Put before the run starts, because the run
// itself does the loading. Put and Get work in binary, so contents can be compared byte for byte,
// zeros included. Two tests call the driver without Run: one needs a child process it can signal,
// the other needs the error stream.
class SaveFaultsDriver : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "brindlemoor-faults-XXXXXX").string();
        // mkdtemp replaces the X characters inside the string it is given, so folder can be taken
        // from pattern only after this call has succeeded.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        data = folder / "data";
        fs::create_directories(data);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a run or Get opens the file.
    void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string Get(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Apart from firstTimePlayed the record keeps its defaults, so the gold amount tells which
    // file a run loaded.
    static std::string SaveWithGold(double gold) {
        GameDataJSON record;
        record.firstTimePlayed = 1;
        record.totalGoldAmountNew = gold;
        return WriteSaveText(record);
    }
    // The script goes beside the data folder, not into it, so the game's data holds only what a
    // test put there. The exit code is checked with EXPECT because ASSERT cannot be used in a
    // function that returns a value; the error stream appears only when that check fails.
    std::vector<std::string> Run(const std::string& script, int expectedCode = 0) {
        const auto path = folder / "script.txt";
        Put(path, script);
        DriverOptions options;
        options.scriptPath = path.string();
        options.dataDir = data.string();
        options.seed = 9;
        std::ostringstream out, err;
        EXPECT_EQ(RunHeadlessDriver(options, out, err), expectedCode) << err.str();
        return Lines(out.str());
    }

    fs::path folder;
    fs::path data;
};

TEST_F(SaveFaultsDriver, ANewerUnreadableSaveIsKeptBesideTheRestoredBackup) {
    GameDataJSON newer;
    newer.totalGoldAmountNew = 5000;
    std::string text = WriteSaveText(newer);
    // One member out of range spoils the whole record.
    const std::string from = "\"firstTimePlayed\": 0";
    // Without this check a change in the text's layout would make find return npos, and replace
    // would throw instead of giving a clear failure. The new value, 3000000000, lies above the
    // largest 32-bit int, 2147483647.
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), "\"firstTimePlayed\": 3000000000");
    Put(data / "brindlemoor.json", text);
    Put(data / "brindlemoor.json.bak", SaveWithGold(111));
    // An answer of 5000 would mean the spoiled file had been used, and 0 that the backup had been
    // passed over.
    EXPECT_EQ(Run("frames 2\nget UpdateGame.totalGoldHigher\n"), std::vector<std::string>{"111"});
    EXPECT_EQ(Get(data / "brindlemoor.json.unreadable"), text);
}

TEST_F(SaveFaultsDriver, AnEmptyRecordRollsBackToTheBackup) {
    // This is well-formed JSON, so a parse check alone would accept it and start the player with
    // no gold. ReadSaveText refuses it because it holds none of the record's keys.
    Put(data / "brindlemoor.json", "{}");
    Put(data / "brindlemoor.json.bak", SaveWithGold(111));
    // The gold is printed after two frames; the eight seconds that follow let the restored game go
    // on saving before the backup is read again.
    EXPECT_EQ(Run("frames 2\nget UpdateGame.totalGoldHigher\nwait 8\n"), std::vector<std::string>{"111"});
    // The next verification kept the good backup.
    EXPECT_EQ(ReadSaveText(Get(data / "brindlemoor.json.bak")).data->totalGoldAmountNew, 111);
}

TEST_F(SaveFaultsDriver, NaNGoldIsSavedAsANewGamesGold) {
    // The wait of 2.5 s runs past the first save, made at 2 s of game time, so the file exists
    // when the run ends. The log command then prints the messages among the output lines.
    const auto lines =
        Run("set SaveAndLoad.firstClick 1\nset UpdateGame.totalGoldHigher NaN\nwait 2.5\nlog\n");
    const auto saved = ReadSaveText(Get(data / "brindlemoor.json"));
    ASSERT_TRUE(saved.data) << saved.error;
    EXPECT_EQ(saved.data->totalGoldAmountNew, 0);
    // The log may hold other messages too, so the loop looks for one exact line instead of
    // comparing the whole output.
    bool warned = false;
    for (const auto& l : lines)
        warned |= l == "Warning: Save value totalGoldAmountNew is not a finite number and is written as 0.0";
    EXPECT_TRUE(warned);
}

TEST_F(SaveFaultsDriver, ADamagedOlderFileOutlivesTheRemoval) {
    const auto readable = testsupport::NrbfWriter().Float("totalGold", 40).Bytes();
    std::ofstream(data / "player.saveTreasureChance", std::ios::binary)
        .write(reinterpret_cast<const char*>(readable.data()), static_cast<std::streamsize>(readable.size()));
    // The length is given because building the string from the literal alone would stop at its
    // first zero byte and leave it empty.
    Put(data / "player.saveGold", std::string("\0\1\0", 3));
    Run("wait 6\n");
    EXPECT_FALSE(fs::exists(data / "player.saveTreasureChance"));
    EXPECT_FALSE(fs::exists(data / "player.saveGold"));
    // Only the damaged file leaves a copy under the new name, with its three bytes unchanged; the
    // readable one is simply gone.
    EXPECT_EQ(Get(data / "player.saveGold.unreadable"), std::string("\0\1\0", 3));
}

// An older gold file whose stream header names as its root an object the file does not hold is
// refused: its gold is not taken, and the removal (which the older gem-chance file sets off) keeps
// the file aside, saying why.
TEST_F(SaveFaultsDriver, AnOlderFileWhoseHeaderNamesNoRecordIsRefusedAndKept) {
    const auto chances = testsupport::NrbfWriter().Float("totalGold", 40).Bytes();
    Put(data / "player.saveTreasureChance", std::string(chances.begin(), chances.end()));
    auto bytes = testsupport::NrbfWriter().Float("totalGold", 40).Bytes();
    // In this format byte 0 is the header's record type and bytes 1 to 4 are the root object's id,
    // lowest byte first. The check confirms that the writer used id 1; putting 7 there makes the
    // header point at an object that is absent while the rest stays intact.
    ASSERT_EQ(bytes[1], 1);
    bytes[1] = 7;
    const std::string damaged(bytes.begin(), bytes.end());
    Put(data / "player.saveGold", damaged);
    const auto lines = Run("wait 6\nget UpdateGame.totalGoldHigher\nlog\n");
    ASSERT_FALSE(lines.empty());
    // The get command comes before log in the script, so its answer is the first line. A result of
    // 40 would mean the refused file's gold had been taken.
    EXPECT_EQ(lines[0], "0");
    EXPECT_FALSE(fs::exists(data / "player.saveGold"));
    EXPECT_EQ(Get(data / "player.saveGold.unreadable"), damaged);
    bool said = false;
    for (const auto& l : lines)
        said |= l.find("Kept the unreadable older save file") != std::string::npos &&
                l.find("the stream header names object 7 as the root, but the file's object is 1") !=
                    std::string::npos;
    EXPECT_TRUE(said);
}

TEST_F(SaveFaultsDriver, AStopSignalQuitsInOrderAndSaves) {
    // The game in a child process, told to stop while it waits; the save at quit holds the gold.
    const auto path = folder / "script.txt";
    // The gold is set at 2.5 s, after the first save at 2 s, so the file's first appearance cannot
    // already hold 777.
    Put(path, "set SaveAndLoad.firstClick 1\nwait 2.5\nset UpdateGame.totalGoldHigher 777\nwait 100000\n");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DriverOptions options;
        options.scriptPath = path.string();
        options.dataDir = data.string();
        std::ostringstream out, err;
        // _exit ends the child at once. Returning into the test framework would run TearDown here
        // as well and delete the folder the parent is still using.
        _exit(RunHeadlessDriver(options, out, err));
    }
    // Wait for the game to be running (its first save, at 2 s of game time), then stop it.
    for (int i = 0; i < 500 && !fs::exists(data / "brindlemoor.json"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The first save comes shortly before the script sets the gold, so this pause gives the child
    // time to get past that command and into its long wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(kill(child, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // 143 is 128 + 15, the usual exit code for a stop by SIGTERM. WIFEXITED above makes sure the
    // process returned that code itself and was not killed by the signal.
    EXPECT_EQ(WEXITSTATUS(status), 143);
    const auto saved = ReadSaveText(Get(data / "brindlemoor.json"));
    ASSERT_TRUE(saved.data) << saved.error;
    EXPECT_EQ(saved.data->totalGoldAmountNew, 777);
}

TEST_F(SaveFaultsDriver, BadRunOptionsAreRefused) {
    DriverOptions options;
    options.scriptPath = (folder / "script.txt").string();
    Put(options.scriptPath, "wait 1e10\n");
    options.dataDir = data.string();
    std::ostringstream out, err;
    // The driver is called directly because Run hands back only the output lines, while the
    // refusal's reason goes to the error stream.
    EXPECT_EQ(RunHeadlessDriver(options, out, err), 1);
    EXPECT_NE(err.str().find("wait 1e10 is more frames than a run can take"), std::string::npos) << err.str();
}

}  // namespace
