// tests/support/ShopScreen.h — a fixture for tests played on the item shop: a started game with the
// sound muted, the shop's tab opened, and the buy mode switched to MAX on request.
#pragma once
#include <gtest/gtest.h>

#include "shell/AudioManager.h"
#include "tests/support/GameHarness.h"

namespace testsupport {

struct ShopScreen : ::testing::Test {
    GameHarness game;

    void SetUp() override {
        game.StartGame();
        AudioManager::audioMuted = 1;
        game.Click("shopTransform");
        game.ClearSounds();
    }
    void ChooseMax() {
        game.Click("maxButton");
        game.ClearSounds();
    }
};

}  // namespace testsupport
