// tooltips/HoverSpecialString.h — the item tooltip lines and the two requests that rebuild them
// after a purchase or a level.
#pragma once
#include <string>

#include "engine/Component.h"

class HoverSpecialString : public engine::Component {
public:
    // The item tooltip lines, copied into the shop's and the item screen's labels.
    static inline std::string lockPickOpenChanceText, lockPickDropChanceText, lockPickPurchaseText;
    static inline std::string hammerDamageText, hammerDropChanceText, hammerPurchaseText;
    static inline std::string keyRareDropChanceText, keyDropChanceText, keyPurchaseText;
    static inline std::string goldenTouchTimerText, goldenTouchDropChance, goldenTouchPurchaseText;
    static inline std::string treasureChestDropChanceText, treasureBagPurchaseText;
    static inline std::string XPPotionDropChanceText, xpPotionBuffText, XPPotionPurchaseText;
    static inline std::string damagePotionDropChanceText, damagePotionBuffText, damagePotionPurchaseText;
    static inline std::string lootPotiontDropChanceText, lootpotionBuffText, lootPotionPurchaseText;
    static inline std::string miniChestTimerText, miniChestPriceText;
    static inline std::string elixirInfo, elixirDropChance, elixirPurchase;
    static inline std::string scrollInfo, scrollDropChance, scrollPurchase;
    static inline std::string gauntletInfo, gauntletDropChance, gauntletPurchase;
    static inline std::string relicDropChance, relicPurchase;
    static inline std::string bringBackCursor;
    static inline std::string knifeInfo, knifeDropChance, KnifePurhcase;
    static inline std::string treasurePotionInfo, treasurePotionDropChance, treasurePotionPurchase;
    static inline std::string barrelInfo, mimicChestInfo, mimicChestPurchase, mimicChestTimer;

    // Requests: a purchase asks for the price lines, a level for the upgrade lines.
    static inline bool hoverPriceChange = false;
    static inline bool hoverSpecialChance = false;

protected:
    void Update() override;
};
