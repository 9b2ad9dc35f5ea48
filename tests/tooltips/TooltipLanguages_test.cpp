// tests/tooltips/TooltipLanguages_test.cpp — the item tooltip lines in Russian, Japanese, Chinese
// and Korean: each language's tables against English's, the values placed inside the words, and
// the rules the languages do not share (the relic's line, the phone's price lines).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/UpdateGame.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "localization/Localization.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/GameHarness.h"
#include "tooltips/HoverSpecialString.h"
#include "tooltips/TooltipTexts.h"

namespace {

using H = HoverSpecialString;
using testsupport::GameHarness;

// One language under test: a name for failure messages, the function that returns its tables, and
// the Localization method that selects it, called on the game's own component.
struct LanguageCase {
    const char* name;
    const tooltips::LanguageTexts& (*texts)();
    void (Localization::*choose)();
};
// English is missing because it is the standard the others are measured against.
const LanguageCase kOthers[] = {{"Russian", &tooltips::RussianTexts, &Localization::RussianLanguage},
                                {"Japanese", &tooltips::JapaneseTexts, &Localization::JapaneseLanguage},
                                {"Chinese", &tooltips::ChineseTexts, &Localization::ChineseLanguage},
                                {"Korean", &tooltips::KoreanTexts, &Localization::KoreanLanguage}};

// Collects the addresses of the lines a table writes, so tables in different languages can be
// compared without their words. A line written by two rows appears once, which is why the test
// also compares table sizes.
std::set<const std::string*> Lines(std::span<const tooltips::LineRow> rows) {
    std::set<const std::string*> lines;
    for (const auto& row : rows) lines.insert(row.line);
    return lines;
}

// The same by control: two languages agree when each control name leads to the same set of lines.
std::map<std::string, std::set<const std::string*>> LinesByControl(std::span<const tooltips::EnterRow> rows) {
    std::map<std::string, std::set<const std::string*>> lines;
    for (const auto& row : rows) lines[row.object].insert(row.line);
    return lines;
}

// Each language writes, per control and per writer, the very lines English writes; only the
// Russian leave and upgrade blocks leave the relic's line alone.
TEST(TooltipLanguages, EveryLanguageWritesTheLinesEnglishWrites) {
    const tooltips::LanguageTexts& english = tooltips::EnglishTexts();
    // Fixed counts for English come first, because comparing the languages with each other would
    // not notice a row missing from all of them.
    ASSERT_EQ(LinesByControl(english.enter).size(), 48u);
    ASSERT_EQ(Lines(english.leave).size(), 47u);
    ASSERT_EQ(Lines(english.priceRefresh).size(), 17u);
    ASSERT_EQ(Lines(english.upgrade).size(), 31u);
    for (const LanguageCase& language : kOthers) {
        const tooltips::LanguageTexts& texts = language.texts();
        EXPECT_EQ(LinesByControl(texts.enter), LinesByControl(english.enter)) << language.name;
        // The sets hide repeated rows; equal sizes rule out an extra one in a translation.
        EXPECT_EQ(texts.enter.size(), english.enter.size()) << language.name;
        // Fresh copies for each language, so what is erased for Russian does not carry over to the
        // next one.
        std::set<const std::string*> leave = Lines(english.leave), upgrade = Lines(english.upgrade);
        if (std::string(language.name) == "Russian") {
            leave.erase(&H::relicInfo);
            upgrade.erase(&H::relicInfo);
        }
        EXPECT_EQ(Lines(texts.leave), leave) << language.name;
        // Compared with the size of the set, so a line written twice in the leave table fails.
        EXPECT_EQ(texts.leave.size(), leave.size()) << language.name;
        EXPECT_EQ(Lines(texts.priceRefresh), Lines(english.priceRefresh)) << language.name;
        EXPECT_EQ(Lines(texts.upgrade), upgrade) << language.name;
    }
}

// The desktop in a chosen language, at new-game values.
struct LanguageTooltips : ::testing::Test {
    GameHarness game{GameSceneOptions{true}};

