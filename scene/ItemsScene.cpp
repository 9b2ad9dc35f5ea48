// scene/ItemsScene.cpp — the scene objects of the shop, the inventory and the buffs.
//
// Index: the shop's item rows · the shop panel · the items bar's icons.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "core/UpdateGame.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "items/ItemHandles.h"
#include "items/LateItem.h"
#include "items/MimicBuff.h"
#include "items/ShopItem.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "loot/ScreenPlacement.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"
#include "shell/AudioManager.h"
#include "shell/HoverEffects.h"
#include "shell/PlaceMobileButtons.h"
#include "shell/UiBehaviours.h"
#include "tooltips/HoverSpecialString.h"
#include "treasures/GemCatalogue.h"

namespace {

using engine::Color;
using engine::Vector2;
using scene::Node;
using scene::SceneBuilder;
using H = HoverSpecialString;

constexpr Color kPanelShade{0.22f, 0.24f, 0.32f, 1};
constexpr Color kCaption{0.12f, 0.13f, 0.18f, 1};
// One tooltip label of a shop row and the line it shows.
struct TooltipRow {
    const char* label;
    const std::string* line;
};

// The scene names of one shop row, in catalogue order. Where a name is also a buy control's, the
// control keeps it and the overlay takes the "Overlay" suffix; where an owned label's name is
// also an items-bar count label's, the shop's takes the "shop" prefix.
struct ShopRowNames {
    const char* title;
    const char* entry;  // the row's object, the one the unlock chain reveals
    const char* buy;
    const char* upgrade;
    const char* price;
    const char* gemPrice;
    const char* gemPrice2;
    const char* level;
    const char* owned;
    const char* overlay;
    const char* buyHandler;
    const char* upgradeHandler;
    TooltipRow tooltips[4];
};

// clang-format off
const ShopRowNames kRows[shop::kItemCount] = {
    {"LOCK PICK", "lockPickEntry", "PurchaseLockPick", "LockPickUpgrade", "lockPickPriceText", "lockPickGemPriceText", nullptr,
     "lockPickLevelText", "lockPickOwnedHoverText", "lockedLockPick", "PurchaseLockPick", "UpgradeLockPick",
     {{"lockPickOpenChanceText", &H::lockPickOpenChanceText}, {"lockPickDropChanceText", &H::lockPickDropChanceText},
      {"lockPickHoverPrice", &H::lockPickPurchaseText}}},
    {"HAMMER", "hammerUpgrade", "LockedHammerUpgrade", "UpgradeHammer", "hammerPriceText", "hammerGemPriceText", nullptr,
     "hammerLevelText", "shopHammerCountText", "lockedHammer", "PurchaseHammer", "UpgradeHammer",
     {{"hammerDamageText", &H::hammerDamageText}, {"hammerDropChanceText", &H::hammerDropChanceText},
      {"hammerHoverPrice", &H::hammerPurchaseText}, {"hammerBringBackCursorText", &H::bringBackCursor}}},
    {"LOOT POTION", "lootPotionLocked", "lockedLootPotion", "upgradeLootPotion", "lootPotionPriceText", "lootPotionGemPriceText", nullptr,
     "lootPotionLevelText", "shopLootPotionCountText", "lockedLootPotionOverlay", "PurchaseLootPotion", "UpgradeLootPotion",
     {{"lootPotionChanceText", &H::lootPotiontDropChanceText}, {"lootPotionHoverPriceText", &H::lootPotionPurchaseText},
      {"lootPotionBuffAndTimerText", &H::lootpotionBuffText}}},
    {"DAMAGE POTION", "damagePotionLocked", "lockedDamagePotion", "upgradeDamagePotion", "damagePotionPriceText", "damagePotionGemPriceText", nullptr,
     "damagePotionLevelText", "shopDamagePotionCountText", "lockedDamagePotionOverlay", "PurchaseDamagePotion", "UpgradeDamagePotion",
     {{"damagePotionChanceText", &H::damagePotionDropChanceText}, {"damagePotionHoverPriceText", &H::damagePotionPurchaseText},
      {"damagePotionBuffAndTimerText", &H::damagePotionBuffText}}},
    {"XP POTION", "XPPotionLocked", "lockedXPPotion", "upgradeXPPotion", "XPPotionPriceText", "XPPotionGemPriceText", nullptr,
     "XPPotionLevelText", "shopXPPotionCountText", "lockedXPPotionOverlay", "PurchaseXPPotion", "UpgradeXPPotion",
     {{"XPPotionChanceText", &H::XPPotionDropChanceText}, {"XPPotionHoverPriceText", &H::XPPotionPurchaseText},
      {"XPPotionBuffAndTimerText", &H::xpPotionBuffText}}},
    {"GOLDEN TOUCH", "goldenTouchUpgrade", "LockedGoldenTouch", "UpgradeGoldenTouch", "goldenTouchPriceText", "goldenTouchGemPriceText", nullptr,
     "goldenTouchLevelText", "goldenTouchCount", "lockedGoldenToutch", "PurchaseGoldenTouch", "UpgradeGoldenTouch",
     {{"goldenTouchTimerText", &H::goldenTouchTimerText}, {"goldenTouchDropChanceText", &H::goldenTouchDropChance},
      {"goldenTouchHoverPrice", &H::goldenTouchPurchaseText}}},
    {"MINI CHEST", "miniChestLocked", "lockedMiniChest", "upgradeMiniChest", "miniChestPriceText", "miniChestGemPriceText", nullptr,
     "miniChestLevelText", nullptr, nullptr, "PurchaseMiniChest", "UpgradeMiniChest",
     {{"miniChestTimerText", &H::miniChestTimerText}, {"miniChestHoverPriceText", &H::miniChestPriceText}}},
    {"KEY", "keyUpgrade", "LockedKey", "UpgradeKey", "keysPriceText", "keyGamePriceText", nullptr,
     "keyLevelText", "keyCountText", "lockedKeys", "PurchaseKey", "UpgradeKey",
     {{"keyRareDropChanceText", &H::keyRareDropChanceText}, {"keyDropChanceText", &H::keyDropChanceText},
      {"keyHoverPrice", &H::keyPurchaseText}}},
    {"TREASURE BAG", "treasureBagLocked", "lockedTreasureBag", "upgradeTreasureBag", "treasureBagPriceText", "treasureBagGemPriceText", nullptr,
     "treasureBagLevelText", "shopTreasureBagCountText", "lockedTreasureBagOverlay", "PurchaseTreasureBag", "UpgradeTreasureBag",
     {{"treasureBagDropChanceText", &H::treasureChestDropChanceText}, {"treasureBagHoverPriceText", &H::treasureBagPurchaseText}}},
    {"SCROLL", "scrollLocked", "lockedScroll", "upgradeScroll", "scrollPriceText", "scrollGemPriceText", nullptr,
     "scrollLevelText", "shopScrollCountText", "lockedScrollOverlay", "PurchaseScroll", "UpgradeScroll",
     {{"scrollBuffText", &H::scrollInfo}, {"scrollHoverPriceText", &H::scrollPurchase}, {"scrollChanceText", &H::scrollDropChance}}},
    {"GAUNTLET", "gauntletLocked", "lockedGauntletOfGreen", "upgradeGauntlet", "gauntletPriceText", "gauntletGemPriceText", nullptr,
     "gauntletLevelText", "shopGauntletCountText", "lockedGauntlet", "PurchaseGauntlet", "UpgradeGauntlet",
     {{"gauntletBuffText", &H::gauntletInfo}, {"gauntletHoverPriceText", &H::gauntletPurchase},
      {"gauntletChanceText", &H::gauntletDropChance}}},
    {"MAGICAL ELIXIR", "elixirLocked", "lockedMagicalElixir", "upgradeMagicalElixir", "elixirPriceText", "elixirGemPriceText", nullptr,
     "elixirLevelText", "shopElixirCountText", "lockedElixir", "PurchaseElixir", "UpgradeElixir",
     {{"elixirBuffAndTimerText", &H::elixirInfo}, {"elixirHoverPriceText", &H::elixirPurchase}, {"elixirChanceText", &H::elixirDropChance}}},
    {"ANCIENT RELIC", "relicLocked", "lockedAncientRelic", "upgradeRelic", "relicPriceText", "relicGemPriceText", "relicGemPrice2Text",
     "relicLevelText", "shopRelicCountText", "lockedRelic", "PurchaseRelic", "UpgradeRelic",
     {{"relicHoverPriceText", &H::relicPurchase}, {"relicChanceText", &H::relicDropChance}}},
};
// clang-format on

// The late items' shop entries, revealed by the chain; their rows come with the late items.
struct LateEntry {
    const char* entry;
    const char* title;
    int afterRow;  // the row they follow in the list
};
const LateEntry kLateEntries[] = {{"barrelLocked", "BARREL OF GOLD", shop::kTreasureBag},
                                  {"mimicChestLocked", "MIMIC CHEST", shop::kScroll},
                                  {"treasurePotionLocked", "TREASURE POTION", shop::kRelic},
                                  {"enchantedHammerLocked", "ENCHANTED HAMMER", shop::kRelic}};

// The entries the chain reveals, in the order of the reveal family.
const char* const kRevealOrder[16] = {
    "hammerUpgrade",      "lootPotionLocked", "damagePotionLocked",   "XPPotionLocked",
    "goldenTouchUpgrade", "miniChestLocked",  "keyUpgrade",           "treasureBagLocked",
    "barrelLocked",       "scrollLocked",     "mimicChestLocked",     "gauntletLocked",
    "elixirLocked",       "relicLocked",      "treasurePotionLocked", "enchantedHammerLocked"};

Node Text(Node parent, std::string name, Vector2 at, Vector2 size, float fontSize, std::string text = "",
          Color color = Color::White()) {
    Node n = parent.Child(std::move(name));
    n.Position(at).Size(size);
    n.Label(std::move(text), fontSize, color);
    return n;
}

engine::Label* LabelOf(Node n) {
    return n.object().GetComponent<engine::Label>();
}

Node Control(SceneBuilder& b, Node parent, std::string name, Vector2 at, Vector2 size, std::string handler) {
    Node n = parent.Child(name);
    n.Position(at).Size(size);
    n.Image("button");
    b.BindClick(n.Button(), std::move(handler));
    return n;
}

// The gem kind a level is paid in: the kind whose count the price is held against.
int GemKindPaidFrom(const int* count) {
    for (const GemKind& kind : gems::kCatalogue)
        if (kind.count == count) return kind.number;
    throw scene::MissingSceneReference("the gem kind of a shop item's level price");
}

// A gem price on a level-up button (220 wide): the gem it is paid in, then its digits. One price
// fills the button; two share it, each in its half. The game writes the digits red or green.
// A shop row's two price buttons in one layout: the buy button on the left, the level-up button
// its mirror on the right, and the gold price's line on the buy button.
struct PriceButtons {
    Vector2 levelUpAt;  // the level-up button's middle; the buy button's is across the row's middle
    Vector2 size;
    // A long amount that fills the line ("345.678Дуодцлн", "130.06千京垓秭") keeps clear of the
    // button's light rim, which the art draws 2 pixels wide at any size: in the smallest window
    // the rim and the room a fitted text may take past its line stay outside the line. The line is
    // one row of the price's letters high, so that an amount is written smaller on one row rather
    // than wrapped in two over the rim above and below.
    Vector2 line;
    // The height of a line of words kept to one row ("One Time Purchase").
    float oneRow;

