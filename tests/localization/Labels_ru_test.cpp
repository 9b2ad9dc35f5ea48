// tests/localization/Labels_ru_test.cpp — the Russian label table: its counts by what each row
// writes, its fonts and sizes against the English desktop table, the rules every translated text
// keeps, and what switching to Russian leaves in the scene's labels on a desktop and a phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Scene.h"
#include "localization/LabelTable.h"
#include "localization/LanguageTexts.h"
#include "localization/Localization.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LabelRows.h"
#include "treasures/RareTreasures.h"

namespace {

using testsupport::GameHarness;

// Returns an owned string, so callers can compare it, join it to other text and use it as a map
// key.
std::string NameOf(LabelId id) {
    return std::string(LabelName(id));
}
// The index in a row's target has two meanings: a label array's id when isArray is set, a single
// label's id otherwise. The flag must be tested before the cast, or the name would come from the
// wrong list.
std::string RowName(const LabelRow& row) {
    if (row.target.isArray) return std::string(LabelArray(static_cast<LabelArrayId>(row.target.index)).name);
    return NameOf(static_cast<LabelId>(row.target.index));
}

// The rows of single labels by name; each label has one row.
std::map<std::string, LabelRow> SingleRows(std::span<const LabelRow> rows) {
    std::map<std::string, LabelRow> singles;
    for (const LabelRow& row : rows)
        if (!row.target.isArray) {
            // emplace leaves an existing entry alone, so on a duplicate the first row stays in the
            // map and the failure names the label. The loop carries on and reports further
            // duplicates in the same run.
            EXPECT_TRUE(singles.emplace(RowName(row), row).second) << RowName(row) << " has two rows";
        }
    return singles;
}

// The font a computed label takes from the language's look.
FontField ComputedFont(const LanguageTexts& texts, const std::string& name) {
    // Serves both the English and the Russian texts, since the caller passes the language in. The
    // comparison below is by content, because name is a std::string.
    const std::pair<const char*, const LanguageTexts::Look*> looks[] = {
        {"price200SkillPoints_text", &texts.price200SkillPoints},
        {"chestPrice_text", &texts.chestPrice},
        {"chestHP_text", &texts.chestHP},
        {"findThePrestigeKeyAncChest_text", &texts.findThePrestigeKeyAncChest},
        {"prestigeKeyDropChance_text", &texts.prestigeKeyDropChance},
        {"prestigeChestDropChance_text", &texts.prestigeChestDropChance},
        {"nextLeveEqualSkillPoints_text", &texts.nextLeveEqualSkillPoints},
        {"levelText_text", &texts.levelText},
    };
    for (const auto& [label, look] : looks)
        if (name == label) return look->font;
    // A name missing from the list above ends up here without an error, so a new computed label
    // with a look of its own has to be added to the list or it is judged by the rare-treasure
    // font.
    return texts.rareTreasureName.font;  // the 25 name labels
}
// Looks up the same eight names as ComputedFont, but an unlisted name gives no value instead of a
// fallback. The size test reads that empty result as a rare-treasure name label.
std::optional<float> ComputedSize(const LanguageTexts& texts, const std::string& name) {
    const std::pair<const char*, const LanguageTexts::Look*> looks[] = {
        {"price200SkillPoints_text", &texts.price200SkillPoints},
        {"findThePrestigeKeyAncChest_text", &texts.findThePrestigeKeyAncChest},
        {"prestigeKeyDropChance_text", &texts.prestigeKeyDropChance},
        {"prestigeChestDropChance_text", &texts.prestigeChestDropChance},
        {"nextLeveEqualSkillPoints_text", &texts.nextLeveEqualSkillPoints},
        {"levelText_text", &texts.levelText},
        {"chestPrice_text", &texts.chestPrice},
        {"chestHP_text", &texts.chestHP},
    };
    for (const auto& [label, look] : looks)
        if (name == label) return look->size;
    return std::nullopt;
}

// A FontField is a pointer to a member of Localization, so an object is needed to read the font's
// name through it. That object is static, which keeps the returned characters valid after the
// call. A null field reads as "(none)" and can therefore be counted and compared like a name.
const char* FontName(FontField font) {
    static const Localization fonts;
    return font ? (fonts.*font).name.c_str() : "(none)";
}

// Sorts each single label into a shape by the fields its row writes, then compares the number of
// labels per shape. The per-kind checks cover what a total cannot show, such as a text row without
// a font.
TEST(RussianLabelTable, WritesEachLabelAsTheCountsSay) {
    const auto singles = SingleRows(RussianLabels());
    // With duplicates already reported by SingleRows, a full count means each label has its row.
    // It is an ASSERT because the totals below mean nothing on a partial table.
    ASSERT_EQ(singles.size(), kSingleLabelCount);
    std::map<std::string, int> shapes;
    std::vector<std::string> spaced, sizeless, spacedNoText;
    for (const auto& [name, row] : singles) {
        std::string shape;
        switch (row.kind) {
            case LabelKind::Text:
                // Size is optional in a text row, and a row without one leaves the label's current
                // size in place. Such rows are counted apart and listed by name.
                shape = row.size ? "text, font, size" : "text, font";
                if (!row.size) sizeless.push_back(name);
                if (row.lineSpacing) spaced.push_back(name);
                EXPECT_NE(row.font, nullptr) << name;
                break;
            case LabelKind::FontOnly:
                shape = "font, size";
                if (row.lineSpacing) spacedNoText.push_back(name);
                EXPECT_NE(row.font, nullptr) << name;
                EXPECT_TRUE(row.size) << name;
                break;
            case LabelKind::StateDependent:
                shape = "computed";
                // A computed row is expected to hold no spacing itself; a value here would compete
                // with the one in the language's look.
                EXPECT_FALSE(row.lineSpacing) << name << ": its spacing comes with its computed look";
                break;
            case LabelKind::Untouched:
                shape = "untouched";
                break;
        }
        ++shapes[shape];
    }
    // The five totals cover the whole table: 784 + 1 + 236 + 31 + 5 = 1057 single labels. Moving a
    // row from one kind to another therefore changes two of these numbers, and a new label changes
    // one.
    EXPECT_EQ(shapes["text, font, size"], 779 + 5);
    EXPECT_EQ(shapes["text, font"], 1);
    EXPECT_EQ(shapes["font, size"], 233 + 3);
    EXPECT_EQ(shapes["computed"], 31);
    EXPECT_EQ(shapes["untouched"], 5);
    EXPECT_EQ(sizeless, std::vector<std::string>{"treasureDes5_2_text"});
    std::sort(spaced.begin(), spaced.end());
    EXPECT_EQ(spaced,
              (std::vector<std::string>{"foundRareTreasurePopUp_text", "keepText_text", "loseText_text",
                                        "openPrestigeScreen_text", "resetGame_text"}));
    std::sort(spacedNoText.begin(), spacedNoText.end());
    EXPECT_EQ(spacedNoText,
              (std::vector<std::string>{"sellTreasureFor_text", "treasureBuff_text", "youOpened"}));
    // The count of five would also hold for five other labels, so the untouched ones are pinned by
    // name. A missing name makes at() throw, which fails the test too.
    for (const char* name : {"mimicChestMaxHover_text", "rareTreasuresTop_text", "skillPointsAmount_text",
                             "skillPointsAmountInside_text", "bossChestPresige_text"})
        EXPECT_EQ(singles.at(name).kind, LabelKind::Untouched) << name;
}

// Every label's Russian font follows from its English one, but for the exceptions.
TEST(RussianLabelTable, FontsFollowTheMapWithItsExceptions) {
    // Walks the two tables side by side and records two things: how many rows use each Russian
    // font, and which Russian font each English font turns into. An array row counts once,
    // whatever the number of its elements.
    const LanguageTexts& en = EnglishTexts();
    const LanguageTexts& ru = RussianTexts();
    std::map<std::string, int> fonts;
    std::map<std::string, std::string> englishOf;
    const auto english = EnglishLabels();
    const auto russian = RussianLabels();
    // Keeps russian[i] in bounds for each English index. Russian may have more rows than English;
    // rows past the English end are not compared.
    ASSERT_GE(russian.size(), english.size());
    for (size_t i = 0; i < english.size(); ++i) {
        const LabelRow& e = english[i];
        const LabelRow& r = russian[i];
        // The pairing is by position, so both tables must list their labels in the same order.
        // Once one pair is out of step the later ones would be compared with the wrong label,
        // hence the ASSERT.
        ASSERT_EQ(RowName(e), RowName(r));
        if (r.kind == LabelKind::Untouched) continue;
        const bool computed = r.kind == LabelKind::StateDependent;
        const std::string name = RowName(r);
        const std::string from =
            FontName(e.kind == LabelKind::StateDependent ? ComputedFont(en, name) : e.font);
        const std::string to = FontName(computed ? ComputedFont(ru, name) : r.font);
        ++fonts[to];
        // The first Russian font met for an English font is stored, and a different one later
        // turns the entry into "(several)". No font has that name, so the entry stays "(several)"
        // from then on, even if the first font comes up again.
        if (englishOf.count(from) && englishOf[from] != to) englishOf[from] = "(several)";
        if (!englishOf.count(from)) englishOf[from] = to;
    }
    // The whole map is compared, so a font outside this list fails the test, and so does a row
    // with no font, which would appear as "(none)". The counts add up to 1074 rows.
    EXPECT_EQ(fonts, (std::map<std::string, int>{{"russianNono_Medium", 171},
                                                 {"russianLight", 79},
                                                 {"russianNono_MediumOutLine", 217},
                                                 {"russianNono_Bold", 154 + 6 + 25 + 2},
                                                 {"russianNonoBoldOutLine", 80},
                                                 {"russian_SemiBold", 153},
                                                 {"russianNono_SemiSkinny", 35},
                                                 {"robotoBold", 152}}));
    // One Russian font per English font, except where the exceptions split one.
    EXPECT_EQ(englishOf["MontserratMediumSDF1"], "russianNono_MediumOutLine");
    // Reading with [] gives an empty string for an English font that was not met, so a renamed
    // font shows up as a failed comparison and not as an exception.
    EXPECT_EQ(englishOf["ChangaBoldSDF"], "russianNono_Bold");
    EXPECT_EQ(englishOf["ChangaBoldSDF1"], "(several)");
    EXPECT_EQ(englishOf["changaMedium"], "(several)");
    EXPECT_EQ(englishOf["robotoBold"], "(several)");
    EXPECT_EQ(englishOf["myriadPro"], "russianNono_SemiSkinny");
    const auto singles = SingleRows(russian);
    // These labels are pinned by name because the font totals would not notice two labels trading
    // fonts. The std::string makes the check compare characters and not addresses.
    for (const char* name : {"gameSavesEvery15Seconds_text", "resetConfirmation_text", "yes_text", "no_text",
                             "gameSaves_Text", "foundRareTreasurePopUp_text"})
        EXPECT_EQ(FontName(singles.at(name).font), std::string("russianNono_Bold")) << name;
}

// The families of like labels take one size each; every other size is the English desktop size
// or one of the labels' own, below it.
TEST(RussianLabelTable, SizesFollowTheEnglishDesktopSizesTheFamiliesOrTheirOwn) {
    // Puts each Russian size into one of three groups: fixed by a family, equal to the English
    // desktop size, or the label's own. The family map is filled first and takes precedence over
    // the other two.
    const auto en = SingleRows(EnglishLabels());
    const auto ru = SingleRows(RussianLabels());
    const LanguageTexts& enTexts = EnglishTexts();
    const LanguageTexts& ruTexts = RussianTexts();
    std::map<std::string, float> family;
    // Gives 21 × 4 = 84 names, from cursor1ActiveDamage_Text to cursor21CritDamage_Text.
    for (int n = 1; n <= 21; ++n)
        for (const char* k : {"ActiveDamage", "PassiveDamage", "CritChance", "CritDamage"})
            family["cursor" + std::to_string(n) + k + "_Text"] = 20;
    for (const char* name :
         {"goldBuffText_text", "lootPotionBuff_text", "damagePotionBuff_text", "damageBuff_text",
          "treasureBuff_text", "xpBuff_text", "xpPotionBuff", "elixirGoldBuff_text", "elixirXPBuff_text",
          "elixirDamageBuff_text", "goldCoinsDropBuff_text", "treasurePotionBuff_text", "goldenTouchBuff",
          "negativeGold_text", "negativeDamage_text", "negativeTreasure_text", "negativeXP_text",
          "negativeGoldCoinsDrop_text"})
        family[name] = 10;
    family["rareTreasureBuff_text"] = 7.4f;
    // Takes the timers by their place in LabelId, both ends included. A label inserted between
    // these two in the enum joins the family and changes its size check and the total below.
    for (size_t i = static_cast<size_t>(LabelId::goldBuffTimer_text);
         i <= static_cast<size_t>(LabelId::negativeGoldCoinsDropTimer_text); ++i)
        family[NameOf(static_cast<LabelId>(i))] = 8;
    for (const char* name :
         {"lockPickDropChance_text", "hammerDropChance_text", "lootPotionDropChance_text",
          "damagePotionDropChance_text", "xpPotionDropChance_text", "goldenTouchDropChance_text",
          "keyDropChance_text", "serendipityScollDropChance_text", "gauntletOfGreenDropChance_text",
          "magicalElixirDropChance_text", "ancientRelicDropChance_text", "enchantedHammerDropChance_text",
          "treasurePotionDropChance_text"})
        family[name] = 17;
    for (int k = 1; k <= 8; ++k) family["stack_text" + std::to_string(k)] = 23;
    for (int k = 1; k <= 7; ++k) family["coose" + std::to_string(k) + "_text"] = 19;
    for (int k = 1; k <= 7; ++k) family["chooseText" + std::to_string(k) + "_text"] = 15;
    for (const char* name :
         {"dpsTopBar_text", "clickDamageTopBar_text", "critChanceTopBar_text", "critDamageTopBar_text"})
        family[name] = 25;
    for (const char* name : {"activeCursorDes1_text", "activeCursorDes2_text", "activeCursorDes3_text",
                             "activeCursorDes4_text", "activeCursorDes4_2_text"})
        family[name] = 10;
    for (const char* name : {"passiveCursorDes1_text", "passiveCursorDes2_text", "passiveCursorDes3_text",
                             "passiveCursorDes4_text", "passiveCursorDes4_2_text", "passiveCursorDes5_text",
                             "passiveCursorDes5_2_text"})
        family[name] = 12;
    // Guards the lists above: a name written twice, or in two families, would collapse into one
    // key and lower the count. 84 cursor stats, 18 buffs, the rare-treasure buff, 17 timers, 13
    // drop chances, 8 + 7 + 7 numbered texts, 4 top-bar labels and 5 + 7 cursor descriptions make
    // 171. The other 25 are the name labels, which have no size to look up.
    ASSERT_EQ(family.size(), 196u - 25u);

    // The three counters split the sized rows without overlap: 585 + 196 + 270 = 1051, which is
    // the 1057 single labels less the five untouched ones and treasureDes5_2_text.
    int byRule = 0, byFamily = 0, own = 0;
    std::vector<std::string> above;
    for (const auto& [name, row] : ru) {
        // These rows write no size. Without the skip they would fall into the branch for labels
        // without a size below and be counted as rare-treasure names.
        if (row.kind == LabelKind::Untouched || name == "treasureDes5_2_text") continue;
        const LabelRow& e = en.at(name);
        const std::optional<float> englishSize =
            e.kind == LabelKind::StateDependent ? ComputedSize(enTexts, name) : e.size;
        const std::optional<float> russianSize =
            row.kind == LabelKind::StateDependent ? ComputedSize(ruTexts, name) : row.size;
        if (!russianSize) {  // a rare-treasure name label: its name size
            ++byFamily;
            continue;
        }
        // The value is dereferenced below, and reading an empty optional is undefined behaviour,
        // so the test stops here if English has no size for the label.
        ASSERT_TRUE(englishSize) << name;
        // Checked before the English size, so a family label whose size happens to equal the
        // English one still counts as family and byRule stays stable.
        if (family.count(name)) {
            EXPECT_EQ(*russianSize, family[name]) << name;
            ++byFamily;
        } else if (*russianSize == *englishSize) {
            ++byRule;
        } else {
            ++own;
            // std::to_string prints a float with six decimals, so 20 becomes "20.000000", the form
            // used in the expected list.
            if (*russianSize > *englishSize) above.push_back(name + " " + std::to_string(*russianSize));
        }
    }
    EXPECT_EQ(byRule, 585);
    EXPECT_EQ(byFamily, 196);
    EXPECT_EQ(own, 270);
    std::sort(above.begin(), above.end());
    // The only two labels outside the families that may be larger in Russian than in English. Any
    // other one that grows appears here with its size.
    EXPECT_EQ(above, (std::vector<std::string>{"acitveDamagePrice_text 20.000000",
                                               "passiveDamagePrice_text 20.000000"}));
}

// --- The translated texts -------------------------------------------------------------------

// The numbers of a text, in order, colour tags aside.
std::vector<std::string> Numbers(const std::string& text) {
    static const std::regex tag("<color=[a-z]+>");
    // A point or a comma joins the decimals, so "0,0278%" is one number, and the separator stays
    // part of the string: "0.5" and "0,5" would not match. Signs are left out, so "+6-10" gives
    // "6" and "10".
    static const std::regex number("[0-9]+([.,][0-9]+)?");
    // The regex iterators point into this string, so it has to be a named variable that outlives
    // the loop.
    const std::string plain = std::regex_replace(text, tag, "");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(plain.begin(), plain.end(), number); it != std::sregex_iterator();
         ++it)
        found.push_back(it->str());
    return found;
}

