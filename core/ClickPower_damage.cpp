// core/ClickPower_damage.cpp — the damage upgrades bought with gold: the growth ladder, prices,
// levels, buy modes and the labels that show the damage figures.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/ClickPower.h"
#include "core/DamageFactors.h"
#include "core/HealthBar.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Fields.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/Storage.h"
#include "engine/UiGraphic.h"
#include "items/UseConsumable.h"
#include "localization/Localization.h"
#include "persistence/SaveAndLoad.h"
#include "persistence/SaveFields.h"
#include "persistence/SaveSystem.h"
#include "prestige/SkillTree.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "treasures/RareTreasures.h"

// The fields that are not saved; the saved ones are registered with the save record's table.
static const engine::FieldTable kFields{"ClickPower",
                                        {BRINDLE_FIELD(ClickPower, a1),
                                         BRINDLE_FIELD(ClickPower, a2),
                                         BRINDLE_FIELD(ClickPower, a3),
                                         BRINDLE_FIELD(ClickPower, a4),
                                         BRINDLE_FIELD(ClickPower, a5),
                                         BRINDLE_FIELD(ClickPower, a6),
                                         BRINDLE_FIELD(ClickPower, p1),
                                         BRINDLE_FIELD(ClickPower, p2),
                                         BRINDLE_FIELD(ClickPower, p3),
                                         BRINDLE_FIELD(ClickPower, p4),
                                         BRINDLE_FIELD(ClickPower, p5),
                                         BRINDLE_FIELD(ClickPower, p6),
                                         BRINDLE_FIELD(ClickPower, isActiveMaxActive),
                                         BRINDLE_FIELD(ClickPower, isPassiveMaxActive),
                                         BRINDLE_FIELD(ClickPower, activeMaxIsActive),
                                         BRINDLE_FIELD(ClickPower, passiveMaxIsActive),
                                         BRINDLE_FIELD(ClickPower, cursorsPriceChanged),
                                         BRINDLE_FIELD(ClickPower, resetClickDamage),
                                         BRINDLE_FIELD(ClickPower, totalPassiveDamage),
                                         BRINDLE_FIELD(ClickPower, activeDamageMultiplier),
                                         BRINDLE_FIELD(ClickPower, passiveDamageMultiplier),
                                         BRINDLE_FIELD(ClickPower, critChance),
                                         BRINDLE_FIELD(ClickPower, critDamage),
                                         BRINDLE_FIELD(ClickPower, cursor5RareDropsBonus),
                                         BRINDLE_FIELD(ClickPower, cursorEquippedChance),
                                         BRINDLE_FIELD(ClickPower, cursorEquippedGoldIncrease),
                                         BRINDLE_FIELD(ClickPower, cursorEquippedXPIncrease)}};

static const scene::HandlerTable kHandlers{BRINDLE_HANDLER(ClickPower, OpenActiveDamageUpgrade),
                                           BRINDLE_HANDLER(ClickPower, OpenPassiveDamageUpgrade),
                                           BRINDLE_HANDLER(ClickPower, ExitActiveDamage),
                                           BRINDLE_HANDLER(ClickPower, ExitPassiveDamage),
                                           BRINDLE_HANDLER(ClickPower, Active1XButton),
                                           BRINDLE_HANDLER(ClickPower, ActiveMaxButton),
                                           BRINDLE_HANDLER(ClickPower, Passive1XButton),
                                           BRINDLE_HANDLER(ClickPower, PassiveMaxButton),
                                           BRINDLE_HANDLER(ClickPower, ClickPowerActiveButton),
                                           BRINDLE_HANDLER(ClickPower, ClickPowerPassiveButton)};

