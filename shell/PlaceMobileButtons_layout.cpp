// shell/PlaceMobileButtons_layout.cpp — the phone's start-up re-layout of the other panels: the
// chest area, the shop and cursor grids, the statistics and information frames, the collection of
// rare treasures on one page, and the prestige screen in a scroll view. Every value is fixed.
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "engine/UiLayout.h"
#include "shell/PlaceMobileButtons.h"

namespace {

struct Row {
    const char* object;
    const char* parent = nullptr;  // re-parented first, keeping its place on screen
    std::optional<engine::Vector2> position = std::nullopt;
    std::optional<float> scale = std::nullopt;
    std::optional<engine::Vector2> size = std::nullopt;
    std::optional<bool> shown = std::nullopt;
};

void Apply(const PlaceMobileButtons& phone, const Row& row) {
    engine::Object* o = phone.layout.count(row.object) ? phone.layout.at(row.object) : nullptr;
    if (!o) return;
    if (row.parent) {
        auto it = phone.layout.find(row.parent);
        if (it != phone.layout.end() && it->second) o->SetParent(it->second, true);
    }
    if (row.position) o->transform().SetLocalPosition({row.position->x, row.position->y, 0});
    if (row.scale) o->transform().SetLocalScale({*row.scale, *row.scale, 0});
    if (row.size) o->rect().SetSizeDelta(*row.size);
    if (row.shown) o->SetActive(*row.shown);
}

// The highlighted colour becomes opaque white; the rest of the block is kept.
engine::ColorBlock WhiteHighlight(engine::ColorBlock block) {
    block.highlightedColor = engine::Color{1, 1, 1, 1};
    return block;
}

void LayOutGrid(engine::Object* grid, engine::Vector2 at, engine::Vector2 cell) {
    if (!grid) return;
    grid->transform().SetLocalPosition({at.x, at.y, 0});
    if (auto* layout = grid->GetComponent<engine::GridLayout>()) layout->SetCellSize(cell);
}

// The chest backdrop of a fold phone, in its own units (the scene builds it 160 by 140). Its top
// stands midway between the auto-purchase switch's top and the foot of the chest's name over it,
// whose tall scripts' letters come down to the other phones' backdrop.
constexpr engine::Vector2 kFoldChestBackground{196, 163};

// The other panels' objects that the phone re-lays, by the names the scene gives them.
constexpr const char* kLayoutNames[] = {"firstTimePlayingScreen",
                                        "allBuffs",
                                        "goldBar",
                                        "chestArros",
                                        "purchasingMaxText",
                                        "max1xArrow",
                                        "max1XframeImage",
                                        "selectScrenBtns",
                                        "x1Button",
                                        "maxButton",
                                        "levelBar",
                                        "allBottomsBtns",
                                        "chestBackground",
                                        "chestBackgroundParent",
                                        "treasuresParent",
                                        "goldParent",
                                        "dropsParent",
                                        "activeBTN",
                                        "passiveBTN",
                                        "infoTooltip",
                                        "autoPurchaseBTN",
                                        "skillPoint",
                                        "statsAchBox",
                                        "devInfoText",
                                        "infoFrame",
                                        "reinforcedText",
                                        "enchantedText",
                                        "bossChestText",
                                        "mobileSettingFrame",
                                        "collectableTreasure",
                                        "saveBtn",
                                        "miscScreen",
                                        "cantSaveBlock",
                                        "gameSave15Text",
                                        "present",
                                        "axe",
                                        "coin100X",
                                        "envelope",
                                        "potion",
                                        "heart",
                                        "scroll",
                                        "brick",
                                        "chicken",
                                        "presentTextBar",
                                        "axeTextBar",
                                        "coin100XTextBar",
                                        "envelopeTextBar",
                                        "potionTextBar",
                                        "heartTextBar",
                                        "scrollTextBar",
                                        "brickTextBar",
                                        "chickenTextBar",
                                        "rareTreasureParent",
                                        "rareTreasureDropsFrame",
                                        "rareTreasureText",
                                        "rareTreasureTextParent",
                                        "rareTreasureUnder",
                                        "rareTreasurePaper",
                                        "rareTreasureFrame",
                                        "page1Text",
                                        "exitRareTbtn",
                                        "nextPageBtn",
                                        "backToOpeningChestScreen",
                                        "wouldLikeToPrestigeScreen",
                                        "wouldExitTOpRight",
                                        "prestigeScroll",
                                        "scrollBar",
                                        "prestigeObjects",
                                        "scrollTransform",
                                        "prestigeSkillPointsText",
                                        "transformPrestige"};

}  // namespace

