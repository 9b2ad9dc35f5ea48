// scene/CoreScene.cpp — the scene objects of the chest, its health bar, the damage upgrades and the gold
// display, and the object pools with their templates and holders.
#include <string>
#include <utility>

#include "core/ChestClickBounceEffect.h"
#include "core/ChestClips.h"
#include "core/ClickPower.h"
#include "core/HealthBar.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "loot/ObjectPooling.h"
#include "loot/ReturnTextToPool.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"
#include "shell/AudioManager.h"
#include "shell/HoverEffects.h"
#include "shell/UiBehaviours.h"

namespace {

using engine::Color;
using engine::Vector2;
using scene::Node;
using scene::SceneBuilder;

// The layout differs between the portrait phone screen and the wide desktop one.
struct CoreLayout {
    Vector2 chest;
    Vector2 healthBar;
    Vector2 goldBar;
    Vector2 topBar;
    Vector2 damagePanel;
    Vector2 damageButtons;
    float damageButtonSpacing;
};

CoreLayout LayoutFor(const GameSceneOptions& options) {
    // On the desktop the damage panel and its buttons stand right of the chest, within the screen.
    // The damage buttons flank the auto-purchase switch under the chest, clear of the side bars.
    if (options.desktop) return {{0, 20}, {0, -230}, {-700, 470}, {120, 415}, {650, 20}, {0, -420}, 350};
    // On the phone the panels open as pop-ups between the chest backdrop and the tab bar.
    return {{0, 120}, {0, -200}, {0, 860}, {0, 760}, {0, -530}, {0, -820}, 180};
}

Node Label(Node parent, std::string name, Vector2 at, float size, std::string text = "",
           Color color = Color::White()) {
    Node n = parent.Child(std::move(name));
    n.Position(at).Size({600, size * 1.4f});
    n.Label(std::move(text), size, color);
    return n;
}

// Captions stand on light button faces, so they are written dark.
constexpr Color kCaption{0.12f, 0.13f, 0.18f, 1};
// Panels behind white texts are shaded dark.
constexpr Color kPanelShade{0.22f, 0.24f, 0.32f, 1};

Node Button(SceneBuilder& b, Node parent, std::string name, Vector2 at, Vector2 size, std::string handler,
            std::string caption = "", engine::EventArgument argument = {}) {
    Node n = parent.Child(name);
    n.Position(at).Size(size);
    n.Image(name);
    b.BindClick(n.Button(), std::move(handler), nullptr, std::move(argument));
    // The caption's box is wider than the button (long languages): it leaves the pointer to the
    // button and to what lies beside it (the PASSIVE caption reaches over the side bar's last card).
    if (!caption.empty())
        Label(n, name + "Text", {0, 0}, 28, std::move(caption), kCaption)
            .object()
            .GetComponent<engine::Label>()
            ->SetRaycastTarget(false);
    return n;
}

// The backdrop behind the chest, and the parent that gathers the gold bar and the four buttons at
// the backdrop's corners on a phone. The phone places them in small units of that parent (a
// ninth of the screen's), so the parent is drawn nine times its size; on the desktop both wait
// empty and hidden, the chest standing on the plain background.
void BuildChestBackground(SceneBuilder& b, engine::Object& canvas, const GameSceneOptions& options) {
    const bool phone = !options.desktop;
    Node holder = b.Child(canvas, "chestBackgroundHolder");
    holder.Position({0, 80});
    Node background = holder.Child("chestBackground");
    background.Size({160, 140}).Active(phone);
    if (phone) background.Position({0, -60}).Scale({5.9f, 5.9f, 0});
    background.Image("backdropPanel", Color{0.16f, 0.17f, 0.24f, 0.55f}).SetRaycastTarget(false);
    Node parent = b.Child(canvas, "chestBackgroundParent");
    parent.Position({0, 20}).Size({100, 100}).Scale({9, 9, 1}).Active(phone);
}

void BuildChest(SceneBuilder& b, engine::Object& canvas, const CoreLayout& at, HealthBar& bar) {
    Node chest = b.Child(canvas, "ChestButton");
    chest.Position(at.chest).Size({420, 420});
    chest.Image("chestButton", Color::Clear());
    auto& button = chest.Button();
    // One click deals the damage and bounces the chest.
    b.BindClick(button, "HealthBar.DealDamage");
    b.BindClick(button, "ChestClickBounceEffect.OnClick", &chest.object());
    auto& bounce = chest.Add<ChestClickBounceEffect>();
    bounce.minScale = 0.9f;
    bounce.maxScale = 1.1f;

    // The 40 chests, closed and open; the selector shows the chosen one.
    for (int n = 1; n <= 40; ++n) {
        const std::string closed = "chest" + std::to_string(n);
        Node c = chest.Child(closed).Size({400, 400}).Active(n == 1);
        c.Image(closed);
        c.Add<engine::Animation>().AddClip(kChestClips[n - 1].dropIn, 0.25f);
        Node o = chest.Child(closed + "Open").Size({400, 400}).Active(false);
        o.Image(closed + "Open");
        o.Add<engine::Animation>().AddClip(kChestClips[n - 1].open, 0.25f);
        b.Link(bar.chests[n - 1], closed);
        b.Link(bar.chestsOpen[n - 1], closed + "Open");
    }
    struct SpecialView {
        const char* name;
        const char* clip;
    };
    for (const SpecialView& v :
         {SpecialView{"enchantedGoldenChest", "EnchantedGoldenChestDown"},
          SpecialView{"anchantedGoldenChestOpen", "EnchantedGoldenChestOpenAnim"},
          SpecialView{"bossChest", "BossChestDown"}, SpecialView{"bossChestOpen", "BossChestOpenAnim"}}) {
        Node view = chest.Child(v.name).Size({420, 420}).Active(false);
        view.Image(v.name);
        view.Add<engine::Animation>().AddClip(v.clip, 0.25f);
    }
    b.Link(bar.enchantedGoldenChest, "enchantedGoldenChest");
    b.Link(bar.anchantedGoldenChestOpen, "anchantedGoldenChestOpen");
    b.Link(bar.bossChest, "bossChest");
    b.Link(bar.bossChestOpen, "bossChestOpen");

    // The hidden button whose click starts the reward burst.
    Node anim = b.Child(canvas, "chestAnimButton");
    anim.Position(at.chest);
    anim.Button();
    b.Link(bar.chestAnimButton, "chestAnimButton");
}

void BuildHealthBar(SceneBuilder& b, engine::Object& canvas, const CoreLayout& at, HealthBar& bar,
                    bool desktop) {
    Node root = b.Child(canvas, "HealthBarFrame");
    root.Position(at.healthBar).Size({520, 60});
    Node sliderNode = root.Child("slider").Size({500, 40});
    sliderNode.Image("healthBarBack");
    // The slider stretches the fill over the filled part; its own size adds nothing to that.
    Node fill = sliderNode.Child("fill").Size({0, 0});
    fill.Image("healthBarFill", Color::Red());
    auto& slider = sliderNode.Add<engine::Slider>();
    slider.SetInteractable(false);
    slider.SetFillRect(&fill.object());
    Label(root, "chest1HealtchText", {0, 0}, 34, "20");
    for (const char* name : {"normalLock", "reinforcedLock"}) {
        Node lock =
            root.Child(name).Position({-290, 0}).Size({56, 56}).Active(std::string(name) == "normalLock");
        lock.Image(name);
    }
    struct PopUp {
        const char* name;
        const char* text;
    };
    // The chest's kind over its health: the language tables write their words, fonts and sizes
    // (the boss's large letters too), and a long name shrinks to the box.
    // On the desktop the kind stands over the chest's foot, whose light band runs behind the head
    // of its letters: it is written on a dark plate, drawn under the words.
    for (const PopUp& p : {PopUp{"reinforcedChestPopUp", "REINFORCED CHEST"},
                           PopUp{"enchantedGoldenChestPopUp", "ENCHANTED GOLDEN CHEST"},
                           PopUp{"bossChestPopUp", "BOSS CHEST"}}) {
        Node kind = root.Child(p.name).Position({0, 62}).Size({600, 56});
        if (desktop) kind.Image("sunkenSlot").SetRaycastTarget(false);
        kind.Label(p.text, 30, Color::White());
        kind.object().GetComponent<engine::Label>()->SetAutoSize(true);
        kind.Active(false);
    }
    for (const char* name : {"reinforcedPopUp", "enchantedInfoPopUp", "bossChestInfoPopUp"}) {
        Node info = root.Child(name).Position({0, 160}).Size({500, 200}).Active(false);
        info.Image(name);
    }
    b.Link(bar.slider, "Canvas/HealthBarFrame/slider");
    b.Link(bar.chest1HealtchText, "chest1HealtchText");
    b.Link(bar.normalLock, "normalLock");
    b.Link(bar.reinforcedLock, "reinforcedLock");
    b.Link(bar.reinforcedChestPopUp, "reinforcedChestPopUp");
    b.Link(bar.enchantedGoldenChestPopUp, "enchantedGoldenChestPopUp");
    b.Link(bar.bossChestPopUp, "bossChestPopUp");
    b.Link(bar.reinforcedPopUp, "reinforcedPopUp");
    b.Link(bar.enchantedInfoPopUp, "enchantedInfoPopUp");
    b.Link(bar.bossChestInfoPopUp, "bossChestInfoPopUp");
    b.Link(bar.audioManager, "Audio");
}

void BuildGoldBar(SceneBuilder& b, engine::Object& canvas, const CoreLayout& at, TotalGoldAmount& gold) {
    Node goldBar = b.Child(canvas, "TotalGoldBar");
    goldBar.Position(at.goldBar).Size({460, 90});
    goldBar.Image("balancePanel", kPanelShade);
    // The coin stands at the left end; the balance is written from just right of it.
    goldBar.Child("goldBarCoin").Position({-185, 0}).Size({70, 70}).Image("coin");
    Node amount = Label(goldBar, "goldAmountText", {40, 0}, 40, "0");
    amount.Size({360, 56});
    amount.object().GetComponent<engine::Label>()->SetAlignment(engine::TextAlignment::Left);
    // A balance of thousands of its largest number name is written smaller, on the bar.
    amount.object().GetComponent<engine::Label>()->SetAutoSize(true);
    goldBar.Child("textParent").Position({0, -70});
    b.Child(canvas, "barrelParent").Position({at.goldBar.x, at.goldBar.y - 300});
    Label(goldBar, "savedGameText", {0, -120}, 30, "GAME SAVED").Active(false);
    b.Link(gold.goldAmountText, "goldAmountText");
    b.Link(gold.textParent, "textParent");
    b.Link(gold.barrelParent, "barrelParent");
    b.Link(gold.savedGameText, "savedGameText");
}

// The top bar, and the two panels where gold buys active and passive damage.
void BuildDamagePanels(SceneBuilder& b, engine::Object& canvas, const CoreLayout& at,
                       const GameSceneOptions& options, ClickPower& power) {
    Node top = b.Child(canvas, "TopBar");
    top.Position(at.topBar).Size({1000, 60});
    // Four columns across the width of a phone, each wrapping onto a second line rather than
    // running into its neighbour (a long language needs it); the desktop has a little more room.
    // A gap of a few letters' width stays between the columns, so that a figure and its caption
    // written on one line (Korean) do not run on into the next column's figure.
    const float column = options.desktop ? 280 : 270;
    const char* columns[] = {"topActiveDamage", "topPassiveDamage", "topCritChance", "topCritDamage"};
    // On the desktop the stats stand a little above the bar's middle, to leave the equipped
    // cursor's line room on their plate under them.
    const float statsAt = options.desktop ? 9 : 0;
    for (int i = 0; i < 4; ++i)
        Label(top, columns[i], {column * (static_cast<float>(i) - 1.5f), statsAt}, 26)
            .Size({column - 24, 26 * 2.8f});
    // The two damage figures grow without end; past two lines they are written smaller.
    for (const char* name : {"topActiveDamage", "topPassiveDamage"})
        top.object().FindChild(name)->GetComponent<engine::Label>()->SetAutoSize(true);
    // The passive damage under the chest ends in a green amount: on the desktop it is written
    // large enough to read on the dark background (green is dark; at 24 px and more it reads).
    Label(b.Child(canvas, "DamageUnderChest").Position({at.healthBar.x, at.healthBar.y - 60}),
          "damagePerSecondText", {0, 0}, options.desktop ? 38 : 28);
    // On the desktop the line stands over the chest's name, between the side bars: a long cursor
    // name centred under the top bar would reach the open shop's buy-mode row.
    Node equipped = b.Child(canvas, "EquippedCursor")
                        .Position({options.desktop ? at.chest.x : at.topBar.x,
                                   at.topBar.y - (options.desktop ? 55 : 60)});
    Node equippedLine = Label(equipped, "currentlyEquippedText", {0, 0}, 26);
    // The equipped cursor's name is green, which on a dark ground reads only as large text (24 px
    // and more at the window's default size): the line is drawn at least that large, whatever size
    // the language gives it. The desktop layout is drawn at two thirds of its size there, on one
    // line between the top bar's stats and the chest's name.
    equippedLine.object().GetComponent<engine::Label>()->SetSmallestSize(options.desktop ? 37 : 25);
    if (options.desktop) equippedLine.Size({900, 40});
    // On a phone the line stands on the light top of the backdrop, where its red "NONE" would
    // not read: it is written in a dark slot.
    if (!options.desktop) equipped.Size({600, 40}).Image("sunkenSlot");
    if (options.desktop) {
        // The top bar's stats and the equipped cursor stand on a dark plate, on which the red
        // "NONE" of no equipped cursor reads. The line's letters stay on it whole, not half over
        // its foot; its head stays clear of the level bar above it.
        Node plate = top.Child("topBarPlate").Position({0, -15.5f}).Size({4 * column + 10, 131});
        plate.Image("hudPanel", kPanelShade).SetRaycastTarget(false);
        plate.object().SetAsFirstSibling();
    }

    Node buttons = b.Child(canvas, "DamageButtons");
    buttons.Position(at.damageButtons).Size({700, 120});
    const float gap = at.damageButtonSpacing;
    const bool phone = !options.desktop;
    // The desktop opens and closes each panel in place; a phone opens it as a pop-up over a dark
    // backdrop, which its own close button takes away again.
    // On a phone they are small: it puts them on the chest backdrop's lower corners, enlarged.
    const Vector2 size = phone ? Vector2{150, 64} : Vector2{200, 90};
    Button(b, buttons, "activeBTN", {-gap, 0}, size,
           phone ? "PlaceMobileButtons.OpenActiveOrPassive" : "ClickPower.OpenActiveDamageUpgrade", "ACTIVE",
           phone ? engine::EventArgument{true} : engine::EventArgument{});
    Button(b, buttons, "passiveBTN", {gap, 0}, size,
           phone ? "PlaceMobileButtons.OpenActiveOrPassive" : "ClickPower.OpenPassiveDamageUpgrade",
           "PASSIVE", phone ? engine::EventArgument{false} : engine::EventArgument{});

    struct Panel {
        const char* bar;
        const char* damage;
        const char* level;
        const char* price;
        const char* oneX;
        const char* max;
        const char* modeText;
        const char* buy;
        const char* buyHandler;
        const char* oneXHandler;
        const char* maxHandler;
        const char* exit;
        const char* exitHandler;
        const char* popUp;
        const char* popUpClose;
    };
    const Panel panels[] = {
        {"activeClickBar", "activeDamageText", "activeLevelText", "activeDamagePriceText", "active1XButton",
         "activeMaxButton", "activeMaxUpgradeText", "activeUpgradeButton",
         "ClickPower.ClickPowerActiveButton", "ClickPower.Active1XButton", "ClickPower.ActiveMaxButton",
         "activeFrameExit", "ClickPower.ExitActiveDamage", "activeBar", "activeClose"},
        {"passiveClickBar", "passiveDamagePerSecond", "passiveLevelText", "passiveDamagePriceText",
         "passive1XButton", "passiveMaxButton", "passiveMaxUpgradeText", "passiveUpgradeButton",
         "ClickPower.ClickPowerPassiveButton", "ClickPower.Passive1XButton", "ClickPower.PassiveMaxButton",
         "passiveFrameExit", "ClickPower.ExitPassiveDamage", "passiveBar", "passiveClose"},
    };
    // The panels hang under one holder: the phone place of an opened panel is relative to it. Each
    // panel has a pop-up of its own around it, with the pop-up's close button: the desktop shows
    // the pop-up always and never its close button, a phone moves the pop-ups over its backdrop.
    Node holder = b.Child(canvas, "DamagePanels");
    holder.Position(at.damagePanel);
    for (const Panel& p : panels) {
        Node popUp = holder.Child(p.popUp);
        popUp.Active(!phone);
        // The desktop opens a panel from its button and closes it again from there, its exit or a
        // click elsewhere, so both start closed and leave the cursor cards under them in view; on
        // a phone both wait in their closed pop-ups, each in the place its button opens it at.
        // The desktop dims the screen behind an open panel, so the texts along the panel's edges
        // stand dimmed behind it rather than cut in two by it. The dim takes no press: a click
        // beside the panel still reaches what lies there, and closes the panel.
        Node dim = popUp;
        if (!phone) {
            dim = popUp.Child(std::string(p.bar) + "Dim");
            dim.Size(scene::kPastEveryScreenEdge).Active(false);
            dim.Image("", Color{0, 0, 0, 0.6f}).SetRaycastTarget(false);
        }
        Node bar = popUp.Child(p.bar);
        if (!phone) bar.Add<ShowBackdrop>().backdrop = &dim.object();
        // The title stands at the panel's top: the phone panel is tall enough to hold it, between
        // the damage buttons under the chest and the tab bar, a little clear of both and of the
        // chest's backdrop, so no corner of them shows beside the panel's rounded corners.
        bar.Size({700, 330}).Active(phone);
        if (phone) bar.Position({0, -83}).Scale({1.28f, 1.28f, 0});
        bar.Image("damagePanel", kPanelShade);
        // The desktop panel is taller: its damage line (ending in a green amount) is drawn 1.85
        // times as large, at 24 px and more, and stands under the level; the phone enlarges
        // the whole panel instead.
        const bool tall = !phone;
        // Its damage line has room for two lines, which a large amount takes in a tall script
        // ("3.22垓クリックダメージ (+418.583千京)").
        // Its foot stays clear of the level-up buttons of the cursor cards' fifth row under it.
        if (tall) bar.Size({600, 460}).Position({0, 6});
        Node damage = Label(bar, p.damage, {0, 100}, 30);
        if (tall) damage.Position({0, -22}).Size({560 / 1.85f, 58}).Scale(1.85f);
        Label(bar, p.level, {0, 55}, 28, "0");
        Label(bar, p.price, {0, tall ? -92.0f : 10.0f}, 28);
        const float modes = tall ? -136 : -45, upgrade = tall ? -196 : -110;
        Button(b, bar, p.oneX, {-120, modes}, {120, 60}, p.oneXHandler, "1X");
        Node max = Button(b, bar, p.max, {120, modes}, {120, 60}, p.maxHandler, "MAX");
        max.object().GetComponent<engine::Image>()->SetAlpha(0.45f);
        Node buy = Button(b, bar, p.buy, {0, upgrade}, {300, tall ? 56.0f : 64.0f}, p.buyHandler);
        Label(buy, p.modeText, {0, 0}, 30, "UPGRADE", kCaption);
        Button(b, bar, p.exit, tall ? Vector2{260, 180} : Vector2{320, 120}, {56, 56}, p.exitHandler, "X");
        // The phone binds the close button when it takes the pop-up over.
        Node close = popUp.Child(p.popUpClose);
        close.Position({408, 106}).Size({80, 80}).Active(false);
        close.Image(p.popUpClose);
        close.Button();
    }
    b.Link(power.activeClickBar, "activeClickBar");
    b.Link(power.passiveClickBar, "passiveClickBar");
    b.Link(power.activeDamageText, "activeDamageText");
    b.Link(power.activeLevelText, "activeLevelText");
    b.Link(power.activeDamagePriceText, "activeDamagePriceText");
    b.Link(power.passiveDamagePerSecond, "passiveDamagePerSecond");
    b.Link(power.passiveLevelText, "passiveLevelText");
    b.Link(power.passiveDamagePriceText, "passiveDamagePriceText");
    b.Link(power.active1XButton, "active1XButton");
    b.Link(power.activeMaxButton, "activeMaxButton");
    b.Link(power.passive1XButton, "passive1XButton");
    b.Link(power.passiveMaxButton, "passiveMaxButton");
    b.Link(power.activeMaxUpgradeText, "activeMaxUpgradeText");
    b.Link(power.passiveMaxUpgradeText, "passiveMaxUpgradeText");
    b.Link(power.damagePerSecondText, "damagePerSecondText");
    b.Link(power.topActiveDamage, "topActiveDamage");
    b.Link(power.topPassiveDamage, "topPassiveDamage");
    b.Link(power.topCritChance, "topCritChance");
    b.Link(power.topCritDamage, "topCritDamage");
    b.Link(power.currentlyEquippedText, "currentlyEquippedText");
    b.Link(power.audioManager, "Audio");
}

// Every loot object, bonus chest and floating text is a copy of one of these.
void BuildPools(SceneBuilder& b, ObjectPooling& pools) {
    // The holders of the lying loot, found by their tags: the coins, the gems, the items with the
    // bags and soul gems; then the floating texts and orbs.
    for (const auto& [name, tag] :
         {std::pair{"goldParent", "RewardSpawn"}, std::pair{"treasuresParent", "RareDrops"},
          std::pair{"dropsParent", "Iems"}, std::pair{"TextPopUp", "TextPopUp"},
          std::pair{"GoldText", "GoldText"}})
        b.Root(name).Tag(tag);
    pools.mimiMimicParent = &b.Root("mimiMimicParent").object();
    for (std::size_t i = 0; i < kPoolKindCount; ++i) {
        const auto kind = static_cast<PoolKind>(i);
        const PoolDefinition& pool = kPools[i];
        Node t = b.Template(pool.templateName);
        const bool isText =
            kind == PoolKind::Text || kind == PoolKind::GoldText || kind == PoolKind::MiniChestText;
        if (isText) {
            t.Label("", kind == PoolKind::Text ? 0.5f : 0.4f,
                    kind == PoolKind::GoldText ? Color::Yellow() : Color::White());
            // Damage numbers float up for their half second; the bonus texts rise more slowly.
            auto& animation = t.Add<engine::Animation>();
            if (kind == PoolKind::Text) animation.AddClip("damageTextAnim", 0.5f);
            if (kind == PoolKind::GoldText) animation.AddClip("goldTextAnim", 0.5f);
            if (kind == PoolKind::MiniChestText) {
                animation.AddClip("miniChestTextAnim", 1.317f);
                // The bonus texts stand over the chest, often its golden face: a dark rim round the
                // letters keeps their colour readable on any picture.
                auto& rim = t.object().AddComponent<engine::Outline>();
                rim.SetEffectColor(Color{0, 0, 0, 1});
                rim.SetEffectDistance({2, -2});
            }
        } else {
            t.Image(pool.templateName);
        }
        if (kind == PoolKind::Text) t.Add<ReturnTextToPool>();
        // The mini chest's gold text goes back to its pool by itself.
        if (kind == PoolKind::MiniChestText) t.Add<setTextBack>();
        pools.Template(kind) = &t.object();
    }
}

}  // namespace

