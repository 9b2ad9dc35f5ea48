// tests/localization/Labels_ko_test.cpp — the Korean label table: its rows and their counts, the
// rules its translated texts keep, and what the Korean switch leaves on the scene's labels on a
// desktop, a phone and a fold phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "chests/SelectChests.h"
#include "core/TotalGoldAmount.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "localization/LabelTable.h"
#include "localization/Localization.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/DriverScript.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LabelRows.h"
#include "tests/support/TextLines.h"
#include "treasures/RareTreasures.h"

namespace {

using testsupport::GameHarness;

// The name comes from the array table or the single-label table, as `isArray` says. An array row
// gives the bare array name without its element range, so rows for different ranges of one array
// share a name; callers that need one element append "[i]" themselves.
std::string RowName(const LabelRow& row) {
    if (row.target.isArray) return std::string(LabelArray(static_cast<LabelArrayId>(row.target.index)).name);
    return std::string(LabelName(static_cast<LabelId>(row.target.index)));
}

// Compares the element range as well as the index, so two rows for the same array still differ
// when they cover other elements of it.
bool SameTarget(const LabelTarget& a, const LabelTarget& b) {
    return a.isArray == b.isArray && a.index == b.index && a.first == b.first && a.last == b.last;
}

// --- The table ------------------------------------------------------------------------------

TEST(KoreanLabelTable, OneFontForEveryRowAndTheCountsOfEachKind) {
    const auto korean = KoreanLabels();
    const auto english = EnglishLabels();
    // An assertion that stops the test, because the loop below reads `english[i]` with an index
    // bounded by the Korean table.
    ASSERT_EQ(korean.size(), english.size());
    const LanguageTexts& texts = KoreanTexts();
    int fonts = 0, sizes = 0, singleTexts = 0, arrayTexts = 0, spaced = 0;
    std::map<LabelKind, int> kinds;
    for (size_t i = 0; i < korean.size(); ++i) {
        const LabelRow& row = korean[i];
        const std::string name = RowName(row);
        // Row for row the English table's labels, and the same kinds: Korean gives a text exactly
        // where English does.
        EXPECT_TRUE(SameTarget(row.target, english[i].target)) << name;
        EXPECT_EQ(row.kind, english[i].kind) << name;
        ++kinds[row.kind];
        // No Korean row carries a text, size or spacing of its own for a phone or a fold phone.
        // The device test further down rests on this: it expects what Korean writes on a phone to
        // equal what it writes on the desktop.
        EXPECT_FALSE(row.phone.text || row.phone.size || row.phone.lineSpacing || row.foldPhone.text ||
                     row.foldPhone.size || row.foldPhone.lineSpacing)
            << name;
        if (row.lineSpacing) ++spaced;
        // The conditional picks which counter to increment. An array row counts once here, however
        // many elements it covers.
        if (row.kind == LabelKind::Text) ++(row.target.isArray ? arrayTexts : singleTexts);
        // FontOnly rows take part in the font and size counts but not in the text counts: their
        // label gets the Korean look while its text is left to whatever else sets it.
        if (row.kind == LabelKind::Text || row.kind == LabelKind::FontOnly) {
            EXPECT_EQ(row.font, &Localization::koreanFont) << name;
            ++fonts;
            // Counted apart from the fonts because a row may give a font without a size. The
            // totals below differ by one, 1074 against 1073, and that one is
            // `treasureDes5_2_text`, whose size a later test expects to survive the switch.
            if (row.size) ++sizes;
        }
    }
    // The computed labels take their font and size with the state-dependent texts.
    for (const LanguageTexts::Look* look :
         {&texts.price200SkillPoints, &texts.chestPrice, &texts.chestHP, &texts.findThePrestigeKeyAncChest,
          &texts.prestigeKeyDropChance, &texts.prestigeChestDropChance, &texts.nextLeveEqualSkillPoints,
          &texts.levelText}) {
        EXPECT_EQ(look->font, &Localization::koreanFont);
        ++fonts;
        ++sizes;
        if (look->lineSpacing) ++spaced;
    }
    EXPECT_EQ(texts.findThePrestigeKeyAncChest.lineSpacing, -35);
    EXPECT_EQ(texts.rareTreasureName.font, &Localization::koreanFont);
    EXPECT_EQ(texts.rareTreasureName.lineSpacing, -105);
    // `rareTreasureName` is a single look, yet it enters the three totals as 25 labels. With the
    // eight looks of the loop above, that leaves 1074 - 25 - 8 = 1041 fonts that must come from
    // the table's own rows.
    fonts += 25;
    sizes += 25;
    spaced += 25;
    EXPECT_EQ(fonts, 1074);
    EXPECT_EQ(sizes, 1073);
    EXPECT_EQ(singleTexts, 784);
    EXPECT_EQ(arrayTexts, 13);
    EXPECT_EQ(kinds[LabelKind::Untouched], 5);
    EXPECT_EQ(spaced, 34);
}

// --- The rules of the translated texts ------------------------------------------------------

// A UTF-8 text as code points.
std::u32string CodePoints(const std::string& s) {
    // Decodes by the lead byte, which gives the sequence length, then shifts in six bits from each
    // following byte. Example: 만 is EB A7 8C; the length is 3, the lead byte gives 0xB, and the
    // two steps make 0x2E7 and then 0xB9CC. Continuation bytes are not validated, so the input is
    // expected to be well-formed UTF-8.
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        // The cast matters where plain `char` is signed: without it a byte such as 0xEB would be
        // negative and pass for a one-byte character.
        const auto c = static_cast<unsigned char>(s[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // The shifted mask drops the length marker from the lead byte: 0x1F for two bytes, 0x0F
        // for three and 0x07 for four.
        char32_t cp = length == 1 ? c : c & (0x3F >> (length - 1));
        // The bound on `i + k` keeps a sequence cut off at the end of the string from reading past
        // it; such a character comes out with fewer bits.
        for (int k = 1; k < length && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += length;
    }
    return out;
}
bool HasHangul(const std::string& s) {
    const std::u32string cps = CodePoints(s);
    // The range is the block of precomposed Hangul syllables. Single jamo lie outside it and do
    // not count, and an empty text gives false.
    return std::any_of(cps.begin(), cps.end(), [](char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; });
}

// The amounts of a text, in order: English "100 000", "1 Million" and "100K" are one amount each,
// as are Korean "100만", "1간" and "1만 5000"; a decimal comma is a decimal point.
double Parse(std::string digits) {
    // `std::stod` throws when it finds no number, so the argument has to begin with digits. The
    // callers pass digit groups matched by their regex, with grouping spaces already removed:
    // "0,0278" becomes "0.0278" and reads as 0.0278.
    std::replace(digits.begin(), digits.end(), ',', '.');
    return std::stod(digits);
}
// Each regex match is one amount: group 1 holds the digits and group 3 a following capitalised
// word or K. The space-grouped form comes first in the alternation, so that "100 000" is taken
// whole instead of as 100 and 0.
std::vector<double> EnglishAmounts(const std::string& text) {
    static const std::map<std::string, double> names = {
        {"Million", 1e6},          {"Billion", 1e9},
        {"Trillion", 1e12},        {"Quadrillion", 1e15},
        {"Quintillion", 1e18},     {"Sextillion", 1e21},
        {"Septillion", 1e24},      {"Octillion", 1e27},
        {"Nonillion", 1e30},       {"Decillion", 1e33},
        {"Undecillion", 1e36},     {"Duodecillion", 1e39},
        {"Tredecillion", 1e42},    {"Quattuordecillion", 1e45},
        {"Quindecillion", 1e48},   {"Sexdecillion", 1e51},
        {"Septendecillion", 1e54}, {"Octodecillion", 1e57},
        {"Novemdecillion", 1e60},  {"K", 1e3}};
    static const std::regex amount(R"((\d{1,3}(?: \d{3})+|\d+(?:[.,]\d+)?)( ?([A-Z][a-z]+|K\b))?)");
    std::vector<double> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), amount); it != std::sregex_iterator();
         ++it) {
        std::string digits = (*it)[1];
        digits.erase(std::remove(digits.begin(), digits.end(), ' '), digits.end());
        double value = Parse(digits);
        // The word after a number need not be a number name. In "100 Gold" group 3 is "Gold",
        // which the map lacks, so the value stays 100; an unmatched group reads as an empty string
        // and is not found either.
        const auto name = names.find((*it)[3]);
        if (name != names.end()) value *= name->second;
        out.push_back(value);
    }
    return out;
}
// Reads a number with an optional unit (groups 1 and 2) and an optional second number after a
// space (group 4). Whether that second number completes the first amount or is one of its own is
// decided in the loop, by comparing it with the unit.
std::vector<double> KoreanAmounts(const std::string& text) {
    // The units rise in steps of ten thousand, unlike the English names' steps of a thousand, so
    // the same amount often has different digits in the two languages: "250 000" is 25만, that is
    // 25 * 1e4.
    static const std::map<std::string, double> units = {
        {"만", 1e4},        {"억", 1e8},       {"조", 1e12},     {"경", 1e16},     {"해", 1e20},
        {"자", 1e24},       {"양", 1e28},      {"구", 1e32},     {"간", 1e36},     {"정", 1e40},
        {"재", 1e44},       {"극", 1e48},      {"항하사", 1e52}, {"아승기", 1e56}, {"나유타", 1e60},
        {"불가사의", 1e64}, {"무량대수", 1e68}};
    // The units are an alternation and not a character class because `std::regex` on a
    // `std::string` matches bytes, and each unit takes several. The lookahead refuses a second
    // number that goes on with more digits or a decimal part: in "1만 2.5" it leaves 2.5 to be
    // matched whole as the next amount instead of splitting off the 2.
    static const std::regex amount(
        "(\\d+(?:[.,]\\d+)?)(만|억|조|경|해|자|양|구|간|정|재|극|항하사|아승기|나유타|불가사의|무량대수)?( "
        "(\\d+)(?![\\d]|[.,]\\d))?");
    std::vector<double> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), amount); it != std::sregex_iterator();
         ++it) {
        double value = Parse((*it)[1]);
        if ((*it)[2].matched) {
            const double unit = units.at((*it)[2]);
            value *= unit;
            // "1만 5000": the rest after the unit belongs to the amount.
            if ((*it)[4].matched && Parse((*it)[4]) < unit) {
                // Traced for "1만 5000": the value is 1 * 1e4, the rest 5000 is below the unit 1e4,
                // and the sum is the single amount 15000.
                value += Parse((*it)[4]);
            } else if ((*it)[4].matched) {
                // A second number as large as the unit cannot be its remainder, so two amounts
                // result: "5만 20000" gives 50000 and 20000. The first is stored here and the
                // second by the common `push_back` below.
                out.push_back(value);
                value = Parse((*it)[4]);
            }
        } else if ((*it)[4].matched) {
            // Without a unit there is nothing to add to, so two numbers with a space between them
            // stay two amounts: "3 20" gives 3 and 20.
            out.push_back(value);
            value = Parse((*it)[4]);
        }
        out.push_back(value);
    }
    return out;
}
// Takes copies and sorts them, since Korean word order may put the numbers of a sentence in
// another order than English. Duplicates count: a number that occurs twice in one text must occur
// twice in the other.
bool SameAmounts(std::vector<double> a, std::vector<double> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a.size() != b.size()) return false;
    // The amounts are products of doubles, so they are compared with a relative tolerance instead
    // of exactly. The floor of 1.0 makes it an absolute 1e-9 for small values such as the drop
    // chance 0.0278.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 1e-9 * std::max(1.0, std::abs(a[i]))) return false;
    return true;
}

