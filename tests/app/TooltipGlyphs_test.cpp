// The item tooltip lines of every language draw without a missing glyph in every font role.
#include <gtest/gtest.h>
#include <utf8cpp/utf8.h>

#include <string>

#include "app/Fonts.h"
#include "tooltips/TooltipTexts.h"

namespace {

// Joins the tooltip strings of five languages into one UTF-32 text and checks it against each font
// role's chain, so a role must cover all five scripts at once.
TEST(TooltipGlyphs, EveryTooltipTextOfEveryLanguageHasAllItsGlyphs) {
    app::FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.Open(error)) << error;
    const tooltips::LanguageTexts* languages[] = {&tooltips::EnglishTexts(), &tooltips::RussianTexts(),
                                                  &tooltips::JapaneseTexts(), &tooltips::ChineseTexts(),
                                                  &tooltips::KoreanTexts()};
    std::u32string all;
    auto add = [&](const char* text) { all += utf8::utf8to32(std::string_view(text)); };
    for (const tooltips::LanguageTexts* l : languages) {
        for (const auto& row : l->enter) add(row.text);
        // The braced list compiles only while these three members share one type.
        for (const auto& rows : {l->leave, l->priceRefresh, l->upgrade})
            for (const auto& row : rows) add(row.text);
    }
    std::u32string text;
    // A line break is not drawn, so a font lacking a glyph for it must not count as a failure.
    for (char32_t c : all)
        if (c != U'\n') text += c;
    // Without this floor, empty text tables would leave nothing to miss and the test would pass.
    ASSERT_GT(text.size(), 10000u);
    for (const auto& role : app::FontRoles()) {
        const auto missing = fonts.MissingGlyphs(text, fonts.Chain(role));
        // Names just the first missing code point, in hex; EXPECT lets the remaining roles still
        // be checked.
        EXPECT_TRUE(missing.empty()) << role.name << ": U+" << std::hex
                                     << (missing.empty() ? 0u : static_cast<unsigned>(missing[0]));
    }
}

}  // namespace
