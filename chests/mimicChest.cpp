// chests/mimicChest.cpp — the mimic chest's placement, visibility, click rolls and removal.
#include "chests/mimicChest.h"

#include "chests/BonusChestPlacement.h"
#include "core/UpdateGame.h"
#include "engine/Animation.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "loot/ObjectPooling.h"
#include "persistence/SaveAndLoad.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "shell/UIelementsClick.h"

// Runs one mimic chest through a pooled life: enabling it places it and sets its opacity, a click
// rolls one outcome, and it goes back to the pool. The click makes two rolls, first good or evil,
// then which flag of that group to raise; the reward itself is not paid out here. Update can also
// send the chest back unclicked, on a reset or when mimics are switched off.
static const engine::FieldTable kFields{
    "mimicChest",
    {BRINDLE_FIELD(mimicChest, mimicGoodRareTreasureDrop), BRINDLE_FIELD(mimicChest, mimicGoodTreasureDrop),
     BRINDLE_FIELD(mimicChest, mimicGoodGoldCoinDrop), BRINDLE_FIELD(mimicChest, mimicPositiveXP),
     BRINDLE_FIELD(mimicChest, mimicGoodGold), BRINDLE_FIELD(mimicChest, mimicGoodDamage),
     BRINDLE_FIELD(mimicChest, mimicEvilTreasureDrop), BRINDLE_FIELD(mimicChest, mimicEvilGoldCoinDrop),
     BRINDLE_FIELD(mimicChest, mimicEvilXP), BRINDLE_FIELD(mimicChest, mimicEvilGold),
     BRINDLE_FIELD(mimicChest, mimicEvilDamage)}};

namespace {
bool SoundOn() {
    return AudioManager::audioMuted == 1;
}
void PlaySound(const char* clip) {
    if (SoundOn() && AudioManager::Instance) AudioManager::Instance->Play(clip);
}
}  // namespace

void mimicChest::Awake() {
    Bounds().UseDesktop();
}

void mimicChest::Start() {
    alphaValueFull = 1;
    alphavalueHalf = 0;
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.AddListener([this] { MimicChestReward(); });
}

// Runs at every activation, so a reused chest gets a new place. The phone bounds must be chosen
// before the position is drawn from them.
void mimicChest::OnEnable() {
    Bounds().UsePhoneWhenMobile();
    SetRandomPosition();
    resetChest = true;
    if (UIelementsClick::turnOfMimicChest == 1)
        SetAlphaPassive(gameObject().GetComponent<engine::Image>(), alphavalueHalf);
    if (UIelementsClick::turnOfMimicChest == 0) StartSequence(wait());
}

void mimicChest::SetRandomPosition() {
    Bounds().PlaceAtRandom(*this);
}

// Recurses through the children, but a child without a Graphic ends its branch, so graphics
// beneath it keep their alpha.
void mimicChest::SetAlphaPassive(engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    graphic->SetAlpha(alpha);
    for (engine::Object* child : graphic->gameObject().children())
        if (auto* below = child->GetComponent<engine::Graphic>()) SetAlphaPassive(below, alpha);
}

engine::Sequence mimicChest::wait() {
    co_await engine::Wait(0.05f);
    SetAlphaPassive(gameObject().GetComponent<engine::Image>(), alphaValueFull);
}

void mimicChest::ReturnToPool() {
    if (ObjectPooling::instance) ObjectPooling::instance->ReturnMimicChestFromPool(gameObject());
}

void mimicChest::Update() {
    // resetChest limits this to one return per activation, even if resetMimicChest stays set;
    // OnEnable arms it again.
    if (SaveAndLoad::resetMimicChest && resetChest) {
        ReturnToPool();
        resetChest = false;
        return;
    }
    // Switched off: the mimic leaves unseen and asks for the next countdown.
    if (UIelementsClick::turnOfMimicChest == 1 && UpdateGame::isMimicCountdown) {
        UpdateGame::spawnMimicChest = true;
        ReturnToPool();
    }
}

void mimicChest::MimicChestReward() {
    if (UpdateGame::isMimicCountdown) UpdateGame::spawnMimicChest = true;
    const int a = engine::Random::Range(1, 100);
    // With a chance of 60, a roll of 60 is good and 61 is evil.
    if (a <= UpdateGame::mimicPositiveBuffChance) {
        HitGoodMimic();
        PlaySound("MiniChestClick");
    } else {
        HitEvilMimic();
        PlaySound("EvilMimic");
    }
    ReturnToPool();
}

void mimicChest::HitGoodMimic() {
    const int b = engine::Random::Range(1, 100);
    // The limits are cumulative and tested in rising order, so one flag is raised per click: 20
    // fails 5 and 15, then passes 30 and gives the gold coin drop.
    if (b <= 5)
        mimicGoodRareTreasureDrop = true;
    else if (b <= 15)
        mimicGoodTreasureDrop = true;
    else if (b <= 30)
        mimicGoodGoldCoinDrop = true;
    else if (b <= 55)
        mimicPositiveXP = true;
    else if (b <= 75)
        mimicGoodGold = true;
    else
        mimicGoodDamage = true;
}

void mimicChest::HitEvilMimic() {
    const int b = engine::Random::Range(1, 100);
    // Five outcomes here, with no rare treasure band: 20 fails 13 and passes 25, and anything
    // above 75 is damage.
    if (b <= 13)
        mimicEvilTreasureDrop = true;
    else if (b <= 25)
        mimicEvilGoldCoinDrop = true;
    else if (b <= 55)
        mimicEvilXP = true;
    else if (b <= 75)
        mimicEvilGold = true;
    else
        mimicEvilDamage = true;
}
