// loot/ReturnRedGem.cpp — a gem or item drop: thrown, lying, flying into the items bar, credited.
#include "loot/ReturnRedGem.h"
#include "loot/PoolLookups.h"

#include <algorithm>

#include "core/ClickPower.h"
#include "core/UpdateGame.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "loot/LootKinds.h"
#include "loot/LootLayers.h"
#include "loot/LootMotion.h"
#include "loot/ObjectPooling.h"
#include "loot/ScreenPlacement.h"
#include "loot/SpawnRewards.h"
#include "persistence/SaveAndLoad.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "treasures/RareDropsCollected.h"

namespace {

// Unlike the other kinds' signals, which are registered in kReachableFields at the end, setQuartz
// and setLockPick are listed here, together with the two doubling flags. Each signal stands in
// just one of the two tables.
const engine::FieldTable kFields{
    "ReturnRedGem",
    {BRINDLE_FIELD(ReturnRedGem, setQuartz), BRINDLE_FIELD(ReturnRedGem, setLockPick),
     BRINDLE_FIELD(ReturnRedGem, isTreasureDouble), BRINDLE_FIELD(ReturnRedGem, isItemDouble)}};

}  // namespace

// The name decides the kind, so it must be set before this runs. Gem names are tried first and
// item names only when that gives 0, so at most one of gemKind and itemKind is ever set; the
// collision code relies on this to choose its branch.
void ReturnRedGem::Awake() {
    gemKind = GemKindOfName(gameObject().name());
    itemKind = gemKind == 0 ? ItemIndexOfName(gameObject().name()) : -1;
    rigidbodyTreasure = gameObject().GetComponent<engine::Rigidbody2D>();
    // Every copy asks for the same object, so the shared look-up spares a scene search per copy
    // while a PoolFillLookups is held; at other times it searches the scene directly.
    audioManagerObject = FindForPooledCopy(scene(), "Audio");
    audioManager = audioManagerObject ? audioManagerObject->GetComponent<AudioManager>() : nullptr;
    // Chosen once for the life of the copy. If no bar is found the pointer stays null and
    // StartFlight does nothing, so the drop just lies there.
    targetBar = FindLootBar(scene(), PlaceMobileButtons::isMobile ? phoneBarName : desktopBarName);
}

// This is the tag that OnCollisionEnter2D compares, not the name of the bar object: on desktop the
// object is "ItemsDropBar" but its tag is "ItemsBar", while on mobile both texts are the same.
void ReturnRedGem::Start() {
    moveToString = PlaceMobileButtons::isMobile ? "TreasureMobileBTN" : "ItemsBar";
}

// A pooled copy is enabled again for each new drop, so whatever the last flight left must be
// undone here: the flying layer, the handle that would make StartFlight refuse, and isMoving,
// which would let a freshly thrown drop be credited on contact.
void ReturnRedGem::OnEnable() {
    gameObject().SetLayer(kLyingLootLayer);
    flight = {};
    isMoving = false;
    // The task is not awaited: it waits out its delay while the drop is thrown below, so the
    // flight begins from a drop already in motion.
    if (SpecialUpgradesButtons::clickedMiniChest) ChestMove();
    ThrowOutLoot(rigidbodyTreasure);
}

engine::Task ReturnRedGem::ChestMove() {
    co_await engine::Delay(5);
    // The drop may have been disabled during the delay, and a flight must not start on a copy
    // lying in its pool.
    if (isActiveAndEnabled()) StartFlight();
}

// Hovering, the per-frame check in Update and the mini chest all come through here. The handle
// makes repeated calls harmless: once a flight is set, later calls return without restarting it or
// drawing a new duration.
void ReturnRedGem::StartFlight() {
    if (flight || !targetBar) return;
    flight = StartSequence(MoveTowardsTarget(&transform(), &targetBar->transform()));
}

