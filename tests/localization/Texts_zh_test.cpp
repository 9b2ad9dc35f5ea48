// tests/localization/Texts_zh_test.cpp — Chinese: every word of the table is given, the words
// keep their blanks, tags and word order where they meet numbers, the number names reach the
// formatter, and the computed labels take the Chinese font and words from the game's state.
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

TEST(ChineseTable, GivesEveryStringButTheOneNoLanguageUsesAndEverySize) {
    const LanguageTexts& zh = ChineseTexts();
    const std::vector<std::string> missing = testsupport::UnwrittenFields(zh);
    EXPECT_EQ(missing, std::vector<std::string>{"tDropChanceJapChiKor"});
    EXPECT_EQ(zh.levelTextWord, std::string("等级 "));
}

// The Chinese button in the running game: the stored choice, the words the readers join with
// numbers, and the number names at the formatter.
TEST(ChineseInTheGame, TheChineseButtonWritesTheTableAndNamesBigNumbers) {
    GameHarness game;
    game.StartGame();
    Localization::tDropChanceJapChiKor = "kept";
    game.Get<engine::Button>("ChineseLanguageButton").Invoke();

    EXPECT_EQ(testsupport::StoredLanguageKeys(), (std::vector<int>{0, 0, 0, 1, 0}));
    EXPECT_EQ(Localization::ChineseLanguageChosen, 1);
    EXPECT_EQ(Localization::EnglishLanguageChosen, 0);

    const std::pair<const std::string&, const char*> words[] = {
        {Localization::price, "价格： "},
        {Localization::lvl, "等级 "},
        {Localization::NOdot, ""},
        {Localization::equippedNONE, "已装备 =<color=red>"},
        {Localization::cursor1Equipped, "已装备 = <color=green>轻轻一点"},
        {Localization::cursor21Equipped, "已装备 = <color=green>地狱之拳"},
        {Localization::skillPointsExplinatinMark, " 技能点！"},
        {Localization::chestNumber, "宝箱."},
        {Localization::chestNO, "号"},
        {Localization::reinforcedChestChance1, ""},
        {Localization::reinforcedChestChance2, " 强化宝箱几率"},
        {Localization::quartsGained, "获得的石英有"},
        {Localization::violetCrystalGained, "获得的紫水晶有"},
        {Localization::soluniumShardGained, "获得的索伦尼姆碎片有"},
        {Localization::TROPHY, "奖杯"},
        {Localization::DEMONIC_SWORD, "邪恶之剑"},
        {Localization::YOU_FOUND_A_TROPHY, "你找到了一个奖杯！"},
        {Localization::YOU_FOUND_A_RUBBER_CHICKEN, "你找到了一只橡皮鸡！"},
        {Localization::FortressOfWealth, "财富堡垒"},
        {Localization::TimberwoodChestUnlocked, "木材宝箱已解锁"},
        {Localization::ExquisiteAzureRadianceChestUnlocked, "精致的蔚蓝之光宝箱已解锁"},
        {Localization::goldCoinsDropped, "掉落的金币: "},
        {Localization::goldCoins5xDropped, "掉落的5倍金币:  "},
        {Localization::chooseChickenBuff, "<color=green>点击橡皮鸡来选择增益属性。"},
        {Localization::tDropChanceJapChiKor, "kept"},
    };
    for (const auto& [field, value] : words) EXPECT_EQ(field, value);
    // Sizes go by treasure, not by the row the Chinese names are listed in.
    EXPECT_EQ(Localization::skullSize, 22);
    EXPECT_EQ(Localization::trophySize, 30);
    EXPECT_EQ(Localization::demonicSwordSize, 22);
    EXPECT_EQ(Localization::explorerBackpackSize, 19);
    EXPECT_EQ(Localization::rubberChickenSize, 22);

    // Long and short names are one text, joined to the quotient with no blank.
    testsupport::ExpectNumberNames({
        {999999, "999999"},
        {1e6, "1百万"},
        {1.5e6, "1.5百万"},
        {2.5e12, "2.5一兆"},
        {3e24, "3姊"},
        {1.5e57, "1.5十阿僧只"},
        {7e72, "7大数"},
    });
    EXPECT_EQ(game.Text("topActiveDamage"), "1主动伤害");
    EXPECT_EQ(game.Text("Canvas/chestInfoArea/chestName"), "木制宝箱");
}

// The computed labels, on a small scene with a label of each.
struct ChineseSwitch : testsupport::ComputedLabelsScene {
    ChineseSwitch()
        : ComputedLabelsScene(
              {{&Localization::trophy_text, "trophy_text"}, {&Localization::soulGem_text, "soulGem_text"}}) {}
};

TEST_F(ChineseSwitch, WritesTheComputedLabelsFromTheGameState) {
    h.Frames(1);
    struct State {
        PrestigeWords words;
        int trophy;
        const char* trophyText;
    };
    const State states[] = {
        {{199, 4, 0, 1, 0, "价格 = <color=red>技能点。", "找到声望之钥和声望宝箱", "0.017% 声望之钥掉落几率",
          "0.017% 声望宝箱掉落几率", "下一级 = +<color=green>+1<color=white> 技能点", "等级 4"},
         0,
         "scene text"},
        {{200, 12, 2, 1, 1, "价格 = <color=green>技能点。", "你找到了声望之钥和声望宝箱！",
          "0.051% 声望之钥掉落几率", "0.051% 声望宝箱掉落几率",
          "下一级 = +<color=green>+3<color=white> 技能点", "等级 12"},
         1,
         "奖杯"},
        {{0, 5, 39, 0, 1, "价格 = <color=red>技能点。", "找到声望之钥和声望宝箱", "0.68% 声望之钥掉落几率",
          "0.68% 声望宝箱掉落几率", "下一级 = +<color=green>+2<color=white> 技能点", "等级 5"},
         0,
         "奖杯"},
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.words.levelText);
        RareTreasures::trophyFound = s.trophy;
        RareTreasures::soulGemFound = 0;
        // Twice in a row gives the screen of one run.
        SwitchAndExpect(s.words, &Localization::ChineseLanguage, 2);
        // A treasure found once keeps its name shown after the flag is cleared again.
        EXPECT_EQ(loc->trophy_text->text(), s.trophyText);
        EXPECT_EQ(loc->soulGem_text->text(), "scene text");
    }

    ExpectLooks({
        {loc->price200SkillPoints_text, "chineseFont 12.6"},
        {loc->chestPrice_text, "chineseFont 25"},
        {loc->chestHP_text, "chineseFont 34"},
        {loc->findThePrestigeKeyAncChest_text, "chineseFont 11.5"},
        {loc->prestigeKeyDropChance_text, "chineseFont 20"},
        {loc->prestigeChestDropChance_text, "chineseFont 20"},
        {loc->nextLeveEqualSkillPoints_text, "chineseFont 55"},
        {loc->levelText_text, "chineseFont 36"},
        {loc->trophy_text, "chineseFont 30"},
        {loc->soulGem_text, "chineseFont 22"},  // never found: only the look changes
    });
}

}  // namespace
