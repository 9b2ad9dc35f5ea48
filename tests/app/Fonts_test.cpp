// The font roles and their faces: every language's text is drawn without a missing glyph.
#include "app/Fonts.h"

#include <gtest/gtest.h>
#include <utf8cpp/utf8.h>

#include "engine/Log.h"

namespace {

// The checked utf8cpp conversion throws on malformed UTF-8, so a damaged literal fails its test
// instead of quietly comparing wrong code points.
std::u32string U32(std::string_view utf8) {
    return utf8::utf8to32(utf8);
}

struct Sample {
    const char* language;
    const char* roleOfLanguage;
    const char* text;
};

// A line of each display language, with the characters its number names and prices use.
const Sample kSamples[] = {
    {"English", "ChangaBoldSDF1", "OPEN THE CHEST! Gold: 1.235M, +42% crit \"x2\" -10 (a-z) #1/3"},
    {"Russian", "russianNonoBoldOutLine", "Открыть сундук! Золото: 1,5 млн. Ёжик съел щи, ЭЮЯ эюя ъ"},
    {"Japanese", "japaneseBoldOutline", "宝箱を開けよう！ゴールド：1.5百万、京垓秭 1𥝱 千𥝱𥝱 ロック解除"},
    {"Chinese", "chineseFont", "打开宝箱！金币：1.5百万，暴击伤害 稀有宝藏 购买"},
    {"Korean", "koreanFont", "상자를 여세요! 골드: 150만, 치명타 확률 희귀 보물 구매"},
};

class FontsTest : public ::testing::Test {
protected:
    // Runs before each test on a new library. A fatal failure here makes googletest skip the
    // test's body, so the tests may take the faces as open.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(fonts.Open(error)) << error;
    }
    app::FontLibrary fonts;
};

TEST_F(FontsTest, EverySampleHasAllItsGlyphsInEveryRole) {
    for (const auto& sample : kSamples) {
        const auto text = U32(sample.text);
        for (const auto& role : app::FontRoles()) {
            // Each sample is tried in every role, not just its own language's, so Korean text must
            // also find its glyphs through the chain of a Latin role.
            const auto missing = fonts.MissingGlyphs(text, fonts.Chain(role));
            EXPECT_TRUE(missing.empty()) << sample.language << " in " << role.name << ": U+" << std::hex
                                         << (missing.empty() ? 0u : static_cast<unsigned>(missing[0]));
        }
    }
}

TEST_F(FontsTest, EachLanguageStartsWithItsOwnFace) {
    struct Case {
        const char* role;
        app::FaceId first;
    };
    // Only the front of each chain is pinned; the fallbacks behind it may change. The last entry
    // is a name without a role, which must still give a usable chain, led by Sans.
    const Case cases[] = {
        {"ChangaBoldSDF1", app::FaceId::SansBold},      {"MontserratRegular", app::FaceId::Sans},
        {"russian_SemiBold", app::FaceId::SansBold},    {"japaneseLight", app::FaceId::CjkJapanese},
        {"japaneseBold", app::FaceId::CjkJapaneseBold}, {"chineseFont", app::FaceId::CjkChinese},
        {"koreanFont", app::FaceId::CjkKorean},         {"no such font", app::FaceId::Sans},
    };
    for (const auto& c : cases) {
        const auto chain = fonts.Chain(app::FindFontRole(c.role));
        // Fatal, because front() on an empty chain is undefined.
        ASSERT_FALSE(chain.empty()) << c.role;
        EXPECT_EQ(chain.front(), c.first) << c.role;
    }
    // A collection holds many families: the one opened must be the one the language reads.
    for (const auto& source : app::FaceSources()) {
        if (!source.family) continue;
        TTF_Font* font = fonts.Sized(source.id, 20, 0);
        ASSERT_NE(font, nullptr) << source.family;
        EXPECT_STREQ(TTF_FontFaceFamilyName(font), source.family);
        // Relies on the order of FaceId: regular faces have even values and bold ones odd. A face
        // inserted out of step flips the style expected of those after it.
        const bool bold = static_cast<int>(source.id) % 2 == 1;
        EXPECT_STREQ(TTF_FontFaceStyleName(font), bold ? "Bold" : "Regular") << source.family;
    }
}

TEST_F(FontsTest, RunsSwitchFacesOnlyWhereAGlyphNeedsIt) {
    const auto chain = fonts.Chain(app::FindFontRole("MontserratRegular"));
    const auto runs = fonts.SplitRuns(U32("Gold 1.5 𥝱 left"), chain);
    // Fatal, because the runs are indexed below. The text splits into "Gold 1.5 ", the rare
    // character with its blank, and "left".
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].face, app::FaceId::Sans);
    EXPECT_EQ(runs[0].utf8, "Gold 1.5 ");
    EXPECT_NE(runs[1].face, app::FaceId::Sans);
    EXPECT_EQ(runs[1].utf8, "𥝱 ") << "the blank stays with the run it follows";
    EXPECT_EQ(runs[2].utf8, "left");

    // A code point that no face has is reported, and drawn by the first face rather than lost.
    const std::u32string unassigned = U"a\U0010FFFDb";
    // Exactly one entry: the "a" and "b" around the code point must not be reported.
    EXPECT_EQ(fonts.MissingGlyphs(unassigned, chain), std::vector<char32_t>{U'\U0010FFFD'});
    std::string joined;
    // Joining the runs checks that no character is dropped or reordered, however many runs the
    // text is split into.
    for (const auto& run : fonts.SplitRuns(unassigned, chain)) joined += run.utf8;
    EXPECT_EQ(utf8::utf8to32(joined), unassigned);
}

// Stands outside the fixture, whose SetUp would already have opened the default faces.
TEST(FontsOpen, AFolderWithoutFacesIsAClearError) {
    engine::LogCapture log;
    app::FontLibrary fonts;
    std::string error;
    EXPECT_FALSE(fonts.Open(error, "/nonexistent-font-folder"));
    EXPECT_NE(error.find("/nonexistent-font-folder"), std::string::npos) << error;
    EXPECT_TRUE(fonts.Chain(app::FindFontRole("koreanFont")).empty());
    // With no face to fall back on, the text yields no runs at all, unlike the unknown code point
    // above, which the first face takes.
    EXPECT_TRUE(fonts.SplitRuns(U"abc", {}).empty());
}

}  // namespace
