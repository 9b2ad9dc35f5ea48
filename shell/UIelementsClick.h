// shell/UIelementsClick.h — the desktop panels: the side bars and their tabs, the settings panel,
// the unique drops panel, the reset dialog, the mimic chest switch and the quit button; and
// MenuManager, a switch among up to nine screens.
#pragma once
#include <array>

#include "engine/Component.h"

namespace engine {
class Graphic;
class Object;
}  // namespace engine

class AudioManager;

class UIelementsClick : public engine::Component {
public:
    // True while a full-screen panel is open: the chest then keeps the system pointer.
    static inline bool hideCursors = false;
    // 1 while the player has switched mimic chests off (kept as "MimicChest").
    static inline int turnOfMimicChest = 0;

    // Left side bar.
    void OpenRareDrops();
    void OpenConsumables();
    void OpenPrestigeBar();
    void setTreasureFalse();
    void leftBarOpenAndExt();
    // Right side bar.
    void OpenCursorsUpgrades();
    void OpenSpecialUpgrades();
    void rightBarOpenExit();
    // Settings panel.
    void OpenSettings();
    void ExitSettings();
    void OpenGeneralSettings();
    void OpenInfoSettings();
    // Unique drops panel.
    void OpenUniqueDrops();
    void ExitUniqueDrops();
    // Reset dialog.
    void WishToResetButton();
    void DoNotReset();
    void YesReset();
    // Mimic chest switch.
    void TurnOffMimicChest();
    void TurnOnMimiChest();
    void ExitGame();

    // A tab image and its graphic children at the given opacity, colour kept.
    static void SetAlpha(engine::Graphic* graphic, float alpha);
    static void SetAlphaSpecialUpgrades(engine::Graphic* graphic, float alpha) { SetAlpha(graphic, alpha); }
    static void SetAlphaGemBAr(engine::Graphic* graphic, float alpha) { SetAlpha(graphic, alpha); }
    static void SetAlphaConumableBar(engine::Graphic* graphic, float alpha) { SetAlpha(graphic, alpha); }

    float alphaValue = 0.5f;
    float alphaValueFull = 1;

    engine::Object* rareDropsBar = nullptr;
    engine::Object* consumablesBar = nullptr;
    engine::Object* prestigeBar = nullptr;
    engine::Graphic* itemsBar = nullptr;
    engine::Graphic* conumableBar = nullptr;
    engine::Graphic* prestigeBarLeft = nullptr;
    engine::Object* prestigeExl = nullptr;

    engine::Object* cursorUpgradesBar = nullptr;
    engine::Object* specialUpgradesBar = nullptr;
    engine::Graphic* cursorBar = nullptr;
    engine::Graphic* specialBar = nullptr;
    engine::Object* cursorExlemationmark = nullptr;
    engine::Object* shopExlemationmar = nullptr;

    engine::Object* leftBars = nullptr;
    engine::Object* rightBars = nullptr;

    engine::Object* settingsBar = nullptr;
    engine::Object* generalSettings = nullptr;
    engine::Object* infoSettings = nullptr;
    engine::Graphic* generalTab = nullptr;
    engine::Graphic* infoTab = nullptr;
    engine::Object* statsBar = nullptr;
    engine::Object* uniqueDropsBar = nullptr;

    engine::Object* wishToResetBar = nullptr;
    engine::Object* resetBlock = nullptr;

    engine::Object* offButton = nullptr;
    engine::Object* OnButton = nullptr;
    engine::Object* mimicTurnedOffText = nullptr;

    AudioManager* audioManager = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    void Click(const char* clip);
    void ToggleSettings();
    void ShowMimicSwitch(bool off);
};

class MenuManager : public engine::Component {
public:
    void ShowScreen(int screenNo);
    void Back();
    void DisableAll();

    // screen1 ... screen9; 1 to 6 replace one another, 7 to 9 lie over them.
    std::array<engine::Object*, 9> screens{};

private:
    engine::Sequence waitForSoundToPlay(engine::Object* screen);
};
