// localization/Localization.cpp — the language flags, reachable by name.
#include "localization/Localization.h"

#include "engine/Fields.h"

static const engine::FieldTable kFields{
    "Localization",
    {BRINDLE_FIELD(Localization, EnglishLanguageChosen), BRINDLE_FIELD(Localization, RussianLanguageChosen),
     BRINDLE_FIELD(Localization, JapaneseLanguageChosen), BRINDLE_FIELD(Localization, ChineseLanguageChosen),
     BRINDLE_FIELD(Localization, KoreanLanguageChosen)}};
