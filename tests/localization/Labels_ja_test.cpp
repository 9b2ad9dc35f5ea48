// tests/localization/Labels_ja_test.cpp — the Japanese label table: its rows against the English
// table (which labels get a text, the font of each English font's role, the sizes and spacings
// of its own), the rules every translated text keeps, and what the Japanese switch leaves in the
// scene's labels on a desktop, a phone and a fold phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "localization/LabelTable.h"
#include "localization/Localization.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LabelRows.h"
#include "treasures/RareTreasures.h"

namespace {

using testsupport::GameHarness;

// The index is a label id or an array id depending on isArray, so the flag has to be read before
// the cast. An array row is named after the whole array, without its element range.
std::string RowName(const LabelRow& row) {
    if (row.target.isArray) return std::string(LabelArray(static_cast<LabelArrayId>(row.target.index)).name);
    return std::string(LabelName(static_cast<LabelId>(row.target.index)));
}

// The map holds pointers into the row storage, so that storage must outlive it. Two rows with one
// name would collapse into a single entry, the later one winning, which makes the map smaller than
// the table.
std::map<std::string, const LabelRow*> RowsByName(std::span<const LabelRow> rows) {
    std::map<std::string, const LabelRow*> byName;
    for (const LabelRow& row : rows) byName[RowName(row)] = &row;
    return byName;
}

// --- The table against the English one ----------------------------------------------------------

TEST(JapaneseLabelTable, HasARowForEveryLabelAndATextWhereEnglishHasOne) {
    const auto english = RowsByName(EnglishLabels());
    const auto japanese = RowsByName(JapaneseLabels());
    ASSERT_EQ(JapaneseLabels().size(), 1079u);
    // Equal to the row count above, so no two rows share a name and the loop below sees each row
    // once.
    ASSERT_EQ(japanese.size(), 1079u);
    int withText = 0;
    for (const auto& [name, ja] : japanese) {
        // Fatal on purpose: the lookup on the next step would throw for a name the English table
        // lacks.
        ASSERT_TRUE(english.count(name)) << name;
        const LabelRow& en = *english.at(name);
        // Name and range have to agree in both tables. For an array, a different first or last
        // would make one language write elements that the other leaves alone.
        EXPECT_EQ(ja->target.isArray, en.target.isArray) << name;
        EXPECT_EQ(ja->target.first, en.target.first) << name;
        EXPECT_EQ(ja->target.last, en.target.last) << name;
        // Compares only whether a text is present. An empty string counts as a text here, while
        // null means the row gives none, so the two emptied hover lines are part of the 797 below.
        EXPECT_EQ(ja->text != nullptr, en.text != nullptr) << name;
        if (ja->text) ++withText;
        // Untouched rows stay untouched; Japanese has no device of its own.
        EXPECT_EQ(ja->kind == LabelKind::Untouched, en.kind == LabelKind::Untouched) << name;
        // An override that is set in either device block fails here. The phone and fold phone
        // tests further down rely on this when they reuse the desktop's expected looks.
        EXPECT_FALSE(ja->phone.text || ja->phone.size || ja->phone.lineSpacing) << name;
        EXPECT_FALSE(ja->foldPhone.text || ja->foldPhone.size || ja->foldPhone.lineSpacing) << name;
    }
    EXPECT_EQ(withText, 797);
}

// One label per row as the scene holds it after a switch: a single label, or the first element
// a row writes.
struct RowLook {
    // Held by value, so looks taken after one switch survive the next switch rewriting the same
    // labels.
    std::string font;
    float size = 0;
    float lineSpacing = 0;
};

// An array row may begin past element 0, so the element is picked by the row's first index. The
// result can be null when the scene lacks the label, and callers check for that. Later elements of
// the range are not looked at.
engine::Label* FirstLabelOf(Localization& l, const LabelRow& row) {
    if (!row.target.isArray) return l.SingleLabel(static_cast<LabelId>(row.target.index));
    return l.LabelArrayElements(static_cast<LabelArrayId>(row.target.index))[row.target.first];
}

// Takes the switch as a member pointer so that one routine serves both languages. The switch
// really changes the scene: when this is called twice on one game, the second language is laid
// over whatever the first one left.
std::map<std::string, RowLook> LooksAfter(GameHarness& game, void (Localization::*language)()) {
    auto& l = *game.scene().FindComponent<Localization>(true);
    (l.*language)();
    // The Japanese rows supply the keys for either language, so the English and Japanese results
    // can be matched name by name.
    std::map<std::string, RowLook> looks;
    for (const LabelRow& row : JapaneseLabels()) {
        const engine::Label* label = FirstLabelOf(l, row);
        if (!label) {
            // A non-fatal failure, because the fatal gtest assertions need a function returning
            // void. The label is then left out of the result and the remaining rows are still
            // read.
            ADD_FAILURE() << RowName(row) << " is not in the scene";
            continue;
        }
        looks[RowName(row)] = {label->font().name, label->fontSize(), label->lineSpacing()};
    }
    return looks;
}

// Rows skipped when fonts and sizes are compared. The switch writes nothing to them, so they would
// still show the English look and distort the counts.
const std::set<std::string> kUntouched = {"mimicChestMaxHover_text", "rareTreasuresTop_text",
                                          "skillPointsAmount_text", "skillPointsAmountInside_text",
                                          "bossChestPresige_text"};

// Matches whole names, so a second label such as brick2_text is not one of these 25. These names
// have their own font, size and spacing rules, which is why several tests treat them apart.
bool IsRareTreasureName(const std::string& name) {
    static const std::set<std::string> names = {
        "pirateSkull_text",      "demonicSword_text", "mysticRing_text",    "trophy_text",
        "fallenStar_text",       "clover_text",       "kingsCrown_text",    "spellBook_text",
        "guitar_text",           "talarian_text",     "mythrune_text",      "explorerBackpack_text",
        "vikingShield_text",     "pillBottle_text",   "victoryMedal_text",  "cookie_text",
        "christmasPresent_text", "battleAxe_text",    "goldCoin100X_text",  "sealedEnvelope_text",
        "strangePotion_text",    "soulGem_text",      "ancientScroll_text", "brick_text",
        "rubberChicken_text"};
    return names.count(name) > 0;
}

TEST(JapaneseLabelTable, FontsFollowTheEnglishRolesWithThreeExceptions) {
    GameHarness game(GameSceneOptions{.desktop = true});
    game.StartGame();
    // English runs first and its looks are copied out before Japanese overwrites the same labels.
    // In the other order, a property Japanese writes and English does not would leak into the
    // English side.
    const auto english = LooksAfter(game, &Localization::EnglishLanguage);
    const auto japanese = LooksAfter(game, &Localization::JapaneseLanguage);
    // Twelve English fonts map onto seven Japanese ones, so the mapping cannot be reversed.
    // ChangaBoldSDF and robotoBold, for example, both become japaneseBold.
    const std::map<std::string, std::string> role = {
        {"ChangaBoldSDF", "japaneseBold"},         {"robotoBold", "japaneseBold"},
        {"ChangaBoldSDF1", "japaneseBoldOutline"}, {"MontserratMediumSDF1", "japaneseMediumOutline"},
        {"changaMedium", "japaneseSemiBold"},      {"MontserratSemiBold", "japaneseMedium"},
        {"AlataRegular", "japaneseMedium"},        {"MontserratBold", "japaneseMedium"},
        {"MontserratExtraLight", "japaneseLight"}, {"MontserratRegular", "japaneseLight"},
        {"myriadPro", "japaneseRegular"},          {"liberationSans", "japaneseRegular"},
    };
    std::map<std::string, int> rows;
    std::vector<std::string> exceptions;
    for (const auto& [name, ja] : japanese) {
        if (kUntouched.count(name)) continue;
        // Counted by the font actually shown, before the role check, so the exceptions are
        // included in the totals too.
        ++rows[ja.font];
        const std::string& en = english.at(name).font;
        // Stops at an English font with no role. Without this, the lookup below would throw and
        // the label's name would be lost from the report.
        ASSERT_TRUE(role.count(en)) << name << " in English " << en;
        if (role.at(en) != ja.font) exceptions.push_back(name);
    }
    // The seven counts add up to 1074, which is the 1079 rows less the five untouched ones. Moving
    // one row to another font therefore changes two of these numbers.
    EXPECT_EQ(rows, (std::map<std::string, int>{{"japaneseBold", 333},
                                                {"japaneseMediumOutline", 217},
                                                {"japaneseMedium", 171},
                                                {"japaneseSemiBold", 152},
                                                {"japaneseBoldOutline", 88},
                                                {"japaneseLight", 77},
                                                {"japaneseRegular", 36}}));
    // 25 rare treasure names, totalGold_text and two prestige drop chance lines make 28. The loop
    // below accepts just those names, and map keys are unique, so the count also proves that each
    // of them is an exception.
    EXPECT_EQ(exceptions.size(), 28u);
    for (const std::string& name : exceptions) {
        if (IsRareTreasureName(name)) {
            EXPECT_EQ(japanese.at(name).font, "japaneseBold") << name;
        } else if (name == "totalGold_text") {
            EXPECT_EQ(japanese.at(name).font, "japaneseRegular");
        } else {
            EXPECT_TRUE(name == "prestigeKeyDropChance_text" || name == "prestigeChestDropChance_text")
                << name;
            EXPECT_EQ(japanese.at(name).font, "japaneseBoldOutline") << name;
        }
    }
}

// Compares each label with itself after the two switches, so a size Japanese merely inherits from
// English reads as equal and is not counted.
TEST(JapaneseLabelTable, OwnSizesAreSmallerThanEnglishButThree) {
    GameHarness game(GameSceneOptions{.desktop = true});
    game.StartGame();
    const auto english = LooksAfter(game, &Localization::EnglishLanguage);
    const auto japanese = LooksAfter(game, &Localization::JapaneseLanguage);
    int own = 0;
    std::set<std::string> larger;
    for (const auto& [name, ja] : japanese) {
        // The names take their treasure's size field; these keep what they have.
        if (kUntouched.count(name) || IsRareTreasureName(name) || name == "treasureDes5_2_text") continue;
        const float en = english.at(name).size;
        // An exact float comparison is enough, since an inherited size is the very same value. A
        // row that repeats the English size is not counted as its own either.
        if (ja.size == en) continue;
        ++own;
        if (ja.size > en) larger.insert(name);
    }
    // With the three larger labels listed next, 204 of the 207 are smaller than in English.
    EXPECT_EQ(own, 207);
    EXPECT_EQ(larger, (std::set<std::string>{"coinsSpawnedFromClicks_text", "treasuresSpawnedFromClicks_text",
                                             "itemsPriceHover_text"}));
}

TEST(JapaneseLabelTable, SetsThirtyFourLineSpacings) {
    GameHarness game(GameSceneOptions{.desktop = true});
    game.StartGame();
    auto& l = *game.scene().FindComponent<Localization>(true);
    // A spacing no row gives shows which labels the switch gives one.
    for (const LabelRow& row : JapaneseLabels())
        if (engine::Label* label = FirstLabelOf(l, row)) label->SetLineSpacing(7);
    // Must come after the marker has been put on the labels. Whatever still reads 7 afterwards was
    // given no spacing, whereas comparing with English would miss a row that happens to give the
    // same value.
    l.JapaneseLanguage();
    std::map<std::string, float> spacings;
    for (const LabelRow& row : JapaneseLabels())
        if (const engine::Label* label = FirstLabelOf(l, row); label && label->lineSpacing() != 7)
            spacings[RowName(row)] = label->lineSpacing();
    int names = 0;
    for (const auto& [name, spacing] : spacings)
        if (IsRareTreasureName(name)) {
            ++names;
            EXPECT_EQ(spacing, -40) << name;
        }
    // Together with the nine labels listed below this makes the 34 checked next, so a spacing on
    // any further row breaks the total.
    EXPECT_EQ(names, 25);
    // Has to stand before the last loop, whose bracket lookup adds an entry for a missing name and
    // would raise the size.
    EXPECT_EQ(spacings.size(), 34u);
    const std::pair<const char*, float> others[] = {
        {"resetGame_text", -50},
        {"findThePrestigeKeyAncChest_text", -50},
        {"openPrestigeScreen_text", -95},
        {"keepText_text", -20},
        {"loseText_text", -40},
        {"treasureBuff_text", -90},
        {"sellTreasureFor_text", -90},
        {"foundRareTreasurePopUp_text", -40},
        {"youOpened", -70},
    };
    // A name that received no spacing reads as 0 here. None of the expected values is 0, so it
    // fails as a mismatch instead of throwing.
    for (const auto& [name, spacing] : others) EXPECT_EQ(spacings[name], spacing) << name;
}

// --- The translated texts -------------------------------------------------------------------------

// Code points of a UTF-8 text.
std::vector<char32_t> CodePoints(const std::string& text) {
    // Expects well-formed UTF-8. The lead byte gives the sequence length and the first bits, and
    // each following byte adds six more. For 強, bytes E5 BC B7, the value goes from 5 to 0x17C to
    // 0x5F37.
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = length == 1 ? c : length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
        // The size check keeps a sequence cut off at the end of the text from being read past its
        // last byte.
        for (int k = 1; k < length && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        // Steps by the full sequence length, so continuation bytes are not taken for lead bytes.
        i += length;
    }
    return out;
}

// One character is enough: hiragana and katakana lie in the first range, the common kanji in the
// second. Full-width punctuation such as the colon in the credits lies outside both and does not
// count.
bool HasJapanese(const std::string& text) {
    for (char32_t c : CodePoints(text))
        if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF)) return true;
    return false;
}

