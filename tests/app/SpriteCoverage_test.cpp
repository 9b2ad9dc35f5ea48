// Every picture the game's scene names is drawn by a recipe of its own: no image of either layout,
// shown or hidden, falls to the grey placeholder tile that marks a name nothing draws.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/SpriteArt.h"
#include "engine/Scene.h"
#include "engine/UiGraphic.h"
#include "items/MimicBuff.h"
#include "loot/ObjectPooling.h"
#include "tests/support/GameHarness.h"

namespace {

// Sprite name -> the first object path that shows it.
std::map<std::string, std::string> PlaceholderSprites(engine::Scene& scene) {
    std::map<std::string, std::string> missing;
    for (engine::Object* object : scene.AllObjects(true)) {
        for (const engine::Image* image : object->GetComponents<engine::Image>()) {
            if (app::ClassifySprite(image->sprite()).kind != app::ArtKind::Placeholder) continue;
            std::string path = object->name();
            for (const engine::Object* up = object->parent(); up; up = up->parent())
                path = up->name() + "/" + path;
            missing.emplace(image->sprite(), path);
        }
    }
    return missing;
}

std::string Report(const std::map<std::string, std::string>& missing, const char* layout) {
    std::string out = std::to_string(missing.size()) + " sprite name(s) of the " + layout +
                      " scene fall to the grey placeholder. Give each a picture in app/SpriteArt.cpp: "
                      "a word in ClassifySprite that picks an existing ArtKind (panel, button, bar, "
                      "icon...) or a new ArtKind with its paint recipe in PaintUi:\n";
    for (const auto& [sprite, path] : missing) out += "  \"" + sprite + "\"  (on " + path + ")\n";
    return out;
}

TEST(SpriteCoverage, EverySpriteOfBothLayoutsHasItsOwnPicture) {
    for (const bool desktop : {false, true}) {
        testsupport::GameHarness game(GameSceneOptions{desktop});
        auto missing = PlaceholderSprites(game.scene());
        // Pictures swapped in once the game runs (a chosen cursor, a sound icon) count too.
        game.StartGame();
        missing.merge(PlaceholderSprites(game.scene()));
        EXPECT_TRUE(missing.empty()) << Report(missing, desktop ? "desktop" : "phone");
    }
}

// Sprite name -> the first object path that shows it as an icon stretched over a panel's area.
std::map<std::string, std::string> IconsOverPanels(engine::Scene& scene) {
    std::map<std::string, std::string> misread;
    for (engine::Object* object : scene.AllObjects(true)) {
        const engine::Vector2 size = object->rect().sizeDelta();
        // The largest icons the screens show (a gem card's picture, the phone's chest-sized items)
        // stay under this; a panel, a pop-up's card or a dialog's box is larger.
        constexpr float kLargestIcon = 450;
        if (size.x <= kLargestIcon && size.y <= kLargestIcon) continue;
        for (const engine::Image* image : object->GetComponents<engine::Image>()) {
            // A clear image only takes presses or scrolls: it shows nothing.
            if (image->color().a == 0 || !app::IsIcon(app::ClassifySprite(image->sprite()).kind)) continue;
            std::string path = object->name();
            for (const engine::Object* up = object->parent(); up; up = up->parent())
                path = up->name() + "/" + path;
            misread.emplace(image->sprite(), path);
        }
    }
    return misread;
}

// A picture named for a panel but read as an icon by a word in its name: the dialog's box drawn
// as a padlock, the collection's card as a rare treasure the size of the screen.
TEST(SpriteCoverage, NoPanelOfEitherLayoutIsDrawnAsAnIcon) {
    for (const bool desktop : {false, true}) {
        testsupport::GameHarness game(GameSceneOptions{desktop});
        auto misread = IconsOverPanels(game.scene());
        std::string report;
        for (const auto& [sprite, path] : misread) report += "  \"" + sprite + "\"  (on " + path + ")\n";
        EXPECT_TRUE(misread.empty()) << (desktop ? "desktop" : "phone") << ": icons stretched over panels:\n"
                                     << report;
    }
}

// The question on leaving the skill tree offers the items bought in the run: each entry shows its
// item's own picture, the one the items tab shows it by, so the player sees what each pick gives.
TEST(SpriteCoverage, TheStartItemsOnLeavingTheSkillTreeShowTheirItems) {
    // The items in the entries' order, by their icons on the items tab.
    constexpr const char* kItemsTabIcons[14] = {
        "lockPickIcon",    "hammerIcon", "lootPotionIcon",  "damagePotionIcon", "xpPotionIcon",
        "goldenTouchIcon", "keyIcon",    "treasureBagIcon", "scrollIcon",       "gauntletIcon",
        "elixirIcon",      "relicIcon",  "potionIcon",      "knifeIcon"};
    for (const bool desktop : {false, true}) {
        testsupport::GameHarness game(GameSceneOptions{desktop});
        for (int k = 0; k < 14; ++k) {
            const std::string entry = "startWithIcons[" + std::to_string(k) + "]";
            engine::Object* icon = game.scene().FindIncludingInactive(entry);
            engine::Object* item = game.scene().FindIncludingInactive(kItemsTabIcons[k]);
            ASSERT_TRUE(icon && item) << entry << " or " << kItemsTabIcons[k];
            const auto* shown = icon->GetComponent<engine::Image>();
            const auto* wanted = item->GetComponent<engine::Image>();
            ASSERT_TRUE(shown && wanted) << entry;
            const app::ArtKey drawn = app::ClassifySprite(shown->sprite());
            EXPECT_TRUE(drawn == app::ClassifySprite(wanted->sprite()))
                << (desktop ? "desktop " : "phone ") << entry << " shows \"" << shown->sprite()
                << "\", not the picture of " << kItemsTabIcons[k] << " (\"" << wanted->sprite() << "\")";
        }
    }
}

}  // namespace

