// scene/CursorsScene.cpp — the scene objects of the cursor panel: one card per cursor with its
// equip and level-up buttons (which carry the stat-line builder), its level, stat and gem price
// labels and its state label. The cards of cursors 4 to 21 sit in entries that stay hidden until
// enough chests are bought, over a locked cover that names the chest to buy. The chest carries
// the pointer that shows the equipped cursor.
#include <string>
#include <vector>

#include "core/ClickPower.h"
#include "cursors/ChestHover.h"
#include "cursors/CursorCardLabels.h"
#include "cursors/CursorCatalogue.h"
#include "cursors/CursorFaceHover.h"
#include "cursors/HoverSetStrings.h"
#include "cursors/LockedCursorsHover.h"
#include "engine/Scene.h"
#include "engine/UiGraphic.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"
#include "shell/HoverEffects.h"
#include "shell/UiBehaviours.h"

namespace {

using engine::Color;
using engine::Vector2;
using scene::Node;
using scene::SceneBuilder;

// The phone shows three cards a row, seven rows, filling the 960 × 1560 panel. The cards are
// laid out at the size their captions' letters are made for; the desktop draws its panel at half
// that size, one card a row, as a list the side bar scrolls.
constexpr Vector2 kCardSize{312, 216};
constexpr Vector2 kDesktopCardSize{880, 124};
constexpr float kDesktopCardPitch = 132;
// The room over the list's first card.
constexpr float kDesktopListTop = 12;
constexpr Color kCaption{0.12f, 0.13f, 0.18f, 1};
constexpr Color kCardFace{0.22f, 0.24f, 0.32f, 1};
constexpr float kSmall = 22;
constexpr float kTiny = 20;
// The locked cover's hint bar, in the cards' units.
constexpr Vector2 kHintBar{300, 60};
// The desktop's frame of a card's stat lines and its line height, in the layout's units; where
// the frame's middle stands, left of the side bar (whose backdrop's left edge is at x 456 of the
// layout). It reaches over the right side bar's fold switch (x 403 to 453) and both of the chest's
// arrows, so it can hide them whole, and stops short of the way to the collection (x -440 to
// -340), which it leaves whole: a frame's edge never runs across one of them.
constexpr Vector2 kStatsFrame{785, 262};
constexpr float kStatsLine = 46;
constexpr float kStatsFrameX = 455 - kStatsFrame.x / 2;
constexpr float kStatsFrameRise = 60;

Vector2 CardSize(bool desktop) {
    return desktop ? kDesktopCardSize : kCardSize;
}

// The desktop's list is as tall as its 21 cards; they keep clear of the side bar's scroll bar at
// the right.
Vector2 CardsSize(bool desktop) {
    return desktop ? Vector2{912, kDesktopListTop + kDesktopCardPitch * 21} : Vector2{960, 1560};
}

Vector2 CardPosition(int number, bool desktop) {
    if (desktop)
        return {-16, CardsSize(true).y / 2 - kDesktopListTop -
                         kDesktopCardPitch * (static_cast<float>(number) - 0.5f)};
    const int column = (number - 1) % 3;
    const int row = (number - 1) / 3;
    return {-320.0f + 320.0f * static_cast<float>(column), 672.0f - 224.0f * static_cast<float>(row)};
}

// A label that never takes the pointer, so the button or card under it keeps it.
engine::Label& Text(Node parent, std::string name, Vector2 at, Vector2 size, std::string text, float fontSize,
                    Color color = Color::White()) {
    Node n = parent.Child(std::move(name));
    n.Position(at).Size(size);
    engine::Label& label = n.Label(std::move(text), fontSize, color);
    label.SetRaycastTarget(false);
    return label;
}

// Where a card's rows stand, in the card's units.
struct CardRows {
    Vector2 cursor;    // the cursor's picture, which equips it
    float cursorSize;  // its side
    Vector2 level;     // the level
    Vector2 levelBox;
    float smallest;   // the smallest size the card's captions are drawn at
    Vector2 prices;   // where the first gem price's slot starts, on its row's middle
    float priceSlot;  // the width of a price's slot: its gem, then its digits
    float gemAt;      // the gem's middle in its slot
    float gemSize;
    float digitsAt;      // where the digits start in the slot
    float digitsWidth;   // room for five digits
    float pricesHeight;  // the dark plate under the prices
    Vector2 equipped;    // the equipped line
    Vector2 equippedBox;
    Vector2 upgrade;  // the level-up button
    Vector2 upgradeBox;
};

// The phone draws a card at its own size: the cursor with its stat lines and the level at the
// corner, the gem prices in a row across the card, then the equipped line and the level-up
// button across its foot. The desktop draws a card at a third of a pixel a unit in its default
// window and its stat lines stand in a frame beside the card, so a card is a row of the list in
// two lines, every caption as large as the desktop's captions: the cursor, the level and the
// equipped line, under them the gem prices (five digits each) and the level-up button.
// The equipped line stands in the card's right part, over the level-up button, where the
// statistics panel's edge, which crosses the cards, leaves it whole; the card's left edge is left
// free, where the damage panels' and the settings' edges run.
CardRows RowsOf(bool desktop) {
    if (!desktop)
        return {.cursor = {-112, 56},
                .cursorSize = 80,
                .level = {80, 90},
                .levelBox = {150, 26},
                .smallest = scene::kSmallestText,
                .prices = {-150, -32},
                .priceSlot = 100,
                .gemAt = 14,
                .gemSize = 20,
                .digitsAt = 26,
                .digitsWidth = 72,
                .pricesHeight = 26,
                .equipped = {0, -58},
                .equippedBox = {300, 26},
                .upgrade = {0, -88},
                .upgradeBox = {300, 32}};
    const float line = scene::kDesktopCaptionText * 2 + 10;  // the cards are drawn at half size
    return {.cursor = {-347, 30},
            .cursorSize = 50,
            .level = {-175, 30},
            .levelBox = {280, line},
            .smallest = scene::kDesktopCaptionText,
            .prices = {-365, -30},
            .priceSlot = 160,
            .gemAt = 13,
            .gemSize = 26,
            .digitsAt = 30,
            .digitsWidth = 128,
            .pricesHeight = line,
            .equipped = {235, 30},
            .equippedBox = {390, line},
            .upgrade = {280, -30},
            .upgradeBox = {310, line + 9}};
}

void BuildCard(SceneBuilder& b, Node card, int number, ClickPower& power, bool desktop) {
    const std::string n = std::to_string(number);
    // Cursors 4 to 21 share their buttons' names with their covers: they are reached by path.
    const std::string prefix = number >= 4 ? "unlockedCursor" + n + "/" : "";
    const CursorDefinition& cursor = cursors::Cursor(number);
    const CursorCardLabels& labels = cursors::kCardLabels[number - 1];
    const CardRows rows = RowsOf(desktop);

    // The card in rows: the cursor with its stat lines (and the level at the corner), the level
    // with the gem prices, the equipped line across the card, the level-up button across its foot.
    // Long languages get the card's whole width, so the lines are written smaller only as far as
    // they still read.
    Node equip = card.Child("Cursor" + n);
    equip.Position(rows.cursor).Size({rows.cursorSize, rows.cursorSize});
    equip.Image("cursor" + n);
    b.BindClick(equip.Button(), "ClickPower.EquippCursor" + n);
    equip.Add<HoverSetStrings>();

    Node upgrade = card.Child("Cursor" + n + "Upgrade");
    upgrade.Position(rows.upgrade).Size(rows.upgradeBox);
    upgrade.Image("smallButton");
    b.BindClick(upgrade.Button(), "ClickPower.UpgradeCursor" + n);
    upgrade.Add<HoverSetStrings>();
    scene::KeepReadable(
        Text(upgrade, "Cursor" + n + "UpgradeText", {0, 0}, rows.upgradeBox, "UPGRADE", kSmall, kCaption),
        rows.smallest);

    // The level at the card's top right corner; the row under the cursor holds its gem prices.
    scene::KeepReadable(Text(card, labels.level, rows.level, rows.levelBox, "Lvl 1", kSmall), rows.smallest);
    scene::KeepReadable(Text(card, labels.hoverLevel, {80, 96}, {150, 24}, "Lvl 1", kTiny));
    // The game writes the equipped line red or green: it stands on a dark plate.
    card.Child("equippedPlate" + n)
        .Position(rows.equipped)
        .Size(rows.equippedBox)
        .Image("", Color{0.02f, 0.02f, 0.03f, 1})
        .SetRaycastTarget(false);
    scene::KeepReadable(
        Text(card, "equippedTextCursor" + n, rows.equipped, rows.equippedBox, "Unequipped", 16, Color::Red()),
        rows.smallest);
    // The four stat lines. A stat the cursor lacks keeps this text for good: none, so its
    // tooltip lists only the stats the cursor has.
    for (int s = 0; s < kCursorStatCount; ++s)
        Text(card, labels.stats[s], {40, 70.0f - 24.0f * static_cast<float>(cursor.StatLine(s))}, {200, 24},
             "", kTiny);
    // The gem prices, one to three, side by side across the card, each after the gem it is paid
    // in, with room for five digits. The game writes them red or green: they stand on a dark plate.
    const float pricesWidth = rows.priceSlot * 3;
    card.Child("pricePlate" + n)
        .Position({rows.prices.x + pricesWidth / 2, rows.prices.y})
        .Size({pricesWidth, rows.pricesHeight})
        .Image("", Color{0.02f, 0.02f, 0.03f, 1})
        .SetRaycastTarget(false);
    for (int i = 0; i < cursor.priceCount; ++i) {
        const float slot = rows.prices.x + rows.priceSlot * static_cast<float>(i);
        card.Child(std::string(labels.prices[i]) + "Gem")
            .Position({slot + rows.gemAt, rows.prices.y})
            .Size({rows.gemSize, rows.gemSize})
            .Image("gem" + std::to_string(cursor.prices[static_cast<size_t>(i)].gemKind))
            .SetRaycastTarget(false);
        engine::Label& price =
            Text(card, labels.prices[i], {slot + rows.digitsAt + rows.digitsWidth / 2, rows.prices.y},
                 {rows.digitsWidth, rows.pricesHeight}, "1", kTiny);
        price.SetAlignment(engine::TextAlignment::Left);
        scene::KeepReadable(price, rows.smallest);
    }

    b.Link(power.cursorButtons[number - 1], prefix + "Cursor" + n);
    b.Link(power.equippedTextCursor[number - 1], "equippedTextCursor" + n);
    b.Link(power.cursorLevelTexts[number - 1], labels.level);
    b.Link(power.cursorLevelHoverTexts[number - 1], labels.hoverLevel);
    for (int s = 0; s < kCursorStatCount; ++s) b.Link(power.cursorStatTexts[number - 1][s], labels.stats[s]);
    for (int i = 0; i < cursor.priceCount; ++i)
        b.Link(power.cursorPriceTexts[number - 1][i], labels.prices[i]);
}

// The cover of a locked cursor, under its card's entry; it names the chest that unlocks it.
void BuildCover(SceneBuilder& b, Node card, int number, bool desktop) {
    const std::string n = std::to_string(number);
    Node cover = card.Child("Cursor" + n);
    cover.Size(CardSize(desktop));
    constexpr Color kLockShade{0.55f, 0.55f, 0.6f, 1};
    if (desktop) {
        // A row of the list: the padlock in its middle, the row's whole width taking the pointer.
        cover.Image("", Color::Clear());
        cover.Child("Cursor" + n + "Lock")
            .Size({90, 90})
            .Image("lockedCard", kLockShade)
            .SetRaycastTarget(false);
    } else {
        // A card: the padlock in its lower middle, under the box in its upper right that names the
        // chest (laid on the card by the phone's tap tooltips) and clear of it.
        cover.Image("", Color::Clear());
        cover.Child("Cursor" + n + "Lock")
            .Position({0, -38})
            .Size({130, 130})
            .Image("lockedCard", kLockShade)
            .SetRaycastTarget(false);
    }
    auto& hint = cover.Add<LockedCursorsHover>();
    // The hint shows on the cover itself, beside the padlock on the desktop's row (across the
    // phone's card foot), so it never stands over the content of the card above or below.
    cover.Child("setBar").Position(desktop ? Vector2{kHintBar.x / 2 + 100, 0}
                                           : Vector2{0, kHintBar.y / 2 + 8 - CardSize(false).y / 2});
    b.Link(hint.cursorNotUnlockeBar, "cursorNotUnlockeBar");
    b.Link(hint.setBar, "cursorCard" + n + "/Cursor" + n + "/setBar");
    b.Link(hint.chestNumberLocked, "chestNumberLocked");
}

// What a desktop card's frame keeps clear of: the chest's name over the chest and its health
// under it, which a player reads while choosing what to level. Between them it hides the buttons
// there (the chest's arrows, the side bars' fold switches, the way to the collection, the
// purchase of a locked chest) whole or leaves them whole.
struct FrameRoom {
    std::vector<engine::Object*> above;
    std::vector<engine::Object*> below;
    std::vector<engine::Object*> whole;
    engine::Object* screen = nullptr;
};

FrameRoom RoomOfTheFrames(engine::Scene& scene, engine::Object& canvas) {
    const auto find = [&](const std::string& name) {
        engine::Object* o = scene.FindIncludingInactive(name);
        if (!o) throw scene::MissingSceneReference(name);
        return o;
    };
    // The health bar with its text, and the words over it that name a reinforced, enchanted or
    // boss chest.
    FrameRoom room{.above = {find("chestInfoArea"), find("chestName")},
                   .below = {find("HealthBarFrame"), find("chest1HealtchText"), find("reinforcedChestPopUp"),
                             find("enchantedGoldenChestPopUp"), find("bossChestPopUp")},
                   .whole = {find("leftBarToggle"), find("rightBarToggle"), find("uniqueDropsButton"),
                             find("Canvas/lockedChest/purchaseChest")},
                   .screen = &canvas};
    for (engine::Object* arrow : find("Canvas/chestArrowsHolder/chestArros")->children())
        room.whole.push_back(arrow);
    return room;
}

// The frame of a desktop card's tooltip texts, in the frames' layer over the play screen (the
// game puts the layer over the screens and side bars): left of the side bar at the card's row,
// shown while the pointer is anywhere on the card. It takes its place from a mark on the card, so
// it follows the card as the list scrolls, and moves from there as far as the room of the frames
// asks. Its lines are as large as the phone's tap tooltip writes them, at which the green gain of
// the next level reads on the dark frame.
void BuildStatsFrame(engine::Scene& scene, Node layer, int number, const FrameRoom& room) {
    const std::string n = std::to_string(number);
    const CursorCardLabels& labels = cursors::kCardLabels[number - 1];
    const CursorDefinition& cursor = cursors::Cursor(number);
    Node frame = layer.Child("cursorStatsHover" + n);
    // The frame holds the level and the lines of the stats the cursor has; its top stands where a
    // four-stat cursor's does.
    int lacking = 0;
    for (int s = 0; s < kCursorStatCount; ++s) lacking += cursor.value[s] ? 0 : 1;
    const Vector2 size{kStatsFrame.x, kStatsFrame.y - kStatsLine * static_cast<float>(lacking)};
    frame.Size(size).Active(false);
    frame.Image("cursorStatsHover", Color{0.04f, 0.045f, 0.07f, 1}).SetRaycastTarget(false);
    const auto move = [&](const char* name, float at) {
        engine::Object* o = scene.FindIncludingInactive(name);
        if (!o) throw scene::MissingSceneReference(name);
        o->SetParent(&frame.object(), false);
        Node(*o).Position({0, at}).Size({kStatsFrame.x - 40, kStatsLine}).Scale(1);
        engine::Label* label = o->GetComponent<engine::Label>();
        label->SetFontSize(36);
        label->SetAlignment(engine::TextAlignment::Left);
        scene::KeepReadable(*label);
    };
    const float top = size.y / 2 - 16 - kStatsLine / 2;
    move(labels.hoverLevel, top);
    for (int s = 0; s < kCursorStatCount; ++s)
        move(labels.stats[s], top - kStatsLine * static_cast<float>(cursor.StatLine(s) + 1));
    // Cursors 4 to 21: the unlocked entry, so the locked cover keeps its own hint.
    const std::string holder = number >= 4 ? "cursorCard" + n + "/unlockedCursor" + n : "cursorCard" + n;
    engine::Object* hovered = scene.FindIncludingInactive(holder);
    if (!hovered) throw scene::MissingSceneReference(holder);
    // The mark stands where the frame's middle goes, a little over the card's height, so that the
    // frame of a card anywhere in the list's view stays on the screen.
    const engine::Object& layerObject = layer.object();
    engine::Vector3 at = layerObject.transform().InverseTransformPoint(hovered->transform().position());
    at.x = kStatsFrameX;
    at.y += kStatsFrameRise - (kStatsFrame.y - size.y) / 2;
    const engine::Vector3 local =
        hovered->transform().InverseTransformPoint(layerObject.transform().TransformPoint(at));
    Node place = Node(*hovered).Child("cursorStatsPlace" + n);
    place.Position({local.x, local.y});
    auto& tooltip = hovered->AddComponent<ToolTipUpgrades>();
    tooltip.UpgradesHover = &frame.object();
    tooltip.setBar = &place.object();
    // The frame opened from the face, clear of the card's buttons, shows the card's stats too.
    hovered->AddComponent<CursorFaceHover>().cursor = number;
    // Beside the card where it leaves the chest's name and health whole, else up or down between
    // them: the first cards' frames would stand over the name, the late ones' over the health.
    auto& keep = frame.Add<KeepBetween>();
    keep.beside = &place.object();
    keep.above = room.above;
    keep.below = room.below;
    keep.whole = room.whole;
    keep.screen = room.screen;
}

}  // namespace

