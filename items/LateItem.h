// items/LateItem.h — the four late shop items (barrel of gold, mimic chest, treasure potion and
// the knife the player knows as the enchanted hammer) as one table over UpdateGame's fields:
// what a purchase costs and how the price grows, and what a level costs in gems.
#pragma once
#include <span>

struct LateItem {
    int number;        // the item's place in the shop order
    const char* name;  // for warnings
    double* livePrice;
    double startPrice;
    double factor;  // 1 for the barrel, whose price never changes
    const char* livePriceField;
    int* boughtFirstTime;
    int* count;  // the inventory count a purchase raises; none for the barrel and the mimic chest
    int* level;
    int* gems;
    int* gemPrice;
    int gemStart;
    int gemStep;
    const char* gemPriceField;
    // The second gem kind of the treasure potion and the knife.
    int* gems2;
    int* gemPrice2;
    int gemStart2;
    const char* gemPrice2Field;
};

namespace lateitems {

enum Item { kBarrel, kMimicChest, kTreasurePotion, kKnife, kItemCount };

std::span<const LateItem> Catalogue();
const LateItem& Row(Item item);

// The mimic chest's interval never goes below this many seconds.
constexpr int kShortestMimicInterval = 60;

// Every gem count of the row covers its gem price.
bool Affordable(const LateItem& item);

// Puts back the start value of every live price that is not a positive finite number and of every
// gem price below its start, with a warning naming the field.
void RepairPrices();

// The late items' share of a new run after a prestige: start prices and values, the whole-number
// bonus on the two timers, bought flags 0, levels 1, an empty barrel; the increments stay.
void StartNewRunAfterPrestige();

}  // namespace lateitems
