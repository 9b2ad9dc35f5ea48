// localization/Texts_ja.cpp — the Japanese words of the text table and the Japanese look of the
// labels computed from the game's state. Not translated yet: every field is left null, so
// choosing Japanese keeps the words and looks already on screen.
#include "localization/Localization.h"

const LanguageTexts& JapaneseTexts() {
    static const LanguageTexts texts;
    return texts;
}
