// loot/ObjectPooling.h — the pools that hold every loot object, bonus chest and floating text.
// Everything is made in the first frame and reused for the whole run; nothing is destroyed.
#pragma once
#include <array>
#include <cstddef>
#include <deque>
#include <unordered_set>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
// Describes the pools in one table, kPools, and runs them all through the same code, with a
// PoolKind turned into an index that picks the table row, template, size, queue and membership
// set. Awake registers the owner, then Start fills each queue with inactive copies. Get takes the
// front object out and activates it; Return deactivates it and puts it at the back. Between the
// two calls the object is in the caller's hands, and it must go back under the kind it was taken
// as.
class Object;
}

// The 60 kinds, in prefill order.
enum class PoolKind : int {
    // Gold is 0 and each later kind is one more, up to SoulGem at 59. The value is an index into
    // kPools and into the four per-kind arrays of ObjectPooling, so a kind inserted here needs its
    // row at the same place in kPools, or later kinds would get their neighbours' templates and
    // sizes.
    Gold,
    XP,
    Gold5X,
    Gold10X,
    Gold25X,
    Gold100X,
    MiniChest,
    // The kind's name need not equal its template's: this one fills from "RedRuby", Voilet from
    // "VioletCrystal" and Adventurine from "Aventurine". Code that goes by object names must use
    // the template's name.
    RedGem,
    Amethyst,
    Diamond,
    Voilet,
    YellowSapphire,
    GreenDiamond,
    Grandidierite,
    PurpleRupee,
    PinkPlort,
    Emerald,
    // The gems here do not follow the sell bar's order: Quartz is gem kind 1 but has the value 17.
    // Converting between the two has to go through the pool field of kGemKinds, not through
    // arithmetic.
    Quartz,
    RedGarnet,
    PinkTourmaline,
    YellowTopaz,
    Aquamarine,
    FireOpal,
    GoldenSeaPearl,
    AkoyaPearl,
    GemSilica,
    Adventurine,
    Kyanite,
    Albite,
    BlackOpal,
    Painite,
    Tanzanite,
    Astralium,
    ElysiumPrism,
    AetherfireOpal,
    EldritchStarstone,
    ChronolithShard,
    SideriumEssence,
    Quasarite,
    RadiantNovaStone,
    SoluniumShard,
    // The items are not in rolling order either. Item 4 of kItemKinds is the loot potion, while
    // LockPick + 4 is TreasureBag.
    LockPick,
    Hammer,
    Key,
    GoldenTouch,
    // Pooled like the items but not a row of kItemKinds, so ItemIndexOfName gives -1 for its
    // copies.
    TreasureBag,
    DamagePotion,
    XPPotion,
    LootPotion,
    Scroll,
    Gauntlet,
    Elixir,
    Relic,
    Knife,
    TreasurePotion,
    MimicChest,
    Text,
    GoldText,
    MiniChestText,
    SoulGem,
};

// Must be the last enumerator plus one, 59 + 1. Too small a count makes the rows of kPools
// overflow the array and fail to compile; too large a count compiles but leaves empty rows with
// null names at the end.
inline constexpr std::size_t kPoolKindCount = 60;

// How one kind's pool is filled: its template's name (copies are "<name>(Clone)"), the names
// of its queue and size, the prefill size, the holder the copies wait under (a tag, or the
// bonus-chest parent when null), their local scale and, where given, their world position.
struct PoolDefinition {
    // When a kind has no template, Get gives this name plus "(Clone)" to the empty object it
    // creates, so that GemKindOfName and ItemIndexOfName still recognise it.
    const char* templateName;
    // Appears in the error messages about a missing template or holder; the queue itself is found
    // by index.
    const char* queueName;
    const char* sizeName;
    // Only the starting value: each ObjectPooling copies it into sizes, where the scene may change
    // it. It is no upper limit, since Get makes further copies when the queue runs dry.
    int defaultSize;
    // Null for MiniChest and MimicChest, whose copies go under mimiMimicParent. For the others
    // Prefill finds the holder by this tag, so the text must match the scene's tag exactly.
    const char* holderTag;
    // When true, scale is not read, so the {1, 1, 1} in the gold row has no effect. One draw
    // serves all three axes, which keeps the coin's proportions.
    bool randomScale;  // gold coins: each copy draws its own scale from 0.23 to 0.44
    // Relative to the holder and set after the copy is put under it, so the final size also
    // depends on the holder's own scale.
    engine::Vector3 scale;
    // When false, position is ignored and the copy is not moved. That is not the same as true with
    // {0, 0, 0}, which moves it to the origin.
    bool placed;
    // Applied last, after parenting. As a world position it does not shift with the place of the
    // holder.
    engine::Vector3 position;
};