void BuildCoreScene(engine::Scene& scene, const GameSceneOptions& options) {
    SceneBuilder b(scene);
    const CoreLayout at = LayoutFor(options);
    engine::Object* canvas = scene.FindIncludingInactive("Canvas");
    if (!canvas) throw scene::MissingSceneReference("Canvas");
    // The floating numbers are placed through the main camera.
    engine::Object* camera = scene.FindIncludingInactive("Main Camera");
    if (!camera) throw scene::MissingSceneReference("Main Camera");
    if (!camera->GetComponent<engine::Camera>()) camera->AddComponent<engine::Camera>();

    auto& pools = b.Root("ObjectPooling").Add<ObjectPooling>();
    BuildPools(b, pools);

    auto& bar = b.Root("HealthBar").Add<HealthBar>();
    BuildChestBackground(b, *canvas, options);
    BuildChest(b, *canvas, at, bar);
    BuildHealthBar(b, *canvas, at, bar, options.desktop);

    auto& gold = b.Root("TotalGoldAmount").Add<TotalGoldAmount>();
    BuildGoldBar(b, *canvas, at, gold);

    auto& power = b.Root("ClickPower").Add<ClickPower>();
    BuildDamagePanels(b, *canvas, at, options, power);

    b.Root("UpdateGame").Add<UpdateGame>();
}
