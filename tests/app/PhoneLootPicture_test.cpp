// The phone's picture with coins lying on the floor: an open tab's dark backdrop dims them as it
// dims the rest of the play screen, and with the tab closed they show as bright as before.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/SceneRenderer.h"
#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/UiLayout.h"
#include "loot/ReturnToPools.h"
#include "tests/support/GameHarness.h"
#include "tests/support/SoftwareDrawing.h"

namespace {

class PhoneLootPicture : public testsupport::SoftwareDrawingTest<1080, 1920> {
protected:
    // The brightness (the sum of red, green and blue) at a screen point, (0, 0) at the lower left.
    int Brightness(engine::Scene& scene, engine::Vector2 at) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        drawer->Draw(scene, kWidth, kHeight, 1);
        SDL_RenderPresent(renderer);
        drawer->EndFrame();
        const int x = static_cast<int>(at.x), y = kHeight - 1 - static_cast<int>(at.y);
        const Uint8* p = Pixel(x, y);
        return p[0] + p[1] + p[2];
    }
};

TEST_F(PhoneLootPicture, AnOpenTabDimsTheLyingCoinsWithThePlayScreenAndAClosedOneShowsThem) {
    engine::Screen::SetResolution(kWidth, kHeight, true);
    testsupport::GameHarness game;
    game.StartGame();
    ASSERT_TRUE(engine::Fields::Set("HealthBar.chest1Health", "1").ok);
    game.Click("ChestButton");
    game.RunFor(4);
    ReturnToPools* coin = nullptr;
    for (ReturnToPools* c : game.scene().FindComponents<ReturnToPools>(false))
        if (!c->isMoving) coin = c;
    ASSERT_NE(coin, nullptr);
    auto where = [&] {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(coin->transform().position());
        return engine::Vector2{s.x, s.y};
    };
    auto& chest = game.Object("ChestButton");
    auto chestAt = [&] {
        const auto c = chest.rect().WorldCorners();
        return engine::Vector2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    };

    const int coinShown = Brightness(game.scene(), where());
    const int chestShown = Brightness(game.scene(), chestAt());
    // The rare-treasure tab shows the backdrop alone; the other tabs' faces hide the floor whole.
    game.Click("rareTreasureTransform");
    game.RunFor(0.5f);
    ASSERT_TRUE(game.Object("blackFrame").activeInHierarchy());
    const int coinUnderTab = Brightness(game.scene(), where());
    const int chestUnderTab = Brightness(game.scene(), chestAt());
    // The backdrop lets 30% through, over the coin as over the chest.
    EXPECT_NEAR(chestUnderTab, chestShown * 0.3, 6);
    EXPECT_NEAR(coinUnderTab, coinShown * 0.3, 6) << "bright " << coinShown;

    game.Click("chestTransform");
    game.RunFor(0.5f);
    EXPECT_EQ(Brightness(game.scene(), where()), coinShown);
}

}  // namespace