// Most gems wait under the rare-drops holder, scaled alike on all axes, at the world's origin;
// the items do the same under their own holder at 0.8.
constexpr PoolDefinition Gem(const char* templateName, const char* queueName, const char* sizeName,
                             int defaultSize, float scale) {
    // A single scale fills all three axes, so the emerald's 0.7 becomes {0.7, 0.7, 0.7}. Gems that
    // differ are written out in full in the table: RedRuby is not placed, Amethyst stands at z 1,
    // and PinkPlort has 0.75 on x but 0.7 on y and z.
    return {templateName,          queueName, sizeName, defaultSize, "RareDrops", false,
            {scale, scale, scale}, true,      {0, 0, 0}};
}
// Takes no scale, because all the rows made with it share 0.8. SoulGem waits under the same holder
// but is written out, since it needs 0.5 and z 1.
constexpr PoolDefinition Item(const char* templateName, const char* queueName, const char* sizeName,
                              int defaultSize) {
    // The tag is spelled "Iems" here and in the SoulGem row. A new spelling would have to be set
    // in both places and on the holder in the scene.
    return {templateName, queueName,          sizeName, defaultSize, "Iems",
            false,        {0.8f, 0.8f, 0.8f}, true,     {0, 0, 0}};
}

// Row order must follow PoolKind: RedGem is 7, so kPools[7] has to be the "RedRuby" row. The
// array's size does not reveal two swapped rows; they would compile and hand out the wrong
// objects. Prefill walks the rows in this order, so the order also decides which copies are made
// first.
inline constexpr std::array<PoolDefinition, kPoolKindCount> kPools{{
    {"Gold", "goldPool", "goldPoolSize", 100, "RewardSpawn", true, {1, 1, 1}, false, {}},
    {"XPOrb", "XPPool", "XPPoolSize", 100, "TextPopUp", false, {0.7f, 0.7f, 0.7f}, false, {}},
    {"5XGoldCoin", "Gold5XPool", "Gold5XPoolSize", 6, "RewardSpawn", false, {0.78f, 0.78f, 0.78f}, false, {}},
    {"10XGoldCoin",
     "Gold10XPool",
     "Gold10XPoolSize",
     20,
     "RewardSpawn",
     false,
     {0.45f, 0.45f, 0.45f},
     false,
     {}},
    {"25XGoldCoin",
     "Gold25XPool",
     "Gold25XPoolSize",
     50,
     "RewardSpawn",
     false,
     {0.6f, 0.6f, 0.6f},
     false,
     {}},
    {"100XCoin", "Gold100XPool", "Gold100XPoolSize", 10, "RewardSpawn", false, {0.6f, 0.6f, 0.6f}, false, {}},
    {"MiniChest", "miniChestPool", "miniChestPoolSize", 25, nullptr, false, {2, 2, 2}, false, {}},
    {"RedRuby", "RedGemPool", "RedGemPoolSize", 20, "RareDrops", false, {0.9f, 0.9f, 0.9f}, false, {}},
    {"Amethyst", "amethystPool", "amethystPoolSize", 20, "RareDrops", false, {1, 1, 1}, true, {0, 0, 1}},
    {"Diamond",
     "diamondPool",
     "diamondPoolSize",
     20,
     "RareDrops",
     false,
     {0.9f, 0.9f, 0.9f},
     true,
     {0, 0, 1}},
    {"VioletCrystal",
     "violetPool",
     "violetPoolSize",
     20,
     "RareDrops",
     false,
     {0.75f, 0.75f, 0.75f},
     true,
     {1, 2, 1}},
    {"Yellow Sapphire",
     "yellowSapphirePool",
     "yellowSapphirePoolSoize",
     20,
     "RareDrops",
     false,
     {0.65f, 0.65f, 0.65f},
     true,
     {1.5f, 3, 1}},
    {"GreenDiamond",
     "greenDiamondPool",
     "greenDiamondPoolSize",
     20,
     "RareDrops",
     false,
     {1.15f, 1.15f, 1.15f},
     true,
     {1.5f, 3, 1}},
    Gem("Grandidierite", "grandidieritePool", "grandidieritePoolSize", 20, 1.1f),
    Gem("PurpleRupee", "purplerupeePool", "purpleRupeePoolSize", 20, 1.32f),
    {"PinkPlort",
     "PinkPlortPool",
     "PinkPlortPoolSize",
     20,
     "RareDrops",
     false,
     {0.75f, 0.7f, 0.7f},
     true,
     {0, 0, 0}},
    Gem("Emerald", "EmeraldPool", "EmeraldPoolSize", 20, 0.7f),
    Gem("Quartz", "QuartzPool", "QuartzPoolSize", 20, 0.7f),
    Gem("RedGarnet", "RedGarnetPool", "RedGarnetPoolSize", 20, 0.75f),
    Gem("Pink Tourmaline", "PinkTourmalinePool", "PinkTourmalinePoolSize", 20, 0.7f),
    Gem("YellowTopaz", "YellowTopazPool", "YellowTopazPoolSize", 20, 0.7f),
    Gem("Aquamarine", "AquamarinePool", "AquamarinePoolSize", 20, 0.75f),
    Gem("Fire Opal", "FireOpalPool", "FireOpalPoolSize", 12, 0.75f),
    Gem("Golden Sea Pearl", "GoldenSeaPearlPool", "GoldenSeaPearlPoolSize", 12, 0.68f),
    Gem("Akoya Pearl", "AkoyaPearlPool", "AkoyaPearlPoolSize", 12, 0.68f),
    Gem("Gem Silica", "GemSilicaPool", "GemSilicaPoolSize", 12, 0.7f),
    Gem("Aventurine", "AdventurinePool", "AdventurinePoolSize", 12, 0.75f),
    Gem("Kyanite", "KyanitePool", "KyanitePoolSize", 12, 0.7f),
    Gem("Albite", "AlbitePool", "AlbitePoolSize", 12, 0.75f),
    Gem("BlackOpal", "blackOpalPool", "blackOpalPoolSize", 12, 0.75f),
    Gem("Painite", "painitePool", "painitePoolSize", 12, 0.75f),
    Gem("Tanzanite", "tanzanitePool", "tanzanitePoolSize", 12, 0.75f),
    Gem("Astralium", "astraliumPool", "astraliumPoolSize", 12, 0.75f),
    Gem("ElysiumPrism", "elysiumPrismPool", "elysiumPrismPoolSize", 12, 0.75f),
    Gem("AetherfireOpal", "aetherfireOpalPool", "aetherfireOpalPoolSize", 12, 0.75f),
    Gem("EldritchStarstone", "eldritchStarstonePool", "eldritchStarstonePoolSize", 12, 0.75f),
    Gem("ChronolithShard", "chronolithPool", "chronolithPoolSize", 12, 0.75f),
    Gem("SideriumEssence", "sideriumEssencePool", "sideriumEssencePoolSize", 12, 0.75f),
    Gem("Quasarite", "quasaritePool", "quasaritePoolSize", 12, 0.75f),
    Gem("RadiantNovaStone", "radiantNovaStonePool", "radiantNovaStonePoolSize", 12, 0.75f),
    Gem("SoluniumShard", "soluniumShardPool", "soluniumShardPoolSize", 12, 0.75f),
    Item("LockPick", "lockPickPool", "lockPickPoolSize", 6),
    Item("Hammer", "hammerPool", "hammerPoolSize", 6),
    Item("Key", "keyPool", "keyPoolSize", 6),
    Item("GoldenTouch", "goldenTouchPool", "goldenTouchPoolSize", 6),
    Item("TreasureBag", "treasureBagPool", "treasureBagPoolSize", 6),
    Item("DamagePotion", "damagePotionPool", "damagePotionPoolSize", 6),
    Item("XPPotion", "XPPotionPool", "XPPotionPoolSize", 6),
    Item("LootPotion", "lootPotionPool", "lootPotionPoolSize", 6),
    Item("ScrollPrefab", "scrollPool", "scrollPoolSize", 6),
    Item("GauntletPrefab", "gauntletPool", "gauntletPoolSize", 6),
    Item("ElixirPrefab", "elixirPool", "elixirPoolSize", 6),
    Item("RelicPrefab", "relicPool", "relicPoolSize", 6),
    Item("KnifePrefab", "knifePool", "knifePoolSize", 10),
    Item("TreasurePotionPrefab", "treasurePotionPool", "treasurePotionPoolSize", 7),
    {"MimicChest", "mimicChestPool", "mimicChestPoolSize", 10, nullptr, false, {2, 2, 2}, true, {0, 0, 0}},
    {"DamageText", "textPool", "textPoolSize", 99, "TextPopUp", false, {1, 1, 1}, true, {0, 0, 1}},
    {"GoldText", "goldTextPool", "goldTextPoolSize", 99, "GoldText", false, {1, 1, 1}, true, {0, 0, 1}},
    {"MiniChestText",
     "miniChestTextPool",
     "miniChestTextPoolSize",
     15,
     "TextPopUp",
     false,
     {1, 1, 1},
     true,
     {0, 0, 1}},
    {"SoulGem", "soulGemPool", "soulGemPoolSize", 20, "Iems", false, {0.5f, 0.5f, 0.5f}, true, {0, 0, 1}},
}};

