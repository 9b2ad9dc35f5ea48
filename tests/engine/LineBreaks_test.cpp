// Where a wrapped line may start: the one set of rules the window and every row count share.
#include "engine/LineBreaks.h"

#include <gtest/gtest.h>

#include <string>

#include <utf8cpp/utf8.h>

namespace {

// Runs one table of texts through engine::MayBreakBefore, asking for each row whether a new line
// may begin at a given position. A row holds the text, a position, the expected answer and the
// rule it stands for, which is printed when the row fails. The rows come in near pairs, so that a
// rule is checked on both sides of its edge: after a hyphen but not before it, before an opening
// mark but not after it.
TEST(LineBreaks, ALineMayStartWhereTheRulesAllowAndNowhereElse) {
    struct Case {
        const char* text;
        std::size_t at;  // the code point a new line would start with
        bool mayBreak;
        const char* why;
    };
    const Case cases[] = {
        {"Gold coins", 5, true, "after a blank"},
        {"Gold coins", 4, false, "before a blank"},
        {"Gold coins", 2, false, "inside a word"},
        {"Эфирно-Огненный", 7, true, "after a hyphen between two letters"},
        {"Эфирно-Огненный", 6, false, "before that hyphen"},
        {"-5 gold", 1, false, "a leading hyphen is a minus sign"},
        {"Gold -5", 6, false, "a hyphen after a blank is a minus sign"},
        {"x-5", 2, false, "a hyphen before a figure is a minus sign"},
        {"宝箱", 1, true, "between two ideographs"},
        {"Gold宝箱", 4, true, "before an ideograph"},
        {"宝箱Gold", 2, true, "after an ideograph"},
        {"보물 상자", 1, false, "between two hangul syllables"},
        {"보물 상자", 3, true, "after a blank in Korean"},
        {"ミスティック", 5, false, "a small tsu keeps the katakana after it"},
        {"ミスティック", 4, false, "a small tsu never starts a line"},
        {"ちょっと", 3, false, "a small tsu keeps the hiragana after it"},
        {"ｽﾃｨｯｸ", 4, false, "a half-width small tsu keeps the kana after it"},
        {"ッ宝", 1, true, "after a small tsu, before an ideograph"},
        {"カ゛", 1, false, "a voicing mark never starts a line"},
        {"カ゜", 1, false, "a semi-voicing mark never starts a line"},
        {"ｶﾞ", 1, false, "a half-width voicing mark never starts a line"},
        {"宝箱。", 2, false, "a closing mark never starts a line"},
        {"宝「箱」", 2, false, "an opening mark never ends a line"},
        {"宝「箱」", 1, true, "before an opening mark"},
        {"宝箱", 0, false, "the text's start is no break"},
        {"宝箱", 2, false, "past the text's end"},
    };
    for (const Case& c : cases) {
        // Positions count code points, so the UTF-8 literal is decoded first. In "Эфирно-Огненный"
        // position 7 is the letter after the hyphen, while byte 7 would be the second half of the
        // fourth letter.
        const std::u32string text = utf8::utf8to32(std::string(c.text));
        EXPECT_EQ(engine::MayBreakBefore(text, c.at), c.mayBreak)
            << c.text << " at " << c.at << ": " << c.why;
    }
}

}  // namespace
