// cursors/HoverSetStrings.cpp — the stat lines of the cursor cards: built when the pointer comes
// over or leaves a cursor's buttons on the desktop, and after a level or a phone tooltip asks.
#include "cursors/HoverSetStrings.h"

#include <string>

#include "core/ClickPower.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "localization/Localization.h"
#include "shell/PlaceMobileButtons.h"

namespace {

// Builds the text of the cursors' stat lines and keeps it in the static array lines, which all
// HoverSetStrings components share. BuildLines reads a cursor's catalogue entry, has LineText
// format each stat it carries and stores the result where Line points. Row i of kLines describes
// lines[i], so the order of the rows must match the references bound in the header. The pointer
// handlers build lines at once and raise flags in ClickPower, while Update waits for boughtUpgrade
// and then builds only the cursors marked in cursorHoverChange. Cursor numbers start at 1, the
// flag arrays at 0.
struct LineRow {
    int cursor;
    CursorStat stat;
    const char* name;
};

// The lines in declaration order.
// clang-format off
constexpr std::array<LineRow, 66> kLines{{
    {1, CursorStat::Active, "cursor1ActiveText"},
    {2, CursorStat::Passive, "cursor2PassiveText"},
    {3, CursorStat::CritChance, "cursor3CritChance"},
    {3, CursorStat::CritDamage, "cursor3CritDamage"},
    {4, CursorStat::Active, "cursor4ActiveText"},
    {4, CursorStat::Passive, "cursor4PassiveText"},
    {5, CursorStat::Active, "cursor5ActiveText"},
    {5, CursorStat::CritChance, "cursor5CritChanceText"},
    {5, CursorStat::CritDamage, "cursor5CritDamageText"},
    {6, CursorStat::Passive, "cursor6PassiveText"},
    {6, CursorStat::Active, "cursor6ActiveText"},
    {6, CursorStat::CritChance, "cursor6CritChanceText"},
    {6, CursorStat::CritDamage, "cursor6CritDamageText"},
    {7, CursorStat::Active, "cursor7ActiveText"},
    {7, CursorStat::CritChance, "cursor7CritChanceText"},
    {7, CursorStat::CritDamage, "cursor7CritDamageText"},
    {8, CursorStat::Active, "cursor8ActiveText"},
    {8, CursorStat::Passive, "cursor8PassiveText"},
    {8, CursorStat::CritChance, "cursor8CritChanceText"},
    {8, CursorStat::CritDamage, "cursor8CritDamageText"},
    {9, CursorStat::Active, "cursor9ActiveText"},
    {9, CursorStat::Passive, "cursor9PassiveText"},
    {10, CursorStat::Passive, "cursor10PassiveText"},
    {11, CursorStat::Active, "cursor11ActiveText"},
    {11, CursorStat::CritChance, "cursor11CritChanceText"},
    {11, CursorStat::CritDamage, "cursor11CritDamageText"},
    {12, CursorStat::Active, "cursor12ActiveText"},
    {12, CursorStat::Passive, "cursor12PassiveText"},
    {12, CursorStat::CritChance, "cursor12CritChanceText"},
    {12, CursorStat::CritDamage, "cursor12CritDamageText"},
    {13, CursorStat::Active, "cursor13ActiveText"},
    {13, CursorStat::Passive, "cursor13PassiveText"},
    {13, CursorStat::CritChance, "cursor13CritChanceText"},
    {13, CursorStat::CritDamage, "cursor13CritDamageText"},
    {14, CursorStat::Active, "cursor14ActiveText"},
    {14, CursorStat::Passive, "cursor14PassiveText"},
    {14, CursorStat::CritChance, "cursor14CritChanceText"},
    {14, CursorStat::CritDamage, "cursor14CritDamageText"},
    {15, CursorStat::Active, "cursor15ActiveText"},
    {15, CursorStat::Passive, "cursor15PassiveText"},
    {15, CursorStat::CritChance, "cursor15CritChanceText"},
    {15, CursorStat::CritDamage, "cursor15CritDamageText"},
    {16, CursorStat::Active, "cursor16ActiveText"},
    {16, CursorStat::Passive, "cursor16PassiveText"},
    {16, CursorStat::CritChance, "cursor16CritChanceText"},
    {16, CursorStat::CritDamage, "cursor16CritDamageText"},
    {17, CursorStat::Active, "cursor17ActiveText"},
    {17, CursorStat::Passive, "cursor17PassiveText"},
    {17, CursorStat::CritChance, "cursor17CritChanceText"},
    {17, CursorStat::CritDamage, "cursor17CritDamageText"},
    {18, CursorStat::Active, "cursor18ActiveText"},
    {18, CursorStat::Passive, "cursor18PassiveText"},
    {18, CursorStat::CritChance, "cursor18CritChanceText"},
    {18, CursorStat::CritDamage, "cursor18CritDamageText"},
    {19, CursorStat::Active, "cursor19ActiveText"},
    {19, CursorStat::Passive, "cursor19PassiveText"},
    {19, CursorStat::CritChance, "cursor19CritChanceText"},
    {19, CursorStat::CritDamage, "cursor19CritDamageText"},
    {20, CursorStat::Active, "cursor20ActiveText"},
    {20, CursorStat::Passive, "cursor20PassiveText"},
    {20, CursorStat::CritChance, "cursor20CritChanceText"},
    {20, CursorStat::CritDamage, "cursor20CritDamageText"},
    {21, CursorStat::Active, "cursor21ActiveText"},
    {21, CursorStat::Passive, "cursor21PassiveText"},
    {21, CursorStat::CritChance, "cursor21CritChanceText"},
    {21, CursorStat::CritDamage, "cursor21CritDamageText"}
}};
// clang-format on

}  // namespace