void BuildCursorsScene(engine::Scene& scene, const GameSceneOptions& options) {
    SceneBuilder b(scene);
    // The desktop shows the cards in its right side bar, the phone in its cursors frame (twice
    // the size), since the phone hides the side bars.
    const char* panelName = options.desktop ? "cursorUpgradesBar" : "cursorsFrame";
    engine::Object* panel = scene.FindIncludingInactive(panelName);
    if (!panel) throw scene::MissingSceneReference(panelName);
    Node cards = b.Child(*panel, "cursorCards");
    cards.Size(CardsSize(options.desktop)).Scale(options.desktop ? 0.5f : 1.0f);
    engine::Object* bar = &cards.object();
    engine::Object* powerObject = scene.FindIncludingInactive("ClickPower");
    ClickPower* power = powerObject ? powerObject->GetComponent<ClickPower>() : nullptr;
    if (!power) throw scene::MissingSceneReference("ClickPower");

    for (int number = 1; number <= 21; ++number) {
        const std::string n = std::to_string(number);
        Node card = b.Child(*bar, "cursorCard" + n);
        card.Position(CardPosition(number, options.desktop)).Size(CardSize(options.desktop));
        card.Image("cardPanel", kCardFace);
        // Cursors 4 to 21 show their card once the chests that unlock them are bought.
        if (number >= 4) {
            BuildCover(b, card, number, options.desktop);
            // The unlocked card lies on the cover with a face of its own, so the padlock goes. On
            // the desktop the face takes the pointer from the cover: anywhere on the card opens its
            // stat lines' frame, never the locked cover's hint.
            Node entry = card.Child("unlockedCursor" + n);
            entry.Size(CardSize(options.desktop)).Active(false);
            entry.Image("cardPanel", kCardFace).SetRaycastTarget(options.desktop);
            BuildCard(b, entry, number, *power, options.desktop);
        } else {
            BuildCard(b, card, number, *power, options.desktop);
        }
    }

    // The locked cursor's hint, over the cards; it never takes the pointer from them.
    Node hintBar = b.Child(*bar, "cursorNotUnlockeBar");
    hintBar.Size(kHintBar).Active(false);
    hintBar.Image("hintPanel", Color{0.08f, 0.08f, 0.1f, 0.9f}).SetRaycastTarget(false);
    scene::KeepReadable(Text(hintBar, "chestNumberLocked", {0, 0}, kHintBar, "", 32),
                        RowsOf(options.desktop).smallest);

    // A desktop card is drawn at half size, too small for four long stat lines ("+1365% Passive
    // damage (+15%)" and longer in Russian): there the lines and the tooltip level stand in a frame
    // beside the card while the pointer is over it. The phone moves them into its tap tooltips.
    if (options.desktop) {
        engine::Object* canvas = scene.Find("Canvas");
        if (!canvas) throw scene::MissingSceneReference("Canvas");
        Node layer = b.Child(*canvas, "cursorStatsFrames");
        layer.Size({1920, 1080});
        const FrameRoom room = RoomOfTheFrames(scene, *canvas);
        for (int number = 1; number <= 21; ++number) BuildStatsFrame(scene, layer, number, room);
    }

    // The chest shows the equipped cursor's picture as the pointer.
    engine::Object* chest = scene.FindIncludingInactive("ChestButton");
    if (!chest) throw scene::MissingSceneReference("ChestButton");
    auto& pointer = chest->AddComponent<ChestHover>();
    for (int number = 1; number <= 21; ++number)
        pointer.cursors[number - 1] = engine::Texture{"cursor" + std::to_string(number), 64, 64};
}