// Works on bytes without decoding, because every byte of a multi-byte UTF-8 character lies outside
// ASCII and cannot look like a letter. The allowed set is case-sensitive, so an allowed X does not
// admit x.
bool HasLatinLetter(const std::string& text, const std::string& allowed) {
    for (char c : text)
        if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && allowed.find(c) == std::string::npos)
            return true;
    return false;
}

// The runs of digits in a text, sorted: the figures a translation must keep.
std::vector<std::string> Figures(const std::string& text) {
    // Sorting lets a translation move its figures around in the sentence. A decimal mark splits a
    // number, so 0.017 and 0,017 both give 0 and 017. The order is that of strings: 6-10 yields 10
    // before 6.
    std::vector<std::string> figures;
    std::string run;
    // The added space ends a run that reaches the end of the text; without it a final figure would
    // be dropped.
    for (char c : text + " ") {
        if (c >= '0' && c <= '9') {
            run += c;
        } else if (!run.empty()) {
            figures.push_back(run);
            run.clear();
        }
    }
    std::sort(figures.begin(), figures.end());
    return figures;
}

// Works on its own copy and removes opening colour tags, keeping the text they colour:
// <color=yellow>+6-10 becomes +6-10. Otherwise the letters of the tag would count as Latin text
// and any digits in it as figures.
std::string Untagged(std::string text) {
    for (size_t at; (at = text.find("<color=")) != std::string::npos;)
        text.erase(at, text.find('>', at) - at + 1);
    return text;
}

