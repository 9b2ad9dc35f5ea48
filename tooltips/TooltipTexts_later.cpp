// tooltips/TooltipTexts_later.cpp — the languages whose tooltip lines are not written yet.
#include "tooltips/TooltipTexts.h"

namespace tooltips {

namespace {
const LanguageTexts kNone{};
}

const LanguageTexts& RussianTexts() {
    return kNone;
}
const LanguageTexts& JapaneseTexts() {
    return kNone;
}
const LanguageTexts& ChineseTexts() {
    return kNone;
}
const LanguageTexts& KoreanTexts() {
    return kNone;
}

}  // namespace tooltips
