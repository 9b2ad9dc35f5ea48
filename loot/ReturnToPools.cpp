// loot/ReturnToPools.cpp — a gold coin: its value, its flight into the gold bar, its credit.
#include "loot/ReturnToPools.h"
#include "loot/PoolLookups.h"

#include <algorithm>

#include "chests/SelectChests.h"
#include "core/ClickPower.h"
#include "core/HealthBar.h"
#include "core/UpdateGame.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "items/UseConsumable.h"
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
#include "treasures/RareTreasures.h"

namespace {

const engine::FieldTable kFields{
    "ReturnToPools",
    {BRINDLE_FIELD(ReturnToPools, plussGold), BRINDLE_FIELD(ReturnToPools, plussGoldBarrel),
     BRINDLE_FIELD(ReturnToPools, goldCountDouble)}};

}  // namespace

// The bonuses add up instead of multiplying each other: bonuses of 0.5 and 0.25 with a debuff of
// 0.1 give 1.65. With every term at zero the factor is 1.
double ReturnToPools::coinGoldFactor() {
    const float f = UseConsumable::lootPotionGoldBuff + 1.0f + UseConsumable::elixirGoldBuff +
                    ClickPower::cursorEquippedGoldIncrease + SkillTree::skillTreeGold +
                    RareTreasures::runeGold + RareTreasures::cookieGold + RareTreasures::backPackGold +
                    UseConsumable::scrollGoldBuff + UseConsumable::relicPermaGoldBuff +
                    UpdateGame::goldBuffAmount - UpdateGame::goldDebuffAmount;
    return static_cast<double>(f);
}

// The exact object name decides the coin's kind, so at most one flag becomes true. Under any other
// name all five stay false, Multiplier() gives 0, and neither the bar nor the barrel credits the
// coin.
void ReturnToPools::Awake() {
    rigidbodyGold = gameObject().GetComponent<engine::Rigidbody2D>();
    const std::string& name = gameObject().name();
    isNormalGold = name == "Gold(Clone)";
    is5XGold = name == "5XGoldCoin(Clone)";
    is10xGold = name == "10XGoldCoin(Clone)";
    is25xGold = name == "25XGoldCoin(Clone)";
    is100xGold = name == "100XCoin(Clone)";
    audioManagerObject = FindForPooledCopy(scene(), "Audio");
    audioManager = audioManagerObject ? audioManagerObject->GetComponent<AudioManager>() : nullptr;
    goldBar = FindLootBar(scene(), goldBarName);
}

void ReturnToPools::OnEnable() {
    const double f = coinGoldFactor();
    if (HealthBar::bossChestReward)
        maxGoldDouble = SelectChests::randomMaxGold * f * UpdateGame::bossChestGoldValue;
    // When both chest flags stand, this second assignment wins over the boss value.
    if (HealthBar::reinforcedChestActive)
        maxGoldDouble = SelectChests::randomMaxGold * f * UpdateGame::reinforcedChestGoldIncrease;
    if (!HealthBar::bossChestReward && !HealthBar::reinforcedChestActive) {
        maxGoldDouble = SelectChests::randomMaxGold * f;
        // Only ordinary chests reach this roll. With gold4Bought, draws 1 to 3 of 100 double the
        // coin: a base of 40 becomes 80, and a 5X coin then pays 400.
        if (SkillTree::gold4Bought == 1 && engine::Random::Range(1, 100) <= 3) maxGoldDouble *= 2;
    }
    isMoving = false;
    // The handle of an earlier flight is dropped here, because StartFlight refuses to start while
    // moveGold is set.
    moveGold = {};
    // An earlier flight may have left this reused coin on the flying layer.
    gameObject().SetLayer(kLyingLootLayer);
    ThrowOutLoot(rigidbodyGold);
}

// Hovering and the check in Update can both ask for a flight, even frame after frame. The handle
// lets one run at a time; without a bar the coin stays where it lies.
void ReturnToPools::StartFlight() {
    if (moveGold || !goldBar) return;
    moveGold = StartSequence(MoveTowardsTarget(&transform(), &goldBar->transform()));
}

