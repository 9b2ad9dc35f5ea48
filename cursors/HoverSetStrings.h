// cursors/HoverSetStrings.h — the stat lines of the cursor cards, in their base form and, while
// the pointer is over a cursor's level-up button, in the form that shows what a level adds. It sits
// on the 42 buttons of the cursor panel; the panel copies the lines into the cards.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "cursors/CursorCatalogue.h"
#include "engine/Component.h"

class HoverSetStrings : public engine::Component {
public:
    // The 66 stat lines, empty until first built, by their own names.
    static inline std::array<std::string, 66> lines{};
    static inline std::string& cursor1ActiveText = lines[0];
    static inline std::string& cursor2PassiveText = lines[1];
    static inline std::string& cursor3CritChance = lines[2];
    static inline std::string& cursor3CritDamage = lines[3];
    static inline std::string& cursor4ActiveText = lines[4];
    static inline std::string& cursor4PassiveText = lines[5];
    static inline std::string& cursor5ActiveText = lines[6];
    static inline std::string& cursor5CritChanceText = lines[7];
    static inline std::string& cursor5CritDamageText = lines[8];
    static inline std::string& cursor6PassiveText = lines[9];
    static inline std::string& cursor6ActiveText = lines[10];
    static inline std::string& cursor6CritChanceText = lines[11];
    static inline std::string& cursor6CritDamageText = lines[12];
    static inline std::string& cursor7ActiveText = lines[13];
    static inline std::string& cursor7CritChanceText = lines[14];
    static inline std::string& cursor7CritDamageText = lines[15];
    static inline std::string& cursor8ActiveText = lines[16];
    static inline std::string& cursor8PassiveText = lines[17];
    static inline std::string& cursor8CritChanceText = lines[18];
    static inline std::string& cursor8CritDamageText = lines[19];
    static inline std::string& cursor9ActiveText = lines[20];
    static inline std::string& cursor9PassiveText = lines[21];
    static inline std::string& cursor10PassiveText = lines[22];
    static inline std::string& cursor11ActiveText = lines[23];
    static inline std::string& cursor11CritChanceText = lines[24];
    static inline std::string& cursor11CritDamageText = lines[25];
    static inline std::string& cursor12ActiveText = lines[26];
    static inline std::string& cursor12PassiveText = lines[27];
    static inline std::string& cursor12CritChanceText = lines[28];
    static inline std::string& cursor12CritDamageText = lines[29];
    static inline std::string& cursor13ActiveText = lines[30];
    static inline std::string& cursor13PassiveText = lines[31];
    static inline std::string& cursor13CritChanceText = lines[32];
    static inline std::string& cursor13CritDamageText = lines[33];
    static inline std::string& cursor14ActiveText = lines[34];
    static inline std::string& cursor14PassiveText = lines[35];
    static inline std::string& cursor14CritChanceText = lines[36];
    static inline std::string& cursor14CritDamageText = lines[37];
    static inline std::string& cursor15ActiveText = lines[38];
    static inline std::string& cursor15PassiveText = lines[39];
    static inline std::string& cursor15CritChanceText = lines[40];
    static inline std::string& cursor15CritDamageText = lines[41];
    static inline std::string& cursor16ActiveText = lines[42];
    static inline std::string& cursor16PassiveText = lines[43];
    static inline std::string& cursor16CritChanceText = lines[44];
    static inline std::string& cursor16CritDamageText = lines[45];
    static inline std::string& cursor17ActiveText = lines[46];
    static inline std::string& cursor17PassiveText = lines[47];
    static inline std::string& cursor17CritChanceText = lines[48];
    static inline std::string& cursor17CritDamageText = lines[49];
    static inline std::string& cursor18ActiveText = lines[50];
    static inline std::string& cursor18PassiveText = lines[51];
    static inline std::string& cursor18CritChanceText = lines[52];
    static inline std::string& cursor18CritDamageText = lines[53];
    static inline std::string& cursor19ActiveText = lines[54];
    static inline std::string& cursor19PassiveText = lines[55];
    static inline std::string& cursor19CritChanceText = lines[56];
    static inline std::string& cursor19CritDamageText = lines[57];
    static inline std::string& cursor20ActiveText = lines[58];
    static inline std::string& cursor20PassiveText = lines[59];
    static inline std::string& cursor20CritChanceText = lines[60];
    static inline std::string& cursor20CritDamageText = lines[61];
    static inline std::string& cursor21ActiveText = lines[62];
    static inline std::string& cursor21PassiveText = lines[63];
    static inline std::string& cursor21CritChanceText = lines[64];
    static inline std::string& cursor21CritDamageText = lines[65];

    // Raised by every cursor level: the flagged cursors' lines are rebuilt at the next frame.
    static inline bool boughtUpgrade = false;

    // The line of a cursor's stat, or null when the cursor does not carry it.
    static std::string* Line(int cursor, CursorStat stat);
    // Every line of the cursor, in the base form or in the form that shows the next level's gain.
    static void BuildLines(int cursor, bool upgradeForm);
    // One line's text.
    static std::string LineText(CursorStat stat, float value, float increment, bool upgradeForm);

protected:
    void Start() override;
    void Update() override;
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;
};
