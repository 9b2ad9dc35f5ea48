// scene/LootScene.cpp — the scene objects of the loot: the spawner, the bars the loot flies to
// (a picture on the screen and its stand-in in the world), the floor and walls that keep lying
// loot on the screen, the collision layers, and the physics and pickup behaviour of every pooled
// loot template.
#include <string>

#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "loot/LootKinds.h"
#include "loot/LootLayers.h"
#include "loot/ObjectPooling.h"
#include "loot/ReturnRedGem.h"
#include "loot/ReturnToPools.h"
#include "loot/ReturnXPToPool.h"
#include "loot/ScreenPlacement.h"
#include "loot/SoulGemClick.h"
#include "loot/SpawnRewards.h"
#include "loot/treasureBagClick.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"

namespace {

using engine::Vector2;
using scene::Node;
using scene::SceneBuilder;

// Where the items bar and the experience bar show on each layout (the gold bar is the chest's).
struct LootLayout {
    Vector2 itemsBar;
    Vector2 itemsBarSize;
    Vector2 xpBar;
    Vector2 xpBarSize;
};

LootLayout LayoutFor(const GameSceneOptions& options) {
    // The desktop's experience bar stands low enough for the level above it to stay on screen.
    if (options.desktop) return {{700, 492}, {240, 70}, {0, 488}, {800, 24}};
    // The level's caption stands above the experience bar: the bar is low enough for it to show.
    return {{400, 860}, {160, 90}, {0, 895}, {700, 22}};
}

// A bar's stand-in in the world: a root object of the bar's name and tag whose box covers the
// picture on the screen.
engine::Object& WorldBar(SceneBuilder& b, const std::string& name, const std::string& tag,
                         engine::Object& picture) {
    Node bar = b.Root(name).Tag(tag).Layer(kLootBarLayer);
    auto& body = bar.Add<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Static);
    bar.Add<engine::BoxCollider2D>();
    bar.Add<ScreenPlacement>().screenObject = &picture;
    return bar.object();
}

// A floor or wall at the screen's edge, as fractions of the screen.
void ScreenEdge(SceneBuilder& b, const std::string& name, Vector2 min, Vector2 max) {
    Node edge = b.Root(name).Layer(kLootFloorLayer);
    edge.Add<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    edge.Add<engine::BoxCollider2D>();
    auto& place = edge.Add<ScreenPlacement>();
    place.viewportMin = min;
    place.viewportMax = max;
}

// Lying loot rests on the floor; flying loot passes everything but its bar and other flying loot,
// except that flying coins pass each other: a flight puts its coin where it should be every
// frame whatever pushed it, and a coin heeds no touch but its bar's, so coins knocking together
// in the air would only cost the physics time (a flying gem or item does heed any touch);
// orbs touch only their bar.
void SetLootLayers() {
    for (int layer = 0; layer < 32; ++layer) {
        const bool lying = layer == kLyingLootLayer;
        engine::Physics2D::SetLayerCollision(kLootFloorLayer, layer, lying);
        engine::Physics2D::SetLayerCollision(
            kLootBarLayer, layer,
            lying || layer == kFlyingCoinLayer || layer == kFlyingGemLayer || layer == kExperienceOrbLayer);
        engine::Physics2D::SetLayerCollision(kExperienceOrbLayer, layer, layer == kLootBarLayer);
    }
    engine::Physics2D::SetLayerCollision(kLyingLootLayer, kFlyingCoinLayer, false);
    engine::Physics2D::SetLayerCollision(kLyingLootLayer, kFlyingGemLayer, false);
    engine::Physics2D::SetLayerCollision(kFlyingCoinLayer, kFlyingCoinLayer, false);
}

engine::Object& Physical(engine::Object& templ, int layer, float gravity) {
    templ.SetLayer(layer);
    templ.AddComponent<engine::Rigidbody2D>().SetGravityScale(gravity);
    templ.AddComponent<engine::CircleCollider2D>().SetRadius(0.45f);
    return templ;
}

