// A label's text picture holds every glyph of its lines whole, as wide as the face itself lays
// them out, and its lines break where the script breaks them.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/TextRenderer.h"
#include "tests/support/SoftwareDrawing.h"

namespace {

constexpr int kWidth = 640, kHeight = 160;

class TextPictureTest : public testsupport::SoftwareDrawingTest<kWidth, kHeight> {
protected:
    app::TextRenderer& texts() { return drawer->text(); }

    static app::TextStyle Style(std::string_view role, float size) {
        app::TextStyle style;
        style.fontRole = role;
        style.size = size;
        style.hAlign = app::HAlign::Left;
        style.vAlign = app::VAlign::Top;
        return style;
    }
    // The columns, counted from the surface's left, that any ink was drawn in.
    std::pair<int, int> InkColumns() const {
        int first = kWidth, last = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (Pixel(x, y)[0] > 60) first = std::min(first, x), last = std::max(last, x);
        return {first, last};
    }
    void Clear() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    // The width of `utf8` as the role's first face lays it out by itself, in pixels.
    int FaceWidth(std::string_view role, int pixelSize, const std::string& utf8) {
        TTF_Font* font = fonts.Sized(fonts.Chain(app::FindFontRole(role)).front(), pixelSize, 0);
        int w = 0, h = 0;
        if (!font || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return -1;
        return w;
    }
    // How far the ink of `utf8`, drawn by the face alone, reaches from its picture's left.
    int FaceInkReach(std::string_view role, int pixelSize, const std::string& utf8) {
        TTF_Font* font = fonts.Sized(fonts.Chain(app::FindFontRole(role)).front(), pixelSize, 0);
        SDL_Surface* alone = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!alone) return -1;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(alone, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(alone);
        int last = -1;
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x)
                if (static_cast<const Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3] > 60)
                    last = std::max(last, x);
        SDL_FreeSurface(rgba);
        return last;
    }
};

// Some faces set a glyph wider in a line than its own advance says (the blank between two hangul
// syllables); a picture as wide as the advances added up cut the line's last glyph in half.
TEST_F(TextPictureTest, ALinesPictureHoldsAllTheInkItsFaceDraws) {
    struct Case {
        const char* role;
        const char* text;
    };
    const Case cases[] = {
        {"koreanFont", "구매할 수 있을 때 다음 상자를 자동으로 구매:"},
        {"koreanFont", "설정에서 언제든지 변경할 수 있습니다"},
        {"japaneseRegular", "購入できるようになったら次のチェストを"},
        {"chineseFont", "买得起时自动购买下一个宝箱："},
        {"liberationSans", "AVAST Wavy Type, 100 Gold"},
    };
    constexpr int kSize = 24;
    for (const Case& c : cases) {
        Clear();
        const SDL_FRect box{10, 10, kWidth - 20, kHeight - 20};
        texts().Draw(c.text, Style(c.role, kSize), box, 1);
        const auto [first, last] = InkColumns();
        const SDL_FRect bounds = texts().Bounds(c.text, Style(c.role, kSize), box, 1);
        ASSERT_LT(first, kWidth) << c.text << ": nothing drawn";
        EXPECT_GE(last - 10, FaceInkReach(c.role, kSize, c.text) - 1) << c.text << ": the last glyph is cut";
        EXPECT_GE(bounds.w, FaceWidth(c.role, kSize, c.text)) << c.text;
        EXPECT_NEAR(texts().MeasureWidth(c.text, c.role, kSize), FaceWidth(c.role, kSize, c.text), 1)
            << c.text;
    }
}

