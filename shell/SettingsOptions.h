// shell/SettingsOptions.h — the settings screen: window size and mode, the spawn sound switch and
// the three web pages of the game's community.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Screen.h"

namespace engine {
class Dropdown;
class Object;
}  // namespace engine

// The window sizes the settings offer, in the dropdown's order; 1280 x 720 is the default.
inline constexpr std::array<engine::Resolution, 16> kResolutions{{{800, 600},
                                                                  {1024, 768},
                                                                  {1280, 720},
                                                                  {1280, 800},
                                                                  {1280, 1024},
                                                                  {1366, 768},
                                                                  {1600, 900},
                                                                  {1920, 1080},
                                                                  {1920, 1200},
                                                                  {2560, 1440},
                                                                  {2560, 1600},
                                                                  {2560, 1080},
                                                                  {3440, 1440},
                                                                  {3840, 1440},
                                                                  {3840, 2160},
                                                                  {3840, 2400}}};
inline constexpr int kDefaultResolutionIndex = 2;

class SettingsOptions : public engine::Component {
public:
    // 1: the spawn sounds of mini and mimic chests play even while all sound is off.
    static inline int miniChestSound = 0;

    // The dropdown's handler; ignored during the first 0.2 s, while the stored size is applied.
    void SetResolution(int resolutionIndex);
    void SetFullSCreen();
    void SetWindowed();
    void MiniChestSoundOn();
    void MiniChestSoundoff();
    void DiscordLick();
    void SteamLink();
    void twitterLick();

    // The option text of a size: "1280 x 720".
    static std::string OptionText(const engine::Resolution& size);

    engine::Dropdown* resolutionDropdown = nullptr;
    std::vector<engine::Resolution> resolutions;
    int saveHeight = 0;
    int saveWidth = 0;
    int saveFullsScreen = 0;
    bool skipResolutionChange = false;
    int resolutionIndexSave = kDefaultResolutionIndex;
    engine::Object* miniChestSoundOn = nullptr;
    engine::Object* miniChestSoundOff = nullptr;

    // The addresses of the three pages, settings of the build.
    std::string discordUrl;
    std::string steamUrl;
    std::string twitterUrl;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Sequence endResolutionSkip();
    void ShowMiniChestSound(bool on);
};
