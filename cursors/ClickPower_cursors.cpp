// cursors/ClickPower_cursors.cpp — the cursor half of ClickPower: equipping, levelling with
// gems, the cursors' share of a prestige, the saved gem prices and the panel's frame step.
// [SECTION]s: equipping, levelling, prestige, saved gem prices, panel frame step.
#include <optional>
#include <string>

#include "core/ClickPower.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "cursors/CursorCatalogue.h"
#include "cursors/HoverSetStrings.h"
#include "engine/Fields.h"
#include "engine/HtmlColor.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Random.h"
#include "engine/UiGraphic.h"
#include "localization/Localization.h"
#include "loot/SpawnRewards.h"
#include "persistence/SaveAndLoad.h"
#include "persistence/SaveFields.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "treasures/GemCatalogue.h"
#include "treasures/RareDropsCollected.h"

// The 21 refresh requests by their own names, the hover flags as one list, the shop's buy mode.
static const engine::FieldTable kCursorFields{
    "ClickPower",
    {engine::MakeField("cursor1Change", &ClickPower::cursorChange[0]),
     engine::MakeField("cursor2Change", &ClickPower::cursorChange[1]),
     engine::MakeField("cursor3Change", &ClickPower::cursorChange[2]),
     engine::MakeField("cursor4Change", &ClickPower::cursorChange[3]),
     engine::MakeField("cursor5Change", &ClickPower::cursorChange[4]),
     engine::MakeField("cursor6Change", &ClickPower::cursorChange[5]),
     engine::MakeField("cursor7Change", &ClickPower::cursorChange[6]),
     engine::MakeField("cursor8Change", &ClickPower::cursorChange[7]),
     engine::MakeField("cursor9Change", &ClickPower::cursorChange[8]),
     engine::MakeField("cursor10Change", &ClickPower::cursorChange[9]),
     engine::MakeField("cursor11Change", &ClickPower::cursorChange[10]),
     engine::MakeField("cursor12Change", &ClickPower::cursorChange[11]),
     engine::MakeField("cursor13Change", &ClickPower::cursorChange[12]),
     engine::MakeField("cursor14Change", &ClickPower::cursorChange[13]),
     engine::MakeField("cursor15Change", &ClickPower::cursorChange[14]),
     engine::MakeField("cursor16Change", &ClickPower::cursorChange[15]),
     engine::MakeField("cursor17Change", &ClickPower::cursorChange[16]),
     engine::MakeField("cursor18Change", &ClickPower::cursorChange[17]),
     engine::MakeField("cursor19Change", &ClickPower::cursorChange[18]),
     engine::MakeField("cursor20Change", &ClickPower::cursorChange[19]),
     engine::MakeField("cursor21Change", &ClickPower::cursorChange[20]),
     BRINDLE_FIELD(ClickPower, cursorHoverChange),
     BRINDLE_FIELD(ClickPower, isCursorMax)}};

