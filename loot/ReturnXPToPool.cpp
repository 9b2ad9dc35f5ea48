// loot/ReturnXPToPool.cpp — the orb's return; its experience is credited by its flight's end.
#include "loot/ReturnXPToPool.h"

#include "engine/Physics2D.h"
#include "loot/ObjectPooling.h"

void ReturnXPToPool::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.tag() == "XPBar" && ObjectPooling::instance)
        ObjectPooling::instance->ReturnXPFromPool(gameObject());
}
