// loot/ReturnTextToPool.cpp — a damage number hands itself back during a chest change.
#include "loot/ReturnTextToPool.h"

#include "chests/SelectChests.h"
#include "loot/ObjectPooling.h"

void ReturnTextToPool::Update() {
    if (SelectChests::returnText && ObjectPooling::instance)
        ObjectPooling::instance->ReturnTextFromPool(gameObject());
}
