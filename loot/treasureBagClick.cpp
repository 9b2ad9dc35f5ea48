// loot/treasureBagClick.cpp — opening a treasure bag: its gems, its sound and its signal.
#include "loot/treasureBagClick.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "loot/LootKinds.h"
#include "loot/ObjectPooling.h"
#include "loot/SpawnRewards.h"
#include "prestige/SkillTree.h"
#include "shell/AudioManager.h"

namespace {
const engine::FieldTable kFields{"treasureBagClick", {BRINDLE_FIELD(treasureBagClick, clickedTreasureBag)}};
}  // namespace

// The button is looked up only when none was set beforehand, and a bag without one can still open
// through the timer in wait().
void treasureBagClick::Start() {
    minXSpeed = -7.2f;
    maxXSpeed = 7.2f;
    minYSpeed = 4.6f;
    maxYSpeed = 8.8f;
    yposPluss = 0.69f;
    if (!button) button = gameObject().GetComponent<engine::Button>();
    if (button) button->onClick.AddListener([this] { HandleButtonClick(); });
}

// Each enabling starts a fresh 300 s timer and arms the inactive flag, which lets Update send the
// bag back once.
void treasureBagClick::OnEnable() {
    StartSequence(wait());
    inactive = true;
}

engine::Sequence treasureBagClick::wait() {
    co_await engine::Wait(300.0f);
    HandleButtonClick();
}

// Gem kinds count from 1 while kGemKinds counts from 0, so kind 1 reads entry 0; a kind of 0 would
// read before the table.
void treasureBagClick::Release(int gemKind, float x, float y) {
    engine::Object& gem = ObjectPooling::instance->Get(kGemKinds[gemKind - 1].pool);
    gem.transform().SetPosition({x, y, 0});
    if (auto* body = gem.GetComponent<engine::Rigidbody2D>()) {
        const float vx = engine::Random::Range(minXSpeed, maxXSpeed);
        const float vy = engine::Random::Range(minYSpeed, maxYSpeed);
        body->SetVelocity({vx, vy});
    }
    SpawnRewards::gemOnScreenCount += 1;
}

void treasureBagClick::HandleButtonClick() {
    if (!ObjectPooling::instance || !gameObject().activeInHierarchy()) return;
    // The count drops by one here and rises by one in each Release, so an opening with one to
    // three gems changes it by 0 to 2.
    SpawnRewards::gemOnScreenCount -= 1;
    StopAllSequences();
    if (AudioManager::audioMuted == 1)
        if (engine::Object* audio = scene().Find("Audio"))
            if (auto* manager = audio->GetComponent<AudioManager>()) manager->Play("TreasureBagClick");
    SpawnRewards::maxTreasuresBags -= 1;
    clickedTreasureBag = true;
    const engine::Vector3 at = transform().position();
    openX = at.x;
    openY = at.y;
    const int a = engine::Random::Range(1, 34);
    const int b = engine::Random::Range(1, 34);
    const float y = openY + 0.69f;
    Release(a, openX, y);
    // With a = 30 and b = 10 three gems come out: 30, then 10 shifted sideways, then 30 again.
    // With a = 5 and b = 30 only the 5 does.
    if (b <= 25) Release(b, openX + BagOffset(b), y);
    if (a >= 26) Release(a, openX, y);
    ObjectPooling::instance->ReturnTreasureBadFromPool(gameObject());
}

void treasureBagClick::Update() {
    // Bags are withdrawn without releasing gems while the flag is up, as during the hold of a full
    // reset.
    if (SkillTree::setSoulGemInactive && inactive) {
        StopAllSequences();
        if (ObjectPooling::instance) ObjectPooling::instance->ReturnTreasureBadFromPool(gameObject());
        inactive = false;
    }
}
