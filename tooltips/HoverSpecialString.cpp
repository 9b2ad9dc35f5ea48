// tooltips/HoverSpecialString.cpp — the writers of the item tooltip lines.
#include "tooltips/HoverSpecialString.h"

#include "core/UpdateGame.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "items/SpecialUpgradesButtons.h"
#include "localization/Localization.h"
#include "shell/PlaceMobileButtons.h"
#include "tooltips/TooltipTexts.h"

// Fills the shared tooltip strings from per-language row tables, then raises two flags so that the
// screens showing them pick up the new text. Pointer events drive it on a desktop, WriteFrameLines
// fills every item's lines in one go, and Update serves two static request flags. These routes all
// walk kLanguages, skip languages whose flag is not 1, and expand each chosen row's text into the
// string that row points at. The strings and requests are static, so a write through one component
// changes what every other component sees. The display flags go up after the strings are written,
// so a reader acting on them finds finished text.
static const engine::FieldTable kFields{"HoverSpecialString",
                                        {BRINDLE_FIELD(HoverSpecialString, lockPickOpenChanceText),
                                         BRINDLE_FIELD(HoverSpecialString, lockPickDropChanceText),
                                         BRINDLE_FIELD(HoverSpecialString, lockPickPurchaseText),
                                         BRINDLE_FIELD(HoverSpecialString, hammerDamageText),
                                         BRINDLE_FIELD(HoverSpecialString, hammerDropChanceText),
                                         BRINDLE_FIELD(HoverSpecialString, hammerPurchaseText),
                                         BRINDLE_FIELD(HoverSpecialString, keyRareDropChanceText),
                                         BRINDLE_FIELD(HoverSpecialString, keyDropChanceText),
                                         BRINDLE_FIELD(HoverSpecialString, keyPurchaseText),
                                         BRINDLE_FIELD(HoverSpecialString, goldenTouchTimerText),
                                         BRINDLE_FIELD(HoverSpecialString, goldenTouchDropChance),
                                         BRINDLE_FIELD(HoverSpecialString, goldenTouchPurchaseText),
                                         BRINDLE_FIELD(HoverSpecialString, treasureChestDropChanceText),
                                         BRINDLE_FIELD(HoverSpecialString, treasureBagPurchaseText),
                                         BRINDLE_FIELD(HoverSpecialString, XPPotionDropChanceText),
                                         BRINDLE_FIELD(HoverSpecialString, xpPotionBuffText),
                                         BRINDLE_FIELD(HoverSpecialString, XPPotionPurchaseText),
                                         BRINDLE_FIELD(HoverSpecialString, damagePotionDropChanceText),
                                         BRINDLE_FIELD(HoverSpecialString, damagePotionBuffText),
                                         BRINDLE_FIELD(HoverSpecialString, damagePotionPurchaseText),
                                         BRINDLE_FIELD(HoverSpecialString, lootPotiontDropChanceText),
                                         BRINDLE_FIELD(HoverSpecialString, lootpotionBuffText),
                                         BRINDLE_FIELD(HoverSpecialString, lootPotionPurchaseText),
                                         BRINDLE_FIELD(HoverSpecialString, miniChestTimerText),
                                         BRINDLE_FIELD(HoverSpecialString, miniChestPriceText),
                                         BRINDLE_FIELD(HoverSpecialString, elixirInfo),
                                         BRINDLE_FIELD(HoverSpecialString, elixirDropChance),
                                         BRINDLE_FIELD(HoverSpecialString, elixirPurchase),
                                         BRINDLE_FIELD(HoverSpecialString, scrollInfo),
                                         BRINDLE_FIELD(HoverSpecialString, scrollDropChance),
                                         BRINDLE_FIELD(HoverSpecialString, scrollPurchase),
                                         BRINDLE_FIELD(HoverSpecialString, gauntletInfo),
                                         BRINDLE_FIELD(HoverSpecialString, gauntletDropChance),
                                         BRINDLE_FIELD(HoverSpecialString, gauntletPurchase),
                                         BRINDLE_FIELD(HoverSpecialString, relicInfo),
                                         BRINDLE_FIELD(HoverSpecialString, relicDropChance),
                                         BRINDLE_FIELD(HoverSpecialString, relicPurchase),
                                         BRINDLE_FIELD(HoverSpecialString, bringBackCursor),
                                         BRINDLE_FIELD(HoverSpecialString, knifeInfo),
                                         BRINDLE_FIELD(HoverSpecialString, knifeDropChance),
                                         BRINDLE_FIELD(HoverSpecialString, KnifePurhcase),
                                         BRINDLE_FIELD(HoverSpecialString, treasurePotionInfo),
                                         BRINDLE_FIELD(HoverSpecialString, treasurePotionDropChance),
                                         BRINDLE_FIELD(HoverSpecialString, treasurePotionPurchase),
                                         BRINDLE_FIELD(HoverSpecialString, barrelInfo),
                                         BRINDLE_FIELD(HoverSpecialString, mimicChestInfo),
                                         BRINDLE_FIELD(HoverSpecialString, mimicChestPurchase),
                                         BRINDLE_FIELD(HoverSpecialString, mimicChestTimer),
                                         BRINDLE_FIELD(HoverSpecialString, hoverPriceChange),
                                         BRINDLE_FIELD(HoverSpecialString, hoverSpecialChance)}};

