// scene/CursorsScene.cpp — the scene objects of the cursor panel: one card per cursor with its
// equip and level-up buttons (which carry the stat-line builder), its level, stat and gem price
// labels and its state label. The cards of cursors 4 to 21 sit in entries that stay hidden until
// enough chests are bought, over a locked cover that names the chest to buy. The chest carries
// the pointer that shows the equipped cursor.
#include <string>

#include "core/ClickPower.h"
#include "cursors/ChestHover.h"
#include "cursors/CursorCardLabels.h"
#include "cursors/CursorCatalogue.h"
#include "cursors/HoverSetStrings.h"
#include "cursors/LockedCursorsHover.h"
#include "engine/Scene.h"
#include "engine/UiGraphic.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"
#include "shell/HoverEffects.h"

namespace {

using engine::Color;
using engine::Vector2;
using scene::Node;
using scene::SceneBuilder;

// Three cards a row, seven rows, filling the 960 × 1560 panel. The cards are laid out at the size
// their captions' letters are made for; the desktop draws the panel at half that size.
constexpr Vector2 kCardSize{312, 216};
constexpr Color kCaption{0.12f, 0.13f, 0.18f, 1};
constexpr Color kCardFace{0.22f, 0.24f, 0.32f, 1};
constexpr float kSmall = 22;
constexpr float kTiny = 20;
// The desktop's frame of a card's stat lines and its line height, in the layout's units; the
// height of the desktop's cards' middle over the layout's (the right side bar's).
constexpr Vector2 kStatsFrame{780, 262};
constexpr float kStatsLine = 46;
constexpr float kDesktopCardsY = -60;

Vector2 CardPosition(int number) {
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

// Where a card's rows stand, in the card's units (the card is 312 x 216).
struct CardRows {
    Vector2 cursor;    // the cursor's picture, which equips it
    float cursorSize;  // its side
    Vector2 level;     // the level
    Vector2 levelBox;
    float smallest;   // the smallest size the level and the equipped line are drawn at
    Vector2 prices;   // where the first gem price's slot starts, on its row's middle
    float priceSlot;  // the width of a price's slot: its gem, then its digits
    float gemAt;      // the gem's middle in its slot
    float gemSize;
    float digitsAt;      // where the digits start in the slot
    float digitsWidth;   // room for five digits
    float pricesHeight;  // the dark plate under the prices
    float equipped;      // the equipped line
    Vector2 equippedBox;
};

// The phone draws a card at its own size: the cursor with its stat lines and the level at the
// corner, the gem prices in a row across the card, then the equipped line. The desktop draws a
// card at a third of a pixel a unit in its default window and its stat lines stand in a frame
// beside the card: the level takes the card's whole width at the top, the prices stand beside
// the cursor, and the equipped line has room for two lines (the longest words, Russian, break in
// two), both drawn as large as the desktop's captions.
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
                .equipped = -58,
                .equippedBox = {300, 26}};
    const float line = scene::kDesktopCaptionText * 2;  // the cards are drawn at half size
    return {.cursor = {-128, 38},
            .cursorSize = 52,
            .level = {0, 82},
            .levelBox = {300, line},
            .smallest = scene::kDesktopCaptionText,
            .prices = {-98, 38},
            .priceSlot = 84,
            .gemAt = 10,
            .gemSize = 18,
            .digitsAt = 22,
            .digitsWidth = 62,
            .pricesHeight = 34,
            .equipped = -28,
            .equippedBox = {312, line * 2 + 12}};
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
    upgrade.Position({0, -88}).Size({300, 32});
    upgrade.Image("smallButton");
    b.BindClick(upgrade.Button(), "ClickPower.UpgradeCursor" + n);
    upgrade.Add<HoverSetStrings>();
    Text(upgrade, "Cursor" + n + "UpgradeText", {0, 0}, {300, 32}, "UPGRADE", kSmall, kCaption);