// Korean breaks a line at a blank between words, as Latin text does; Japanese and Chinese break
// between any two characters, but never put a small kana or a closing mark at a line's start, nor
// part a small tsu from the kana after it; a hyphen joining two words may end a line. A word
// longer than the line still breaks where it must. A centred caption's lines are balanced.
TEST_F(TextPictureTest, LinesBreakWhereTheScriptBreaksThem) {
    constexpr int kSize = 24;
    struct Case {
        const char* role;
        const char* text;
        const char* room;        // the box is as wide as this and a little
        const char* widestLine;  // the widest line the break gives
        int lines;
        app::HAlign align = app::HAlign::Left;
    };
    const Case cases[] = {
        {"koreanFont", "가 나다라마바", "나다라마바", "나다라마바", 2},
        {"koreanFont", "가나다라마바사아자차카타", "나다라마바", "나다라마바", 3},
        {"japaneseRegular", "あいうえおかきくけこ", "あいうえお", "あいうえお", 2},
        {"japaneseRegular", "あいうえおっかき", "あいうえお", "あいうえ", 2},
        {"japaneseRegular", "あいうえお。かき", "あいうえお", "あいうえ", 2},
        {"chineseFont", "买得起时（自动购买", "买得起时自", "（自动购买", 2},
        {"japaneseRegular", "バイオレットクリスタル", "バイオレットクリス", "バイオレット", 2,
         app::HAlign::Center},
        // A small tsu keeps the kana after it on its line too: the balanced lines of the ring's
        // name are not "ミスティッ" over "クリング". A line may still break after another small
        // kana or a prolonged sound mark.
        {"japaneseRegular", "ミスティックリング", "ミスティック", "ミスティック", 2, app::HAlign::Center},
        {"japaneseRegular", "ﾐｽﾃｨｯｸﾘﾝｸﾞ", "ﾐｽﾃｨｯｸ", "ﾐｽﾃｨｯｸ", 2, app::HAlign::Center},
        {"japaneseRegular", "あいうえっかき", "あいうえっ", "えっかき", 2},
        {"japaneseRegular", "パワー上昇率", "パワー", "パワー", 2},
        {"japaneseRegular", "パワーアップ", "パワー", "パワー", 2},
        {"liberationSans", "Purchase the next chest", "Purchase the next", "Purchase the", 2,
         app::HAlign::Center},
        // Two words joined by a hyphen: the line breaks after the hyphen, not inside a word.
        {"russianNono_Bold", "Эфирно-Огненный", "Огненный Опал", "Огненный", 2},
    };
    for (const Case& c : cases) {
        const float room = static_cast<float>(FaceWidth(c.role, kSize, c.room)) + 6;
        const SDL_FRect box{10, 10, room, kHeight - 20};
        app::TextStyle style = Style(c.role, kSize);
        style.hAlign = c.align;
        const SDL_FRect one = texts().Bounds("가", style, box, 1);
        const SDL_FRect bounds = texts().Bounds(c.text, style, box, 1);
        EXPECT_LE(bounds.w, room + 2) << c.text << ": wider than its line";
        // The picture keeps a pixel free on each side.
        EXPECT_NEAR(bounds.w, FaceWidth(c.role, kSize, c.widestLine) + 2, 3) << c.text;
        const float lineHeight = bounds.h / c.lines;
        EXPECT_GT(lineHeight, one.h * 0.6f) << c.text << ": more lines than " << c.lines;
        EXPECT_LT(lineHeight, one.h * 1.2f) << c.text << ": fewer lines than " << c.lines;
    }
}

// An outlined role draws a dark rim around light letters so they read on anything; around dark
// letters the rim only thickened them into blots, so they are drawn without it.
TEST_F(TextPictureTest, OnlyLightLettersOfAnOutlinedRoleGetTheDarkRim) {
    struct Case {
        engine::Color color;
        bool rimmed;
    };
    const Case cases[] = {{{0.1f, 0.1f, 0.1f, 1}, false}, {{1, 1, 1, 1}, true}, {{1, 0.9f, 0, 1}, true}};
    for (const Case& c : cases) {
        // On mid grey, a rim shows as pixels darker than both the grey and the letters.
        SDL_SetRenderDrawColor(renderer, 128, 128, 128, 255);
        SDL_RenderClear(renderer);
        app::TextStyle style = Style("japaneseBoldOutline", 28);
        style.color = c.color;
        texts().Draw("一般 情報 GENERAL", style, SDL_FRect{10, 10, kWidth - 20, kHeight - 20}, 1);
        const int letters = static_cast<int>(std::lround(std::max({c.color.r, c.color.g, c.color.b}) * 255));
        int rim = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Uint8* p = Pixel(x, y);
                if (std::max({p[0], p[1], p[2]}) + 12 < std::min(letters, 128)) ++rim;
            }
        if (c.rimmed)
            EXPECT_GT(rim, 50) << "light letters are rimmed";
        else
            EXPECT_EQ(rim, 0) << "dark letters are not";
    }
}

// A label that shrinks to fit shrinks further rather than cut a word in two across its lines; a
// word that has room on a line of its own keeps it whole, and CJK text, which breaks anywhere, is
// cut nowhere.
TEST_F(TextPictureTest, ShrinkingToFitKeepsWordsWhole) {
    struct Case {
        const char* role;
        const char* text;
        const char* longestWord;
    };
    const Case cases[] = {
        {"liberationSans", "AQUAMARINE", "AQUAMARINE"},
        {"liberationSans", "CHRONOLITH SHARD", "CHRONOLITH"},
        {"koreanFont", "크리스탈 바이올렛", "바이올렛"},
    };
    for (const Case& c : cases) {
        // Two lines' height, but narrower than the longest word at the style's own size.
        app::TextStyle style = Style(c.role, 40);
        style.hAlign = app::HAlign::Center;
        const float room = static_cast<float>(FaceWidth(c.role, 40, c.longestWord)) * 0.8f;
        const SDL_FRect box{10, 10, room, 100};
        EXPECT_TRUE(texts().CutsAWord(c.text, style, box, 1)) << c.text << " at its own size";
        style.size = texts().FittingSize(c.text, style, box, 1);
        EXPECT_FALSE(texts().CutsAWord(c.text, style, box, 1)) << c.text << " at " << style.size;
        EXPECT_LE(texts().Bounds(c.text, style, box, 1).w, room + 2) << c.text;
    }
    app::TextStyle style = Style("japaneseRegular", 40);
    const SDL_FRect narrow{10, 10, 120, 100};
    EXPECT_FALSE(texts().CutsAWord("バイオレットクリスタル", style, narrow, 1));
}