// The Latin words a Russian text may carry: the branch names, the coin and buy-mode marks, the
// key to hold, the game's name and the credits' settings.
std::string WithoutAllowedLatin(std::string text) {
    // Only these exact forms are removed; "Clicker" in lower case would remain and be reported.
    // The names in braces are placeholders that the table's text still contains. Cyrillic passes
    // through unchanged, because none of its UTF-8 bytes can match an ASCII pattern.
    static const std::regex allowed(
        "<color=[a-z]+>|\\{composer\\}|\\{title\\}|\\{developer\\}|Brindlemoor|LEFT CONTROL|CLICKER|LOUNGER|"
        "PIRATE|HOARDER|ADVENTURER|[0-9]+K|[0-9]+X|X1");
    return std::regex_replace(text, allowed, "");
}

bool HasCyrillic(const std::string& text) {
    // Cyrillic letters are two bytes in UTF-8 starting 0xD0 or 0xD1.
    return std::any_of(text.begin(), text.end(), [](char c) {
        // char may be signed, in which case 0xD0 would be a negative number and equal to neither
        // constant. The cast makes the comparison work on either kind of platform.
        const auto b = static_cast<unsigned char>(c);
        return b == 0xD0 || b == 0xD1;
    });
}

TEST(RussianLabelTable, EveryTranslatedTextKeepsTheRules) {
    const auto en = SingleRows(EnglishLabels());
    const auto ru = SingleRows(RussianLabels());
    // The labels whose Russian text must contain a colour tag: 17 listed by name, then the cursor
    // bonuses found by suffix and the drop chances found by their place in the enum.
    const std::set<std::string> colourTagged = [] {
        std::set<std::string> names = {"goldenTouchBuff",
                                       "rareTreasureBuff_text",
                                       "miniChestUpgradeBonus_text",
                                       "lockpickItemBonus_text",
                                       "hammerItemBonus_text",
                                       "lootPotionItemBonus_text",
                                       "damagePotionItemBonus_text",
                                       "xpPotionItemBonus_text",
                                       "goldenTouchItemBonus_text",
                                       "keyItemBonus_text",
                                       "treasureBagItemBonus_text",
                                       "gauntletOfGreenBonus_text",
                                       "magicalElixirItemBonus_text",
                                       "enchantedHammerItemBonus_text",
                                       "treasurePotionItemBonus_text",
                                       "barrelOfGoldBonus_text",
                                       "mimicChestItemBonus_text"};
        for (size_t i = 0; i < kSingleLabelCount; ++i) {
            const std::string name = NameOf(static_cast<LabelId>(i));
            // uniqueCursorBonus_text shares the suffix but is kept out, which leaves 21 cursor
            // bonuses.
            if (name.ends_with("CursorBonus_text") && name != "uniqueCursorBonus_text") names.insert(name);
        }
        for (size_t i = static_cast<size_t>(LabelId::skullDropChance_text);
             i <= static_cast<size_t>(LabelId::chickenDropChance_text); ++i)
            names.insert(NameOf(static_cast<LabelId>(i)));
        return names;
    }();
    // 21 cursor bonuses, 15 item and upgrade bonuses, 2 buffs and 25 drop chances, 63 in all. A
    // label renamed away from the suffix, or moved out of the enum range, is noticed here before
    // the texts are checked.
    EXPECT_EQ(colourTagged.size(), 21u + 15u + 2u + 25u);
    // The texts that hold a line break. The check below works both ways, so a break added to
    // another text fails just as a lost one does.
    const std::set<std::string> broken = {"resetConfirmation_text", "keepText_text",
                                          "loseText_text",          "newChestsDes2_2_text",
                                          "newChestsDes4_3_text",   "newChestsDes5_text"};
    // Given texts whose numbers are not the English ones.
    const std::set<std::string> ownNumbers = {"enchantedGoldenHoverLockPickKeys_text",
                                              "foundSoulGemRewards_text"};

    int translated = 0, quoted = 0;
    for (const auto& [name, row] : ru) {
        // Only text rows carry a translation in the table. The other kinds leave the text alone or
        // have it computed during the switch.
        if (row.kind != LabelKind::Text) continue;
        ++translated;
        const std::string text = row.text;
        // Its row writes an empty text on purpose, which clears the label. It would fail the
        // Cyrillic check, so it is handled apart, after it has been counted as translated.
        if (name == "foundRareTreasurePopUp_text") {
            EXPECT_EQ(text, "");
            continue;
        }
        // An English row that writes no text has a null pointer here, which must not reach
        // std::string. It is read as empty, so the Russian text may then contain no numbers
        // either.
        const std::string english = en.at(name).text ? en.at(name).text : "";
        // A text must keep some Cyrillic after the allowed Latin is taken out. Exempt are the bare
        // "X1" and the labels ending in Under_text, such as clickerUnder_text, which reads
        // "CLICKER".
        EXPECT_TRUE(HasCyrillic(WithoutAllowedLatin(text)) || text == "X1" || name.ends_with("Under_text"))
            << name << ": " << text;
        const std::string rest = WithoutAllowedLatin(text);
        // Also catches a Latin letter typed in place of its Cyrillic twin, such as A, C or O,
        // which looks right on screen.
        EXPECT_FALSE(std::regex_search(rest, std::regex("[A-Za-z]")))
            << name << " has Latin letters: " << text;
        if (!ownNumbers.count(name)) {
            // Russian may put the numbers in a different order, so both lists are sorted before
            // they are compared. Repeats still count: a number used twice in English has to appear
            // twice in Russian.
            auto a = Numbers(english), b = Numbers(text);
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(b, a) << name << ": " << text;
        }
        // Compares two yes-or-no answers, so a missing tag and an unexpected one both fail.
        EXPECT_EQ(text.find("<color=") != std::string::npos, colourTagged.count(name) == 1)
            << name << ": " << text;
        EXPECT_EQ(text.find('\n') != std::string::npos, broken.count(name) == 1) << name;
        // SingleRows has dropped the array rows, so this index is a LabelId and can be compared
        // with the enum range.
        const auto id = static_cast<size_t>(row.target.index);
        const bool description = id >= static_cast<size_t>(LabelId::pirateSkullDescription_text) &&
                                 id <= static_cast<size_t>(LabelId::rubberChickenDescription_text);
        if (description && name != "cookieDescription_text") {
            EXPECT_TRUE(text.starts_with("«") && text.ends_with("»")) << name << ": " << text;
            ++quoted;
        }
    }
    // Agrees with the count test: 784 texts with a size and one without. The emptied pop-up is
    // included.
    EXPECT_EQ(translated, 785);
    // The enum range holds 25 descriptions, and the cookie's, which has no quotation marks, is
    // checked by its exact text below.
    EXPECT_EQ(quoted, 24);
    EXPECT_EQ(std::string(ru.at("cookieDescription_text").text), "КЛИКНИТЕ ПО НЕМУ");
    // The bonus lines open with their caption, then turn white.
    EXPECT_TRUE(
        std::string(ru.at("gentleTapCursorBonus_text").text).starts_with("Бонус курсора:<color=white>"));
    EXPECT_TRUE(
        std::string(ru.at("mimicChestItemBonus_text").text).starts_with("Бонус предмета:<color=white>"));
    EXPECT_TRUE(
        std::string(ru.at("miniChestUpgradeBonus_text").text).starts_with("Бонус улучшения:<color=white>"));
}

