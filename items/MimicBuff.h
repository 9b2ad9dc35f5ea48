// items/MimicBuff.h — the eleven timed effects a clicked mimic chest gives: six buffs and five
// debuffs, each with its request flag, its duration, the size of its effect, and its icon, hover
// panel and labels in the buff bar.
#pragma once
#include <span>
#include <string>

#include "core/UpdateGame.h"

// How a kind's amount comes about.
enum class MimicAmount {
    GoldSum,    // the gold bonuses' sum over 6
    DamageSum,  // the damage bonuses' sum over 7
    XPSum,      // the experience bonuses' sum over 6
    FloatDraw,  // a float draw from 0.4 to 1, made by the pop-up
    IntDraw,    // 1 or 2, drawn by the pop-up
    Flag,       // no amount: a flag stands while the effect runs
};

struct MimicBuffKind {
    bool* request;
    bool friendly;
    float* duration;
    float shortest;
    float longest;
    MimicAmount rule;
    float* floatAmount;
    int* intAmount;
    bool* flag;  // the gold-coin and rare-treasure buffs' flag
    // Its start and end also ask the damage panels or the loot spawner's gem chances to follow.
    bool refreshesDamage;
    bool refreshesDropChances;
    // The buff bar: scene names and the component's references.
    const char* iconName;
    const char* hoverName;
    const char* amountLabelName;  // none for the rare-treasure buff
    const char* timerLabelName;
    engine::Object* UpdateGame::*icon;
    engine::Object* UpdateGame::*hover;
    engine::Label* UpdateGame::*amountLabel;
    engine::Label* UpdateGame::*timerLabel;
    engine::SequenceHandle UpdateGame::*handle;
};

namespace mimicbuffs {

enum Kind {
    kGoldBuff,
    kDamageBuff,
    kXPBuff,
    kTreasureDropBuff,
    kGoldCoinBuff,
    kRareTreasureBuff,
    kGoldDebuff,
    kDamageDebuff,
    kXPDebuff,
    kTreasureDropDebuff,
    kGoldCoinDebuff,
    kKindCount
};

// In the order requests are served.
std::span<const MimicBuffKind> Kinds();
const MimicBuffKind& Row(Kind kind);

// The three sums of bonuses the proportional amounts come from, in single precision in their
// written order. The pop-up's percentages add the elixir's term (and the damage one always takes
// the active cursor bonus).
float GoldSum(bool withElixir = false);
float DamageSum(bool forPopUp = false);
float XPSum(bool withElixir = false);

// The amount that acts while the kind runs, from the bonuses as they stand.
float ProportionalAmount(Kind kind);
// The pop-up's text of a kind with its amount and duration as drawn.
std::string PopUpText(Kind kind);
// The buff bar's amount label of a running kind; empty for the rare-treasure buff.
std::string AmountText(Kind kind);
// "For the next <green>N<white> seconds".
std::string TimerText(float secondsLeft);

}  // namespace mimicbuffs
