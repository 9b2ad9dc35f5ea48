// items/ShopItem.h — the 13 items of the shop as one table over their class-wide fields: what a
// purchase costs and how the price grows, what a level costs in gems, and the values a level
// raises, with the value each takes when a new run starts after a prestige.
#pragma once
#include <array>
#include <span>
#include <string>
#include <utility>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UiGraphic.h"
#include "shell/AudioManager.h"

// The skill-tree item bonus a value gets when a run starts after a prestige.
enum class RunBonus {
    None,           // the new-game value
    Whole,          // + SkillTree.wholeNumberIncrement
    OneDecimal,     // + SkillTree.oneDecimalNumberIncrement
    TwoDecimal,     // + SkillTree.twoDecimalNumberIncrement
    TwoDecimalBag,  // + SkillTree.twoDecimalNumberIncrement + SkillTree.skillTreeTreasure6TreasureBag
};

// One value that a level raises by its increment.
struct ShopLevelValue {
    float* value = nullptr;
    const float* increment = nullptr;
    float newGame = 0;
    RunBonus prestige = RunBonus::None;
};

struct ShopItem {
    int number;        // 1 to 17 in shop order (the late items are not in this table)
    const char* name;  // for warnings
    // Purchase: the live price and how it grows, widened from single precision where the game
    // keeps single-precision constants.
    double* livePrice;
    double startPrice;
    double factor;
    const char* livePriceField;
    float* legacyPrice;
    int* boughtFirstTime;
    int* count;  // the inventory count a purchase raises; none for the mini chest
    // Levelling.
    int* level;
    int* gems;
    int* gemPrice;
    int gemStart;
    int gemStep;
    const char* gemPriceField;
    // The relic's second gem kind.
    int* gems2;
    int* gemPrice2;
    int gemStart2;
    const char* gemPrice2Field;
    std::array<ShopLevelValue, 3> values;
    int statsPerLevel;  // levels counted in Stats.itemsUpgraded
    bool* marker;       // the exclamation-marker guard; none for the lock pick
};

namespace shop {

// Indexes into the catalogue.
enum Item {
    kLockPick,
    kHammer,
    kLootPotion,
    kDamagePotion,
    kXPPotion,
    kGoldenTouch,
    kMiniChest,
    kKey,
    kTreasureBag,
    kScroll,
    kGauntlet,
    kElixir,
    kRelic,
    kItemCount
};

std::span<const ShopItem> Catalogue();
const ShopItem& Row(Item item);

// The mini chest's spawn interval never goes below this many seconds.
constexpr int kShortestMiniChestInterval = 60;
constexpr int kMiniChestIntervalAtStart = 300;

// What the shop's and the inventory's views do to their parts, each a no-op on a part the scene
// does not have.
inline bool SoundOn() {
    return AudioManager::audioMuted == 1;
}
// A label is written only when its text changes (the per-frame steps write the same lines
// frame after frame).
inline void Write(engine::Label* label, std::string text) {
    if (label && label->text() != text) label->SetText(std::move(text));
}
// A colour is written only where the label shows another one: the shop's per-frame price colours
// write nothing in a frame in which no price turns.
inline void Paint(engine::Label* label, engine::Color c) {
    if (label && label->color() != c) label->SetColor(c);
}

}  // namespace shop