TEST(KoreanLabelTable, TheAmountReadersUnderstandBothWaysOfWritingANumber) {
    EXPECT_EQ(EnglishAmounts("Drop 100 000 gold coins"), std::vector<double>{1e5});
    EXPECT_EQ(EnglishAmounts("Have a total of 1 Undecillion Gold"), std::vector<double>{1e36});
    // The comma is not taken as a decimal sign because a space follows it, and the X does not
    // count as a number name because the pattern wants a lowercase letter after the capital, or
    // else a lone K.
    EXPECT_EQ(EnglishAmounts("Drop 1000, 5X gold coins"), (std::vector<double>{1000, 5}));
    EXPECT_EQ(EnglishAmounts("Chests have dropped 100K treasures"), std::vector<double>{1e5});
    EXPECT_EQ(EnglishAmounts("0,0278%<color=white> Drop chance"), std::vector<double>{0.0278});
    EXPECT_EQ(KoreanAmounts("총 1간개의 골드를 소유하세요"), std::vector<double>{1e36});
    EXPECT_EQ(KoreanAmounts("1만 5000, 10X 골드 코인"), (std::vector<double>{15000, 10}));
    // 개 is a counting word and not one of the units, so 25 stays 25.
    EXPECT_EQ(KoreanAmounts("상자를 25개 열 때마다 보물 1개"), (std::vector<double>{25, 1}));
    // Signs are no part of the pattern, so the range "6-10" reads as 6 and 10, not as 6 and -10.
    EXPECT_EQ(KoreanAmounts("+6-10 골드 코인 드롭"), (std::vector<double>{6, 10}));
}

