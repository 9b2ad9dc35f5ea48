// tests/localization/Labels_zh_test.cpp — the Chinese label table: its rows against the English
// ones, what applying Chinese writes into the scene's labels whatever the device, what it leaves
// as it was, and the rules every translated text keeps (Chinese letters, the English text's
// numbers, colour tags and line breaks only on the rows that carry them).
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "localization/LabelTable.h"
#include "localization/LanguageTexts.h"
#include "localization/Localization.h"
#include "prestige/PlayerLevel.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LabelRows.h"
#include "treasures/RareTreasures.h"

namespace {

using testsupport::GameHarness;

// Gives the key the tests use to pair rows between languages. An array row yields the array's bare
// name with no index, so a single name stands for its whole first-to-last range. The target's
// index is read as a LabelArrayId or a LabelId depending on isArray, so that flag has to be tested
// before the cast.
std::string RowName(const LabelRow& row) {
    if (row.target.isArray) return std::string(LabelArray(static_cast<LabelArrayId>(row.target.index)).name);
    return std::string(LabelName(static_cast<LabelId>(row.target.index)));
}

// A row's font is a pointer to a member of Localization, which gtest can't print usefully, so it
// is turned into the member's name. A font outside these three gets a catch-all name, which then
// shows up as an extra key in the font tally. Callers test for a null font first, since null would
// also fall through to the catch-all.
std::string FontName(FontField font) {
    if (font == &Localization::chineseFont) return "chineseFont";
    if (font == &Localization::MontserratMediumSDF1) return "MontserratMediumSDF1";
    if (font == &Localization::robotoBold) return "robotoBold";
    return "another font";
}

// Linear search in which the first row of that name wins, with nullptr when there is none. The
// result points into the rows EnglishLabels() hands out, so callers use it without owning it.
const LabelRow* EnglishRow(const std::string& name) {
    for (const LabelRow& row : EnglishLabels())
        if (RowName(row) == name) return &row;
    return nullptr;
}

// --- The table ------------------------------------------------------------------------------

TEST(ChineseLabelTable, WritesTheEnglishRowsLabelsWithOneLookForEveryDevice) {
    const auto chinese = ChineseLabels();
    const auto english = EnglishLabels();
    // An assertion that stops the test, because the loop below indexes the English rows with the
    // Chinese row's index and would run past the end if the tables differed in length.
    ASSERT_EQ(chinese.size(), english.size());
    std::map<std::string, int> fonts;
    for (size_t i = 0; i < chinese.size(); ++i) {
        const LabelRow& row = chinese[i];
        const std::string name = RowName(row);
        // The same label, range and kind of row as English writes.
        EXPECT_EQ(name, RowName(english[i])) << i;
        // Name, kind and range are compared at the same index, so the two tables must keep the
        // same order as well as the same set of rows. Inserting a row in one table alone shifts
        // the pairs after it.
        EXPECT_EQ(row.kind, english[i].kind) << name;
        EXPECT_EQ(row.target.first, english[i].target.first) << name;
        EXPECT_EQ(row.target.last, english[i].target.last) << name;
        // Holds in both directions: a Text row must bring a text, and a row of another kind must
        // not.
        EXPECT_EQ(row.text != nullptr, row.kind == LabelKind::Text) << name;
        // No phone or fold-phone values.
        EXPECT_EQ(row.phone.text, nullptr) << name;
        // These are optional values, so this asks whether they are set at all. A phone size of 0
        // would still count as given and fail here.
        EXPECT_FALSE(row.phone.size || row.phone.lineSpacing || row.foldPhone.size) << name;
        EXPECT_EQ(row.foldPhone.text, nullptr) << name;
        // Rows without a font are left out of the tally, which is why the expected counts add up
        // to 1,041 (1,039 + 1 + 1) rather than to the number of rows.
        if (row.font) ++fonts[FontName(row.font)];
    }
    // 1,019 single rows and 22 array rows give a font; the computed labels get theirs elsewhere.
    EXPECT_EQ(fonts, (std::map<std::string, int>{
                         {"chineseFont", 1019 + 22 - 2}, {"MontserratMediumSDF1", 1}, {"robotoBold", 1}}));
    // The tally proves that the two unusual fonts occur once each but not where, so this second
    // pass ties each of them to its label.
    for (const LabelRow& row : chinese) {
        if (row.font == &Localization::MontserratMediumSDF1) {
            EXPECT_EQ(RowName(row), "purchaseEnchantedHammer_text");
        }
        if (row.font == &Localization::robotoBold) {
            EXPECT_EQ(RowName(row), "cursor10CritDamage_Text");
        }
    }
}

TEST(ChineseLabelTable, SizesAreTheEnglishDesktopSizesButForTheExceptions) {
    // Sizes that deliberately differ from the English desktop ones. The values are compared as
    // exact floats, so a fraction such as 5.2f must be written here with the same float literal as
    // in the table.
    const std::map<std::string, float> exceptions = {
        {"resetGame_text", 19},
        {"coinsSpawnedFromClicks_text", 27},
        {"treasuresSpawnedFromClicks_text", 24},
        {"coolStuff_text", 21},
        {"foundRareTreasurePopUp_text", 25},
        {"allCloverRewards_text", 7},
        {"allVictoryMedalRewards_text", 5.2f},
        {"lvlsHover_text", 24},
        {"itemsLvlHover_text", 24},
        {"itemsPriceHover_text", 18},
    };
    // Used with regex_match, which needs the whole name to fit, so a longer name that merely
    // contains such a part is not taken for a cursor stat.
    const std::regex cursorStat("cursor[0-9]+(ActiveDamage|PassiveDamage|CritChance|CritDamage)_Text");
    int cursorStats = 0;
    for (const LabelRow& row : ChineseLabels()) {
        const std::string name = RowName(row);
        const LabelRow* english = EnglishRow(name);
        ASSERT_NE(english, nullptr) << name;
        // Starts from the English size as an optional. Where English gives no size and no
        // exception applies, the Chinese row must give none either, rather than 0.
        std::optional<float> expected = english->size;
        if (const auto e = exceptions.find(name); e != exceptions.end()) expected = e->second;
        // Runs after the exceptions, so the common size 20 overrides both the English size and any
        // exception for these labels.
        if (std::regex_match(name, cursorStat)) {
            expected = 20;
            ++cursorStats;
        }
        EXPECT_EQ(row.size, expected) << name;
    }
    // Four stats for each of 21 cursors make 84. Without this count, a renamed label would slip
    // out of the pattern and be held to the English size instead.
    EXPECT_EQ(cursorStats, 84);
}

TEST(ChineseLabelTable, ArraysAreWrittenByTheirFixedCounts) {
    using Array = std::tuple<int, int, std::string, float>;  // first, last, text ("" none), size
    // The last index is inclusive: {0, 20} covers 21 elements and {0, 13} covers 14. These ranges
    // are fixed by the table and do not follow the length of the scene's arrays, as owned_text
    // shows with elements 14 to 16 that no row reaches.
    const std::map<std::string, Array> expected = {
        {"lvlsHover_text", {0, 20, "", 24}},
        {"equippedHover_text", {0, 20, "", 28}},
        {"levelUp_text", {0, 20, "升级", 22}},
        {"level_text", {0, 20, "", 39}},
        {"itemsPrice_text", {0, 16, "", 20}},
        {"itemsPriceHover_text", {0, 16, "", 18}},
        {"itemsLevelUp_text", {0, 16, "升级", 22}},
        {"owned_text", {0, 13, "", 22}},
        {"itemsLvlHover_text", {0, 16, "", 24}},
        {"commonText_text", {0, 4, "普通", 14}},
        {"unCommonText_text", {0, 3, "稀有", 14}},
        {"rareText_text", {0, 4, "非常稀有", 15}},
        {"veryRare_text", {0, 4, "极其稀有", 14}},
        {"extremelyRare_text", {0, 2, "超级稀有", 10}},
        {"legendary_text", {0, 2, "传奇", 12}},
        {"ultra_text", {0, 2, "极限", 14}},
        {"mythic_text", {0, 2, "神话", 13}},
        {"eternal_text", {0, 2, "永恒", 13}},
        {"treasureDropChanceText_text", {0, 33, "", 23}},
        {"treasreDoubleText_text", {0, 33, "", 20}},
        {"lockedPrestige_text", {0, 88, "封锁", 12}},
        {"unlockedPrestige_text", {0, 88, "已解锁", 8.6f}},
    };
    std::map<std::string, Array> rows;
    for (const LabelRow& row : ChineseLabels()) {
        if (!row.target.isArray) continue;
        EXPECT_EQ(row.font, &Localization::chineseFont) << RowName(row);
        // A row without a text is stored as "" and one without a size as 0, so that both can be
        // compared as plain tuple values. The rows are keyed by array name, so a later row for the
        // same array would replace the earlier one.
        rows[RowName(row)] = {row.target.first, row.target.last, row.text ? row.text : "",
                              row.size.value_or(0)};
    }
    // Comparing whole maps catches an array row that is missing, one that is new, and one whose
    // range, text or size has changed.
    EXPECT_EQ(rows, expected);
}

// --- Applying Chinese -----------------------------------------------------------------------

using Look = testsupport::LabelLook;
using testsupport::ExpectLooks;
using testsupport::LabelOfRow;

// What every device shows after Chinese, whatever English showed there before.
const std::vector<Look> kChineseLooks = {
    {"resetGame_text", "重置游戏", "chineseFont", 19, -90},
    {"gameSavesEvery15Seconds_text", "游戏每5秒自动保存一次", "chineseFont", 11, 0},
    {"onMimicSpawn_text", "开启", "chineseFont", 30, 0},
    {"offMiniAndMimicSound_text", "关闭", "chineseFont", 30, 0},
    {"discord_text", "Discord", "chineseFont", 32, 0},
    {"musicBy_text", "音乐：Jonah Whitcombe -《Lanterns over Brindlemoor》", "chineseFont", 15, 0},
    {"developerInfo_text", "《Brindlemoor》由 Elsie Brannock 开发", "chineseFont", 15, 0},
    {"goldCoinsDropped_text", std::nullopt, "chineseFont", 27, 0},
    {"coinsSpawnedFromClicks_text", std::nullopt, "chineseFont", 27, 0},
    {"treasuresSpawnedFromClicks_text", std::nullopt, "chineseFont", 24, 0},
    {"total1MillionGold_text", "拥有总计1百万个金币", "chineseFont", 24, 0},
    {"total1TrillionGold_text", "拥有总计1兆个金币", "chineseFont", 24, 0},
    {"total1SeptillionGold_text", "拥有总计1姊个金币", "chineseFont", 24, 0},
    {"haveTotal1OctodecillionGold_text", "拥有总计1十阿僧只个金币", "chineseFont", 24, 0},
    {"purchaseEnchantedHammer_text", "购买附魔锤子", "MontserratMediumSDF1", 24, 0},
    {"hundredVeryRareTreasures_text", "宝箱掉落100个极其稀有宝藏", "chineseFont", 22, 0},
    {"lvlsHover_text[0]", std::nullopt, "chineseFont", 24, 0},
    {"levelUp_text[20]", "升级", "chineseFont", 22, 0},
    {"cursor1PassiveDamage_Text", "+0% 被动伤害", "chineseFont", 20, 0},
    {"cursor10CritDamage_Text", "+0% 暴击伤害", "robotoBold", 20, 0},
    {"cursor21CritDamage_Text", std::nullopt, "chineseFont", 20, 0},
    {"gentleTap_text", "轻轻一点", "chineseFont", 35, 0},
    {"infernoFist2_text", "地狱之拳", "chineseFont", 24, 0},
    {"itemsPriceHover_text[16]", std::nullopt, "chineseFont", 18, 0},
    {"itemsLvlHover_text[16]", std::nullopt, "chineseFont", 24, 0},
    {"owned_text[13]", std::nullopt, "chineseFont", 22, 0},
    {"turnedOff_text", "关闭", "chineseFont", 18, 0},
    {"goldenTouchBuff", "<color=yellow>+6-10金币掉落", "chineseFont", 10, 0},
    {"treasureBuff_text", std::nullopt, "chineseFont", 11, -90},
    {"legendary_text[2]", "传奇", "chineseFont", 12, 0},
    {"unCommonText_text[3]", "稀有", "chineseFont", 14, 0},
    {"amethyst_text", "紫水晶", "chineseFont", 28, 0},
    {"violetCrystal_text", "紫水晶", "chineseFont", 25, 0},
    {"purpleRupee_text", "紫色盧比", "chineseFont", 26, 0},
    {"sellTreasureFor_text", std::nullopt, "chineseFont", 22, -90},
    {"coolStuff_text", std::nullopt, "chineseFont", 21, 0},
    {"pirateSkull_text", std::nullopt, "chineseFont", 22, -105},
    {"trophy_text", std::nullopt, "chineseFont", 30, -105},
    {"rubberChicken_text", std::nullopt, "chineseFont", 22, -105},
    {"trophy2_text", "奖杯", "chineseFont", 20, 0},
    {"goldCoin100X2_text", "100倍金币", "chineseFont", 16, 0},
    {"foundRareTreasurePopUp_text", std::nullopt, "chineseFont", 25, -35},
    {"skullDropChance_text", "0,0278%<color=white>的掉落几率", "chineseFont", 10, 0},
    {"chickenDropChance_text", "0,00025%<color=white>的掉落几率", "chineseFont", 10, 0},
    {"allCloverRewards_text", std::nullopt, "chineseFont", 7, 0},
    {"allVictoryMedalRewards_text", std::nullopt, "chineseFont", 5.2f, 0},
    {"foundBrickRewards_text", "<color=green>这只是一块砖……所以……什么也没有……", "chineseFont", 8, 0},
    {"cookieDescription_text", "点击它", "chineseFont", 7, 0},
    {"coose7_text", "选择：", "chineseFont", 23, 0},
    {"enchantedGoldenHoverLockPickKeys_text", "使用挑锁器或钥匙仅会移除宝箱生命值的33%", "chineseFont", 17,
     0},
    {"bossChestHoverLockPickKeys_text", "使用挑锁器或钥匙仅会移除宝箱生命值的25%", "chineseFont", 16, 0},
    {"lockedPrestige_text[0]", "封锁", "chineseFont", 12, 0},
    {"lockedPrestige_text[88]", "封锁", "chineseFont", 12, 0},
    {"unlockedPrestige_text[88]", "已解锁", "chineseFont", 8.6f, 0},
    {"openPrestigeScreen_text", std::nullopt, "chineseFont", 28, -95},
    {"findThePrestigeKeyAncChest_text", std::nullopt, "chineseFont", 11.5f, -75},
    {"keepText_text", "-声望升级\n-稀有宝物\n-成就", "chineseFont", 34, -30},
    {"loseText_text", std::nullopt, "chineseFont", 37, -35},
    {"mightyCursors_text", "强大的光标", "chineseFont", 23, 0},
    {"potentCursors_text", "强大的光标", "chineseFont", 26, 0},
    {"autoClicker1_text", "自动点击器 ", "chineseFont", 26, 0},
    {"passiveDes4_text", "<color=green>+850%<color=white> Passive damage", "chineseFont", 15, 0},
    {"xpDes8_text", "<color=green>+7500% <color=white>经验 ", "chineseFont", 15, 0},
    {"X1_text1", "X1", "chineseFont", 35, 0},
    {"activeDamageBar_text", "主动伤害", "chineseFont", 36, 0},
    {"activeDamageACTIVE_text", "主动伤害", "chineseFont", 21, 0},
    {"passiveDamageBar_text", "被动伤害", "chineseFont", 36, 0},
    {"passivePASSIVE_Text", "被动伤害", "chineseFont", 20, 0},
    {"damageUnderChest", std::nullopt, "chineseFont", 6, 0},
    {"youOpened", std::nullopt, "chineseFont", 40, -70},
    // English phone values undone.
    {"welcomeBack", "欢迎回来!", "chineseFont", 65, 0},
    {"thisHappendWhileGone", std::nullopt, "chineseFont", 27, 0},
    {"youCanAlsoHoldDown_text", "您还可以按住左控制键购买最大数量", "chineseFont", 12, 0},
    {"relaxedPalm_text", "轻松一掌", "chineseFont", 35, 0},
    {"damagePotion_text", std::nullopt, "chineseFont", 25, 0},
    {"treasurePotion_text", std::nullopt, "chineseFont", 26, 0},
};

// The desktop run is the plain case for kChineseLooks. The phone test below uses the same list, so
// a change to a look there has to hold on both devices.
TEST(ChineseLabels, OnTheDesktop) {
    GameHarness game(GameSceneOptions{.desktop = true});
    game.StartGame();
    // The switch comes after StartGame, so it has to write over whatever the start of the game put
    // into the labels.
    game.scene().FindComponent<Localization>(true)->ChineseLanguage();
    ExpectLooks(game, kChineseLooks, "the desktop");
}

TEST(ChineseLabels, AfterEnglishOnAPhoneTheyAreTheDesktopsButThePhonesItemNameSpacing) {
    GameHarness game;
    game.StartGame();
    // These two checks prove the starting point: the phone flag is on and English has written its
    // two-line phone text. Without them the test could pass with no phone values there to undo.
    ASSERT_TRUE(PlaceMobileButtons::isMobile);
    ASSERT_EQ(LabelOfRow(game, "welcomeBack").text(), "WELCOME\nBACK!");
    game.scene().FindComponent<Localization>(true)->ChineseLanguage();
    // The same list as on the desktop, which shows that Chinese has no phone branch of its own.
    // Entries with spacing 0, such as welcomeBack, also show that the phone look English left is
    // replaced.
    ExpectLooks(game, kChineseLooks, "a phone");
    // Chinese writes no spacing there, so the phone's two-line spacing stays.
    ExpectLooks(game,
                {{"serendipityScroll_text", "幸运卷轴", "chineseFont", 25, -101},
                 {"gauntletOfGreed_text", "贪婪护手", "chineseFont", 25, -101},
                 {"enchantedHammer_text", "附魔锤子", "chineseFont", 23, -101}},
                "a phone");
    // The flag is static and outlives the harness, so it is put back to keep later tests from
    // starting as if on a phone.
    PlaceMobileButtons::isMobile = false;
}

TEST(ChineseLabels, AFoldPhoneGetsTheCreditsOnOneLineAtTheCommonSize) {
    GameHarness game;
    game.StartGame();
    auto* localization = game.scene().FindComponent<Localization>(true);
    // The fold-phone flag is tried with and without the phone flag, so the credits may not depend
    // on how the two are combined.
    for (bool phone : {true, false}) {
        // Both flags are set after StartGame and before the switches, so that the English call
        // below runs under the device being tested.
        PlaceMobileButtons::isMobile = phone;
        PlaceMobileButtons::isFoldPhone = true;
        // English runs first in each pass to put its own look for these flags into the labels.
        // Otherwise the second pass would start from the Chinese texts left by the first and prove
        // nothing.
        localization->EnglishLanguage();
        localization->ChineseLanguage();
        ExpectLooks(
            game,
            {{"developerInfo_text", "《Brindlemoor》由 Elsie Brannock 开发", "chineseFont", 15, 0},
             {"musicBy_text", "音乐：Jonah Whitcombe -《Lanterns over Brindlemoor》", "chineseFont", 15, 0}},
            phone ? "a fold phone" : "a fold phone without the phone flag");
    }
    PlaceMobileButtons::isMobile = false;
    PlaceMobileButtons::isFoldPhone = false;
}

TEST(ChineseLabels, WhatTheTableDoesNotWriteKeepsItsValue) {
    GameHarness game(GameSceneOptions{.desktop = true});
    game.StartGame();
    auto* localization = game.scene().FindComponent<Localization>(true);
    // Each label picked here lacks something in the table: stat and popUp have no text, untouched
    // has nothing at all, noSize has no size and unspaced has no line spacing. The references are
    // to the scene's own labels, so they show the values after the switch too.
    auto& stat = LabelOfRow(game, "goldCoinsDropped_text");
    auto& untouched = LabelOfRow(game, "bossChestPresige_text");
    auto& popUp = LabelOfRow(game, "foundRareTreasurePopUp_text");
    auto& noSize = LabelOfRow(game, "treasureDes5_2_text");
    auto& unspaced = LabelOfRow(game, "settings_text");
    // Every value set from here on is a marker unlike what Chinese would write, so a label that
    // still holds it was left alone rather than rewritten with the same value.
    stat.SetText("掉落的金币: 12");
    untouched.SetText("7");
    untouched.SetFont({"russianLight"});
    untouched.SetFontSize(3);
    untouched.SetLineSpacing(-4);
    popUp.SetText("你找到了一个骷髅！");
    noSize.SetFontSize(9);
    unspaced.SetLineSpacing(-12);
    // The scene's owned_text array goes up to index 16, but its table row ends at 13. These three
    // elements must therefore keep both font and size.
    for (int i = 14; i <= 16; ++i) {
        auto& owned = LabelOfRow(game, "owned_text[" + std::to_string(i) + "]");
        owned.SetFont({"japaneseBold"});
        owned.SetFontSize(9);
    }

    localization->ChineseLanguage();
    // A second switch in a row must be as careful as the first: a value that survives one call
    // could still be lost if the code behaved differently when Chinese is already the language.
    localization->ChineseLanguage();
    EXPECT_EQ(stat.text(), "掉落的金币: 12");
    EXPECT_EQ(untouched.text(), "7");
    EXPECT_EQ(untouched.font().name, "russianLight");
    EXPECT_EQ(untouched.fontSize(), 3);
    EXPECT_EQ(untouched.lineSpacing(), -4);
    EXPECT_EQ(popUp.text(), "你找到了一个骷髅！");
    EXPECT_EQ(noSize.fontSize(), 9);
    EXPECT_EQ(unspaced.lineSpacing(), -12);
    for (int i = 14; i <= 16; ++i) {
        auto& owned = LabelOfRow(game, "owned_text[" + std::to_string(i) + "]");
        EXPECT_EQ(owned.font().name, "japaneseBold") << i;
        EXPECT_EQ(owned.fontSize(), 9) << i;
    }
    // Shows that a missing size does not skip the whole row: the text of this label is still
    // written while its size stays 9.
    EXPECT_EQ(noSize.text(), "<color=green>+0.2% <color=white>宝藏掉落几率");
}

TEST(ChineseLabels, ARareTreasureShowsItsNameOnlyOnceFoundButAlwaysTakesTheLook) {
    GameHarness game(GameSceneOptions{.desktop = true});
    game.StartGame();
    auto& skull = LabelOfRow(game, "pirateSkull_text");
    auto& chicken = LabelOfRow(game, "rubberChicken_text");
    // Both names start out hidden, so any change in the text comes from the switch and not from
    // what the game showed at the start.
    skull.SetText("???");
    chicken.SetText("???");
    // Set before the switch, because the found flag is read while the language is applied. The
    // skull's flag is left at its default, so the test covers one found and one unfound treasure
    // in the same call.
    RareTreasures::chickenFound = 1;
    game.scene().FindComponent<Localization>(true)->ChineseLanguage();
    EXPECT_EQ(skull.text(), "???");
    EXPECT_EQ(chicken.text(), "橡皮鸡");
    // Font, size and spacing are checked for both labels alike, since they must not depend on the
    // found flag. Just the text does.
    for (engine::Label* label : {&skull, &chicken}) {
        EXPECT_EQ(label->font().name, "chineseFont");
        EXPECT_EQ(label->fontSize(), 22);
        EXPECT_EQ(label->lineSpacing(), -105);
    }
    // The found flags are static and shared by the tests, so the one set here is cleared again.
    RareTreasures::chickenFound = 0;
}

// Every label and element of the table, as the scene holds them.
std::vector<std::pair<std::string, engine::Label*>> TableLabels(Localization& l) {
    // Pairs each label with a name in the form LabelOfRow also accepts, such as "gentleTap_text"
    // or "owned_text[3]". The pointers belong to the scene, so the list must not be used after the
    // harness is gone. A single label may come back null; the caller decides whether to check for
    // that.
    std::vector<std::pair<std::string, engine::Label*>> all;
    for (size_t i = 0; i < kSingleLabelCount; ++i)
        all.emplace_back(std::string(LabelName(static_cast<LabelId>(i))),
                         l.SingleLabel(static_cast<LabelId>(i)));
    for (size_t a = 0; a < kLabelArrayCount; ++a) {
        const auto id = static_cast<LabelArrayId>(a);
        // Walks the array as long as it is in the scene, not the range of its table row, so
        // elements beyond a row's last index are listed too. The tests need these to see that they
        // stay untouched.
        const auto elements = l.LabelArrayElements(id);
        for (size_t i = 0; i < elements.size(); ++i)
            all.emplace_back(std::string(LabelArray(id).name) + "[" + std::to_string(i) + "]", elements[i]);
    }
    return all;
}

// The table's rows and the computed looks together: the rare-treasure names (found or not) and
// the prestige find line get theirs with the computed labels.
TEST(ChineseLabels, ThirtyFourLabelsGetALineSpacingAndNoOtherDoes) {
    // Nine labels with spacings of their own; the 25 rare-treasure names added below share -105.
    std::map<std::string, float> expected = {
        {"resetGame_text", -90},
        {"treasureBuff_text", -90},
        {"sellTreasureFor_text", -90},
        {"foundRareTreasurePopUp_text", -35},
        {"openPrestigeScreen_text", -95},
        {"findThePrestigeKeyAncChest_text", -75},
        {"keepText_text", -30},
        {"loseText_text", -35},
        {"youOpened", -70},
    };
    for (const char* name :
         {"pirateSkull_text",      "demonicSword_text", "mysticRing_text",    "trophy_text",
          "fallenStar_text",       "clover_text",       "kingsCrown_text",    "spellBook_text",
          "guitar_text",           "talarian_text",     "mythrune_text",      "explorerBackpack_text",
          "vikingShield_text",     "pillBottle_text",   "victoryMedal_text",  "cookie_text",
          "christmasPresent_text", "battleAxe_text",    "goldCoin100X_text",  "sealedEnvelope_text",
          "strangePotion_text",    "soulGem_text",      "ancientScroll_text", "brick_text",
          "rubberChicken_text"})
        expected[name] = -105;
    // Checks the list itself: 9 + 25 = 34. A name typed twice would collapse into one map entry
    // and make the comparison below misleading.
    ASSERT_EQ(expected.size(), 34u);
    GameHarness game(GameSceneOptions{.desktop = true});
    game.StartGame();
    auto* localization = game.scene().FindComponent<Localization>(true);
    const auto all = TableLabels(*localization);
    // 7 marks a label as not written. It works because the expected spacings are all negative, so
    // no real value can be mistaken for the marker.
    for (const auto& [name, label] : all) label->SetLineSpacing(7);
    // One treasure is found and the rest are not, so the spacing is checked on both paths that
    // write a rare-treasure name.
    RareTreasures::brickFound = 1;
    localization->ChineseLanguage();
    std::map<std::string, float> spaced;
    for (const auto& [name, label] : all)
        if (label->lineSpacing() != 7) spaced[name] = label->lineSpacing();
    // Equality of the maps works both ways: a label that lost its spacing is missing from the left
    // side, and one that gained a spacing, array elements included, is extra there.
    EXPECT_EQ(spaced, expected);
    RareTreasures::brickFound = 0;
}

TEST(ChineseLabels, AFontAndASizeOnEveryLabelButTheUntouchedOnes) {
    GameHarness game(GameSceneOptions{.desktop = true});
    game.StartGame();
    auto* localization = game.scene().FindComponent<Localization>(true);
    const auto all = TableLabels(*localization);
    for (const auto& [name, label] : all) {
        // Stops the test before the pointer is used. It also proves that each label and array
        // element the table knows is present in the scene.
        ASSERT_NE(label, nullptr) << name;
        // A font name and a size that Chinese doesn't write, so whatever still has them afterwards
        // was not touched. The two are tracked apart because a row can give one without the other.
        label->SetFont({"unset"});
        label->SetFontSize(-1);
    }
    localization->ChineseLanguage();
    std::map<std::string, int> singleFonts, elementFonts;
    std::set<std::string> unsized;
    for (const auto& [name, label] : all) {
        // Only the names built for array elements contain a bracket, so this is enough to tell
        // them from single labels.
        const bool element = name.find('[') != std::string::npos;
        // The conditional yields one of the two maps itself, not a copy, so the increment lands in
        // the right tally.
        ++(element ? elementFonts : singleFonts)[label->font().name];
        if (label->fontSize() == -1) unsized.insert(name);
    }
    // The table's single rows give 1,019 fonts, 1,017 of them chineseFont. The remaining 33 of the
    // 1,050 come from the labels computed outside the table.
    EXPECT_EQ(singleFonts,
              (std::map<std::string, int>{
                  {"chineseFont", 1050}, {"MontserratMediumSDF1", 1}, {"robotoBold", 1}, {"unset", 5}}));
    // 446 is the sum of the array ranges: 84 for the four cursor arrays of 21, 68 for four item
    // arrays of 17, 14 for owned_text, 34 for the rarity names, 68 for the two treasure arrays of
    // 34 and 178 for the two prestige arrays of 89. The 3 unset ones are owned_text 14 to 16.
    EXPECT_EQ(elementFonts, (std::map<std::string, int>{{"chineseFont", 446}, {"unset", 3}}));
    // Six single labels keep the marker size while five keep the marker font, so at least one
    // label takes a font without a size. Listing the names shows which label changed when this
    // fails, which a count would not.
    EXPECT_EQ(unsized, (std::set<std::string>{"mimicChestMaxHover_text", "rareTreasuresTop_text",
                                              "skillPointsAmount_text", "skillPointsAmountInside_text",
                                              "bossChestPresige_text", "treasureDes5_2_text",
                                              "owned_text[14]", "owned_text[15]", "owned_text[16]"}));
}

// Every label of the scene: text, font, size and line spacing.
using Snapshot = std::map<std::string, std::tuple<std::string, std::string, float, float>>;
// Reads all labels in the scene, including those the table doesn't know, so a switch that disturbs
// an unrelated label is noticed as well.
Snapshot TakeSnapshot(GameHarness& game) {
    Snapshot s;
    int unnamed = 0;
    for (engine::Object* o : game.scene().AllObjects(true))
        for (engine::Label* label : o->GetComponents<engine::Label>()) {
            // The counter rises for each label, named or not, so objects that share a name and
            // several labels on one object still get separate keys. Two snapshots can be matched
            // by key as long as the scene lists its objects in the same order both times.
            std::string key = o->name() + "#" + std::to_string(unnamed++);
            s[key] = {label->text(), label->font().name, label->fontSize(), label->lineSpacing()};
        }
    return s;
}

TEST(ChineseLabels, ASecondSwitchChangesNoLabel) {
    for (bool desktop : {false, true}) {
        GameHarness game(GameSceneOptions{.desktop = desktop});
        game.StartGame();
        // Non-zero values give the computed labels something real to show. A label that appended
        // its value again on a second switch would then differ between the snapshots.
        PlayerLevel::playerLevel = 12;
        PlayerLevel::skillPoints = 200;
        auto* localization = game.scene().FindComponent<Localization>(true);
        localization->ChineseLanguage();
        const Snapshot once = TakeSnapshot(game);
        localization->ChineseLanguage();
        const Snapshot twice = TakeSnapshot(game);
        // Checked before the lookup below, since at() throws when a key is missing from the second
        // snapshot.
        ASSERT_EQ(once.size(), twice.size());
        for (const auto& [key, look] : once)
            EXPECT_EQ(twice.at(key), look) << key << (desktop ? " desktop" : " phone");
        // Makes sure the snapshots did not match merely because the level was ignored: the value
        // set above must appear in the text.
        EXPECT_EQ(LabelOfRow(game, "levelText_text").text(), "等级 12");
        // The level, the points and the phone flag are static, so they are put back within the
        // loop, before the next pass builds its own harness.
        PlayerLevel::playerLevel = 0;
        PlayerLevel::skillPoints = 0;
        PlaceMobileButtons::isMobile = false;
    }
}

// --- The translated texts -------------------------------------------------------------------

bool HasChineseLetter(const std::string& text) {
    // Steps through UTF-8 one character at a time, taking the length from the lead byte. The text
    // must be well-formed, because the two bytes after a three-byte lead are read without a check.
    // The cast to unsigned char matters: where char is signed, bytes from 0x80 up would be
    // negative and count as single-byte characters.
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (length == 3) {
            // Joins 4, 6 and 6 payload bits into the code point. For 升 the bytes E5 8D 87 give
            // 0x5000 + 0x340 + 0x7 = 0x5347, which is inside the first range below.
            const unsigned cp = (c & 0x0F) << 12 | (static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6 |
                                (static_cast<unsigned char>(text[i + 2]) & 0x3F);
            // These are the main CJK ideograph block and its Extension A. Full-width marks such as
            // ： and 《 also take three bytes but lie outside both ranges, so punctuation alone does
            // not make a text Chinese.
            if ((cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF)) return true;
        }
        i += length;
    }
    return false;
}

// Collects copies of the matches, sorted and with repeats, so the result stays valid after a
// temporary text is gone. A default-built iterator marks the end, and a text without a match gives
// an empty set.
std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it)
        found.insert(it->str());
    return found;
}

