// engine/LineBreaks.cpp — the places a wrapped line of text may break.
#include "engine/LineBreaks.h"

namespace engine {
namespace {

bool IsWide(char32_t c) {
    // Ideographs and kana can break a line anywhere. Korean writes blanks between its words and
    // breaks its lines there, as Latin text does: a word broken between two syllables reads as
    // two words, so hangul is not in this list.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0x2000);
}

// Japanese and Chinese never start a line with a small kana, a prolonged sound mark, a voicing
// mark or a closing mark, and never end one with an opening mark: those stay with the character
// they belong to.
bool NoLineStart(char32_t c) {
    static constexpr std::u32string_view kMarks =
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿー々ゝゞヽヾ"
        U"、。，．・：；？！‼⁇⁈⁉）」』】〕〉》〙〗〟｝］｠｡､･ｰ）％゛゜ﾞﾟ";
    return kMarks.find(c) != std::u32string_view::npos;
}
bool NoLineEnd(char32_t c) {
    static constexpr std::u32string_view kMarks = U"（「『【〔〈《〘〖〝［｛｟";
    return kMarks.find(c) != std::u32string_view::npos;
}

// The small tsu doubles the consonant after it: it keeps the kana after it on its line, so a
// word does not break inside that doubled sound ("ミスティッ" over "クリング"). Before an
// ideograph, a mark or a letter of another script the line may break after it. (The other small
// kana and the prolonged sound mark belong to the kana before them, which they never leave.)
bool KeepsTheNextKana(char32_t before, char32_t after) {
    const auto katakana = [](char32_t c) {
        return (c >= 0x30A1 && c <= 0x30FA) || c == U'ー' || (c >= 0x31F0 && c <= 0x31FF) ||
               (c >= 0xFF66 && c <= 0xFF9F);
    };
    if (before == U'っ') return (after >= 0x3041 && after <= 0x309F) || after == U'ー';
    if (before == U'ッ' || before == U'ｯ') return katakana(after);
    return false;
}

// A hyphen between two letters joins two words ("Эфирно-Огненный"): a line may break after it.
// One before a figure is a minus sign and stays with its number.
bool JoinsTwoWords(std::u32string_view text, std::size_t hyphen) {
    return text[hyphen] == U'-' && hyphen > 0 && hyphen + 1 < text.size() && IsLetter(text[hyphen - 1]) &&
           IsLetter(text[hyphen + 1]);
}

}  // namespace

bool MayBreakBefore(std::u32string_view text, std::size_t at) {
    if (at == 0 || at >= text.size()) return false;
    const char32_t before = text[at - 1], here = text[at];
    return before == U' ' || JoinsTwoWords(text, at - 1) ||
           ((IsWide(before) || IsWide(here)) && !NoLineStart(here) && !NoLineEnd(before) &&
            !KeepsTheNextKana(before, here));
}

}  // namespace engine
