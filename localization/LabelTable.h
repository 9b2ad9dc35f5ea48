// localization/LabelTable.h — one language's label table: for every fixed label of every screen,
// what applying the language writes into it. A row names its label (or a range of a label row),
// says what kind of row it is, and gives the text, font, size and line spacing, with values that
// replace them on a phone and on a fold phone.
//
//   Text(L::settings_text, "Settings", ChangaBoldSDF1, 36)
//   FontOnly(L::chestNO_text, MontserratMediumSDF1, 30)
//   Text(L::welcomeBack, "WELCOME BACK!", ChangaBoldSDF1, 65).PhoneText("WELCOME\nBACK!").PhoneSize(55)
//   TextElements(A::levelUp_text, 0, 20, "LEVEL UP", changaMedium, 22)
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/UiGraphic.h"

class Localization;

// Every single label the switch writes, in screen order.
enum class LabelId : std::uint16_t {
#define BRINDLE_LABEL(name) name,
#define BRINDLE_LABEL_ARRAY(name, count)
#include "localization/LabelFields.inc"
#undef BRINDLE_LABEL
#undef BRINDLE_LABEL_ARRAY
};
// Every row of like labels, in screen order.
enum class LabelArrayId : std::uint16_t {
#define BRINDLE_LABEL(name)
#define BRINDLE_LABEL_ARRAY(name, count) name,
#include "localization/LabelFields.inc"
#undef BRINDLE_LABEL
#undef BRINDLE_LABEL_ARRAY
};

inline constexpr std::size_t kSingleLabelCount = 0
#define BRINDLE_LABEL(name) +1
#define BRINDLE_LABEL_ARRAY(name, count)
#include "localization/LabelFields.inc"
#undef BRINDLE_LABEL
#undef BRINDLE_LABEL_ARRAY
    ;
inline constexpr std::size_t kLabelArrayCount = 0
#define BRINDLE_LABEL(name)
#define BRINDLE_LABEL_ARRAY(name, count) +1
#include "localization/LabelFields.inc"
#undef BRINDLE_LABEL
#undef BRINDLE_LABEL_ARRAY
    ;

// What a row writes.
enum class LabelKind : std::uint8_t {
    Text,            // text, font and size (and line spacing where given)
    FontOnly,        // font and size: the text is another component's or the scene's
    StateDependent,  // text, font and size follow the game's state; the row adds line spacing only
    Untouched,       // the language never writes this label
};

// Values that replace the common ones on one kind of device.
struct LabelVariant {
    const char* text = nullptr;
    std::optional<float> size;
    std::optional<float> lineSpacing;
};

// The label a row writes, or the elements first..last of a label row.
struct LabelTarget {
    bool isArray = false;
    std::uint16_t index = 0;
    std::uint8_t first = 0;
    std::uint8_t last = 0;
};

using FontField = engine::Font Localization::*;

struct LabelRow {
    LabelTarget target;
    LabelKind kind = LabelKind::Untouched;
    const char* text = nullptr;
    FontField font = nullptr;
    // No size: the label keeps the size it has.
    std::optional<float> size;
    std::optional<float> lineSpacing;
    LabelVariant phone;      // while PlaceMobileButtons.isMobile
    LabelVariant foldPhone;  // while PlaceMobileButtons.isFoldPhone, after the phone values
    // The text names the credits' settings: {composer}, {title} and {developer}.
    bool credits = false;

    constexpr LabelRow Spacing(float value) const {
        LabelRow r = *this;
        r.lineSpacing = value;
        return r;
    }
    // Phone values (PlaceMobileButtons.isMobile) and fold-phone values (isFoldPhone).
    constexpr LabelRow PhoneText(const char* value) const {
        LabelRow r = *this;
        r.phone.text = value;
        return r;
    }
    constexpr LabelRow PhoneSize(float value) const {
        LabelRow r = *this;
        r.phone.size = value;
        return r;
    }
    constexpr LabelRow PhoneSpacing(float value) const {
        LabelRow r = *this;
        r.phone.lineSpacing = value;
        return r;
    }
    constexpr LabelRow FoldPhoneText(const char* value) const {
        LabelRow r = *this;
        r.foldPhone.text = value;
        return r;
    }
    constexpr LabelRow FoldPhoneSize(float value) const {
        LabelRow r = *this;
        r.foldPhone.size = value;
        return r;
    }
    constexpr LabelRow WithCredits() const {
        LabelRow r = *this;
        r.credits = true;
        return r;
    }
};

