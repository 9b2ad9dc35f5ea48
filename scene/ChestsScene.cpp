// scene/ChestsScene.cpp — the scene objects of the chest selector, the purchase buttons and the bonus chests:
// the arrows beside the chest, the lock overlay with the purchase button and price, the chest
// info panel with its gem icons, the auto-purchase switch and the view's background.
#include <string>

#include "chests/MiniChests.h"
#include "chests/SelectChests.h"
#include "chests/ToolTipChests.h"
#include "chests/UnlockChests.h"
#include "chests/mimicChest.h"
#include "engine/Animation.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "engine/UiLayout.h"
#include "loot/ObjectPooling.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "shell/UiBehaviours.h"

namespace {

using engine::Color;
using engine::Vector2;
using scene::Node;
using scene::SceneBuilder;

// The gem icons of the info panel, in gem-kind order.
constexpr const char* kGemIconNames[34] = {
    "quartz",          "amethyst",       "yellowTopaz",       "albite",           "redGarnet",
    "aquamarine",      "yellowSapphire", "pinkTourmaline",    "adventurine",      "redRuby",
    "diamond",         "grandidierite",  "violetCrystal",     "akoyaPearl",       "purpleRupee",
    "emerald",         "greenDiamond",   "fireOpal",          "gemSilica",        "pinkPlort",
    "goldenSeaPearl",  "kyanite",        "blackOpal",         "painite",          "tanzanite",
    "astralium",       "elysiumPrism",   "aerthfireOpal",     "eldrichStarstone", "chronolithShard",
    "sideriumEssence", "quasarite",      "riadiantNovaStone", "soluniumShard",
};

struct ChestsLayout {
    Vector2 chest;         // the middle of the chest, as the chest button stands
    float arrowOffset;     // arrows this far left and right of it
    Vector2 infoArea;      // the chest info area (hover or tap)
    Vector2 hoverBar;      // the chest info panel
    float panelScale;      // the panel's size against its layout, in which its lines are set
    Vector2 panelSize;     // the panel in its layout's units
    float lineSpread;      // the lines' distance from the panel's middle against the desktop's
    Vector2 closeTooltip;  // the phone tooltip's close button, above the opened panel's corner
    Vector2 autoSwitch;
};

ChestsLayout LayoutFor(const GameSceneOptions& options) {
    // The desktop's auto-purchase switch stands under the chest's numbers, between the side bars.
    // The name keeps clear of the equipped cursor's line above it. The arrows stand close enough
    // to the chest that a cursor card's frame, which stops short of the way to the collection,
    // can hide the left one whole, and far enough that a sell bar of the left side bar's second
    // column, whose edge ends over the left one, hides a good part of it, not a sliver.
    if (options.desktop)
        return {{0, 20}, 275, {0, 270}, {-620, 120}, 1, {680, 520}, 1, {300, 300}, {0, -470}};
    // On a phone the name stands between the chest backdrop's upper corners and the gold bar. A tap
    // opens the panel over the chest backdrop, from just under the gold bar to below the damage
    // buttons: it covers the chest's name, the info button, the auto-purchase switch and the two
    // buttons whole, so none of them shows cut by its edge. A fold phone draws it smaller (2.94
    // times against 3.65, a little lower): there it is larger in its own units, its lines further
    // apart. Its close button stands right of the gold bar, above the panel.
    if (PlaceMobileButtons::IsFoldPhoneModel(engine::Screen::deviceModel()))
        return {{0, 120}, 330, {0, 455}, {0, 35}, 0.4f, {850, 852}, 1.45f, {440, 545}, {-380, -380}};
    return {{0, 120}, 330, {0, 455}, {0, 35}, 0.4f, {680, 628}, 1.2f, {440, 545}, {-380, -380}};
}

Node Label(Node parent, std::string name, Vector2 at, float size, std::string text = "",
           Color color = Color::White()) {
    Node n = parent.Child(std::move(name));
    n.Position(at).Size({640, size * 1.4f});
    n.Label(std::move(text), size, color);
    return n;
}

// The part of the chest screen a bonus chest stands in, whole: between the chest's two arrows,
// from the top bar's plate (the phone: the chest backdrop's top, lower on the fold phone) down
// to just over the chest's health, clear of the phone's auto-purchase switch. It covers the chest
// and its name, over which the bonus chests appear; the health bar, its number, the chest's kind
// written over it and the damage per second under it stay in sight whatever the draw. It holds
// the largest chest the world draws at any window shape the settings offer (a 5:4 window draws
// the world largest against the layout).
engine::Object& BonusChestField(SceneBuilder& b, engine::Object& canvas, const GameSceneOptions& options) {
    Node field = b.Child(canvas, "bonusChestField");
    if (options.desktop)
        field.Position({0, 96}).Size({454, 464});
    else
        field.Position({0, 129}).Size({450, 470});
    return field.object();
}

// The square a bonus chest's picture fills, in its object's units. The camera shows ten world
// units over the layout's height, 1080 on the desktop and 1920 on the phone, so a unit stands
// 16/9 as large against the phone's layout: there the picture fills that much less of its object,
// a square as large against the main chest as the desktop's (a little over half its width),
// where a whole unit drew it nearly as large as the main chest and over it.
float BonusChestPicture(const GameSceneOptions& options) {
    return options.desktop ? 1.0f : 1080.0f / 1920.0f;
}

// A bonus chest takes a click on its picture and nowhere else: a box the picture's size, which
// reports the pointer and touches nothing. It stands in `field`.
void EquipBonusChest(engine::Object& chest, engine::Object& field, const GameSceneOptions& options) {
    const float picture = BonusChestPicture(options);
    if (!options.desktop) chest.rect().SetSizeDelta({picture, picture});
    chest.AddComponent<engine::Button>();
    chest.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    auto& area = chest.AddComponent<engine::BoxCollider2D>();
    area.SetSize({picture, picture});
    area.SetTrigger(true);
    chest.AddComponent<BonusChestStand>().field = &field;
}

void BuildArrows(SceneBuilder& b, engine::Object& canvas, const ChestsLayout& at, SelectChests& select,
                 UnlockChests& unlock) {
    // The arrows stand either side of the chest; a phone enlarges them a little about its middle.
    Node arrows = b.Child(canvas, "chestArrowsHolder").Position(at.chest).Child("chestArros");
    for (int n = 1; n <= 40; ++n) {
        if (n <= 39) {
            const std::string name = "arrowNextChest" + std::to_string(n);
            Node next = arrows.Child(name).Position({at.arrowOffset, 0}).Size({110, 110}).Active(n == 1);
            next.Scale(0.7681164f);
            next.Image("arrow right");
            b.BindClick(next.Button(), "SelectChests.clickArrowNextChest" + std::to_string(n));
            b.Link(select.arrowNextChest[n - 1], "Canvas/chestArrowsHolder/chestArros/" + name);
            if (n >= 2) b.Link(unlock.arrowNextChest[n - 1], "Canvas/chestArrowsHolder/chestArros/" + name);
        }
        if (n >= 2) {
            const std::string name = "arrowBackChest" + std::to_string(n);
            Node back = arrows.Child(name).Position({-at.arrowOffset, 0}).Size({110, 110}).Active(false);
            back.Scale(0.7681164f);
            back.Image("arrow left");
            b.BindClick(back.Button(), "SelectChests.clickArrowBackChest" + std::to_string(n));
            b.Link(select.arrowBackChest[n - 1], "Canvas/chestArrowsHolder/chestArros/" + name);
        }
    }
}

// The lock over a chest not yet bought; the purchase button and the price sit on it, so a chest
// can only be bought while it is shown locked.
void BuildLock(SceneBuilder& b, engine::Object& canvas, const ChestsLayout& at, SelectChests& select,
               UnlockChests& unlock) {
    Node lock = b.Child(canvas, "lockedChest");
    lock.Position(at.chest).Size({420, 420}).Active(false);
    lock.Image("locked chest", Color{1, 1, 1, 0.85f});
    // A dark button: the word above the price, which the game writes red or green.
    Node buy = lock.Child("purchaseChest").Position({0, -140}).Size({320, 120});
    buy.Image("priceButton");
    b.BindClick(buy.Button(), "UnlockChests.PurchaseChests");
    Label(buy, "chestPurchase_text", {0, 27}, 36).Size({300, 52});
    Label(buy, "chestPriceText", {0, -25}, 34, "", Color::Red()).Size({300, 52});
    b.Link(select.lockedChest, "Canvas/lockedChest");
    b.Link(unlock.lockedChest, "Canvas/lockedChest");
    b.Link(select.purchaseChest, "Canvas/lockedChest/purchaseChest");
    b.Link(select.chestPriceText, "Canvas/lockedChest/purchaseChest/chestPriceText");
    b.Link(unlock.textPrice, "Canvas/lockedChest/purchaseChest/chestPriceText");
}

// The chest info: the name above the chest, the panel with the chest's numbers and gem icons.
void BuildInfo(SceneBuilder& b, engine::Object& canvas, const ChestsLayout& at, SelectChests& select,
               UnlockChests& unlock) {
    const bool phone = at.panelScale < 1;
    Node area = b.Child(canvas, "chestInfoArea");
    // On the phone the area stops a little above the chest panel its tap opens; on the desktop it
    // keeps a gap to the panel that opens on its left.
    area.Position(at.infoArea).Size(phone ? Vector2{460, 70} : Vector2{540, 76});
    area.Image("", Color::Clear());
    Node name = Label(area, "chestName", {0, 0}, 40, "Wooden Chest", Color::Yellow());
    name.Add<engine::Animation>().AddClip("chestNameAnim", 0.5f);
    if (!phone) {
        // A shop row's frame opens over the name, its side short of the next-chest arrow: a long
        // name, or its purchase note, shrinks to stand inside it whole.
        name.Size({420, 56});
        scene::KeepReadable(*name.object().GetComponent<engine::Label>());
    }
    auto& tooltip = area.Add<ToolTipChests>();
    b.BindClick(area.Button(), "ToolTipChests.OpenChestTooltip", &area.object());
    // The phone's info button on the chest backdrop opens the same panel (the desktop shows the
    // panel while the pointer is over the name).
    Node info = b.Child(canvas, "infoTooltip");
    info.Position({-360, 380}).Size({70, 70}).Active(phone);
    info.Image("infoButton");
    b.BindClick(info.Button(), "ToolTipChests.OpenChestTooltip", &area.object());
    Label(info, "infoTooltipText", {0, 0}, 44, "i", Color{0.12f, 0.13f, 0.18f, 1}).Size({70, 62});

    Node dark = b.Child(canvas, "dark");
    dark.Size(scene::kPastEveryScreenEdge).Active(false);
    dark.Image("", Color{0, 0, 0, 0.6f});

    // The panel is laid out at `panelSize` and drawn at `panelScale` of that: on a phone the tap
    // opens it enlarged 3.65 times (2.94 on a fold phone), so there it is built small enough
    // to stay inside the screen, below its close button. Its lines are set for the desktop's
    // 680 x 520; on the taller phone panel they stand further apart.
    const float k = at.panelScale;
    Node bar = b.Child(canvas, "chestHoverBar");
    bar.Position(at.hoverBar).Size({at.panelSize.x * k, at.panelSize.y * k}).Active(false);
    bar.Image("panel");
    // On the desktop the panel opens over the left side bar, whose gem slots stand too close for
    // an edge of it to fall between two of them: while it shows, the screen behind it dims. The
    // pointer passes through the shade, so it stays on the chest's name that shows the panel.
    if (!phone) {
        Node shade = b.Child(canvas, "chestHoverBackdrop");
        shade.Size(scene::kPastEveryScreenEdge).Active(false);
        shade.Image("solid", Color{0, 0, 0, 0.6f}).SetRaycastTarget(false);
        bar.Add<PopUpBackdrop>().backdrop = &shade.object();
    }
    Label(bar, "chestNumberName", {0, 220}, 32);
    Label(bar, "chestGoldDropInfo", {0, 160}, 28);
    Label(bar, "chestXPDropInfo", {0, 110}, 28);
    Label(bar, "chestGoldCoinsText", {0, 60}, 28);
    Label(bar, "reinforcedChestChanceText", {0, 10}, 28);
    Label(bar, "prestigeKeyDropChance", {0, -40}, 26);
    Label(bar, "prestigeChestDropChance", {0, -85}, 26);
    // The caption over the gems, held in a box of the panel's own so that it shrinks with it.
    bar.Child("treasureDropsCaption").Position({0, -130}).Size({600, 30});
    // The chest's gems in rows of 17, in kind order; each row stands in the middle under the
    // caption, so that a chest of few gems shows them there and a full row spans the panel. The
    // first row starts under the caption's box, clear of the tall letters of Japanese, Chinese and
    // Korean, which reach to the box's foot.
    Node gems = bar.Child("gems").Position({0, -180}).Size({640, 120});
    auto& grid = gems.Add<engine::GridLayout>();
    grid.SetCellSize({34, 34});
    grid.SetSpacing({3.5f, 21});
    grid.SetFixedColumnCount(17);
    grid.SetPadding({.left = 0, .right = 0, .top = 28, .bottom = 0});
    grid.SetCentredRows(true);
    for (int kind = 1; kind <= 34; ++kind) {
        Node icon = gems.Child(kGemIconNames[kind - 1]).Size({34, 34}).Active(kind == 1);
        icon.Image("gem" + std::to_string(kind), Color{0.02f, 0.02f, 0.02f, 1});
        b.Link(select.gemIcons[kind - 1],
               std::string("Canvas/chestHoverBar/gems/") + kGemIconNames[kind - 1]);
    }
    for (engine::Object* child : bar.object().children()) {
        const engine::Vector2 p = child->rect().anchoredPosition();
        child->rect().SetAnchoredPosition({p.x * k, p.y * at.lineSpread * k});
        auto& t = child->transform();
        const engine::Vector3 sc = t.localScale();
        t.SetLocalScale({sc.x * k, sc.y * k, sc.z});
    }
    Node close = dark.Child("closeChestHoverBTN").Position(at.closeTooltip).Size({90, 90}).Active(false);
    close.Image("close");
    b.BindClick(close.Button(), "ToolTipChests.CloseChestTooltip", &area.object());

    const std::string panel = "Canvas/chestHoverBar/";
    b.Link(select.chestName, "Canvas/chestInfoArea/chestName");
    b.Link(unlock.chestNameText, "Canvas/chestInfoArea/chestName");
    b.Link(select.chestNumberName, panel + "chestNumberName");
    b.Link(select.chestGoldDropInfo, panel + "chestGoldDropInfo");
    b.Link(select.chestXPDropInfo, panel + "chestXPDropInfo");
    b.Link(select.chestGoldCoinsText, panel + "chestGoldCoinsText");
    b.Link(select.reinforcedChestChanceText, panel + "reinforcedChestChanceText");
    b.Link(select.prestigeKeyDropChance, panel + "prestigeKeyDropChance");
    b.Link(select.prestigeChestDropChance, panel + "prestigeChestDropChance");
    b.Link(unlock.prestigeKeyDropChance, panel + "prestigeKeyDropChance");
    b.Link(unlock.prestigeChestDropChance, panel + "prestigeChestDropChance");
    b.Link(tooltip.chestHoverBar, "Canvas/chestHoverBar");
    b.Link(tooltip.dark, "Canvas/dark");
    b.Link(tooltip.closeChestHoverBTN, "Canvas/dark/closeChestHoverBTN");
    b.Link(tooltip.audioManager, "Audio");
}

void BuildAutoPurchase(SceneBuilder& b, engine::Object& canvas, const ChestsLayout& at,
                       SelectChests& select) {
    // A phone enlarges the switch 1.44 times on the chest backdrop's corner: it is built smaller.
    const bool phone = at.panelScale < 1;
    const float k = phone ? 1 / 1.44f : 1;
    Node sw = b.Child(canvas, "autoPurchaseBTN");
    sw.Position(at.autoSwitch).Size({240 * k, 80 * k});
    // Its caption is white and its state red or green: the face is dark.
    sw.Image("darkButton");
    b.BindClick(sw.Button(), "SelectChests.autoChestPurchase");
    Node caption = Label(sw, "autoChestPurchaseText", {0, 30 * k}, 22 * k, "AUTO BUY");
    // The off mark comes before the state, so that a mark drawn as the state's slot lies under it.
    Node off = sw.Child("autoChestPurchaseOffIcon").Position({100 * k, 0}).Size({40 * k, 40 * k});
    Node state = Label(sw, "onOffText", {0, -12 * k}, 30 * k, "OFF", Color::Red());
    if (phone) {
        // The phone's switch is taller, and hangs from above the point the layout puts it at, so
        // it stays clear of the chest's name: the sentence in its upper part, the state under it,
        // written in a sunken slot while the switch is off. The sentence's letters are small for
        // a phone: it is laid out smaller and drawn larger. The slot is as tall as the state's
        // line in the scripts whose lines stand tallest (Japanese, Chinese, Korean), so that their
        // letters stand in it, clear of its rim, rather than across its edges.
        constexpr float kCaptionScale = 1.25f;
        constexpr float kHeight = 184;
        // Its top stands this far above that point, clear of a long chest name beside it.
        constexpr float kAbovePoint = 51;
        sw.Size({240 * k, kHeight * k}).Pivot({0.5f, 1 - kAbovePoint / kHeight});
        // Heights from the switch's middle.
        const float top = kHeight * 0.5f;
        // The sentence keeps clear of the switch's rounded rim, or its first line runs over it.
        caption.Position({0, (top - 48) * k}).Size({204 * k / kCaptionScale, 90 * k / kCaptionScale});
        caption.Scale(kCaptionScale);
        state.Position({0, (top - 141) * k}).Size({236 * k, 76 * k});
        off.Position({0, (top - 141) * k}).Size({228 * k, 78 * k});
        off.Image("autoPurchaseSwitchOff");
    } else {
        // The desktop's switch is a dark knob with the state in its middle (red and green read
        // on it) and the off mark at its left end; the question stands above it on the
        // background, in two lines, its small letters drawn twice as large.
        sw.Size({300, 80});
        sw.object().GetComponent<engine::Image>()->SetSprite("switchPanel");
        sw.object().GetComponent<engine::Image>()->SetColor(Color{0.35f, 0.35f, 0.35f, 1});
        caption.Position({0, 78}).Size({240, 36}).Scale(2);
        state.Position({12, 0}).Size({200, 60});
        off.Position({-112, 0}).Size({38, 38});
        off.Image("autoPurchaseOffIcon");
    }
    b.Link(select.onOffText, "Canvas/autoPurchaseBTN/onOffText");
    b.Link(select.autoChestPurchaseOffIcon, "Canvas/autoPurchaseBTN/autoChestPurchaseOffIcon");
}

}  // namespace

