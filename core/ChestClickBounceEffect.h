// core/ChestClickBounceEffect.h — the chest swells or shrinks for a moment at each click and
// springs back.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class ChestClickBounceEffect : public engine::Component {
public:
    // Bound to the chest's button, beside the damage.
    void OnClick();

    // The bounce factors drawn from, set in the scene.
    float minScale = 1;
    float maxScale = 1;
    // The object's own scale, taken at start.
    engine::Vector3 initialScale{1, 1, 1};

protected:
    void Start() override;

private:
    engine::Sequence ScaleObject(engine::Vector3 targetScale);
};
