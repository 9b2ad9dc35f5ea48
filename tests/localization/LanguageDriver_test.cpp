// tests/localization/LanguageDriver_test.cpp — the language run from a script, as from outside:
// a first start speaks English, a language button changes the choice, and the next run starts
// in the language chosen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "localization/Localization.h"
#include "scene/HeadlessDriver.h"
#include "tests/support/TextLines.h"

namespace {

using testsupport::Lines;

struct LanguageDriver : ::testing::Test {
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "brindlemoor-language-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::vector<std::string> Run(const char* name, const std::string& text) {
        const auto script = folder / name;
        std::ofstream(script) << text;
        DriverOptions options;
        options.scriptPath = script.string();
        options.dataDir = (folder / "data").string();
        options.seed = 3;
        std::ostringstream out, err;
        EXPECT_EQ(RunHeadlessDriver(options, out, err), 0) << err.str();
        EXPECT_EQ(err.str(), "");
        return Lines(out.str());
    }

    std::filesystem::path folder;
};

TEST_F(LanguageDriver, TheChoiceMadeInOneRunIsTheLanguageOfTheNext) {
    const auto first = Run("first.txt",
                           "frames 2\n"
                           "get Localization.EnglishLanguageChosen\n"
                           "get Localization.numberNamesShort[7]\n"
                           "get Localization.FortressOfWealthUnlocked\n"
                           "text topActiveDamage\n"
                           "invoke KoreanLanguageButton\n"
                           "get Localization.EnglishLanguageChosen\n"
                           "get Localization.KoreanLanguageChosen\n"
                           "quit\n");
    EXPECT_EQ(first, (std::vector<std::string>{"1", " OCT", "Fortress of Wealth Unlocked", "1 Active damage",
                                               "0", "1"}));

    // A new process starts with no language: only the stored choice can bring Korean back.
    Localization::KoreanLanguageChosen = 0;
    const auto second = Run("second.txt",
                            "frames 2\n"
                            "get Localization.EnglishLanguageChosen\n"
                            "get Localization.KoreanLanguageChosen\n"
                            "quit\n");
    EXPECT_EQ(second, (std::vector<std::string>{"0", "1"}));
}

}  // namespace