engine::Sequence ReturnRedGem::MoveTowardsTarget(engine::Transform* redGem,
                                                 engine::Transform* targetTransform) {
    gameObject().SetLayer(kFlyingGemLayer);
    // Contacts credit the drop only while this is set. It is not cleared when the flight ends, so
    // a drop resting at the bar can still be credited; OnEnable resets it.
    isMoving = true;
    // The flight places the treasure every frame: knocks on the way would change nothing.
    if (rigidbodyTreasure) rigidbodyTreasure->SetCarriedByTransform(true);
    // A separate duration for each drop spreads out the arrivals of drops that start together.
    const float total = engine::Random::Range(0.55f, 1.35f);
    float elapsed = 0;
    const engine::Vector3 start = redGem->position();
    while (elapsed < total) {
        elapsed += engine::Time::deltaTime;
        // The last frame usually overshoots: with total 1.0 and elapsed 1.01 the clamp gives 1, so
        // the drop ends exactly on the bar and not past it.
        const float t = std::clamp(elapsed / total, 0.0f, 1.0f);
        // The start is fixed but the target is read again each frame, so a bar that moves is still
        // reached. With total 1.0 and elapsed 0.25 the drop is a quarter of the way along the
        // straight line.
        redGem->SetPosition(start + (targetTransform->position() - start) * t);
        co_await engine::NextFrame();
    }
    if (rigidbodyTreasure) rigidbodyTreasure->SetCarriedByTransform(false);
}

// The sound is not covered by StartFlight's guard, so passing over a drop already in flight plays
// it again.
void ReturnRedGem::Hovered() {
    PlayHoverSwoosh(audioManager);
    StartFlight();
}

// Mouse and pointer events are split by platform, so one pass over a drop never runs Hovered
// twice.
void ReturnRedGem::OnMouseEnter() {
    if (PlaceMobileButtons::isMobile) return;
    Hovered();
}

void ReturnRedGem::OnPointerEnter(const engine::PointerEvent&) {
    if (!PlaceMobileButtons::isMobile) return;
    Hovered();
}

// Credits subtract from the shared on-screen count, so it is held at zero or above here before
// LootMustFly is asked. That condition may hold for many frames; StartFlight ignores the repeats.
void ReturnRedGem::Update() {
    if (SpawnRewards::gemOnScreenCount < 0) SpawnRewards::gemOnScreenCount = 0;
    if (LootMustFly()) StartFlight();
}

// Gem kinds count from 1 and the table from 0, so kind 34 reads entry 33; item kinds index
// directly. One of the two must be set, since an itemKind of -1 would index far outside the table;
// both callers have checked this.
void ReturnRedGem::GiveBack() {
    const PoolKind pool =
        gemKind > 0 ? kGemKinds[gemKind - 1].pool : kItemKinds[static_cast<std::size_t>(itemKind)].pool;
    if (ObjectPooling::instance) ObjectPooling::instance->Return(pool, gameObject());
}

// Credits the drop when it touches the bar in flight. Thrown or lying drops may touch the bar
// without effect, because isMoving is still false.
void ReturnRedGem::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!isMoving) return;
    const int r = engine::Random::Range(1, 100);
    // Cleared on a flying drop's first contact with anything, before the tag is compared, so drops
    // enabled after that no longer fly off by themselves.
    if (SpecialUpgradesButtons::clickedMiniChest) SpecialUpgradesButtons::clickedMiniChest = false;
    if (collision.tag() != moveToString) return;
    if (gemKind > 0) {
        Stats::Add(Stats::treasuresDropped);
        Stats::Add(GemTierCounter(gemKind));
        SpawnRewards::gemOnScreenCount -= 1;
        // The copy goes back before the inventory is credited; what follows uses only its kind,
        // which stays fixed, and shared state.
        GiveBack();
        GemCount(gemKind) += 1;
        // Three chances add up, and the roll is compared as a float so that fractions count: 5 +
        // 2.5 + 10 gives 17.5, so a roll of 17 doubles the gem and 18 does not. A sum below 1
        // never doubles.
        const float doubled = SpawnRewards::doubleRareDropChance + ClickPower::cursorEquippedChance +
                              static_cast<float>(UseConsumable::lootPotionDoubleValue);
        if (static_cast<float>(r) <= doubled) {
            GemCount(gemKind) += 1;
            Stats::Add(Stats::treasuresDoubled);
            isTreasureDouble = true;
        } else {
            isTreasureDouble = false;
        }
        GemFirstFound(gemKind) = 1;
        RareDropsCollected::isGemCountUpdated = true;
        // Raised after the count is final, so a view reacting to the signal reads the doubled
        // amount too.
        GemSignal(gemKind) = true;
    } else if (itemKind >= 0) {
        Stats::Add(Stats::itemsDropped);
        SpawnRewards::gemOnScreenCount -= 1;
        GiveBack();
        ItemCount(itemKind) += 1;
        // Items double on the skill tree value alone. A doubled item adds 2 to itemsDropped,
        // whereas a doubled gem adds 1 to treasuresDropped and 1 to treasuresDoubled.
        if (r <= SkillTree::skillTreeSpecial4Double) {
            ItemCount(itemKind) += 1;
            Stats::Add(Stats::itemsDropped);
            isItemDouble = true;
        } else {
            isItemDouble = false;
        }
        // Item 0 sets this mark on every credit, not just the first; repeating it changes nothing.
        if (itemKind == 0) SpecialUpgradesButtons::lockPickBoughtFirstTime = 1;
        // The treasure potion and the enchanted hammer are drawn by the item code of the game.
        if (itemKind >= 11)
            UpdateGame::changeItemUpdate = true;
        else
            SpecialUpgradesButtons::specialTextChange = true;
        ItemSignal(itemKind) = true;
    }
}