    void SetUp() override { game.StartGame(); }
    void Choose(void (Localization::*choose)()) {
        (game.Get<Localization>("Localization").*choose)();
        // Gives the game a frame to take in the new language before a test writes lines of its
        // own.
        game.Frames(1);
    }
    // The late items' controls are not in the scene yet: a control borrows their name.
    void Enter(const std::string& name) {
        engine::Object* control = game.scene().FindIncludingInactive(name);
        const bool borrowed = control == nullptr;
        if (borrowed) {
            // The handler looks rows up by object name, so a control that carries the component
            // can stand in for one the scene lacks.
            control = &game.Object("PurchaseLockPick");
            control->SetName(name);
        }
        engine::PointerEvent e;
        e.pointerEnter = control;
        control->GetComponent<H>()->OnPointerEnter(e);
        // The name must go back, or Leave and the next borrowing would not find this control.
        if (borrowed) control->SetName("PurchaseLockPick");
    }
    void Leave() {
        engine::Object& control = game.Object("PurchaseLockPick");
        engine::PointerEvent e;
        e.pointerEnter = &control;
        control.GetComponent<H>()->OnPointerExit(e);
    }
    void Refresh(bool prices, bool upgrades) {
        // Sets both flags, including the one to be lowered, so a request left from an earlier step
        // cannot join in. The frame then carries out what was asked.
        H::hoverPriceChange = prices;
        H::hoverSpecialChance = upgrades;
        game.Frames(1);
    }
};

TEST_F(LanguageTooltips, JapaneseIconLinesPutTheValuesInsideTheWords) {
    Choose(&Localization::JapaneseLanguage);
    // The values stand directly against the words here, with no blanks to set them apart.
    Enter("xpPotionIcon");
    EXPECT_EQ(H::xpPotionBuffText, "+60%%XP30秒");
    Enter("lootPotionIcon");
    EXPECT_EQ(H::lootpotionBuffText, "75%ゴールド30秒");
}

TEST_F(LanguageTooltips, KoreanBlanksSitOnADifferentPriceLineInEachWriter) {
    Choose(&Localization::KoreanLanguage);
    Enter("lockedDamagePotion");
    EXPECT_EQ(H::damagePotionBuffText, "+70% 데미지. 30 초.");
    // The blank after the number moves between writers: entering gives "2500 골드", leaving
    // "2500골드". The key's price does the reverse, with the blank on leaving and without it on the
    // price refresh, so no single spelling can serve them all.
    EXPECT_EQ(H::damagePotionPurchaseText, "<color=yellow>2500 골드로 구매하기");
    Enter("damagePotionIcon");
    EXPECT_EQ(H::damagePotionBuffText, "+70%데미지. 30초.");
    Leave();
    // The icon and the leave share this wording, which differs from the one written for the locked
    // control above.
    EXPECT_EQ(H::damagePotionBuffText, "+70%데미지. 30초.");
    EXPECT_EQ(H::damagePotionPurchaseText, "<color=yellow>2500골드로 구매하기");
    EXPECT_EQ(H::keyPurchaseText, "<color=yellow>15만 골드로 구매하기");
    EXPECT_EQ(H::miniChestTimerText, "매300초마다 클릭할 수 있는 작은 상자 1개를 스폰합니다");
    Refresh(true, false);
    EXPECT_EQ(H::lockPickPurchaseText, "<color=yellow>20 골드로 구매하기");
    EXPECT_EQ(H::keyPurchaseText, "<color=yellow>15만골드로 구매하기");
    Refresh(false, true);
    EXPECT_EQ(H::miniChestTimerText,
              "매 300초마다 클릭할 수 있는 작은 상자 1개를 스폰합니다<color=green>(-4)");
    // The elixir's increment unscaled beside its buff in percent.
    EXPECT_EQ(H::elixirInfo,
              "25<color=green>(+1%)<color=white>초간 3개의 포션 모두로부터 70<color=green>(+0.1) "
              "<color=white>%의 버프를 "
              "부여합니다");
    // The prices written by the refresh before are emptied by the upgrade refresh, on the desktop
    // as in English.
    EXPECT_EQ(H::lockPickPurchaseText, "");
}

TEST_F(LanguageTooltips, RussianLinesKeepTheirMixedPiecesAndBlanks) {
    Choose(&Localization::RussianLanguage);
    Enter("upgradeKnife");
    // English words inside the Russian text are part of the table and are expected as they stand.
    EXPECT_EQ(H::knifeInfo,
              "Каждый клик мгновенно открывает сундук в течение следующих 8 seconds<color=green>(+1) "
              "<color=white>секунд "
              "и удваивает награды с сундука");
    EXPECT_EQ(H::knifeDropChance, "0.01% Chance to drop from a chest<color=green>(+0.001%)");
    Enter("lockedTreasurePotion");
    // Entering writes two blanks after the percent sign, leaving writes one; the pair of checks
    // keeps the two tables apart.
    EXPECT_EQ(H::treasurePotionInfo, "+3%  шанса на выпадение сокровища на следующие 13 секунд");
    Leave();
    EXPECT_EQ(H::treasurePotionInfo, "+3% шанса на выпадение сокровища на следующие 13 секунд");
    Refresh(true, false);
    EXPECT_EQ(H::lockPickPurchaseText, "Купить за <color=yellow>20 Золота");
    EXPECT_EQ(H::miniChestTimerText, "Создает маленький, на который можно нажать, сундук каждые 300 секунд");
}

TEST_F(LanguageTooltips, TheHammersFractionShowsInTheGeneralFormWhereTheTablesSaySo) {
    // A value with a fraction shows which rows round: 3.5625*100 is 356.25, printed in full by the
    // general form and as 356 by a row without decimals.
    UseConsumable::hammerDamageMultiplier = 3.5625f;
    Choose(&Localization::ChineseLanguage);
    Enter("LockedHammerUpgrade");
    EXPECT_EQ(H::hammerDamageText, "在接下来的8秒内提供356.25%的主动伤害");
    // Entering and leaving give the same Chinese text, so the line is emptied to prove that the
    // leave wrote it.
    H::hammerDamageText.clear();
    Leave();
    EXPECT_EQ(H::hammerDamageText, "在接下来的8秒内提供356.25%的主动伤害");
    Choose(&Localization::KoreanLanguage);
    Enter("LockedHammerUpgrade");
    EXPECT_EQ(H::hammerDamageText, "8초간 356%의 액티브 데미지를 가합니다.");
    Enter("hammerIcon");
    EXPECT_EQ(H::hammerDamageText, "8초간 356.25%의 액티브 데미지를 가합니다.");
    // Unlike English, the Korean icon form gives no hint about the cursor.
    EXPECT_EQ(H::bringBackCursor, "");
}

TEST_F(LanguageTooltips, WithTwoFlagsTheLaterLanguageWinsButRussianLeavesTheRelicLine) {
    // Set by hand, since the point is the order of writing when two languages are on: English goes
    // first and Russian overwrites it. The relic's line stays English because the Russian leave
    // table has no row for it.
    Localization::EnglishLanguageChosen = 1;
    Localization::RussianLanguageChosen = 1;
    Leave();
    EXPECT_EQ(H::relicInfo, "Gives a permanent buff to a random stat");
    EXPECT_EQ(H::lockPickOpenChanceText, "30% Шанс мгновенно открыть сундук");
    EXPECT_EQ(H::miniChestTimerText, "Создает маленький, на который можно нажать, сундук каждые 300 секунд");
    // Goes through the whole Russian table, so no English line can remain where Russian has one.
    for (const auto& row : tooltips::RussianTexts().leave) EXPECT_EQ(*row.line, tooltips::Expand(row.text));
}

// On a phone the four languages' upgrade refresh empties the price lines English keeps.
TEST(PhoneLanguageTooltips, TheUpgradeRefreshEmptiesThePriceLinesInTheOtherLanguages) {
    GameHarness game;
    game.StartGame();
    ASSERT_TRUE(PlaceMobileButtons::isMobile);
    for (const LanguageCase& language : kOthers) {
        (game.Get<Localization>("Localization").*language.choose)();
        // Fills the price lines in the current language first; the assertion after the frame makes
        // sure there is something to empty.
        H::hoverPriceChange = true;
        game.Frames(1);
        ASSERT_NE(H::relicPurchase, "") << language.name;
        H::hoverSpecialChance = true;
        game.Frames(1);
        for (const auto& row : language.texts().priceRefresh) {
            // The interval belongs to the price table, but the upgrade refresh writes it as well,
            // so it must hold text and is checked separately below.
            if (row.line == &H::miniChestTimerText) continue;
            EXPECT_EQ(*row.line, "") << language.name;
        }
        EXPECT_NE(H::miniChestTimerText, "") << language.name;
    }
}

}  // namespace