// A mimic's buff and its debuff show the same loot; each icon's frame says which of the two runs,
// and the bonus chests that pop up round the chest are drawn as the glowing rewards they are.
TEST(SpriteCoverage, TheMimicsEffectsAndTheBonusChestsShowWhatTheyAre) {
    for (const bool desktop : {false, true}) {
        SCOPED_TRACE(desktop ? "desktop" : "phone");
        testsupport::GameHarness game(GameSceneOptions{desktop});
        for (const MimicBuffKind& kind : mimicbuffs::Kinds()) {
            engine::Object* icon = game.scene().FindIncludingInactive(kind.iconName);
            ASSERT_TRUE(icon) << kind.iconName;
            const auto* image = icon->GetComponent<engine::Image>();
            ASSERT_TRUE(image) << kind.iconName;
            EXPECT_EQ(app::ClassifySprite(image->sprite()).mark,
                      kind.friendly ? app::EffectMark::Friendly : app::EffectMark::Evil)
                << kind.iconName << " shows \"" << image->sprite() << "\"";
        }
        for (const auto& [pool, variant] : {std::pair{PoolKind::MiniChest, app::ChestVariant::Mini},
                                            std::pair{PoolKind::MimicChest, app::ChestVariant::Mimic}}) {
            auto* pools = game.scene().FindComponent<ObjectPooling>(true);
            ASSERT_TRUE(pools);
            const engine::Object* chest = pools->Template(pool);
            ASSERT_TRUE(chest);
            const auto* image = chest->GetComponent<engine::Image>();
            ASSERT_TRUE(image) << chest->name();
            const app::ArtKey drawn = app::ClassifySprite(image->sprite());
            EXPECT_EQ(drawn.kind, app::ArtKind::Chest) << image->sprite();
            EXPECT_TRUE(drawn.variant == variant) << image->sprite();
        }
    }
}
