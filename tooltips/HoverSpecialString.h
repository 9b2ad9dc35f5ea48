// tooltips/HoverSpecialString.h — the item tooltip lines of the 17 shop items, their writers and
// the two requests that rebuild them after a purchase or a level.
//
// On a desktop the component sits on every buy, upgrade and inventory-icon control: entering one
// writes that item's lines in the control's form, leaving one writes every item's purchase form
// back. On a phone the pointer does nothing here and only the requests write the lines.
#pragma once
#include <string>

#include "engine/Component.h"

class HoverSpecialString : public engine::Component {
public:
    // The item tooltip lines, copied into the shop's and the item screen's labels; empty until
    // first written.
    static inline std::string lockPickOpenChanceText;
    static inline std::string lockPickDropChanceText;
    static inline std::string lockPickPurchaseText;
    static inline std::string hammerDamageText;
    static inline std::string hammerDropChanceText;
    static inline std::string hammerPurchaseText;
    static inline std::string keyRareDropChanceText;
    static inline std::string keyDropChanceText;
    static inline std::string keyPurchaseText;
    static inline std::string goldenTouchTimerText;
    static inline std::string goldenTouchDropChance;
    static inline std::string goldenTouchPurchaseText;
    static inline std::string treasureChestDropChanceText;
    static inline std::string treasureBagPurchaseText;
    static inline std::string XPPotionDropChanceText;
    static inline std::string xpPotionBuffText;
    static inline std::string XPPotionPurchaseText;
    static inline std::string damagePotionDropChanceText;
    static inline std::string damagePotionBuffText;
    static inline std::string damagePotionPurchaseText;
    static inline std::string lootPotiontDropChanceText;
    static inline std::string lootpotionBuffText;
    static inline std::string lootPotionPurchaseText;
    static inline std::string miniChestTimerText;
    static inline std::string miniChestPriceText;
    static inline std::string elixirInfo;
    static inline std::string elixirDropChance;
    static inline std::string elixirPurchase;
    static inline std::string scrollInfo;
    static inline std::string scrollDropChance;
    static inline std::string scrollPurchase;
    static inline std::string gauntletInfo;
    static inline std::string gauntletDropChance;
    static inline std::string gauntletPurchase;
    static inline std::string relicInfo;  // written by the leave and refresh writers, shown by no label
    static inline std::string relicDropChance;
    static inline std::string relicPurchase;
    static inline std::string bringBackCursor;
    static inline std::string knifeInfo;
    static inline std::string knifeDropChance;
    static inline std::string KnifePurhcase;
    static inline std::string treasurePotionInfo;
    static inline std::string treasurePotionDropChance;
    static inline std::string treasurePotionPurchase;
    static inline std::string barrelInfo;
    static inline std::string mimicChestInfo;
    static inline std::string mimicChestPurchase;
    static inline std::string mimicChestTimer;

    // Requests: a purchase asks for the price lines, a level for the upgrade lines.
    static inline bool hoverPriceChange = false;
    static inline bool hoverSpecialChance = false;

    // Writes every item's lines in the form the shop's frames show before any control is entered,
    // so that no frame opens blank: the purchase form on the desktop (as leaving a control writes
    // it), the upgrade form on the phone (as opening a tap tooltip writes it). The shop calls it
    // when it starts, once the stored language is applied.
    static void WriteFrameLines();

    // Writes the entered control's item lines in the active language.
    void OnPointerEnter(const engine::PointerEvent& e) override;
    // Writes the purchase form of every item back.
    void OnPointerExit(const engine::PointerEvent& e) override;

protected:
    // Serves the price request, then the upgrade request.
    void Update() override;
};
