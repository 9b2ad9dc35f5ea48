// scene/HoverScene.cpp — what the pointer does over the built screens: the frames shown beside a
// control under the pointer (buff panels, shop rows), the auto-purchase information bar with its
// phone pop-up, the sliding buy-mode control, the damage bars that close on a click elsewhere,
// the chest's information held off behind a pop-up's dim, the outlines of the treasures lying in
// the world, and the pointer's own looks.
#include <string>
#include <utility>
#include <vector>

#include "chests/ToolTipChests.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "items/MimicBuff.h"
#include "loot/ObjectPooling.h"
#include "loot/ScreenPlacement.h"
#include "loot/SpawnRewards.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"
#include "shell/AudioManager.h"
#include "shell/HoverEffects.h"
#include "shell/UiBehaviours.h"
#include "treasures/RareTreasureKind.h"

namespace {

using engine::Color;
using engine::Vector2;
using scene::Node;
using scene::SceneBuilder;

// The card of a tooltip that a tap opens over the darkened screen: solid, near black, with the
// gold rim of the desktop's hover cards, so that its edge shows against the dark around it.
constexpr const char* kTapTooltip = "tapTooltip";

// The potions' buff icons of the buff bar, each with the panel that explains it; the treasure
// potion's and the mimic chest's eleven effects follow them.
constexpr const char* kBuffIcons[6][2] = {
    {"lootPotionBuffIcon", "lootPotionBuffHover"}, {"damagePotionBuffIcon", "damagePotionBuffHover"},
    {"xpPotionBuffIcon", "xpPotionBuffHover"},     {"goldenTouchBuffIcon", "goldenTouchBuffHover"},
    {"elixirBuffIcon", "elixirBuffHover"},         {"treasurePotionIcon", "treasurePotionHover"}};

// The shop rows that have an information panel (named after the row, with "Info").
constexpr const char* kShopRows[] = {
    "lockPickEntry",      "hammerUpgrade",   "lootPotionLocked", "damagePotionLocked", "XPPotionLocked",
    "goldenTouchUpgrade", "miniChestLocked", "keyUpgrade",       "treasureBagLocked",  "scrollLocked",
    "gauntletLocked",     "elixirLocked",    "relicLocked"};
// The items bar's icons of the shop's items and the shop rows whose information they show.
constexpr std::pair<const char*, const char*> kItemIconRows[] = {{"lockPickIcon", "lockPickEntry"},
                                                                 {"hammerIcon", "hammerUpgrade"},
                                                                 {"lootPotionIcon", "lootPotionLocked"},
                                                                 {"damagePotionIcon", "damagePotionLocked"},
                                                                 {"xpPotionIcon", "XPPotionLocked"},
                                                                 {"goldenTouchIcon", "goldenTouchUpgrade"},
                                                                 {"keyIcon", "keyUpgrade"},
                                                                 {"treasureBagIcon", "treasureBagLocked"},
                                                                 {"scrollIcon", "scrollLocked"},
                                                                 {"gauntletIcon", "gauntletLocked"},
                                                                 {"elixirIcon", "elixirLocked"},
                                                                 {"relicIcon", "relicLocked"},
                                                                 {"potionIcon", "treasurePotionLocked"},
                                                                 {"knifeIcon", "enchantedHammerLocked"}};
// The late items' rows, whose information the phone's tap tooltips show as well.
constexpr const char* kLateShopRows[] = {"barrelLocked", "mimicChestLocked", "treasurePotionLocked",
                                         "enchantedHammerLocked"};

// A frame beside a control while the pointer is over it (desktop).
ToolTipUpgrades& FrameOnHover(engine::Object& control, engine::Object& frame, engine::Object& place) {
    auto& tooltip = control.AddComponent<ToolTipUpgrades>();
    tooltip.UpgradesHover = &frame;
    tooltip.setBar = &place;
    return tooltip;
}

Node Backdrop(Node parent, std::string name) {
    Node n = parent.Child(std::move(name));
    n.Size(scene::kPastEveryScreenEdge).Active(false);
    n.Image("solid", Color{0, 0, 0, 0.7f});
    return n;
}

Node ButtonAt(Node parent, std::string name, Vector2 at, Vector2 size, std::string sprite,
              std::string caption = "") {
    Node n = parent.Child(std::move(name));
    n.Position(at).Size(size);
    n.Image(std::move(sprite));
    n.Button();
    if (!caption.empty())
        n.Child(n.object().name() + "Text")
            .Size(size)
            .Label(std::move(caption), 22, Color{0.12f, 0.13f, 0.18f, 1})
            .SetRaycastTarget(false);
    return n;
}

std::vector<std::pair<std::string, std::string>> BuffIcons() {
    std::vector<std::pair<std::string, std::string>> icons;
    for (const auto& row : kBuffIcons) icons.emplace_back(row[0], row[1]);
    for (const MimicBuffKind& kind : mimicbuffs::Kinds()) icons.emplace_back(kind.iconName, kind.hoverName);
    return icons;
}

// A phone has no pointer over its icons: a tap opens the panel as a pop-up in the middle of the
// screen over a dark ground, and its close button or a tap on the ground closes it again. The
// ground is the panel's own, drawn under its face, so it goes with the panel when the effect ends.
void OpenOnTap(SceneBuilder& b, engine::Object& icon, engine::Object& panel, ToolTipUpgrades& frame,
               Node popUps) {
    panel.SetParent(&popUps.object(), false);
    Node frameNode(panel);
    const std::string name = panel.name();
    const Vector2 size = panel.rect().sizeDelta();
    Node dark = frameNode.Child(name + "Dark");
    dark.Size(scene::kPastEveryScreenEdge).Active(false);
    dark.Image("solid", Color{0, 0, 0, 0.7f});
    dark.object().SetAsFirstSibling();
    if (auto* own = panel.GetComponent<engine::Image>()) {
        Node face = frameNode.Child(name + "Face");
        face.Size(size).Image(own->sprite(), own->color());
        face.object().SetSiblingIndex(1);
        own->SetColor(Color::Clear());
    }
    // In the panel's top right corner, over the margin its lines leave there.
    Node close = ButtonAt(frameNode, name + "Close", {size.x / 2 - 12, size.y / 2 - 12}, {20, 20}, "close");
    b.BindClick(*close.object().GetComponent<engine::Button>(), "ToolTipUpgrades.CloseFrame", &icon);
    b.BindClick(dark.Button(), "ToolTipUpgrades.CloseFrame", &icon);
    b.BindClick(Node(icon).Button(), "ToolTipUpgrades.OpenPrestigeInfo", &icon);
    frame.dark = &dark.object();
    frame.closeBtn = &close.object();
}

// A buff's panel shows below its icon while the pointer is over it (desktop), or on a tap (phone).
void BuildBuffFrames(SceneBuilder& b, engine::Scene& scene, Node layer, bool desktop) {
    // The panels are laid out small, in the units of their lines' sizes: the phone's pop-up draws
    // them five times as large as its open scale would, a unit about 3.3 pixels of a phone's
    // screen and 3.1 of a fold phone's opened.
    Node popUps = desktop ? layer : layer.Child("buffTooltips").Scale(5.0f);
    for (const auto& [iconName, panelName] : BuffIcons()) {
        engine::Object* icon = scene.FindIncludingInactive(iconName);
        engine::Object* panel = scene.FindIncludingInactive(panelName);
        if (!icon || !panel) continue;
        Node place = b.Child(*icon, panelName + "Place");
        place.Position(panel->rect().anchoredPosition());
        ToolTipUpgrades& frame = FrameOnHover(*icon, *panel, place);
        if (!desktop) OpenOnTap(b, *icon, *panel, frame, popUps);
    }
}

// The desktop's shop frame: its lines are written large, at 24 px and more at the window's
// default size (the 37 of the layout), in as many rows as each takes, so that the level's gains
// the game writes in a dark green read on the frame's dark face. It hangs from its top edge over
// the play screen, between the left side bar's toggle beside the chest and the next-chest arrow
// right of the chest; whatever its lines, it reaches past the arrows under them and stops above
// the damage buttons, so that its edges cut no control.
constexpr float kShopFrameText = 37;
constexpr float kShopFrameWidth = 610;
constexpr float kShopFrameX = -87;  // its middle, from the screen's
constexpr float kShopFrameLeastHeight = 400;
void LayOutShopFrameLines(engine::Object& frame) {
    auto& lines = frame.AddComponent<StackedFrameLines>();
    lines.width = kShopFrameWidth;
    lines.margin = 20;
    lines.gap = 10;
    lines.leastHeight = kShopFrameLeastHeight;
    for (engine::Object* child : frame.children())
        if (auto* label = child->GetComponent<engine::Label>()) {
            label->SetSmallestSize(kShopFrameText);
            label->SetLargestSize(kShopFrameText);
            label->SetAutoSize(false);
        }
    lines.Stack();
}

// On the desktop a shop row's information opens over the play screen, large enough to read; on the
// phone the same panel is the row's tap tooltip. Either way it gets a dark ground under its lines.
void BuildShopFrames(engine::Scene& scene, Node layer, bool desktop) {
    engine::Object* bar = desktop ? scene.FindIncludingInactive("specialUpgradesBar") : nullptr;
    engine::Object* bars = bar ? bar->parent() : nullptr;
    // On the desktop the frames stand over the play screen with their top edge a little under
    // the shop bar's top part, clear of the top bar's equipped line above, in the layer of hover
    // frames, over the chest's name and everything else there.
    Node place = bars ? layer.Child("shopTooltipPlace") : Node(*scene.Find("Canvas"));
    if (bars) {
        const Vector2 barTop =
            bars->rect().anchoredPosition() + bar->rect().anchoredPosition() + Vector2{0, 390};
        place.Position({kShopFrameX, barTop.y});
        place.Add<FramesOverTheScreen>();
    }
    // A tooltip's opaque face over the screen, as the cursor cards' frames have. The frame stands
    // out of the view that clips the list's rows, drawn at full size (the rows are drawn
    // smaller).
    const auto layOutDesktopFrame = [&](engine::Object& info) {
        Node(info).Image("shopRowHover").SetRaycastTarget(false);
        info.SetParent(&place.object(), false);
        LayOutShopFrameLines(info);
    };
    for (const char* row : kShopRows) {
        engine::Object* entry = scene.FindIncludingInactive(row);
        engine::Object* info = scene.FindIncludingInactive(std::string(row) + "Info");
        if (!entry || !info) continue;
        if (!desktop) {
            Node(*info).Image(kTapTooltip).SetRaycastTarget(false);
            continue;
        }
        layOutDesktopFrame(*info);
        FrameOnHover(*entry, *info, place);
    }
    if (desktop) {
        // The two late items' frames, which only their icons show on the desktop.
        for (const char* row : {"treasurePotionLocked", "enchantedHammerLocked"})
            if (engine::Object* info = scene.FindIncludingInactive(std::string(row) + "Info"))
                layOutDesktopFrame(*info);
        // An item's icon in the items bar shows the same frame, where the pointer is over it
        // writes the item's use hint: right of the items bar, where the shop's frames stand
        // across, its top edge level with the bar's.
        Node itemPlace = layer.Child("itemTooltipPlace");
        itemPlace.Position({kShopFrameX, 300});
        for (const auto& [icon, row] : kItemIconRows) {
            engine::Object* control = scene.FindIncludingInactive(std::string("itemsGrid/") + icon);
            engine::Object* info = scene.FindIncludingInactive(std::string(row) + "Info");
            if (control && info) FrameOnHover(*control, *info, itemPlace);
        }
        return;
    }
    for (const char* row : kLateShopRows)
        if (engine::Object* info = scene.FindIncludingInactive(std::string(row) + "Info"))
            Node(*info).Image(kTapTooltip).SetRaycastTarget(false);
}

// The auto-purchase switch explains itself: on the desktop its bar shows under the pointer; the
// phone, where the switch itself does nothing, opens the bar as a pop-up with ON, OFF and close.
void BuildAutoPurchaseInfo(SceneBuilder& b, engine::Scene& scene, Node layer, bool desktop) {
    engine::Object* sw = scene.FindIncludingInactive("autoPurchaseBTN");
    if (!sw) return;
    Node area = b.Child(*sw, "AutoPurchaseChest");
    // Over the whole switch, wherever its pivot lies.
    area.Anchors({0, 0}, {1, 1}).Size({0, 0}).Position({0, 0});
    area.Image("", Color::Clear());
    auto& hover = area.Add<skillTreeHover>();
    engine::Button& button = area.Button();
    // The area covers the switch, so it passes the desktop's click on to it.
    b.BindClick(button, "SelectChests.autoChestPurchase");
    b.BindClick(button, "skillTreeHover.OpenFrame", &area.object());
    b.Link(hover.audioManager, "Audio");

    Node dark = Backdrop(layer, "autoPurchaseDark");
    Node bar = (desktop ? Node(*sw) : layer).Child("autoPurchaseInfoBar");
    bar.Position(desktop ? Vector2{0, 120} : Vector2{0, 64}).Size({250, 110}).Active(false);
    bar.Image(kTapTooltip).SetRaycastTarget(!desktop);
    // On the phone the text keeps clear of the close button in the bar's upper right corner.
    bar.Child("autoPurchaseInfoText")
        .Position({0, desktop ? 0.0f : 22.0f})
        .Size({desktop ? 236.0f : 196.0f, 56})
        .Label("Buys the next chest by itself once the gold for it is there.", 12)
        .SetRaycastTarget(false);
    hover.bar = &bar.object();
    hover.dark = &dark.object();
    if (desktop) return;
    Node on = ButtonAt(bar, "autoPurchaseOnBtn", {-55, -30}, {90, 34}, "button", "ON");
    b.BindClick(*on.object().GetComponent<engine::Button>(), "SelectChests.AutoChest", nullptr, false);
    Node off = ButtonAt(bar, "autoPurchaseOffBtn", {55, -30}, {90, 34}, "button", "OFF");
    b.BindClick(*off.object().GetComponent<engine::Button>(), "SelectChests.AutoChest", nullptr, true);
    Node close = ButtonAt(bar, "autoPurchaseCloseBtn", {112, 42}, {24, 24}, "close");
    b.BindClick(*close.object().GetComponent<engine::Button>(), "skillTreeHover.CloseFrame", &area.object());
    hover.onBtn = &on.object();
    hover.offBtn = &off.object();
    hover.closeBtn = &close.object();
}

// The buy-mode buttons slide out to the left under the pointer; the arrow tells which way.
void BuildSlidingBuyModes(SceneBuilder& b, engine::Scene& scene) {
    engine::Object* modes = scene.FindIncludingInactive("shopBuyModes");
    if (!modes) return;
    Node open = b.Child(*modes, "max1xArrow");
    open.Position({215, 0}).Size({30, 40});
    open.Image("arrowLeft").SetRaycastTarget(false);
    Node back = b.Child(*modes, "buyModesBackArrow");
    back.Position({215, 0}).Size({30, 40}).Active(false);
    back.Image("arrowRight").SetRaycastTarget(false);
    auto& slide = modes->AddComponent<HoverMax>();
    slide.openArrow = &open.object();
    slide.backArrow = &back.object();
}

// The damage upgrade bars close when the player clicks anywhere else (desktop).
void BuildSelfClosingBars(engine::Scene& scene) {
    for (const char* name : {"activeClickBar", "passiveClickBar"})
        if (engine::Object* bar = scene.FindIncludingInactive(name)) bar->AddComponent<UpgradeBarInactive>();
}

// The desktop's sell bar and damage bars dim the screen behind them; the chest's name there opens
// no chest information over the dim while one of them is shown.
void BuildHoversOffBehindDims(engine::Scene& scene) {
    engine::Object* name = scene.FindIncludingInactive("chestInfoArea");
    auto* information = name ? name->GetComponent<ToolTipChests>() : nullptr;
    if (!information) return;
    for (const char* popUp : {"sellBar", "activeClickBar", "passiveClickBar"})
        if (engine::Object* o = scene.FindIncludingInactive(popUp))
            o->AddComponent<HoversOffBehind>().hovers = {information};
}

// The damage buttons fade back while the pointer is away from them and light up as it comes near
// (desktop). A phone has no pointer to come near: there the fade could only ever dim its main
// buttons, so they keep their colour.
void BuildFadingDamageButtons(SceneBuilder& b, engine::Scene& scene) {
    engine::Object* buttons = scene.FindIncludingInactive("DamageButtons");
    engine::Object* active = scene.FindIncludingInactive("activeBTN");
    engine::Object* passive = scene.FindIncludingInactive("passiveBTN");
    if (!buttons || !active || !passive) return;
    // The buttons' stand-in in the world, behind everything lying there, so a coin or the barrel
    // over the buttons still takes the pointer first, yet before the strip the barrel stands on.
    // It catches the pointer only.
    Node area = b.Root("damageButtonsHover");
    area.Add<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    area.Add<engine::BoxCollider2D>().SetTrigger(true);
    auto& place = area.Add<ScreenPlacement>();
    place.screenObject = buttons;
    place.depth = 4;
    auto& fade = area.Add<UpgradesAlpha>();
    fade.activeUpgrade = active->GetComponent<engine::Image>();
    fade.passiveUpgrade = passive->GetComponent<engine::Image>();
}

// What lies in the world to be clicked: an outline on its picture and the hand pointer over it.
void MarkClickable(engine::Object& object, bool outline) {
    if (outline) {
        auto& rim = object.AddComponent<engine::Outline>();
        rim.SetEffectColor(Color{1, 0.85f, 0.3f, 1});
        rim.SetEffectDistance({4, -4});
        rim.SetEnabled(false);
        object.AddComponent<outlineHover>().outline = &rim;
    }
    object.AddComponent<CursorHoverOver>().handIcon = engine::Texture{"handPointer", 64, 64};
}

void BuildWorldPointers(engine::Scene& scene) {
    for (const RareTreasureKind& kind : raretreasures::kCatalogue)
        if (engine::Object* o = scene.FindIncludingInactive(kind.objectName)) MarkClickable(*o, true);
    if (auto* spawner = scene.FindComponent<SpawnRewards>(true))
        for (engine::Object* o : {spawner->prestigeKey, spawner->prestigeChest})
            if (o) MarkClickable(*o, true);
    if (auto* pools = scene.FindComponent<ObjectPooling>(true))
        for (PoolKind kind : {PoolKind::TreasureBag, PoolKind::SoulGem})
            if (engine::Object* t = pools->Template(kind)) MarkClickable(*t, false);
}

// Over the full-screen panels the pointer takes the game's own picture (desktop).
void BuildPanelPointers(engine::Scene& scene) {
    for (const char* name : {"settingsBar", "uniqueDropsBar", "statsAndAchBar"})
        if (engine::Object* bars = scene.FindIncludingInactive(name))
            bars->AddComponent<CursorUIElements>().mainCursor = engine::Texture{"mainPointer", 64, 64};
}

// On the skill-tree screen the pointer is a picture that turns toward where it travels.
void BuildTurningPointer(SceneBuilder& b, engine::Scene& scene) {
    engine::Object* screen = scene.FindIncludingInactive("prestigeScreenAnim");
    if (!screen) return;
    Node holder = b.Child(*screen, "rotatingCursor");
    auto& pointer = holder.Add<RotatingCursor>();
    pointer.cursorTexture = engine::Texture{"prestigePointer", 48, 48};
    // The picture points up and to the left; its tip is the hot spot.
    pointer.textureAngle = 45;
    pointer.pixelsHotSpot = {0, 0};
}

}  // namespace

void BuildShellHovers(engine::Scene& scene, const GameSceneOptions& options) {
    SceneBuilder b(scene);
    Node layer = b.Child(*scene.Find("Canvas"), "hoverFrames");
    layer.Size(options.desktop ? Vector2{1920, 1080} : Vector2{1080, 1920});
    BuildBuffFrames(b, scene, layer, options.desktop);
    BuildShopFrames(scene, layer, options.desktop);
    BuildAutoPurchaseInfo(b, scene, layer, options.desktop);
    BuildSlidingBuyModes(b, scene);
    BuildSelfClosingBars(scene);
    if (options.desktop) BuildFadingDamageButtons(b, scene);
    if (options.desktop) BuildHoversOffBehindDims(scene);
    BuildWorldPointers(scene);
    BuildPanelPointers(scene);
    // A phone has no pointer to draw.
    if (options.desktop) BuildTurningPointer(b, scene);
}