namespace {

// Sound counts as on at audioMuted 1, the reverse of what the name suggests; at another value
// PlaySound stays silent.
bool SoundOn() {
    return AudioManager::audioMuted == 1;
}

// The ladder's band for a damage, tested from the top band down. A damage of exactly 10 lies in
// no band.
std::optional<float> Rate(double d, const std::array<float, 6>& rates) {
    // Each threshold itself belongs to the band below it, since the tests are strict: 100 fails d
    // > 100, passes d > 10 and gets rates[1], while 100.5 gets rates[2].
    if (d > 1e9) return rates[5];
    if (d > 1e6) return rates[4];
    if (d > 1e4) return rates[3];
    if (d > 100) return rates[2];
    if (d > 10) return rates[1];
    if (d < 10) return rates[0];
    // An empty result lets the caller decide: PurchaseRate substitutes a rate, the start-up keeps
    // the increase it already has.
    return std::nullopt;
}

// Built anew at each call because Start fills the ladder at run time. The order matters: Rate
// picks by index, so a1 must stay the lowest band and a6 the highest.
std::array<float, 6> ActiveRates() {
    return {ClickPower::a1, ClickPower::a2, ClickPower::a3, ClickPower::a4, ClickPower::a5, ClickPower::a6};
}
std::array<float, 6> PassiveRates() {
    return {ClickPower::p1, ClickPower::p2, ClickPower::p3, ClickPower::p4, ClickPower::p5, ClickPower::p6};
}

// A purchase at exactly 10 grows by the rate of the band just above.
float PurchaseRate(double d, const std::array<float, 6>& rates) {
    // With the active ladder, a damage of 10 takes a2 = 0.11 and grows to 11.1.
    return Rate(d, rates).value_or(rates[1]);
}

// ×1.15 (as the single-precision constant), rounded to a whole number with a half going up.
double NextPrice(double price) {
    // The float 1.15f widens to slightly less than 1.15, and this decides halves: 10 becomes
    // 11.4999998 and rounds down to 11, where an exact 1.15 would give 11.5 and so 12. From 5 the
    // prices run 6, 7, 8. A price of 3 or less would round back to itself, so a price has to start
    // above that to grow.
    price = price * static_cast<double>(1.15f);
    const double f = std::fmod(price, 1.0);
    if (f != 0) price = f < 0.5 ? price - f : price + (1 - f);
    return price;
}

std::string Short(double v) {
    return TotalGoldAmount::FormatCoinsDoubleOneLetter(v);
}

// A label is written only when its text changes: the panels' per-frame steps write the same
// captions frame after frame.
void Write(engine::Label* label, std::string text) {
    // A label that is not wired in the scene is skipped, so callers pass their pointers unchecked.
    if (label && label->text() != text) label->SetText(std::move(text));
}

// The active factor of the top bar: the click's factor without the hammer, which only hits get.
float TopActiveFactor() {
    // The parts are added, not multiplied with each other: a cursor slot of 0.25 and a potion buff
    // of 0.5 make 1.75, which AddActiveBonuses then takes as its input.
    float f = 1.0f;
    f += ClickPower::activeDamageMultiplier;
    f += UseConsumable::damagePotionBuff;
    f += UseConsumable::elixirDamageBuff;
    return damage_factors::AddActiveBonuses(f);
}

// The passive factor without the timed mimic buff and debuff: the rate offline earnings use.
float SteadyPassiveFactor() {
    return damage_factors::SteadyPassive();
}

}  // namespace

void ClickPower::PlaySound(const char* clip) {
    if (SoundOn() && audioManager) audioManager->Play(clip);
}

void ClickPower::WriteActiveDamageText(double damage, float rate, bool blankBeforeSmallIncrease) {
    // The green figure previews growth at the given rate, not a gain already made: damage 1 at
    // rate 0.32 shows 1.00 and (+0.32). Below 10 both numbers keep two decimals; from 10 on both
    // use the short coin format.
    const double increase = damage * static_cast<double>(rate);
    if (damage < 10)
        Write(activeDamageText, engine::FormatNumber(damage, "F2") + Localization::clickDamage +
                                    (blankBeforeSmallIncrease ? " <color=green>(+" : "<color=green>(+") +
                                    engine::FormatNumber(increase, "F2") + ")<color=green>");
    else
        Write(activeDamageText, Short(damage) + Localization::clickDamage + " <color=green>(+" +
                                    Short(increase) + ")<color=green>");
}

