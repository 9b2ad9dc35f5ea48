// The fixed labels of every language draw without a missing glyph in the font their table gives
// them, the Latin fonts that some Chinese labels keep included.
#include <gtest/gtest.h>
#include <utf8cpp/utf8.h>

#include <string>

#include "app/Fonts.h"
#include "localization/LanguageTexts.h"
#include "localization/Localization.h"

namespace {

TEST(LabelGlyphs, EveryTableTextHasAllItsGlyphsInItsOwnFont) {
    app::FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.Open(error)) << error;
    const Localization fontNames;  // the names of the font assets
    int checked = 0;
    for (Language language :
         {Language::English, Language::Russian, Language::Japanese, Language::Chinese, Language::Korean}) {
        for (const LabelRow& row : TextsOf(language).labels) {
            if (!row.text || !row.font) continue;
            const std::string font = (fontNames.*row.font).name;
            std::u32string text;
            for (char32_t c : utf8::utf8to32(std::string_view(row.text)))
                if (c != U'\n') text += c;
            const auto missing = fonts.MissingGlyphs(text, fonts.Chain(app::FindFontRole(font)));
            EXPECT_TRUE(missing.empty()) << row.text << " in " << font << ": U+" << std::hex
                                         << (missing.empty() ? 0u : static_cast<unsigned>(missing[0]));
            ++checked;
        }
    }
    EXPECT_GE(checked, 2 * (784 + 13));
}

// The two Chinese labels outside the Chinese font still start with their Latin face.
TEST(LabelGlyphs, TheChineseLabelsInLatinFontsAreDrawnThroughTheFallback) {
    app::FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.Open(error)) << error;
    for (const char* role : {"MontserratMediumSDF1", "robotoBold"}) {
        const auto chain = fonts.Chain(app::FindFontRole(role));
        ASSERT_FALSE(chain.empty()) << role;
        EXPECT_NE(chain.front(), app::FaceId::CjkChinese) << role;
        const auto runs = fonts.SplitRuns(U"+0% 暴击伤害", chain);
        ASSERT_EQ(runs.size(), 2u) << role;
        EXPECT_EQ(runs[0].face, chain.front()) << role;
        EXPECT_NE(runs[1].face, chain.front()) << role;
    }
}

}  // namespace
