// scene/ShellScene.cpp — the scene objects of the phone layout, the tab bar, the panels, the settings screen
// and the sound table.
#include "engine/Object.h"
#include "engine/Scene.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"

namespace {

// Every sound the game plays, by clip name.
constexpr const char* kSoundEffects[] = {
    "ChestClick",
    "ChestClick2",
    "ChestClick3",
    "ChestClick4",
    "ChestClick5",
    "ChestOpenSound1",
    "ChestOpenSound2",
    "ChestOpenSound3",
    "UIClick1",
    "PurchaseSound",
    "Error",
    "ChestPurchaseSound",
    "PrestigeKeyAndChestSound",
    "PrestigeAnimSound",
    "Hover1Swoosh",
    "Hover2Swoosh",
    "Hover3Swoosh",
    "CoinSound1",
    "CoinSound2",
    "CoinSound3",
    "CoinSound4",
    "CoinSound5",
    "TreasureBagClick",
    "SoulGem",
    "MiniChestClick",
    "EvilMimic",
    "MiniChestSpawn",
};

}  // namespace

void BuildShellScene(engine::Scene& scene, const GameSceneOptions& options) {
    scene::SceneBuilder b(scene);
    b.Root("PlaceMobileButtons").Add<PlaceMobileButtons>().phoneLayout = !options.desktop;
    auto& audio = b.Root("Audio").Add<AudioManager>();
    for (const char* clip : kSoundEffects) {
        Sounds s;
        s.clipName = clip;
        s.audioClip = engine::AudioClip{clip, 0};
        audio.sounds.push_back(s);
    }
}