// --- Switching to Russian in the game -------------------------------------------------------

// A table label by its row's name ("levelUp_text[20]").
using testsupport::LabelOfRow;

// What one label should show after the switch. A null font or a size of 0 means the field is not
// checked, but lineSpacing has no such value: a row that leaves it 0 requires it to be 0.
struct Look {
    std::string label;
    std::optional<std::string> text;  // none: not checked
    const char* font;
    float size;
    float lineSpacing;
};

// The rows rely on the state OnEveryDevice prepares: the brick is found, so its labels get the
// Russian name, and the soul gem is not, so its label keeps "not found yet" while its font, size
// and spacing still change.
std::vector<Look> RussianLooks() {
    std::vector<Look> looks = {
        {"goldenTouchBuff", "<color=yellow>+6-10 ВЫПАДЕНИЕ ЗОЛОТОЙ МОНЕТЫ", "russianNonoBoldOutLine", 10, 0},
        {"unlockedPrestige_text[88]", "РАЗБЛОКИРОВАНО", "russianNono_MediumOutLine", 5, 0},
        {"keepText_text", "- Престижные улучшения\n- Редкие сокровища\n- Достижения",
         "russianNonoBoldOutLine", 26, -30},
        {"cursor1PassiveDamage_Text", "+0% Пассивного Урона", "robotoBold", 20, 0},
        {"cursor20CritDamage_Text", std::nullopt, "robotoBold", 20, 0},
        {"skullDropChance_text", "0,0278%<color=white> Шанс Дропа", "russianLight", 10, 0},
        {"chickenDropChance_text", "0,00025%<color=white> Шанс Дропа", "russianLight", 10, 0},
        {"foundRareTreasurePopUp_text", "", "russianNono_Bold", 32, -50},
        {"brick_text", "кирпич", "russianNono_Bold", 22.8f, -50},
        {"brick2_text", "кирпич", "russianNono_Bold", 17, 0},
        {"soulGem_text", "not found yet", "russianNono_Bold", 14.3f, -50},
        {"welcomeBack", "С ВОЗВРАЩЕНИЕМ!", "russianNonoBoldOutLine", 65, 0},
        {"thisHappendWhileGone", std::nullopt, "russianNono_MediumOutLine", 27, 0},
        {"youCanAlsoHoldDown_text", "Вы также можете удерживать LEFT CONTROL, чтобы купить МАКС",
         "russianNono_Medium", 10, 0},
        {"developerInfo_text", "Brindlemoor разработан: Elsie Brannock", "russianNono_Medium", 15, 0},
        {"musicBy_text", "Музыка: Jonah Whitcombe - \"Lanterns over Brindlemoor\"", "russianNono_Medium", 15,
         0},
        {"lockpick2_text", "Отмычка", "russian_SemiBold", 25, 0},
        {"fortifiedItems_text", "Укрепленные Предметы", nullptr, 0, 0},
        {"reinforcedItems_text", "Укрепленные Предметы", nullptr, 0, 0},
        {"autoClicker1_text", "Авто Кликер ", "russianNono_Bold", 26, 0},
        {"clickerUnder_text", "CLICKER", nullptr, 0, 0},
        {"purchaseAllPrestigeClickerUpgrades_text", "Купить ВСЕ улучшения престижа CLICKER", nullptr, 0, 0},
        {"onMimicSpawn_text", "ВКЛ", "russianNono_Bold", 24, 0},
        {"offMimicSpawn_text", "ВЫКЛ", "russianNono_Bold", 22, 0},
        {"MAX_text1", "МАКС", nullptr, 28, 0},
        {"X1_text3", "X1", nullptr, 0, 0},
        {"chestPrice_text", std::nullopt, "robotoBold", 25, 0},
        {"chestHP_text", std::nullopt, "robotoBold", 34, 0},
        {"treasureDropChanceText_text[33]", std::nullopt, "russianNono_Bold", 23, 0},
        {"owned_text[13]", std::nullopt, "russian_SemiBold", 22, 0},
        {"levelUp_text[0]", "УЛУЧШЕНИЕ", "russian_SemiBold", 21, 0},
        {"extremelyRare_text[2]", "ЧРЕЗВЫЧАЙНО РЕДКИЙ", "russianNono_Bold", 6, 0},
        {"findThePrestigeKeyAncChest_text", std::nullopt, "russianNonoBoldOutLine", 14, -40},
        {"nextLeveEqualSkillPoints_text", std::nullopt, "russian_SemiBold", 39, 0},
    };
    // Adds all 89 elements, 0 to 88, so an element the switch skipped is named in the failure.
    for (int i = 0; i <= 88; ++i)
        looks.push_back({"lockedPrestige_text[" + std::to_string(i) + "]", "ЗАБЛОКИРОВАНО",
                         "russianNono_MediumOutLine", 5.4f, 0});
    // Element 8 has a size of its own, 14, where the other sixteen have 16.
    for (int i = 0; i <= 16; ++i)
        looks.push_back({"itemsPriceHover_text[" + std::to_string(i) + "]", std::nullopt, "robotoBold",
                         i == 8 ? 14.f : 16.f, 0});
    return looks;
}