std::span<const char* const> PlaceMobileButtons::LayoutNames() {
    return kLayoutNames;
}

// Names the scene does not hold are left out: their panels are laid out as they are.
void PlaceMobileButtons::FindLayoutObjects() {
    for (const char* name : kLayoutNames) {
        if (layout.count(name)) continue;
        if (engine::Object* o = scene().FindIncludingInactive(name)) layout[name] = o;
    }
    if (mobileSettingFrame) layout["mobileSettingFrame"] = mobileSettingFrame;
    if (infoFrame) layout["infoFrame"] = infoFrame;
}

engine::Object* PlaceMobileButtons::Layout(std::string_view name) const {
    auto it = layout.find(name);
    return it == layout.end() ? nullptr : it->second;
}

void PlaceMobileButtons::SetShopAndCursors() {
    // The shop's list and the cursors': a grid of full-width rows, whose highlight turns opaque
    // white (also on the list's controls that share the rows' look), with the rows' info buttons.
    struct List {
        engine::Object* grid;
        engine::Vector2 at;
        engine::Vector2 cell;
        float rowX;
        const std::vector<engine::Object*>& rows;
        std::vector<engine::Button*> alike;
        const std::vector<engine::Button*>& infoBoxes;
    };
    const List lists[] = {
        {gridShop, {-47.4f, -493}, {417.6f, 115}, 208, unlockedShop, {lockpick}, shopInfoBoxes},
        {gridCursor,
         {-47.7f, -719},
         {418.6f, 115},
         209.3f,
         unlockedCursor,
         {cursor1, cursor2, cursor3},
         cursorInfoBoxes},
    };
    if (!isMobile) {
        for (const List& list : lists)
            for (engine::Button* b : list.infoBoxes)
                if (b) b->gameObject().SetActive(false);
        return;
    }
    for (const List& list : lists) {
        LayOutGrid(list.grid, list.at, list.cell);
        for (engine::Object* entry : list.rows) {
            if (!entry) continue;
            entry->transform().SetLocalPosition({list.rowX, -57.5f, 0});
            entry->rect().SetSizeDelta(list.cell);
            if (auto* button = entry->GetComponent<engine::Button>()) {
                const engine::ColorBlock block = WhiteHighlight(button->colors());
                button->SetColors(block);
                for (engine::Button* c : list.alike)
                    if (c) c->SetColors(block);
            }
        }
        for (engine::Button* b : list.infoBoxes)
            if (b) b->gameObject().SetActive(true);
    }
}