void ClickPower::PurchaseActive() {
    // A balance equal to the price is enough. A refusal returns before any gold, damage, price or
    // level has changed.
    if (UpdateGame::totalGoldHigher < newActiveDamagePrice) {
        PlaySound("Error");
        return;
    }
    PlaySound("PurchaseSound");
    // The gold must go before NextPrice runs below, or the player would be charged the following
    // level's price.
    UpdateGame::totalGoldHigher -= newActiveDamagePrice;
    const double d = newActiveDamage;
    // The rate comes from the damage before the purchase: 1.0 lies below 10, takes 0.32 and
    // becomes 1.32. It is kept in activeIncrease as the current growth rate.
    const float r = PurchaseRate(d, ActiveRates());
    newActiveDamage = d + d * static_cast<double>(r);
    activeIncrease = r;
    newActiveDamagePrice = NextPrice(newActiveDamagePrice);
    WriteActiveDamageText(newActiveDamage, r, false);
    activeUpgradeLevel += 1;
    Write(activeLevelText, engine::FormatNumber(activeUpgradeLevel));
    cursorsPriceChanged = true;
    // Called after the new damage is stored, because the top bar is computed from newActiveDamage.
    SetTopText();
}

void ClickPower::UpgradePassive() {
    // The same gate as in PurchaseActive, but the damage that grows here is held by HealthBar;
    // only the price and the level belong to this class.
    if (UpdateGame::totalGoldHigher < newPassiveDamagePrice) {
        PlaySound("Error");
        return;
    }
    PlaySound("PurchaseSound");
    passiveUpgradeLevel += 1;
    Write(passiveLevelText, engine::FormatNumber(passiveUpgradeLevel));
    // Charged at the old price; the next line replaces it, and the price label then shows the new
    // one.
    UpdateGame::totalGoldHigher -= newPassiveDamagePrice;
    newPassiveDamagePrice = NextPrice(newPassiveDamagePrice);
    Write(passiveDamagePriceText, Localization::price + Short(newPassiveDamagePrice) + Localization::gold);
    const double d = HealthBar::newPassiveDamage;
    // Growth is damage × rate, so a damage of 0 would stay 0 however often it was bought.
    if (d == 0) {
        // The first passive purchase sets the damage rather than growing it.
        HealthBar::newPassiveDamage = static_cast<double>(0.15f);
    } else {
        // From the second purchase on the ladder applies: 0.15 lies in the lowest band, takes p1 =
        // 0.6 and becomes 0.24.
        const float r = PurchaseRate(d, PassiveRates());
        HealthBar::newPassiveDamage = d + d * static_cast<double>(r);
        passiveIncrease = r;
        SetTopText();
    }
    // The first-purchase branch does not pass through SetTopText, so the passive labels are
    // refreshed here for both branches. After the other branch this is a second run, and Write
    // drops the unchanged texts.
    SetNewAutoDamage();
    cursorsPriceChanged = true;
}

void ClickPower::SetTopText() {
    // Two passive figures are made from the same base damage: this stored one uses the steady
    // factor, while the label below uses HealthBar's current factor, so the two can differ while a
    // timed effect runs.
    totalPassiveDamage = HealthBar::newPassiveDamage * static_cast<double>(SteadyPassiveFactor());
    Write(topActiveDamage,
          Short(newActiveDamage * static_cast<double>(TopActiveFactor())) + Localization::activeDamageTop);
    Write(topPassiveDamage,
          Short(HealthBar::newPassiveDamage * static_cast<double>(HealthBar::passiveDamageFactor())) + " " +
              Localization::dps);
    // Already in percent points, so it is shown unscaled; a zero is written as a plain 0 instead
    // of 0.00.
    const float c = HealthBar::totalCritChance();
    Write(topCritChance,
          (c == 0 ? std::string("0") : engine::FormatNumber(c, "F2")) + Localization::critChanceString);
    // A multiplier, unlike the chance above, so it is scaled for display: 2.5 is shown as 250.
    const float k = HealthBar::totalCritDamage() * 100.0f;
    Write(topCritDamage, engine::FormatNumber(k, "F0") + Localization::critDamageString);
    SetNewAutoDamage();
}