// The name lists below are not all used alike. Line breaks and Latin-only texts must match their
// lists exactly, row by row, while a colour tag is just forbidden outside its list and the total
// at the end makes sure that none is lost.
TEST(ChineseLabelTexts, KeepTheEnglishNumbersAndCarryTagsAndBreaksOnlyWhereGiven) {
    // The rows whose texts are given with colour tags: the two buff lines, the rare treasures'
    // drop chances and found rewards, and the skill tree's figure lines.
    const std::set<std::string> tagged = {"goldenTouchBuff",
                                          "rareTreasureBuff_text",
                                          "foundChristmasPresentRewards_text",
                                          "foundBattleAxeRewards_text",
                                          "foundEnvelopeRewards",
                                          "foundGoldCoin100XRewards_text",
                                          "foundPotionRewards_text",
                                          "foundSoulGemRewards_text",
                                          "foundAncientScrollRewards_text",
                                          "foundBrickRewards_text",
                                          "foundRubberChickenRewards_text",
                                          "critDes1_text",
                                          "critDes1_2_text",
                                          "critDes2_text",
                                          "critDes2_2_text",
                                          "critDes3_text",
                                          "critDes3_2_text",
                                          "critDes4_text",
                                          "critDes5_text",
                                          "activeDes1_text",
                                          "activeDes2_text",
                                          "activeDes3_text",
                                          "activeDes4_text",
                                          "activeDes5_text",
                                          "activeDes6_text",
                                          "activeDes7_text",
                                          "passiveDes1_text",
                                          "passiveDes2_text",
                                          "passiveDes3_text",
                                          "passiveDes4_text",
                                          "passiveDes5_text",
                                          "passiveDes6_text",
                                          "passiveDes7_text",
                                          "passiveDes8_text",
                                          "treasureDes1_text",
                                          "treasureDes2_text",
                                          "treasureDes3_text",
                                          "treasureDes4_text",
                                          "treasureDes4_2_text",
                                          "treasureDes5_text",
                                          "treasureDes5_2_text",
                                          "treasureDes6_text",
                                          "treasureDes6_2_text",
                                          "treasureDes7_text",
                                          "xpDes1_text",
                                          "xpDes2_text",
                                          "xpDes3_text",
                                          "xpDes4_text",
                                          "xpDes5_text",
                                          "xpDes6_text",
                                          "xpDes7_text",
                                          "xpDes8_text",
                                          "reinforcedDes1_2_text",
                                          "reinforcedDes3_2_text",
                                          "reinforcedDes4_2_text",
                                          "reinforcedDes5_2_text"};
    // A row added to the table with a line break has to be named here, and a row named here must
    // keep its break.
    const std::set<std::string> broken = {"keepText_text", "loseText_text", "newChestsDes2_2_text",
                                          "newChestsDes4_3_text", "newChestsDes5_text"};
    // Latin letters are the game's own names and the one English stat line.
    const std::set<std::string> latin = {"discord_text", "X1_text1", "X1_text2", "X1_text3",
                                         "passiveDes4_text"};
    // Given texts that drop or change a figure of the English one.
    const std::set<std::string> otherFigures = {"newChestsDes1_2_text",
                                                "enchantedGoldenHoverLockPickKeys_text"};
    // Besides those rows, only the game's name stands in Latin letters.
    const std::set<std::string> allowedWords = {"Brindlemoor"};

    const std::regex number("[0-9]+");
    // Needs at least two letters in a row, so a lone letter such as the X of a multiplier is not
    // taken for an English word.
    const std::regex word("[A-Za-z]{2,}");
    // Removed before the search for English words, because colour names and placeholder names are
    // Latin letters that belong to the markup. A closing colour tag is not covered and would be
    // reported as the word "color".
    const std::regex markup("<color=[a-z]+>|\\{(composer|title|developer)\\}");
    int texts = 0, withTags = 0;
    for (const LabelRow& row : ChineseLabels()) {
        // Array texts are left out here because ArraysAreWrittenByTheirFixedCounts already
        // compares them word for word, and rows of other kinds have no text to read.
        if (row.kind != LabelKind::Text || row.target.isArray) continue;
        ++texts;
        const std::string name = RowName(row);
        const std::string text = row.text;
        // Relies on an English row of the same name that has a text, which the pairing of the two
        // tables in the first test stands for.
        const std::string english = EnglishRow(name)->text;
        const bool hasTag = text.find("<color=") != std::string::npos;
        if (hasTag) ++withTags;
        if (!tagged.count(name) && !name.ends_with("DropChance_text")) {
            EXPECT_FALSE(hasTag) << name << ": " << text;
        }
        EXPECT_EQ(text.find('\n') != std::string::npos, broken.count(name) > 0) << name << ": " << text;
        EXPECT_EQ(HasChineseLetter(text), !latin.count(name)) << name << ": " << text;
        if (!latin.count(name)) {
            for (const std::string& w : Matches(std::regex_replace(text, markup, ""), word))
                EXPECT_TRUE(allowedWords.count(w)) << name << " keeps the English word " << w << ": " << text;
        }
        // Placed after the checks for tags, breaks and letters, so these rows are excused from the
        // number comparison alone.
        if (otherFigures.count(name)) continue;
        // Compares runs of digits, not values: "0,0278%" gives "0" and "0278", so a decimal comma
        // and a decimal point are treated alike. The check goes one way and looks for presence, so
        // a Chinese text may hold extra numbers or repeat one less often.
        const auto chineseNumbers = Matches(text, number);
        for (const std::string& n : Matches(english, number))
            EXPECT_TRUE(chineseNumbers.count(n)) << name << " lacks " << n << ": " << text;
    }
    // Guards the loop itself, which would pass without checking anything if the table were empty
    // or its rows had changed kind.
    EXPECT_EQ(texts, 784);
    // 56 is the size of the tagged list and 25 the number of rare-treasure drop chances. As the
    // loop doesn't require a tag on the listed rows, this total is what fails when one of them
    // loses its tag.
    EXPECT_EQ(withTags, 56 + 25);
}

