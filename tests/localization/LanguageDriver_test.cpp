// tests/localization/LanguageDriver_test.cpp — the language run from a script, as from outside:
// a first start speaks English, a language button changes the choice, and the next run starts
// in the language chosen.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>

#include "localization/Localization.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/DriverScript.h"
#include "tests/support/TextLines.h"

namespace {

using testsupport::Lines;

// The runs of one test share two kinds of state: the temporary folder, where the stored choice
// lives on from run to run, and the game's static fields, which stay in this process. A test that
// wants a second first start must therefore clear both by hand, the folder's "data" part and the
// flags it has set.
struct LanguageDriver : ::testing::Test {
    void SetUp() override {
        folder = testsupport::MakeTempFolder("language");
        // A fatal check here makes gtest skip the test body, so no script is played without a
        // folder.
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Plays one script in the shared folder and hands back its output cut into lines. Each "text"
    // or "get" in a script gives one line, while "frames", "invoke" and "quit" give none, so an
    // expected list has to follow the order of the reads. The checks are non-fatal: after a failed
    // run the caller still gets whatever lines there were.
    std::vector<std::string> Run(const char* name, const std::string& text, bool desktop = false) {
        DriverOptions options;
        options.seed = 3;
        options.desktop = desktop;
        const auto run = testsupport::PlayScript(folder, name, text, options);
        EXPECT_EQ(run.rc, 0) << run.err;
        EXPECT_EQ(run.err, "");
        return Lines(run.out);
    }

    std::filesystem::path folder;
};

TEST_F(LanguageDriver, TheChoiceMadeInOneRunIsTheLanguageOfTheNext) {
    // The folder is still empty, so this run has no stored choice to follow. The flags are read on
    // both sides of the button press, which shows that English goes to 0 in the same step that
    // takes Korean to 1.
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
    // The "data" folder is left in place on purpose, as it carries the Korean choice over. The
    // English flag needs no reset beforehand, because the button press of the first run already
    // took it to 0.
    const auto second = Run("second.txt",
                            "frames 2\n"
                            "get Localization.EnglishLanguageChosen\n"
                            "get Localization.KoreanLanguageChosen\n"
                            "quit\n");
    EXPECT_EQ(second, (std::vector<std::string>{"0", "1"}));
}

// The fixed labels as a player reads them, a line break shown as "\n".
TEST_F(LanguageDriver, TheScreensLabelsReadAsTheEnglishTableWritesThem) {
    // No language button is pressed, so these are the labels as the start itself writes them.
    const std::string script =
        "frames 2\n"
        "text welcomeBack\n"
        "text enchantedHammer_text\n"
        "text youCanAlsoHoldDown_text\n"
        "text lockedPrestige_text[88]\n"
        "text activeDamageACTIVE_text\n"
        "text active1XButtonText\n"
        "text playGame\n"
        "text developerInfo_text\n"
        "quit\n";
    // On the phone layout the two titles break over two lines and the hint about holding a key is
    // empty. The doubled backslash stands for the two characters the script prints for a break,
    // which keeps every label on one output line.
    EXPECT_EQ(Run("phone.txt", script),
              (std::vector<std::string>{"WELCOME\\nBACK!", "Enchanted\\nHammer", "", "LOCKED", "ACTIVE", "X1",
                                        "PLAY", "Brindlemoor is developed by: Elsie Brannock"}));
    // One process runs both: the phone flag of the first run stays set until cleared.
    PlaceMobileButtons::isMobile = false;
    // Without this the second run would find the choice stored by the first and would no longer be
    // a first start.
    std::filesystem::remove_all(folder / "data");
    // Only the first three values differ from the phone list: the titles lose their break and the
    // key hint appears. The other five are the same on both layouts.
    EXPECT_EQ(Run("desktop.txt", script, true),
              (std::vector<std::string>{
                  "WELCOME BACK!", "Enchanted Hammer", "You can also hold down LEFT CONTROL to purchase MAX",
                  "LOCKED", "ACTIVE", "X1", "PLAY", "Brindlemoor is developed by: Elsie Brannock"}));
}

// Japanese writes one value per label on every device.
TEST_F(LanguageDriver, AfterTheJapaneseButtonTheLabelsReadJapanese) {
    // The labels are read straight after the press with no frame in between, so the button call
    // itself has to have written them.
    const std::string script =
        "frames 2\n"
        "invoke JapaneseLanguageButton\n"
        "text welcomeBack\n"
        "text enchantedHammer_text\n"
        "text keepText_text\n"
        "text lockedPrestige_text[88]\n"
        "text activeDamageACTIVE_text\n"
        "text reinforcedHover_text\n"
        "text skullDropChance_text\n"
        "text developerInfo_text\n"
        "quit\n";
    // One list serves both layouts, so the breaks in the third value must appear on desktop too.
    // The drop chance keeps its decimal comma and its colour tag, since the script prints the
    // label's raw text.
    const std::vector<std::string> japanese = {"おかえりなさい!",
                                               "魔法のハンマー",
                                               "-プレステージアップグレード\\n-珍しい宝物\\n-実績",
                                               "ロックされた",
                                               "アクティ",
                                               "強化チェスト",
                                               "0,0278%<color=white>ドロップチャンス",
                                               "Brindlemoorの開発者：Elsie Brannock"};
    EXPECT_EQ(Run("phone.txt", script), japanese);
    PlaceMobileButtons::isMobile = false;
    std::filesystem::remove_all(folder / "data");
    // Together with the removed data this takes away what the phone run left behind, so the
    // desktop run has to reach Japanese through its own button press.
    Localization::JapaneseLanguageChosen = 0;
    EXPECT_EQ(Run("desktop.txt", script, true), japanese);
    // The flag is static and would otherwise still be 1 when a later test in this process starts.
    Localization::JapaneseLanguageChosen = 0;
}

// After the Chinese button, the same labels read as the Chinese table writes them, on either
// layout alike.
TEST_F(LanguageDriver, TheChineseButtonWritesTheChineseTable) {
    // Eleven labels and one flag are read, one frame after the press. The last read ties the words
    // on screen to the flag of the language.
    const std::string script =
        "frames 2\n"
        "invoke ChineseLanguageButton\n"
        "frames 1\n"
        "text welcomeBack\n"
        "text enchantedHammer_text\n"
        "text youCanAlsoHoldDown_text\n"
        "text lockedPrestige_text[88]\n"
        "text unlockedPrestige_text[0]\n"
        "text activeDamageACTIVE_text\n"
        "text active1XButtonText\n"
        "text total1TrillionGold_text\n"
        "text keepText_text\n"
        "text purpleRupee_text\n"
        "text developerInfo_text\n"
        "get Localization.ChineseLanguageChosen\n"
        "quit\n";
    // Unlike in English, the hint about holding a key has words on the phone layout as well, which
    // is why one list can serve both runs.
    const std::vector<std::string> chinese = {"欢迎回来!",
                                              "附魔锤子",
                                              "您还可以按住左控制键购买最大数量",
                                              "封锁",
                                              "已解锁",
                                              "主动伤害",
                                              "X1",
                                              "拥有总计1兆个金币",
                                              "-声望升级\\n-稀有宝物\\n-成就",
                                              "紫色盧比",
                                              "《Brindlemoor》由 Elsie Brannock 开发",
                                              "1"};
    EXPECT_EQ(Run("phone.txt", script), chinese);
    PlaceMobileButtons::isMobile = false;
    // With the stored choice gone, the desktop run cannot simply start in Chinese; the press has
    // to bring the table in again.
    std::filesystem::remove_all(folder / "data");
    EXPECT_EQ(Run("desktop.txt", script, true), chinese);
}

// After the Russian button, the labels read as the Russian table writes them, on either layout.
TEST_F(LanguageDriver, TheRussianButtonWritesTheRussianTable) {
    const std::string script =
        "frames 2\n"
        "invoke RussianLanguageButton\n"
        "frames 1\n"
        "text welcomeBack\n"
        "text enchantedHammer_text\n"
        "text youCanAlsoHoldDown_text\n"
        "text lockedPrestige_text[88]\n"
        "text activeDamageACTIVE_text\n"
        "text active1XButtonText\n"
        "text keepText_text\n"
        "text goldenTouchBuff\n"
        "text developerInfo_text\n"
        "get Localization.RussianLanguageChosen\n"
        "quit\n";
    // The key name stays in Latin letters inside the Russian hint, and the colour tag of the buff
    // line has no closing tag. Both are compared exactly as the label holds them.
    const std::vector<std::string> russian = {"С ВОЗВРАЩЕНИЕМ!",
                                              "ЗАЧАРОВАННЫЙ МОЛОТ",
                                              "Вы также можете удерживать LEFT CONTROL, чтобы купить МАКС",
                                              "ЗАБЛОКИРОВАНО",
                                              "АКТИВНЫЙ",
                                              "X1",
                                              "- Престижные улучшения\\n- Редкие сокровища\\n- Достижения",
                                              "<color=yellow>+6-10 ВЫПАДЕНИЕ ЗОЛОТОЙ МОНЕТЫ",
                                              "Brindlemoor разработан: Elsie Brannock",
                                              "1"};
    EXPECT_EQ(Run("phone.txt", script), russian);
    PlaceMobileButtons::isMobile = false;
    std::filesystem::remove_all(folder / "data");
    EXPECT_EQ(Run("desktop.txt", script, true), russian);
}

// The shop entries and the damage panel compose their lines from the table themselves; a language
// button must bring them over too, not leave them in the old language until the next purchase.
TEST_F(LanguageDriver, TheShopAndDamagePanelLinesFollowTheLanguageButton) {
    struct Case {
        const char* button;
        // Kept as a pointer so that the loop can put the flag back to 0 once the case is done.
        int* flag;
        std::vector<std::string> lines;  // lock pick level, hammer owned, active and passive price
    };
    // Blanks and colons belong to each table: the Japanese level line joins word and number, while
    // the Korean one parts them.
    const Case cases[] = {
        {"JapaneseLanguageButton",
         &Localization::JapaneseLanguageChosen,
         {"レベル1", "所有:0", "価格: 5ゴールド", "価格: 10ゴールド"}},
        {"RussianLanguageButton",
         &Localization::RussianLanguageChosen,
         {"УРОВЕНЬ 1", "В наличии: 0", "ЦЕНА: 5 ЗОЛОТО", "ЦЕНА: 10 ЗОЛОТО"}},
        {"KoreanLanguageButton",
         &Localization::KoreanLanguageChosen,
         {"레벨 1", "소유 중: 0", "가격: 5골드", "가격: 10골드"}},
    };
    // This block is put into the script three times. Its order is the order of Case::lines and of
    // the English list, so a read added here needs a value in each of them and a new line count
    // below.
    const std::string read =
        "text SpecialUpgradesButtons.lockPickLevelText\n"
        "text SpecialUpgradesButtons.hammerCountText\n"
        "text activeDamagePriceText\n"
        "text passiveDamagePriceText\n";
    // The values of a new game: level 1, no hammer owned, prices 5 and 10. They hold only because
    // each run starts on cleared data.
    const std::vector<std::string> english = {"Lvl 1", "Owned: 0", "PRICE: 5 GOLD", "PRICE: 10 GOLD"};
    for (const bool desktop : {false, true}) {
        for (const Case& c : cases) {
            // Back to English as well: the lines follow every switch, not only the first.
            const std::string script = "frames 40\n" + read + "invoke " + c.button + "\nframes 2\n" + read +
                                       "invoke EnglishLanguageButton\nframes 2\n" + read + "quit\n";
            const auto out = Run("lines.txt", script, desktop);
            // Three reads of four lines make 12. The check is fatal because the slices below would
            // run past the end of a shorter list.
            ASSERT_EQ(out.size(), 12u) << c.button << " desktop " << desktop;
            const std::vector<std::string> before(out.begin(), out.begin() + 4);
            const std::vector<std::string> switched(out.begin() + 4, out.begin() + 8);
            const std::vector<std::string> back(out.begin() + 8, out.end());
            EXPECT_EQ(before, english) << c.button << " desktop " << desktop;
            EXPECT_EQ(switched, c.lines) << c.button << " desktop " << desktop;
            EXPECT_EQ(back, english) << c.button << " desktop " << desktop;
            // From here to the end of the loop body the flags and the stored choice are cleared,
            // so each of the six runs begins as a first start in English.
            PlaceMobileButtons::isMobile = false;
            *c.flag = 0;
            Localization::EnglishLanguageChosen = 0;
            std::filesystem::remove_all(folder / "data");
        }
    }
}

}  // namespace