// Expects RussianLanguage to have run on this game already. The device name is used only in the
// failure messages.
void ExpectRussian(GameHarness& game, const char* device) {
    for (const Look& l : RussianLooks()) {
        auto& label = LabelOfRow(game, l.label);
        // An empty string is still a value and is compared, as for foundRareTreasurePopUp_text.
        // Only a row without a text skips this check.
        if (l.text) {
            EXPECT_EQ(label.text(), *l.text) << l.label << " on " << device;
        }
        if (l.font) {
            EXPECT_EQ(label.font().name, l.font) << l.label << " on " << device;
        }
        if (l.size) {
            EXPECT_EQ(label.fontSize(), l.size) << l.label << " on " << device;
        }
        EXPECT_EQ(label.lineSpacing(), l.lineSpacing) << l.label << " on " << device;
    }
}

// Russian has one look on every device: a phone or a fold phone reads as a desktop does.
TEST(RussianLabels, OnEveryDevice) {
    struct Device {
        const char* name;
        bool desktop, foldPhone;
    };
    // A fold phone differs from a phone only in the flag set below; both start the harness with
    // desktop off. Each round gets a new harness, so no label carries over from the device before.
    for (const Device d : {Device{"the desktop", true, false}, Device{"a phone", false, false},
                           Device{"a fold phone", false, true}}) {
        GameHarness game(GameSceneOptions{.desktop = d.desktop});
        game.StartGame();
        PlaceMobileButtons::isFoldPhone = d.foldPhone;
        // These flags have to be set before the switch, because it reads them to decide which
        // treasure names to write.
        RareTreasures::brickFound = 1;
        RareTreasures::soulGemFound = 0;
        // Gives the label a known text, so the check afterwards can tell that the switch left it
        // alone.
        LabelOfRow(game, "soulGem_text").SetText("not found yet");
        auto& popUp = LabelOfRow(game, "foundRareTreasurePopUp_text");
        popUp.SetText("ВЫ НАШЛИ КИРПИЧ!");  // a found pop-up on screen is emptied too
        game.scene().FindComponent<Localization>(true)->RussianLanguage();
        ExpectRussian(game, d.name);
        // The save button shows the save label itself.
        auto& save = LabelOfRow(game, "save_text");
        EXPECT_EQ(save.text(), "СОХРАНИТЬ") << d.name;
        EXPECT_EQ(save.gameObject().parent()->name(), "saveBtn") << d.name;
        // These are static members and outlive the harness, so they are put back for the next
        // round and for the tests that follow.
        RareTreasures::brickFound = 0;
        PlaceMobileButtons::isFoldPhone = false;
        PlaceMobileButtons::isMobile = false;
    }
}