std::string ChineseText(const std::string& name) {
    // Takes the first row of that name that has a text and skips rows without one.
    for (const LabelRow& row : ChineseLabels())
        if (RowName(row) == name && row.text) return row.text;
    // Records the failure without leaving the function, which has to return a string. The caller
    // then goes on with "" and its own comparison fails as well.
    ADD_FAILURE() << "no Chinese text for " << name;
    return "";
}

// Cursor and gem names read as the text table's lines name them.
TEST(ChineseLabelTexts, CursorAndGemNamesAreTheTextTablesNames) {
    // The order matters: position i here must be the cursor that line i of cursorEquippedTexts
    // speaks of, since nothing else links the two.
    const char* cursors[] = {"gentleTap",      "relaxedPalm", "galeForce",    "radiantTouch",   "energySurge",
                             "phantomPalm",    "steelStrike", "lethalTouch",  "precisionPoint", "vortexTap",
                             "cursedClaw",     "sniperClick", "shadowSurge",  "cripplingCrush", "rapidClick",
                             "celestialTouch", "arcaneClick", "eternalTouch", "doomTouch",      "solarSweep",
                             "infernoFist"};
    const LanguageTexts& table = ChineseTexts();
    for (size_t i = 0; i < std::size(cursors); ++i) {
        const std::string line = table.cursorEquippedTexts[i];
        const std::string prefix = "已装备 = <color=green>";
        // A starts-with test: rfind from position 0 can match only at the very beginning. It stops
        // the test because the cut below assumes the prefix is there, and substr throws if the
        // line is shorter than it.
        ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
        // What follows the prefix is the bare name: for the first cursor, 轻轻一点 remains once the
        // text up to and including the green tag is gone. The line must not carry anything after
        // the name.
        const std::string name = line.substr(prefix.size());
        // Both labels of a cursor, with and without the 2, are held to the same table line, so
        // they can't drift apart from each other either.
        EXPECT_EQ(ChineseText(std::string(cursors[i]) + "_text"), name) << cursors[i];
        EXPECT_EQ(ChineseText(std::string(cursors[i]) + "2_text"), name) << cursors[i];
    }
    // As with the cursors, the order has to follow gemGainedTexts, because the position is the
    // sole link between a gem's label and its line.
    const char* gems[] = {
        "quartz",          "amethyst",       "yellowTopaz",      "albite",           "redGarnet",
        "aquamarine",      "yellowSapphire", "pinkTourmaline",   "aventurine",       "redRuby",
        "diamond",         "grandidierite",  "violetCrystal",    "akoyaPearl",       "purpleRupee",
        "emerald",         "greenDiamond",   "fireOpal",         "gemSilica",        "pinkPlort",
        "goldenSeaPearl",  "kyanite",        "blackOpal",        "painite",          "tanzanite",
        "astralium",       "elysiumPrism",   "aerthfireOpal",    "eldrichStarstone", "chronolithShard",
        "sideriumEssence", "quadarite",      "radiantNovaStone", "soluniumShard"};
    for (size_t i = 0; i < std::size(gems); ++i) {
        // The name is cut out by byte lengths, not characters. For amethyst the line is 9 + 9 + 3
        // = 21 bytes, so 9 bytes from offset 9 give 紫水晶. Changing the words around the name in the
        // text table means changing both lengths here.
        const std::string line = table.gemGainedTexts[i];
        // "获得的" + name + "有"
        const std::string name =
            line.substr(std::string("获得的").size(),
                        line.size() - std::string("获得的").size() - std::string("有").size());
        EXPECT_EQ(ChineseText(std::string(gems[i]) + "_text"), name) << gems[i];
    }
}