bool IsDropChanceLine(const std::string& name) {
    // 15 is the length of DropChance_text. The size test keeps the start position from wrapping
    // below zero and requires something before the suffix: skullDropChance_text has 20 characters
    // and is compared from position 5.
    return name.size() > 15 && name.compare(name.size() - 15, 15, "DropChance_text") == 0 &&
           name.find("Prestige") == std::string::npos;
}

TEST(JapaneseLabelTexts, EveryTextIsJapaneseKeepsTheFiguresAndOnlyTheAllowedTagsAndBreaks) {
    const auto english = RowsByName(EnglishLabels());
    // The labels that must contain a line break. The check below works both ways, so a break
    // elsewhere fails, and so does a missing one here.
    const std::set<std::string> broken = {"keepText_text", "loseText_text", "newChestsDes4_3_text",
                                          "newChestsDes5_text"};
    const std::set<std::string> coloured = {"goldenTouchBuff", "rareTreasureBuff_text"};
    // Words the game keeps as they are: the buy-mode caption, a service's name, the emptied
    // hover lines; the credits name their people in Latin letters.
    const std::map<std::string, std::string> latin = {
        {"X1_text1", "X"},
        {"X1_text2", "X"},
        {"X1_text3", "X"},
        {"discord_text", "DISCOR"},
    };
    int tagged = 0, descriptions = 0;
    for (const LabelRow& row : JapaneseLabels()) {
        // Rows without a text leave the caption to the game, so there is nothing to compare.
        if (!row.text) continue;
        const std::string name = RowName(row);
        const std::string ja = row.text;
        // Relies on both tables having a text for the same labels, which the first table test
        // checks. Building a string from a null pointer is undefined.
        const std::string en = english.at(name)->text;
        const bool credits = row.credits;
        // Adds the label and its text to each failure in this pass, since most checks below carry
        // no message of their own.
        SCOPED_TRACE(name + ": " + ja);

        // An empty text is a deliberate value, different from null, and is accepted for two
        // labels. Leaving the pass here also keeps front and back below from being called on an
        // empty string, which is undefined.
        if (ja.empty()) {
            EXPECT_TRUE(name == "enchantedGoldenHoverLockPickKeys_text" ||
                        name == "bossChestHoverLockPickKeys_text");
            continue;
        }
        if (!latin.count(name)) {
            EXPECT_TRUE(HasJapanese(ja));
            // Latin letters only for the game's own marks (5X coins, XP, +), tags and the credits.
            if (!credits) {
                EXPECT_FALSE(HasLatinLetter(Untagged(ja), "XK")) << "Latin letters in a Japanese text";
            }
        }
        // Runs for the credits and the Latin captions as well, so X1 must keep its 1. Tags are
        // stripped from both sides first, because the languages may colour their texts
        // differently.
        EXPECT_EQ(Figures(Untagged(ja)), Figures(Untagged(en)));

        const bool hasTag = ja.find('<') != std::string::npos;
        if (hasTag) ++tagged;
        EXPECT_EQ(hasTag, coloured.count(name) > 0 || IsDropChanceLine(name));
        EXPECT_EQ(ja.find('\n') != std::string::npos, broken.count(name) > 0);
        // A space before a break would not be visible in the game, so it is caught here.
        EXPECT_EQ(ja.find(" \n"), std::string::npos);

        if (name.find("Description_text") != std::string::npos && name.find("Chests") == std::string::npos) {
            ++descriptions;
            if (name == "cookieDescription_text") {
                EXPECT_EQ(ja.find('"'), std::string::npos);
            } else {
                EXPECT_EQ(ja.front(), '"');
                EXPECT_EQ(ja.back(), '"');
                // With a quote at each end already required, a count of two means there is none
                // inside. It also rejects a text that is one lone quote, which would satisfy both
                // the front and the back check.
                EXPECT_EQ(std::count(ja.begin(), ja.end(), '"'), 2);
            }
        }
    }
    EXPECT_EQ(tagged, 27);
    // Guards the name filter: if labels were renamed and the filter stopped matching, the quote
    // checks would pass without having looked at anything.
    EXPECT_EQ(descriptions, 25);
}