// The run-time flags and values that are not saved, reachable by name like the saved ones.
static const engine::FieldTable kReachableFields{"ReturnRedGem",
                                                 {BRINDLE_FIELD(ReturnRedGem, setAmethyst),
                                                  BRINDLE_FIELD(ReturnRedGem, setYellowTopaz),
                                                  BRINDLE_FIELD(ReturnRedGem, setAlbite),
                                                  BRINDLE_FIELD(ReturnRedGem, setRedGarnet),
                                                  BRINDLE_FIELD(ReturnRedGem, setAquamarine),
                                                  BRINDLE_FIELD(ReturnRedGem, setYellowSapphire),
                                                  BRINDLE_FIELD(ReturnRedGem, setPinkTourmaline),
                                                  BRINDLE_FIELD(ReturnRedGem, setAdventurine),
                                                  BRINDLE_FIELD(ReturnRedGem, setRedRuby),
                                                  BRINDLE_FIELD(ReturnRedGem, setDiamond),
                                                  BRINDLE_FIELD(ReturnRedGem, SetGrandiderite),
                                                  BRINDLE_FIELD(ReturnRedGem, setVioletCrystal),
                                                  BRINDLE_FIELD(ReturnRedGem, setAkoyaPearl),
                                                  BRINDLE_FIELD(ReturnRedGem, setPurpleRupee),
                                                  BRINDLE_FIELD(ReturnRedGem, setEmerald),
                                                  BRINDLE_FIELD(ReturnRedGem, setGreenDiamond),
                                                  BRINDLE_FIELD(ReturnRedGem, setFireOpal),
                                                  BRINDLE_FIELD(ReturnRedGem, setGemSilica),
                                                  BRINDLE_FIELD(ReturnRedGem, setPinkPlort),
                                                  BRINDLE_FIELD(ReturnRedGem, setGoldejSeaPearl),
                                                  BRINDLE_FIELD(ReturnRedGem, setKyanite),
                                                  BRINDLE_FIELD(ReturnRedGem, setBlackOpal),
                                                  BRINDLE_FIELD(ReturnRedGem, setPainite),
                                                  BRINDLE_FIELD(ReturnRedGem, setTanzanite),
                                                  BRINDLE_FIELD(ReturnRedGem, setAstralium),
                                                  BRINDLE_FIELD(ReturnRedGem, setElysiumPrism),
                                                  BRINDLE_FIELD(ReturnRedGem, setAetherfireOpal),
                                                  BRINDLE_FIELD(ReturnRedGem, setEldritchStarstone),
                                                  BRINDLE_FIELD(ReturnRedGem, setChronolithShard),
                                                  BRINDLE_FIELD(ReturnRedGem, setSideriumEssence),
                                                  BRINDLE_FIELD(ReturnRedGem, setQuasarite),
                                                  BRINDLE_FIELD(ReturnRedGem, setRadiantNovaStone),
                                                  BRINDLE_FIELD(ReturnRedGem, setSoluniumShard),
                                                  BRINDLE_FIELD(ReturnRedGem, setHammer),
                                                  BRINDLE_FIELD(ReturnRedGem, setKey),
                                                  BRINDLE_FIELD(ReturnRedGem, setGoldenTouch),
                                                  BRINDLE_FIELD(ReturnRedGem, setLootPotion),
                                                  BRINDLE_FIELD(ReturnRedGem, setDamagePotion),
                                                  BRINDLE_FIELD(ReturnRedGem, setXPPotion),
                                                  BRINDLE_FIELD(ReturnRedGem, setScroll),
                                                  BRINDLE_FIELD(ReturnRedGem, setGauntlet),
                                                  BRINDLE_FIELD(ReturnRedGem, setElixir),
                                                  BRINDLE_FIELD(ReturnRedGem, setRelic),
                                                  BRINDLE_FIELD(ReturnRedGem, setTreasurePotion),
                                                  BRINDLE_FIELD(ReturnRedGem, setKnife)}};
