// engine/Screen.h — the game's screen: its size and mode, the resolutions it offers, the device
// model text, opening the game's web pages, and the request to quit.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class FullScreenMode { Windowed, ExclusiveFullScreen };

struct Resolution {
    int width = 0;
    int height = 0;
    friend bool operator==(const Resolution&, const Resolution&) = default;
};

class Screen {
public:
    Screen() = delete;

    static int width();
    static int height();
    static FullScreenMode fullScreenMode();
    static bool fullScreen() { return fullScreenMode() == FullScreenMode::ExclusiveFullScreen; }
    static void SetFullScreenMode(FullScreenMode mode);
    // Size and mode together; a size below 1 pixel is refused with an error in the log.
    static void SetResolution(int width, int height, FullScreenMode mode);
    static void SetResolution(int width, int height, bool fullScreen) {
        SetResolution(width, height,
                      fullScreen ? FullScreenMode::ExclusiveFullScreen : FullScreenMode::Windowed);
    }

    // The sizes the display offers (the window fills them in; headless a fixed list).
    static const std::vector<Resolution>& resolutions();
    static void SetResolutions(std::vector<Resolution> list);

    // The window follows size and mode changes through this hook.
    using ModeListener = std::function<void(int width, int height, FullScreenMode mode)>;
    static void SetModeListener(ModeListener listener);

    // The device's model text; a setting of the run (the window's --device-model).
    static const std::string& deviceModel();
    static void SetDeviceModel(std::string model);

    // Web pages: only the addresses the game lists in its settings may be opened; any other is
    // refused with an error in the log. Headless, an opened address is only recorded; the window
    // installs the desktop opener (DesktopOpenUrl).
    static void AllowUrl(std::string url);
    static bool OpenURL(std::string_view url);
    static const std::vector<std::string>& openedUrls();
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);

    // The quit request (the quit button); the frame loop and the window stop when they see it.
    static void Quit();
    static bool quitRequested();

    // Back to the start-up state (tests).
    static void Reset();
};

// Hands `url` to the desktop's opener (xdg-open) as a single argument, with no shell between;
// false when it cannot be started.
bool DesktopOpenUrl(const std::string& url);

}  // namespace engine
