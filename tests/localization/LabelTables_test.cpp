// tests/localization/LabelTables_test.cpp — what every language's label table shares: the rows of
// a language derived from the English table, and a game scene that has every label each table
// writes, in both layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "localization/LabelTable.h"
#include "localization/LanguageTexts.h"
#include "localization/Localization.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::GameHarness;
using namespace labelchanges;
using L = LabelId;
using A = LabelArrayId;

std::string RowName(const LabelRow& row) {
    if (!row.target.isArray) return std::string(LabelName(static_cast<LabelId>(row.target.index)));
    return std::string(LabelArray(static_cast<LabelArrayId>(row.target.index)).name) + "[" +
           std::to_string(row.target.first) + ".." + std::to_string(row.target.last) + "]";
}

constexpr Language kLanguages[] = {Language::English, Language::Russian, Language::Japanese,
                                   Language::Chinese, Language::Korean};
const char* NameOf(Language language) {
    constexpr const char* names[] = {"English", "Russian", "Japanese", "Chinese", "Korean"};
    return names[static_cast<int>(language)];
}

// A switch skips a label the scene does not have, so the scene must have every one a table
// writes, and every array element in the row's range.
TEST(LabelTables, EveryLabelATableWritesIsInTheGameSceneInBothLayouts) {
    for (bool desktop : {false, true}) {
        GameHarness game(GameSceneOptions{.desktop = desktop});
        const char* layout = desktop ? "desktop" : "phone";
        auto& l = *game.scene().FindComponent<Localization>(true);
        for (Language language : kLanguages) {
            int written = 0;
            for (const LabelRow& row : TextsOf(language).labels) {
                const std::string where = RowName(row) + " of " + NameOf(language) + " on the " + layout;
                if (!row.target.isArray) {
                    ASSERT_LT(row.target.index, kSingleLabelCount) << where;
                    if (row.kind == LabelKind::Untouched) continue;
                    EXPECT_NE(l.SingleLabel(static_cast<LabelId>(row.target.index)), nullptr) << where;
                    ++written;
                    continue;
                }
                ASSERT_LT(row.target.index, kLabelArrayCount) << where;
                const auto elements = l.LabelArrayElements(static_cast<LabelArrayId>(row.target.index));
                ASSERT_LE(row.target.first, row.target.last) << where;
                ASSERT_LT(row.target.last, elements.size()) << where;
                for (size_t i = row.target.first; i <= row.target.last; ++i, ++written)
                    EXPECT_NE(elements[i], nullptr) << where << " element " << i;
            }
            // A language without a table yet writes none; one with a table writes every label.
            if (!TextsOf(language).labels.empty()) {
                EXPECT_GE(written, 1052 + 446) << NameOf(language) << " on the " << layout;
            }
        }
        PlaceMobileButtons::isMobile = false;
    }
}

// Only English has phone values: every other language writes one look on every device.
TEST(LabelTables, OnlyEnglishHasPhoneAndFoldPhoneValues) {
    for (Language language : kLanguages) {
        if (language == Language::English) continue;
        for (const LabelRow& row : TextsOf(language).labels) {
            const bool variant = row.phone.text || row.phone.size || row.phone.lineSpacing ||
                                 row.foldPhone.text || row.foldPhone.size || row.foldPhone.lineSpacing;
            EXPECT_FALSE(variant) << RowName(row) << " of " << NameOf(language);
        }
    }
}

// --- Deriving a table from the English one --------------------------------------------------

constexpr FontField kFrom = &Localization::ChangaBoldSDF;
constexpr FontField kOther = &Localization::robotoBold;
constexpr FontField kTo = &Localization::russianNono_Bold;
constexpr FontField kOwn = &Localization::russianLight;

TEST(DeriveLabels, MapsFontsKeepsSizesAndAppliesTheChanges) {
    using namespace labelrows;
    const LabelRow english[] = {
        Text(L::settings_text, "Settings", kFrom, 36).Spacing(-90).PhoneText("S").PhoneSize(30),
        FontOnly(L::chestNO_text, kFrom, 30),
        Text(L::general_text, "GENERAL", kOther, 19),  // a font the map lacks
        StateDependent(L::brick_text).Spacing(-105),
        StateDependent(L::chestPrice_text),
        Untouched(L::rareTreasuresTop_text),
        Text(L::yes_text, "YES", kFrom, 55),
        FontElements(A::itemsPriceHover_text, 0, 16, kFrom, 16),
    };
    const FontMapping fonts[] = {{kFrom, kTo}};
    const LabelChange changes[] = {
        Say(L::settings_text, "Настройки").Size(27),
        Change(L::chestPrice_text).Kind(LabelKind::FontOnly).Font(kOther).Size(25),
        Change(L::yes_text).Font(kOwn),
        Say(L::yes_text, "ДА").Spacing(-10),  // a second change of one label adds to the first
        ChangeElements(A::itemsPriceHover_text, 8, 8).Size(14),
        ChangeElements(A::itemsPriceHover_text, 8, 8).Font(kOwn),
    };
    const std::vector<LabelRow> rows = DeriveLabels(english, fonts, changes);
    ASSERT_EQ(rows.size(), std::size(english) + 1);

    struct Expected {
        LabelKind kind;
        const char* text;
        FontField font;
        std::optional<float> size;
        std::optional<float> spacing;
    };
    const Expected expected[] = {
        {LabelKind::Text, "Настройки", kTo, 27, std::nullopt},      // English spacing and phone values gone
        {LabelKind::FontOnly, nullptr, kTo, 30, std::nullopt},      // the derived row as it stands
        {LabelKind::FontOnly, nullptr, nullptr, 19, std::nullopt},  // no mapped font: the font stays
        {LabelKind::StateDependent, nullptr, nullptr, std::nullopt, std::nullopt},
        {LabelKind::FontOnly, nullptr, kOther, 25, std::nullopt},
        {LabelKind::Untouched, nullptr, nullptr, std::nullopt, std::nullopt},
        {LabelKind::Text, "ДА", kOwn, 55, -10},
        {LabelKind::FontOnly, nullptr, kTo, 16, std::nullopt},
        {LabelKind::FontOnly, nullptr, kOwn, 14, std::nullopt},  // one element, written after its row
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const LabelRow& r = rows[i];
        const Expected& e = expected[i];
        const std::string name = RowName(r);
        EXPECT_EQ(r.kind, e.kind) << name;
        EXPECT_EQ(r.text ? std::string(r.text) : "(none)", e.text ? std::string(e.text) : "(none)") << name;
        EXPECT_EQ(r.font, e.font) << name;
        EXPECT_EQ(r.size, e.size) << name;
        EXPECT_EQ(r.lineSpacing, e.spacing) << name;
        EXPECT_FALSE(r.phone.text || r.phone.size) << name;
    }
    EXPECT_EQ(RowName(rows.back()), "itemsPriceHover_text[8..8]");
}

}  // namespace