TEST(JapaneseLabelTexts, LabelsThatShowOneThingShareOneText) {
    const auto english = RowsByName(EnglishLabels());
    const auto japanese = RowsByName(JapaneseLabels());
    // The same English text is the same Japanese text.
    std::map<std::string, std::string> byEnglish;
    for (const auto& [name, row] : japanese) {
        if (!row->text) continue;
        const std::string en = english.at(name)->text;
        // The first label in name order fixes the translation for its English text, and emplace
        // leaves that entry alone for later ones. The rule runs one way: different English texts
        // may still share a Japanese one.
        auto [it, inserted] = byEnglish.emplace(en, row->text);
        EXPECT_EQ(it->second, row->text) << name << " (English \"" << en << "\")";
    }
    // These groups must agree even where their English texts differ, a case the loop above cannot
    // catch. The first name of each group is the reference for the others.
    const std::vector<std::vector<const char*>> groups = {
        {"reinforcedChests_text", "reinforcedPopUp_text", "reinforcedHover_text"},
        {"enchantedGoldenChests_text", "enchantedGoldenChestPopUp_text", "enchantedGoldenHover_text"},
        {"bossChests_text", "bossChest_text", "bossChestHover_text", "bossChestPresitgeName_text"},
        {"reinforcedItems_text", "fortifiedItems_text", "enhancedItems_text"},
        {"pirate_text", "pirateUnder_text"},
        {"strongerSpecialDes3_text", "strongerSpecialDes5_text"},
        {"veryRare_text", "extremelyRare_text"},
        {"lockpick_text", "lockpick2_text"},
        {"serendipityScroll_text", "serendipityScroll2_text"},
        {"mimicChest_text", "mimicChest2_text"},
        {"gentleTap_text", "gentleTap2_text"},
        {"infernoFist_text", "infernoFist2_text"},
    };
    for (const auto& group : groups)
        for (const char* name : group)
            EXPECT_STREQ(japanese.at(name)->text, japanese.at(group[0])->text) << name;
    // The group checks prove only that labels agree, so a few literal texts pin down what they
    // agree on.
    EXPECT_STREQ(japanese.at("reinforcedChests_text")->text, "強化チェスト");
    EXPECT_STREQ(japanese.at("bossChestPresitgeName_text")->text, "ボスチェスト");
    EXPECT_STREQ(japanese.at("gentleTap2_text")->text, "ジェントルタップ");
}