void ClickPower::SetNewAutoDamage() {
    // The first label shows the damage with all factors applied, the second the bare damage and
    // its next growth. The growth uses passiveIncrease, so that field must be set before this
    // runs.
    const double d = HealthBar::newPassiveDamage;
    const double perSecond = d * static_cast<double>(HealthBar::passiveDamageFactor());
    const double increase = d * static_cast<double>(passiveIncrease);
    if (d < 10) {
        Write(damagePerSecondText,
              Localization::dps + ": <color=green>" + engine::FormatNumber(perSecond, "F2"));
        // The fixed +0.15 mirrors the amount the first purchase sets in UpgradePassive; the two
        // must be changed together. The rate cannot supply it, since 0 × rate is 0.
        if (d == 0)
            Write(passiveDamagePerSecond, "0" + Localization::dps + ": <color=green>(+0.15)");
        else
            Write(passiveDamagePerSecond, engine::FormatNumber(d, "F2") + " " + Localization::dps +
                                              "<color=green>(+" + engine::FormatNumber(increase, "F2") +
                                              ")<color=green>");
    } else {
        Write(damagePerSecondText, Localization::dps + ": <color=green>" + Short(perSecond));
        Write(passiveDamagePerSecond,
              Short(d) + " " + Localization::dps + " <color=green>(+" + Short(increase) + ")<color=green>");
    }
}

void ClickPower::SetAlphaPassive(engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    // Written only on a difference, so repeated calls with the same opacity leave the graphic
    // untouched.
    if (graphic->color().a != alpha) graphic->SetAlpha(alpha);
    // The descent goes from graphic to graphic: a child without one is skipped together with
    // everything below it.
    for (engine::Object* child : graphic->gameObject().children())
        if (engine::Graphic* g = child->GetComponent<engine::Graphic>()) SetAlphaPassive(g, alpha);
}

// A damage panel's buy mode, 1X or MAX: the upgrade button's caption, both mode flags, and the
// chosen mode's button lit, the other one dimmed.
void ClickPower::ChooseDamageMode(bool activePanel, bool max) {
    Write(activePanel ? activeMaxUpgradeText : passiveMaxUpgradeText,
          max ? Localization::upgradeMax : Localization::upgrade);
    PlaySound("PurchaseSound");
    (activePanel ? isActiveMaxActive : isPassiveMaxActive) = max;
    (activePanel ? activeMaxIsActive : passiveMaxIsActive) = max;
    // The opacities are swapped between the two buttons: choosing MAX gives 0.45 to 1X and 1 to
    // MAX. Both values come from Start; before it they are 0 and would hide the buttons.
    SetAlphaPassive(activePanel ? active1XButton : passive1XButton, max ? alphavalueHalf : alphaValueFull);
    SetAlphaPassive(activePanel ? activeMaxButton : passiveMaxButton, max ? alphaValueFull : alphavalueHalf);
}

// In these four handlers the first argument picks the panel (true: active) and the second the mode
// (true: MAX).
void ClickPower::Active1XButton() {
    ChooseDamageMode(true, false);
}
void ClickPower::ActiveMaxButton() {
    ChooseDamageMode(true, true);
}
void ClickPower::Passive1XButton() {
    ChooseDamageMode(false, false);
}
void ClickPower::PassiveMaxButton() {
    ChooseDamageMode(false, true);
}

