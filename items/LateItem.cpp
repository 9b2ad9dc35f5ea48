// items/LateItem.cpp — the late items' table, their price mend and their run reset.
#include "items/LateItem.h"

#include <array>

#include "core/UpdateGame.h"
#include "items/ItemPrices.h"
#include "prestige/SkillTree.h"
#include "treasures/RareDropsCollected.h"

namespace lateitems {
namespace {

using U = UpdateGame;
using G = RareDropsCollected;

// clang-format off
constexpr std::array<LateItem, kItemCount> kCatalogue{{
    {10, "barrel of gold", &U::barrelBuyPriceDouble, 6.5e10, 1.0, "barrelBuyPriceDouble",
     &U::barrelBoughtFirstTime, nullptr,
     &U::barrelLevel, &G::RedGemCount, &U::barrelGemPrice, 1, 9, "barrelGemPrice", nullptr, nullptr, 0, nullptr},
    {12, "mimic chest", &U::mimicChestBuyPriceDouble, 4.8e16, 3.9000000953674316, "mimicChestBuyPriceDouble",
     &U::mimicChestBoughtFirstTime, nullptr,
     &U::mimicChestLevel, &G::violetCrystalCount, &U::mimicChestGemPrice, 1, 4, "mimicChestGemPrice", nullptr, nullptr, 0, nullptr},
    {16, "treasure potion", &U::treasurePotionBuyPriceDouble, double(6.9e37f), 4.0, "treasurePotionBuyPriceDouble",
     &U::treasurePotionBoughtFirstTime, &U::treasurePotionCount,
     &U::treasurePotionLevel, &G::astraliumCount, &U::treasurePotionGemPrice, 3, 8, "treasurePotionGemPrice",
     &G::elysiumPrismCount, &U::treasurePotionGemPrice2, 3, "treasurePotionGemPrice2"},
    {17, "knife", &U::knifeBuyPriceDouble, 2.5e46, 5.0, "knifeBuyPriceDouble",
     &U::knifeBoughtFirstTime, &U::knifeCount,
     &U::knifeLevel, &G::chronolithShardCount, &U::knifeGemPrice, 3, 12, "knifeGemPrice",
     &G::sideriumEssenceCount, &U::knifeGemPrice2, 3, "knifeGemPrice2"},
}};
// clang-format on

}  // namespace

// The table is a constant with static storage, so the span stays valid for the whole program. Its
// rows are read-only, but their pointers lead to live game fields that can be written.
std::span<const LateItem> Catalogue() {
    return kCatalogue;
}

const LateItem& Row(Item item) {
    // The enum value is the row index and is not checked: kKnife is 3 and gives the fourth row,
    // whose shop number 17 plays no part here. kItemCount is not a valid argument.
    return kCatalogue[static_cast<std::size_t>(item)];
}

// Looks at gems only; the live price is not compared with anything here.
bool Affordable(const LateItem& item) {
    return itemprices::GemsCoverLevel(item);
}

void RepairPrices() {
    itemprices::RepairPrices(Catalogue());
}

void StartNewRunAfterPrestige() {
    // Counts are not part of this reset, so treasurePotionCount and knifeCount keep their values.
    for (const LateItem& item : kCatalogue) itemprices::StartPricesAgain(item);
    U::barrelGoldValue = 1.0f;
    U::barrelOfGoldAmountDouble = 0.0;
    U::knifeDropChance = 0.01f;
    U::treasurePotionDropChance = 0.03f;
    // The bonus is added to a fixed base: with an increment of 2 the knife timer becomes 10 and
    // the potion timer 15. The mimic chest's timer below gets no bonus.
    U::knifeTimer = SkillTree::wholeNumberIncrement + 8;
    U::treasurePotionTimer = SkillTree::wholeNumberIncrement + 13;
    U::mimicChestTimer = 300;
    // The two chances are set as a pair that adds up to 100.
    U::mimicPositiveBuffChance = 25;
    U::mimicNegativeBuffChance = 75;
    U::changeBarrelTexture = true;
    U::changeItemUpdate = true;
}

}  // namespace lateitems