namespace {

using H = HoverSpecialString;

// The five languages in the order their blocks run; with several flags set the last one's text
// stays.
struct LanguageBlock {
    // Points at the live setting instead of holding a copy, so a language switch takes effect at
    // the next write without rebuilding this table.
    const int* flag;
    // Kept as a function and called only for an active language, so building this table at
    // start-up does not touch the text tables.
    const tooltips::LanguageTexts& (*texts)();
    bool keepsPhonePrices;  // English leaves a phone's price lines alone on an upgrade refresh
};
// Every writer below loops over this table, so a language without an entry here would never get
// its lines written.
const LanguageBlock kLanguages[] = {{&Localization::EnglishLanguageChosen, &tooltips::EnglishTexts, true},
                                    {&Localization::RussianLanguageChosen, &tooltips::RussianTexts, false},
                                    {&Localization::JapaneseLanguageChosen, &tooltips::JapaneseTexts, false},
                                    {&Localization::ChineseLanguageChosen, &tooltips::ChineseTexts, false},
                                    {&Localization::KoreanLanguageChosen, &tooltips::KoreanTexts, false}};

// The 16 price lines: every item's but the barrel's.
std::string* const kPriceLines[] = {&H::lockPickPurchaseText,
                                    &H::hammerPurchaseText,
                                    &H::keyPurchaseText,
                                    &H::goldenTouchPurchaseText,
                                    &H::treasureBagPurchaseText,
                                    &H::XPPotionPurchaseText,
                                    &H::damagePotionPurchaseText,
                                    &H::lootPotionPurchaseText,
                                    &H::miniChestPriceText,
                                    &H::elixirPurchase,
                                    &H::scrollPurchase,
                                    &H::gauntletPurchase,
                                    &H::relicPurchase,
                                    &H::KnifePurhcase,
                                    &H::treasurePotionPurchase,
                                    &H::mimicChestPurchase};

// Rows are applied in order, so a later row for the same string replaces an earlier one. A string
// that has no row keeps its previous text, and an empty span changes nothing. Each row's line
// pointer must be valid, since it is dereferenced unchecked.
void Write(std::span<const tooltips::LineRow> rows) {
    for (const tooltips::LineRow& row : rows) *row.line = tooltips::Expand(row.text);
}

// The shop and the item screen copy the lines in their next step.
void RaiseDisplayFlags() {
    UpdateGame::changeItemUpdate = true;
    SpecialUpgradesButtons::changeText = true;
}

// The purchase form of all 17 items, as a pointer leaving a desktop control leaves them.
void WritePurchaseForms() {
    for (const LanguageBlock& language : kLanguages) {
        if (*language.flag != 1) continue;
        // Emptied before the rows are written, so a leave row that targets this string would still
        // win. It sits after the flag check, so with no active language the old value stays.
        H::bringBackCursor = "";
        Write(language.texts().leave);
    }
}

// The upgrade form of all 17 items; the price lines are emptied, except by English on a phone.
void WriteUpgradeForms() {
    for (const LanguageBlock& language : kLanguages) {
        if (*language.flag != 1) continue;
        // The rows go first and the clearing second; in the reverse order, any price text among
        // the upgrade rows would survive.
        Write(language.texts().upgrade);
        // English on a phone gives false || false, so the prices stay as they are. English on a
        // desktop gives false || true, and any other language gives true at once, so all 16 are
        // emptied. If English and Russian were both set on a phone, the Russian pass would still
        // clear them.
        if (!language.keepsPhonePrices || !PlaceMobileButtons::isMobile)
            for (std::string* line : kPriceLines) line->clear();
    }
}

}  // namespace

void HoverSpecialString::OnPointerEnter(const engine::PointerEvent& e) {
    if (PlaceMobileButtons::isMobile) return;
    // The event may carry no entered object; the component's own object then supplies the name.
    const engine::Object& entered = e.pointerEnter ? *e.pointerEnter : gameObject();
    const std::string& name = entered.name();
    for (const LanguageBlock& language : kLanguages) {
        if (*language.flag != 1) continue;
        // The match is on the exact object name, and the loop does not stop at the first hit,
        // because one control can have several rows, each filling a different string. A name
        // without rows leaves all strings unchanged.
        for (const tooltips::EnterRow& row : language.texts().enter)
            if (name == row.object) *row.line = tooltips::Expand(row.text);
    }
    RaiseDisplayFlags();
}

void HoverSpecialString::OnPointerExit(const engine::PointerEvent& /*e*/) {
    // Without this return, an exit event on a phone would replace the upgrade form that
    // WriteFrameLines put there with the purchase form.
    if (PlaceMobileButtons::isMobile) return;
    WritePurchaseForms();
    RaiseDisplayFlags();
}

void HoverSpecialString::WriteFrameLines() {
    // Needs a language flag already set to 1. Otherwise both branches write nothing, and the
    // display flags are still raised over the old text.
    if (PlaceMobileButtons::isMobile)
        WriteUpgradeForms();
    else
        WritePurchaseForms();
    RaiseDisplayFlags();
}

// Every instance runs this step; the first one in a frame serves the requests and clears them.
void HoverSpecialString::Update() {
    if (hoverPriceChange) {
        // Only strings listed in the refresh rows change here; unlike the upgrade pass, nothing is
        // cleared and the platform is not consulted.
        for (const LanguageBlock& language : kLanguages)
            if (*language.flag == 1) Write(language.texts().priceRefresh);
        UpdateGame::changeItemUpdate = true;
        // Cleared even when no language was active, so such a request is used up without writing
        // anything. Several purchases before this step collapse into one rebuild, since the
        // request is a plain bool.
        hoverPriceChange = false;
        SpecialUpgradesButtons::changeText = true;
    }
    // Tested separately from the price request, so both can be served in one step. The upgrade
    // form then has the last word: except for English on a phone, it empties the price lines just
    // refreshed.
    if (hoverSpecialChance) {
        WriteUpgradeForms();
        RaiseDisplayFlags();
        // Lowered within the same step, so the other instances updating later in the frame skip
        // the whole rewrite.
        hoverSpecialChance = false;
    }
}