// The equip and level-up buttons of the 21 cursor cards.
static const scene::HandlerTable kCursorHandlers{
    BRINDLE_HANDLER(ClickPower, EquippCursor1),   BRINDLE_HANDLER(ClickPower, EquippCursor2),
    BRINDLE_HANDLER(ClickPower, EquippCursor3),   BRINDLE_HANDLER(ClickPower, EquippCursor4),
    BRINDLE_HANDLER(ClickPower, EquippCursor5),   BRINDLE_HANDLER(ClickPower, EquippCursor6),
    BRINDLE_HANDLER(ClickPower, EquippCursor7),   BRINDLE_HANDLER(ClickPower, EquippCursor8),
    BRINDLE_HANDLER(ClickPower, EquippCursor9),   BRINDLE_HANDLER(ClickPower, EquippCursor10),
    BRINDLE_HANDLER(ClickPower, EquippCursor11),  BRINDLE_HANDLER(ClickPower, EquippCursor12),
    BRINDLE_HANDLER(ClickPower, EquippCursor13),  BRINDLE_HANDLER(ClickPower, EquippCursor14),
    BRINDLE_HANDLER(ClickPower, EquippCursor15),  BRINDLE_HANDLER(ClickPower, EquippCursor16),
    BRINDLE_HANDLER(ClickPower, EquippCursor17),  BRINDLE_HANDLER(ClickPower, EquippCursor18),
    BRINDLE_HANDLER(ClickPower, EquippCursor19),  BRINDLE_HANDLER(ClickPower, EquippCursor20),
    BRINDLE_HANDLER(ClickPower, EquippCursor21),  BRINDLE_HANDLER(ClickPower, UpgradeCursor1),
    BRINDLE_HANDLER(ClickPower, UpgradeCursor2),  BRINDLE_HANDLER(ClickPower, UpgradeCursor3),
    BRINDLE_HANDLER(ClickPower, UpgradeCursor4),  BRINDLE_HANDLER(ClickPower, UpgradeCursor5),
    BRINDLE_HANDLER(ClickPower, UpgradeCursor6),  BRINDLE_HANDLER(ClickPower, UpgradeCursor7),
    BRINDLE_HANDLER(ClickPower, UpgradeCursor8),  BRINDLE_HANDLER(ClickPower, UpgradeCursor9),
    BRINDLE_HANDLER(ClickPower, UpgradeCursor10), BRINDLE_HANDLER(ClickPower, UpgradeCursor11),
    BRINDLE_HANDLER(ClickPower, UpgradeCursor12), BRINDLE_HANDLER(ClickPower, UpgradeCursor13),
    BRINDLE_HANDLER(ClickPower, UpgradeCursor14), BRINDLE_HANDLER(ClickPower, UpgradeCursor15),
    BRINDLE_HANDLER(ClickPower, UpgradeCursor16), BRINDLE_HANDLER(ClickPower, UpgradeCursor17),
    BRINDLE_HANDLER(ClickPower, UpgradeCursor18), BRINDLE_HANDLER(ClickPower, UpgradeCursor19),
    BRINDLE_HANDLER(ClickPower, UpgradeCursor20), BRINDLE_HANDLER(ClickPower, UpgradeCursor21)};

// The pointers lead to the live static fields, in cursor order, so entry n - 1 belongs to cursor n
// and a write through it changes the real flag. SetEquippedFalse clears the flags this way, and
// ChestHover::EquippedPicture uses the same position to pick its picture, so the order must stay 1
// to 21.
std::array<int*, 21> ClickPower::EquippedFlags() {
    return {&cursor1Equipped,  &cursor2Equipped,  &cursor3Equipped,  &cursor4Equipped,  &cursor5Equipped,
            &cursor6Equipped,  &cursor7Equipped,  &cursor8Equipped,  &cursor9Equipped,  &cursor10Equipped,
            &cursor11Equipped, &cursor12Equipped, &cursor13Equipped, &cursor14Equipped, &cursor15Equipped,
            &cursor16Equipped, &cursor17Equipped, &cursor18Equipped, &cursor19Equipped, &cursor20Equipped,
            &cursor21Equipped};
}

