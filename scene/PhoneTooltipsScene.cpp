// scene/PhoneTooltipsScene.cpp — the tooltips of the cursors, gems, rare treasures and
// achievements. The phone opens each on a tap over a dark backdrop, with its close button; the
// achievements also show theirs under the desktop's pointer. The labels placed here are the ones
// the language switch writes, found by their names once every screen is built.
#include <array>
#include <string>

#include "cursors/CursorCardLabels.h"
#include "cursors/CursorCatalogue.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "loot/SpawnRewards.h"
#include "records/Achievements.h"
#include "scene/RareTreasureLabels.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"
#include "shell/HoverEffects.h"
#include "shell/PlaceMobileButtons.h"
#include "treasures/GemCatalogue.h"
#include "treasures/RareTreasureKind.h"

namespace {

using engine::Color;
using engine::Vector2;
using scene::Node;
using scene::SceneBuilder;

// Solid, so the cards and locks of the screen under a tooltip don't show through it, and
// rimmed, so its edge shows against the darkened screen around it.
constexpr const char* kTapTooltip = "tapTooltip";

Node Frame(Node parent, std::string name, Vector2 at, Vector2 size) {
    Node n = parent.Child(std::move(name));
    n.Position(at).Size(size).Active(false);
    n.Image(kTapTooltip);
    return n;
}

Node TapButton(SceneBuilder& b, Node parent, std::string name, Vector2 at, Vector2 size, std::string handler,
               bool active, engine::EventArgument argument = {}, std::string sprite = "button") {
    Node n = parent.Child(std::move(name));
    n.Position(at).Size(size).Active(active);
    n.Image(std::move(sprite));
    b.BindClick(n.Button(), std::move(handler), nullptr, argument);
    return n;
}

// A label of the tooltip drawn at `scale` of its font: the language switch sets the font sizes,
// the tooltip keeps its lines within its frame.
// The size the info check writes "Info" in on an unlocked cursor's button.
constexpr float kUnlockedInfoSize = 39;

engine::Label& Line(Node parent, std::string name, Vector2 at, Vector2 size, float scale,
                    std::string text = "") {
    Node n = parent.Child(std::move(name));
    n.Position(at).Size({size.x / scale, size.y / scale}).Scale(scale);
    auto& label = n.Label(std::move(text), 30);
    label.SetRaycastTarget(false);
    return label;
}

// Moves a label that another screen built into the tooltip, at the tooltip's scale.
void MoveInto(engine::Scene& scene, const char* name, Node frame, Vector2 at, Vector2 size, float scale) {
    engine::Object* o = scene.FindIncludingInactive(name);
    if (!o) return;
    o->SetParent(&frame.object(), false);
    Node n(*o);
    n.Position(at).Size({size.x / scale, size.y / scale}).Scale(scale);
}

// The cursor list's view on the phone, in the canvas's units from its middle: from the panel's top
// to just above the buy-mode row.
constexpr float kCursorListTop = 814;
constexpr float kCursorListFoot = -696;

// A cursor tooltip's face covers the whole cursor list under it, so that no card of the list,
// however far it is scrolled, shows cut along the tooltip's edges. The tooltip opens 366 below
// the middle at 6 times its size (300 and 5 times on a fold phone); its face reaches from there up
// to the list's top and down to its foot, as wide as the cards' columns.
struct CursorTooltipFace {
    Vector2 size;
    Vector2 pivot;
};
CursorTooltipFace CursorTooltipFaceFor(bool fold) {
    const float at = fold ? -300.0f : -366.0f;
    const float scale = fold ? 5.0f : 6.0f;
    const float above = (kCursorListTop - at) / scale;
    const float below = (at - kCursorListFoot) / scale;
    return {{960 / scale, above + below}, {0.5f, below / (above + below)}};
}

// A cursor card's info button, beside the cursor's picture or on its padlock, and the scale of its
// label's font: "Info" at the info check's size 39 comes out near 20 px and a locked cursor's
// "Chest" over its number near 15, large enough to read on a phone.
constexpr Vector2 kCursorInfoBox{64, 44};
constexpr float kCursorInfoScale = 0.5f;

// [cursors] Each card gets an info button that names the chest unlocking the cursor until it can be
// inspected; the tooltip holds the cursor's picture, its level and its stat lines.
void BuildCursorTooltips(SceneBuilder& b, engine::Scene& scene, Node layer, PlaceMobileButtons& phone) {
    phone.cursorTooltips.assign(21, nullptr);
    phone.cursorInfoBoxes.clear();
    phone.cursorInfoText.clear();
    const CursorTooltipFace face =
        CursorTooltipFaceFor(PlaceMobileButtons::IsFoldPhoneModel(engine::Screen::deviceModel()));
    for (int number = 1; number <= 21; ++number) {
        const std::string n = std::to_string(number);
        const CursorCardLabels& labels = cursors::kCardLabels[number - 1];
        // The picture and the level at the left, the stat lines beside them, about the middle of
        // the face, above the close button, which opens in the face's lower part.
        Node tooltip = Frame(layer, "cursorTooltip" + n, {0, -366}, face.size);
        tooltip.Pivot(face.pivot);
        tooltip.Child("cursorTooltipPicture" + n).Position({-62, 14}).Size({30, 30}).Image("cursor" + n);
        MoveInto(scene, labels.hoverLevel, tooltip, {-62, -16}, {34, 12}, 0.3f);
        // The stats the cursor has, from the top.
        const CursorDefinition& cursor = cursors::Cursor(number);
        for (int s = 0; s < 4; ++s)
            MoveInto(scene, labels.stats[s], tooltip,
                     {18, 34.0f - 14.0f * static_cast<float>(cursor.StatLine(s))}, {120, 14}, 0.3f);
        phone.cursorTooltips[static_cast<size_t>(number - 1)] = &tooltip.object();

        engine::Object* card = scene.FindIncludingInactive("cursorCard" + n);
        Node box = TapButton(b, card ? Node(*card) : layer, "cursorInfoBox" + std::to_string(number - 1),
                             {54, 36}, kCursorInfoBox, "PlaceMobileButtons.OpenCursorTooltips", true,
                             number - 1, "darkButton");
        phone.cursorInfoBoxes.push_back(box.object().GetComponent<engine::Button>());
        if (number >= 4) {
            auto& label = Line(box, "cursorInfoText" + std::to_string(number - 4), {0, 0}, kCursorInfoBox,
                               kCursorInfoScale, "????");
            label.SetColor(Color::White());
            box.object().GetComponent<engine::Button>()->SetInteractable(false);
            phone.cursorInfoText.push_back(&label);
        } else {
            // The first three cursors are never locked: their buttons always read "Info", as large
            // as the info check writes it on the unlocked cursors' buttons.
            auto& caption =
                Line(box, "cursorInfoCaption" + n, {0, 0}, kCursorInfoBox, kCursorInfoScale, "Info");
            caption.SetColor(Color::White());
            caption.SetFontSize(kUnlockedInfoSize);
        }
    }
    phone.cursorCloseBtn = &TapButton(b, layer, "cursorCloseBtn", {0, -472}, {40, 16},
                                      "PlaceMobileButtons.CloseCursorToolTip", false, {}, "close")
                                .object();
}

// The gem tooltip lines' smallest size, in their own units: 27 px at the phone's scale of the
// tooltip, 24 at the fold phone's.
constexpr float kGemLineSize = 32;

// [gems] A gem's tooltip holds its drop chance and its chance to come doubled; the close button of
// the gem tooltips moves into the one opened.
void BuildGemTooltips(Node layer, PlaceMobileButtons& phone) {
    phone.treasureTooltips.assign(35, nullptr);
    for (const GemKind& gem : gems::kCatalogue) {
        const auto i = static_cast<size_t>(gem.number - 1);
        // Tall enough to hold the close button, which the tooltip takes at its lower right (it
        // reaches 14.3 below the centre).
        Node tooltip = Frame(layer, "treasureTooltip" + std::to_string(gem.number), {0, -250}, {140, 30});
        tooltip.Child(std::string(gem.nameLabel) + "TooltipIcon")
            .Position({-62, 0})
            .Size({12, 12})
            .Image("gem" + std::to_string(gem.number));
        if (i < SpawnRewards::kPanelLabelStems.size()) {
            // The chance to come doubled is written in the rich text's green, which on a dark
            // face reads only as large text (24 px and more): both lines are drawn at least that
            // large once the phone opens the tooltip at its scale, whatever size the language
            // gives them, the second on up to two lines, left of the close button. The first,
            // above the close, has the room up to the tooltip's right side: the longest, in
            // English, fills 96 with hardly a letter's room to spare, and a fold phone's letters
            // set a little wider would break it onto a second line.
            const std::string stem = SpawnRewards::kPanelLabelStems[i];
            Line(tooltip, stem + "ChanceText", {0, 9}, {104, 8}, 0.15f).SetSmallestSize(kGemLineSize);
            Line(tooltip, stem + "DoubleValue", {-4, -3}, {96, 16}, 0.15f).SetSmallestSize(kGemLineSize);
        }
        phone.treasureTooltips[static_cast<size_t>(gem.number)] = &tooltip.object();
    }
    // The close button sits on the tooltip's right edge, at the tooltip's scale.
    if (phone.closeTreasureTooltip) phone.closeTreasureTooltip->rect().SetSizeDelta({16, 9});
}

// [rare treasures] The collection's treasures open their tooltip: the treasure's title with the
// found or the not-found note under it, as the collection shows them.
void BuildRareTreasureTooltips(SceneBuilder& b, engine::Scene& scene, Node layer, PlaceMobileButtons& phone) {
    phone.rareTreasureTooltip.assign(25, nullptr);
    // A fold phone opens the tooltip smaller: a little taller there, its upper edge stands over the
    // foot of the auto-purchase switch, as a phone's does, instead of running along it.
    const bool fold = PlaceMobileButtons::IsFoldPhoneModel(engine::Screen::deviceModel());
    for (const RareTreasureKind& kind : raretreasures::kCatalogue) {
        const auto i = static_cast<size_t>(kind.number - 1);
        Node tooltip = Frame(layer, "rareTreasureTooltip" + std::to_string(kind.number), {0, 10.5f},
                             {480, fold ? 340.0f : 320.0f});
        tooltip.Child("rareTreasureTooltipIcon" + std::to_string(kind.number))
            .Position({-170, 100})
            .Size({110, 110})
            .Image("rareTreasure" + std::to_string(kind.number));
        const scene::RareTreasureLabels& labels = scene::kRareTreasureLabels[i];
        // The title leaves the top right corner to the close button.
        Line(tooltip, labels.title, {30, 132}, {280, 40}, 1);
        // The reward caption's letters are small print for the collection's page: the tooltip draws
        // them enlarged. The reward follows it, found or not: what finding the treasure gives. Its
        // figures carry the rich text's green, which reads only as large text: 27 px at the
        // tooltip's scale, whatever size the language gives.
        Line(tooltip, labels.rewardTitle, {50, 86}, {340, 32}, 2);
        engine::Label& reward = Line(tooltip, labels.reward, {0, -6}, {440, 100}, 1);
        reward.SetColor(scene::kRewardFigure);
        reward.SetSmallestSize(16);
        reward.SetAutoSize(true);
        // Under them the note: the story of a found treasure, the drop chance of one not found.
        for (const char* note : {kind.foundHover, kind.notFoundHover})
            if (engine::Object* o = scene.FindIncludingInactive(note)) {
                o->SetParent(&tooltip.object(), false);
                Node(*o).Position({0, -110});
            }
        phone.rareTreasureTooltip[i] = &tooltip.object();
        if (engine::Object* slot = scene.FindIncludingInactive(kind.slot)) {
            Node n(*slot);
            if (!slot->GetComponent<engine::Image>()) n.Image("", Color::Clear());
            b.BindClick(n.Button(), "PlaceMobileButtons.OpenRareTreasureTooltip", nullptr, kind.number - 1);
        }
    }
    // The rare-treasure close button is drawn over the tooltips.
    if (phone.rareTreasureClose) phone.rareTreasureClose->SetAsLastSibling();
    b.Link(phone.lockedTreasureBtn, "treasureButtonLockIcon");
}

// [achievements] Each achievement of the list is a place on it, under its marker; its tooltip is the
// achievement's caption. The desktop shows it above the place while the pointer is over it; the
// phone opens it on a tap, with the shared close button.
void BuildAchievementTooltips(SceneBuilder& b, engine::Scene& scene, Node frames, bool desktop,
                              PlaceMobileButtons* phone) {
    for (int i = 0; i < Achievements::kMarkerCount; ++i) {
        const std::string name(Achievements::kMarkerNames[static_cast<size_t>(i)]);
        engine::Object* marker = scene.FindIncludingInactive(name);
        const std::string_view caption = Achievements::CaptionOfMarker(i);
        if (!marker || caption.empty() || !marker->parent()) continue;
        const std::string placeName = name == "useChicken" ? "AchUseChicken" : name + "Ach";
        Node place = Node(*marker->parent()).Child(placeName);
        place.Position(marker->rect().anchoredPosition()).Size({52, 52});
        place.Image("panel", Color{1, 1, 1, 0.18f});
        // The marker ticks the place: it lies over it and leaves it the pointer.
        place.object().SetSiblingIndex(marker->siblingIndex());
        if (auto* tick = marker->GetComponent<engine::Image>()) tick->SetRaycastTarget(false);

        Node tooltip = Frame(frames, name + "Tooltip", {0, 0}, {300, 80});
        engine::Label& text = Line(tooltip, std::string(caption), {0, 0}, {290, 70}, 1);
        auto& hover = place.Add<ToolTipUpgrades>();
        hover.UpgradesHover = &tooltip.object();
        Node spot = place.Child(name + "TooltipPlace");
        spot.Position({0, 70});
        hover.setBar = &spot.object();
        if (!desktop) {
            // The shared close button is shown first, so the tooltip finds it by its name.
            auto& button = place.Button();
            b.BindClick(button, "PlaceMobileButtons.SetAchFrame");
            b.BindClick(button, "ToolTipUpgrades.OpenFrameMobile", &place.object());
        }
        if (!phone) continue;
        if (caption == "findTheCookie_text") phone->cookieFoundTooltip = &text;
        if (caption == "cookieClicker_text") phone->cookieClickerTooptip = &text;
        if (caption == "useTheChicken_text") phone->usedChickenTooltip = &text;
    }
}

}  // namespace

void BuildPhoneTooltipLists(engine::Scene& scene, const GameSceneOptions& options) {
    SceneBuilder b(scene);
    engine::Object* layerObject = options.desktop ? nullptr : scene.FindIncludingInactive("tapTooltips");
    auto* phone = scene.FindComponent<PlaceMobileButtons>(true);
    if (layerObject && phone) {
        Node layer(*layerObject);
        BuildCursorTooltips(b, scene, layer, *phone);
        BuildGemTooltips(layer, *phone);
        BuildRareTreasureTooltips(b, scene, layer, *phone);
        // The achievement tooltips open over the achievements' backdrop, the close button with them.
        if (phone->closeACH) phone->closeACH->SetName("CloseAch");
        BuildAchievementTooltips(b, scene, layer, false, phone);
        if (phone->toolTipTransform) phone->toolTipTransform->SetAsLastSibling();
        return;
    }
    engine::Object* panel = scene.FindIncludingInactive("statsAndAchBar");
    if (!panel) return;
    Node frames = b.Child(*panel, "achievementTooltips");
    BuildAchievementTooltips(b, scene, frames, true, nullptr);
}