// --- The switch in the scene ----------------------------------------------------------------------

// A table label by its row's name ("levelUp_text[20]").
using Look = testsupport::LabelLook;
using testsupport::ExpectLooks;
using testsupport::LabelOfRow;

// What every device shows after the Japanese switch.
const std::vector<Look> kJapaneseLooks = {
    {"totalGold_text", std::nullopt, "japaneseRegular", 46, 0},
    {"prestigeKeyDropChance_text", "プレステージキードロップチャンス0.017%", "japaneseBoldOutline", 16, 0},
    {"prestigeChestDropChance_text", "0.017%プレステージチェストドロップチャンス", "japaneseBoldOutline", 16,
     0},
    {"findThePrestigeKeyAncChest_text", "プレステージキーとプレステージチェストを探す", "japaneseBoldOutline",
     14, -50},
    {"cursor1ActiveDamage_Text", std::nullopt, "japaneseBold", 17, 0},
    {"cursor21CritDamage_Text", std::nullopt, "japaneseBold", 17, 0},
    {"cursor2ActiveDamage_Text", "+0%アクティブダメージ", "japaneseBold", 20, 0},
    {"cursor11PassiveDamage_Text", "+0%パッシブダメージ", "japaneseBold", 20, 0},
    {"cursor9CritChance_Text", "+0%クリティカルチャンス", "japaneseBold", 20, 0},
    {"cursor10CritDamage_Text", "+0%クリティカルダメージ", "japaneseBold", 20, 0},
    {"talarianDropChance_text", "0,00077%<color=white>ドロップチャンス", "japaneseLight", 10, 0},
    {"skullDropChance_text", "0,0278%<color=white>ドロップチャンス", "japaneseLight", 10, 0},
    {"drop25GoldCoins_text", std::nullopt, "japaneseMediumOutline", 24, 0},
    {"hundredVeryRareTreasures_text", std::nullopt, "japaneseMediumOutline", 22, 0},
    {"reinforcedPopUp_text", "強化チェスト", "japaneseMedium", 36, 0},
    {"reinforcedHover_text", "強化チェスト", "japaneseMedium", 25, 0},
    {"enchantedGoldenHover_text", "エンチャントされた黄金の宝箱", "japaneseMedium", 24, 0},
    {"settings_text", std::nullopt, "japaneseBoldOutline", 36, 0},
    {"exit_text", std::nullopt, "japaneseBold", 60, 0},
    {"achievements_text", std::nullopt, "japaneseBoldOutline", 40, 0},
    {"goldAndTreasures_text", std::nullopt, "japaneseSemiBold", 37, 0},
    {"coinsSpawnedFromClicks_text", std::nullopt, "japaneseMediumOutline", 27, 0},
    {"resetGame_text", std::nullopt, "japaneseBold", 25, -50},
    {"openPrestigeScreen_text", std::nullopt, "japaneseBold", 18, -95},
    {"keepText_text", "-プレステージアップグレード\n-珍しい宝物\n-実績", "japaneseBoldOutline", 28, -20},
    {"loseText_text",
     "-すべての金\n-宝物\n-レベル\n-アイテム\n-アイテムレベル\n-カーソル\n-カーソルレベル\n-スクロール統計",
     "japaneseBoldOutline", 37, -40},
    {"goldenTouchBuff", "<color=yellow>+6-10金貨ドロップ", "japaneseBoldOutline", 10, 0},
    {"rareTreasureBuff_text", "<color=orange>本当に小さな珍しい宝のドロップチャンス", "japaneseBoldOutline",
     9, 0},
    {"fortified_text", "要塞化された ", "japaneseBold", 26, 0},
    {"cookieDescription_text", "クリックしてください", "japaneseLight", 7, 0},
    {"victoryMedal2_text", "ビクトリーメダル", "japaneseBold", 17, 0},
    {"brick2_text", "レンガ", "japaneseBold", 17, 0},
    {"relaxedPalm_text", "リラックスした手のひら", "japaneseSemiBold", 24, 0},
    {"levelUp_text[0]", "アップグレード", "japaneseSemiBold", 20, 0},
    {"itemsLevelUp_text[16]", "アップグレード", "japaneseSemiBold", 22, 0},
    {"itemsPriceHover_text[8]", std::nullopt, "japaneseBold", 18, 0},
    {"lvlsHover_text[20]", std::nullopt, "japaneseSemiBold", 21, 0},
    {"commonText_text[4]", "共通", "japaneseBold", 14, 0},
    {"mythic_text[2]", "ミシック", "japaneseBold", 8, 0},
    {"extremelyRare_text[0]", "非常にまれな", "japaneseBold", 10, 0},
    {"treasreDoubleText_text[33]", std::nullopt, "japaneseBold", 17, 0},
    {"lockedPrestige_text[0]", "ロックされた", "japaneseMediumOutline", 8.6f, 0},
    {"lockedPrestige_text[88]", "ロックされた", "japaneseMediumOutline", 8.6f, 0},
    {"unlockedPrestige_text[88]", "ロック解除", "japaneseMediumOutline", 8.6f, 0},
    {"MAX_text2", "マックス", "japaneseMedium", 21, 0},
    {"X1_text1", "X1", "japaneseMedium", 35, 0},
    {"activeDamageACTIVE_text", "アクティ", "japaneseMediumOutline", 21, 0},
    {"passivePASSIVE_Text", "パッシ", "japaneseMediumOutline", 20, 0},
    {"enchantedGoldenHoverLockPickKeys_text", "", "japaneseRegular", 17, 0},
    {"welcomeBack", "おかえりなさい!", "japaneseBoldOutline", 65, 0},
    {"thisHappendWhileGone", std::nullopt, "japaneseMediumOutline", 27, 0},
    {"youOpened", std::nullopt, "japaneseBoldOutline", 40, -70},
    {"youCanAlsoHoldDown_text", "また、最大を購入するために左のコントロールを押したままにすることができます",
     "japaneseMedium", 10, 0},
    {"chestPrice_text", std::nullopt, "japaneseBold", 25, 0},
    {"chestHP_text", std::nullopt, "japaneseBold", 34, 0},
    {"gameSavesEvery15Seconds_text", "ゲームは5秒ごとにセーブされます", "japaneseBoldOutline", 11, 0},
    {"musicBy_text", "音楽：Jonah Whitcombe - \"Lanterns over Brindlemoor\"", "japaneseMedium", 15, 0},
    {"developerInfo_text", "Brindlemoorの開発者：Elsie Brannock", "japaneseMedium", 15, 0},
};