    Vector2 At(float side) const { return {side * levelUpAt.x, levelUpAt.y}; }
};
// The desktop draws its rows smaller than the phone (the list is scaled to its side bar), the
// rim as thick: its line leaves the wider margin in the layout's units.
constexpr PriceButtons kDesktopPriceButtons{{116, -45}, {226, 64}, {200, 40}, 36};
constexpr PriceButtons kPhonePriceButtons{{115, -45}, {220, 64}, {202, 36}, 36};
const PriceButtons& PriceButtonsOf(bool desktop) {
    return desktop ? kDesktopPriceButtons : kPhonePriceButtons;
}

engine::Label* GemPrice(Node upgrade, const char* name, const int* gems, int slot, int slots) {
    // Two prices share the button a little left of its middle: the right one's last figure
    // keeps clear of the button's light rim, by a third of a figure's height more than the rim.
    const float half = slots == 1 ? 0.0f : slot == 0 ? -57.0f : 52.0f;
    const float gemAt = slots == 1 ? -40.0f : half - 37;
    const float gemSize = slots == 1 ? 30.0f : 24.0f;
    const float digitsFrom = gemAt + gemSize / 2 + 4;
    const float digitsTo = slots == 1 ? 98.0f : half + 46;
    upgrade.Child(std::string(name) + "Gem")
        .Position({gemAt, 0})
        .Size({gemSize, gemSize})
        .Image("gem" + std::to_string(GemKindPaidFrom(gems)))
        .SetRaycastTarget(false);
    engine::Label* price =
        LabelOf(Text(upgrade, name, {(digitsFrom + digitsTo) / 2, 0}, {digitsTo - digitsFrom, 60}, 26));
    price->SetAlignment(engine::TextAlignment::Left);
    // Five digits in a half are written a little smaller rather than past the button's edge.
    scene::KeepReadable(*price);
    return price;
}

// An item's name reads at a glance: a long language's name, which its table sizes smaller, is
// drawn as large as the phone draws the names its table sizes at 25 (20 px), or as the desktop's
// captions.
constexpr float kPhoneItemName = 20;
// The desktop's column stands its rows one above the other, where a name the table sizes larger
// than the rest (the mini chest's, at 29) looks like a heading over them: none is drawn larger than
// the size the tables give most of the names.
constexpr float kDesktopItemName = 25;
void KeepNameReadable(Node title, bool desktop) {
    engine::Label& name = *LabelOf(title);
    scene::KeepReadable(name, desktop ? scene::kDesktopCaptionText : kPhoneItemName);
    if (desktop) name.SetLargestSize(kDesktopItemName);
}

// A locked row's padlock badge, in the row's top right corner: small and high enough to leave a
// gap above the info button a phone puts under it.
constexpr Vector2 kRowLockAt{195, 61};
constexpr Vector2 kRowLockSize{42, 42};
// Every row's name, the late items' included, stands in one place: over the row's left, clear of
// the padlock badge in its top right corner.
constexpr Vector2 kTitleAt{-40, 55};
constexpr Vector2 kTitleSize{380, 40};

// A row's level line and its count beside it, over the row's two price buttons. The level line
// starts where the buy button under it does, its letters clear of the row's side.
constexpr Vector2 kLevelAt{-136, 15};
constexpr Vector2 kLevelSize{178, 34};
constexpr Vector2 kOwnedAt{48, 15};
constexpr Vector2 kOwnedSize{186, 34};

// The list's rows, 470 × 170 each: the 13 items and the 4 late items' entries.
constexpr int kListRows = shop::kItemCount + 4;

// The phone shows the rows in two columns in its shop frame. The desktop's side bar is too narrow
// for two columns at a size that reads, so there they stand in one column, drawn twice as large
// as two columns would fit, in a view the player scrolls.
constexpr float kDesktopRowPitch = 180;
constexpr float kDesktopListScale = 0.84f;
constexpr float kDesktopListHeight = kDesktopRowPitch * kListRows;
// The view under the buy-mode row, down to near the bar's foot (the bar is 480 × 780). Its foot
// falls in the fifth row between the level line and the buttons: at rest that row shows its name
// and level, and no sliver of two price buttons with their prices cut away.
constexpr Vector2 kDesktopViewSize{480, 688};
constexpr Vector2 kDesktopViewAt{0, 318 - kDesktopViewSize.y / 2};

Vector2 RowPosition(int slot, bool desktop) {
    if (desktop) return {0, kDesktopListHeight / 2 - 85 - kDesktopRowPitch * static_cast<float>(slot)};
    return {slot % 2 == 0 ? -240.0f : 240.0f, 760.0f - 190.0f * static_cast<float>(slot / 2)};
}

Node ShopRow(SceneBuilder& b, Node list, const ShopRowNames& names, int slot, bool desktop,
             SpecialUpgradesButtons& shop, std::size_t item) {
    const SpecialUpgradesButtons::ItemViewFields& view = SpecialUpgradesButtons::kItemViews[item];
    auto& tooltips = shop.tooltipLabels;
    Node entry = list.Child(names.entry);
    entry.Position(RowPosition(slot, desktop)).Size({470, 170});
    entry.Image("panel", kPanelShade);
    KeepNameReadable(Text(entry, std::string(names.entry) + "Title", kTitleAt, kTitleSize, 28, names.title),
                     desktop);
    // A long language's level line is written smaller rather than wrapped out of its row.
    shop.*view.levelText = LabelOf(Text(entry, names.level, kLevelAt, kLevelSize, 24));
    scene::KeepReadable(*(shop.*view.levelText));
    // A count in the hundreds is written smaller rather than wrapped under its caption.
    if (names.owned) {
        shop.*view.ownedText = LabelOf(Text(entry, names.owned, kOwnedAt, kOwnedSize, 24));
        scene::KeepReadable(*(shop.*view.ownedText));
    }

    const PriceButtons& buttons = PriceButtonsOf(desktop);
    Node buy = Control(b, entry, names.buy, buttons.At(-1), buttons.size,
                       std::string("SpecialUpgradesButtons.") + names.buyHandler);
    shop.*view.priceText = LabelOf(Text(buy, names.price, {0, 0}, buttons.line, 26, "", kCaption));
    scene::KeepReadable(*(shop.*view.priceText));
    Node upgrade = Control(b, entry, names.upgrade, buttons.At(1), buttons.size,
                           std::string("SpecialUpgradesButtons.") + names.upgradeHandler);
    const ShopItem& row = shop::Catalogue()[item];
    const int prices = names.gemPrice2 ? 2 : 1;
    shop.*view.gemPriceText = GemPrice(upgrade, names.gemPrice, row.gems, 0, prices);
    if (names.gemPrice2) shop.*view.gemPrice2Text = GemPrice(upgrade, names.gemPrice2, row.gems2, 1, prices);

    if (names.overlay) {
        Node lock = entry.Child(names.overlay);
        lock.Position(kRowLockAt).Size(kRowLockSize);
        lock.Image("lock").SetRaycastTarget(false);
        shop.*view.lockOverlay = &lock.object();
    }
    // The item's tooltip lines, shown with the row's information.
    Node info = entry.Child(std::string(names.entry) + "Info");
    info.Position({0, 0}).Size({470, 170}).Active(false);
    float y = 60;
    for (const TooltipRow& t : names.tooltips) {
        if (!t.label) break;
        tooltips.push_back({LabelOf(Text(info, t.label, {0, y}, {460, 36}, 22)), t.line});
        y -= 40;
    }
    return entry;
}

// The shop: a list of the 13 items and the late items' entries, the 1X/MAX buttons and their
// label, the mini chest's MAX note and the "+" icon.
void BuildShop(SceneBuilder& b, engine::Scene& scene, const GameSceneOptions& options,
               SpecialUpgradesButtons& shop) {
    engine::Object* frame = options.desktop ? nullptr : scene.FindIncludingInactive("shopFrame");
    engine::Object* bar = scene.FindIncludingInactive("specialUpgradesBar");
    engine::Object* holder = frame ? frame : bar ? bar : scene.Find("Canvas");
    const bool desktop = frame == nullptr;
    Node list = [&] {
        if (!desktop) {
            Node phoneList = b.Child(*holder, "shopList");
            phoneList.Size({960, 1700}).Position({0, -20}).Scale(0.82f);
            return phoneList;
        }
        // The list hangs from the view's top; the view clips it and scrolls it.
        Node view = b.Child(*holder, "shopViewport");
        view.Position(kDesktopViewAt).Size(kDesktopViewSize);
        Node column = view.Child("shopList");
        const float height = kDesktopListHeight * kDesktopListScale;
        column.Size({470, kDesktopListHeight})
            .Position({-8, kDesktopViewSize.y / 2 - 6 - height / 2})
            .Scale(kDesktopListScale);
        return column;
    }();

    int slot = 0;
    for (int i = 0; i < shop::kItemCount; ++i) {
        Node entry = ShopRow(b, list, kRows[i], slot++, desktop, shop, static_cast<std::size_t>(i));
        entry.Active(i == shop::kLockPick);
        for (const LateEntry& late : kLateEntries) {
            if (late.afterRow != i) continue;
            Node lateEntry = list.Child(late.entry);
            lateEntry.Position(RowPosition(slot++, desktop)).Size({470, 170}).Active(false);
            lateEntry.Image("panel", kPanelShade);
            KeepNameReadable(
                Text(lateEntry, std::string(late.entry) + "Title", kTitleAt, kTitleSize, 28, late.title),
                desktop);
        }
    }
    // The price buttons are dark: the game writes their prices in red and green.
    for (int i = 0; i < shop::kItemCount; ++i)
        for (const char* button : {kRows[i].buy, kRows[i].upgrade})
            if (engine::Object* o = scene.FindIncludingInactive(std::string(kRows[i].entry) + "/" + button))
                o->GetComponent<engine::Image>()->SetSprite("priceButton");
    // The late items' lock overlays.
    Node treasurePotionLock =
        b.Child(*scene.FindIncludingInactive("treasurePotionLocked"), "lockedTreasurePotionOverlay");
    treasurePotionLock.Position(kRowLockAt).Size(kRowLockSize);
    treasurePotionLock.Image("lock").SetRaycastTarget(false);
    shop.lockedTreasurePotion = &treasurePotionLock.object();
    Node knifeLock = b.Child(*scene.FindIncludingInactive("enchantedHammerLocked"), "lockedEnchantedHammer");
    knifeLock.Position(kRowLockAt).Size(kRowLockSize);
    knifeLock.Image("lock").SetRaycastTarget(false);
    shop.lockedEnchantedHammer = &knifeLock.object();
    for (std::size_t i = 0; i < SpecialUpgradesButtons::kRevealedEntries.size(); ++i)
        b.Link(shop.*SpecialUpgradesButtons::kRevealedEntries[i], kRevealOrder[i]);

    // The buy-mode selector: its frame, the 1X and MAX buttons and the mode's label. On the phone
    // it fills the frame shown with the shop and the cursors, and the label stands in the right
    // side bar beside it (the phone layout places both).
    engine::Object* modeFrame = frame ? scene.FindIncludingInactive("maxOr1XFrame") : nullptr;
    engine::Object* sideBar = frame ? scene.FindIncludingInactive("rightBar") : nullptr;
    Node modes = b.Child(modeFrame ? *modeFrame : *holder, "shopBuyModes");
    modes.Position(frame ? Vector2{0, 0} : Vector2{0, 360}).Size({460, 70});
    // At rest the desktop's row stays inside the side bar, its arrow at the bar's right end.
    const float shift = frame ? 0 : 55;
    Node face = modes.Child("max1XframeImage");
    face.Position({-130 + shift, 0}).Size({frame ? 340.0f : 330.0f, 72});
    face.Image("panel", kPanelShade).SetRaycastTarget(false);
    // The phone shrinks the buttons to 0.75 and puts them 87 apart: they are built narrow enough.
    const Vector2 buttonSize = frame ? Vector2{110, 44} : Vector2{150, 60};
    Node oneX =
        Control(b, modes, "x1Button", {-210 + shift, 0}, buttonSize, "SpecialUpgradesButtons.Purchase1X");
    Text(oneX, "purchase1XText", {0, 0}, buttonSize - Vector2{10, 4}, 28, "1X", kCaption);
    Node max =
        Control(b, modes, "maxButton", {-50 + shift, 0}, buttonSize, "SpecialUpgradesButtons.PurchaseMax");
    Text(max, "purchaseMaxText", {0, 0}, buttonSize - Vector2{10, 4}, 28, "MAX", kCaption);
    shop.purchase1X = oneX.object().GetComponent<engine::Graphic>();
    shop.purchaseMax = max.object().GetComponent<engine::Graphic>();
    Node holding = Text(sideBar ? Node(*sideBar) : modes, "purchasingMaxText", {150, 0},
                        sideBar ? Vector2{390, 50} : Vector2{240, 56}, 22, "PURCHASING MAX");
    // In the enlarged side bar the label is drawn smaller, so that it fits beside the MAX button.
    if (sideBar) holding.Scale({0.8f, 0.8f, 1});
    // On the phone it stands at the foot of the shop's frame: a script of tall letters (the
    // Japanese bold's) drawn at the tables' 32 would reach past the frame's face.
    if (frame) LabelOf(holding)->SetLargestSize(28);
    holding.Active(frame != nullptr);
    shop.holdingMaxText = &holding.object();

    Node maxMini = Text(Node(*scene.FindIncludingInactive("miniChestLocked")), "maxMiniChestText", {0, 15},
                        {200, 34}, 24, "MAX", Color::Red());
    maxMini.Active(false);
    shop.maxMiniChestText = &maxMini.object();
    b.Link(shop.miniChestGemPicture, "miniChestGemPriceTextGem");
    Node pluss = b.Child(*holder, "plussIcon");
    pluss.Position({0, 0}).Size({60, 60}).Active(false);
    pluss.Image("plus").SetRaycastTarget(false);
    shop.plussIcon = &pluss.object();

    // The phone shows the shop in its own frame; the desktop in its side bar.
    if (frame)
        shop.shopBar = frame;
    else
        b.Link(shop.shopBar, "specialUpgradesBar");
    b.Link(shop.shopExlemationmark, "shopExlemationmar");
    b.Link(shop.active1X, "active1XButton");
    b.Link(shop.activeMax, "activeMaxButton");
    b.Link(shop.passive1X, "passive1XButton");
    b.Link(shop.passiveMax, "passiveMaxButton");
    b.Link(shop.activeMaxUpgradeText, "activeMaxUpgradeText");
    b.Link(shop.passiveMaxUpgradeText, "passiveMaxUpgradeText");
    b.Link(shop.audioManager, "Audio");
    if (!options.desktop) b.Link(shop.mobileScript, "PlaceMobileButtons");
}

// The items bar: the twelve items' use controls with their counts, the countdown bars and stack
// labels of the timed ones; the buff bar; the openers' animations and notices; the big hammer.
struct ItemIcon {
    const char* name;
    const char* sprite;
    const char* handler;
    engine::Object* UseConsumable::*useControl;  // the use-button field, where the item has one
    engine::Label* UseConsumable::*countText;
    engine::Button* UseConsumable::*countButton;
    const char* countName;
    // The timed items' countdown bar, its label and the stack label.
    engine::Object* UseConsumable::*bar;
    const char* barName;
    engine::Label* UseConsumable::*barText;
    const char* barTextName;
    engine::Label* UseConsumable::*stackText;
    const char* stackName;
};
using U = UseConsumable;
// clang-format off
const ItemIcon kItemIcons[12] = {
    {"lockPickIcon", "lockPick", "UseLockPick", &U::lockPickUpgrade, &U::lockPickCountText, &U::lockPickButton, "lockPickCountText",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"keyIcon", "key", "UseKeys", &U::keyUpgrade, &U::keysAmountText, &U::keyButton, "keysAmountText",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"hammerIcon", "hammer", "UseHammer", &U::hammerUpgrade, &U::hammerCountText, &U::hammerButton, "hammerCountText",
     &U::hammerCountdownBar, "hammerCountdownBar", &U::hammerCountdownText, "hammerCountdownText", &U::hammerStackText, "hammerStackText"},
    {"goldenTouchIcon", "goldenTouch", "UseGoldenTouch", &U::goldenTouchUpgrade, &U::goldenTouchCountText, &U::goldenTouchButton, "goldenTouchCountText",
     &U::goldeTouchCountdownBar, "goldeTouchCountdownBar", &U::goldeTouchCountdownText, "goldeTouchCountdownText", &U::goldenTouchStackText, "goldenTouchStackText"},
    {"treasureBagIcon", "treasureBag", "UseTreasureBag", nullptr, &U::treasureBagCountText, &U::treasureBagButton, "treasureBagCountText",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"xpPotionIcon", "xpPotion", "UseXPPotion", &U::XPPotionUpgrade, &U::XPPotionCountText, &U::XPPotionButton, "XPPotionCountText",
     &U::xpPotionCountdownBar, "xpPotionCountdownBar", &U::xpPotionCountdownText, "xpPotionCountdownText", &U::XPPotionStackText, "XPPotionStackText"},
    {"damagePotionIcon", "damagePotion", "UseDamagePotion", &U::gamagePotionUpgrade, &U::damagePotionCountText, &U::damagePotionButton, "damagePotionCountText",
     &U::damagePotionCountdownBar, "damagePotionCountdownBar", &U::damagePotionCountdownText, "damagePotionCountdownText", &U::damagePotionStackText, "damagePotionStackText"},
    {"lootPotionIcon", "lootPotion", "UseLootPotion", &U::lootPotionUpgrade, &U::lootPotionCountText, &U::lootPotionButton, "lootPotionCountText",
     &U::lootPotionCountdownBar, "lootPotionCountdownBar", &U::lootPotionCountdownText, "lootPotionCountdownText", &U::lootPotionStackText, "lootPotionStackText"},
    {"elixirIcon", "elixir", "UseElixirn", &U::exlixirUpgrade, &U::elixirCountText, &U::elixirButton, "elixirCountText",
     &U::elixirCountdownBar, "elixirCountdownBar", &U::elixirCountdownText, "elixirCountdownText", &U::ElixirStackText, "ElixirStackText"},
    {"scrollIcon", "scroll", "UseScroll", &U::scrollUpgrade, &U::scrollCountText, &U::scrollButton, "scrollCountText",
     &U::scrollCoundownBar, "scrollCoundownBar", &U::scrollCountDownText, "scrollCountDownText", &U::scrollStackText, "scrollStackText"},
    {"gauntletIcon", "gauntlet", "UseGauntlet", &U::gauntletUpgrade, &U::gauntletCountText, &U::gauntletButton, "gauntletCountText",
     &U::gauntletCoundownBar, "gauntletCoundownBar", &U::gauntletCountDownText, "gauntletCountDownText", &U::gauntletStackText, "gauntletStackText"},
    {"relicIcon", "relic", "UseRelic", nullptr, &U::relicCountText, &U::relicButton, "relicCountText",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// The five buff icons with their hover panels and labels.
struct BuffIcon {
    const char* name;
    engine::Object* UseConsumable::*icon;
    const char* hoverName;
    engine::Object* UseConsumable::*hover;
    struct Line { const char* name; engine::Label* UseConsumable::*label; } lines[4];
};
// The buff bar's places, in the bar's own units (its middle at the origin). A phone lays the six
// potions' icons in a row between the equipped cursor's line and the gold bar, and the mimics'
// eleven in two rows under the chest panel, the friendly ones over the evil ones, left of the
// barrel of gold; a tap opens an icon's panel as a pop-up in the middle of the screen. The
// desktop's play screen has no room across for them: there every icon stands smaller in the two
// columns between the next-chest arrow and the right side bar, the potions' at the top, the
// mimics' friendly ones down the left column and their evil ones down the right, below the side
// bar's toggle; each icon's panel opens in one place over the chest, clear of the columns, of the
// chest's name and of its health.
struct BuffSlot {
    Vector2 at;
    Vector2 panel;  // the panel's middle from the icon's
};
constexpr float kDesktopBuffIcon = 56, kDesktopBuffPitch = 64;
// Where the desktop's bar stands on the canvas: its first row's middle between the columns.
constexpr Vector2 kDesktopBuffBar{386, 300};
// The desktop's panels on the canvas: their middle, between the treasure panel on the left and
// the columns, under the chest's name and over its health.
constexpr Vector2 kDesktopBuffPanel{-66, 8};
Vector2 BuffIconSize(bool desktop) {
    return desktop ? Vector2{kDesktopBuffIcon, kDesktopBuffIcon} : Vector2{80, 80};
}
// The panel of an icon at `at` in the bar.
Vector2 PanelFrom(bool desktop, Vector2 at) {
    if (!desktop) return {0, -160};
    return {kDesktopBuffPanel.x - kDesktopBuffBar.x - at.x, kDesktopBuffPanel.y - kDesktopBuffBar.y - at.y};
}
// Potion `i` of six (the treasure potion's last).
BuffSlot PotionSlot(bool desktop, int i) {
    const Vector2 at = desktop ? Vector2{kDesktopBuffPitch * (static_cast<float>(i % 2) - 0.5f),
                                         -kDesktopBuffPitch * static_cast<float>(i / 2)}
                               : Vector2{-240.0f + 120.0f * static_cast<float>(i), -6};
    return {at, PanelFrom(desktop, at)};
}
// The mimics' bar within the buff bar, and mimic effect `slot` of eleven (six friendly, then five
// evil) within it.
Vector2 MimicBarAt(bool desktop) {
    return desktop ? Vector2{0, -3 * kDesktopBuffPitch} : Vector2{0, -1085};
}
BuffSlot MimicSlot(bool desktop, int slot) {
    const bool evil = slot >= 6;
    const int n = evil ? slot - 6 : slot;
    // The desktop's right column starts two rows lower, under the side bar's toggle.
    const Vector2 at = desktop ? Vector2{kDesktopBuffPitch * (evil ? 0.5f : -0.5f),
                                         -kDesktopBuffPitch * static_cast<float>(evil ? n + 2 : n)}
                               : Vector2{-460.0f + 90.0f * static_cast<float>(n), evil ? -90.0f : 0.0f};
    const Vector2 bar = MimicBarAt(desktop);
    return {at, PanelFrom(desktop, {at.x + bar.x, at.y + bar.y})};
}

const BuffIcon kBuffIcons[5] = {
    {"lootPotionBuffIcon", &U::lootPotionBuffIcon, "lootPotionBuffHover", &U::lootPotionBuffHover,
     {{"lootPotionBuffText", &U::lootPotionBuffText}, {"lootPotionBuffTimer", &U::lootPotionBuffTimer}}},
    {"damagePotionBuffIcon", &U::damagePotionBuffIcon, "damagePotionBuffHover", &U::damagePotionBuffHover,
     {{"damagePotionBuffText", &U::damagePotionBuffText}, {"damagePotionBuffTimer", &U::damagePotionBuffTimer}}},
    {"xpPotionBuffIcon", &U::xpPotionBuffIcon, "xpPotionBuffHover", &U::xpPotionBuffHover,
     {{"xpPotionBuffText", &U::xpPotionBuffText}, {"xpPotionBuffTimer", &U::xpPotionBuffTimer}}},
    {"goldenTouchBuffIcon", &U::goldenTouchBuffIcon, "goldenTouchBuffHover", &U::goldenTouchBuffHover,
     {{"goldenTouchBuffTextTimer", &U::goldenTouchBuffTextTimer}}},
    {"elixirBuffIcon", &U::elixirBuffIcon, "elixirBuffHover", &U::elixirBuffHover,
     {{"elixirGoldBuffText", &U::elixirGoldBuffText}, {"elixirDamageBuffText", &U::elixirDamageBuffText},
      {"elixirXPBuffText", &U::elixirXPBuffText}, {"elixirBuffTextTimer", &U::elixirBuffTextTimer}}},
};
// clang-format on

engine::Label& LabelAt(Node parent, std::string name, Vector2 at, Vector2 size, float fontSize,
                       std::string text = "", Color color = Color::White()) {
    return *LabelOf(Text(parent, std::move(name), at, size, fontSize, std::move(text), color));
}

// A line of a buff's panel: its label's name, its box's height, its size (the languages' tables
// give the potions' lines theirs, from 8 to 14) and the text it starts with. An amount's box
// holds a line of the largest size or two of a long one (a mimic's treasure chance in Russian),
// a countdown's one line or two of the smallest size; a short line of the elixir's amounts one
// line of its size in the wide scripts, whose letters stand taller.
struct PanelLine {
    const char* name;
    float height;
    float size = 10;
    std::string text = "";
};
constexpr float kAmountBox = 38, kCountdownBox = 26, kShortLineBox = 17;
// A buff's panel is laid out small, in the units of the languages' sizes, and drawn enlarged, so
// that every line, its green figures too, reads as large text (24 px and more in the default
// window) on the panel's dark face: on the desktop a unit is 4.6 of the layout's pixels (about 3
// of the default window's), the panel between the treasure panel and the buff columns; a phone's
// pop-up draws its wider panel at about 3.3 of its screen's pixels a unit in the middle of the
// screen, its close button in the top right corner over the margin the lines leave there. Every
// panel has the height of the tallest (the elixir's four lines), so that they all open in one
// place.
constexpr float kDesktopBuffPanelScale = 4.6f;
std::vector<engine::Label*> BuffPanel(Node hover, bool desktop, std::initializer_list<PanelLine> lines) {
    const float width = desktop ? 160 : 236, lineWidth = width - 10;
    const float top = desktop ? 4 : 26, bottom = desktop ? 4 : 12;
    constexpr float kGap = 3;
    float content = -kGap;
    for (const PanelLine& line : lines) content += line.height + kGap;
    constexpr float kTallest = 3 * kShortLineBox + kCountdownBox + 3 * kGap;
    const float height = top + std::max(content, kTallest) + bottom;
    hover.Size({width, height});
    if (desktop) hover.Scale(kDesktopBuffPanelScale);
    hover.Image("panel", kPanelShade);
    std::vector<engine::Label*> labels;
    // The lines in the middle of the room under the top margin.
    float y = height / 2 - top - (height - top - bottom - content) / 2;
    for (const PanelLine& line : lines) {
        labels.push_back(&LabelAt(hover, line.name, {0, y - line.height / 2}, {lineWidth, line.height},
                                  line.size, line.text));
        y -= line.height + kGap;
    }
    return labels;
}

// A notice in the middle of the screen, hidden until shown.
engine::Object& Notice(Node parent, std::string name, Vector2 at, std::string text) {
    Node n = Text(parent, std::move(name), at, {700, 60}, 34, std::move(text), Color::Red());
    n.Active(false);
    return n.object();
}

// The items bar's grid: the twelve items in four rows of three, the two late items (the treasure
// potion and the enchanted hammer) in a fifth row of their own, all at one size and one pitch.
constexpr float kItemRowY[5] = {640, 355, 70, -215, -500};
constexpr float kItemColumnX[3] = {-320, 0, 320};
constexpr float kLateItemX[2] = {-160, 160};
constexpr Vector2 kItemIconSize{200, 200};
// Each icon's count, in its lower right corner.
constexpr Vector2 kItemCountAt{70, -80};
constexpr Vector2 kItemCountBox{100, 50};

// An icon's count, on a dark slot of its own: a count of three figures reaches over the light
// parts of the picture (the scroll's paper, the glove's steel), where white figures would not read.
engine::Label& ItemCount(Node icon, const std::string& name) {
    Node slot = icon.Child(name + "Slot");
    slot.Position(kItemCountAt).Size(kItemCountBox);
    slot.Image("sunkenSlot").SetRaycastTarget(false);
    return LabelAt(icon, name, kItemCountAt, kItemCountBox, 36, "0");
}

void BuildItemsBar(SceneBuilder& b, engine::Scene& scene, const GameSceneOptions& options,
                   SpecialUpgradesButtons& shop, UseConsumable& items) {
    engine::Object* frame = options.desktop ? nullptr : scene.FindIncludingInactive("itemsFrame");
    engine::Object* bar = scene.FindIncludingInactive("consumablesBar");
    engine::Object* holder = frame ? frame : bar ? bar : scene.Find("Canvas");
    Node grid = b.Child(*holder, "itemsGrid");
    grid.Size({960, 1400}).Scale(frame ? 0.95f : 0.46f);
    for (int i = 0; i < 12; ++i) {
        const ItemIcon& row = kItemIcons[i];
        Node icon = grid.Child(row.name);
        icon.Position({kItemColumnX[i % 3], kItemRowY[i / 3]}).Size(kItemIconSize);
        icon.Image(row.sprite);
        // The icon is the item's use control and its count button.
        engine::Button& button = icon.Button();
        b.BindClick(button, std::string("UseConsumable.") + row.handler);
        if (row.useControl) items.*row.useControl = &icon.object();
        items.*row.countButton = &button;
        items.*row.countText = &ItemCount(icon, row.countName);
        if (!row.bar) continue;
        Node countdown = icon.Child(row.barName);
        countdown.Position({0, -125}).Size({200, 36}).Active(false);
        countdown.Image("countdownBar", Color{0.15f, 0.15f, 0.2f, 0.9f}).SetRaycastTarget(false);
        items.*row.bar = &countdown.object();
        items.*row.barText = &LabelAt(countdown, row.barTextName, {0, 0}, {190, 34}, 26);
        items.*row.stackText = &LabelAt(icon, row.stackName, {0, 80}, {200, 36}, 24, "", Color::Yellow());
    }
    // The shop hides these eight on request.
    shop.lockPickIcon = items.lockPickUpgrade;
    shop.hammerIcon = items.hammerUpgrade;
    shop.keyIcon = items.keyUpgrade;
    shop.goldenTouchIcon = items.goldenTouchUpgrade;
    shop.treasureIcon = &items.treasureBagButton->gameObject();
    shop.XPPotionIcon = items.XPPotionUpgrade;
    shop.damagePotionIcon = items.gamagePotionUpgrade;
    shop.LootPotionIcon = items.lootPotionUpgrade;
    // On the phone the items tab is the phone's items frame.
    if (frame) {
        items.itemsBar = frame;
        items.itemsFrame = frame;
    } else {
        b.Link(items.itemsBar, "consumablesBar");
    }

    // The buff bar along the top: one icon per running potion, its hover panel below it.
    engine::Object& canvas = *scene.Find("Canvas");
    // A phone places the bar at (-13.69, 200) in its holder and enlarges it 1.3 times: the holder
    // undoes both, so the bar stays where it is built.
    Node buffsHolder = b.Child(canvas, "allBuffsHolder");
    if (!options.desktop) buffsHolder.Position({10.53f, 486.15f}).Scale({1 / 1.3f, 1 / 1.3f, 1});
    Node buffs = buffsHolder.Child("allBuffs");
    buffs.Position(options.desktop ? kDesktopBuffBar : Vector2{-13.69f, 200}).Size({600, 90});
    if (!options.desktop) buffs.Scale({1.3f, 1.3f, 0});
    for (int i = 0; i < 5; ++i) {
        const BuffIcon& row = kBuffIcons[i];
        const BuffSlot slot = PotionSlot(options.desktop, i);
        Node icon = buffs.Child(row.name);
        icon.Position(slot.at).Size(BuffIconSize(options.desktop)).Active(false);
        icon.Image(row.name);
        items.*row.icon = &icon.object();
        Node hover = icon.Child(row.hoverName);
        hover.Position(slot.panel).Active(false);
        items.*row.hover = &hover.object();
        const auto& l = row.lines;
        // The elixir's three amounts are short and take a row each.
        const std::vector<engine::Label*> labels =
            !l[1].name ? BuffPanel(hover, options.desktop, {{l[0].name, kAmountBox + kCountdownBox}})
            : !l[2].name
                ? BuffPanel(hover, options.desktop, {{l[0].name, kAmountBox}, {l[1].name, kCountdownBox}})
                : BuffPanel(hover, options.desktop,
                            {{l[0].name, kShortLineBox},
                             {l[1].name, kShortLineBox},
                             {l[2].name, kShortLineBox},
                             {l[3].name, kCountdownBox}});
        for (size_t n = 0; n < labels.size(); ++n) items.*l[n].label = labels[n];
    }

    // The openers over the chest, their notices, the golden touch's glow.
    Node openers = b.Child(canvas, "itemEffects");
    // Under the buff bar: the desktop opens the buffs' panels over the chest, where the golden
    // touch's glow would lie over their text.
    openers.object().SetSiblingIndex(buffsHolder.object().siblingIndex());
    openers.Position({0, options.desktop ? 20.0f : 120.0f}).Size({420, 420});
    Node glowNode = openers.Child("glow");
    glowNode.Size({480, 480}).Active(false);
    glowNode.Image("glow", Color{1, 0.85f, 0.2f, 0.5f}).SetRaycastTarget(false);
    auto& glowClip = glowNode.Add<engine::Animation>();
    glowClip.AddClip("goldenTouchGlow", 1.0f, true);
    glowClip.SetDefaultClip("goldenTouchGlow");
    items.glow = &glowNode.object();
    for (auto [name, clip, field] : {std::tuple{"lockPickAnimation", "lockPickOpen", &U::lockPickAnimation},
                                     std::tuple{"keyAnimation", "keyOpen", &U::keyAnimation}}) {
        Node n = openers.Child(name);
        n.Size({200, 200}).Active(false);
        n.Image(name).SetRaycastTarget(false);
        auto& animation = n.Add<engine::Animation>();
        animation.AddClip(clip, 0.4f);
        animation.SetDefaultClip(clip);
        items.*field = &n.object();
    }
    Node broke =
        Text(openers, "lockPickBrokeText", {0, 160}, {600, 60}, 36, "THE LOCK PICK BROKE!", Color::Red());
    broke.Active(false);
    auto& brokeClip = broke.Add<engine::Animation>();
    brokeClip.AddClip("lockPickBroke", 1.0f);
    brokeClip.SetDefaultClip("lockPickBroke");
    items.lockPickBrokeText = &broke.object();
    items.notUseOnLockedChestLockPick = &Notice(openers, "notUseOnLockedChestLockPick", {0, -160},
                                                "UNLOCK THE CHEST BEFORE USING A LOCK PICK");
    items.notUseOnLockedChestKey =
        &Notice(openers, "notUseOnLockedChestKey", {0, -160}, "UNLOCK THE CHEST BEFORE USING A KEY");
    // The relic's pop-up stands under this on a phone.
    if (!options.desktop)
        items.relicTextTransform = &b.Child(canvas, "relicTextTransform").Size({600, 100}).object();

    // The big hammer follows the pointer in the world.
    Node hammer = b.Root("bigHammer");
    hammer.LocalPosition({0, 0, 1}).Size({1.5f, 1.5f}).Active(false);
    hammer.Image("bigHammer").SetRaycastTarget(false);
    auto& hammerBox = hammer.Add<engine::BoxCollider2D>();
    hammerBox.SetSize({1.2f, 1.2f});
    hammerBox.SetTrigger(true);
    auto& swing = hammer.Add<engine::Animation>();
    swing.AddClip("bigHammerSwing", 0.25f);
    swing.SetDefaultClip("bigHammerSwing");
    hammer.Add<BigHammer>();
    items.bigHammer = &hammer.object();
    // The key and lock-pick handles wait hidden in the world until the scene shows one.
    for (const char* name : {"keyHandle", "lockPickHandle"}) {
        Node handle = b.Root(name);
        handle.LocalPosition({0, 0, 1}).Size({0.8f, 0.8f}).Active(false);
        handle.Image(name == std::string("keyHandle") ? "key" : "lockPick").SetRaycastTarget(false);
        auto& box = handle.Add<engine::BoxCollider2D>();
        box.SetSize({0.8f, 0.8f});
        box.SetTrigger(true);
        handle.Add<UseKey>();
    }
    b.Link(items.audioManager, "Audio");
}

// The late items: their shop entries' buy and upgrade controls, the mimic chest's MAX note, their
// two use controls in the items bar with their locks and the barrel in the world.
struct LateControls {
    const char* entry;
    const char* buy;
    const char* buyHandler;
    const char* upgrade;
    const char* upgradeHandler;
    const char* levelName;
    engine::Label* UpdateGame::*level;
    const char* ownedName;
    engine::Label* UpdateGame::*owned;
    const char* priceName;
    engine::Label* UpdateGame::*price;
    const char* gemPriceName;
    engine::Label* UpdateGame::*gemPrice;
    const char* gemPrice2Name;
    engine::Label* UpdateGame::*gemPrice2;
    // The price gives way to words once the item is bought ("One Time Purchase"): its line is one
    // row high, so that the words are written smaller on one row rather than wrapped in two onto
    // the button's light rim.
    bool wordsForPrice;
    struct Line {
        const char* name;
        engine::Label* UpdateGame::*label;
    } tooltips[4];
};
using UG = UpdateGame;
// clang-format off
const LateControls kLateControls[] = {
    {"barrelLocked", "lockedBarrel", "PurchaseBarrel", "upgradeBarrel", "UpgradeBarrel",
     "barrelLeveLText", &UG::barrelLeveLText, nullptr, nullptr, "barrelPriceText", &UG::barrelPriceText,
     "barrelGemPriceText", &UG::barrelGemPriceText, nullptr, nullptr, true,
     {{"barrelBuffText", &UG::barrelBuffText}, {"barrelHoverPriceText", &UG::barrelHoverPriceText}}},
    {"mimicChestLocked", "lockedMimicChest", "PurchaseMimicChest", "upgradeMimicChest", "UpgradeMimicChest",
     "mimicChestLeveLText", &UG::mimicChestLeveLText, nullptr, nullptr, "mimicChestPriceText", &UG::mimicChestPriceText,
     "mimicChestGemPriceText", &UG::mimicChestGemPriceText, nullptr, nullptr, false,
     {{"mimicChestBuffText", &UG::mimicChestBuffText}, {"mimicChestTimerInfo", &UG::mimicChestTimerInfo},
      {"mimicChestHoverPriceText", &UG::mimicChestHoverPriceText}}},
    {"treasurePotionLocked", "lockedTreasurePotion", "PurchaseTreasurePotion", "upgradeTreasurePotion",
     "UpgradeTreasurePotion", "treasurePotionLeveLText", &UG::treasurePotionLeveLText,
     "treasurePotionOwnedText", &UG::treasurePotionOwnedText, "treasurePotionPriceText", &UG::treasurePotionPriceText,
     "treasurePotionGemPriceText", &UG::treasurePotionGemPriceText, "treasurePotionGemPriceText2",
     &UG::treasurePotionGemPriceText2, false,
     {{"treasurePotionBuffText", &UG::treasurePotionBuffText},
      {"treasurePotionDropChanceText", &UG::treasurePotionDropChanceText},
      {"treasurePotionHoverPriceText", &UG::treasurePotionHoverPriceText}}},
    {"enchantedHammerLocked", "lockedKnife", "PurchaseKnife", "upgradeKnife", "UpgradeKnife",
     "knifeLeveLText", &UG::knifeLeveLText, "knifeOwnedText", &UG::knifeOwnedText, "knifePriceText",
     &UG::knifePriceText, "knifeGemPriceText", &UG::knifeGemPriceText, "knifeGemPriceText2", &UG::knifeGemPriceText2,
     false,
     {{"knifeBuffText", &UG::knifeBuffText}, {"knifeDropChanceText", &UG::knifeDropChanceText},
      {"knifeHoverPriceText", &UG::knifeHoverPriceText}}}};
// clang-format on

// The mimic buffs' bar below the potions' one: each icon with its hover panel and labels.
const char* const kIconSprites[mimicbuffs::kKindCount] = {
    "positiveGoldIcon",     "positiveDamagePotionIcon",   "positiveXPIcon",      "positiveTreasurePotionIcon",
    "positiveCoinDropIcon", "rareTreasureBuffIcon",       "negativeGoldIcon",    "negativeDamagePotionIcon",
    "negativeXPIcon",       "negativeTreasurePotionIcon", "negativeGoldCoinIcon"};
void BuildMimicBuffs(engine::Scene& scene, UpdateGame& game, bool desktop) {
    Node buffs(*scene.FindIncludingInactive("allBuffs"));
    Node bar = buffs.Child("mimicBuffsBar");
    bar.Position(MimicBarAt(desktop)).Size({1000, 90});
    int slot = 0;
    for (const MimicBuffKind& kind : mimicbuffs::Kinds()) {
        const BuffSlot place = MimicSlot(desktop, slot++);
        Node icon = bar.Child(kind.iconName);
        icon.Position(place.at).Size(BuffIconSize(desktop)).Active(false);
        icon.Image(kIconSprites[slot - 1]);
        game.*kind.icon = &icon.object();
        Node hover = icon.Child(kind.hoverName);
        hover.Position(place.panel).Active(false);
        game.*kind.hover = &hover.object();
        const auto labels =
            kind.amountLabel
                ? BuffPanel(hover, desktop,
                            {{kind.amountLabelName, kAmountBox}, {kind.timerLabelName, kCountdownBox}})
                : BuffPanel(hover, desktop,
                            {{"rareTreasureBuffHoverText", kAmountBox, 10,
                              "<color=green>RARE TREASURES ROLL FIVE TIMES"},
                             {kind.timerLabelName, kCountdownBox}});
        if (kind.amountLabel) game.*kind.amountLabel = labels[0];
        game.*kind.timerLabel = labels[1];
    }
}

void BuildLateItems(SceneBuilder& b, engine::Scene& scene, bool desktop) {
    engine::Object* core = scene.FindIncludingInactive("UpdateGame");
    if (!core) return;
    auto* game = core->GetComponent<UpdateGame>();
    if (!game) return;
    const PriceButtons& buttons = PriceButtonsOf(desktop);
    for (const LateControls& c : kLateControls) {
        Node entry(*scene.FindIncludingInactive(c.entry));
        Node buy =
            Control(b, entry, c.buy, buttons.At(-1), buttons.size, std::string("UpdateGame.") + c.buyHandler);
        Node upgrade = Control(b, entry, c.upgrade, buttons.At(1), buttons.size,
                               std::string("UpdateGame.") + c.upgradeHandler);
        // Laid out as the other shop rows, on the same dark price buttons.
        for (Node control : {buy, upgrade})
            control.object().GetComponent<engine::Image>()->SetSprite("priceButton");
        game->*c.level = LabelOf(Text(entry, c.levelName, kLevelAt, kLevelSize, 24));
        scene::KeepReadable(*(game->*c.level));
        if (c.owned) {
            game->*c.owned = LabelOf(Text(entry, c.ownedName, kOwnedAt, kOwnedSize, 24));
            scene::KeepReadable(*(game->*c.owned));
        }
        const Vector2 priceLine = c.wordsForPrice ? Vector2{buttons.line.x, buttons.oneRow} : buttons.line;
        game->*c.price = LabelOf(Text(buy, c.priceName, {0, 0}, priceLine, 26, "", kCaption));
        scene::KeepReadable(*(game->*c.price));
        const LateItem& row = lateitems::Row(static_cast<lateitems::Item>(&c - kLateControls));
        const int prices = c.gemPrice2 ? 2 : 1;
        game->*c.gemPrice = GemPrice(upgrade, c.gemPriceName, row.gems, 0, prices);
        if (c.gemPrice2) game->*c.gemPrice2 = GemPrice(upgrade, c.gemPrice2Name, row.gems2, 1, prices);
        // The item's tooltip lines, shown with the entry's information.
        Node info = entry.Child(std::string(c.entry) + "Info");
        info.Position({0, 0}).Size({470, 170}).Active(false);
        float y = 60;
        for (const auto& t : c.tooltips) {
            if (!t.name) break;
            game->*t.label = LabelOf(Text(info, t.name, {0, y}, {460, 36}, 22));
            y -= 40;
        }
    }
    Node maxMimic = Text(Node(*scene.FindIncludingInactive("mimicChestLocked")), "maxMimicChest", {0, 15},
                         {200, 34}, 24, "MAX", Color::Red());
    maxMimic.Active(false);
    game->maxMimicChest = &maxMimic.object();
    // The knife's shop entry is the enchanted hammer's.
    game->knifeLocked = scene.FindIncludingInactive("enchantedHammerLocked");
    b.Link(game->barrelLocked, "barrelLocked");
    b.Link(game->treasurePotionLocked, "treasurePotionLocked");
    b.Link(game->mimicChestLocked, "mimicChestLocked");
    b.Link(game->scrollLocked, "scrollLocked");
    b.Link(game->gauntletLocked, "gauntletLocked");

    // The two use controls in the last row, below the other twelve and at their size, each with
    // its count, its countdown bar and its lock.
    engine::Object* grid = scene.FindIncludingInactive("itemsGrid");
    struct UseIcon {
        const char* name;
        const char* sprite;
        const char* handler;
        const char* lock;
        const char* bar;
        const char* barText;
        float x;
    };
    const UseIcon kUseIcons[] = {
        {"potionIcon", "treasurePotion", "UpdateGame.UseTreasurePotion", "itemBarTreasurEPotionLocked",
         "treasurePotionCountdownBar", "treasurePotionCountdownText", kLateItemX[0]},
        {"knifeIcon", "knife", "UpdateGame.UseKnife", "itemBarKnifeLocked", "knifeCountdownBar",
         "knifeCountDownText", kLateItemX[1]}};
    for (const UseIcon& u : kUseIcons) {
        const bool potion = u.x < 0;
        Node icon = b.Child(*grid, u.name);
        icon.Position({u.x, kItemRowY[4]}).Size(kItemIconSize);
        icon.Image(u.sprite);
        b.BindClick(icon.Button(), u.handler);
        (potion ? game->treasurePotionUpgrade : game->knifeUpgrade) = &icon.object();
        // The count, the countdown bar and its label as the other twelve items have them.
        engine::Label& count = ItemCount(icon, potion ? "treasurePotionCounText" : "knifeCountText");
        if (potion) {
            game->treasurePotionCounText = &count;
            // The potion's pick-up "+1" rises here, over its count.
            game->treasurePotionCountText =
                &LabelAt(icon, "treasurePotionCountText", kItemCountAt, kItemCountBox, 36);
        } else {
            game->knifeCountText = &count;
        }
        Node countdown = icon.Child(u.bar);
        countdown.Position({0, -125}).Size({200, 36}).Active(false);
        countdown.Image("countdownBar", Color{0.15f, 0.15f, 0.2f, 0.9f}).SetRaycastTarget(false);
        (potion ? game->treasurePotionCountdownBar : game->knifeCountdownBar) = &countdown.object();
        (potion ? game->treasurePotionCountdownText : game->knifeCountDownText) =
            &LabelAt(countdown, u.barText, {0, 0}, {190, 34}, 26);
        // A padlock on the icon's corner while the item is still locked; black over the whole
        // icon it read as a smudge on the dark panel.
        Node lock = icon.Child(u.lock);
        lock.Position({-65, 60}).Size({80, 80});
        lock.Image("lock");
        (potion ? game->itemBarTreasurEPotionLocked : game->itemBarKnifeLocked) = &lock.object();
    }

    // The treasure potion's buff icon in the buff bar, its hover panel below it.
    Node buffs(*scene.FindIncludingInactive("allBuffs"));
    const BuffSlot potionSlot = PotionSlot(desktop, 5);
    Node potionBuff = buffs.Child("treasurePotionIcon");
    potionBuff.Position(potionSlot.at).Size(BuffIconSize(desktop)).Active(false);
    potionBuff.Image("treasurePotionIcon");
    game->treasurePotionIcon = &potionBuff.object();
    Node potionHover = potionBuff.Child("treasurePotionHover");
    potionHover.Position(potionSlot.panel).Active(false);
    game->treasurePotionHover = &potionHover.object();
    game->treasurePotionTimerrText =
        BuffPanel(potionHover, desktop,
                  {{"treasurePotionBuffHoverText", kAmountBox, 10, "<color=green>+3% TREASURE DROP CHANCE"},
                   {"treasurePotionTimerrText", kCountdownBox}})[1];

    // The barrel stands in the world; coins falling into its trigger fill it. The phone's view is
    // narrower: there it stands under the chest panel, right of the rare-treasure tab's opener and
    // inside the screen, free to move 0.28 sideways. On the desktop it stands left of the chest, its foot
    // level with the chest's, between the previous-chest arrow above and the health bar below, clear of the
    // side bar, and of the buff bar's columns right of the chest, where the mimics' effects show: its strip
    // is that place of the layout (`barrelStand`, 130 units tall, its middle free to move 60 units
    // sideways), where the world shows it at 108 layout units a world unit in a 16:9 window. A window
    // of another shape draws the layout at another size than the world: the stand keeps the barrel on its
    // place there.
    constexpr engine::Vector2 kDesktopStand{-353, -120}, kDesktopStandSize{60, 130};
    constexpr float kLayoutPerWorld = 108;
    const float barrelSize = desktop ? kDesktopStandSize.y / kLayoutPerWorld : 1.4f;
    const engine::Vector3 barrelAt =
        desktop ? engine::Vector3{kDesktopStand.x / kLayoutPerWorld, kDesktopStand.y / kLayoutPerWorld, 0}
                : engine::Vector3{1.94f, -3.2f, 0};
    Node barrel = b.Root("realBarrel").Tag("Barrel");
    barrel.LocalPosition(barrelAt).Size({barrelSize, barrelSize}).Active(false);
    auto& barrelImage = barrel.Image("emtpyBarrel");
    barrel.Add<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    auto& trigger = barrel.Add<engine::BoxCollider2D>();
    trigger.SetSize({barrelSize * 6 / 7, barrelSize * 5 / 7});
    trigger.SetTrigger(true);
    game->realBarrel = &barrel.object();
    game->realBarrelImage = &barrelImage;
    Node front = b.Root("fakfeBarrel");
    front.LocalPosition({barrelAt.x, barrelAt.y, 0.5f}).Size({barrelSize, barrelSize}).Active(false);
    front.Image("barrelFront").SetRaycastTarget(false);
    game->fakfeBarrel = &front.object();

    // Its handle rests on it: a click opens the barrel's frame, a sideways drag moves it along the
    // chest background. While away from the barrel the handle shows a picture of it.
    Node drag = b.Root("barrelDrag");
    drag.LocalPosition(barrelAt).Size({barrelSize, barrelSize}).Active(false);
    drag.Image("barrelHandle", Color{1, 1, 1, 0});
    auto& handleBox = drag.Add<engine::BoxCollider2D>();
    handleBox.SetSize({barrelSize, barrelSize});
    handleBox.SetTrigger(true);
    game->barrelDrag = &drag.object();
    Node dragImage = drag.Child("barrelDragImage");
    dragImage.Size({barrelSize, barrelSize}).Active(false);
    auto& dragPicture = dragImage.Image("emtpyBarrel");
    dragPicture.SetRaycastTarget(false);
    game->barrelDragImage = &dragPicture;
    auto& mover = drag.Add<MoveBarrel>();
    mover.realBarrel = &barrel.object();
    mover.boarderBarrel = &front.object();
    mover.image = &dragPicture;
    mover.normalColor = Color::White();
    mover.highlightColor = Color{1, 0.35f, 0.35f, 1};
    // The strip of the play field a barrel may stand on, behind everything the pointer can touch.
    engine::Object& canvas = *scene.Find("Canvas");
    Node background = b.Root("ChestBackground").Tag("ChestBackground");
    const engine::Vector2 stripSize = desktop
                                          ? engine::Vector2{kDesktopStandSize.x / kLayoutPerWorld, barrelSize}
                                          : engine::Vector2{0.28f, 1.4f};
    background.LocalPosition({barrelAt.x, barrelAt.y, 5}).Size(stripSize);
    auto& strip = background.Add<engine::BoxCollider2D>();
    strip.SetSize(stripSize);
    strip.SetTrigger(true);
    if (desktop) {
        Node stand = b.Child(canvas, "barrelStand");
        stand.Position(kDesktopStand).Size(kDesktopStandSize);
        auto& place = background.Add<ScreenPlacement>();
        place.screenObject = &stand.object();
        place.depth = 5;
        // A cursor card's frame, which may open over the barrel's place, hides the barrel whole
        // or leaves it whole, wherever along its strip it stands.
        for (int n = 1; n <= 21; ++n)
            if (engine::Object* cursorFrame =
                    scene.FindIncludingInactive("cursorStatsHover" + std::to_string(n)))
                if (auto* room = cursorFrame->GetComponent<KeepBetween>())
                    room->whole.insert(room->whole.end(), {&barrel.object(), &dragImage.object()});
    }
    auto& keep = background.Add<BarrelStand>();
    keep.realBarrel = &barrel.object();
    keep.boarderBarrel = &front.object();
    keep.handle = &mover;

    // The barrel's frame: a click on the handle collects while it is open, else opens it.
    auto& frame = drag.Add<ToolTipUpgrades>();
    Node dark = b.Child(canvas, "bucketDark");
    dark.Size(scene::kPastEveryScreenEdge).Active(false);
    dark.Image("", Color{0, 0, 0, 0.6f});
    Node hover = b.Child(canvas, "bucketHover");
    hover.Size({110, 60}).Active(false);
    hover.Image("panel", kPanelShade);
    Text(hover, "bucketTitle", {0, 18}, {100, 16}, 8, "BARREL OF GOLD");
    game->bucketGoldAmountText = &LabelAt(hover, "bucketGoldAmountText", {0, 2}, {100, 14}, 7);
    Node collect = b.Child(canvas, "bucketCollect");
    collect.Position({0, -120}).Size({220, 64}).Active(false);
    collect.Image("button");
    Text(collect, "bucketCollectText", {0, 0}, {210, 60}, 26, "COLLECT", kCaption);
    Node close = b.Child(canvas, "bucketClose");
    close.Position({230, 170}).Size({60, 60}).Active(false);
    close.Image("close");
    frame.bucketToolTip = &hover.object();
    game->bucketHover = &hover.object();
    mover.barrelHover = &hover.object();
    frame.bucketDark = &dark.object();
    frame.bucketCollect = &collect.object();
    frame.bucketClose = &close.object();
    engine::Button& handle = drag.Button();
    b.BindClick(handle, "UpdateGame.ClickBarrel");
    b.BindClick(handle, "ToolTipUpgrades.OpenBucket", &drag.object());
    b.BindClick(collect.Button(), "UpdateGame.ClickBarrel");
    b.BindClick(close.Button(), "ToolTipUpgrades.CloseBucker", &drag.object());
}

}  // namespace

void BuildItemsScene(engine::Scene& scene, const GameSceneOptions& options) {
    SceneBuilder b(scene);
    Node root = b.Root("SpecialUpgradesButtons");
    auto& shop = root.Add<SpecialUpgradesButtons>();
    BuildShop(b, scene, options, shop);
    auto& items = b.Root("UseConsumable").Add<UseConsumable>();
    BuildItemsBar(b, scene, options, shop, items);
    b.Root("HoverSpecialString").Add<HoverSpecialString>();
    BuildLateItems(b, scene, options.desktop);
    if (engine::Object* core = scene.FindIncludingInactive("UpdateGame"))
        if (auto* game = core->GetComponent<UpdateGame>()) BuildMimicBuffs(scene, *game, options.desktop);

    // Resetting all progress locks the shop's entries again and ends every item effect.
    if (engine::Object* reset = scene.FindIncludingInactive("lootSliderSettings/resetButton"))
        if (auto* button = reset->GetComponent<engine::Button>()) {
            b.BindClick(*button, "SpecialUpgradesButtons.ResetSpecialUpgrades");
            b.BindClick(*button, "UseConsumable.ResetItems");
            b.BindClick(*button, "UpdateGame.ResetUpdateGame");
        }
}