namespace {

// A null label is skipped, so callers need not check which labels the scene supplied. Without a
// colour the label keeps the one it has, which lets the price lines be rewritten without undoing
// what Paint chose.
void Write(engine::Label* label, const std::string& text, std::optional<engine::Color> color = {}) {
    if (!label) return;
    label->SetText(text);
    if (color) label->SetColor(*color);
}

// A colour is written only where the label shows another one: a frame in which no price or stat
// turns writes none.
void Paint(engine::Label* label, engine::Color color) {
    // The null test must come first, because the comparison already reads the label's colour.
    if (label && label->color() != color) label->SetColor(color);
}

// A string that does not parse as an HTML colour leaves the image as it was.
void Tint(engine::Image* image, const std::string& htmlColor) {
    if (!image) return;
    if (const std::optional<engine::Color> c = engine::ParseHtmlColor(htmlColor)) image->SetColor(*c);
}

// Gives the address of the slot that holds the equipped cursor's value for this stat, for reading
// in ColourStatLabels and writing in CopyIntoSlots. CritDamage leaves the switch and shares the
// final return, so every path yields a valid pointer and callers dereference it without a null
// check.
float* Slot(CursorStat stat) {
    switch (stat) {
        case CursorStat::Active:
            return &ClickPower::activeDamageMultiplier;
        case CursorStat::Passive:
            return &ClickPower::passiveDamageMultiplier;
        case CursorStat::CritChance:
            return &ClickPower::critChance;
        case CursorStat::CritDamage:
            break;
    }
    return &ClickPower::critDamage;
}

// The stats the cursor carries into their slots; the other slots are left as they are.
void CopyIntoSlots(const CursorDefinition& c) {
    // The slots hold copies, not links to the cursor's fields. After a cursor's stats change they
    // go on showing the old values until this runs again.
    for (int s = 0; s < kCursorStatCount; ++s)
        if (c.value[s]) *Slot(static_cast<CursorStat>(s)) = *c.value[s];
}

// Gem kinds count from 1 and the gem catalogue from index 0, hence the - 1. The result is a
// reference, so CursorVariables can take gems from the stock through it.
int& Stock(const CursorGemPrice& p) {
    return *gems::kCatalogue[p.gemKind - 1].count;
}

// Every price has to be covered, and a stock exactly equal to the price is enough. Each price can
// be tested on its own because no catalogue row names the same gem kind twice. A row without
// prices would count as affordable.
bool Affordable(const CursorDefinition& c) {
    for (int i = 0; i < c.priceCount; ++i)
        if (Stock(c.prices[i]) < *c.prices[i].price) return false;
    return true;
}

// The lowest-numbered cursor whose equipped field is 1, or 0.
int FirstEquipped() {
    // Going through the catalogue in order settles the case of several raised flags: the lowest
    // number wins, and ChangeText then equips that one, which clears the rest.
    for (const CursorDefinition& c : cursors::kCatalogue)
        if (*c.equipped == 1) return c.number;
    return 0;
}

}  // namespace

// [SECTION] equipping

void ClickPower::SetEquippedFalse() {
    // The four extra effects belong to whichever cursor is equipped, so they go back to 0 together
    // with the flags. The stat slots are not touched here; setCursorsZero clears those, and both
    // callers in this file run the two one after the other.
    cursor5RareDropsBonus = 0;
    cursorEquippedChance = 0;
    cursorEquippedGoldIncrease = 0;
    cursorEquippedXPIncrease = 0;
    // The rare drop bonus has just become 0, so the drop chances have to be worked out again even
    // if the next cursor brings no bonus.
    SpawnRewards::changeDropChanceValues = true;
    for (int* flag : EquippedFlags()) *flag = 0;
    cursorsPriceChanged = true;
    RareDropsCollected::isGemCountUpdated = true;
}

// Puts the panel and the stat slots into the state of no cursor equipped: every button gets
// nowEquippedColor and every status label the red unequipped text. The equipped flags stay as they
// are. EquippCursor relies on this running before it marks the chosen card, as it would otherwise
// wipe that mark.
void ClickPower::setCursorsZero() {
    if (playSound && AudioManager::audioMuted == 1 && audioManager) audioManager->Play("UIClick1");
    for (engine::Image* button : cursorButtons) Tint(button, nowEquippedColor);
    activeDamageMultiplier = 0;
    passiveDamageMultiplier = 0;
    critChance = 0;
    critDamage = 0;
    for (engine::Label* label : equippedTextCursor)
        Write(label, Localization::unequpped, engine::Color::Red());
}

