// localization/Texts_ru.cpp — the Russian words of the text table and the Russian look of the
// labels computed from the game's state. Not translated yet: every field is left null, so
// choosing Russian keeps the words and looks already on screen.
#include "localization/Localization.h"

const LanguageTexts& RussianTexts() {
    static const LanguageTexts texts;
    return texts;
}
