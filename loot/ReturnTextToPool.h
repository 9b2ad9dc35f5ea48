// loot/ReturnTextToPool.h — rides on every floating damage number and sends it home while the
// player switches chests, so no number from the old chest lingers over the new one.
#pragma once
#include "engine/Component.h"

class ReturnTextToPool : public engine::Component {
protected:
    void Update() override;
};