// Gives a reference into the constant table, valid for the whole run. PoolOf(PoolKind::Key) reads
// kPools[43], whose defaultSize is 6; a size changed by the scene does not show here.
constexpr const PoolDefinition& PoolOf(PoolKind kind) {
    // The index is not checked, so kind must be a declared enumerator and not a number cast to
    // PoolKind.
    return kPools[static_cast<std::size_t>(kind)];
}

// Keeps track of pooled objects without owning them: it holds plain pointers to objects that
// belong to the scene. A waiting object must not be destroyed elsewhere, or its queue would later
// hand out a dead pointer.
class ObjectPooling : public engine::Component {
public:
    // Clears instance only if it points to this owner. A second owner, which Awake did not
    // register, can thus go away without cutting callers off from the first. Once the registered
    // one is gone, instance is null and the Awake of a later owner can take its place.
    ~ObjectPooling() override;

    // The one pool owner of the scene; every caller reaches the pools through it.
    static inline ObjectPooling* instance = nullptr;

    // Takes an idle object of the kind and activates it, or makes a new copy of the template
    // (no parent, the template's own placement and active state) when the queue is empty.
    engine::Object& Get(PoolKind kind);
    // Puts the object at the back of the kind's queue and deactivates it. An object that is
    // already waiting in that queue is left alone, so no object is ever handed out twice.
    void Return(PoolKind kind, engine::Object& object);