    // The level at the card's top right corner; the row under the cursor holds its gem prices.
    scene::KeepReadable(Text(card, labels.level, rows.level, rows.levelBox, "Lvl 1", kSmall), rows.smallest);
    scene::KeepReadable(Text(card, labels.hoverLevel, {80, 96}, {150, 24}, "Lvl 1", kTiny));
    // The game writes the equipped line red or green: it stands on a dark plate.
    card.Child("equippedPlate" + n)
        .Position({0, rows.equipped})
        .Size(rows.equippedBox)
        .Image("", Color{0.02f, 0.02f, 0.03f, 1})
        .SetRaycastTarget(false);
    scene::KeepReadable(Text(card, "equippedTextCursor" + n, {0, rows.equipped}, rows.equippedBox,
                             "Unequipped", 16, Color::Red()),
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
                 {rows.digitsWidth, 26}, "1", kTiny);
        price.SetAlignment(engine::TextAlignment::Left);
        scene::KeepReadable(price);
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
void BuildCover(SceneBuilder& b, Node card, int number) {
    const std::string n = std::to_string(number);
    Node cover = card.Child("Cursor" + n);
    cover.Size(kCardSize);
    cover.Image("lockedCard", Color{0.55f, 0.55f, 0.6f, 1});
    auto& hint = cover.Add<LockedCursorsHover>();
    // The hint shows just above the cover.
    cover.Child("setBar").Position({0, 140});
    b.Link(hint.cursorNotUnlockeBar, "cursorNotUnlockeBar");
    b.Link(hint.setBar, "cursorCard" + n + "/Cursor" + n + "/setBar");
    b.Link(hint.chestNumberLocked, "chestNumberLocked");
}

// The frame of a desktop card's tooltip texts, in the frames' layer over the play screen (the
// game puts the layer over the screens and side bars): left of the side bar at the card's row,
// shown while the pointer is anywhere on the card. Its lines are as large as the phone's tap
// tooltip writes them, at which the green gain of the next level reads on the dark frame.
void BuildStatsFrame(engine::Scene& scene, Node layer, int number) {
    const std::string n = std::to_string(number);
    const CursorCardLabels& labels = cursors::kCardLabels[number - 1];
    const CursorDefinition& cursor = cursors::Cursor(number);
    Node frame = layer.Child("cursorStatsHover" + n);
    // The side bar's left edge is at x 460 of the layout; the cards are drawn at half size. The
    // frame holds the level and the lines of the stats the cursor has; its top stands where a
    // four-stat cursor's does.
    const float y = kDesktopCardsY + CardPosition(number).y / 2;
    int lacking = 0;
    for (int s = 0; s < kCursorStatCount; ++s) lacking += cursor.value[s] ? 0 : 1;
    const Vector2 size{kStatsFrame.x, kStatsFrame.y - kStatsLine * static_cast<float>(lacking)};
    frame.Position({452 - size.x / 2, y + (kStatsFrame.y - size.y) / 2}).Size(size).Active(false);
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
    hovered->AddComponent<ToolTipUpgrades>().UpgradesHover = &frame.object();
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
    cards.Size({960, 1560}).Scale(options.desktop ? 0.5f : 1.0f);
    engine::Object* bar = &cards.object();
    engine::Object* powerObject = scene.FindIncludingInactive("ClickPower");
    ClickPower* power = powerObject ? powerObject->GetComponent<ClickPower>() : nullptr;
    if (!power) throw scene::MissingSceneReference("ClickPower");

    for (int number = 1; number <= 21; ++number) {
        const std::string n = std::to_string(number);
        Node card = b.Child(*bar, "cursorCard" + n);
        card.Position(CardPosition(number)).Size(kCardSize);
        card.Image("cardPanel", kCardFace);
        // Cursors 4 to 21 show their card once the chests that unlock them are bought.
        if (number >= 4) {
            BuildCover(b, card, number);
            // The unlocked card lies on the cover with a face of its own, so the padlock goes.
            Node entry = card.Child("unlockedCursor" + n);
            entry.Size(kCardSize).Active(false);
            entry.Image("cardPanel", kCardFace).SetRaycastTarget(false);
            BuildCard(b, entry, number, *power, options.desktop);
        } else {
            BuildCard(b, card, number, *power, options.desktop);
        }
    }

    // The locked cursor's hint, over the cards; it never takes the pointer from them.
    Node hintBar = b.Child(*bar, "cursorNotUnlockeBar");
    hintBar.Size({300, 60}).Active(false);
    hintBar.Image("hintPanel", Color{0.08f, 0.08f, 0.1f, 0.9f}).SetRaycastTarget(false);
    Text(hintBar, "chestNumberLocked", {0, 0}, {300, 60}, "", 32);

    // A desktop card is drawn at half size, too small for four long stat lines ("+1365% Passive
    // damage (+15%)" and longer in Russian): there the lines and the tooltip level stand in a frame
    // beside the card while the pointer is over it. The phone moves them into its tap tooltips.
    if (options.desktop) {
        engine::Object* canvas = scene.Find("Canvas");
        if (!canvas) throw scene::MissingSceneReference("Canvas");
        Node layer = b.Child(*canvas, "cursorStatsFrames");
        layer.Size({1920, 1080});
        for (int number = 1; number <= 21; ++number) BuildStatsFrame(scene, layer, number);
    }

    // The chest shows the equipped cursor's picture as the pointer.
    engine::Object* chest = scene.FindIncludingInactive("ChestButton");
    if (!chest) throw scene::MissingSceneReference("ChestButton");
    auto& pointer = chest->AddComponent<ChestHover>();
    for (int number = 1; number <= 21; ++number)
        pointer.cursors[number - 1] = engine::Texture{"cursor" + std::to_string(number), 64, 64};
}
