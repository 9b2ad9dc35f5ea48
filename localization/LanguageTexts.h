// localization/LanguageTexts.h — one language's words: a value for every field of the text table
// and the look of the labels that the language switch computes from the game's state. Each
// language keeps its table in its own file (Texts_en.cpp, Texts_ru.cpp, ...).
#pragma once
#include <array>
#include <optional>
#include <span>

#include "engine/UiGraphic.h"
#include "localization/Captions.h"
#include "localization/LabelTable.h"

class Localization;

// The five display languages, in the order the stored choice is tested at start.
enum class Language { English, Russian, Japanese, Chinese, Korean };

struct LanguageTexts {
    // A field left null is not written by the switch: the table keeps the words it has.
#define BRINDLE_TEXT(name) const char* name = nullptr;
#define BRINDLE_TEXT_LIST(name, count) std::array<const char*, count> name{};
#define BRINDLE_SIZE_LIST(name, count) std::array<float, count> name{};
#include "localization/TextFields.inc"
#undef BRINDLE_TEXT
#undef BRINDLE_TEXT_LIST
#undef BRINDLE_SIZE_LIST

    // A label's font (one of the component's font assets), size and line spacing; no font
    // leaves the label's look as it is, no line spacing leaves its spacing.
    struct Look {
        Look() = default;
        Look(engine::Font Localization::*f, float s, std::optional<float> spacing = std::nullopt)
            : font(f), size(s), lineSpacing(spacing) {}
        engine::Font Localization::*font = nullptr;
        float size = 0;
        std::optional<float> lineSpacing;
    };
    // The labels computed from the game's state. The rare-treasure names take their sizes from
    // rareTreasureSizes.
    Look rareTreasureName;
    Look price200SkillPoints;
    Look chestPrice;
    Look chestHP;
    Look findThePrestigeKeyAncChest;
    Look prestigeKeyDropChance;
    Look prestigeChestDropChance;
    Look nextLeveEqualSkillPoints;
    Look levelText;
    // The word before the player's level on the level label (null: the label's text stays).
    const char* levelTextWord = nullptr;

    // The fixed labels of every screen (empty: the labels keep what they show).
    std::span<const LabelRow> labels;

    // The words of the game's own controls, by Caption (no text: the labels keep what they show).
    CaptionTable captions{};
};

// The tables, one per language.
const LanguageTexts& EnglishTexts();
const LanguageTexts& RussianTexts();
const LanguageTexts& JapaneseTexts();
const LanguageTexts& ChineseTexts();
const LanguageTexts& KoreanTexts();
const LanguageTexts& TextsOf(Language language);