// What Russian does not write keeps what English (or the scene) gave it.
TEST(RussianLabels, WhatTheTableDoesNotWriteKeepsItsEarlierValue) {
    GameHarness game;  // a phone: English gives three item names a phone spacing
    game.StartGame();
    auto* localization = game.scene().FindComponent<Localization>(true);
    // English runs first so that its phone values are in the labels, including the -101 spacing
    // checked at the end.
    localization->EnglishLanguage();
    auto& noSize = LabelOfRow(game, "treasureDes5_2_text");
    // A size set by hand, so that finding it again after the switch shows the Russian row wrote no
    // size.
    noSize.SetFontSize(9);
    auto& untouched = LabelOfRow(game, "skillPointsAmount_text");
    untouched.SetText("7");
    untouched.SetFontSize(31);
    auto& owned = LabelOfRow(game, "owned_text[15]");
    // The label is held by reference and would show the new look after the switch, so its font
    // name and size are copied beforehand.
    const auto ownedLook = std::make_tuple(owned.font().name, owned.fontSize());
    auto& stat = LabelOfRow(game, "goldCoinsDropped_text");
    stat.SetText("Gold coins dropped: 12");
    auto& settings = LabelOfRow(game, "settings_text");
    // The Russian row for this label has no spacing, and a row without one must leave the current
    // value alone and not reset it to 0.
    settings.SetLineSpacing(-7);
    localization->RussianLanguage();
    EXPECT_EQ(noSize.fontSize(), 9);
    EXPECT_EQ(noSize.text(), "+0.2% к шансу выпадения сокровищ");
    EXPECT_EQ(untouched.text(), "7");
    EXPECT_EQ(untouched.fontSize(), 31);
    EXPECT_EQ(std::make_tuple(owned.font().name, owned.fontSize()), ownedLook);
    EXPECT_EQ(stat.text(), "Gold coins dropped: 12");  // until the statistics screen writes it
    EXPECT_EQ(stat.font().name, "russianNono_MediumOutLine");
    EXPECT_EQ(settings.lineSpacing(), -7);
    // Russian takes over the English phone spacing for these three names. Their texts contain no
    // line break of their own, which is what the second check secures.
    for (const char* name : {"serendipityScroll_text", "gauntletOfGreed_text", "enchantedHammer_text"}) {
        EXPECT_EQ(LabelOfRow(game, name).lineSpacing(), -101) << name;
        EXPECT_EQ(LabelOfRow(game, name).text().find('\n'), std::string::npos) << name;
        EXPECT_EQ(LabelOfRow(game, name).font().name, "russian_SemiBold") << name;
    }
    // Shows that the switch did write the ordinary labels, so the unchanged values above are not
    // the result of a switch that did nothing.
    EXPECT_EQ(LabelOfRow(game, "welcomeBack").text(), "С ВОЗВРАЩЕНИЕМ!");
    EXPECT_EQ(LabelOfRow(game, "welcomeBack").fontSize(), 65);
    PlaceMobileButtons::isMobile = false;
}

