// The player's preferences: kinds of values, the file they live in, and a damaged file.
#include "engine/Prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

using engine::LogLevel;
using engine::Prefs;
using engine::Storage;
namespace fs = std::filesystem;

namespace {

// Runs the preferences against a real folder on disk and checks both what the getters return and
// what prefs.json holds. Each test gets a temporary folder of its own, which SetUp must hand to
// Storage before the first Set call. Prefs and Storage keep static state shared by the tests, so a
// test calls Prefs::Load to drop what is in memory and see what a restart would read. File,
// FileText and Inode look at the file directly, without going through Prefs.
class PrefsFile : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the name has to be a writable array
        // and not a pointer to a literal.
        char name[] = "/tmp/brindle-prefs-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        root = name;
        ASSERT_TRUE(Storage::SetDataFolder(root / "data").ok);
    }
    void TearDown() override {
        // With an error code remove_all does not throw, so a folder that cannot be deleted does
        // not fail a finished test.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    fs::path File() const { return root / "data" / "prefs.json"; }
    std::string FileText() const { return Storage::ReadText(File()).content; }
    // Replacing the file by a new one changes this number, while a file left alone keeps it. That
    // shows whether a write happened even when the text would be the same.
    ino_t Inode() const {
        // Zeroed first, so a file that does not exist gives 0.
        struct stat info {};
        ::stat(File().c_str(), &info);
        return info.st_ino;
    }
    fs::path root;
};

TEST_F(PrefsFile, ValuesSurviveTheNextStartExactly) {
    // Values that text easily loses: the sign of -0.0f, the smallest denormal 1e-45f, both ends of
    // the normal range, and infinities and NaN, for which JSON has no number.
    const float floats[] = {0.1f,
                            1.0f / 3,
                            0.75f,
                            -0.0f,
                            1e-45f,
                            FLT_MAX,
                            FLT_MIN,
                            16777215.0f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    // Keys follow the array index, so f0 is 0.1f and f10 is NaN; the checks of the file's text
    // below rely on that order.
    for (std::size_t i = 0; i < std::size(floats); ++i) Prefs::SetFloat("f" + std::to_string(i), floats[i]);
    Prefs::SetInt("saveIndex", 2);
    Prefs::SetInt("min", std::numeric_limits<int>::min());
    Prefs::SetString("OfflineProgress", "2026-12-27T13:05:00.123+01:00");
    Prefs::SetString("odd", "quote \" slash \\ line\nünïcödé");
    Prefs::SetString("", "an empty key");

    Prefs::Load();  // what the next start reads
    // Bits are compared because NaN never equals itself, and -0.0f == 0.0f would hide a lost sign.
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(Prefs::GetFloat("f" + std::to_string(i))),
                  std::bit_cast<uint32_t>(floats[i]))
            << floats[i];
    EXPECT_EQ(Prefs::GetInt("saveIndex"), 2);
    EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetString("OfflineProgress"), "2026-12-27T13:05:00.123+01:00");
    EXPECT_EQ(Prefs::GetString("odd"), "quote \" slash \\ line\nünïcödé");
    EXPECT_EQ(Prefs::GetString(""), "an empty key");

    // The file reads plainly: 0.1f is written 0.1.
    const nlohmann::json file = nlohmann::json::parse(FileText());
    EXPECT_EQ(file["ints"]["saveIndex"], 2);
    // Widened to double, 0.1f would print as 0.10000000149011612, so this text shows that the
    // short form is written.
    EXPECT_EQ(file["floats"]["f0"].dump(), "0.1");
    EXPECT_EQ(file["floats"]["f10"], "NaN");
    EXPECT_EQ(file["strings"]["OfflineProgress"], "2026-12-27T13:05:00.123+01:00");
}