// Equipping is clear first, then fill. CopyIntoSlots writes only the stats a cursor carries, so
// without the zeroing a change from cursor 3 to cursor 1 would keep cursor 3's crit chance and
// crit damage beside cursor 1's active damage. Numbers outside 1 to 21 are ignored, since they
// index the catalogue and label arrays directly.
void ClickPower::EquippCursor(int number) {
    if (number < 1 || number > 21) return;
    const CursorDefinition& c = cursors::Cursor(number);
    Write(currentlyEquippedText, Localization::cursorEquippedTexts[number - 1]);
    SetEquippedFalse();
    setCursorsZero();
    cursor5RareDropsBonus = c.extras.rareDropsBonus;
    cursorEquippedChance = c.extras.equippedChance;
    cursorEquippedGoldIncrease = c.extras.goldIncrease;
    cursorEquippedXPIncrease = c.extras.xpIncrease;
    // The gem drop chances are recomputed with the bonus.
    if (c.extras.rareDropsBonus != 0) SpawnRewards::changeDropChanceValues = true;
    // From here the chosen card is marked over the unequipped look that setCursorsZero gave to all
    // cards. SetTopText comes last, when the slots and the flag already describe the new cursor.
    Write(equippedTextCursor[number - 1], Localization::equipped, engine::Color::Green());
    CopyIntoSlots(c);
    *c.equipped = 1;
    Tint(cursorButtons[number - 1], equippedColor);
    SetTopText();
}

// Brings the panel's texts in line with the current state and equips the equipped cursor afresh,
// which also refills its slots and extras from the catalogue. All 21 cards are asked to redraw,
// which Update spreads over the following frames.
void ClickPower::ChangeText() {
    cursorChange.fill(true);
    SetNewAutoDamage();
    const double d = newActiveDamage;
    // activeIncrease is a fraction of the current damage: with d at 8 and a fraction of 0.5 the
    // bracket shows an increase of 4.
    const double increase = d * static_cast<double>(activeIncrease);
    // Exactly 10 keeps the line as it stands.
    if (d < 10)
        Write(activeDamageText, engine::FormatNumber(d, "F2") + Localization::clickDamage +
                                    "<color=green>(+" + engine::FormatNumber(increase, "F2") +
                                    ")<color=green>");
    else if (d > 10)
        Write(activeDamageText, TotalGoldAmount::FormatCoinsDoubleOneLetter(d) + Localization::clickDamage +
                                    " <color=green>(+" +
                                    TotalGoldAmount::FormatCoinsDoubleOneLetter(increase) + ")<color=green>");
    for (engine::Label* label : equippedTextCursor)
        Write(label, Localization::unequpped, engine::Color::Red());
    // FirstEquipped returns 0 for none, which makes the condition false. In that case the loop
    // above is what turns the status labels to unequipped, as EquippCursor does not run.
    if (const int n = FirstEquipped())
        EquippCursor(n);
    else
        Write(currentlyEquippedText, Localization::equippedNONE);
}

// [SECTION] levelling

void ClickPower::CantAfford() {
    // As in the other sound calls here, the clip plays when audioMuted is 1, and a missing
    // audioManager means silence.
    if (AudioManager::audioMuted == 1 && audioManager) audioManager->Play("Error");
}

void ClickPower::UpgradeSound() {
    static constexpr const char* kClips[] = {"LevelUp", "LevelUp2", "LevelUp3"};
    // The range check on r keeps the index r - 1 inside the three clip names.
    const int r = engine::Random::Range(1, 3);
    if (AudioManager::audioMuted == 1 && audioManager && r >= 1 && r <= 3) audioManager->Play(kClips[r - 1]);
}

// Buys one level, or in buy-max mode as many as the gems allow. With cursor 1 at a price of 1, a
// step of 1 and 6 Quartz in stock, buy-max pays 1, 2 and 3, leaves no gems and ends with a price
// of 4. The sound plays once per press, however many levels are bought.
void ClickPower::UpgradeCursor(int number) {
    if (number < 1 || number > 21) return;
    const CursorDefinition& c = cursors::Cursor(number);
    if (!Affordable(c)) {
        CantAfford();
        return;
    }
    if (!isCursorMax) {
        CursorVariables(number);
        UpgradeSound();
        return;
    }
    // Every level raises each price by at least 1 and spends it, so the run ends.
    UpgradeSound();
    while (Affordable(c)) CursorVariables(number);
}

