// tooltips/TooltipTexts.h — the item tooltip lines' texts, one table per writer and language.
//
// A text is literal except for its values in braces, read when the line is built:
//   {field}        a float in its general form, an int in decimal
//   {field:F2}     fixed decimals ("F0" to "F3")
//   {field*100}    the float times 100 (in single precision), then as above ({field*100:F0})
//   {field+1}      the float plus 1 (in single precision)
//   {$field}       a gold price, as the gold bar writes it in one letter
// The fields are the shop's and the late items' values, named without their class.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tooltips {

// One line of the item whose control is entered: the control's name, the line, its text.
struct EnterRow {
    const char* object;
    std::string* line;
    const char* text;
};

// One line written by the leave and refresh writers.
struct LineRow {
    std::string* line;
    const char* text;
};

struct LanguageTexts {
    std::span<const EnterRow> enter;        // purchase, upgrade and icon forms, by control
    std::span<const LineRow> leave;         // the purchase form of all 17 items
    std::span<const LineRow> priceRefresh;  // the 16 price lines and the mini chest's interval
    std::span<const LineRow> upgrade;       // the upgrade form of all 17 items, price lines aside
};

const LanguageTexts& EnglishTexts();
const LanguageTexts& RussianTexts();
const LanguageTexts& JapaneseTexts();
const LanguageTexts& ChineseTexts();
const LanguageTexts& KoreanTexts();

// The text with its values filled in. A value name the game does not know is kept as written.
std::string Expand(std::string_view text);

// Whether `name` is one of the values a text may show.
bool IsKnownValue(std::string_view name);

}  // namespace tooltips
