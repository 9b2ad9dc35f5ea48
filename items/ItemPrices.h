// items/ItemPrices.h — what the shop's two item tables (ShopItem, LateItem) do alike with a row's
// prices: whether the gems cover a level, paying for one, starting the prices of a new run, and
// mending prices a bad save left behind. A row has a live price with its start value and field
// name, a bought flag, a level, and one or two gem kinds, each with its price, the price's start
// value and field name and the step a level adds (the second kind's pointers are null on rows
// with one gem kind).
#pragma once

#include <cmath>
#include <span>
#include <string>

#include "engine/Fields.h"
#include "engine/Log.h"

namespace itemprices {

// Every gem count of the row covers its gem price.
template <class Row>
bool GemsCoverLevel(const Row& item) {
    if (*item.gems < *item.gemPrice) return false;
    return !item.gems2 || *item.gems2 >= *item.gemPrice2;
}

// Takes a level's gems and raises the gem prices by the row's step.
template <class Row>
void PayLevelGems(const Row& item) {
    *item.gems -= *item.gemPrice;
    *item.gemPrice += item.gemStep;
    if (item.gems2) {
        *item.gems2 -= *item.gemPrice2;
        *item.gemPrice2 += item.gemStep;
    }
}

// A new run's prices: the start price and gem prices, not bought, level 1.
template <class Row>
void StartPricesAgain(const Row& item) {
    *item.livePrice = item.startPrice;
    *item.boughtFirstTime = 0;
    *item.level = 1;
    *item.gemPrice = item.gemStart;
    if (item.gemPrice2) *item.gemPrice2 = item.gemStart2;
}

// Puts back the start value of every live price that is not a positive finite number and of every
// gem price below its start, with a warning naming the field.
template <class Row>
void RepairPrices(std::span<const Row> rows) {
    const auto mendGems = [](int* gemPrice, int start, const char* field) {
        if (!gemPrice || *gemPrice >= start) return;
        engine::LogWarning(std::string("Shop gem price ") + field + " is below its start (" +
                           std::to_string(*gemPrice) + ") and starts again at " + std::to_string(start));
        *gemPrice = start;
    };
    for (const Row& item : rows) {
        const double price = *item.livePrice;
        if (!std::isfinite(price) || !(price > 0)) {
            engine::LogWarning(std::string("Shop price ") + item.livePriceField +
                               " is not a positive number (" + engine::fields::ToText(price) +
                               ") and starts again at " + engine::fields::ToText(item.startPrice));
            *item.livePrice = item.startPrice;
        }
        mendGems(item.gemPrice, item.gemStart, item.gemPriceField);
        mendGems(item.gemPrice2, item.gemStart2, item.gemPrice2Field);
    }
}

}  // namespace itemprices
