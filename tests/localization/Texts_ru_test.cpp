// tests/localization/Texts_ru_test.cpp — Russian: the words the switch writes with their blanks
// and word order around numbers, the looks of the computed labels, and the words reaching the
// number formatter and the screen in the running game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chests/UnlockChests.h"
#include "core/TotalGoldAmount.h"
#include "engine/NumberFormat.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "localization/Localization.h"
#include "loot/SpawnRewards.h"
#include "prestige/PlayerLevel.h"
#include "tests/support/ComputedLabels.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LanguageChecks.h"
#include "tests/support/LanguageTables.h"
#include "treasures/RareTreasures.h"

namespace {

using testsupport::GameHarness;

TEST(RussianTable, GivesEveryStringButTheOneRussianLeavesAndEverySize) {
    const LanguageTexts& ru = RussianTexts();
    const std::vector<std::string> missing = testsupport::UnwrittenFields(ru);
    // An exact match keeps the exemption to this single field: another string without Russian text
    // makes the list longer, and a text for this one empties it.
    EXPECT_EQ(missing, std::vector<std::string>{"tDropChanceJapChiKor"});
}

TEST(RussianTable, ValuesKeepTheirBlanksTagsAndWordOrder) {
    // Set ahead of the write on purpose: the Russian table has no text for this field, and the
    // last row below proves that the write leaves the old value standing.
    Localization::tDropChanceJapChiKor = "kept";
    Localization::WriteTextTable(RussianTexts());
    // Russian splits some phrases the other way round from Japanese: the chest's words stand
    // before its number, so chestNumber holds "Сундук № " and chestNO is empty. The blanks at the
    // edges are part of the values, since they separate the words from the numbers.
    const std::pair<const std::string&, const char*> cases[] = {
        {Localization::clickDamage, " урона за клик "},
        {Localization::gold, " ЗОЛОТО"},
        {Localization::NOdot, "№."},
        {Localization::chestNumber, "Сундук № "},
        {Localization::chestNO, ""},
        {Localization::reinforcedChestChance1, ""},
        {Localization::reinforcedChestChance2, " Шанс Укреплённого Сундука"},
        {Localization::equippedNONE, "Экипирован ="},
        {Localization::cursor1Equipped, "Экипирован = <color=green>ЛЕГКОЕ КАСАНИЕ"},
        {Localization::cursor21Equipped, "Экипирован =<color=green>ИНФЕРНАЛЬНЫЙ КУЛАК"},
        {Localization::chooseChickenBuff, "<color=green>КЛИКНИТЕ ПО КУРИЦЕ, ЧТОБЫ ВЫБРАТЬ БАФФ"},
        {Localization::TROPHY, "ТРОФЕЙ"},
        {Localization::BRICK, "кирпич"},
        {Localization::YOU_FOUND_A_TROPHY, "ВЫ НАШЛИ ТРОФЕЙ!"},
        {Localization::WoodenChest, "Деревянный Сундук"},
        {Localization::TimberwoodChestUnlocked, "Тимбервудский Сундук Открыт"},
        {Localization::ExquisiteAzureRadianceChestUnlocked, "Изысканный Сундук Лазурного Сияния Открыт"},
        {Localization::doubleInValue, " шанс удвоить свою стоимость"},
        {Localization::quartsGained, "Полученный Кварц имеет "},
        {Localization::goldCoins5xDropped, "Выпало 5X золотых монет: "},
        {Localization::upgradeMax, "УЛУЧШЕНИЕ (МАКС)"},
        {Localization::tDropChanceJapChiKor, "kept"},
    };
    // One side is a std::string, so the comparison is by content, blanks included, and a mismatch
    // does not stop the remaining rows.
    for (const auto& [field, value] : cases) EXPECT_EQ(field, value);
    // Every statistics caption ends in a colon and one blank.
    for (const std::string& caption : Localization::statisticsCaptions) {
        // The next two checks count back from the end, and on a shorter caption the unsigned
        // subtraction would wrap round. The assertion ends the test before that can happen.
        ASSERT_GE(caption.size(), 3u);
        // Two closing blanks fail here as well, because the last two characters would then both be
        // blanks instead of a colon and a blank.
        EXPECT_EQ(caption.substr(caption.size() - 2), ": ") << caption;
        // This looks at the byte just before the colon. After a Cyrillic letter it is the tail of
        // a multi-byte character, which can't equal a blank, so only a real blank before the colon
        // fails.
        EXPECT_NE(caption[caption.size() - 3], ' ') << caption;
    }
    // Sizes go by treasure, whatever order the names are listed in.
    EXPECT_EQ(Localization::skullSize, 14.5f);
    EXPECT_EQ(Localization::trophySize, 25);
    EXPECT_EQ(Localization::demonicSwordSize, 15);
    // Unlike 14.5, the value 14.3 has no exact binary form, so the f suffix matters: a float field
    // would not equal the double 14.3. The same goes for 22.8 and 14.7 below.
    EXPECT_EQ(Localization::soulGemSize, 14.3f);
    EXPECT_EQ(Localization::brickSize, 22.8f);
    EXPECT_EQ(Localization::rubberChickenSize, 14.7f);
}

TEST(RussianTable, NumberNamesReachTheFormatter) {
    Localization::WriteTextTable(RussianTexts());
    // Russian has separate short and long names, the short one joined directly and the long one
    // after a blank. Past 1e72 there is no further name, so 2e75 is divided by 1e72 and shows as
    // 2000 of the last step.
    testsupport::ExpectNumberNames({
        {2.5e6, "2.5Млн", "2.5 Миллион"},
        {3e9, "3Млрд", "3 Миллиард"},
        {1.5e45, "1.5Квтрдцлн", "1.5 Кваттуордециллион"},
        {1e72, "1Тревгнтлн", "1 Тревигинтиллион"},
        {2e75, "2000Тревгнтлн", "2000 Тревигинтиллион"},  // the last step stays the last
    });
}

// The computed labels, on a small scene with a label of each.
struct RussianSwitch : testsupport::ComputedLabelsScene {
    RussianSwitch()
        : ComputedLabelsScene(
              {{&Localization::soulGem_text, "soulGem_text"}, {&Localization::brick_text, "brick_text"}}) {}
};

TEST_F(RussianSwitch, WritesTheComputedLabelsInRussian) {
    h.Frames(1);
    // The two states lie on either side of each choice. 199 points give a red price and 200 a
    // green one; level 0 gives +1 and level 5 gives +2; 0 gives a chance of 0.017% and 39 gives 40
    // times that, 0.68%. The key-and-chest line reports success only when both closing flags are
    // 1.
    const PrestigeWords states[] = {
        {199, 0, 0, 1, 0, "ЦЕНА = <color=red>200 ОЧКОВ НАВЫКА", "Найдите ключ и сундук престижа",
         "0.017% шанс выпадения ключа престижа", "0.017% шанс выпадения сундука престижа",
         "Следующий уровень = <color=green>+1<color=white> очков навыка", "УРОВЕНЬ 0"},
        {200, 5, 39, 1, 1, "ЦЕНА = <color=green>200 ОЧКОВ НАВЫКА", "Вы нашли ключ и сундук престижа!",
         "0.68% шанс выпадения ключа престижа", "0.68% шанс выпадения сундука престижа",
         "Следующий уровень = <color=green>+2<color=white> очков навыка", "УРОВЕНЬ 5"},
    };
    // The second state is switched on top of the first one's screen, so every computed text must
    // be replaced, not merely filled in once.
    for (const PrestigeWords& words : states) {
        // The level text differs between the states, so a failure message tells which of them was
        // running.
        SCOPED_TRACE(words.levelText);
        RareTreasures::brickFound = 1;
        RareTreasures::soulGemFound = 0;
        // The switch is called directly here, without a button, so this test covers the label
        // writing apart from the input.
        SwitchAndExpect(words, &Localization::RussianLanguage);
        EXPECT_EQ(testsupport::StoredLanguageKeys(), (std::vector<int>{0, 1, 0, 0, 0}));
        EXPECT_EQ(Localization::RussianLanguageChosen, 1);
        EXPECT_EQ(Localization::EnglishLanguageChosen, 0);
        EXPECT_EQ(loc->brick_text->text(), "кирпич");
        EXPECT_EQ(loc->soulGem_text->text(), "scene text");  // not found: only the look

        // Russian mixes several fonts, and the chest price and health labels take robotoBold
        // instead of a Russian one. The sizes 22.8 and 14.3 are the brickSize and soulGemSize of
        // the table.
        ExpectLooks({
            {loc->price200SkillPoints_text, "russian_SemiBold 12.6"},
            {loc->findThePrestigeKeyAncChest_text, "russianNonoBoldOutLine 14"},
            {loc->prestigeKeyDropChance_text, "russianLight 17"},
            {loc->prestigeChestDropChance_text, "russianLight 17"},
            {loc->nextLeveEqualSkillPoints_text, "russian_SemiBold 39"},
            {loc->levelText_text, "russianNono_Medium 36"},
            {loc->brick_text, "russianNono_Bold 22.8"},
            {loc->soulGem_text, "russianNono_Bold 14.3"},
            {loc->chestPrice_text, "robotoBold 25"},
            {loc->chestHP_text, "robotoBold 34"},
        });
        // The name labels, found or not, and the key-and-chest line bring their lines closer.
        EXPECT_EQ(loc->brick_text->lineSpacing(), -50);
        EXPECT_EQ(loc->soulGem_text->lineSpacing(), -50);
        EXPECT_EQ(loc->findThePrestigeKeyAncChest_text->lineSpacing(), -40);
        // A label whose spacing must stay at zero shows that the tightening is limited to chosen
        // labels and not applied to the whole screen.
        EXPECT_EQ(loc->prestigeKeyDropChance_text->lineSpacing(), 0);
    }
}

TEST(RussianInTheGame, TheRussianButtonReachesTheTopBarAndTheChestPanel) {
    GameHarness game;
    game.StartGame();
    game.Get<engine::Button>("RussianLanguageButton").Invoke();
    EXPECT_EQ(Localization::RussianLanguageChosen, 1);
    EXPECT_EQ(Localization::EnglishLanguageChosen, 0);
    // In Russian both damage lines have a blank between number and words, and the test reads them
    // straight after the press, with no frame asked for in between.
    EXPECT_EQ(game.Text("topActiveDamage"), "1 Активного Урона");
    EXPECT_EQ(game.Text("topPassiveDamage"), "0 УВС");
    EXPECT_EQ(game.Text("Canvas/chestInfoArea/chestName"), "Деревянный Сундук");
}

}  // namespace