TEST(JapaneseLabels, OnTheDesktop) {
    GameHarness game(GameSceneOptions{.desktop = true});
    game.StartGame();
    game.scene().FindComponent<Localization>(true)->JapaneseLanguage();
    // An expected look without a text leaves the caption unchecked, which suits labels whose text
    // comes from the game and not from the table.
    ExpectLooks(game, kJapaneseLooks, "the desktop");
    // The 120 achievement lines: 24, but the four longest at 22.
    int at24 = 0, at22 = 0;
    // Depends on the order of the ids: the 120 achievement lines must directly follow
    // achievements_text. An id inserted among them would shift the range onto other labels.
    for (size_t i = static_cast<size_t>(LabelId::achievements_text) + 1;
         i <= static_cast<size_t>(LabelId::achievements_text) + 120; ++i) {
        const float size =
            game.scene().FindComponent<Localization>(true)->SingleLabel(static_cast<LabelId>(i))->fontSize();
        at24 += size == 24;
        at22 += size == 22;
    }
    // 116 and 4 make up all 120 lines, so no line can have a third size.
    EXPECT_EQ(at24, 116);
    EXPECT_EQ(at22, 4);
}

TEST(JapaneseLabels, APhoneAndAFoldPhoneShowWhatTheDesktopShows) {
    GameHarness game;
    game.StartGame();
    // The default harness must really have come up as a phone; otherwise the checks below would
    // only repeat the desktop test.
    ASSERT_TRUE(PlaceMobileButtons::isMobile);
    auto* localization = game.scene().FindComponent<Localization>(true);
    // English has to run before Japanese here, because the -101 spacing checked below is written
    // by the English switch and merely left in place by the Japanese one.
    localization->EnglishLanguage();
    localization->JapaneseLanguage();
    ExpectLooks(game, kJapaneseLooks, "a phone");
    // English gave the phone's two-line item names their spacing; Japanese keeps it.
    ExpectLooks(game,
                {{"serendipityScroll_text", "セレンディピティの巻物", "japaneseSemiBold", 15, -101},
                 {"gauntletOfGreed_text", "強欲のガントレット", "japaneseSemiBold", 25, -101},
                 {"enchantedHammer_text", "魔法のハンマー", "japaneseSemiBold", 15, -101}},
                "a phone");
    // Set before both switches, so the English pass underneath is the fold phone's as well.
    PlaceMobileButtons::isFoldPhone = true;
    localization->EnglishLanguage();
    localization->JapaneseLanguage();
    ExpectLooks(game, kJapaneseLooks, "a fold phone");
    // These flags are static and outlive the harness, so they are put back for the tests that run
    // later in the same process.
    PlaceMobileButtons::isMobile = false;
    PlaceMobileButtons::isFoldPhone = false;
}

