// tests/localization/Texts_ja_test.cpp — Japanese: the words the switch writes, their blanks and
// word order where they meet numbers, the looks of the computed labels, and the words reaching
// the top bar, the chest panel and the number formatter in the running game.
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

// The expected list is compared whole, so the test fails in both directions: when a string added
// later has no Japanese text, and when the one exempt field is given a text after all.
TEST(JapaneseTable, GivesEveryStringButTheOneJapaneseLeavesAndEverySize) {
    const LanguageTexts& ja = JapaneseTexts();
    const std::vector<std::string> missing = testsupport::UnwrittenFields(ja);
    EXPECT_EQ(missing, std::vector<std::string>{"tDropChanceJapChiKor"});
}

TEST(JapaneseTable, ValuesKeepTheirBlanksTagsAndWordOrder) {
    // The marker has to be set before the table is written. The table gives no text for this
    // field, so the last row below finds "kept" only if the writer skips such fields instead of
    // blanking them.
    Localization::tDropChanceJapChiKor = "kept";
    Localization::WriteTextTable(JapaneseTexts());
    // Each row holds a reference to the static string, not a copy, so the loop reads the field
    // itself. An empty expected text is a real value here: Japanese puts nothing in that place,
    // and the words on the other side of the number carry the meaning.
    const std::pair<const std::string&, const char*> cases[] = {
        {Localization::price, "価格: "},
        {Localization::gold, "ゴールド"},
        {Localization::NOdot, ""},
        {Localization::chestNumber, "チェスト"},
        {Localization::chestNO, "号"},
        {Localization::reinforcedChestChance2, ""},
        {Localization::prestieChestKey1, ""},
        {Localization::equippedNONE, "装備="},
        {Localization::cursor21Equipped, "装備=<color=green>インフェルノ-フィスト"},
        {Localization::chooseChickenBuff, "<color=green>バフを選択するには、鶏をクリックしてください"},
        {Localization::VICTORY_MEDAL, "ビクトリーメダルL"},
        {Localization::YOU_FOUND_A_100X_GOLD_COIN, "あなたは100倍の金貨を見つけました！"},
        {Localization::TimberwoodChestUnlocked, "ティンバーウッドチェストのロック解除"},
        {Localization::SequoiaChestUnlocked, "セコイア-チェストのロック解除"},
        {Localization::ExquisiteAzureRadianceChestUnlocked, "絶妙な紺碧の輝きの胸のロック解除"},
        {Localization::tDropChanceRussAndEng, "%胸から落ちる確率"},
        {Localization::quartsGained, "獲得したクォーツは、値が倍増する"},
        {Localization::goldCoinsDropped, "ドロップした金貨: "},
        {Localization::goldCoins5xDropped, "ドロップした5X金貨:  "},
        {Localization::goldCoins100xDropped, "ドロップした100X金貨： "},
        {Localization::upgradeMax, "アップグレード（最大）"},
        {Localization::tDropChanceJapChiKor, "kept"},
    };
    for (const auto& [field, value] : cases) EXPECT_EQ(field, value);
    // Sizes go by treasure, whatever order the names are listed in.
    EXPECT_EQ(Localization::skullSize, 18);
    EXPECT_EQ(Localization::trophySize, 25);
    EXPECT_EQ(Localization::demonicSwordSize, 27);
    EXPECT_EQ(Localization::explorerBackpackSize, 12);
    EXPECT_EQ(Localization::brickSize, 30);
}

TEST(JapaneseTable, NumberNamesReachTheFormatter) {
    Localization::WriteTextTable(JapaneseTexts());
    // Each row gives the amount, then the short form, then the long form. Japanese uses the same
    // word for both and only the blank differs: 2.5e6 is 2.5 millions, so "2.5百万" short and "2.5
    // 百万" long.
    testsupport::ExpectNumberNames({
        {2.5e6, "2.5百万", "2.5 百万"},
        {2.5e18, "2.5京", "2.5 京"},  // the word names the step, not the power
        {1.5e63, "1.5𥝱", "1.5 𥝱"},
        {2e72, "2京𥝱𥝱", "2 京𥝱𥝱"},
    });
}

