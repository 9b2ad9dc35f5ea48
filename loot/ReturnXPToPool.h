// loot/ReturnXPToPool.h — an experience orb goes back to its pool when it reaches the XP bar.
#pragma once
#include "engine/Component.h"

class ReturnXPToPool : public engine::Component {
protected:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};