// Lists the named lines, the whole array and the flag under their member names. The named entries
// are references into lines, so a write through cursor4ActiveText, for example, also changes
// lines[4].
static const engine::FieldTable kFields{"HoverSetStrings",
                                        {BRINDLE_FIELD(HoverSetStrings, cursor1ActiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor2PassiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor3CritChance),
                                         BRINDLE_FIELD(HoverSetStrings, cursor3CritDamage),
                                         BRINDLE_FIELD(HoverSetStrings, cursor4ActiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor4PassiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor5ActiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor5CritChanceText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor5CritDamageText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor6PassiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor6ActiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor6CritChanceText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor6CritDamageText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor7ActiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor7CritChanceText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor7CritDamageText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor8ActiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor8PassiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor8CritChanceText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor8CritDamageText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor9ActiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor9PassiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor10PassiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor11ActiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor11CritChanceText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor11CritDamageText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor12ActiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor12PassiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor12CritChanceText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor12CritDamageText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor13ActiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor13PassiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor13CritChanceText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor13CritDamageText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor14ActiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor14PassiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor14CritChanceText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor14CritDamageText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor15ActiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor15PassiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor15CritChanceText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor15CritDamageText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor16ActiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor16PassiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor16CritChanceText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor16CritDamageText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor17ActiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor17PassiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor17CritChanceText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor17CritDamageText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor18ActiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor18PassiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor18CritChanceText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor18CritDamageText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor19ActiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor19PassiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor19CritChanceText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor19CritDamageText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor20ActiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor20PassiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor20CritChanceText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor20CritDamageText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor21ActiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor21PassiveText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor21CritChanceText),
                                         BRINDLE_FIELD(HoverSetStrings, cursor21CritDamageText),
                                         BRINDLE_FIELD(HoverSetStrings, lines),
                                         BRINDLE_FIELD(HoverSetStrings, boughtUpgrade)}};

// Searches kLines for the pair and uses the row's index in lines: cursor 6 with Passive matches
// row 9, so the result is &lines[9]. The pointer refers to static storage and stays valid, though
// a later BuildLines may replace the text behind it.
std::string* HoverSetStrings::Line(int cursor, CursorStat stat) {
    for (std::size_t i = 0; i < kLines.size(); ++i)
        if (kLines[i].cursor == cursor && kLines[i].stat == stat) return &lines[i];
    // Cursor 1 with Passive ends here, for example, since its only row is Active.
    return nullptr;
}

// Damage figures show as whole percent (the fraction × 100), crit chance as it is with one decimal.
std::string HoverSetStrings::LineText(CursorStat stat, float value, float increment, bool upgradeForm) {
    // Formats the value and the increment alike, so the gain in brackets has the same scale and
    // decimals as the figure before it. A damage value of 0.25 becomes 25, while a crit chance of
    // 2.5 stays 2.5.
    const auto number = [stat](float v) {
        if (stat == CursorStat::CritChance) return engine::FormatNumber(v, "F1");
        const float percent = v * 100.0f;
        return engine::FormatNumber(percent, "F0");
    };
    // Active is the starting choice, replaced when one of the tests below matches. The suffix is
    // copied into the line as it reads now, so a later change of the localized strings shows only
    // once the line is rebuilt.
    const std::string* suffix = &Localization::activeDamageScring;
    if (stat == CursorStat::Passive) suffix = &Localization::passiveDamageString;
    if (stat == CursorStat::CritChance) suffix = &Localization::critChanceString;
    if (stat == CursorStat::CritDamage) suffix = &Localization::critDamageString;
    // No percent sign is added here, so any unit after the main value has to come from the
    // localized suffix.
    std::string text = "+" + number(value) + *suffix;
    // With a damage value of 0.5 and an increment of 0.05, (+5%) follows the +50 and its suffix.
    if (upgradeForm) text += "<color=green>(+" + number(increment) + "%)<color=green>";
    return text;
}