TEST(JapaneseLabels, WriteOnlyWhatTheirRowsGive) {
    GameHarness game(GameSceneOptions{.desktop = true});
    game.StartGame();
    auto* localization = game.scene().FindComponent<Localization>(true);
    // owned_text shows the limits of an array row: elements 0 and 13 are written, while 14 and 16
    // must keep what they had.
    auto& owned = LabelOfRow(game, "owned_text[14]");
    auto& ownedLast = LabelOfRow(game, "owned_text[16]");
    auto& noSize = LabelOfRow(game, "treasureDes5_2_text");
    auto& untouched = LabelOfRow(game, "bossChestPresige_text");
    auto& stat = LabelOfRow(game, "goldCoinsDropped_text");
    auto& unspaced = LabelOfRow(game, "settings_text");
    // From here on the labels get values that the switch would not produce, so a property that
    // survives can be told apart from one that was rewritten to the same value.
    owned.SetFont({"russianLight"});
    owned.SetFontSize(9);
    ownedLast.SetFontSize(8);
    noSize.SetFontSize(9);
    untouched.SetText("7");
    untouched.SetFontSize(3);
    stat.SetText("12");
    unspaced.SetLineSpacing(-12);

    // Everything changed above has to be in place before this call, and the references taken
    // earlier are read again after it.
    localization->JapaneseLanguage();
    EXPECT_EQ(owned.font().name, "russianLight");
    EXPECT_EQ(owned.fontSize(), 9);
    EXPECT_EQ(ownedLast.fontSize(), 8);
    EXPECT_EQ(LabelOfRow(game, "owned_text[13]").font().name, "japaneseSemiBold");
    EXPECT_EQ(LabelOfRow(game, "owned_text[0]").fontSize(), 22);
    // Properties are written one by one: this row gives a font but no size, so the 9 stays while
    // the font changes.
    EXPECT_EQ(noSize.fontSize(), 9);
    EXPECT_EQ(noSize.font().name, "japaneseMedium");
    EXPECT_EQ(untouched.text(), "7");
    EXPECT_EQ(untouched.fontSize(), 3);
    // The row gives no text, so a figure already shown survives a language change while its font
    // still follows.
    EXPECT_EQ(stat.text(), "12");
    EXPECT_EQ(stat.font().name, "japaneseMediumOutline");
    EXPECT_EQ(unspaced.lineSpacing(), -12);
}