// The collection's second name labels read what a found treasure's name label shows.
TEST(ChineseLabels, EachRareTreasuresSecondNameIsItsFoundName) {
    // Pointers to the flags let one loop set them all and another clear them. Their order differs
    // from that of the names below, which does no harm because all of them are set together.
    int* found[] = {
        &RareTreasures::skullFound,    &RareTreasures::trophyFound,     &RareTreasures::swordFound,
        &RareTreasures::ringFound,     &RareTreasures::starFound,       &RareTreasures::cloverFound,
        &RareTreasures::crownFound,    &RareTreasures::bookFound,       &RareTreasures::guitarFOund,
        &RareTreasures::talarianFound, &RareTreasures::runeFound,       &RareTreasures::backPackFound,
        &RareTreasures::shieldFound,   &RareTreasures::pillBottleFound, &RareTreasures::medalFound,
        &RareTreasures::cookieFound,   &RareTreasures::presentFound,    &RareTreasures::axeFound,
        &RareTreasures::coin100XFound, &RareTreasures::envelopeFound,   &RareTreasures::potionFound,
        &RareTreasures::soulGemFound,  &RareTreasures::scrollFound,     &RareTreasures::brickFound,
        &RareTreasures::chickenFound};
    GameHarness game(GameSceneOptions{.desktop = true});
    game.StartGame();
    // Must come before the switch: a treasure whose flag is 0 keeps the text it had, and its first
    // label would then not show the name.
    for (int* f : found) *f = 1;
    game.scene().FindComponent<Localization>(true)->ChineseLanguage();
    for (const char* name :
         {"pirateSkull",   "demonicSword",     "mysticRing",    "trophy",       "fallenStar",
          "clover",        "kingsCrown",       "spellBook",     "guitar",       "talarian",
          "mythrune",      "explorerBackpack", "vikingShield",  "pillBottle",   "victoryMedal",
          "cookie",        "christmasPresent", "battleAxe",     "goldCoin100X", "sealedEnvelope",
          "strangePotion", "soulGem",          "ancientScroll", "brick",        "rubberChicken"}) {
        const std::string first = LabelOfRow(game, std::string(name) + "_text").text();
        // Comparing the two labels alone would also pass if both held the same text that is not
        // Chinese, so the first one must be shown to contain a Chinese letter.
        EXPECT_TRUE(HasChineseLetter(first)) << name << ": " << first;
        EXPECT_EQ(LabelOfRow(game, std::string(name) + "2_text").text(), first) << name;
    }
    // Clears the shared flags so that tests running later see the treasures as not found.
    for (int* f : found) *f = 0;
}

}  // namespace