// The chest area, the statistics and information frames (the settings are laid out with the
// settings frame itself).
void PlaceMobileButtons::SetPanelsPos() {
    const bool fold = isFoldPhone;
    const Row rows[] = {
        {"chestArros", nullptr, engine::Vector2{0, 0}, fold ? 0.862f : 1.04f},
        {"purchasingMaxText", nullptr, engine::Vector2{91, -460}, std::nullopt, std::nullopt, true},
        {"max1xArrow", nullptr, std::nullopt, std::nullopt, std::nullopt, false},
        {"max1XframeImage", nullptr, std::nullopt, std::nullopt, std::nullopt, false},
        {"x1Button", nullptr, engine::Vector2{-200, -35}, 0.75f},
        {"maxButton", nullptr, engine::Vector2{-113, -35}, 0.75f},
        {"levelBar", nullptr, std::nullopt, fold ? 0.628f : 0.71f},
        // A fold phone draws the chest backdrop smaller (5 times against 5.9) while the buttons at
        // its corners keep their places: it is built larger there, to hold the info button, the
        // auto-purchase switch and the damage buttons whole, a little clear of its edges.
        {"chestBackground", nullptr, engine::Vector2{0, -60}, fold ? 5.0f : 5.9f,
         fold ? std::optional{kFoldChestBackground} : std::nullopt},
        {"goldBar", "chestBackgroundParent", engine::Vector2{0, 58}, 0.11f},
        // The loot parents (treasuresParent, goldParent, dropsParent) stay where they are: the
        // loot lies in the world, which the camera draws, not on the canvas that holds the chest
        // background. The world is drawn at the play screen's place among the UI (the scene's
        // worldLayer), so the tabs and pop-ups cover the loot as they cover the chest area.
        {"activeBTN", "chestBackgroundParent", engine::Vector2{-39, -39}, 0.15f},
        {"passiveBTN", "chestBackgroundParent", engine::Vector2{39, -39}, 0.15f},
        {"infoTooltip", "chestBackgroundParent", engine::Vector2{-40, 38.7f}, 0.13f},
        {"autoPurchaseBTN", "chestBackgroundParent", engine::Vector2{39, 39}, 0.16f},
        {"skillPoint", nullptr, engine::Vector2{0, 0}},
        {"statsAchBox", nullptr, std::nullopt, std::nullopt, engine::Vector2{573, 851}},
        {"collectableTreasure", "mobileSettingFrame", engine::Vector2{0, 140}, 0.92f},
        {"saveBtn", "miscScreen", engine::Vector2{0, -350}, 2.08f},
        // The note first: the block that says a phase keeps the game from saving is drawn over it.
        {"gameSave15Text", "mobileSettingFrame", engine::Vector2{0, -295}, 3.19f},
        {"cantSaveBlock", "mobileSettingFrame", engine::Vector2{0, -289}, 1.85f},
    };
    for (const Row& row : rows) Apply(*this, row);
    for (const PhoneInfoGroup& g : kPhoneInfoGroups) Apply(*this, {g.group, "infoFrame", g.at, g.scale});
    if (fold) Apply(*this, {"allBottomsBtns", nullptr, std::nullopt, 0.87f});
    // The buy-amount selector and the side panels move into the tab area.
    if (engine::Object* parent = Layout("selectScrenBtns")) {
        for (engine::Object* o : {maxOr1XFrame, rightBar, leftBar})
            if (o) o->SetParent(parent, true);
    }
    if (maxOr1XFrame) {
        maxOr1XFrame->transform().SetLocalPosition({0, 141.7f, 0});
        maxOr1XFrame->transform().SetLocalScale({1.07f, 1.07f, 0});
        maxOr1XFrame->rect().SetSizeDelta({506, 151});
    }
    if (Layout("selectScrenBtns")) {
        if (rightBar) {
            rightBar->transform().SetLocalPosition({-4.2f, 602, 0});
            rightBar->transform().SetLocalScale({1.085f, 1.085f, 0});
        }
        if (leftBar) {
            leftBar->transform().SetLocalPosition({-15, 613, 0});
            leftBar->transform().SetLocalScale({1.29f, 1.29f, 0});
        }
    }
    if (statsAchFrame) {
        statsAchFrame->transform().SetLocalPosition({0, 38, 0});
        statsAchFrame->transform().SetLocalScale({1.31f, 1.31f, 0});
    }
    for (engine::Object* o : {statsText, achText})
        if (o) o->transform().SetLocalPosition({0, 287, 0});
    for (engine::Object* o : {achivementsSCroll, statsScroll}) {
        if (!o) continue;
        o->transform().SetLocalPosition({0, -23, 0});
        o->transform().SetLocalScale({1.75f, 1.75f, 0});
    }
}