// A spacing that sets lines on each other is made for text that stays on one line: a label that
// shrinks to fit shrinks until the wrap puts no line onto another. Lines the text breaks itself
// are no reason to shrink: smaller letters would still meet.
TEST_F(TextPictureTest, ShrinkingToFitKeepsAStackedSpacingOnOneLine) {
    app::TextStyle style = Style("ChangaBoldSDF1", 40);
    style.hAlign = app::HAlign::Center;
    style.lineSpacing = -105;
    const char* name = "PIRATE SKULL";
    // Room for the name on one line at three quarters of its size, two lines high.
    const float room = static_cast<float>(FaceWidth("ChangaBoldSDF1", 30, name));
    const SDL_FRect box{10, 10, room, 100};
    ASSERT_TRUE(texts().LinesMeet(name, style, box, 1));
    EXPECT_TRUE(texts().WrapMakesLinesMeet(name, style, box, 1));
    app::TextStyle fitted = style;
    fitted.size = texts().FittingSize(name, style, box, 1);
    EXPECT_LE(fitted.size, 30.5f);
    EXPECT_GT(fitted.size, 24.0f);
    EXPECT_FALSE(texts().LinesMeet(name, fitted, box, 1)) << "at " << fitted.size;

    const std::string broken = "PIRATE\nSKULL";
    EXPECT_TRUE(texts().LinesMeet(broken, style, box, 1));
    EXPECT_FALSE(texts().WrapMakesLinesMeet(broken, style, box, 1));
    EXPECT_FLOAT_EQ(texts().FittingSize(broken, style, box, 1), 40);
}

// A wrapped outlined line breaks short of the box by its rims, so the picture, rims and all,
// stays inside the box.
TEST_F(TextPictureTest, AWrappedOutlinedLineKeepsItsRimInsideItsBox) {
    const std::string words = "Do you wish to reset everything? The game will start from the beginning.";
    for (float width : {180.0f, 230.0f, 301.0f}) {
        app::TextStyle style = Style("ChangaBoldSDF1", 20);
        style.wrap = true;
        const SDL_FRect narrow{10, 10, width, kHeight - 20};
        EXPECT_LE(texts().Bounds(words, style, narrow, 1).w, width + 2) << width;  // a free pixel each side
    }
}

// Lines set closer than their letters are tall lie on each other: the check says so exactly
// when the lines' distance is less than the height of a line's ink as the face draws it. One
// line never does, however close the spacing.
TEST_F(TextPictureTest, LinesSetTooCloseAreToldApartFromLinesThatRead) {
    struct Case {
        const char* role;
        const char* line;
        float spacing;
        bool meet;
    };
    const Case cases[] = {
        {"ChangaBoldSDF1", "Hgj", 0, false},     {"ChangaBoldSDF1", "Hgj", -10, false},
        {"ChangaBoldSDF1", "Hgj", -70, true},    {"ChangaBoldSDF1", "Hgj", -101, true},
        {"japaneseRegular", "漢字", -35, false}, {"japaneseRegular", "漢字", -70, true},
    };
    const SDL_FRect box{10, 10, kWidth - 20, kHeight - 20};
    for (const Case& c : cases) {
        app::TextStyle style = Style(c.role, 40);
        style.lineSpacing = c.spacing;
        const std::string two = std::string(c.line) + "\n" + c.line;
        EXPECT_EQ(texts().LinesMeet(two, style, box, 1), c.meet) << c.line << " at " << c.spacing;
        EXPECT_FALSE(texts().LinesMeet(c.line, style, box, 1)) << c.line << " alone at " << c.spacing;
        // As drawn: the rows of one line's ink, and how far the second line stands below the first.
        Clear();
        texts().Draw(c.line, style, box, 1);
        SDL_RenderPresent(renderer);
        int first = -1, last = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (Pixel(x, y)[0] > 60) {
                    if (first < 0) first = y;
                    last = y;
                }
        ASSERT_GE(first, 0) << c.line;
        const float distance = texts().Bounds(two, style, box, 1).h - texts().Bounds(c.line, style, box, 1).h;
        EXPECT_EQ(distance < last - first + 1, c.meet)
            << c.line << " at " << c.spacing << ": lines " << distance << " apart, ink " << last - first + 1;
    }
}

}  // namespace
