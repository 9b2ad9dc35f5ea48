// tests/localization/Texts_ko_test.cpp — Korean: every word of the table is given, the words keep
// their blanks, tags and word order where they meet numbers, the myriad number names reach the
// formatter, and the computed labels take the Korean font and words from the game's state.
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

TEST(KoreanTable, GivesEveryStringButTheOneNoLanguageUsesAndEverySize) {
    const LanguageTexts& ko = KoreanTexts();
    const std::vector<std::string> missing = testsupport::UnwrittenFields(ko);
    EXPECT_EQ(missing, std::vector<std::string>{"tDropChanceJapChiKor"});
    EXPECT_EQ(ko.levelTextWord, std::string("레벨 "));
}

// The Korean button in the running game: the stored choice, the words the readers join with
// numbers, and the number names at the formatter.
TEST(KoreanInTheGame, TheKoreanButtonWritesTheTableAndNamesBigNumbers) {
    GameHarness game;
    game.StartGame();
    Localization::tDropChanceJapChiKor = "kept";
    game.Get<engine::Button>("KoreanLanguageButton").Invoke();

    EXPECT_EQ(testsupport::StoredLanguageKeys(), (std::vector<int>{0, 0, 0, 0, 1}));
    EXPECT_EQ(Localization::KoreanLanguageChosen, 1);
    EXPECT_EQ(Localization::ChineseLanguageChosen, 0);

    const std::pair<const std::string&, const char*> words[] = {
        {Localization::friendlyMimic, "우호적인 모방! "},
        {Localization::seconds, " 초간 "},
        {Localization::NOdot, ""},
        {Localization::equippedNONE, "착용됨 = "},
        {Localization::cursor1Equipped, "착용됨 = <color=green>젠틀 탭"},
        {Localization::cursor21Equipped, "착용됨 = <color=green>지옥 주먹"},
        {Localization::doubleInValue, "%를 얻었습니다"},
        {Localization::sellTreasureFor, "를 "},
        {Localization::chestNumber, ""},
        {Localization::chestNO, "호 상자"},
        {Localization::reinforcedChestChance1, "강화 상자 확률 "},
        {Localization::prestigeKeyChance2, "%"},
        {Localization::quartsGained, "수정은 가치가 두 배로 뛸 확률"},
        {Localization::soluniumShardGained, "솔루늄 샤드은 가치가 두 배로 뛸 확률"},
        {Localization::TROPHY, "트로피"},
        {Localization::DEMONIC_SWORD, "악귀의 검"},
        {Localization::YOU_FOUND_A_RING, "반지를 찾으셨습니다!"},
        {Localization::YOU_FOUND_A_CHRISTMAS_PRESENT, "크리스마스 선물을 찾으셨습니다!!"},
        {Localization::ExquisiteAzureRadianceChest, "정교한 애저 발광 상자"},
        {Localization::TimberwoodChestUnlocked, "팀버우드 상자 잠금해제됨"},
        {Localization::AquaticChestUnlocked, "아쿠아틱 상자잠금해제됨"},
        {Localization::critDamage, "크리티컬 데미지:: "},
        {Localization::goldCoins5xDropped, "드롭된 5X 골드 코인:  "},
        {Localization::chooseChickenBuff, "<color=green>버프를 선택하기 위해 닭을 클릭하세요"},
        {Localization::tDropChanceJapChiKor, "kept"},
    };
    for (const auto& [field, value] : words) EXPECT_EQ(field, value);
    // Sizes go by treasure, not by the row the Korean names are listed in.
    EXPECT_EQ(Localization::skullSize, 23);
    EXPECT_EQ(Localization::trophySize, 30);
    EXPECT_EQ(Localization::mysticRingSize, 16);
    EXPECT_EQ(Localization::christmasPresentSize, 14);
    EXPECT_EQ(Localization::rubberChickenSize, 22);

    // Long and short names are one text, joined to the quotient with no blank; a name that begins
    // with digits follows the quotient's digits directly.
    testsupport::ExpectNumberNames({
        {999999, "999999"},
        {1e6, "1만"},
        {2.5e9, "2.5억"},
        {2.5e12, "2.5조"},
        {1.5e15, "1.51000조"},
        {4e18, "4100경"},
        {1e69, "1무량대수"},
        {1e72, "1무량대수"},
    });
    EXPECT_EQ(game.Text("Canvas/chestInfoArea/chestName"), "나무 상자");
}

// The computed labels, on a small scene with a label of each.
struct KoreanSwitch : testsupport::ComputedLabelsScene {
    KoreanSwitch()
        : ComputedLabelsScene({{&Localization::mysticRing_text, "mysticRing_text"},
                               {&Localization::brick_text, "brick_text"}}) {}
};

TEST_F(KoreanSwitch, WritesTheComputedLabelsFromTheGameState) {
    h.Frames(1);
    struct State {
        PrestigeWords words;
        int ring;
        const char* ringText;
    };
    const State states[] = {
        {{199, 4, 0, 0, 1, "가격 = <color=red>200 스킬 포인트",
          "프레스티지 열쇠와 프레스티지 상자를 찾으세요", "프레스티지 열쇠 드롭 확률 0.017%",
          "프레스티지 상자 드롭 확률 0.017%", "다음 레벨 = <color=green>+1<color=white> 스킬 포인트",
          "레벨 4"},
         0,
         "scene text"},
        {{200, 12, 2, 1, 1, "가격 = <color=green>200 스킬 포인트",
          "프레스티지 열쇠와 프레스티지 상자를 찾으셨습니다!", "프레스티지 열쇠 드롭 확률 0.051%",
          "프레스티지 상자 드롭 확률 0.051%", "다음 레벨 = <color=green>+3<color=white> 스킬 포인트",
          "레벨 12"},
         1,
         "신비로운 반지"},
        {{0, 5, 39, 1, 0, "가격 = <color=red>200 스킬 포인트", "프레스티지 열쇠와 프레스티지 상자를 찾으세요",
          "프레스티지 열쇠 드롭 확률 0.68%", "프레스티지 상자 드롭 확률 0.68%",
          "다음 레벨 = <color=green>+2<color=white> 스킬 포인트", "레벨 5"},
         0,
         "신비로운 반지"},
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.words.levelText);
        RareTreasures::ringFound = s.ring;
        RareTreasures::brickFound = 0;
        // Twice in a row gives the screen of one run.
        SwitchAndExpect(s.words, &Localization::KoreanLanguage, 2);
        // A treasure found once keeps its name shown after the flag is cleared again.
        EXPECT_EQ(loc->mysticRing_text->text(), s.ringText);
        EXPECT_EQ(loc->brick_text->text(), "scene text");
    }

    ExpectLooks({
        {loc->price200SkillPoints_text, "koreanFont 12.6"},
        {loc->chestPrice_text, "koreanFont 25"},
        {loc->chestHP_text, "koreanFont 34"},
        {loc->findThePrestigeKeyAncChest_text, "koreanFont 14"},
        {loc->prestigeKeyDropChance_text, "koreanFont 20"},
        {loc->prestigeChestDropChance_text, "koreanFont 20"},
        {loc->nextLeveEqualSkillPoints_text, "koreanFont 55"},
        {loc->levelText_text, "koreanFont 36"},
        {loc->mysticRing_text, "koreanFont 16"},
        {loc->brick_text, "koreanFont 30"},  // never found: only the look changes
    });
}

}  // namespace