// The flight pays nothing itself: the credit comes from OnCollisionEnter2D when the coin touches
// the bar on its way.
engine::Sequence ReturnToPools::MoveTowardsTarget(engine::Transform* goldTransform,
                                                  engine::Transform* targetTransform) {
    gameObject().SetLayer(kFlyingCoinLayer);
    // OnCollisionEnter2D ignores the bar until this is set.
    isMoving = true;
    // The flight places the coin every frame: knocks on the way would change nothing.
    if (rigidbodyGold) rigidbodyGold->SetCarriedByTransform(true);
    const float total = engine::Random::Range(0.38f, 1.24f);
    float elapsed = 0;
    const engine::Vector3 start = goldTransform->position();
    while (elapsed < total) {
        elapsed += engine::Time::deltaTime;
        // The last frame usually runs past the end: 0.52 s of a 0.50 s flight would give 1.04,
        // which the clamp turns into 1, exactly on the bar.
        const float t = std::clamp(elapsed / total, 0.0f, 1.0f);
        // The bar's position is read anew each frame, so the coin still arrives if the bar moves
        // during the flight.
        goldTransform->SetPosition(start + (targetTransform->position() - start) * t);
        co_await engine::NextFrame();
    }
    // A coin that reached the bar's place without touching it may fly again.
    if (rigidbodyGold) rigidbodyGold->SetCarriedByTransform(false);
    moveGold = {};
}

void ReturnToPools::PlayAudio() {
    const int n = engine::Random::Range(1, 5);
    static constexpr const char* kClips[] = {"CoinSound1", "CoinSound2", "CoinSound3", "CoinSound4",
                                             "CoinSound5"};
    // Sound plays when audioMuted is 1, the reverse of what the name suggests.
    if (AudioManager::audioMuted == 1 && audioManager) audioManager->Play(kClips[n - 1]);
}

void ReturnToPools::Hovered() {
    PlayHoverSwoosh(audioManager);
    StartFlight();
}

// This handler serves desktop and OnPointerEnter serves mobile, so one pass of the pointer does
// not run Hovered() through both.
void ReturnToPools::OnMouseEnter() {
    if (PlaceMobileButtons::isMobile) return;
    Hovered();
}

void ReturnToPools::OnPointerEnter(const engine::PointerEvent&) {
    if (!PlaceMobileButtons::isMobile) return;
    Hovered();
}

void ReturnToPools::Update() {
    if (LootMustFly()) StartFlight();
}

int ReturnToPools::Multiplier() const {
    if (isNormalGold) return 1;
    if (is5XGold) return 5;
    if (is10xGold) return 10;
    if (is25xGold) return 25;
    if (is100xGold) return 100;
    return 0;
}

void ReturnToPools::GiveBack() {
    if (!ObjectPooling::instance) return;
    ObjectPooling& pools = *ObjectPooling::instance;
    if (isNormalGold) pools.ReturnGoldFromPool(gameObject());
    if (is5XGold) pools.ReturnGold5XFromPool(gameObject());
    if (is10xGold) pools.ReturnGold10XFromPool(gameObject());
    if (is25xGold) pools.ReturnGold25XFromPool(gameObject());
    if (is100xGold) pools.ReturnGold100XFromPool(gameObject());
}

void ReturnToPools::CreditBar(int multiplier) {
    PlayAudio();
    // A base of 12.5 on a 5X coin pays 62.5, into the balance and the statistics alike.
    const double v = multiplier == 1 ? maxGoldDouble : maxGoldDouble * multiplier;
    // SpawnRewards counted the coin when it dropped it; this takes it off the on-screen count
    // again.
    SpawnRewards::gemOnScreenCount -= 1;
    plussGold = true;
    goldCountDouble = v;
    UpdateGame::totalGoldHigher += v;
    Stats::totalGoldStatsDouble += v;
    GiveBack();
}

void ReturnToPools::CreditBarrel(int multiplier) {
    PlayAudio();
    const double v = multiplier == 1 ? maxGoldDouble : maxGoldDouble * multiplier;
    SpawnRewards::gemOnScreenCount -= 1;
    plussGoldBarrel = true;
    goldCountDouble = v;
    // The bonus goes to the barrel alone: a coin worth 100 with barrelGoldValue 0.5 banks 150,
    // while goldCountDouble stays at 100. The gold balance is not touched here.
    const float share = UpdateGame::barrelGoldValue + 1.0f;
    UpdateGame::barrelOfGoldAmountDouble += v * static_cast<double>(share);
    GiveBack();
    if (UpdateGame::isBarrelEmpty) UpdateGame::landedInBarrel = true;
}

void ReturnToPools::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // A coin that merely lies against the bar is not collected; it must have started its flight.
    if (!isMoving || collision.tag() != "GoldAmountBar") return;
    if (const int m = Multiplier(); m > 0) CreditBar(m);
}

void ReturnToPools::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.tag() != "Barrel") return;
    if (const int m = Multiplier(); m > 0) CreditBarrel(m);
}