// The rows whose texts are given with their colour tags.
const std::set<std::string> kTagged = {
    "goldenTouchBuff", "rareTreasureBuff_text",
    // the drop-chance lines
    "skullDropChance_text", "democSwordDropChance_text", "mysticRingDropChance_text", "trophyDropChance_text",
    "fallenStarDropChance_text", "cloverDropChance_text", "kingsCrownDropChance_text",
    "spellBookDropChance_text", "guitarDropChance_text", "talarianDropChance_text", "mythRuneDropChance_text",
    "backPackDropChance_text", "vikingShieldDropChance_text", "pillBottleDropChance_text",
    "victoryMedalDropChance_text", "cookieDropChance_text", "presentDropChance_text",
    "battleAxeDropChance_text", "coin100XDropChance_text", "envelopeDropChance_text",
    "strangePotionDropChance_text", "soulGemDropChance_text", "ancientScrollDropChance_text",
    "brickDropChance_text", "chickenDropChance_text",
    // the green reward lines
    "allSkullRewards_text", "foundChristmasPresentRewards_text", "foundBattleAxeRewards_text",
    "foundEnvelopeRewards", "foundGoldCoin100XRewards_text", "foundPotionRewards_text",
    "foundSoulGemRewards_text", "foundAncientScrollRewards_text", "foundBrickRewards_text",
    "foundRubberChickenRewards_text",
    // the skill-tree lines of a number and a stat
    "critDes1_text", "critDes2_text", "critDes3_text", "critDes4_text", "critDes1_2_text", "critDes2_2_text",
    "critDes3_2_text", "critDes5_text", "activeDes1_text", "activeDes2_text", "activeDes3_text",
    "activeDes4_text", "activeDes5_text", "activeDes6_text", "activeDes7_text", "passiveDes1_text",
    "passiveDes2_text", "passiveDes3_text", "passiveDes4_text", "passiveDes5_text", "passiveDes6_text",
    "passiveDes7_text", "passiveDes8_text", "treasureDes1_text", "treasureDes2_text", "treasureDes4_2_text",
    "treasureDes5_2_text", "treasureDes7_text", "reinforcedDes1_2_text", "reinforcedDes3_2_text",
    "reinforcedDes4_2_text", "reinforcedDes5_2_text", "xpDes1_text", "xpDes2_text", "xpDes3_text",
    "xpDes4_text", "xpDes5_text", "xpDes6_text", "xpDes7_text", "xpDes8_text"};
// The rows of more than one line, with their number of breaks.
const std::map<std::string, int> kLineBreaks = {{"keepText_text", 2},
                                                {"loseText_text", 7},
                                                {"newChestsDes2_2_text", 1},
                                                {"newChestsDes4_3_text", 1},
                                                {"newChestsDes5_text", 1}};

