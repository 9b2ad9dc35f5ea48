// core/ChestClickBounceEffect.cpp — out to the drawn factor in 0.08 s, and back in 0.08 s.
#include "core/ChestClickBounceEffect.h"

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "scene/Handlers.h"

static const scene::HandlerTable kHandlers{BRINDLE_HANDLER(ChestClickBounceEffect, OnClick)};

void ChestClickBounceEffect::Start() {
    initialScale = transform().localScale();
}

void ChestClickBounceEffect::OnClick() {
    const float r = engine::Random::Range(minScale, maxScale);
    StartSequence(ScaleObject(initialScale * r));
}

// One factor, the target's x, scales all three axes; each phase takes its first step at once.
engine::Sequence ChestClickBounceEffect::ScaleObject(engine::Vector3 targetScale) {
    const float s = targetScale.x;
    const float duration = 0.08f;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime;
        const float t = engine::Clamp01(elapsed / duration);
        transform().SetLocalScale(initialScale * (1 + (s - 1) * t));
        co_await engine::NextFrame();
    }
    elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime;
        const float t = engine::Clamp01(elapsed / duration);
        transform().SetLocalScale(initialScale * (s + (1 - s) * t));
        co_await engine::NextFrame();
    }
    transform().SetLocalScale(initialScale);
}
