// scene/CursorsScene.cpp — the scene objects of the cursor panel: one card per cursor with its
// equip button, its level-up button and its state label; the cards of cursors 4 to 21 sit in
// entries that stay hidden until enough chests are bought.
#include <string>

#include "core/ClickPower.h"
#include "engine/Scene.h"
#include "engine/UiGraphic.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"

namespace {

using engine::Color;
using engine::Vector2;
using scene::Node;
using scene::SceneBuilder;

// Three cards a row, seven rows, filling the 480 × 780 panel.
constexpr Vector2 kCardSize{156, 108};

Vector2 CardPosition(int number) {
    const int column = (number - 1) % 3;
    const int row = (number - 1) / 3;
    return {-160.0f + 160.0f * static_cast<float>(column), 336.0f - 112.0f * static_cast<float>(row)};
}

// A label that never takes the pointer, so the button under it keeps it.
engine::Label& Text(Node parent, std::string name, Vector2 at, Vector2 size, std::string text, float fontSize,
                    Color color = Color::White()) {
    Node n = parent.Child(std::move(name));
    n.Position(at).Size(size);
    engine::Label& label = n.Label(std::move(text), fontSize, color);
    label.SetRaycastTarget(false);
    return label;
}

void BuildCard(SceneBuilder& b, Node card, int number, ClickPower& power) {
    const std::string n = std::to_string(number);
    const std::string prefix = number >= 4 ? "unlockedCursor" + n + "/" : "";

    Node equip = card.Child("Cursor" + n);
    equip.Position({-42, 12}).Size({64, 64});
    equip.Image("cursor" + n);
    b.BindClick(equip.Button(), "ClickPower.EquippCursor" + n);

    Node upgrade = card.Child("Cursor" + n + "Upgrade");
    upgrade.Position({36, -34}).Size({76, 30});
    upgrade.Image("cursorUpgradeButton");
    b.BindClick(upgrade.Button(), "ClickPower.UpgradeCursor" + n);
    Text(upgrade, "Cursor" + n + "UpgradeText", {0, 0}, {76, 30}, "UPGRADE", 14,
         Color{0.12f, 0.13f, 0.18f, 1});

    Text(card, "equippedTextCursor" + n, {-42, -34}, {76, 24}, "Unequipped", 14, Color::Red());

    b.Link(power.cursorButtons[number - 1], prefix + "Cursor" + n);
    b.Link(power.equippedTextCursor[number - 1], "equippedTextCursor" + n);
}

}  // namespace

void BuildCursorsScene(engine::Scene& scene, const GameSceneOptions& /*options*/) {
    SceneBuilder b(scene);
    engine::Object* bar = scene.FindIncludingInactive("cursorUpgradesBar");
    if (!bar) throw scene::MissingSceneReference("cursorUpgradesBar");
    engine::Object* powerObject = scene.FindIncludingInactive("ClickPower");
    ClickPower* power = powerObject ? powerObject->GetComponent<ClickPower>() : nullptr;
    if (!power) throw scene::MissingSceneReference("ClickPower");

    for (int number = 1; number <= 21; ++number) {
        const std::string n = std::to_string(number);
        Node card = b.Child(*bar, "cursorCard" + n);
        card.Position(CardPosition(number)).Size(kCardSize);
        card.Image("cursorCard", Color{0.22f, 0.24f, 0.32f, 1});
        // Cursors 4 to 21 show their card once the chests that unlock them are bought.
        if (number >= 4) {
            Node entry = card.Child("unlockedCursor" + n);
            entry.Size(kCardSize).Active(false);
            BuildCard(b, entry, number, *power);
        } else {
            BuildCard(b, card, number, *power);
        }
    }
}