    // Scene settings: the template of each kind, its prefill size, the bonus-chest parent.
    engine::Object*& Template(PoolKind kind) { return templates[Index(kind)]; }
    // Gives a reference so the size can be set before Start. Prefill reads it once, and a later
    // change neither adds nor removes copies. With a template set, a size of 0 leaves the queue
    // empty and each object is made when Get first needs it.
    int& PoolSize(PoolKind kind) { return sizes[Index(kind)]; }
    // Must be set before Start. While it is null, Prefill logs an error for each MiniChest and
    // MimicChest copy and leaves it without this parent, though the copy still waits in its queue.
    engine::Object* mimiMimicParent = nullptr;

    // The idle objects of a kind, first out at the front.
    const std::deque<engine::Object*>& Queue(PoolKind kind) const { return queues[Index(kind)]; }
    // Looks in the membership set instead of walking the queue, so the cost does not grow with the
    // pool. It answers for the given kind only: a waiting quartz gives false when asked about
    // Amethyst, and an object in use gives false too.
    bool IsQueued(PoolKind kind, const engine::Object& object) const;

    // Named operations, one pair per kind.
    engine::Object& GetGoldFromPool() { return Get(PoolKind::Gold); }
    // The Return names say From, but they put the object back. The kind comes from the method's
    // name and is not checked against the object: a 5X coin passed here would join the gold queue
    // and come out of a later GetGoldFromPool.
    void ReturnGoldFromPool(engine::Object& o) { Return(PoolKind::Gold, o); }
    // Neither Get nor Return resets position, scale or parent, so a caller should set what it
    // needs on a reused orb and not expect the values Prefill gave it.
    engine::Object& GetXPFromPool() { return Get(PoolKind::XP); }
    void ReturnXPFromPool(engine::Object& o) { Return(PoolKind::XP, o); }
    // With the default size of 6, a seventh coin taken while six are out is a new copy, without
    // the 0.78 scale that Prefill applies. Once all are returned the queue holds 7, so a pool
    // grows to its highest use and does not shrink.
    engine::Object& GetGold5XFromPool() { return Get(PoolKind::Gold5X); }
    void ReturnGold5XFromPool(engine::Object& o) { Return(PoolKind::Gold5X, o); }
    engine::Object& GetGold10XFromPool() { return Get(PoolKind::Gold10X); }
    void ReturnGold10XFromPool(engine::Object& o) { Return(PoolKind::Gold10X, o); }
    engine::Object& GetGold25XFromPool() { return Get(PoolKind::Gold25X); }
    void ReturnGold25XFromPool(engine::Object& o) { Return(PoolKind::Gold25X, o); }
    engine::Object& GetGold100XFromPool() { return Get(PoolKind::Gold100X); }
    void ReturnGold100XFromPool(engine::Object& o) { Return(PoolKind::Gold100X, o); }
    // A chest made because the queue was empty has no parent, while a prefilled one sits under
    // mimiMimicParent, so callers must cope with both.
    engine::Object& GetMiniChestFromPool() { return Get(PoolKind::MiniChest); }
    void ReturnMiniChestFromPool(engine::Object& o) { Return(PoolKind::MiniChest, o); }
    // Hands out copies of the "RedRuby" template, which GemKindOfName reports as kind 10.
    engine::Object& GetRedGemFromPool() { return Get(PoolKind::RedGem); }
    void ReturnRedGemFromPool(engine::Object& o) { Return(PoolKind::RedGem, o); }
    engine::Object& GetAmethystFromPool() { return Get(PoolKind::Amethyst); }
    void ReturnAmethystFromPool(engine::Object& o) { Return(PoolKind::Amethyst, o); }
    engine::Object& GetDiamondFromPool() { return Get(PoolKind::Diamond); }
    void ReturnDiamondFromPool(engine::Object& o) { Return(PoolKind::Diamond, o); }
    engine::Object& GetVoiletFromPool() { return Get(PoolKind::Voilet); }
    void ReturnVoiletFromPool(engine::Object& o) { Return(PoolKind::Voilet, o); }
    engine::Object& GetYellowSapphireFromPool() { return Get(PoolKind::YellowSapphire); }
    void ReturnYellowSapphireFromPool(engine::Object& o) { Return(PoolKind::YellowSapphire, o); }
    engine::Object& GetGreenDiamondfromPool() { return Get(PoolKind::GreenDiamond); }
    void ReturnGreenDiamondFromPool(engine::Object& o) { Return(PoolKind::GreenDiamond, o); }
    // Takes an object out of the pool like the other Get methods, despite the To in its name.
    engine::Object& GetGrandidieriteToPool() { return Get(PoolKind::Grandidierite); }
    void ReturnGrandidieriteFromPool(engine::Object& o) { Return(PoolKind::Grandidierite, o); }
    engine::Object& GetPurpleRupeeFromPool() { return Get(PoolKind::PurpleRupee); }
    void ReturnPurpleRupeeFromPool(engine::Object& o) { Return(PoolKind::PurpleRupee, o); }
    engine::Object& GetPinkPlortFromPool() { return Get(PoolKind::PinkPlort); }
    void ReturnPinkPlortFromPool(engine::Object& o) { Return(PoolKind::PinkPlort, o); }
    engine::Object& GetEmeraldFromPool() { return Get(PoolKind::Emerald); }
    void ReturnEmeraldFromPool(engine::Object& o) { Return(PoolKind::Emerald, o); }
    engine::Object& GetQuartzFromPool() { return Get(PoolKind::Quartz); }
    void ReturnQuartzFromPool(engine::Object& o) { Return(PoolKind::Quartz, o); }
    engine::Object& GetRedGarnetFromPool() { return Get(PoolKind::RedGarnet); }
    void ReturnRedGarnetFromPool(engine::Object& o) { Return(PoolKind::RedGarnet, o); }
    engine::Object& GetPinkTourmalineFromPool() { return Get(PoolKind::PinkTourmaline); }
    void ReturnPinkTourmalineFromPool(engine::Object& o) { Return(PoolKind::PinkTourmaline, o); }
    engine::Object& GetYellowTopazFromPool() { return Get(PoolKind::YellowTopaz); }
    void ReturnYellowTopazFromPool(engine::Object& o) { Return(PoolKind::YellowTopaz, o); }
    engine::Object& GetAquamarineFromPool() { return Get(PoolKind::Aquamarine); }
    void ReturnAquamarineFromPool(engine::Object& o) { Return(PoolKind::Aquamarine, o); }
    engine::Object& GetFireOpalFromPool() { return Get(PoolKind::FireOpal); }
    void ReturnFireOpalFromPool(engine::Object& o) { Return(PoolKind::FireOpal, o); }
    engine::Object& GetGoldenSeaPearlFromPool() { return Get(PoolKind::GoldenSeaPearl); }
    void ReturnGoldenSeaPearlFromPool(engine::Object& o) { Return(PoolKind::GoldenSeaPearl, o); }
    engine::Object& GetAkoyaPearlFromPool() { return Get(PoolKind::AkoyaPearl); }
    void ReturnAkoyaPearlFromPool(engine::Object& o) { Return(PoolKind::AkoyaPearl, o); }
    engine::Object& GetGemSilicaFromPool() { return Get(PoolKind::GemSilica); }
    void ReturnGemSilicaFromPool(engine::Object& o) { Return(PoolKind::GemSilica, o); }
    engine::Object& GetAdventurineFromPool() { return Get(PoolKind::Adventurine); }
    void ReturnAdventurineFromPool(engine::Object& o) { Return(PoolKind::Adventurine, o); }
    engine::Object& GetKyaniteFromPool() { return Get(PoolKind::Kyanite); }
    void ReturnKyaniteFromPool(engine::Object& o) { Return(PoolKind::Kyanite, o); }
    engine::Object& GetAlbiteFromPool() { return Get(PoolKind::Albite); }
    void ReturnAlbiteFromPool(engine::Object& o) { Return(PoolKind::Albite, o); }
    engine::Object& GetBlackOpalFromPool() { return Get(PoolKind::BlackOpal); }
    void ReturnBlackOpalFromPool(engine::Object& o) { Return(PoolKind::BlackOpal, o); }
    engine::Object& GetPainiteFromPool() { return Get(PoolKind::Painite); }
    void ReturnPainiteFromPool(engine::Object& o) { Return(PoolKind::Painite, o); }
    engine::Object& GetTanzaniteFromPool() { return Get(PoolKind::Tanzanite); }
    void ReturnTanzaniteFromPool(engine::Object& o) { Return(PoolKind::Tanzanite, o); }
    engine::Object& GetAstraliumFromPool() { return Get(PoolKind::Astralium); }
    void ReturnAstraliumFromPool(engine::Object& o) { Return(PoolKind::Astralium, o); }
    engine::Object& GetElysiumPrismFromPool() { return Get(PoolKind::ElysiumPrism); }
    void ReturnElysiumPrismFromPool(engine::Object& o) { Return(PoolKind::ElysiumPrism, o); }
    engine::Object& GetAetherfireOpalFromPool() { return Get(PoolKind::AetherfireOpal); }
    void ReturnAetherfireOpalFromPool(engine::Object& o) { Return(PoolKind::AetherfireOpal, o); }
    engine::Object& GetEldritchStarstoneFromPool() { return Get(PoolKind::EldritchStarstone); }
    void ReturnEldritchStarstoneFromPool(engine::Object& o) { Return(PoolKind::EldritchStarstone, o); }
    engine::Object& GetChronolithShardFromPool() { return Get(PoolKind::ChronolithShard); }
    void ReturnChronolithShardFromPool(engine::Object& o) { Return(PoolKind::ChronolithShard, o); }
    engine::Object& GetSideriumEssenceFromPool() { return Get(PoolKind::SideriumEssence); }
    void ReturnSideriumEssenceFromPool(engine::Object& o) { Return(PoolKind::SideriumEssence, o); }
    engine::Object& GetQuasariteFromPool() { return Get(PoolKind::Quasarite); }
    void ReturnQuasariteFromPool(engine::Object& o) { Return(PoolKind::Quasarite, o); }
    engine::Object& GetRadiantNovaStoneFromPool() { return Get(PoolKind::RadiantNovaStone); }
    void ReturnRadiantNovaStoneFromPool(engine::Object& o) { Return(PoolKind::RadiantNovaStone, o); }
    engine::Object& GetSoluniumShardFromPool() { return Get(PoolKind::SoluniumShard); }
    void ReturnSoluniumShardeFromPool(engine::Object& o) { Return(PoolKind::SoluniumShard, o); }
    engine::Object& GetLockPickFromPool() { return Get(PoolKind::LockPick); }
    void ReturnLockPickFromPool(engine::Object& o) { Return(PoolKind::LockPick, o); }
    engine::Object& GetHammerFromPool() { return Get(PoolKind::Hammer); }
    void ReturnHammerFromPool(engine::Object& o) { Return(PoolKind::Hammer, o); }
    engine::Object& GetKeyFromPool() { return Get(PoolKind::Key); }
    void ReturnKeyFromPool(engine::Object& o) { Return(PoolKind::Key, o); }
    engine::Object& GetGoldeTouchFromPool() { return Get(PoolKind::GoldenTouch); }
    void ReturnGoldenTouchFromPool(engine::Object& o) { Return(PoolKind::GoldenTouch, o); }
    engine::Object& GetTreasureBagFromPool() { return Get(PoolKind::TreasureBag); }
    // The partner of GetTreasureBagFromPool; it puts the bag back into the TreasureBag queue.
    void ReturnTreasureBadFromPool(engine::Object& o) { Return(PoolKind::TreasureBag, o); }
    engine::Object& GetDamagePotionFromPool() { return Get(PoolKind::DamagePotion); }
    void ReturnDamagePotionFromPool(engine::Object& o) { Return(PoolKind::DamagePotion, o); }
    engine::Object& GetXPPotionFromPool() { return Get(PoolKind::XPPotion); }
    void ReturnXPPotionFromPool(engine::Object& o) { Return(PoolKind::XPPotion, o); }
    engine::Object& GetLootPotionFromPool() { return Get(PoolKind::LootPotion); }
    void ReturnLootPotionFromPool(engine::Object& o) { Return(PoolKind::LootPotion, o); }
    engine::Object& GetScrollFromPool() { return Get(PoolKind::Scroll); }
    void ReturnScrollFromPool(engine::Object& o) { Return(PoolKind::Scroll, o); }
    engine::Object& GetGauntletFromPool() { return Get(PoolKind::Gauntlet); }
    void ReturnGauntletFromPool(engine::Object& o) { Return(PoolKind::Gauntlet, o); }
    engine::Object& GetElixirFromPool() { return Get(PoolKind::Elixir); }
    void ReturnElixirFromPool(engine::Object& o) { Return(PoolKind::Elixir, o); }
    engine::Object& GetRelicFromPool() { return Get(PoolKind::Relic); }
    void ReturnRelicFromPool(engine::Object& o) { Return(PoolKind::Relic, o); }
    engine::Object& GetKnifeFromPool() { return Get(PoolKind::Knife); }
    void ReturnKnifeFromPool(engine::Object& o) { Return(PoolKind::Knife, o); }
    engine::Object& GetTreasurePotionFromPool() { return Get(PoolKind::TreasurePotion); }
    void ReturnTreasurePotionFromPool(engine::Object& o) { Return(PoolKind::TreasurePotion, o); }
    engine::Object& GetMimicChestFromPool() { return Get(PoolKind::MimicChest); }
    void ReturnMimicChestFromPool(engine::Object& o) { Return(PoolKind::MimicChest, o); }
    // Hands out "DamageText" copies, not the gold or bonus-chest texts, which have pools of their
    // own. With 99 made at the start, the 100th text out at the same time is a new copy.
    engine::Object& GetTextFromPool() { return Get(PoolKind::Text); }
    void ReturnTextFromPool(engine::Object& o) { Return(PoolKind::Text, o); }
    engine::Object& GetGoldTextFromPool() { return Get(PoolKind::GoldText); }
    void ReturnGoldTextFromPool(engine::Object& o) { Return(PoolKind::GoldText, o); }
    engine::Object& GetMiniChestTextFromPool() { return Get(PoolKind::MiniChestText); }
    void ReturnMiniChestTextFromPool(engine::Object& o) { Return(PoolKind::MiniChestText, o); }
    engine::Object& GetSoulGemFromPool() { return Get(PoolKind::SoulGem); }
    void ReturnSoulGemFromPool(engine::Object& o) { Return(PoolKind::SoulGem, o); }

protected:
    // Does nothing when another owner is already registered, so the pools callers hold on to are
    // not swapped under them. It must run before the first use of instance, which is null until
    // then.
    void Awake() override;
    // Templates, sizes and mimiMimicParent must be set by now. A Get that comes earlier finds an
    // empty queue and makes its own copy. Running this twice would add a second full set of copies
    // to the queues.
    void Start() override;

private:
    // The single place where a kind becomes an array position. It checks no range, so all methods
    // that take a kind rely on getting a declared one.
    static constexpr std::size_t Index(PoolKind kind) { return static_cast<std::size_t>(kind); }
    // Static because it supplies the initial value of sizes while the object is still being built,
    // and so must not depend on other members.
    static std::array<int, kPoolKindCount> DefaultSizes();
    // Enters each copy in queues and queued, deactivates it, then sets parent, scale and position
    // in that order, as the scale is relative to the parent. A missing template for a pool with a
    // size above 0 is logged and only that pool is skipped.
    void Prefill();

    // All null until the scene sets them. With an empty queue and a null entry, Get logs an error
    // and creates a bare object with the copy's name, so callers still receive a reference.
    std::array<engine::Object*, kPoolKindCount> templates{};
    // Starts as this owner's own copy of the table's defaults, so changes made through PoolSize
    // leave kPools as it is.
    std::array<int, kPoolKindCount> sizes = DefaultSizes();
    // Taken from the front and refilled at the back, so the object that has waited longest is
    // reused first. Objects in use are in no queue.
    std::array<std::deque<engine::Object*>, kPoolKindCount> queues;
    // Holds the same objects as the matching queue, so the two must change together. Return relies
    // on the failed insert to ignore a second return of one object. If Get did not erase here, the
    // next Return would take the object for a waiting one and leave it active and lost to the
    // pool.
    std::array<std::unordered_set<const engine::Object*>, kPoolKindCount> queued;
};