// `compare` shortens the range when `s` is shorter than the prefix, so a short or empty `s` gives
// false instead of reading past its end.
bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// Works in two passes. The first goes row by row, checks the rules that hold for a single text and
// gathers the texts by name; the second goes over the gathered names and checks the families,
// where a rule follows from how the name is built or ties two texts together.
TEST(KoreanLabelTable, EveryTranslatedTextKeepsTheRulesOfItsRow) {
    const auto korean = KoreanLabels();
    const auto english = EnglishLabels();
    std::map<std::string, std::string> text;
    int tagged = 0;
    for (size_t i = 0; i < korean.size(); ++i) {
        const LabelRow& row = korean[i];
        if (row.kind != LabelKind::Text) continue;
        const std::string name = RowName(row);
        const std::string ko = row.text;
        // Rows that share an array name overwrite one another here, so the family checks below see
        // the last such row. The per-row checks in this loop still look at every Text row.
        text[name] = ko;
        // Hangul everywhere but the buy-mode captions ("X1" as in English) and the skill tree's
        // XP lines, whose stat word is "XP".
        static const std::regex latin("^(X1_text[123]|xpDes[1-8]_text)$");
        // The comparison works both ways: a row outside the pattern must contain Hangul, and a row
        // inside it must contain none.
        EXPECT_EQ(HasHangul(ko), !std::regex_match(name, latin)) << name << ": " << ko;
        // The English text's numbers, every one, and no other; the enchanted chest's hover line
        // names the share it really takes.
        if (name != "enchantedGoldenHoverLockPickKeys_text") {
            EXPECT_TRUE(SameAmounts(EnglishAmounts(english[i].text), KoreanAmounts(ko)))
                << name << ": \"" << english[i].text << "\" and \"" << ko << "\"";
        }
        const bool hasTag = ko.find("<color=") != std::string::npos;
        // Also two-sided: a tag in a row missing from `kTagged` fails just as a listed row without
        // one does.
        EXPECT_EQ(hasTag, kTagged.count(name) == 1) << name << ": " << ko;
        tagged += hasTag;
        const auto breaks = kLineBreaks.find(name);
        // A name missing from `kLineBreaks` must have no line break, so a translation that gains
        // one needs an entry there.
        EXPECT_EQ(std::count(ko.begin(), ko.end(), '\n'), breaks == kLineBreaks.end() ? 0 : breaks->second)
            << name;
    }
    // The check inside the loop looks at existing rows only. This total also notices a name in
    // `kTagged` that no Text row bears.
    EXPECT_EQ(tagged, static_cast<int>(kTagged.size()));

    // The rules of the row families.
    static const std::regex shapeOne(R"(^<color=green>\+[\d.]+%<color=white> \S.*$)");
    static const std::regex shapeTwo(R"(^<color=green>\+[\d.]+% <color=white>\S.*$)");
    static const std::regex cursorBonus("^[a-zA-Z]+CursorBonus_text$");
    static const std::regex foundReward("^[a-zA-Z0-9]+FoundReward_text$");
    static const std::regex description("^[a-zA-Z0-9]+Description_text$");
    static const std::regex dropChance("^[a-zA-Z0-9]+DropChance_text$");
    // Captures the part before the 2, so that "relaxedPalm2_text" leads to "relaxedPalm_text". The
    // class has no underscore, which keeps names such as "critDes1_2_text" out of the pairs.
    static const std::regex secondName("^([a-zA-Z0-9]+)2_text$");
    int cursorBonuses = 0, foundRewards = 0, descriptions = 0, dropChances = 0, twins = 0;
    for (const auto& [name, ko] : text) {
        std::smatch m;
        if (std::regex_match(name, cursorBonus) && name != "uniqueCursorBonus_text") {
            ++cursorBonuses;
            EXPECT_TRUE(StartsWith(ko, "커서 보너스: ")) << name;
        }
        if (std::regex_match(name, foundReward)) {
            ++foundRewards;
            EXPECT_EQ(ko.back(), ':') << name;
            // Korean writes the object particle as 을 after a final consonant and 를 after a vowel,
            // so either form is accepted, depending on the treasure's name.
            const bool named = ko.find("을 찾은 것에 대한 보상:") != std::string::npos ||
                               ko.find("를 찾은 것에 대한 보상:") != std::string::npos;
            EXPECT_TRUE(named) << name << ": " << ko;
        }
        if (std::regex_match(name, description) && name != "reinforcedChestsDescription_text") {
            ++descriptions;
            const bool quoted = ko.size() > 2 && ko.front() == '"' && ko.back() == '"';
            // The cookie's description is the one exception and must stand without quotes; the
            // others need them at both ends.
            EXPECT_EQ(quoted, name != "cookieDescription_text") << name;
        }
        if (std::regex_match(name, dropChance)) {
            ++dropChances;
            EXPECT_NE(ko.find("%<color=white> 드롭 확률"), std::string::npos) << name;
            // The drop chances use the decimal comma, as in "0,0278%". A translation written with
            // a point would have the same amount and pass `SameAmounts`, so the comma is checked
            // on its own.
            EXPECT_TRUE(StartsWith(ko, "0,")) << name;
        }
        // A name and its second label read alike (the rare treasures' first name labels are the
        // state's).
        if (std::regex_match(name, m, secondName) && text.count(m[1].str() + "_text") &&
            name != "prestigeExplinations2_text") {
            ++twins;
            EXPECT_EQ(text[m[1].str() + "_text"], ko) << name;
        }
        // These families also contain untagged rows with free wording. Only the tagged ones must
        // have the form of a number followed by a stat, which is why the shape check is nested
        // under `kTagged`.
        if (StartsWith(name, "critDes") || StartsWith(name, "activeDes") || StartsWith(name, "passiveDes")) {
            if (kTagged.count(name)) {
                EXPECT_TRUE(std::regex_match(ko, shapeOne)) << name << ": " << ko;
            }
        }
        if (StartsWith(name, "treasureDes") || StartsWith(name, "reinforcedDes") ||
            StartsWith(name, "xpDes")) {
            if (kTagged.count(name)) {
                EXPECT_TRUE(std::regex_match(ko, shapeTwo)) << name << ": " << ko;
            }
        }
    }
    // The counts guard the patterns themselves: if rows were renamed so that a regex matched
    // nothing, the rules above would pass without checking a single text.
    EXPECT_EQ(cursorBonuses, 21);
    EXPECT_EQ(foundRewards, 25);
    EXPECT_EQ(descriptions, 25);
    EXPECT_EQ(dropChances, 25);
    EXPECT_EQ(twins, 21 + 17 + 1);  // the cursors, the items and the shop's title
    // The lookup by `operator[]` gives an empty string when no Text row has the name, and an empty
    // string fails the prefix check. A removed or renamed row therefore shows up as a failure
    // here.
    for (const char* item :
         {"lockpickItemBonus_text", "hammerItemBonus_text", "lootPotionItemBonus_text",
          "damagePotionItemBonus_text", "xpPotionItemBonus_text", "goldenTouchItemBonus_text",
          "keyItemBonus_text", "treasureBagItemBonus_text", "gauntletOfGreenBonus_text",
          "magicalElixirItemBonus_text", "enchantedHammerItemBonus_text", "treasurePotionItemBonus_text",
          "barrelOfGoldBonus_text", "mimicChestItemBonus_text"})
        EXPECT_TRUE(StartsWith(text[item], "아이템 보너스: ")) << item;
    EXPECT_TRUE(StartsWith(text["miniChestUpgradeBonus_text"], "업그레이드 보너스: "));
    for (const char* hint : {"purchaseAnItem_text", "useItems_text", "itemsGetExpensive_text",
                             "levelUpItems_text", "prestigeExplinations_text", "prestigeExplinations2_text"})
        EXPECT_TRUE(StartsWith(text[hint], " -")) << hint;
    EXPECT_NE(text["useItems_text"].find("\"아이템\""), std::string::npos);
    // The line must quote the bag's name exactly as the bag's own label spells it, so a change to
    // one text has to be made in the other too.
    EXPECT_NE(text["purchaseTheGoodieBag_text"].find("\"" + text["goodieBag_text"] + "\""),
              std::string::npos);
    EXPECT_EQ(text["activeDamageACTIVE_text"], text["activeDamageBar_text"]);
    EXPECT_EQ(text["passivePASSIVE_Text"], text["passiveDamageBar_text"]);
    // The credits name their settings.
    EXPECT_TRUE(StartsWith(text["musicBy_text"], "음악: {composer}"));
    EXPECT_NE(text["developerInfo_text"].find("Brindlemoor"), std::string::npos);
    // The table holds the placeholder in braces, while `kKoreanLooks` expects a name in that place
    // on the label. The replacement therefore happens during the switch, and a translation that
    // dropped the braces would lose the name.
    EXPECT_NE(text["developerInfo_text"].find("{developer}"), std::string::npos);
}