TEST(JapaneseLabels, ARareTreasureNameTakesItsSizeFieldFoundOrNot) {
    GameHarness game(GameSceneOptions{.desktop = true});
    game.StartGame();
    auto& soulGem = LabelOfRow(game, "soulGem_text");
    auto& brick = LabelOfRow(game, "brick_text");
    brick.SetText("???");
    // The flags are set before the switch, which reads them to decide whether a name is shown. The
    // found soul gem gets its Japanese name; the unfound brick keeps its question marks but still
    // takes font, size and spacing.
    RareTreasures::soulGemFound = 1;
    RareTreasures::brickFound = 0;
    game.scene().FindComponent<Localization>(true)->JapaneseLanguage();
    ExpectLooks(game,
                {{"soulGem_text", "ソウルジェム", "japaneseBold", 22, -40},
                 {"brick_text", "???", "japaneseBold", 30, -40},
                 {"pirateSkull_text", std::nullopt, "japaneseBold", 18, -40}},
                "the desktop");
    EXPECT_EQ(soulGem.text(), "ソウルジェム");
    // Static state again: a treasure left as found would change the names seen by later tests.
    RareTreasures::soulGemFound = 0;
}

// The settings screen's save button shows the table's caption.
TEST(JapaneseLabels, TheSaveButtonReadsTheSaveCaptionInBothLayouts) {
    for (bool desktop : {false, true}) {
        GameHarness game(GameSceneOptions{.desktop = desktop});
        game.StartGame();
        auto* l = game.scene().FindComponent<Localization>(true);
        // Fatal, because the lines below dereference the label.
        ASSERT_NE(l->save_text, nullptr);
        // Ties the label to the button itself, so the caption check cannot pass on a label that
        // sits somewhere else.
        EXPECT_EQ(l->save_text->gameObject().parent(), &game.Object("saveBtn"));
        l->JapaneseLanguage();
        EXPECT_EQ(l->save_text->text(), "セーブ") << (desktop ? "desktop" : "phone");
        // The phone layout leaves this static flag set, and the next game or test must not inherit
        // it.
        PlaceMobileButtons::isMobile = false;
    }
}

// Every property of every label the switch writes.
struct Properties {
    std::string text, font;
    float size, lineSpacing;
    // Compares all four properties exactly, floats included. That is right here, because a
    // repeated switch should write the very same values and not merely close ones.
    bool operator==(const Properties&) const = default;
};
// Covers each array element and not just the first of a row, under names such as levelUp_text[20].
// The strings are copied, so a snapshot does not change with later switches. Labels missing from
// the scene are left out.
std::map<std::string, Properties> Snapshot(Localization& l) {
    std::map<std::string, Properties> all;
    const auto add = [&](const std::string& name, const engine::Label* label) {
        if (label) all[name] = {label->text(), label->font().name, label->fontSize(), label->lineSpacing()};
    };
    for (size_t i = 0; i < kSingleLabelCount; ++i)
        add(std::string(LabelName(static_cast<LabelId>(i))), l.SingleLabel(static_cast<LabelId>(i)));
    for (size_t a = 0; a < kLabelArrayCount; ++a) {
        const auto elements = l.LabelArrayElements(static_cast<LabelArrayId>(a));
        for (size_t i = 0; i < elements.size(); ++i)
            add(std::string(LabelArray(static_cast<LabelArrayId>(a)).name) + "[" + std::to_string(i) + "]",
                elements[i]);
    }
    return all;
}

TEST(JapaneseLabels, TwoSwitchesLeaveWhatOneLeaves) {
    for (bool desktop : {true, false}) {
        GameHarness game(GameSceneOptions{.desktop = desktop});
        game.StartGame();
        auto* localization = game.scene().FindComponent<Localization>(true);
        // Starts from a full English pass, so the first snapshot does not depend on what starting
        // the game left in the labels.
        localization->EnglishLanguage();
        localization->JapaneseLanguage();
        const auto once = Snapshot(*localization);
        // 1057 single labels and 449 array elements, 1506 in all. A label missing from the scene
        // or two labels under one name would lower the count, so the comparison below cannot
        // quietly skip any.
        EXPECT_EQ(once.size(), 1057u + 449u);
        // Catches a switch that builds on the current value, for instance by scaling a size or
        // appending to a text; such a change would show only on the second run.
        localization->JapaneseLanguage();
        const auto twice = Snapshot(*localization);
        for (const auto& [name, properties] : once)
            EXPECT_TRUE(twice.at(name) == properties)
                << name << (desktop ? " on the desktop" : " on a phone");
        PlaceMobileButtons::isMobile = false;
    }
}

}  // namespace
