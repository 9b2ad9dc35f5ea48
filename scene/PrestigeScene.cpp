// scene/PrestigeScene.cpp — the scene objects of the player level, the prestige screen and the skill tree.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/UpdateGame.h"
#include "engine/Animation.h"
#include "engine/UiControls.h"
#include "localization/LabelTable.h"
#include "loot/SpawnRewards.h"
#include "prestige/NodeFrame.h"
#include "prestige/NodeWidgetSlots.h"
#include "prestige/PlayerLevel.h"
#include "prestige/PrestigeCatalogue.h"
#include "prestige/SkillTree.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"
#include "shell/AudioManager.h"
#include "shell/HoverEffects.h"
#include "shell/PlaceMobileButtons.h"
#include "shell/UiBehaviours.h"

namespace {
using engine::Color;
using engine::Vector2;
using scene::Node;
using scene::SceneBuilder;

std::string Entry(const char* list, int index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

engine::Label& Text(Node parent, const std::string& name, Vector2 at, Vector2 size, float fontSize,
                    std::string text = "") {
    return parent.Child(name).Position(at).Size(size).Label(std::move(text), fontSize);
}

// The level on the experience bar: the bar's value, the level, the experience and the balance,
// and the pop-up of a level-up's skill points.
void BuildPlayerLevel(SceneBuilder& b, engine::Scene& scene, const GameSceneOptions& options) {
    engine::Object* bar = scene.FindIncludingInactive("levelBar");
    if (!bar) throw scene::MissingSceneReference("levelBar");
    auto& level = b.Root("PlayerLevel").Add<PlayerLevel>();
    Node xpBar(*bar);

    Node sliderNode = xpBar.Child("LevelSlider").Size({0, 0});
    Node fill = sliderNode.Child("LevelSliderFill").Size({0, 0});
    fill.Image("barFill", Color{0.3f, 0.8f, 1, 1});
    auto& slider = sliderNode.Add<engine::Slider>();
    slider.SetInteractable(false);
    slider.SetFillRect(&fill.object());
    slider.SetMaxValue(250);
    level.LevelSlider = &slider;

    // The desktop's text stands a little below the bar's middle: the glyphs of the scripts that
    // stand tallest for their size would pass the screen's top edge in the largest windows.
    const float y = options.desktop ? 23 : 28;
    // Room for the longest language's word ("УРОВЕНЬ 100") on one line; a phone writes it larger.
    const Vector2 levelBox = options.desktop ? Vector2{300, 40} : Vector2{280, 44};
    level.PlayerLevelText = &Text(xpBar, "PlayerLevelText", {-300, y}, levelBox, 30, "LEVEL 0");
    level.xpNeededtext = &Text(xpBar, "xpNeededtext", {0, 0}, {400, 30}, 22, "0/250XP");
    // The skill points at the bar's right end: the balance and the pop-up of a level-up's points,
    // in a group over the whole bar (the phone puts it at the bar's centre, where it stands).
    Node points = xpBar.Child("skillPoint").Size(bar->rect().sizeDelta());
    level.skillPointsText = &Text(points, "skillPointsText", {300, y}, {120, 40}, 30, "0");
    level.nextSkillPoints = &Text(xpBar, "nextSkillPoints", {0, -34}, {600, 34}, 24);

    // The pop-up stands on the points' line, where the screen has room for it: right of them on the
    // desktop, left of them on the phone (the bag is right of them there). Over them it would
    // stand past the screen's top edge.
    const float popUpX = options.desktop ? 425.0f : 175.0f;
    Node anim = points.Child("skillPointAnim").Position({popUpX, y}).Size({120, 40}).Active(false);
    anim.Label("+1", 34, Color::Green());
    anim.Add<engine::Animation>().AddClip("skillPointAnim", 0.7f);
    level.skillPointAnim = &anim.object();
    b.Link(level.audioManager, "Audio");
}

// Desktop: the branches in columns side by side across the screen, a node under the other,
// from under the header down to the foot. The adventurer upgrades, the shortest branches, stand
// in the middle columns, so the prestige chest has room under them.
constexpr float kDesktopTreeTop = 364;  // the first nodes' middle
constexpr float kDesktopNodeStep = 102;
int DesktopColumn(int bi) {
    if (bi < 6) return bi;
    if (bi >= kSkillTreeBranchCount) return 6 + bi - kSkillTreeBranchCount;
    return bi + 3;
}
Vector2 DesktopBranchOrigin(int bi) {
    return {-896.0f + 128.0f * static_cast<float>(DesktopColumn(bi)), kDesktopTreeTop};
}

// The phone's tree scrolls under a fixed header: rows of four branches, each a zigzag of nodes,
// the first row just under the header and the prestige chest under the last one.
constexpr float kPhoneHeaderTop = 950;     // from the screen's centre
constexpr float kPhoneHeaderBottom = 640;  // where the scroll view starts
constexpr float kPhoneViewHeight = 1600;   // down to the screen's foot
constexpr float kPhoneNodeStep = 75;
constexpr float kPhoneColumnPitch = 255;
constexpr int kPhoneColumns = 4;
constexpr float kPhoneChestSpace = 300;

// The start items on the question on leaving: seven to a row on its 900-wide card.
constexpr Vector2 kStartItemSize{100, 100};
constexpr float kStartItemStep = 120;

// A row's height: its longest branch (the price under its last node included) and a gap.
float PhoneRowHeight(int row) {
    int longest = 0;
    for (int bi = row * kPhoneColumns;
         bi < (row + 1) * kPhoneColumns && bi < static_cast<int>(kBranches.size()); ++bi)
        longest = std::max(longest, kBranches[static_cast<size_t>(bi)].nodeCount);
    return 55 + kPhoneNodeStep * static_cast<float>(longest - 1) + 80 + 60;
}

float PhoneRowsHeight() {
    const int rows = (static_cast<int>(kBranches.size()) + kPhoneColumns - 1) / kPhoneColumns;
    float height = 0;
    for (int r = 0; r < rows; ++r) height += PhoneRowHeight(r);
    return height;
}

// The height of the scrolling content: a margin, the rows and the chest.
float PhoneContentHeight() {
    return 40 + PhoneRowsHeight() + kPhoneChestSpace;
}

// Where branch `bi`'s first node stands on the phone screen while the tree shows its top.
Vector2 PhoneBranchOrigin(int bi) {
    float top = kPhoneHeaderBottom - 40;
    for (int r = 0; r < bi / kPhoneColumns; ++r) top -= PhoneRowHeight(r);
    const float column = static_cast<float>(bi % kPhoneColumns) - (kPhoneColumns - 1) / 2.0f;
    return {kPhoneColumnPitch * column, top - 55};
}

Vector2 BranchOrigin(int bi, bool desktop) {
    return desktop ? DesktopBranchOrigin(bi) : PhoneBranchOrigin(bi);
}

// Node k of a branch, from the branch's origin.
Vector2 NodeOffset(int k, bool desktop) {
    const float step = static_cast<float>(k);
    return desktop ? Vector2{0, -kDesktopNodeStep * step}
                   : Vector2{(k % 2) * 120.0f - 60.0f, -kPhoneNodeStep * step};
}

// A node's size: nine nodes and their prices fill the desktop screen's height.
float NodeSize(bool desktop) {
    return desktop ? 72 : 110;
}

// A node's price, under it. The phone's is larger: its colours (red when the balance is short)
// stand out from the screen's dark ground only at that size. The desktop's, smaller, lies on a
// dark tag.
Vector2 PriceSize(bool desktop) {
    return desktop ? Vector2{110, 24} : Vector2{110, 32};
}
float PriceFont(bool desktop) {
    return desktop ? 22 : 26;
}
Vector2 PricePlace(bool desktop) {
    return {0, desktop ? -50.0f : -68.0f};
}

engine::Label& NodePrice(Node button, const std::string& name, bool desktop) {
    if (desktop)
        button.Child(name + "Tag")
            .Position(PricePlace(desktop))
            .Size({84, 26})
            .Image("hudPanel", Color{0.05f, 0.05f, 0.07f, 1})
            .SetRaycastTarget(false);
    return Text(button, name, PricePlace(desktop), PriceSize(desktop), PriceFont(desktop), "0");
}

// The first node of a branch is open from the start: it shows its branch's icon in its ring, where
// the later nodes show their lock until the node before them is bought.
void RootIcon(Node image, const std::string& imageName, std::string_view branch, float size) {
    image.Child(imageName + "Icon")
        .Size({size, size})
        .Image("skillIcon " + std::string(branch))
        .SetRaycastTarget(false);
}

// One node: its button carries the picture (with one child graphic), the marker, the price and,
// from the second node of its branch on, the lock over it and the icon under it. The desktop's
// button calls the node's handler on the branch's owner.
void BuildNode(SceneBuilder& b, Node branch, const NodeWidgetSlots& slots, const PrestigeNode& node,
               Vector2 at, bool desktop) {
    const PrestigeBranch& br = BranchOf(node);
    const int i = node.step - 1;

    const float k = NodeSize(desktop) / 110;
    Node button = branch.Child(Entry(br.widgets.buttons, i)).Position(at).Size({110 * k, 110 * k});
    button.Image("", Color::Clear());
    engine::Button& control = button.Button();
    slots.buttons[i] = &control;
    if (desktop)
        b.BindClick(control, std::string(br.owner) + "." + node.handler);
    else
        b.BindClick(control, "PlaceMobileButtons.OpenPrestigeFrame", nullptr, node.number);

    const std::string imageName = Entry(br.widgets.images, i);
    Node image = button.Child(imageName).Size({100 * k, 100 * k});
    // The not-bought look, as the screen holds it before anything is bought.
    slots.images[i] = &image.Image("skillNode", Color{1, 1, 1, 0.45f});
    image.Child(imageName + "Frame").Size({100 * k, 100 * k}).Image("skillNodeFrame");
    if (node.step == 1) RootIcon(image, imageName, br.name, 70 * k);

    // The bought node's ring stands a little past its frame, its foot clear of the price under it.
    Node marker = button.Child(Entry(br.widgets.unlocked, i)).Size({104 * k, 104 * k}).Active(false);
    marker.Image("skillNodeUnlocked", Color{1, 1, 1, 0.6f});
    slots.unlocked[i] = &marker.object();

    slots.prices[i] = &NodePrice(button, Entry(br.widgets.prices, i), desktop);

    if (node.step >= 2) {
        Node lock = button.Child(Entry(br.widgets.locks, i - 1)).Size({60 * k, 60 * k});
        lock.Image("lock");
        slots.locks[i - 1] = &lock.object();
    }
    // The crit branch keeps one icon per node, the first never used.
    const bool crit = node.branch == 0;
    if (node.step >= 2 || crit) {
        const int icon = crit ? i : i - 1;
        Node o = button.Child(Entry(br.widgets.icons, icon)).Size({70 * k, 70 * k}).Active(false);
        o.Image(std::string("skillIcon ") + br.name);
        slots.icons[icon] = &o.object();
    }
}

engine::Object& Box(Node parent, const std::string& name, Vector2 at, Vector2 size, bool shown,
                    Color colour = Color::White(), const char* sprite = "panel") {
    Node n = parent.Child(name).Position(at).Size(size);
    n.Image(sprite, colour);
    n.Active(shown);
    return n.object();
}

engine::Object& Control(SceneBuilder& b, Node parent, const std::string& name, Vector2 at, Vector2 size,
                        const std::string& handler, std::string caption = "", bool shown = true) {
    Node n = parent.Child(name).Position(at).Size(size);
    n.Image("button");
    b.BindClick(n.Button(), "SkillTree." + handler);
    if (!caption.empty())
        n.Child(name + "Text")
            .Size(size)
            .Label(std::move(caption), 26, Color{0.1f, 0.1f, 0.1f, 1})
            .SetRaycastTarget(false);
    n.Active(shown);
    return n.object();
}

// The loot spawner's finds light the same marks on the prestige bar, and show their large icon on
// the banner a rare treasure's find uses.
void LinkFoundIndicators(SceneBuilder& b, engine::Scene& scene, const SkillTree& tree) {
    auto* spawner = scene.FindComponent<SpawnRewards>(true);
    if (!spawner) throw scene::MissingSceneReference("SpawnRewards");
    spawner->prestigeKeyFoundd = tree.prestigeKeyFoundd;
    spawner->prestigeKeyNotFound = tree.prestigeKeyNotFound;
    spawner->prestigeChestFoundd = tree.prestigeChestFoundd;
    spawner->prestigeChestNotFound = tree.prestigeChestNotFound;
    spawner->prestigeButtonRed = tree.prestigeButtonRed;
    spawner->prestigeButtonGreen = tree.prestigeButtonGreen;
    spawner->findTheChestAndKeyText = tree.findTheChestAndKeyText;
    b.Link(spawner->prestigeExl, "prestigeExl");
    b.Link(spawner->treasuresBar, "treasuresBar");
    b.Link(spawner->treasureText, "foundRareTreasurePopUp_text");
    engine::Object* banner = scene.FindIncludingInactive("rareTreasureBanner");
    if (!banner) throw scene::MissingSceneReference("rareTreasureBanner");
    struct Icon {
        const char* name;
        const char* sprite;
        const char* phoneClip;
        engine::Object** field;
    };
    for (const Icon& icon :
         {Icon{"prestigeKeyIcon", "prestigekey", "PrestigeKeyMobile", &spawner->prestigeKeyIcon},
          Icon{"prestigeChestIcon", "chest1 prestige", "PrestigeChestMobile", &spawner->prestigeChestIcon}}) {
        Node n = Node(*banner).Child(icon.name).Position({0, 130}).Size({160, 160});
        n.Image(icon.sprite).SetRaycastTarget(false);
        auto& clips = n.Add<engine::Animation>();
        clips.AddClip("prestigeKeyAnim", 2.2f);
        clips.AddClip(icon.phoneClip, 2.2f);
        n.Active(false);
        *icon.field = &n.object();
    }
}

engine::Object& Required(engine::Scene& scene, const char* name) {
    engine::Object* o = scene.FindIncludingInactive(name);
    if (!o) throw scene::MissingSceneReference(name);
    return *o;
}

// The bars the end of a phase shows or hides, and the scroll bars it sets back to the top. On the
// desktop the item and cursor bars are the side bars' tabs, the shop and treasure bars the
// content of their panels, so showing them changes nothing the player chose; on a phone each bar
// stands for the tab frame that holds it, so hiding them closes the tabs and nothing else.
void LinkBars(engine::Scene& scene, SkillTree& tree, bool desktop) {
    // The shop's content under the name the phase uses, where the list stood (on the desktop in
    // the view that scrolls it).
    engine::Object& shopPanel = Required(scene, desktop ? "specialUpgradesBar" : "shopFrame");
    engine::Object& list = Required(scene, "shopList");
    engine::Object& listHolder = list.parent() ? *list.parent() : shopPanel;
    Node shop = Node(listHolder).Child("shopBar").Size(listHolder.rect().sizeDelta());
    shop.object().SetSiblingIndex(list.siblingIndex());
    list.SetParent(&shop.object(), false);

    // The phone's prestige tab shows the prestige bar: the finds' marks and the green button.
    engine::Object& prestigeBar = Required(scene, "prestigeBar");
    if (!desktop) {
        prestigeBar.SetParent(&Required(scene, "prestigeFrame"), false);
        prestigeBar.transform().SetLocalScale({1.8f, 1.8f, 1});
        prestigeBar.SetActive(true);
    }
    if (desktop) {
        tree.itemsBar = &Required(scene, "itemsBar");
        tree.cursorBar = &Required(scene, "cursorBar");
        tree.shopBar = &shop.object();
        tree.treasureBar = &Required(scene, "treasureBar");
        tree.prestigeBar = &prestigeBar;
    } else {
        tree.itemsBar = &Required(scene, "itemsFrame");
        tree.cursorBar = &Required(scene, "cursorsFrame");
        tree.shopBar = &shopPanel;
        tree.treasureBar = &Required(scene, "treasuresFrame");
        tree.prestigeBar = &Required(scene, "prestigeFrame");
    }

    // Each panel's scroll bar along its right edge, moving the panel's content; 1 is the top.
    struct Scroll {
        const char* name;
        const char* desktopPanel;
        const char* phonePanel;
        const char* content;
        engine::Scrollbar** field;
        // The desktop panel is a view onto a longer list of rows the game reveals one by one: the
        // view itself scrolls (it clips the list and takes the wheel), as far as the shown rows go.
        const char* desktopRows = nullptr;
        // The desktop's view, where it is not the panel itself.
        const char* desktopView = nullptr;
    };
    const Scroll scrolls[] = {
        {"shopScroll", "shopViewport", "shopFrame", "shopBar", &tree.shopScroll, "shopList"},
        {"cursorsScroll", "cursorUpgradesBar", "cursorsFrame", "cursorCards", &tree.cursorsScroll},
        {"itemsScroll", "consumablesBar", "itemsFrame", "itemsGrid", &tree.itemsScroll},
        {"treasuresScroll", "rareDropsBar", "treasuresFrame", "treasureBar", &tree.treasuresScroll, nullptr,
         "treasuresView"},
    };
    for (const Scroll& sc : scrolls) {
        engine::Object& panel = Required(scene, desktop ? sc.desktopPanel : sc.phonePanel);
        const Vector2 size = panel.rect().sizeDelta();
        Node bar = Node(panel).Child(sc.name).Position({size.x / 2 - 10, 0}).Size({12, size.y - 60});
        bar.Image("panel", Color{0, 0, 0, 0.25f});
        // The bar sizes its handle to the share of the list in view.
        Node handle = bar.Child(std::string(sc.name) + "Handle").Size({0, 0});
        handle.Image("panel", Color{1, 1, 1, 0.35f}).SetRaycastTarget(false);
        auto& scrollbar = bar.Add<engine::Scrollbar>();
        scrollbar.SetHandleRect(&handle.object());
        scrollbar.SetValueWithoutNotify(1);
        const char* rows = desktop ? sc.desktopRows : nullptr;
        auto& view = rows ? panel.AddComponent<engine::ScrollRect>() : bar.Add<engine::ScrollRect>();
        if (rows) view.SetRows(&Required(scene, rows));
        view.SetViewport(desktop && sc.desktopView ? &Required(scene, sc.desktopView) : &panel);
        view.SetContent(&Required(scene, sc.content));
        view.SetVerticalScrollbar(&scrollbar);
        *sc.field = &scrollbar;
    }
}

// The prestige phase: the found indicators on the prestige bar, the confirmation pop-up, the
// screen's leave controls and key animation, the exit screen's picks, and the save block.
void BuildPhase(SceneBuilder& b, engine::Scene& scene, SkillTree& tree, Node screen, Node objects, Node exit,
                const GameSceneOptions& options) {
    engine::Object* canvas = scene.FindIncludingInactive("Canvas");
    auto& clips = screen.object().GetComponent<engine::Animation>()
                      ? *screen.object().GetComponent<engine::Animation>()
                      : screen.Add<engine::Animation>();
    clips.AddClip("skillTreeAnim", 0.333f);
    clips.AddClip("skillTreeAnimBack", 0.6f);
    tree.prestigeScreenAnim = &screen.object();

    // The prestige bar: the red and green prestige buttons, the key and chest marks, the hint.
    engine::Object* barObject = scene.FindIncludingInactive("prestigeBar");
    Node bar = barObject ? Node(*barObject) : b.Child(*canvas, "prestigeBarHolder");
    Control(b, bar, "ViewPrestigeScreen", {0, -300}, {300, 70}, "ViewPrestigeScreen", "SKILL TREE");
    // The prestige chest is the prestige button: red and shut until the key and the chest are found,
    // then in its own colours, to be pressed. The marks of what is still to find are dark shapes of
    // the key and the chest.
    tree.prestigeButtonRed = &Box(bar, "prestigeButtonRed", {0, 150}, {220, 220}, true,
                                  Color{0.85f, 0.3f, 0.3f, 1}, "prestigeChest");
    tree.prestigeButtonGreen =
        &Control(b, bar, "prestigeButtonGreen", {0, 150}, {220, 220}, "ClickOnPrestigeChest", "", false);
    tree.prestigeButtonGreen->GetComponent<engine::Image>()->SetSprite("prestigeChest");
    constexpr Color kNotFound{0.22f, 0.22f, 0.26f, 1};
    tree.prestigeKeyNotFound =
        &Box(bar, "prestigeKeyNotFound", {-110, -60}, {90, 90}, true, kNotFound, "prestigeKey");
    tree.prestigeKeyFoundd =
        &Box(bar, "prestigeKeyFoundd", {-110, -60}, {90, 90}, false, Color::White(), "prestigeKey");
    tree.prestigeChestNotFound =
        &Box(bar, "prestigeChestNotFound", {110, -60}, {90, 90}, true, kNotFound, "prestigeChest");
    tree.prestigeChestFoundd =
        &Box(bar, "prestigeChestFoundd", {110, -60}, {90, 90}, false, Color::White(), "prestigeChest");
    // The desktop draws the bar small: there the hint takes the height between the marks and the
    // button, so a long language's words wrap onto more lines rather than shrink past reading.
    tree.findTheChestAndKeyText = &Text(bar, "findTheChestAndKeyText", {0, -180},
                                        options.desktop ? Vector2{440, 130} : Vector2{440, 80}, 26,
                                        "Find the Prestige Key and Prestige Chest");
    if (options.desktop) {
        scene::KeepReadable(*tree.findTheChestAndKeyText, scene::kDesktopCaptionText);
        // The languages' tight line spacing is for one line; wrapped lines must not run together.
        tree.findTheChestAndKeyText->SetClosestLineSpacing(0);
    }
    tree.findTheChestAndKeyText->SetColor({1, 0, 0, 1});
    LinkFoundIndicators(b, scene, tree);

    // The confirmation over a dark backdrop.
    Node root = Node(*canvas);
    // The backdrop is the screen's one dark layer, shared with the chest tooltip.
    b.Link(tree.dark, "Canvas/dark");
    // The phone's re-layout draws the question's holder six times its size: the pop-up inside it is
    // built a sixth of its size there, so it keeps its size on screen.
    Node question = root.Child("wouldLikeToPrestigeScreen").Size({800, 500});
    Node popUp = question.Child("prestigeChestPopUp").Size({800, 500});
    if (!options.desktop) popUp.Scale(1.0f / 6);
    popUp.Image("panel");
    // The close in its corner; the phone has none (it closes with NO).
    Node topRight = popUp.Child("wouldExitTOpRight").Position({355, 205}).Size({70, 70});
    topRight.Image("closeButton");
    b.BindClick(topRight.Button(), "SkillTree.ExitPrestigePopUp");
    // The question and its answers are the label table's, so they follow the language. The
    // question is laid out at half size and drawn twice as large: the table writes it small.
    Node ask =
        Node(Text(popUp, "wouldYouLikeToPrestige_text", {0, 90}, {340, 70}, 22, "Would you like to prestige?")
                 .gameObject());
    ask.Scale(2);
    for (auto [control, caption, at] : {std::tuple{"ClickOkOnPrestige", "prestigeYES_text", -160.0f},
                                        std::tuple{"ExitPrestigePopUp", "prestigeNO_text", 160.0f}}) {
        engine::Object& button = Control(b, popUp, control, {at, -160}, {240, 80}, control, caption);
        if (engine::Object* text = button.FindChild(std::string(control) + "Text")) text->SetName(caption);
    }
    popUp.Active(false);
    tree.prestigeChestPopUp = &popUp.object();

    // The screen: its two leave controls, the key and the prestige chest.
    const Vector2 corner = options.desktop ? Vector2{860, 480} : Vector2{440, 880};
    tree.exitPrestigeScreenButton =
        &Control(b, screen, "exitPrestigeScreenButton", corner, {160, 70}, "openExitScreen", "EXIT");
    tree.exitPrestigeScreenButtonOnlyView = &Control(b, screen, "exitPrestigeScreenButtonOnlyView", corner,
                                                     {160, 70}, "ExitPrestigeOnlyViewing", "EXIT", false);
    tree.onlyViewingPrestigeScreen =
        // On the desktop it lies on the next level's line, under the header.
        options.desktop
            ? &Box(screen, "onlyViewingPrestigeScreen", {0, 440}, {1440, 72}, false, Color{0, 0, 0, 0.4f})
            // On the phone it grounds the next level's line in the header.
            : &Box(Node(Required(scene, "transformPrestige")), "onlyViewingPrestigeScreen", {0, -55},
                   {1000, 130}, false, Color{0, 0, 0, 0.4f});
    Node key = screen.Child("keyAnim").Position({0, -200}).Size({120, 120});
    key.Image("prestigeKey");
    key.Add<engine::Animation>().SetDefaultClip("keyAnim");
    key.Active(false);
    tree.keyAnim = &key.object();
    // The prestige chest stands with the tree: on the phone under its last row.
    const Vector2 chestAt =
        options.desktop ? Vector2{0, -340} : Vector2{0, kPhoneHeaderBottom - 40 - PhoneRowsHeight() - 130};
    tree.prestigeChest =
        &Box(objects, "prestigeChest", chestAt, {200, 200}, true, Color::White(), "prestigeChest");
    tree.prestigeChestOpen =
        &Box(objects, "prestigeChestOpen", chestAt, {200, 200}, false, Color::White(), "prestigeChestOpen");

    // The exit screen: the heading, the locked panel, a pick control and shade per entry, stay and
    // leave, and the pop-up once every pick is taken.
    tree.exitScreen = &exit.object();
    tree.chooseItemText =
        &Text(exit, "chooseItemText", {0, 300}, {800, 60}, 34, "Choose 1 item to start with");
    static constexpr const char* kShades[14] = {
        "lockPickLock",    "hammerLock", "lootPotionLock",     "damagePotionLock", "xpPotionLock",
        "goldenTouchLock", "keyLock",    "treasureBagLock",    "scrollLock",       "gauntletLock",
        "elixirLock",      "relicLock",  "treasurePotionLock", "knifeLock"};
    static constexpr const char* kPicks[14] = {
        "ChooseLockPick",    "ChooseHammer", "ChooselootPotion",     "ChooseDamagePotion", "ChooseXPPotion",
        "ChooseGoldenTouch", "ChooseKey",    "ChooseTreasureBag",    "ChooseScroll",       "ChooseGauntlet",
        "ChooseElixir",      "ChooseRelic",  "ChooseTreasurePotion", "ChooseKnife"};
    tree.pickShades.assign(14, nullptr);
    for (int k = 0; k < 14; ++k) {
        // The entry's pick control lies on its icon, so a locked entry offers no pick.
        Node pick = Node(*tree.startWithIcons[static_cast<size_t>(k)]).Child(kPicks[k]).Size(kStartItemSize);
        pick.Image("", Color::Clear());
        b.BindClick(pick.Button(), std::string("SkillTree.") + kPicks[k]);
        Node shade = pick.Child(kShades[k]).Size(kStartItemSize);
        shade.Image("panel", Color{0, 0, 0, 0.5f}).SetRaycastTarget(false);
        tree.pickShades[static_cast<size_t>(k)] = &shade.object();
    }
    tree.startWithLocked = &Box(exit, "startWithLocked", {0, 0}, {900, 460}, false, Color{0, 0, 0, 0.7f});
    Control(b, exit, "stayInSkillTree", {-200, -300}, {300, 80}, "stayInSkillTree", "STAY");
    Control(b, exit, "ExitSkillTree", {200, -300}, {300, 80}, "ExitSkillTree", "LEAVE");
    Node picked = exit.Child("choseItemsPupUp").Size({900, 700});
    picked.Image("panel", Color{0, 0, 0, 0.85f});
    Control(b, picked, "chooseSomethingElse", {-200, -200}, {300, 80}, "chooseSomethingElse", "UNDO");
    Control(b, picked, "choseItemsExitSkillTree", {200, -200}, {300, 80}, "ExitSkillTree", "LEAVE");
    picked.Active(false);
    tree.choseItemsPupUp = &picked.object();

    // The settings' block over the manual save, shown for the whole phase; the save button takes
    // no click while it is up, also where the layout puts the two apart.
    tree.blockSaveButton = scene.FindIncludingInactive("cantSaveBlock");
    if (engine::Object* save = scene.FindIncludingInactive("saveBtn"))
        tree.saveButton = save->GetComponent<engine::Button>();
    b.Link(tree.maxMiniChestText, "maxMiniChestText");
    LinkBars(scene, tree, options.desktop);
}

// [node frames] Each upgrade's frame: its picture and name, the lines that say what it does, and
// whether it is bought or what it costs. The words are the label table's, under the labels'
// own names, so every language writes them; the frame is laid out at its own size and drawn
// enlarged (the phone's opening scales it, the desktop's is built at its scale).

// The label table's names, in its order: the upgrades' names stand there in node order.
constexpr std::string_view kLabelNames[] = {
#define BRINDLE_LABEL(name) #name,
#define BRINDLE_LABEL_ARRAY(name, count)
#include "localization/LabelFields.inc"
#undef BRINDLE_LABEL
#undef BRINDLE_LABEL_ARRAY
};

// The name label of each upgrade: the run of names from the first node's on. The boss chest's
// upgrade has the name the languages write (the last of the run); the label in its place, which no
// language writes, stays unused.
std::vector<std::string_view> NodeNameLabels() {
    const auto* first = std::find(std::begin(kLabelNames), std::end(kLabelNames), "hardenedFist_text");
    const auto* last = std::find(first, std::end(kLabelNames), "bossChestPresitgeName_text");
    std::vector<std::string_view> names;
    for (const auto* it = first; it < last; ++it)
        names.push_back(*it == "bossChestPresige_text" ? "bossChestPresitgeName_text" : *it);
    return names;
}

// The description labels of a branch begin with its word; node k's are "<word>k_text", then
// "<word>k_2_text" and on, as many as it has.
constexpr const char* kDescriptionWords[] = {"critDes",         "activeDes",          "activeCursorDes",
                                             "autoClickerDes",  "passiveDes",         "passiveCursorDes",
                                             "goldDes",         "treasureDes",        "xpDes",
                                             "levelSpecialDes", "strongerSpecialDes", "startWithDes",
                                             "reinforcedDes",   "moreLootDes",        "newChestsDes"};
static_assert(std::size(kDescriptionWords) == kBranches.size());

bool IsLabelName(std::string_view name) {
    static const std::unordered_set<std::string_view> names(std::begin(kLabelNames), std::end(kLabelNames));
    return names.contains(name);
}

std::vector<std::string> NodeDescriptionLabels(const PrestigeNode& node) {
    const std::string stem = kDescriptionWords[node.branch] + std::to_string(node.step);
    std::vector<std::string> labels;
    if (IsLabelName(stem + "_text")) labels.push_back(stem + "_text");
    for (int line = 2; IsLabelName(stem + "_" + std::to_string(line) + "_text"); ++line)
        labels.push_back(stem + "_" + std::to_string(line) + "_text");
    return labels;
}

// A description as the languages write it: how wide it is drawn in the widest of them, in
// letters of Latin width, and whether one of them writes an amount in green, a colour that reads
// on the dark frame only in large letters.
struct DescriptionLook {
    float width = 0;
    bool green = false;
};
// How wide a text is drawn, in letters of Latin width.
float LatinWidth(std::string_view text) {
    float width = 0;
    const std::string visible = engine::VisibleText(text);
    for (size_t i = 0; i < visible.size(); ++i) {
        const auto c = static_cast<unsigned char>(visible[i]);
        // A letter of the Far Eastern scripts (three bytes in UTF-8) is about two Latin ones.
        if (c >= 0xE0)
            width += 2, i += 2;
        else if (c >= 0xC0)
            width += 1, i += 1;
        else
            width += 1;
    }
    return width;
}

// The look of every description the languages write, by its label's name: the five tables read
// once for all the frames.
std::unordered_map<std::string_view, DescriptionLook> LooksOfDescriptions() {
    std::unordered_map<std::string_view, DescriptionLook> looks;
    for (auto table : {EnglishLabels(), RussianLabels(), JapaneseLabels(), ChineseLabels(), KoreanLabels()})
        for (const LabelRow& row : table) {
            if (row.target.isArray || !row.text) continue;
            const std::string_view name = LabelName(static_cast<LabelId>(row.target.index));
            if (name.find("Des") == std::string_view::npos) continue;
            DescriptionLook& look = looks[name];
            look.green =
                look.green || std::string_view(row.text).find("<color=green>") != std::string_view::npos;
            look.width = std::max(look.width, LatinWidth(row.text));
        }
    return looks;
}

// The frame in its own units. On the phone the buttons' column lies at the left, where the opening
// puts them (their x is the node's, scaled to half of 72 and 150 by 72), the content to its right;
// the desktop's frame, shown under the pointer, has no buttons and gives the content its width.
// The origin is the frame's pivot, where the buttons are placed from.
struct FrameLook {
    float height;
    float scale;          // the desktop draws its frames at this scale, the phone's opening at 2.4
    float smallestText;   // the smallest letters its lines shrink to, in frame units
    float smallestGreen;  // the same for a line with a green amount
    float plainText;      // the letters a description's room is reckoned for
    float smallestBadge;  // the smallest letters of the LOCKED / UNLOCKED badge
    float right;          // the frame's right edge
    bool buttons;
};
// The phone's lines at 10 are 24 pixels once opened, where the green amounts read.
constexpr FrameLook kPhoneFrame{220, 1, 10, 10, 10, 10, 178, true};
// The desktop draws the frame twice its size, wider and taller for the room that needs (five of the
// tree's rows high): a line with a green amount keeps letters of 18, 24 pixels in the smallest
// window, where the green reads. The badge under them tells whether the upgrade is bought: it
// reads as the desktop's captions do, whatever size the languages give it.
constexpr FrameLook kDesktopFrame{255, 2, 6, 18, 12, scene::kDesktopCaptionText / 2, 220, false};
constexpr float kButtonColumn = 46;  // from the buttons' middle to the frame's edge and the content
constexpr Vector2 kCloseSize{72, 72};
// The LOCKED badge's least width: the longest word of the languages ("ЗАБЛОКИРОВАНО") at the phone's
// smallest badge letters, in the frames whose buttons stand furthest right.
constexpr float kLockedBadgeWidth = 96;
constexpr Vector2 kBuySize{150, 72};
// The buy button's word stands on its face, clear of the rim at either end: a long word
// ("КУПИТЬ") shrinks into this box rather than run into the button's outline.
constexpr Vector2 kBuyCaptionBox{kBuySize.x - 28, kBuySize.y};
// The tooltip card: solid and near black, so the red of a price short of the balance reads on
// it, with a rim that shows its edge over the darkened tree.
constexpr const char* kFrameFace = "tapTooltip";

float FrameLeft(int node) {
    return NodeFrameButtonX(node) - kButtonColumn;
}

engine::Label& FrameLine(Node frame, const std::string& name, float left, float right, float y, float height,
                         float fontSize, float smallest, std::string text = "") {
    Node n = frame.Child(name).Size({right - left, height});
    n.LocalPosition({(left + right) / 2, y, 0});
    auto& label = n.Label(std::move(text), fontSize);
    label.SetRaycastTarget(false);
    label.SetAutoSize(true);
    label.SetSmallestSize(smallest);
    return label;
}

using DescriptionLooks = std::unordered_map<std::string_view, DescriptionLook>;

void BuildNodeFrame(Node frame, const PrestigeNode& node, std::string_view nameLabel, engine::Scene& scene,
                    const FrameLook& look, const DescriptionLooks& looks) {
    const PrestigeBranch& br = BranchOf(node);
    const float left = FrameLeft(node.number);
    const float width = look.right - left;
    const float top = look.height / 2;
    frame.Size({width, look.height}).Pivot({-left / width, 0.5f});
    frame.Image(kFrameFace).SetRaycastTarget(false);

    const float contentLeft = look.buttons ? NodeFrameButtonX(node.number) + kButtonColumn : left + 10;
    const float contentRight = look.right - 8;
    const std::string n = std::to_string(node.number);

    // The picture: the branch's icon in a node's ring; the name beside it.
    const float nameY = top - 24;
    Node ring = frame.Child("framePicture[" + n + "]").Size({36, 36});
    ring.LocalPosition({contentLeft + 18, nameY, 0});
    ring.Image("skillNodeFrame").SetRaycastTarget(false);
    ring.Child("framePictureIcon[" + n + "]")
        .Size({28, 28})
        .Image("skillIcon " + std::string(br.name))
        .SetRaycastTarget(false);
    FrameLine(frame, std::string(nameLabel), contentLeft + 42, contentRight, nameY, 32, 26,
              look.smallestText);

    // The description lines share the middle, each by how long it is.
    const std::vector<std::string> lines = NodeDescriptionLabels(node);
    const float middleTop = top - 48, middleBottom = -top + 34;
    // Each line's share of the middle is the height its widest language needs (a Latin letter
    // about 0.6 as wide as high, lines 1.35 letters apart), at its smallest letters, or at plain
    // ones where they may go smaller.
    const float contentWidth = contentRight - contentLeft;
    std::vector<float> smallest, needed;
    float total = 0;
    for (const std::string& line : lines) {
        const auto found = looks.find(line);
        const DescriptionLook d = found == looks.end() ? DescriptionLook{} : found->second;
        const float floor = smallest.emplace_back(d.green ? look.smallestGreen : look.smallestText);
        const float letters = std::max(floor, look.plainText);
        const float rows = std::ceil(d.width * 0.62f * letters / contentWidth);
        total += needed.emplace_back(rows * 1.35f * letters);
    }
    const float middle = middleTop - middleBottom;
    float y = middleTop;
    for (size_t i = 0; i < lines.size(); ++i) {
        const float band = middle * needed[i] / total;
        FrameLine(frame, lines[i], contentLeft, contentRight, y - band / 2, band - 4, 15, smallest[i]);
        y -= band;
    }

    // The foot: bought or not, and the price until it is. The LOCKED badge is wide enough for its
    // longest word; the price goes once the upgrade is bought, so the UNLOCKED badge has the whole
    // foot: a long word ("РАЗБЛОКИРОВАНО") stays on one line instead of breaking in two.
    const float footY = -top + 18;
    const float badgeRight = contentLeft + std::max((contentRight - contentLeft) * 0.45f, kLockedBadgeWidth);
    const std::string locked = Entry("lockedPrestige_text", node.number);
    const std::string unlocked = Entry("unlockedPrestige_text", node.number);
    FrameLine(frame, locked, contentLeft, badgeRight, footY, 24, 12, look.smallestBadge, "LOCKED");
    FrameLine(frame, unlocked, contentLeft, contentRight, footY, 24, 12, look.smallestBadge, "UNLOCKED")
        .SetColor(Color::Green());
    engine::Label& price = FrameLine(frame, "framePrice[" + n + "]", badgeRight + 4, contentRight, footY, 24,
                                     18, look.smallestText);
    auto& content = frame.Add<NodeFrame>();
    content.boughtFlag = node.flag;
    content.priceLine = &price;
    content.lockedBadge = frame.object().FindChild(locked);
    content.unlockedBadge = frame.object().FindChild(unlocked);
    if (engine::Object* tag = scene.FindIncludingInactive(Entry(br.widgets.prices, node.step - 1)))
        content.nodePrice = tag->GetComponent<engine::Label>();
}

// The desktop's frames lie on the tree's grid, so their edges run between the columns and rows of
// nodes and prices, never along one: a whole number of columns (128) wide, of rows (102) high. Each
// stands beside its node, right of the nodes in the screen's left half and left of the others,
// on the screen and under the header's plate.
constexpr float kColumnPitch = 128;
// The desktop frame's right edge in its own units: at least the look's, then out to the grid.
float DesktopFrameRight(int node) {
    const float left = FrameLeft(node);
    const float scale = kDesktopFrame.scale;
    const float columns = std::ceil((kDesktopFrame.right - left) * scale / kColumnPitch);
    return left + columns * kColumnPitch / scale;
}

void ShowFrameOnHover(engine::Scene& scene, engine::Object& frame, const PrestigeNode& node) {
    const PrestigeBranch& br = BranchOf(node);
    engine::Object* button = scene.FindIncludingInactive(Entry(br.widgets.buttons, node.step - 1));
    if (!button) return;
    const float scale = kDesktopFrame.scale;
    const Vector2 nodeAt = DesktopBranchOrigin(node.branch) + NodeOffset(node.step - 1, true);
    // The frame's near edge runs midway to the next column.
    const float originX = nodeAt.x < 0 ? nodeAt.x + kColumnPitch / 2 - FrameLeft(node.number) * scale
                                       : nodeAt.x - kColumnPitch / 2 - DesktopFrameRight(node.number) * scale;
    // Its top runs between a row's prices and the next row's nodes, as near the node's middle as
    // the screen lets it.
    const float height = kDesktopFrame.height * scale;
    const float firstGap = kDesktopTreeTop - 64;
    constexpr float kHeaderPlateFoot = 404, kScreenFoot = -540;
    float top = firstGap;
    for (float t = firstGap; t - height >= kScreenFoot; t -= kDesktopNodeStep)
        if (t <= kHeaderPlateFoot &&
            std::abs(t - height / 2 - nodeAt.y) < std::abs(top - height / 2 - nodeAt.y))
            top = t;
    Node place = Node(*button).Child("toolTipPlace").Size({0, 0});
    place.Position({originX - nodeAt.x, top - height / 2 - nodeAt.y});
    auto& hover = button->AddComponent<ToolTipUpgrades>();
    hover.UpgradesHover = &frame;
    hover.setBar = &place.object();
}

// The node frames over a backdrop that keeps the other nodes from being tapped, with the close and
// buy buttons that the phone's open frame takes as children. Drawn over the rest of the screen.
void BuildNodeFrames(SceneBuilder& b, Node screen, engine::Scene& scene, bool desktop) {
    Node backdrop = screen.Child("darkPrestigeUpgeade").Size(scene::kPastEveryScreenEdge);
    backdrop.Active(false);
    // Dark enough that the tree under an open frame does not read through it.
    backdrop.Image("", Color{0, 0, 0, 0.9f});
    Node holder = screen.Child("prestigeToolTipFrames").Size({0, 0});
    auto* phone = scene.FindComponent<PlaceMobileButtons>(true);
    if (phone) {
        phone->darkPrestigeUpgeade = &backdrop.object();
        phone->toolTipFrames.assign(kPrestigeNodes.size(), nullptr);
    }
    const std::vector<std::string_view> names = NodeNameLabels();
    const DescriptionLooks looks = LooksOfDescriptions();
    if (names.size() != kPrestigeNodes.size())
        throw scene::MissingSceneReference("the upgrades' name labels");
    for (const PrestigeNode& node : kPrestigeNodes) {
        Node frame = holder.Child(Entry("toolTipFrames", node.number));
        FrameLook look = kPhoneFrame;
        if (desktop) {
            look = kDesktopFrame;
            look.right = DesktopFrameRight(node.number);
        }
        BuildNodeFrame(frame, node, names[static_cast<size_t>(node.number)], scene, look, looks);
        frame.Active(false);
        if (desktop) {
            frame.Scale(kDesktopFrame.scale);
            ShowFrameOnHover(scene, frame.object(), node);
        }
        if (phone) phone->toolTipFrames[static_cast<size_t>(node.number)] = &frame.object();
    }
    Node close = holder.Child("closePrestigeFrameBtn").Size(kCloseSize).Active(false);
    close.Image("closeButton");
    Node buy = holder.Child("purchasePrestigeUpgradeBtn").Size(kBuySize).Active(false);
    buy.Image("buyButton");
    // Its word is the language's (the caption table's).
    buy.Child("purchasePrestigeUpgradeBtnText")
        .Size(kBuyCaptionBox)
        .Label("BUY", 34, Color{0.12f, 0.13f, 0.18f, 1})
        .SetRaycastTarget(false);
    engine::Button& closeButton = close.Button();
    engine::Button& buyButton = buy.Button();
    if (!phone) return;
    b.BindClick(closeButton, "PlaceMobileButtons.ClosePrestigeFrame");
    b.BindClick(buyButton, "PlaceMobileButtons.PurchasePrestigeUpgrade");
    phone->closePrestigeFrameBtn = &close.object();
    phone->purchasePrestigeUpgradeBtn = &buy.object();
}

// The special chests' hover lines on their chest's pop-up, and their paragraphs in the settings.
// Each text is made under its holder, at a height on it, with a box of the given height.
struct HeldText {
    const char* holder;
    const char* name;
    engine::Label** slot;
    float y;
    float height;
};
constexpr float kParagraphScale = 1.3f;

engine::Object& HolderOf(engine::Scene& scene, const HeldText& text) {
    engine::Object* holder = scene.FindIncludingInactive(text.holder);
    if (!holder) throw scene::MissingSceneReference(text.holder);
    return *holder;
}

void BuildChestInfoTexts(SceneBuilder& b, engine::Scene& scene, UpdateGame& game) {
    const HeldText lines[] = {
        {"reinforcedPopUp", "reinforcedChestHealthHover", &game.reinforcedChestHealthHover, 75, 28},
        {"reinforcedPopUp", "reinforcedChestGoldHover", &game.reinforcedChestGoldHover, 45, 28},
        {"reinforcedPopUp", "reinforcedChestXPHover", &game.reinforcedChestXPHover, 15, 28},
        {"enchantedInfoPopUp", "enchantedHoverHEALTH", &game.enchantedHoverHEALTH, 75, 28},
        {"enchantedInfoPopUp", "enchantedHoverTREASURES", &game.enchantedHoverTREASURES, 45, 28},
        {"enchantedInfoPopUp", "enchantedHoverXP", &game.enchantedHoverXP, 15, 28},
        {"bossChestInfoPopUp", "bossChestHoverHEALTH", &game.bossChestHoverHEALTH, 80, 24},
        {"bossChestInfoPopUp", "bossChestHoverGoldCoinValue", &game.bossChestHoverGoldCoinValue, 56, 24},
        {"bossChestInfoPopUp", "bossChestHoverGoldCoinDrop", &game.bossChestHoverGoldCoinDrop, 32, 24},
        {"bossChestInfoPopUp", "bossChestHoverXP", &game.bossChestHoverXP, 8, 24},
    };
    for (const HeldText& line : lines) {
        *line.slot = &Text(Node(HolderOf(scene, line)), line.name, {0, line.y}, {480, line.height},
                           line.height > 30 ? 14 : 18);
    }
    // Each paragraph stands under its chest's title in the settings' information tab (the phone
    // moves the groups into its information frame); it is small print, so it is drawn enlarged.
    // The boss chests' paragraph, the longest once the chest is bought (five lines in English,
    // more in the other scripts), reaches down into the free band over the credits: in the box of
    // the others it shrank to the smallest print, a size under the rest of the tab's.
    const HeldText paragraphs[] = {
        {"reinforcedText", "reinforcedChestInfoText", &game.reinforcedChestInfoText, -42, 44},
        {"enchantedText", "enchantedGoldenChestInfoText", &game.enchantedGoldenChestInfoText, -12, 80},
        {"bossChestText", "bossChestInfoText", &game.bossChestInfoText, -37, 130},
    };
    for (const HeldText& p : paragraphs) {
        Node paragraph = Node(HolderOf(scene, p)).Child(p.name);
        paragraph.Position({0, p.y})
            .Size({900 / kParagraphScale, p.height / kParagraphScale})
            .Scale(kParagraphScale);
        *p.slot = &paragraph.Label("", 12);
        scene::KeepReadable(**p.slot);
    }
    (void)b;
}

// The frame the tree stands in: the group of its objects; the phone's scroll view onto them with
// its bar (both hidden until the phone's re-layout shows them and moves the group into the view);
// the header band the phone pins the balance in, which also keeps taps on the header from
// reaching nodes scrolled under it; and the balance with its caption.
Node BuildTreeFrame(engine::Scene& scene, SkillTree& tree, Node screen, bool desktop) {
    Node objects = screen.Child("prestigeObjects").Size({0, 0});

    const float contentHeight = PhoneContentHeight();
    Node view = screen.Child("prestigeScroll").Size({1080, kPhoneViewHeight}).Pivot({0.5f, 1});
    view.LocalPosition({0, kPhoneHeaderBottom, 0}).Active(false);
    // The opening of the screen puts the content back at (-786, 0): its top shows.
    Node content = view.Child("sliderContent").Size({1080, contentHeight}).Pivot({0.5f, 1});
    content.LocalPosition({-786, 0, 0});
    tree.sliderContent = &content.object();
    content.Child("scrollTransform").Size({0, 0}).LocalPosition({786, 0, 0});

    Node bar = screen.Child("scrollBar")
                   .Position({522, kPhoneHeaderBottom - kPhoneViewHeight / 2})
                   .Size({32, kPhoneViewHeight - 24});
    bar.Image("panel", Color{0, 0, 0, 0.35f});
    Node handle = bar.Child("scrollBarHandle").Size({0, 0});
    handle.Image("panel", Color{1, 1, 1, 0.5f}).SetRaycastTarget(false);
    auto& scrollbar = bar.Add<engine::Scrollbar>();
    scrollbar.SetHandleRect(&handle.object());
    scrollbar.SetSize(kPhoneViewHeight / contentHeight);
    scrollbar.SetValueWithoutNotify(1);
    bar.Active(false);
    auto& scroll = view.Add<engine::ScrollRect>();
    scroll.SetContent(&content.object());
    scroll.SetVerticalScrollbar(&scrollbar);

    Node header = screen.Child("transformPrestige");
    if (desktop) {
        header.Position({0, 440}).Size({1920, 200});
    } else {
        header.Position({0, (kPhoneHeaderTop + kPhoneHeaderBottom) / 2})
            .Size({1080, kPhoneHeaderTop - kPhoneHeaderBottom});
        header.Image("", Color::Clear());
    }

    // The balance; on the phone under its caption, a block the re-layout pins to the header's top.
    // Hung from its top edge, where the phone pins it (the desktop's balance stands at y 500).
    Node points = screen.Child("prestigeSkillPointsText")
                      .Size(desktop ? Vector2{300, 50} : Vector2{420, 140})
                      .Pivot({0.5f, 1})
                      .Position({0, desktop ? 525.0f : 950.0f});
    if (auto* level = scene.FindComponent<PlayerLevel>(true))
        level->youHaveSkillPointText =
            desktop ? &Text(points, "youHaveSkillPointText", {0, 0}, {300, 50}, 36, "0")
                    : &Text(points, "youHaveSkillPointText", {0, -30}, {420, 64}, 48, "0");
    if (!desktop) Text(points, "skillPointsTextInsode_text", {0, 38}, {420, 52}, 36, "SKILL POINTS");
    return objects;
}

// The skill-tree screen: twelve branches of nodes, the balance, and the missing-treasure button.
void BuildSkillTree(SceneBuilder& b, engine::Scene& scene, const GameSceneOptions& options) {
    engine::Object* canvas = scene.FindIncludingInactive("Canvas");
    if (!canvas) throw scene::MissingSceneReference("Canvas");
    auto& tree = b.Root("SkillTree").Add<SkillTree>();

    Node screen = b.Child(*canvas, "prestigeScreenAnim")
                      .Size(options.desktop ? Vector2{1920, 1080} : Vector2{1080, 1920});
    screen.Active(false);
    screen.Image("prestigeScreen");
    Node objects = BuildTreeFrame(scene, tree, screen, options.desktop);

    // The adventurer branches belong to the game-wide component.
    engine::Object* gameObject = scene.FindIncludingInactive("UpdateGame");
    UpdateGame* game = gameObject ? gameObject->GetComponent<UpdateGame>() : nullptr;
    if (!game) throw scene::MissingSceneReference("UpdateGame");

    // Desktop: the fifteen branches in columns side by side. Phone: rows of four columns.
    for (int bi = 0; bi < static_cast<int>(kBranches.size()); ++bi) {
        const PrestigeBranch& br = kBranches[static_cast<size_t>(bi)];
        NodeWidgetSlots slots{};
        if (bi < kSkillTreeBranchCount) {
            SkillTreeBranchWidgets& w = tree.branchWidgets[static_cast<size_t>(bi)];
            const size_t n = static_cast<size_t>(br.nodeCount);
            w.images.assign(n, nullptr);
            w.buttons.assign(n, nullptr);
            w.unlocked.assign(n, nullptr);
            w.prices.assign(n, nullptr);
            w.locks.assign(n - 1, nullptr);
            w.icons.assign(bi == 0 ? n : n - 1, nullptr);
            slots = {w.buttons.data(), w.images.data(), w.unlocked.data(),
                     w.prices.data(),  w.locks.data(),  w.icons.data()};
        } else {
            slots = AdventurerWidgetsOf(*game, bi);
        }
        Node branch = objects.Child(std::string(br.widgets.images) + "Branch")
                          .Position(BranchOrigin(bi, options.desktop))
                          .Size({0, 0});
        for (int k = 0; k < br.nodeCount; ++k)
            BuildNode(b, branch, slots, NodeAt(br.firstNode + k), NodeOffset(k, options.desktop),
                      options.desktop);
    }
    b.Link(game->RareTreasureButton, "RareTreasureButton");
    b.Link(game->treasureHoverUnlocked, "treasureHoverUnlocked");
    b.Link(game->treasureHoverNotUnlocked, "treasureHoverNotUnlocked");
    b.Link(game->treasureButtonLockIcon, "treasureButtonLockIcon");
    b.Link(game->treasureButtonPriceText, "treasureButtonPriceText");
    b.Link(game->hudredPercentText, "hudredPercentText");
    b.Link(game->allTreasuresHover, "allTreasuresHover");
    b.Link(game->audioManager, "Audio");
    game->mobileScript = scene.FindComponent<PlaceMobileButtons>(true);
    if (game->mobileScript) {
        game->mobileScript->skillTreeScript = &tree;
        game->mobileScript->updateScript = game;
    }
    BuildChestInfoTexts(b, scene, *game);
    BuildNodeFrames(b, screen, scene, options.desktop);

    // The missing-treasure button stands on the collection screen; the tree unlocks it.
    b.Link(tree.RareTreasureButton, "RareTreasureButton");
    b.Link(tree.treasureHoverUnlocked, "treasureHoverUnlocked");
    b.Link(tree.treasureHoverNotUnlocked, "treasureHoverNotUnlocked");
    b.Link(tree.treasureButtonLockIcon, "treasureButtonLockIcon");
    b.Link(tree.treasureButtonPriceText, "treasureButtonPriceText");
    b.Link(tree.hudredPercentText, "hudredPercentText");
    b.Link(tree.allTreasuresHover, "allTreasuresHover");

    // The exit screen's start items: a lock, an icon and a count per item.
    // The exit screen asks whether to go back to opening chests; its holder is what the phone scales.
    Node back = screen.Child("backToOpeningChestScreen").Size({900, 700});
    // On the phone the question is smaller than the tree behind it, whose rows of prices its
    // edges would cut: the tree dims behind it while it is asked.
    engine::Object* shade = nullptr;
    if (!options.desktop) {
        Node dim = back.Child("exitScreenBackdrop").Size({4000, 6000}).Active(false);
        dim.Image("solid", Color{0, 0, 0, 0.7f});
        shade = &dim.object();
    }
    Node exit = back.Child("exitScreen").Size({900, 700}).Active(false);
    exit.Image("panel");
    if (shade) exit.Add<PopUpBackdrop>().backdrop = shade;
    // Each entry shows its item as the items tab does, under the same picture's name.
    static constexpr const char* kStartItemSprites[14] = {
        "lockPick",    "hammer", "lootPotion", "damagePotion", "xpPotion", "goldenTouch",    "key",
        "treasureBag", "scroll", "gauntlet",   "elixir",       "relic",    "treasurePotion", "knife"};
    tree.startWithLocks.assign(14, nullptr);
    tree.startWithIcons.assign(14, nullptr);
    tree.itemsCountText.assign(14, nullptr);
    for (int k = 0; k < 14; ++k) {
        // Seven to a row, the row's ends clear of the rounded edges of the 900-wide card.
        const Vector2 at{kStartItemStep * (static_cast<float>(k % 7) - 3),
                         120.0f - 220.0f * static_cast<float>(k / 7)};
        Node icon = exit.Child(Entry("startWithIcons", k)).Position(at).Size(kStartItemSize).Active(false);
        icon.Image(kStartItemSprites[k]);
        tree.startWithIcons[static_cast<size_t>(k)] = &icon.object();
        Node lock = exit.Child(Entry("startWithLocks", k)).Position(at).Size(kStartItemSize);
        lock.Image("lock");
        tree.startWithLocks[static_cast<size_t>(k)] = &lock.object();
        Node count = exit.Child(Entry("itemsCountText", k)).Position({at.x + 36, at.y + 36}).Size({40, 40});
        count.Active(false).Label("0", 26);
        tree.itemsCountText[static_cast<size_t>(k)] = &count.object();
    }

    BuildPhase(b, scene, tree, screen, objects, exit, options);
    // The question on leaving lies over the screen's leave controls: the phone's backdrop dims
    // them with the rest of the tree.
    back.object().SetAsLastSibling();

    if (auto* level = scene.FindComponent<PlayerLevel>(true)) {
        tree.nextSkillPoints = level->nextSkillPoints;
        // What the next level grants is read on the skill-tree screen, under the balance: on the
        // experience bar its large letters would cover the gold bar.
        if (level->nextSkillPoints) {
            // On the phone it stays in the header, under the node frames' backdrop.
            engine::Object* header =
                options.desktop ? &screen.object() : scene.FindIncludingInactive("transformPrestige");
            // The desktop's line lies on a dark plate, on which its green amount reads.
            if (options.desktop)
                Box(screen, "nextSkillPointsPlate", {0, 440}, {1440, 72}, true, Color{0.05f, 0.05f, 0.07f, 1},
                    "hudPanel")
                    .GetComponent<engine::Image>()
                    ->SetRaycastTarget(false);
            level->nextSkillPoints->gameObject().SetParent(header, false);
            Node(level->nextSkillPoints->gameObject())
                .Position(options.desktop ? Vector2{0, 440} : Vector2{0, -55})
                .Size(options.desktop ? Vector2{1400, 70} : Vector2{900, 130});
        }
        tree.PlayerLevelText = level->PlayerLevelText;
        tree.LevelSlider = level->LevelSlider;
    }
    tree.mobileScript = scene.FindComponent<PlaceMobileButtons>(true);
    // The exit screen and its backdrop lie over the screen's leave controls (built with the phase,
    // after it), so the phone's EXIT dims with the tree while the question is asked; an open node
    // frame and its backdrop lie over everything else of the screen.
    for (const char* top : {"backToOpeningChestScreen", "darkPrestigeUpgeade", "prestigeToolTipFrames"})
        if (engine::Object* o = screen.object().FindChild(top)) o->SetAsLastSibling();
}

}  // namespace

void BuildPrestigeScene(engine::Scene& scene, const GameSceneOptions& options) {
    SceneBuilder b(scene);
    BuildPlayerLevel(b, scene, options);
    BuildSkillTree(b, scene, options);

    // The language switch rewrites the same labels: the level's are table labels under their
    // own names (the table's links are made where it is built).
    // Resetting all progress brings the level and every node back to their start look.
    if (engine::Object* reset = scene.FindIncludingInactive("lootSliderSettings/resetButton"))
        if (auto* button = reset->GetComponent<engine::Button>()) {
            b.BindClick(*button, "SkillTree.ResetSkillTree");
            b.BindClick(*button, "PlayerLevel.ResetPlayerLevel");
            b.BindClick(*button, "UpdateGame.ResetPrestigeUpgredes");
        }
}
