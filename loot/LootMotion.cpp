// loot/LootMotion.cpp — the throw, the hover swoosh and the forced flight of lying loot.
#include "loot/LootMotion.h"

#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "loot/SpawnRewards.h"
#include "persistence/SaveAndLoad.h"
#include "prestige/SkillTree.h"
#include "shell/AudioManager.h"

// Throws lying loot, plays its hover sound and tells when it must fly, reading speeds, limits and
// flags from static fields at each call, so changes there count at once.
void ThrowOutLoot(engine::Rigidbody2D* body) {
    if (!body) return;
    body->SetGravityScale(1);
    const float vx = engine::Random::Range(SpawnRewards::minXSpeed, SpawnRewards::maxXSpeed);
    const float vy = engine::Random::Range(SpawnRewards::minYSpeed, SpawnRewards::maxYSpeed);
    body->SetVelocity({vx, vy});
}

void PlayHoverSwoosh(AudioManager* audioManager) {
    // Here 1 means that sound is on, despite the field's name.
    if (AudioManager::audioMuted != 1 || !audioManager) return;
    static constexpr const char* kSwooshes[] = {"Hover1Swoosh", "Hover2Swoosh", "Hover3Swoosh"};
    audioManager->Play(kSwooshes[engine::Random::Range(1, 3) - 1]);
}

bool LootMustFly() {
    // The count must exceed the maximum: with a maximum of 50, the 51st piece forces the flight.
    return SpawnRewards::gemOnScreenCount > SaveAndLoad::maximumStuffOnScreen ||
           SaveAndLoad::pressedResetButton || SkillTree::pressedPrestige;
}