// Carries out one level-up without asking whether it can be paid. The caller must have found the
// cursor Affordable just before, or the stock would drop below zero.
void ClickPower::CursorVariables(int number) {
    if (number < 1 || number > 21) return;
    const CursorDefinition& c = cursors::Cursor(number);
    Stats::Add(Stats::cursorUpgraded);
    RareDropsCollected::isGemCountUpdated = true;
    // The gems are taken at the old price, so this has to come before the prices are raised
    // further down.
    for (int i = 0; i < c.priceCount; ++i) Stock(c.prices[i]) -= *c.prices[i].price;
    // The increment is read on the strength of the value pointer alone, so a catalogue row must
    // supply both or neither for a stat.
    for (int s = 0; s < kCursorStatCount; ++s)
        if (c.value[s]) *c.value[s] = *c.value[s] + *c.increment[s];
    // An equipped cursor works through its copies in the slots, so they are refreshed after the
    // stats have grown. Done earlier, they would lag one level behind.
    if (*c.equipped == 1) {
        CopyIntoSlots(c);
        SetTopText();
    }
    for (int i = 0; i < c.priceCount; ++i) *c.prices[i].price += c.step;
    *c.level += 1;
    // Flags are raised instead of labels being written. A buy-max run may pass here many times
    // within one call, and the card is then redrawn once with the final numbers.
    HoverSetStrings::boughtUpgrade = true;
    cursorsPriceChanged = true;
    cursorChange[number - 1] = true;
}

// [SECTION] prestige

void ClickPower::StartNewPrestigeCursors() {
    using S = SkillTree;
    // The higher node replaces the lower one, it does not add to it: with both bought only node 4
    // counts. 0 means that no node is held on this side. The passive side below works alike,
    // trying 5, then 4, then 3.
    const int activeNode = S::activeCursor4Bought == 1 ? 4 : S::activeCursor3Bought == 1 ? 3 : 0;
    const int passiveNode = S::autoCursor5Bought == 1   ? 5
                            : S::autoCursor4Bought == 1 ? 4
                            : S::autoCursor3Bought == 1 ? 3
                                                        : 0;
    for (const CursorDefinition& c : cursors::kCatalogue) {
        if (activeNode != 0) {
            const std::array<float, 3>& v = activeNode == 4 ? c.prestige.active4 : c.prestige.active3;
            // This order has to match the three numbers in active3 and active4. With node 3,
            // cursor 5 gets 0.35 active damage, 2.7 crit chance and 3.4 crit damage; with node 4
            // it gets 0.55, 3.4 and 4.7. Stats the cursor lacks have a null pointer and are
            // skipped.
            const CursorStat sides[] = {CursorStat::Active, CursorStat::CritChance, CursorStat::CritDamage};
            for (int i = 0; i < 3; ++i)
                if (float* value = c.value[static_cast<int>(sides[i])]) *value = v[i];
        }
        if (passiveNode != 0)
            if (float* value = c.value[static_cast<int>(CursorStat::Passive)])
                *value = passiveNode == 5   ? c.prestige.auto5
                         : passiveNode == 4 ? c.prestige.auto4
                                            : c.prestige.auto3;
        *c.level = 1;
        *c.equipped = 0;
        for (int i = 0; i < c.priceCount; ++i) *c.prices[i].price = 1;
    }
    // Without the nodes the save component's next step writes the new-game stats.
    if (activeNode == 0) SaveAndLoad::setCursorsStartStatsActive = true;
    // The two sides are decided separately, so a player with an active node and no passive one
    // keeps the active stats written above and gets new-game values only for passive damage.
    if (passiveNode == 0) SaveAndLoad::setCursorsStartStatsPassive = true;
    // The loop has lowered every equipped flag, so the slots must go to 0 as well; otherwise the
    // old cursor's stats would stay in force with nothing equipped.
    activeDamageMultiplier = passiveDamageMultiplier = critChance = critDamage = 0;
    cursorChange.fill(true);
    cursorsPriceChanged = true;
}

// [SECTION] saved gem prices