// Reads the catalogue values as they are now, so it has to run again after they change. A line
// holds one form at a time: a call with upgradeForm false replaces the gain left by an earlier
// call with true.
void HoverSetStrings::BuildLines(int cursor, bool upgradeForm) {
    // Numbers outside the range, such as the 0 that CursorOfButton gives for other names, must not
    // reach the catalogue lookup.
    if (cursor < 1 || cursor > 21) return;
    const CursorDefinition& c = cursors::Cursor(cursor);
    for (int s = 0; s < kCursorStatCount; ++s) {
        // A null value pointer marks a stat the cursor does not carry. A non-null one needs two
        // partners, an increment pointer and a row in kLines for the same pair, because the line
        // below dereferences both without a test.
        if (!c.value[s]) continue;
        const auto stat = static_cast<CursorStat>(s);
        *Line(cursor, stat) = LineText(stat, *c.value[s], *c.increment[s], upgradeForm);
    }
}

// Makes the next Update look for cursors already marked in cursorHoverChange. The flag is static,
// so each component that starts raises it again for all of them.
void HoverSetStrings::Start() {
    boughtUpgrade = true;
}

// The flag is shared, so the first component to update handles every marked cursor and the others
// return at once. Marks set while boughtUpgrade is down wait until it is raised.
void HoverSetStrings::Update() {
    if (!boughtUpgrade) return;
    for (int n = 1; n <= 21; ++n) {
        if (!ClickPower::cursorHoverChange[n - 1]) continue;
        // The line now shows the gain of the next level and keeps it until a base-form build, such
        // as the one in OnPointerExit, replaces it.
        BuildLines(n, true);
        // Without this, each later raise of boughtUpgrade would put this cursor back into the
        // upgrade form.
        ClickPower::cursorHoverChange[n - 1] = false;
    }
    boughtUpgrade = false;
}

namespace {

// "Cursor7" is cursor 7's button, "Cursor7Upgrade" its level-up button; 0 for any other name.
int CursorOfButton(std::string_view name, bool& upgrade) {
    constexpr std::string_view kPrefix = "Cursor";
    constexpr std::string_view kUpgrade = "Upgrade";
    // Set before the first return, so the caller gets a defined value on each path. It can be true
    // beside a result of 0, as for "CursorUpgrade", and means something only when the number is
    // not 0.
    upgrade = false;
    if (!name.starts_with(kPrefix)) return 0;
    name.remove_prefix(kPrefix.size());
    // "Cursor12Upgrade" has become "12Upgrade" by now; cutting the suffix leaves "12", so both
    // kinds of button pass through the same digit check.
    if (name.ends_with(kUpgrade)) {
        upgrade = true;
        name.remove_suffix(kUpgrade.size());
    }
    // Two characters at most keep n below 100 in the loop. Refusing a leading zero leaves one
    // spelling for each cursor, so "Cursor07" gives 0.
    if (name.empty() || name.size() > 2 || name[0] == '0') return 0;
    int n = 0;
    for (char ch : name) {
        if (ch < '0' || ch > '9') return 0;
        n = n * 10 + (ch - '0');
    }
    // Two digits can still go past the last cursor: "Cursor22" gives 0.
    return n >= 1 && n <= 21 ? n : 0;
}

}  // namespace

void HoverSetStrings::OnPointerEnter(const engine::PointerEvent& e) {
    if (PlaceMobileButtons::isMobile) return;
    bool upgrade = false;
    // The name comes from the object in the event, not from the component's own object. A null
    // object counts as no button, so nothing is built for it.
    const int n = e.pointerEnter ? CursorOfButton(e.pointerEnter->name(), upgrade) : 0;
    if (n != 0) {
        BuildLines(n, upgrade);
        // Cursor 7 is flag 6 here.
        ClickPower::cursorChange[n - 1] = true;
    }
    // Raised even when the name matched no button, unlike the flag above.
    ClickPower::cursorsPriceChanged = true;
}

void HoverSetStrings::OnPointerExit(const engine::PointerEvent& /*e*/) {
    if (PlaceMobileButtons::isMobile) return;
    ClickPower::cursorsPriceChanged = true;
    // The event is not consulted, so all cursors return to the base form; whichever one showed a
    // gain loses it, and lines not built before are filled in.
    for (int n = 1; n <= 21; ++n) BuildLines(n, false);
    // Every cursor was just rebuilt, so every flag goes up, not only that of the button left.
    ClickPower::cursorChange.fill(true);
}