// Every label's text, font, size and line spacing, the array elements too.
using Snapshot = std::vector<std::tuple<std::string, std::string, float, float>>;
// Reads the labels in a fixed order, single ones by id and then each array's elements, so the same
// position in two snapshots is the same label. Null labels are left out and make the snapshot
// shorter.
Snapshot TakeSnapshot(Localization& l) {
    Snapshot all;
    const auto add = [&all](const engine::Label* label) {
        if (label)
            all.emplace_back(label->text(), label->font().name, label->fontSize(), label->lineSpacing());
    };
    for (size_t i = 0; i < kSingleLabelCount; ++i) add(l.SingleLabel(static_cast<LabelId>(i)));
    for (size_t a = 0; a < kLabelArrayCount; ++a)
        for (const engine::Label* label : l.LabelArrayElements(static_cast<LabelArrayId>(a))) add(label);
    return all;
}

// Guards against a switch that builds on what it finds, for example by adding to a text or scaling
// a size; the second run would then give a different result from the first.
TEST(RussianLabels, ASecondSwitchChangesNothing) {
    for (bool desktop : {true, false}) {
        GameHarness game(GameSceneOptions{.desktop = desktop});
        game.StartGame();
        auto* l = game.scene().FindComponent<Localization>(true);
        // Marks one treasure as found, so the path that writes a found treasure's name runs twice
        // as well.
        RareTreasures::cloverFound = 1;
        l->RussianLanguage();
        const Snapshot once = TakeSnapshot(*l);
        l->RussianLanguage();
        const Snapshot twice = TakeSnapshot(*l);
        // 1057 single labels and 449 array elements, 1506 in all. Without this check two snapshots
        // that both lacked labels would still compare as equal.
        ASSERT_EQ(once.size(), 1057u + 449u);
        EXPECT_TRUE(once == twice) << (desktop ? "desktop" : "phone");
        RareTreasures::cloverFound = 0;
        PlaceMobileButtons::isMobile = false;
    }
}

}  // namespace
