// localization/Texts_zh.cpp — the Chinese words of the text table and the Chinese look of the
// labels computed from the game's state. Not translated yet: every field is left null, so
// choosing Chinese keeps the words and looks already on screen.
#include "localization/Localization.h"

const LanguageTexts& ChineseTexts() {
    static const LanguageTexts texts;
    return texts;
}
