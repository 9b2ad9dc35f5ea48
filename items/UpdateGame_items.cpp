// items/UpdateGame_items.cpp — the game-wide component's item part: the mimic spawn countdown.
#include "core/UpdateGame.h"

engine::Sequence UpdateGame::mimicChestCountdown() {
    isMimicCountdown = false;
    co_await engine::Wait(static_cast<float>(mimicChestTimer));
    startMimicChest = true;
    isMimicCountdown = true;
}