void EquipTemplates(ObjectPooling& pools) {
    for (PoolKind coin :
         {PoolKind::Gold, PoolKind::Gold5X, PoolKind::Gold10X, PoolKind::Gold25X, PoolKind::Gold100X})
        if (engine::Object* t = pools.Template(coin))
            Physical(*t, kLyingLootLayer, 1).AddComponent<ReturnToPools>();
    for (const GemKindRow& gem : kGemKinds)
        if (engine::Object* t = pools.Template(gem.pool))
            Physical(*t, kLyingLootLayer, 1).AddComponent<ReturnRedGem>();
    for (const ItemKindRow& item : kItemKinds)
        if (engine::Object* t = pools.Template(item.pool))
            Physical(*t, kLyingLootLayer, 1).AddComponent<ReturnRedGem>();
    if (engine::Object* t = pools.Template(PoolKind::XP))
        Physical(*t, kExperienceOrbLayer, 0).AddComponent<ReturnXPToPool>();
    if (engine::Object* t = pools.Template(PoolKind::TreasureBag)) {
        Physical(*t, kLyingLootLayer, 1).AddComponent<engine::Button>();
        t->AddComponent<treasureBagClick>();
    }
    if (engine::Object* t = pools.Template(PoolKind::SoulGem)) {
        Physical(*t, kLyingLootLayer, 1).AddComponent<engine::Button>();
        t->AddComponent<SoulGemClick>();
    }
}

}  // namespace

void BuildLootScene(engine::Scene& scene, const GameSceneOptions& options) {
    SceneBuilder b(scene);
    const LootLayout at = LayoutFor(options);
    engine::Object* canvas = scene.FindIncludingInactive("Canvas");
    if (!canvas) throw scene::MissingSceneReference("Canvas");

    auto& spawner = b.Root("SpawnRewards").Add<SpawnRewards>();

    // The chest's hidden reward button starts the burst.
    engine::Object* anim = scene.FindIncludingInactive("chestAnimButton");
    if (!anim || !anim->GetComponent<engine::Button>()) throw scene::MissingSceneReference("chestAnimButton");
    b.BindClick(*anim->GetComponent<engine::Button>(), "SpawnRewards.spawnRewards");

    // The bars on the screen, and their stand-ins where the loot flies.
    engine::Object* goldBar = scene.FindIncludingInactive("Canvas/TotalGoldBar");
    if (!goldBar) throw scene::MissingSceneReference("Canvas/TotalGoldBar");
    WorldBar(b, "TotalGoldBar", "GoldAmountBar", *goldBar);

    Node itemsBar = b.Child(*canvas, options.desktop ? "itemsBarImage" : "treasureTabImage");
    itemsBar.Position(at.itemsBar).Size(at.itemsBarSize);
    // Gems and items fly into a loot bag.
    itemsBar.Image("itemsBag");
    if (options.desktop)
        WorldBar(b, "ItemsDropBar", "ItemsBar", itemsBar);
    else
        WorldBar(b, "TreasureMobileBTN", "TreasureMobileBTN", itemsBar);

    // A phone shrinks the level bar to 0.71 of its size (0.628 on a fold phone): its holder is as
    // much larger, so the bar keeps the size it is built at.
    Node xpHolder = b.Child(*canvas, "levelBarHolder");
    xpHolder.Position(at.xpBar);
    if (!options.desktop) xpHolder.Scale({1 / 0.71f, 1 / 0.71f, 1});
    Node xpBar = xpHolder.Child("levelBar");
    xpBar.Size(at.xpBarSize);
    if (!options.desktop) xpBar.Scale({0.71f, 0.71f, 0});
    xpBar.Image("bar");
    spawner.xpBar = &WorldBar(b, "XPBar", "XPBar", xpBar);

    // The prestige key and chest: thrown out by a lucky opening, found by a click.
    struct PrestigeFind {
        const char* name;
        const char* sprite;
        const char* handler;
        engine::Object** field;
    };
    for (const PrestigeFind& find :
         {PrestigeFind{"prestigeKey", "prestigekey", "SpawnRewards.ClickPrestigeKey", &spawner.prestigeKey},
          PrestigeFind{"prestigeChest", "chest1 prestige", "SpawnRewards.ClickPrestigeChest",
                       &spawner.prestigeChest}}) {
        Node o = b.Root(find.name).Layer(kLyingLootLayer).Scale(0.8f).Active(false);
        o.Image(find.sprite);
        o.Add<engine::Rigidbody2D>();
        o.Add<engine::CircleCollider2D>().SetRadius(0.45f);
        b.BindClick(o.Button(), find.handler);
        *find.field = &o.object();
    }

    ScreenEdge(b, "LootFloor", {-0.5f, -0.5f}, {1.5f, 0.08f});
    ScreenEdge(b, "LootWallLeft", {-0.5f, 0}, {0, 3});
    ScreenEdge(b, "LootWallRight", {1, 0}, {1.5f, 3});
    SetLootLayers();

    auto* pools = scene.FindComponent<ObjectPooling>(true);
    if (!pools) throw scene::MissingSceneReference("ObjectPooling");
    EquipTemplates(*pools);
}
