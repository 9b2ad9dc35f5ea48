// localization/Captions.h — the words of the game's own controls that no label-table row names:
// the skill tree's opener and leave buttons, the exit screen's answers, the phone's info buttons,
// the lock pick's and key's notices, the barrel's pop-up, the auto-buy hint and switch, the phone's
// buy mode and the buy button of an upgrade's frame. Each language
// gives every caption its words and the font they are drawn in; the language switch writes them
// with the label table, so they follow every switch.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "localization/LabelTable.h"

enum class Caption : std::uint8_t {
    SkillTree,        // opens the skill tree to look at it
    Exit,             // leaves the skill tree
    Stay,             // the exit screen: stay in the skill tree
    Leave,            // the exit screen: go back to opening chests
    Undo,             // the exit screen: take the picked items back
    Info,             // a phone info button that opens its tooltip
    Chest,            // a phone info button still locked: the word before the chest's number
    LockPickBroke,    // the notice when the lock pick breaks
    LockPickRefused,  // the notice when a lock pick is used on a locked chest
    KeyRefused,       // the notice when a key is used on a locked chest
    BarrelTitle,      // the barrel's pop-up title
    Collect,          // collects the barrel's gold
    AutoBuyHint,      // what the auto-buy switch does
    On,               // the phone's auto-buy switch: on
    Off,              // the phone's auto-buy switch: off
    PurchasingMax,    // the phone's buy mode: the most the gold pays for
    Purchasing1X,     // the phone's buy mode: one at a time
    Buy,              // a skill-tree upgrade's frame on the phone: buys the upgrade
};
inline constexpr std::size_t kCaptionCount = 19;

// One caption of one language: its words, its font and, where the language needs it, a size.
// No font (or no size) draws the words as the scene gave the label.
struct CaptionWords {
    const char* text = nullptr;
    FontField font = nullptr;
    std::optional<float> size;
};
using CaptionTable = std::array<CaptionWords, kCaptionCount>;

constexpr std::size_t CaptionIndex(Caption caption) {
    return static_cast<std::size_t>(caption);
}

// Gives a caption its words and font in a language's table.
constexpr void SetCaption(CaptionTable& table, Caption caption, const char* text, FontField font = nullptr) {
    table[CaptionIndex(caption)].text = text;
    table[CaptionIndex(caption)].font = font;
}