namespace labelrows {

constexpr LabelTarget Single(LabelId id) {
    return {false, static_cast<std::uint16_t>(id), 0, 0};
}
constexpr LabelTarget Elements(LabelArrayId id, int first, int last) {
    return {true, static_cast<std::uint16_t>(id), static_cast<std::uint8_t>(first),
            static_cast<std::uint8_t>(last)};
}

constexpr LabelRow Row(LabelTarget target, LabelKind kind, const char* text, FontField font,
                       std::optional<float> size) {
    LabelRow r;
    r.target = target;
    r.kind = kind;
    r.text = text;
    r.font = font;
    r.size = size;
    return r;
}
constexpr LabelRow Text(LabelId id, const char* text, FontField font, float size) {
    return Row(Single(id), LabelKind::Text, text, font, size);
}
// A text and font that leave the label's size as it is.
constexpr LabelRow Text(LabelId id, const char* text, FontField font) {
    return Row(Single(id), LabelKind::Text, text, font, std::nullopt);
}
constexpr LabelRow FontOnly(LabelId id, FontField font, float size) {
    return Row(Single(id), LabelKind::FontOnly, nullptr, font, size);
}
constexpr LabelRow StateDependent(LabelId id) {
    return Row(Single(id), LabelKind::StateDependent, nullptr, nullptr, std::nullopt);
}
constexpr LabelRow Untouched(LabelId id) {
    return Row(Single(id), LabelKind::Untouched, nullptr, nullptr, std::nullopt);
}
constexpr LabelRow TextElements(LabelArrayId id, int first, int last, const char* text, FontField font,
                                float size) {
    return Row(Elements(id, first, last), LabelKind::Text, text, font, size);
}
constexpr LabelRow FontElements(LabelArrayId id, int first, int last, FontField font, float size) {
    return Row(Elements(id, first, last), LabelKind::FontOnly, nullptr, font, size);
}

}  // namespace labelrows

// --- The other languages' tables, written as changes to the English desktop table ----------
//
// A language that has no phone values of its own derives its rows from the English table: every
// English row gives a row for the same label, in the language's font (by its font map) at the
// English desktop size, without a text or a line spacing; then the language's changes give the
// texts, their own fonts, sizes and spacings.
//
//   Say(L::settings_text, "Настройки").Size(27)
//   Change(L::chestPrice_text).Kind(LabelKind::FontOnly).Font(robotoBold).Size(25)
//   ChangeElements(A::itemsPriceHover_text, 8, 8).Size(14)

// The language's font for every label that English writes in `english`.
struct FontMapping {
    FontField english = nullptr;
    FontField language = nullptr;
};

struct LabelChange {
    LabelTarget target;
    const char* text = nullptr;  // a text makes the row a text row
    FontField font = nullptr;    // another font than the map gives
    std::optional<float> size;   // another size than the English desktop size
    std::optional<float> lineSpacing;
    std::optional<LabelKind> kind;  // another kind than the English row's
    bool credits = false;           // the text names the credits' settings

    constexpr LabelChange Font(FontField value) const {
        LabelChange c = *this;
        c.font = value;
        return c;
    }
    constexpr LabelChange Size(float value) const {
        LabelChange c = *this;
        c.size = value;
        return c;
    }
    constexpr LabelChange Spacing(float value) const {
        LabelChange c = *this;
        c.lineSpacing = value;
        return c;
    }
    constexpr LabelChange Kind(LabelKind value) const {
        LabelChange c = *this;
        c.kind = value;
        return c;
    }
    constexpr LabelChange WithCredits() const {
        LabelChange c = *this;
        c.credits = true;
        return c;
    }
};

namespace labelchanges {

constexpr LabelChange Change(LabelId id) {
    LabelChange c;
    c.target = labelrows::Single(id);
    return c;
}
constexpr LabelChange Say(LabelId id, const char* text) {
    LabelChange c = Change(id);
    c.text = text;
    return c;
}
constexpr LabelChange ChangeElements(LabelArrayId id, int first, int last) {
    LabelChange c;
    c.target = labelrows::Elements(id, first, last);
    return c;
}
constexpr LabelChange SayElements(LabelArrayId id, int first, int last, const char* text) {
    LabelChange c = ChangeElements(id, first, last);
    c.text = text;
    return c;
}

}  // namespace labelchanges

// The rows of a language derived from the English table. Untouched rows stay untouched; the
// state-dependent ones stay state-dependent (their look is the language's computed look); every
// other row writes the mapped font (none where the map has no entry) and the English desktop
// size. Each change then applies to the row of the same target (the same elements of an array),
// in order; a change that no English row shares its target with (one element of a range) becomes
// a row of its own after the derived ones, so it is written last.
std::vector<LabelRow> DeriveLabels(std::span<const LabelRow> english, std::span<const FontMapping> fonts,
                                   std::span<const LabelChange> changes);

// The declared labels by name: "settings_text", and a row's name with its length.
std::string_view LabelName(LabelId id);
struct LabelArrayInfo {
    std::string_view name;
    std::size_t count;
};
LabelArrayInfo LabelArray(LabelArrayId id);

// The label tables, one per language that has one.
std::span<const LabelRow> EnglishLabels();
std::span<const LabelRow> KoreanLabels();
std::span<const LabelRow> RussianLabels();
std::span<const LabelRow> JapaneseLabels();
std::span<const LabelRow> ChineseLabels();