void BuildChestsScene(engine::Scene& scene, const GameSceneOptions& options) {
    SceneBuilder b(scene);
    const ChestsLayout at = LayoutFor(options);
    engine::Object* canvas = scene.FindIncludingInactive("Canvas");
    if (!canvas) throw scene::MissingSceneReference("Canvas");

    auto& select = b.Root("SelectChests").Add<SelectChests>();
    auto& unlock = b.Root("UnlockChests").Add<UnlockChests>();

    // The view's background, behind everything else on the Canvas.
    Node background = b.Child(*canvas, "backgroundImage");
    background.Anchors({0, 0}, {1, 1}).Size({0, 0});
    background.Image("background");
    background.object().SetAsFirstSibling();
    b.Link(select.backgroundImage, "Canvas/backgroundImage");

    // The chest pictures and the special chests belong to the chest button.
    for (int n = 1; n <= 40; ++n) {
        const std::string name = "chest" + std::to_string(n);
        b.Link(select.chests[n - 1], name);
        if (n >= 2) b.Link(unlock.chests[n - 1], name);
    }
    b.Link(select.enchantedGoldenChest, "enchantedGoldenChest");
    b.Link(select.bossChest, "bossChest");
    b.Link(select.enchantedGoldenChestPopUp, "enchantedGoldenChestPopUp");
    b.Link(select.bossChestPopUp, "bossChestPopUp");
    b.Link(select.reinforcedChest, "reinforcedLock");
    b.Link(select.audioManager, "Audio");
    b.Link(unlock.audioManager, "Audio");

    BuildArrows(b, *canvas, at, select, unlock);
    BuildLock(b, *canvas, at, select, unlock);
    BuildInfo(b, *canvas, at, select, unlock);
    BuildAutoPurchase(b, *canvas, at, select);

    // Every mini chest the pool hands out is a clickable copy of its template. Each bonus chest
    // stands in the free part of the chest screen, whatever the window's shape.
    engine::Object& field = BonusChestField(b, *canvas, options);
    if (auto* pools = scene.FindComponent<ObjectPooling>(true))
        if (engine::Object* mini = pools->Template(PoolKind::MiniChest)) {
            EquipBonusChest(*mini, field, options);
            mini->AddComponent<engine::Animation>().AddClip("MiniChestAppear", 0.4f);
            mini->AddComponent<MiniChests>();
        }
    if (auto* pools = scene.FindComponent<ObjectPooling>(true))
        if (engine::Object* mimic = pools->Template(PoolKind::MimicChest)) {
            EquipBonusChest(*mimic, field, options);
            mimic->AddComponent<engine::Animation>().AddClip("MimicChestAppear", 0.4f);
            mimic->AddComponent<mimicChest>();
        }
}