// A key set as another kind loses its old value, and reading it as a kind it does not hold gives
// the caller's default, never a conversion.
TEST_F(PrefsFile, EachKeyHoldsOneKindOfValue) {
    EXPECT_FALSE(Prefs::HasKey("saveAudio"));
    EXPECT_EQ(Prefs::GetFloat("saveAudio", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::GetInt("saveMusic"), 0);
    EXPECT_EQ(Prefs::GetString("SaveEnglish", "none"), "none");

    Prefs::SetInt("MiniChest", 1);
    EXPECT_TRUE(Prefs::HasKey("MiniChest"));
    EXPECT_EQ(Prefs::GetFloat("MiniChest", -1.0f), -1.0f);  // another kind: the default
    EXPECT_EQ(Prefs::GetString("MiniChest", "x"), "x");
    Prefs::SetFloat("MiniChest", 0.25f);  // replaces the int
    // Gives 7, neither the earlier 1 nor 0 cut from 0.25f, because the int entry is gone.
    EXPECT_EQ(Prefs::GetInt("MiniChest", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("MiniChest"), 0.25f);

    Prefs::SetString("SaveEnglish", "1");
    Prefs::DeleteKey("MiniChest");
    Prefs::DeleteKey("never set");
    EXPECT_FALSE(Prefs::HasKey("MiniChest"));
    // Reading again proves that the deletion reached the file and not just memory.
    Prefs::Load();
    EXPECT_FALSE(Prefs::HasKey("MiniChest"));
    EXPECT_EQ(Prefs::GetString("SaveEnglish"), "1");

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("SaveEnglish"));
    Prefs::Load();
    EXPECT_FALSE(Prefs::HasKey("SaveEnglish"));
}

// Every change reaches the file at once; setting the value a key already has writes nothing.
TEST_F(PrefsFile, ChangesAreWrittenAtOnceAndOnlyWhenTheyChangeSomething) {
    Prefs::SetFloat("saveAudio", 0.8f);
    EXPECT_EQ(nlohmann::json::parse(FileText())["floats"]["saveAudio"].dump(), "0.8");
    const ino_t written = Inode();
    Prefs::SetFloat("saveAudio", 0.8f);
    Prefs::DeleteKey("absent");
    EXPECT_EQ(Inode(), written);
    Prefs::SetFloat("saveAudio", 0.7f);
    EXPECT_NE(Inode(), written);
    EXPECT_EQ(fs::directory_iterator(root / "data")->path().filename(), "prefs.json");  // no temporaries
}

// One bad entry rejects the whole file: Load keeps its bytes under another name, logs a single
// error and leaves no values.
TEST_F(PrefsFile, DamagedFileIsMovedAsideAndReported) {
    // Among the numbers, 3000000000 is above the int maximum 2147483647, and 1e300 is a valid
    // double but beyond FLT_MAX.
    const struct {
        const char* content;
        const char* reason;
    } cases[] = {
        {"{\"ints\": {\"saveIndex\": 2", "not JSON"},
        {"", "not JSON"},
        {"[1, 2]", "not a JSON object"},
        {"{\"ints\": []}", "section \"ints\" is not an object"},
        {"{\"colours\": {}}", "unknown section \"colours\""},
        {"{\"ints\": {\"saveIndex\": \"2\"}}", "int \"saveIndex\" is not a 32-bit integer"},
        {"{\"ints\": {\"saveIndex\": 3000000000}}", "int \"saveIndex\" is not a 32-bit integer"},
        {"{\"ints\": {\"saveIndex\": 2.5}}", "int \"saveIndex\" is not a 32-bit integer"},
        {"{\"floats\": {\"saveAudio\": 1e300}}", "float \"saveAudio\" is not a float"},
        {"{\"strings\": {\"SaveEnglish\": 1}}", "string \"SaveEnglish\" is not a text"},
    };
    for (const auto& c : cases) {
        // Clears away what the previous case left, so the content check below can only see this
        // case's file. On the first pass there is nothing to remove, which is no error.
        fs::remove(root / "data" / "prefs.json.unreadable");
        ASSERT_TRUE(Storage::WriteAtomic(File(), c.content).ok);
        // Must exist before Load to catch its message; a new one for each case keeps their errors
        // apart.
        engine::LogCapture log;
        Prefs::Load();
        EXPECT_FALSE(Prefs::HasKey("saveIndex")) << c.content;
        const std::string aside = File().string() + ".unreadable";
        EXPECT_EQ(log.Texts(LogLevel::Error),
                  std::vector<std::string>{"The preferences file " + File().string() + " is unreadable (" +
                                           c.reason + "); it was moved to " + aside +
                                           " and the preferences start empty"})
            << c.content;
        EXPECT_EQ(Storage::ReadText(aside).content, c.content);
        EXPECT_FALSE(Storage::Exists(File()));
    }
    // The next change writes a fresh file.
    Prefs::SetInt("saveIndex", 1);
    Prefs::Load();
    EXPECT_EQ(Prefs::GetInt("saveIndex"), 1);
}

// Changing the folder is enough to change the preferences, with no call to Load: "data" keeps 1
// while "other" holds 2.
TEST_F(PrefsFile, EachDataFolderHasItsOwnPreferences) {
    Prefs::SetInt("saveIndex", 1);
    ASSERT_TRUE(Storage::SetDataFolder(root / "other").ok);
    EXPECT_FALSE(Prefs::HasKey("saveIndex"));
    Prefs::SetInt("saveIndex", 2);
    ASSERT_TRUE(Storage::SetDataFolder(root / "data").ok);
    EXPECT_EQ(Prefs::GetInt("saveIndex"), 1);
    EXPECT_TRUE(Storage::Exists(root / "other" / "prefs.json"));
}

TEST_F(PrefsFile, FailedWriteIsLoggedAndTheValueKept) {
    Prefs::SetInt("saveIndex", 1);
    engine::LogCapture log;
    // Armed after the first write, so prefs.json already holds 1 when the next one fails.
    Storage::InjectWriteFault(Storage::WriteFault{5, Storage::WriteFaultKind::Fail});
    Prefs::SetInt("saveIndex", 2);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Could not save the preferences: Could not write " + File().string() +
                                       ": No space left on device"});
    EXPECT_EQ(Prefs::GetInt("saveIndex"), 2);
    // Memory and file now differ: the getter gives 2, the file still says 1.
    EXPECT_EQ(nlohmann::json::parse(FileText())["ints"]["saveIndex"], 1);  // the old file, whole

    // The fault is spent by now, so Save succeeds and brings the value kept in memory to the file,
    // as the reload confirms.
    EXPECT_TRUE(Prefs::Save().ok);
    Prefs::Load();
    EXPECT_EQ(Prefs::GetInt("saveIndex"), 2);
}

}  // namespace