// The computed labels, on a small scene with a label of each.
struct JapaneseSwitch : testsupport::ComputedLabelsScene {
    // Two treasure labels are enough to cover both outcomes of a switch: the test marks the brick
    // as found and the soul gem as not found.
    JapaneseSwitch()
        : ComputedLabelsScene(
              {{&Localization::soulGem_text, "soulGem_text"}, {&Localization::brick_text, "brick_text"}}) {}
};

TEST_F(JapaneseSwitch, WritesTheComputedLabelsInJapaneseWordOrder) {
    h.Frames(1);
    RareTreasures::brickFound = 1;
    RareTreasures::soulGemFound = 0;
    // The leading numbers decide the texts. 199 is below the price of 200, so the price is red;
    // level 5 gives +2; 39 gives 0.017% times 40, which is 0.68%. The last two are 1 and 0, and
    // the line still says to search, because it changes only when both are 1.
    SwitchAndExpect(
        {199, 5, 39, 1, 0, "価格= <color=red>200ポイント", "プレステージキーとプレステージチェストを探す",
         "プレステージキードロップチャンス0.68%", "0.68%プレステージチェストドロップチャンス",
         "次のレベル=+<color=green>+2<color=white>スキルポイント", "レベル5"},
        &Localization::JapaneseLanguage);
    // Comparing all five keys also catches a second language left marked as chosen beside the
    // third, which is the Japanese one.
    EXPECT_EQ(testsupport::StoredLanguageKeys(), (std::vector<int>{0, 0, 1, 0, 0}));
    EXPECT_EQ(loc->brick_text->text(), "レンガ");
    EXPECT_EQ(loc->soulGem_text->text(), "scene text");  // not found yet: only the look

    // Each look is the font's name and the size. The brick's 30 is the size the table test reads
    // from brickSize, and the soul gem is restyled although its text stayed untouched.
    ExpectLooks({
        {loc->price200SkillPoints_text, "japaneseSemiBold 12.6"},
        {loc->findThePrestigeKeyAncChest_text, "japaneseBoldOutline 14"},
        {loc->prestigeKeyDropChance_text, "japaneseBoldOutline 16"},
        {loc->prestigeChestDropChance_text, "japaneseBoldOutline 16"},
        {loc->nextLeveEqualSkillPoints_text, "japaneseSemiBold 55"},
        {loc->levelText_text, "japaneseMedium 36"},
        {loc->brick_text, "japaneseBold 30"},
        {loc->soulGem_text, "japaneseBold 22"},
        {loc->chestPrice_text, "japaneseBold 25"},
        {loc->chestHP_text, "japaneseBold 34"},
    });
}

TEST(JapaneseInTheGame, TheJapaneseButtonReachesTheTopBarAndTheChestPanel) {
    GameHarness game;
    game.StartGame();
    // The switch starts from the button, so its wiring to the language change is tested too, not
    // just the change itself.
    game.Get<engine::Button>("JapaneseLanguageButton").Invoke();
    EXPECT_EQ(Localization::JapaneseLanguageChosen, 1);
    EXPECT_EQ(Localization::EnglishLanguageChosen, 0);
    // The test asks for no frame between the press and these reads, so the labels must be current
    // as soon as the press returns. The active damage word follows its number directly, while the
    // passive one keeps a blank.
    EXPECT_EQ(game.Text("topActiveDamage"), "1アクティブダメージ");
    EXPECT_EQ(game.Text("topPassiveDamage"), "0 ダメージ/秒");
    EXPECT_EQ(game.Text("Canvas/chestInfoArea/chestName"), "木製チェスト");
}

}  // namespace
