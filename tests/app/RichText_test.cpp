// Label texts with colour tags, as the window colours them.
#include "app/RichText.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;

// Unequal to every colour the tags below name, so a piece left in the base colour can't pass for a
// tagged one.
const Color kBase{0.2f, 0.3f, 0.4f, 1};
// Colours are compared exactly, so this is the float for 128 / 255, not 0.5.
const Color kGreen{0, 0.501960814f, 0, 1};
const Color kYellow{1, 1, 0, 1};
const Color kWhite{1, 1, 1, 1};

struct Piece {
    std::string text;
    Color color;
};

std::vector<Piece> Parse(std::string_view text) {
    std::vector<Piece> out;
    for (auto& span : app::ParseRichText(text, kBase)) out.push_back({span.utf8, span.color});
    return out;
}

void ExpectPieces(std::string_view text, const std::vector<Piece>& expected) {
    const auto got = Parse(text);
    // Stops this helper before the loop can index past the shorter list; the calling test still
    // goes on to its next line.
    ASSERT_EQ(got.size(), expected.size()) << text;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, expected[i].text) << text << " piece " << i;
        EXPECT_TRUE(got[i].color == expected[i].color) << text << " piece " << i;
    }
}

TEST(RichText, ColourTagsColourWhatFollows) {
    // The second tag opens green again instead of closing it; with no text after it, it adds no
    // piece.
    ExpectPieces("1.32 Click Damage <color=green>(+0.42)<color=green>",
                 {{"1.32 Click Damage ", kBase}, {"(+0.42)", kGreen}});
    ExpectPieces("Sell for <color=yellow>12K Gold", {{"Sell for ", kBase}, {"12K Gold", kYellow}});
    ExpectPieces("Item bonus:<color=yellow><color=white> While  <color=green>+10%<color=white> chance",
                 {{"Item bonus:", kBase}, {" While  ", kWhite}, {"+10%", kGreen}, {" chance", kWhite}});
    // The first closing tag returns to the base colour. The second has nothing to close and
    // vanishes, so " rest" and "!" join into one piece.
    ExpectPieces("<color=#FFAD00>gold</color> rest</color>!",
                 {{"gold", Color{1, 0.678431392f, 0, 1}}, {" rest!", kBase}});
    // Tags nest: closing the inner one brings back red, not the base. Each short hex digit is
    // doubled, so 0f08 reads as 00 ff 00 88, the last pair being alpha.
    ExpectPieces("<color=red>a<color=#0f08>b</color>c",
                 {{"a", Color{1, 0, 0, 1}}, {"b", Color{0, 1, 0, 0x88 / 255.0f}}, {"c", Color{1, 0, 0, 1}}});
    ExpectPieces("<b>bold</b> <size=40>big</size>\nnext", {{"bold big\nnext", kBase}});
}

TEST(RichText, AnythingUnreadableStaysVisible) {
    ExpectPieces("1 < 2 and 3 > 2", {{"1 < 2 and 3 > 2", kBase}});
    ExpectPieces("<color=nocolour>x", {{"<color=nocolour>x", kBase}});
    ExpectPieces("<color=#12345>x", {{"<color=#12345>x", kBase}});
    ExpectPieces("<sprite=3> <color=green", {{"<sprite=3> <color=green", kBase}});
    // Only the second bracket starts a tag; the first stays as text.
    ExpectPieces("<<color=green>x", {{"<", kBase}, {"x", kGreen}});
    // Tag names are case-sensitive, and a size tag without a value is kept as text.
    ExpectPieces("<COLOR=red>x<size=>", {{"<COLOR=red>x<size=>", kBase}});
    ExpectPieces("", {});
    ExpectPieces("<color=green>", {});
}

TEST(RichText, TagColoursByNameAndHex) {
    struct Case {
        const char* text;
        std::optional<Color> color;
    };
    // Names must match whole and in lower case; quotes round one are ignored.
    const Case cases[] = {
        {"green", kGreen},
        {"yellow", kYellow},
        {"White", std::nullopt},
        {"orange", Color{1, 0.647058845f, 0, 1}},
        {"#fff", kWhite},
        {"#FF000080", Color{1, 0, 0, 128 / 255.0f}},
        {"\"red\"", Color{1, 0, 0, 1}},
        {"#GG0000", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"greenish", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = app::ParseTagColor(c.text);
        // Ends the test on a mismatch, so when got holds a colour below, c.color does too.
        ASSERT_EQ(got.has_value(), c.color.has_value()) << c.text;
        if (got) {
            EXPECT_TRUE(*got == *c.color) << c.text;
        }
    }
}

}  // namespace
