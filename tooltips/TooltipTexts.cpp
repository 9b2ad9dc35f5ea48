// tooltips/TooltipTexts.cpp — filling the values into a tooltip text.
#include "tooltips/TooltipTexts.h"

#include <variant>

#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/NumberFormat.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"

namespace tooltips {
namespace {

using Value = std::variant<const float*, const int*, const double*>;
// Pairs the name a text uses with the address of the variable behind it. Because the address is
// kept rather than a copy, each expansion shows the value as it stands at that moment.
struct NamedValue {
    std::string_view name;
    Value value;
};

// The name is made from the field alone, so the class is lost: TOOLTIP_VALUE(U, knifeTimer) gives
// {"knifeTimer", &U::knifeTimer}. Field names must therefore be unique across the three classes,
// and renaming a field also changes what the texts must write. The field has to be static, or its
// address would not fit Value.
#define TOOLTIP_VALUE(Class, field) \
    NamedValue {                    \
#field, &Class::field       \
    }
using S = SpecialUpgradesButtons;
using U = UpdateGame;
using C = UseConsumable;

// Only fields listed here can appear in a text. The spelling is the key, odd ones included: a text
// has to write newElixirPRice exactly so.
const NamedValue kValues[] = {
    TOOLTIP_VALUE(C, lockPickSuccessChance),
    TOOLTIP_VALUE(C, hammerDamageMultiplier),
    TOOLTIP_VALUE(U, knifeTimer),
    TOOLTIP_VALUE(U, knifeTimerIncrement),
    TOOLTIP_VALUE(U, treasurePotionTimer),
    TOOLTIP_VALUE(U, treasurePotionTimerIncrement),
    TOOLTIP_VALUE(U, mimicChestTimer),
    TOOLTIP_VALUE(U, mimicChestTimerIncrement),
    TOOLTIP_VALUE(U, mimicPositiveBuffChance),
    TOOLTIP_VALUE(U, mimicPositiveBiffChanceIncrement),
    TOOLTIP_VALUE(U, mimicNegativeBuffChance),
    TOOLTIP_VALUE(U, mimicNegativeBuffChanceIncrement),
    TOOLTIP_VALUE(U, knifeDropChance),
    TOOLTIP_VALUE(U, knifeDropChanceIncrement),
    TOOLTIP_VALUE(U, treasurePotionDropChance),
    TOOLTIP_VALUE(U, treasurePotionDropChanceIncrement),
    TOOLTIP_VALUE(U, barrelGoldValue),
    TOOLTIP_VALUE(U, barrelGoldValueIncrement),
    TOOLTIP_VALUE(U, knifeBuyPriceDouble),
    TOOLTIP_VALUE(U, treasurePotionBuyPriceDouble),
    TOOLTIP_VALUE(U, mimicChestBuyPriceDouble),
    TOOLTIP_VALUE(S, miniChestSpawnTimer),
    TOOLTIP_VALUE(S, miniChestSpawnTimerMinus),
    TOOLTIP_VALUE(S, newLockPickPrice),
    TOOLTIP_VALUE(S, newHammerPrice),
    TOOLTIP_VALUE(S, newkeyPrice),
    TOOLTIP_VALUE(S, newGoldenTouchPrice),
    TOOLTIP_VALUE(S, newTreasureBagPrice),
    TOOLTIP_VALUE(S, newXPPotionPrice),
    TOOLTIP_VALUE(S, newDamagePotionPrice),
    TOOLTIP_VALUE(S, newLootPotionPrice),
    TOOLTIP_VALUE(S, newMiniChestPrice),
    TOOLTIP_VALUE(S, newElixirPRice),
    TOOLTIP_VALUE(S, newScrollPrice),
    TOOLTIP_VALUE(S, newGauntletPrice),
    TOOLTIP_VALUE(S, newRelicPrice),
    TOOLTIP_VALUE(S, lockPickDropChance),
    TOOLTIP_VALUE(S, lockPickOpenChanceIncrement),
    TOOLTIP_VALUE(S, lockPickDropChanceIncrement),
    TOOLTIP_VALUE(S, hammerTimer),
    TOOLTIP_VALUE(S, hammerDamageAmountIncrement),
    TOOLTIP_VALUE(S, hammerTimerIncrement),
    TOOLTIP_VALUE(S, hammerDropChance),
    TOOLTIP_VALUE(S, hammerDropChanceIncrement),
    TOOLTIP_VALUE(S, keyRareDropChance),
    TOOLTIP_VALUE(S, keyRareDropChanceIncrement),
    TOOLTIP_VALUE(S, keyDropChance),
    TOOLTIP_VALUE(S, keyDropChanceIncrement),
    TOOLTIP_VALUE(S, goldenTouchTimer),
    TOOLTIP_VALUE(S, goldenTouchTimerIncrement),
    TOOLTIP_VALUE(S, goldenTouchDropChance),
    TOOLTIP_VALUE(S, goldenTouchDropChanceIncrement),
    TOOLTIP_VALUE(S, treasureBagDropChance),
    TOOLTIP_VALUE(S, treasureBagDropChanceIncrement),
    TOOLTIP_VALUE(S, XPPotionXPBuff),
    TOOLTIP_VALUE(S, XPPotionTimer),
    TOOLTIP_VALUE(S, XPPotionBufFIncrement),
    TOOLTIP_VALUE(S, XPPotionTimerMinus),
    TOOLTIP_VALUE(S, XPPotionDropChance),
    TOOLTIP_VALUE(S, XPPotionDropChanceIncrement),
    TOOLTIP_VALUE(S, damagePotionBuff),
    TOOLTIP_VALUE(S, damagePotionTimer),
    TOOLTIP_VALUE(S, damagePotionBuffIncrement),
    TOOLTIP_VALUE(S, damagePotionTimerMinus),
    TOOLTIP_VALUE(S, damagePotionDropChance),
    TOOLTIP_VALUE(S, damagePotionDropChanceIncrement),
    TOOLTIP_VALUE(S, lootPotionBuff),
    TOOLTIP_VALUE(S, lootPotionTimer),
    TOOLTIP_VALUE(S, lootPotionBuffIncrement),
    TOOLTIP_VALUE(S, lootPotionTimerMinus),
    TOOLTIP_VALUE(S, lootPotionDropChance),
    TOOLTIP_VALUE(S, lootPotionDropChanceIncrement),
    TOOLTIP_VALUE(S, elixirBuff),
    TOOLTIP_VALUE(S, elixirTimer),
    TOOLTIP_VALUE(S, elixirBuffIncrement),
    TOOLTIP_VALUE(S, elixirTimerIncrement),
    TOOLTIP_VALUE(S, elixirDropChance),
    TOOLTIP_VALUE(S, elixirDropChanceIncrement),
    TOOLTIP_VALUE(S, scrollTimer),
    TOOLTIP_VALUE(S, scrollTimerIncrement),
    TOOLTIP_VALUE(S, scrollDropChance),
    TOOLTIP_VALUE(S, scrollDropChanceIncrement),
    TOOLTIP_VALUE(S, gauntletGoldDropChance),
    TOOLTIP_VALUE(S, gauntletTimer),
    TOOLTIP_VALUE(S, gauntletGoldDropChanceIncrement),
    TOOLTIP_VALUE(S, gauntletTimerIncrement),
    TOOLTIP_VALUE(S, gauntletDropChance),
    TOOLTIP_VALUE(S, gauntletDropChanceIncrement),
    TOOLTIP_VALUE(S, relicDropChance),
    TOOLTIP_VALUE(S, relicDropChanceIncrement),
};
#undef TOOLTIP_VALUE

// An exact, case-sensitive search from the front, so the first of two equal names would win. The
// result points into the static table and stays valid; an unknown or empty name gives null.
const NamedValue* Find(std::string_view name) {
    for (const NamedValue& v : kValues)
        if (v.name == name) return &v;
    return nullptr;
}

// One value in braces, without the braces; false when its name is unknown.
bool AppendValue(std::string& out, std::string_view spec) {
    // The marks are peeled off in a fixed order: the leading $, then the format, then the
    // arithmetic suffix. What is left must be a bare field name.
    const bool coins = !spec.empty() && spec.front() == '$';
    if (coins) spec.remove_prefix(1);
    std::string_view format;
    // The format has to go before the suffix test, which looks at the end of the string. For
    // "knifeDropChance*100:F0" this leaves format "F0" and "knifeDropChance*100".
    if (std::size_t colon = spec.find(':'); colon != std::string_view::npos) {
        format = spec.substr(colon + 1);
        spec = spec.substr(0, colon);
    }
    bool times100 = false, plus1 = false;
    // At most one suffix is taken. "x+1*100" loses only "*100", and the remaining "x+1" is then
    // looked up as a name and not found.
    if (spec.ends_with("*100")) {
        times100 = true;
        spec.remove_suffix(4);
    } else if (spec.ends_with("+1")) {
        plus1 = true;
        spec.remove_suffix(2);
    }
    const NamedValue* v = Find(spec);
    // Nothing has been added to the output yet, so the caller can still write the original braces
    // instead.
    if (!v) return false;
    // The first star yields the stored address, the second the number. The $ mark matters only for
    // doubles, and with it the format is not used.
    if (const double* const* d = std::get_if<const double*>(&v->value)) {
        out += coins ? TotalGoldAmount::FormatCoinsDoubleOneLetter(**d) : engine::FormatNumber(**d, format);
    } else if (const int* const* i = std::get_if<const int*>(&v->value)) {
        out += engine::FormatNumber(**i, format);
    } else {
        // Double and int are ruled out, so the pointer here cannot be null. The suffixes take
        // effect on floats alone: 0.25 with "*100:F0" becomes 25.
        float f = **std::get_if<const float*>(&v->value);
        if (times100) f *= 100.0f;
        if (plus1) f += 1.0f;
        out += engine::FormatNumber(f, format);
    }
    return true;
}

}  // namespace

// Expects the bare name: "hammerTimer" is known, "hammerTimer:F0" is not.
bool IsKnownValue(std::string_view name) {
    return Find(name) != nullptr;
}

std::string Expand(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    while (!text.empty()) {
        const std::size_t open = text.find('{');
        // Searching from the opening brace leaves an earlier stray closing brace as plain text.
        // With no opening brace, close becomes npos as well, so one test covers both cases.
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            out += text;
            break;
        }
        out += text.substr(0, open);
        // In "Lasts {hammerTimer:F0}s" open is 6 and close is 21, so 14 characters are passed on.
        // If they are refused, all 16 are copied with their braces.
        if (!AppendValue(out, text.substr(open + 1, close - open - 1)))
            out += text.substr(open, close - open + 1);
        // The view shrinks from the front, so both positions are searched anew on the next pass.
        // Inserted values are not scanned again for braces.
        text.remove_prefix(close + 1);
    }
    return out;
}

}  // namespace tooltips