// In MAX mode one press buys while the balance lasts and ends with the refusal sound.
void ClickPower::ClickPowerActiveButton() {
    // The effective flag decides here, not the player's choice in activeMaxIsActive. In MAX mode
    // each purchase lowers the balance and raises the price, so the loop ends: 20 gold at price 5
    // buys at 5, 6 and 7, and the 2 left do not cover 8.
    if (!isActiveMaxActive) {
        PurchaseActive();
        return;
    }
    while (UpdateGame::totalGoldHigher >= newActiveDamagePrice) PurchaseActive();
    if (UpdateGame::totalGoldHigher < newActiveDamagePrice) PlaySound("Error");
}

void ClickPower::ClickPowerPassiveButton() {
    // The passive twin of the handler above: 40 gold at price 10 buys at 10, 11 and 13, and the 6
    // left end the loop.
    if (!isPassiveMaxActive) {
        UpgradePassive();
        return;
    }
    while (UpdateGame::totalGoldHigher >= newPassiveDamagePrice) UpgradePassive();
    if (UpdateGame::totalGoldHigher < newPassiveDamagePrice) PlaySound("Error");
}

void ClickPower::TogglePanel(engine::Object* open, engine::Object* other) {
    PlaySound("UIClick1");
    // The panel's own button opens and closes it, while the other panel is closed either way, so
    // the two are not left open together.
    if (open) open->SetActive(!open->activeSelf());
    if (other) other->SetActive(false);
    if (!open) return;
    // The fold layout is tested first and wins when both flags are set. With neither set, the
    // panel keeps the scale and position it has.
    if (PlaceMobileButtons::isFoldPhone) {
        open->transform().SetLocalScale({1.28f, 1.28f, 0});
        open->transform().SetLocalPosition({0, -74.4f, 0});
    } else if (PlaceMobileButtons::isMobile) {
        open->transform().SetLocalScale({1.45f, 1.45f, 0});
        open->transform().SetLocalPosition({0, -70, 0});
    }
}

void ClickPower::OpenActiveDamageUpgrade() {
    TogglePanel(activeClickBar, passiveClickBar);
}
void ClickPower::OpenPassiveDamageUpgrade() {
    TogglePanel(passiveClickBar, activeClickBar);
}

void ClickPower::ExitActiveDamage() {
    PlaySound("UIClick1");
    // Closes without toggling, so a press on an already closed panel leaves it closed.
    if (activeClickBar) activeClickBar->SetActive(false);
}

void ClickPower::ExitPassiveDamage() {
    PlaySound("UIClick1");
    if (passiveClickBar) passiveClickBar->SetActive(false);
}

void ClickPower::Start() {
    // Rates for damage below 10, then up to 100, 1e4, 1e6 and 1e9, and above. They are static and
    // rewritten at every start, so a value changed at run time does not outlast the next one.
    a1 = 0.32f, a2 = 0.11f, a3 = 0.11f, a4 = 0.11f, a5 = 0.105f, a6 = 0.13f;
    p1 = 0.6f, p2 = 0.21f, p3 = 0.18f, p4 = 0.17f, p5 = 0.15f, p6 = 0.13f;
    alphaValueFull = 1;
    alphavalueHalf = 0.45f;
    for (float* v :
         {&cursor1Passive, &cursor1CritChance, &cursor1CritDamage, &cursor2Active, &cursor2CritCance,
          &cursor2CritDamage, &cursor3Actice, &cursor3Passive, &cursor4CritChance, &cursor4CritDamage,
          &cursor5Passive, &cursor7Passive, &cursor9CritChance, &cursor9CritDamage, &cursor10Active,
          &cursor10CritChance, &cursor10CritDamage, &cursor11Passive})
        *v = 0;
    // Started last: the sequence reads the ladder set above when it works out the increases.
    StartSequence(wait());
}

