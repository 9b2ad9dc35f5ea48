// localization/Texts_ko.cpp — the Korean words of the text table and the Korean look of the
// labels computed from the game's state. Not translated yet: every field is left null, so
// choosing Korean keeps the words and looks already on screen.
#include "localization/Localization.h"

const LanguageTexts& KoreanTexts() {
    static const LanguageTexts texts;
    return texts;
}