void ClickPower::RepairGemPrices() {
    // Raises every gem price below 1 to 1. At a price of 0 a level would cost nothing, and at a
    // negative one CursorVariables would add gems to the stock instead of taking them.
    for (const CursorDefinition& c : cursors::kCatalogue) {
        for (int i = 0; i < c.priceCount; ++i) {
            int& price = *c.prices[i].price;
            if (price >= 1) continue;
            std::string key = "cursor" + std::to_string(c.number);
            // The save row is found by address: the row whose state points at this very price
            // supplies its key for the log. If none does, the cursor's number has to serve. The
            // warning is written before the price is overwritten, so it shows the bad value.
            for (const SaveField& row : SaveFields())
                if (row.state == &price) key = std::string(row.key);
            engine::LogWarning("Cursor gem price " + key + " was " + engine::FormatNumber(price) +
                               " and is set to 1");
            price = 1;
        }
    }
}

// [SECTION] panel frame step

float* ClickPower::AbsentStat(int cursor, int stat) {
    // Finds the field behind a stat that the catalogue leaves null, so that ColourStatLabels can
    // compare it too. These are members of the component and not statics, hence the member
    // pointers. The table has a row for each null stat in the catalogue, 18 in all; cursors 6, 8
    // and 12 to 21 carry all four stats and need none.
    struct Absent {
        int cursor;
        CursorStat stat;
        float ClickPower::*field;
    };
    using S = CursorStat;
    static constexpr Absent kAbsent[] = {
        {1, S::Passive, &ClickPower::cursor1Passive},
        {1, S::CritChance, &ClickPower::cursor1CritChance},
        {1, S::CritDamage, &ClickPower::cursor1CritDamage},
        {2, S::Active, &ClickPower::cursor2Active},
        {2, S::CritChance, &ClickPower::cursor2CritCance},
        {2, S::CritDamage, &ClickPower::cursor2CritDamage},
        {3, S::Active, &ClickPower::cursor3Actice},
        {3, S::Passive, &ClickPower::cursor3Passive},
        {4, S::CritChance, &ClickPower::cursor4CritChance},
        {4, S::CritDamage, &ClickPower::cursor4CritDamage},
        {5, S::Passive, &ClickPower::cursor5Passive},
        {7, S::Passive, &ClickPower::cursor7Passive},
        {9, S::CritChance, &ClickPower::cursor9CritChance},
        {9, S::CritDamage, &ClickPower::cursor9CritDamage},
        {10, S::Active, &ClickPower::cursor10Active},
        {10, S::CritChance, &ClickPower::cursor10CritChance},
        {10, S::CritDamage, &ClickPower::cursor10CritDamage},
        {11, S::Passive, &ClickPower::cursor11Passive},
    };
    for (const Absent& a : kAbsent)
        if (a.cursor == cursor && static_cast<int>(a.stat) == stat) return &(this->*a.field);
    return nullptr;
}

// White: the same as the equipped cursor; green: this cursor would raise the stat; red: lower it.
void ClickPower::ColourStatLabels() {
    for (const CursorDefinition& c : cursors::kCatalogue) {
        for (int s = 0; s < kCursorStatCount; ++s) {
            engine::Label* label = cursorStatTexts[c.number - 1][s];
            if (!label) continue;
            float v = 0;
            if (c.value[s])
                v = *c.value[s];
            else if (const float* absent = AbsentStat(c.number, s))
                v = *absent;
            // Exact float comparison works here because an equipped cursor's slot is a plain copy
            // of its value, so its carried stats come out equal and white. With nothing equipped
            // the slots are 0 and every positive stat shows green.
            const float slot = *Slot(static_cast<CursorStat>(s));
            if (v == slot) Paint(label, engine::Color::White());
            if (v > slot) Paint(label, engine::Color::Green());
            if (v < slot) Paint(label, engine::Color::Red());
        }
    }
}

void ClickPower::UpgradesRedOrGreen() {
    for (const CursorDefinition& c : cursors::kCatalogue) {
        for (int i = 0; i < c.priceCount; ++i) {
            Paint(cursorPriceTexts[c.number - 1][i],
                  Stock(c.prices[i]) >= *c.prices[i].price ? engine::Color::Green() : engine::Color::Red());
        }
    }
}