// --- Applying Korean ------------------------------------------------------------------------

using testsupport::LabelOfRow;

// Every label's four properties, by the row's name.
struct LabelState {
    std::string text;
    std::string font;
    float size;
    float lineSpacing;
    bool operator==(const LabelState&) const = default;
};
// Keys array elements as "name[i]", the form that `LabelOfRow` is called with elsewhere, so a key
// from here can be used to find the label again. Null entries are left out, which makes the map's
// size the number of labels really present.
std::map<std::string, LabelState> Snapshot(Localization& l) {
    std::map<std::string, LabelState> all;
    const auto add = [&](const std::string& name, engine::Label* label) {
        if (label) all[name] = {label->text(), label->font().name, label->fontSize(), label->lineSpacing()};
    };
    for (size_t i = 0; i < kSingleLabelCount; ++i)
        add(std::string(LabelName(static_cast<LabelId>(i))), l.SingleLabel(static_cast<LabelId>(i)));
    for (size_t a = 0; a < kLabelArrayCount; ++a) {
        const auto id = static_cast<LabelArrayId>(a);
        const auto elements = l.LabelArrayElements(id);
        for (size_t i = 0; i < elements.size(); ++i)
            add(std::string(LabelArray(id).name) + "[" + std::to_string(i) + "]", elements[i]);
    }
    return all;
}

// Only what the Korean switch writes: the text of a text row or a computed label, and the
// font, size and spacing it gives.
std::map<std::string, std::string> WrittenByKorean(GameHarness& game) {
    std::map<std::string, std::string> written;
    for (const LabelRow& row : KoreanLabels()) {
        if (row.kind == LabelKind::Untouched) continue;
        const std::string name = RowName(row);
        const auto one = [&](const std::string& key) {
            const engine::Label& label = LabelOfRow(game, key);
            // The size goes in even where the row gives none, so both sides of a comparison must
            // have left such a label at the same size beforehand.
            std::string s = label.font().name + " " + std::to_string(label.fontSize());
            // The text of a FontOnly row is not Korean's to write, so it is left out of the
            // comparison.
            if (row.kind != LabelKind::FontOnly) s += " " + label.text();
            // Spacing is included only where the row gives one. A label such as
            // `serendipityScroll_text` keeps the phone's English spacing, and listing it would
            // make the phone differ from the desktop for something Korean did not write.
            if (row.lineSpacing) s += " spacing " + std::to_string(label.lineSpacing());
            written[key] = s;
        };
        if (!row.target.isArray) {
            one(name);
            continue;
        }
        // `last` is inclusive.
        for (int i = row.target.first; i <= row.target.last; ++i) one(name + "[" + std::to_string(i) + "]");
    }
    return written;
}

// There is no font field, because `ExpectKoreanLooks` demands the Korean font of every entry.
// `label` takes the same keys as `LabelOfRow`, with an index for array elements.
struct Look {
    const char* label;
    std::optional<std::string> text;  // none: not checked
    float size;
    float lineSpacing;
};

