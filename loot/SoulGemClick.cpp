// loot/SoulGemClick.cpp — collecting a soul gem.
#include "loot/SoulGemClick.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "loot/ObjectPooling.h"
#include "loot/SpawnRewards.h"
#include "prestige/SkillTree.h"
#include "shell/AudioManager.h"

namespace {
const engine::FieldTable kFields{"SoulGemClick", {BRINDLE_FIELD(SoulGemClick, clickedOnSoulGem)}};
}  // namespace

void SoulGemClick::Start() {
    if (!button) button = gameObject().GetComponent<engine::Button>();
    if (button) button->onClick.AddListener([this] { ClickOnSoulGem(); });
}

// Each stay on the screen starts its own 360 s timer and rearms the single return in Update.
void SoulGemClick::OnEnable() {
    inactive = true;
    StartSequence(wait());
}

engine::Sequence SoulGemClick::wait() {
    co_await engine::Wait(360.0f);
    ClickOnSoulGem();
}

void SoulGemClick::ClickOnSoulGem() {
    // A gem that has already gone back to its pool is inactive, so a late second call cannot lower
    // the count or raise the bonus again.
    if (!ObjectPooling::instance || !gameObject().activeInHierarchy()) return;
    SpawnRewards::gemOnScreenCount -= 1;
    // The position is taken before the gem goes back to the pool, while it still lies where it was
    // collected.
    const engine::Vector3 local = transform().localPosition();
    soulGemPos = {local.x, local.y};
    clickedOnSoulGem = true;
    ObjectPooling::instance->ReturnSoulGemFromPool(gameObject());
    if (AudioManager::audioMuted == 1)
        if (engine::Object* audio = scene().Find("Audio"))
            if (auto* manager = audio->GetComponent<AudioManager>()) manager->Play("SoulGem");
}

// Takes the gem away without raising clickedOnSoulGem, so no bonus follows. The timer is stopped
// first, and clearing inactive keeps this from repeating until the next OnEnable.
void SoulGemClick::Update() {
    if (SkillTree::setSoulGemInactive && inactive) {
        StopAllSequences();
        if (ObjectPooling::instance) ObjectPooling::instance->ReturnSoulGemFromPool(gameObject());
        inactive = false;
    }
}