// Expects a number from 1 to 21 and does not check it; Update's loop supplies it. Only the first
// priceCount price labels are written.
void ClickPower::ServeCursorCard(int number) {
    const CursorDefinition& c = cursors::Cursor(number);
    const std::string level = Localization::lvl + engine::FormatNumber(*c.level);
    Write(cursorLevelTexts[number - 1], level);
    Write(cursorLevelHoverTexts[number - 1], level);
    for (int i = 0; i < c.priceCount; ++i)
        Write(cursorPriceTexts[number - 1][i], engine::FormatNumber(*c.prices[i].price));
    // The lines as the tooltip builder holds them now; a stat the cursor lacks keeps its scene text.
    for (int s = 0; s < kCursorStatCount; ++s)
        if (c.value[s])
            if (const std::string* line = HoverSetStrings::Line(number, static_cast<CursorStat>(s)))
                Write(cursorStatTexts[number - 1][s], *line);
    cursorHoverChange[number - 1] = true;
    // Lowering the request ends the work for this card. Left raised, it would be served again
    // every frame and Update would never get to a higher number.
    cursorChange[number - 1] = false;
}

void ClickPower::Update() {
    // Pickups of mini-chest gems are counted down without having been counted up.
    if (SpawnRewards::gemOnScreenCount < 0) SpawnRewards::gemOnScreenCount = 0;
    // Runs every frame, because the colours depend on the slots as well as on each cursor's own
    // stats, and no request is tied to this comparison.
    if (SaveAndLoad::firstClick == 1) ColourStatLabels();
    // Gold is compared every frame, ahead of the cursorsPriceChanged test below, so these colours
    // follow it without a refresh request. Gold equal to the price is green.
    const auto priceColour = [](engine::Label* label, double price) {
        Paint(label, UpdateGame::totalGoldHigher >= price ? engine::Color::Green() : engine::Color::Red());
    };
    priceColour(passiveDamagePriceText, newPassiveDamagePrice);
    priceColour(activeDamagePriceText, newActiveDamagePrice);

    // One card a frame, the lowest-numbered first.
    for (int n = 1; n <= 21; ++n) {
        // After ChangeText has raised all 21 requests, the cards take 21 frames to be redrawn. A
        // new request for a low number goes ahead of higher ones still waiting.
        if (cursorChange[n - 1]) {
            ServeCursorCard(n);
            break;
        }
    }

    // Everything below runs only on request. Update repaints the gem price colours past this point
    // alone, so code that changes a gem stock or a price has to raise cursorsPriceChanged for the
    // panel to show it.
    if (!cursorsPriceChanged) return;
    UpgradesRedOrGreen();
    Write(activeLevelText, engine::FormatNumber(activeUpgradeLevel));
    Write(passiveLevelText, engine::FormatNumber(passiveUpgradeLevel));
    Write(passiveDamagePriceText, Localization::price +
                                      TotalGoldAmount::FormatCoinsDoubleOneLetter(newPassiveDamagePrice) +
                                      Localization::gold);
    Write(activeDamagePriceText, Localization::price +
                                     TotalGoldAmount::FormatCoinsDoubleOneLetter(newActiveDamagePrice) +
                                     Localization::gold);
    SetTopText();
    const bool reset = resetClickDamage;
    cursorsPriceChanged = false;
    if (!reset) return;
    // After a prestige or a full reset: the damage line in full and nothing equipped. Unequipping
    // asks for one more refresh, in the next frame.
    const double d = newActiveDamage;
    Write(activeDamageText, engine::FormatNumber(d, "F2") + Localization::clickDamage + " <color=green>(+" +
                                engine::FormatNumber(d * static_cast<double>(activeIncrease), "F2") +
                                ")<color=green>");
    SetEquippedFalse();
    setCursorsZero();
    Write(currentlyEquippedText, Localization::equippedNONE);
    // Must be lowered here: SetEquippedFalse has raised cursorsPriceChanged again, so a flag left
    // up would repeat this branch and unequip the player's cursor on every frame.
    resetClickDamage = false;
}