// The looks a player sees on every device after the Korean button.
const std::vector<Look> kKoreanLooks = {
    {"exit_text", "나가기", 45, 0},
    {"save_text", "저장", 24, 0},
    {"resetGame_text", "게임 초기화", 16, -90},
    {"shop_text", "상점", 90, 0},
    {"playGame", "플레이하기  ", 50, 0},
    {"welcomeBack", "돌아오신 것을 환영합니다", 65, 0},
    {"thisHappendWhileGone", std::nullopt, 27, 0},
    {"relaxedPalm_text", "안정된 손바닥", 35, 0},
    {"relaxedPalm2_text", "안정된 손바닥", 24, 0},
    {"musicBy_text", "음악: Jonah Whitcombe - \"Lanterns over Brindlemoor\"", 15, 0},
    {"developerInfo_text", "Brindlemoor는 Elsie Brannock에 의해 개발되었습니다.", 15, 0},
    {"youCanAlsoHoldDown_text", "왼쪽 CONTROL 키를 누르고 있으면 최대로 구매할 수도 있습니다", 11, 0},
    {"legendary_text[0]", "레전드 ", 12, 0},
    {"legendary_text[2]", "레전드 ", 12, 0},
    {"extremelyRare_text[1]", "극적으로 레어한", 10, 0},
    {"critDes1_text", "<color=green>+0.5%<color=white> 크리티컬 확률", 15, 0},
    {"xpDes1_text", "<color=green>+35% <color=white>XP", 15, 0},
    {"xpDes8_text", "<color=green>+7500% <color=white>XP ", 15, 0},
    {"total1MillionGold_text", "총 100만 골드를 소유하세요", 24, 0},
    {"haveTotal1UndecillionGold_text", "총 1간개의 골드를 소유하세요", 24, 0},
    {"drop250000_5XGoldCoins_text", "25만, 5X 골드 코인을 드롭하세요", 24, 0},
    {"youOpened", std::nullopt, 40, -70},
    {"damageUnderChest", std::nullopt, 6, 0},
    {"timeGoneTotal", std::nullopt, 40, 0},
    {"findThePrestigeKeyAncChest_text", "프레스티지 열쇠와 프레스티지 상자를 찾으세요", 14, -35},
    {"keepText_text", "-프레스티지 업그레이드 \n-레어 보물 \n-업적", 34, -30},
    {"openPrestigeScreen_text", std::nullopt, 28, -50},
    {"foundRareTreasurePopUp_text", std::nullopt, 32, -35},
    {"pirateSkull_text", std::nullopt, 23, -105},
    {"rubberChicken_text", std::nullopt, 22, -105},
    {"brick2_text", "벽돌", 17, 0},
    {"medalFoundReward_text", "승리 메달을 찾은 것에 대한 보상:", 6.5f, 0},
    {"skullDropChance_text", "0,0278%<color=white> 드롭 확률", 10, 0},
    {"cursor1PassiveDamage_Text", "+0% 패시브 데미지", 20, 0},
    {"cursor20CritDamage_Text", std::nullopt, 20, 0},
    {"gentleTapCursorBonus_text", std::nullopt, 21, 0},
    {"lootPotion_text", "루트 포션 ", 25, 0},
    {"serendipityScroll_text", "세런디피티 두루마리", 25, 0},
    {"enchantedHammer_text", "마법의 망치", 23, 0},
    {"coinsSpawnedFromClicks_text", std::nullopt, 27, 0},
    {"lvlsHover_text[20]", std::nullopt, 26, 0},
    {"treasreDoubleText_text[33]", std::nullopt, 18, 0},
    {"owned_text[13]", std::nullopt, 22, 0},
    {"chooseText7_text", std::nullopt, 18, 0},
    {"enchantedGoldenHoverLockPickKeys_text", "자물쇠 따개와 열쇠는 상자의 HP 중 33%만을 제거합니다.", 17, 0},
    {"bossChestHoverLockPickKeys_text", "자물쇠 따개와 열쇠는 상자의 HP 중 25%만을 제거합니다.", 16, 0},
    {"gameSavesEvery15Seconds_text", "게임은 5초마다 저장됩니다", 11, 0},
    {"currentlyViewingPrestige_text", "현재 프레스티지 화면만 보고 계십니다.", 38, 0},
    {"lockedPrestige_text[88]", "잠금됨", 12, 0},
    {"unlockedPrestige_text[88]", "잠금 해제됨", 8.6f, 0},
    {"X1_text1", "X1", 35, 0},
    {"MAX_text3", "최대 ", 32, 0},
    {"chestPrice_text", std::nullopt, 25, 0},
    {"chestHP_text", std::nullopt, 34, 0},
    {"allVictoryMedalRewards_text", std::nullopt, 5, 0},
    {"foundSoulGemRewards_text", std::nullopt, 6.25f, 0},
};

// Meant to run after `ForgetSizesAndSpacings` and the switch. Many entries expect a spacing of 0,
// which is also what that reset leaves on a label whose spacing Korean does not write.
void ExpectKoreanLooks(GameHarness& game, const char* device) {
    for (const Look& l : kKoreanLooks) {
        auto& label = LabelOfRow(game, l.label);
        if (l.text) {
            EXPECT_EQ(label.text(), *l.text) << l.label << " on " << device;
        }
        EXPECT_EQ(label.font().name, "koreanFont") << l.label << " on " << device;
        // Exact comparison of floats works here because the expected sizes are plain float
        // constants and are not computed.
        EXPECT_EQ(label.fontSize(), l.size) << l.label << " on " << device;
        EXPECT_EQ(label.lineSpacing(), l.lineSpacing) << l.label << " on " << device;
    }
}

