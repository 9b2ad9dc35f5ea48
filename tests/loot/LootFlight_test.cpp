// tests/loot/LootFlight_test.cpp — the player's view of the loot: the chest opens, coins and orbs
// come out, the pointer passing over the coins sends them into the gold bar, and the balance
// grows and shows; on the phone and the desktop layouts, in the game and from a driver script.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "chests/SelectChests.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "loot/LootLayers.h"
#include "loot/SpawnRewards.h"
#include "prestige/PlayerLevel.h"
#include "records/Stats.h"
#include "scene/HeadlessDriver.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::GameHarness;

std::vector<engine::Object*> ActiveNamed(engine::Scene& scene, const std::string& name) {
    std::vector<engine::Object*> found;
    for (engine::Object* o : scene.AllObjects(false))
        if (o->name() == name) found.push_back(o);
    return found;
}

class LootFlight : public ::testing::TestWithParam<bool> {};

TEST_P(LootFlight, OpenedChestsCoinsFlyIntoTheGoldBarAndTheBalanceShows) {
    GameSceneOptions options;
    options.desktop = GetParam();
    GameHarness game(options);
    game.StartGame(1.0f);
    for (int i = 0; i < 20; ++i) game.Click("Canvas/ChestButton");
    // The pointer leaves the chest, so no coin flies out under it on its own.
    engine::Input::FeedPointerMove(1, 1);
    game.Frames(3);
    const auto coins = ActiveNamed(game.scene(), "Gold(Clone)");
    // Two coins at once and the coin burst's first one; its last ones come after its wait.
    ASSERT_GE(coins.size(), 3u);
    EXPECT_EQ(SpawnRewards::gemOnScreenCount, static_cast<int>(coins.size()));
    EXPECT_EQ(Stats::goldCoinsDropped, static_cast<int>(coins.size()));

    // The coins lie on the screen, where the camera shows them.
    game.RunFor(1.5f);
    const engine::Camera* camera = engine::Camera::main();
    for (engine::Object* coin : coins) {
        ASSERT_TRUE(coin->activeSelf());
        const engine::Vector3 v = camera->WorldToViewportPoint(coin->transform().position());
        EXPECT_GT(v.x, 0.0f);
        EXPECT_LT(v.x, 1.0f);
        EXPECT_GT(v.y, 0.0f);
        EXPECT_LT(v.y, 1.0f);
    }
    EXPECT_EQ(UpdateGame::totalGoldHigher, 0);

    // The pointer passes over each coin; each flies into the bar and credits its value.
    for (engine::Object* coin : coins) engine::Input::SendEnter(*coin);
    game.RunFor(2.0f);
    for (engine::Object* coin : coins) EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(SpawnRewards::gemOnScreenCount, 0);
    const double expected = SelectChests::randomMaxGold * static_cast<double>(coins.size());
    EXPECT_GT(expected, 0);
    EXPECT_EQ(UpdateGame::totalGoldHigher, expected);
    EXPECT_EQ(Stats::totalGoldStatsDouble, expected);
    EXPECT_EQ(game.Text("goldAmountText"), TotalGoldAmount::FormatCoinsDoubleOneLetter(expected));

    // The orb of the opening reached the experience bar and went home.
    EXPECT_EQ(PlayerLevel::experienceGained, PlayerLevel::xpChestDrop);
    for (engine::Object* orb : ActiveNamed(game.scene(), "XPOrb(Clone)")) ADD_FAILURE() << orb->Path();
}

// What loot touches on its way: lying loot rests on the floor and on itself and lets flying loot
// through; every flight reaches its bar; a flying gem hears the touch of any flying loot; flying
// coins, which heed only their bar, pass each other; orbs touch nothing but their bar.
TEST(LootLayers, LootTouchesWhatItHeedsAndPassesTheRest) {
    GameHarness game(GameSceneOptions{});
    struct Pair {
        int a, b;
        bool touch;
    };
    const Pair pairs[] = {
        {kLyingLootLayer, kLootFloorLayer, true},       {kLyingLootLayer, kLyingLootLayer, true},
        {kLyingLootLayer, kLootBarLayer, true},         {kFlyingCoinLayer, kLootBarLayer, true},
        {kFlyingGemLayer, kLootBarLayer, true},         {kExperienceOrbLayer, kLootBarLayer, true},
        {kFlyingGemLayer, kFlyingGemLayer, true},       {kFlyingGemLayer, kFlyingCoinLayer, true},
        {kFlyingCoinLayer, kFlyingCoinLayer, false},    {kFlyingCoinLayer, kLootFloorLayer, false},
        {kFlyingGemLayer, kLootFloorLayer, false},      {kLyingLootLayer, kFlyingCoinLayer, false},
        {kLyingLootLayer, kFlyingGemLayer, false},      {kExperienceOrbLayer, kLyingLootLayer, false},
        {kExperienceOrbLayer, kFlyingCoinLayer, false}, {kExperienceOrbLayer, kLootFloorLayer, false},
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ(engine::Physics2D::GetLayerCollision(p.a, p.b), p.touch) << p.a << " " << p.b;
        EXPECT_EQ(engine::Physics2D::GetLayerCollision(p.b, p.a), p.touch) << p.b << " " << p.a;
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, LootFlight, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });

TEST(LootDriver, ClickingTheChestOpenAndSweepingTheCoinsCreditsTheirGold) {
    std::string pattern = (std::filesystem::temp_directory_path() / "brindlemoor-loot-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    std::ofstream script(folder / "loot.txt");
    // A returning player: no welcome screen covers the chest.
    script << "set SaveAndLoad.firstClick 1\n"
              "wait 1\n";
    for (int i = 0; i < 20; ++i) script << "click Canvas/ChestButton\n";
    script << "pointer-move 1 1\n"
              "wait 1.5\n"
              "get SpawnRewards.gemOnScreenCount\n"
              "text goldAmountText\n"
              "pointer-enter Gold(Clone)\n"
              "wait 2\n"
              "get SpawnRewards.gemOnScreenCount\n"
              "get UpdateGame.totalGoldHigher\n"
              "get SelectChests.randomMaxGold\n"
              "text goldAmountText\n"
              "quit\n";
    script.close();
    DriverOptions options;
    options.scriptPath = (folder / "loot.txt").string();
    options.dataDir = (folder / "data").string();
    options.seed = 5;
    std::ostringstream out, err;
    ASSERT_EQ(RunHeadlessDriver(options, out, err), 0) << err.str();
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 6u) << out.str();
    const int lying = std::stoi(lines[0]);
    EXPECT_GE(lying, 3);
    EXPECT_EQ(lines[1], "0");
    EXPECT_EQ(lines[2], "0");
    EXPECT_EQ(std::stod(lines[3]), lying * std::stod(lines[4])) << out.str();
    EXPECT_EQ(lines[5], TotalGoldAmount::FormatCoinsDoubleOneLetter(std::stod(lines[3])));
    std::filesystem::remove_all(folder);
}

}  // namespace
