// scene/ItemsScene.cpp — the scene objects of the shop, the inventory and the buffs.
//
// Index: the shop's item rows · the shop panel · the items bar's icons.
#include <string>

#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "items/ShopItem.h"
#include "items/SpecialUpgradesButtons.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "tooltips/HoverSpecialString.h"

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

// A row of the list: 470 × 170, two columns.
Vector2 RowPosition(int slot) {
    return {slot % 2 == 0 ? -240.0f : 240.0f, 760.0f - 190.0f * static_cast<float>(slot / 2)};
}

Node ShopRow(SceneBuilder& b, Node list, const ShopRowNames& names, int slot, SpecialUpgradesButtons& shop,
             std::size_t item) {
    const SpecialUpgradesButtons::ItemViewFields& view = SpecialUpgradesButtons::kItemViews[item];
    auto& tooltips = shop.tooltipLabels;
    Node entry = list.Child(names.entry);
    entry.Position(RowPosition(slot)).Size({470, 170});
    entry.Image("panel", kPanelShade);
    Text(entry, std::string(names.entry) + "Title", {-40, 55}, {380, 40}, 28, names.title);
    shop.*view.levelText = LabelOf(Text(entry, names.level, {-150, 15}, {150, 34}, 24));
    if (names.owned) shop.*view.ownedText = LabelOf(Text(entry, names.owned, {40, 15}, {200, 34}, 24));

    Node buy = Control(b, entry, names.buy, {-115, -45}, {220, 64},
                       std::string("SpecialUpgradesButtons.") + names.buyHandler);
    shop.*view.priceText = LabelOf(Text(buy, names.price, {0, 0}, {210, 60}, 26, "", kCaption));
    Node upgrade = Control(b, entry, names.upgrade, {115, -45}, {220, 64},
                           std::string("SpecialUpgradesButtons.") + names.upgradeHandler);
    shop.*view.gemPriceText =
        LabelOf(Text(upgrade, names.gemPrice, {names.gemPrice2 ? -50.0f : 0.0f, 0}, {110, 60}, 26));
    if (names.gemPrice2)
        shop.*view.gemPrice2Text = LabelOf(Text(upgrade, names.gemPrice2, {50, 0}, {110, 60}, 26));

    if (names.overlay) {
        Node lock = entry.Child(names.overlay);
        lock.Position({195, 55}).Size({50, 50});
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
    Node list = b.Child(*holder, "shopList");
    list.Size({960, 1700}).Position({0, frame ? -20.0f : -30.0f}).Scale(frame ? 0.82f : 0.42f);

    int slot = 0;
    for (int i = 0; i < shop::kItemCount; ++i) {
        Node entry = ShopRow(b, list, kRows[i], slot++, shop, static_cast<std::size_t>(i));
        entry.Active(i == shop::kLockPick);
        for (const LateEntry& late : kLateEntries) {
            if (late.afterRow != i) continue;
            Node lateEntry = list.Child(late.entry);
            lateEntry.Position(RowPosition(slot++)).Size({470, 170}).Active(false);
            lateEntry.Image("panel", kPanelShade);
            Text(lateEntry, std::string(late.entry) + "Title", {0, 55}, {440, 40}, 28, late.title);
        }
    }
    // The late items' lock overlays.
    Node treasurePotionLock =
        b.Child(*scene.FindIncludingInactive("treasurePotionLocked"), "lockedTreasurePotionOverlay");
    treasurePotionLock.Position({195, 55}).Size({50, 50});
    treasurePotionLock.Image("lock").SetRaycastTarget(false);
    shop.lockedTreasurePotion = &treasurePotionLock.object();
    Node knifeLock = b.Child(*scene.FindIncludingInactive("enchantedHammerLocked"), "lockedEnchantedHammer");
    knifeLock.Position({195, 55}).Size({50, 50});
    knifeLock.Image("lock").SetRaycastTarget(false);
    shop.lockedEnchantedHammer = &knifeLock.object();
    for (std::size_t i = 0; i < SpecialUpgradesButtons::kRevealedEntries.size(); ++i)
        b.Link(shop.*SpecialUpgradesButtons::kRevealedEntries[i], kRevealOrder[i]);

    // The buy-mode buttons: on the phone in the frame it shows with the shop and the cursors.
    engine::Object* modeFrame = frame ? scene.FindIncludingInactive("maxOr1XFrame") : nullptr;
    Node modes = b.Child(modeFrame ? *modeFrame : *holder, "shopBuyModes");
    modes.Position(frame ? Vector2{0, -690} : Vector2{0, 360}).Size({460, 70});
    Node oneX = Control(b, modes, "purchase1X", {-200, 0}, {150, 60}, "SpecialUpgradesButtons.Purchase1X");
    Text(oneX, "purchase1XText", {0, 0}, {140, 56}, 28, "1X", kCaption);
    Node max = Control(b, modes, "purchaseMax", {-40, 0}, {150, 60}, "SpecialUpgradesButtons.PurchaseMax");
    Text(max, "purchaseMaxText", {0, 0}, {140, 56}, 28, "MAX", kCaption);
    shop.purchase1X = oneX.object().GetComponent<engine::Graphic>();
    shop.purchaseMax = max.object().GetComponent<engine::Graphic>();
    Node holding = Text(modes, "holdingMaxText", {150, 0}, {210, 56}, 22, "PURCHASING MAX");
    holding.Active(frame != nullptr);
    shop.holdingMaxText = &holding.object();

    Node maxMini = Text(Node(*scene.FindIncludingInactive("miniChestLocked")), "maxMiniChestText", {0, 15},
                        {200, 34}, 24, "MAX", Color::Red());
    maxMini.Active(false);
    shop.maxMiniChestText = &maxMini.object();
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

// The use controls of the twelve items in the items bar.
struct ItemIcon {
    const char* name;
    const char* sprite;
};
const ItemIcon kItemIcons[12] = {{"lockPickIcon", "lockPick"},
                                 {"keyIcon", "key"},
                                 {"hammerIcon", "hammer"},
                                 {"goldenTouchIcon", "goldenTouch"},
                                 {"treasureBagIcon", "treasureBag"},
                                 {"xpPotionIcon", "xpPotion"},
                                 {"damagePotionIcon", "damagePotion"},
                                 {"lootPotionIcon", "lootPotion"},
                                 {"elixirIcon", "elixir"},
                                 {"scrollIcon", "scroll"},
                                 {"gauntletIcon", "gauntlet"},
                                 {"relicIcon", "relic"}};

void BuildItemsBar(SceneBuilder& b, engine::Scene& scene, const GameSceneOptions& options,
                   SpecialUpgradesButtons& shop) {
    engine::Object* frame = options.desktop ? nullptr : scene.FindIncludingInactive("itemsFrame");
    engine::Object* bar = scene.FindIncludingInactive("consumablesBar");
    engine::Object* holder = frame ? frame : bar ? bar : scene.Find("Canvas");
    Node grid = b.Child(*holder, "itemsGrid");
    grid.Size({960, 1400}).Scale(frame ? 0.95f : 0.46f);
    for (int i = 0; i < 12; ++i) {
        Node icon = grid.Child(kItemIcons[i].name);
        icon.Position(
                {-320.0f + 320.0f * static_cast<float>(i % 3), 560.0f - 300.0f * static_cast<float>(i / 3)})
            .Size({200, 200});
        icon.Image(kItemIcons[i].sprite);
        icon.Button();
    }
    // The shop hides these eight on request.
    const char* const hidden[8] = {"lockPickIcon",    "hammerIcon",   "keyIcon",          "goldenTouchIcon",
                                   "treasureBagIcon", "xpPotionIcon", "damagePotionIcon", "lootPotionIcon"};
    engine::Object** icons[8] = {&shop.lockPickIcon,     &shop.hammerIcon,    &shop.keyIcon,
                                 &shop.goldenTouchIcon,  &shop.treasureIcon,  &shop.XPPotionIcon,
                                 &shop.damagePotionIcon, &shop.LootPotionIcon};
    for (std::size_t i = 0; i < 8; ++i) b.Link(*icons[i], hidden[i]);
}

}  // namespace

void BuildItemsScene(engine::Scene& scene, const GameSceneOptions& options) {
    SceneBuilder b(scene);
    Node root = b.Root("SpecialUpgradesButtons");
    auto& shop = root.Add<SpecialUpgradesButtons>();
    BuildShop(b, scene, options, shop);
    BuildItemsBar(b, scene, options, shop);
    b.Root("HoverSpecialString").Add<HoverSpecialString>();

    // Resetting all progress locks the shop's entries again.
    if (engine::Object* reset = scene.FindIncludingInactive("lootSliderSettings/resetButton"))
        if (auto* button = reset->GetComponent<engine::Button>())
            b.BindClick(*button, "SpecialUpgradesButtons.ResetSpecialUpgrades");
}