// Sizes and spacings that only a Korean write can bring back: most Korean sizes and spacings
// are the English ones. The phone's two-line item names keep what English gave them.
void ForgetSizesAndSpacings(GameHarness& game) {
    const std::set<std::string> phoneSpaced = {"serendipityScroll_text", "gauntletOfGreed_text",
                                               "enchantedHammer_text"};
    for (const auto& [name, state] : Snapshot(*game.scene().FindComponent<Localization>(true))) {
        auto& label = LabelOfRow(game, name);
        // No entry of `kKoreanLooks` expects a size of 1, so a listed label that the switch fails
        // to size is noticed.
        label.SetFontSize(1);
        if (!phoneSpaced.count(name)) label.SetLineSpacing(0);
    }
}

TEST(KoreanLabels, TheKoreanButtonGivesEveryDeviceTheSameLooks) {
    std::map<std::string, std::string> desktopWritten;
    // The desktop has to come first: its pass fills `desktopWritten`, and the two phone passes
    // compare against it.
    for (int device = 0; device < 3; ++device) {
        const char* name = device == 0 ? "the desktop" : device == 1 ? "a phone" : "a fold phone";
        GameHarness game(GameSceneOptions{.desktop = device == 0});
        game.StartGame();
        // This flag is static and not part of the harness options, so it is set by hand, after the
        // game has started and before the button is pressed.
        PlaceMobileButtons::isFoldPhone = device == 2;
        // Must stand between the start and the button press. Earlier, the start could set the
        // sizes again; later, it would erase what Korean wrote.
        ForgetSizesAndSpacings(game);
        game.Get<engine::Button>("KoreanLanguageButton").Invoke();
        if (device == 0) {
            ExpectKoreanLooks(game, name);
            desktopWritten = WrittenByKorean(game);
        } else {
            // The phone's English item names keep their -101; every look Korean writes is the
            // desktop's.
            EXPECT_EQ(LabelOfRow(game, "serendipityScroll_text").lineSpacing(), -101) << name;
            EXPECT_EQ(LabelOfRow(game, "gauntletOfGreed_text").lineSpacing(), -101) << name;
            const auto written = WrittenByKorean(game);
            for (const auto& [label, look] : desktopWritten) {
                const auto it = written.find(label);
                // Stops before the iterator is dereferenced for a label that the phone did not
                // write.
                ASSERT_NE(it, written.end()) << label;
                EXPECT_EQ(it->second, look) << label << " on " << name;
            }
        }
        // Both flags are static and outlive the harness, so a value left set would leak into the
        // next pass and into later tests of the process.
        PlaceMobileButtons::isMobile = false;
        PlaceMobileButtons::isFoldPhone = false;
    }
}

// Russian gives many labels other sizes and spacings (the names -50, the find line -40,
// `youOpened` -35): Korean after Russian writes what Korean after English writes.
TEST(KoreanLabels, AfterRussianKoreanWritesWhatItWritesAfterEnglish) {
    GameHarness fromEnglish(GameSceneOptions{.desktop = true});
    fromEnglish.StartGame();
    fromEnglish.scene().FindComponent<Localization>(true)->KoreanLanguage();
    // Stored as plain strings, so nothing done in the second game can change what is compared.
    const auto expected = WrittenByKorean(fromEnglish);

    GameHarness fromRussian(GameSceneOptions{.desktop = true});
    fromRussian.StartGame();
    auto& l = *fromRussian.scene().FindComponent<Localization>(true);
    l.RussianLanguage();
    // Checks the precondition of the test: Russian must really have changed a spacing that Korean
    // writes, here -35 where Korean gives -70. Otherwise the comparison below would prove nothing.
    ASSERT_EQ(LabelOfRow(fromRussian, "youOpened").lineSpacing(), -35);
    l.KoreanLanguage();
    const auto written = WrittenByKorean(fromRussian);
    ASSERT_EQ(written.size(), expected.size());
    // Equal sizes were asserted first, and `at` throws for a missing label, so together the two
    // maps must have the same keys.
    for (const auto& [label, look] : expected) EXPECT_EQ(written.at(label), look) << label;
    // These two spacings stand in the looks of `KoreanTexts`, while `WrittenByKorean` reports a
    // spacing only where the table row gives one, so they are checked directly.
    EXPECT_EQ(LabelOfRow(fromRussian, "pirateSkull_text").lineSpacing(), -105);
    EXPECT_EQ(LabelOfRow(fromRussian, "findThePrestigeKeyAncChest_text").lineSpacing(), -35);
}

TEST(KoreanLabels, OneSwitchLeavesWhatTwoLeave) {
    GameHarness game;
    game.StartGame();
    auto& l = *game.scene().FindComponent<Localization>(true);
    l.KoreanLanguage();
    const auto once = Snapshot(l);
    // 1057 single labels and 449 array elements, 1506 in all. The count also keeps the loop below
    // from passing on a snapshot that came out empty or partial.
    EXPECT_EQ(once.size(), 1057u + 449u);
    l.KoreanLanguage();
    const auto twice = Snapshot(l);
    for (const auto& [name, state] : once) {
        const LabelState& again = twice.at(name);
        EXPECT_EQ(again.text, state.text) << name;
        EXPECT_EQ(again.font, state.font) << name;
        EXPECT_EQ(again.size, state.size) << name;
        EXPECT_EQ(again.lineSpacing, state.lineSpacing) << name;
    }
    PlaceMobileButtons::isMobile = false;
}