namespace {

// The cursor a key belongs to ("cursor18Level": 18), 0 for the damage keys.
int CursorOfKey(std::string_view key) {
    // The match is case-sensitive, so a key beginning with a capital C also yields 0.
    if (!key.starts_with("cursor")) return 0;
    int n = 0;
    // Index 6 is the first character after "cursor". The digits are gathered until another
    // character: for cursor18Level n is 1, then 1 × 10 + 8 = 18.
    for (std::size_t i = 6; i < key.size() && key[i] >= '0' && key[i] <= '9'; ++i)
        n = n * 10 + (key[i] - '0');
    return n;
}

// The older record holds the damage upgrades and cursors 1 to 18 under the save keys' names.
void ImportOlderClickPower(const GameData& older) {
    for (const SaveField& row : SaveFields()) {
        if (row.owner != SaveOwner::ClickPower || !row.state) continue;
        // Cursors 19 to 21 keep their present values. Damage keys yield 0 and so pass this test.
        if (CursorOfKey(row.key) > 18) continue;
        switch (row.type) {
            case SaveType::Int:
                // A key the older record lacks leaves the field as it is. The cast relies on
                // row.type naming the real type behind row.state.
                if (auto v = older.Get<int>(row.key)) *static_cast<int*>(row.state) = *v;
                break;
            case SaveType::Float:
                if (auto v = older.Get<float>(row.key)) *static_cast<float*>(row.state) = *v;
                break;
            // Other types, such as the double fields, are not read from the record; the three
            // damage doubles are derived after the loop.
            default:
                break;
        }
    }
    // Purchases and labels work on the doubles, so they are refilled from the float fields. This
    // has to follow the loop, which is what brings the imported floats in.
    ClickPower::newActiveDamage = static_cast<double>(ClickPower::clickPower);
    ClickPower::newActiveDamagePrice = static_cast<double>(ClickPower::activeClickPowerPrice);
    ClickPower::newPassiveDamagePrice = static_cast<double>(ClickPower::passiveClickPowerPrice);
}

}  // namespace

engine::Sequence ClickPower::wait() {
    // Until this pause is over, the sequence has equipped no cursor and written no label.
    co_await engine::Wait(0.55f);
    if (engine::Storage::Exists(engine::Storage::PathInDataFolder("/player.saveClickPower")) &&
        !SaveAndLoad::onlyLoadNewSave) {
        // A file that cannot be read is logged by the loader and the start-up goes on without it.
        if (std::optional<GameData> older = SaveSystem::LoadClickPower()) {
            ImportOlderClickPower(*older);
            // The import writes prices straight into the fields, past the repair made in LoadData,
            // so it is repeated here.
            RepairGemPrices();
        }
    }
    // Runs before a cursor is equipped, so the slots do not carry over from an earlier one. The
    // equipped flags are read only afterwards, so this call has to leave them standing.
    setCursorsZero();
    bool equipped = false;
    const std::array<int*, 21> flags = EquippedFlags();
    for (int n = 1; n <= 21 && !equipped; ++n) {
        // The lowest-numbered cursor with its flag at 1 is applied and ends the search, so no more
        // than one is equipped here even if several flags are set.
        if (*flags[n - 1] == 1) {
            EquippCursor(n);
            equipped = true;
        }
    }
    if (!equipped) Write(currentlyEquippedText, Localization::equippedNONE);
    // Restores the growth rates from the loaded damage, as they are not saved: an active damage of
    // 250 takes a3 = 0.11. At exactly 10 there is no band and the field keeps its value. Both must
    // precede the labels below, which multiply by them.
    if (std::optional<float> r = Rate(newActiveDamage, ActiveRates())) activeIncrease = *r;
    if (std::optional<float> r = Rate(HealthBar::newPassiveDamage, PassiveRates())) passiveIncrease = *r;
    WriteActiveDamageText(newActiveDamage, activeIncrease, true);
    // Placed after the cursor is applied, because the factors it shows include the equipped
    // cursor's slots.
    SetTopText();
    cursorsPriceChanged = true;
    // Asks for a refresh of all 21 cursors, not just the equipped one.
    cursorChange.fill(true);
    SetNewAutoDamage();
    // Raised only once the start-up work is done. PlaySound in this class does not consult it; it
    // goes by the mute setting alone.
    playSound = true;
}