// The second page of the collection joins the first: nine treasures in two rows and the chicken
// alone in a third.
void PlaceMobileButtons::SetRareTreasureFrame() {
    if (lockedTreasureBtn) {
        lockedTreasureBtn->SetActive(false);
        lockedTreasureBtn->transform().SetLocalPosition({-271, -642, 0});
        lockedTreasureBtn->transform().SetLocalScale({1.17f, 1.17f, 0});
    }
    struct Treasure {
        const char* name;
        float scale;
        engine::Vector2 at, barAt;
    };
    const Treasure treasures[] = {
        {"present", 0.15f, {-34.1f, -51.5f}, {-33.91f, -60.8f}},
        {"axe", 0.12f, {-11.1f, -51.5f}, {-10.91f, -60.8f}},
        {"coin100X", 0.1f, {10.9f, -51.5f}, {11.09f, -60.8f}},
        {"envelope", 0.15f, {32.9f, -51.5f}, {33, -60.8f}},
        {"potion", 0.11f, {-34.1f, -73.4f}, {-33.9f, -82.7f}},
        {"heart", 0.12f, {-11.1f, -73.4f}, {-10.91f, -82.7f}},
        {"scroll", 0.15f, {32.9f, -73.4f}, {33, -82.7f}},
        {"brick", 0.15f, {10.9f, -73.4f}, {11.09f, -82.7f}},
        {"chicken", 0.12f, {32.9f, -73.4f}, {33, -82.7f}},
    };
    // Without the one-page parent the collection keeps its two pages.
    if (!Layout("rareTreasureParent")) return;
    for (const Treasure& t : treasures) Apply(*this, {t.name, nullptr, std::nullopt, t.scale});
    Apply(*this, {"rareTreasureDropsFrame", nullptr, engine::Vector2{0, 33}});
    for (const Treasure& t : treasures) {
        const std::string bar = std::string(t.name) + "TextBar";
        Apply(*this, {t.name, "rareTreasureParent", t.at});
        Apply(*this, {bar.c_str(), "rareTreasureParent", t.barAt});
    }
    Apply(*this, {"chicken", nullptr, engine::Vector2{0, -96}});
    Apply(*this, {"chickenTextBar", nullptr, engine::Vector2{0, -105}});
    Apply(*this, {"rareTreasureText", "rareTreasureTextParent", engine::Vector2{0, 0}});
    Apply(*this, {"rareTreasureUnder", nullptr, std::nullopt, std::nullopt, engine::Vector2{100, 167}});
    Apply(*this, {"rareTreasurePaper", nullptr, std::nullopt, std::nullopt, engine::Vector2{100, 169}});
    Apply(*this, {"rareTreasureFrame", nullptr, engine::Vector2{0, 21}, 0.7f});
    Apply(*this, {"rareTreasureUnder", nullptr, engine::Vector2{0, -36}, 8.5f});
    Apply(*this, {"rareTreasurePaper", nullptr, engine::Vector2{0, 0}, 0.98f});
    for (const char* hidden : {"page1Text", "exitRareTbtn", "nextPageBtn"})
        Apply(*this, {hidden, nullptr, std::nullopt, std::nullopt, std::nullopt, false});
}

// The prestige screen scrolls on the phone, its skill points pinned to the top.
void PlaceMobileButtons::SetPrestigeScreen() {
    Apply(*this, {"backToOpeningChestScreen", nullptr, std::nullopt, 0.92f});
    Apply(*this, {"wouldLikeToPrestigeScreen", nullptr, std::nullopt, 6.0f});
    Apply(*this, {"wouldExitTOpRight", nullptr, std::nullopt, std::nullopt, std::nullopt, false});
    Apply(*this, {"prestigeScroll", nullptr, std::nullopt, std::nullopt, std::nullopt, true});
    Apply(*this, {"scrollBar", nullptr, std::nullopt, std::nullopt, std::nullopt, true});
    Apply(*this, {"prestigeObjects", "scrollTransform"});
    Apply(*this, {"prestigeSkillPointsText", "transformPrestige", engine::Vector2{0, 620}});
    SetAnchor(Layout("prestigeSkillPointsText"), {0.5f, 1}, {0.5f, 1}, {0.5f, 1});
}