// Plants a recognisable value on each kind of label that Korean should leave alone, switches, and
// checks that the value is still there beside whatever Korean did write. A second switch at the
// end shows how the treasure's name depends on its found count.
TEST(KoreanLabels, WhatKoreanDoesNotWriteKeepsItsValue) {
    GameHarness game(GameSceneOptions{.desktop = true});
    game.StartGame();
    auto& l = *game.scene().FindComponent<Localization>(true);
    auto& spaced = LabelOfRow(game, "settings_text");
    auto& stat = LabelOfRow(game, "goldCoinsDropped_text");
    auto& untouched = LabelOfRow(game, "skillPointsAmount_text");
    auto& noSize = LabelOfRow(game, "treasureDes5_2_text");
    auto& unfound = LabelOfRow(game, "brick_text");
    // What another language, a component or the scene left on them.
    spaced.SetLineSpacing(-40);
    stat.SetText("Gold coins dropped: 12");
    untouched.SetText("7");
    untouched.SetFontSize(3);
    noSize.SetFontSize(9);
    unfound.SetText("???");
    for (int i = 14; i < 17; ++i) {
        auto& owned = LabelOfRow(game, "owned_text[" + std::to_string(i) + "]");
        // Elements 14 to 16 get another language's font as well as an odd size, so a Korean row
        // whose range reached one element too far would show in either.
        owned.SetFont({"russianLight"});
        owned.SetFontSize(9);
    }
    // Set before the switch, because the switch reads the count to decide whether the treasure's
    // name may be shown.
    RareTreasures::brickFound = 0;
    // Kept so that the last line can restore it: the price is static and shared with other tests
    // in the process.
    const double price = SelectChests::chestPrice;
    SelectChests::chestPrice = 2.5e6;

    l.KoreanLanguage();
    EXPECT_EQ(spaced.lineSpacing(), -40);
    EXPECT_EQ(stat.text(), "Gold coins dropped: 12");
    EXPECT_EQ(stat.font().name, "koreanFont");
    EXPECT_EQ(untouched.text(), "7");
    EXPECT_EQ(untouched.fontSize(), 3);
    EXPECT_EQ(noSize.text(), "<color=green>+0.2% <color=white>보물 드롭 확률");
    EXPECT_EQ(noSize.font().name, "koreanFont");
    EXPECT_EQ(noSize.fontSize(), 9);
    // A treasure not found keeps its name label's text, but takes the look; its second name reads
    // in Korean at once.
    EXPECT_EQ(unfound.text(), "???");
    EXPECT_EQ(unfound.font().name, "koreanFont");
    EXPECT_EQ(unfound.fontSize(), 30);
    EXPECT_EQ(unfound.lineSpacing(), -105);
    EXPECT_EQ(LabelOfRow(game, "brick2_text").text(), "벽돌");
    for (int i = 14; i < 17; ++i) {
        auto& owned = LabelOfRow(game, "owned_text[" + std::to_string(i) + "]");
        EXPECT_EQ(owned.font().name, "russianLight") << i;
        EXPECT_EQ(owned.fontSize(), 9) << i;
    }
    // The chest's price and health come from the refresh, in the Korean number names.
    EXPECT_EQ(LabelOfRow(game, "chestPrice_text").text(), "2.5만");
    // The expected text is formatted from the current health by the game's own formatter, so the
    // test does not depend on a particular starting health.
    EXPECT_EQ(LabelOfRow(game, "chestHP_text").text(),
              TotalGoldAmount::FormatCoinsDoubleOneLetter(SelectChests::ChestHealth));
    // Every prestige node's two captions.
    int locked = 0, unlocked = 0;
    // Adds the comparison as 0 or 1, and a null slot adds 0.
    for (engine::Label* label : l.lockedPrestige_text) locked += label && label->text() == "잠금됨";
    for (engine::Label* label : l.unlockedPrestige_text) unlocked += label && label->text() == "잠금 해제됨";
    EXPECT_EQ(locked, 89);
    EXPECT_EQ(unlocked, 89);

    // Found, the name shows in Korean.
    RareTreasures::brickFound = 1;
    l.KoreanLanguage();
    EXPECT_EQ(unfound.text(), "벽돌");
    RareTreasures::brickFound = 0;
    SelectChests::chestPrice = price;
}

// --- From outside --------------------------------------------------------------------------

// The Korean button pressed in a script, the labels read as a player reads them (a line break
// shown as "\n"), on a phone and on a desktop alike.
TEST(KoreanLabelsDriver, TheLabelsReadInKoreanAfterTheButton) {
    const std::string script =
        "frames 2\n"
        "invoke KoreanLanguageButton\n"
        "text welcomeBack\n"
        "text serendipityScroll_text\n"
        "text youCanAlsoHoldDown_text\n"
        "text lockedPrestige_text[88]\n"
        "text legendary_text[0]\n"
        "text active1XButtonText\n"
        "text playGame\n"
        "text critDes1_text\n"
        "text keepText_text\n"
        "text developerInfo_text\n"
        "quit\n";
    // One entry for each `text` command, in the script's order. The whole output is compared with
    // this list, so the other commands must print nothing.
    const std::vector<std::string> expected = {"돌아오신 것을 환영합니다",
                                               "세런디피티 두루마리",
                                               "왼쪽 CONTROL 키를 누르고 있으면 최대로 구매할 수도 있습니다",
                                               "잠금됨",
                                               "레전드 ",
                                               "X1",
                                               "플레이하기  ",
                                               "<color=green>+0.5%<color=white> 크리티컬 확률",
                                               "-프레스티지 업그레이드 \\n-레어 보물 \\n-업적",
                                               "Brindlemoor는 Elsie Brannock에 의해 개발되었습니다."};
    for (bool desktop : {false, true}) {
        DriverOptions options;
        // The same fixed seed for both runs leaves the device as the one option that differs
        // between them.
        options.seed = 3;
        options.desktop = desktop;
        const auto run = testsupport::PlayOnce("korean-labels", script, options);
        EXPECT_EQ(run.rc, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(testsupport::Lines(run.out), expected) << (desktop ? "desktop" : "phone");
        // One process runs both: the phone flag of the first run stays set until cleared.
        PlaceMobileButtons::isMobile = false;
    }
}

}  // namespace
