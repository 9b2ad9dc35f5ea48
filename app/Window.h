// The desktop window: the game's scene shown in an SDL window, played with mouse, touch and keys.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Scene;
}

namespace app {

struct WindowOptions {
    std::string dataDir;  // empty: the default data folder
    int width = 0;        // the game's screen in pixels; 0: a default for the layout
    int height = 0;
    int frames = 0;          // stop after this many frames; 0: run until closed
    std::string screenshot;  // PNG of the last frame, when set
    std::string deviceModel;
    bool desktop = false;  // the desktop layout instead of the phone one
    std::optional<std::uint32_t> seed;
    bool startUpTimes = false;  // tell on stderr how long each step of the start-up took
};

// "WxH" with both sides from 1 to kLargestScreenSide (16384).
bool ParseSize(std::string_view text, int& width, int& height);

// The game's scene for the window: the phone layout unless `desktop`; a scene without the phone
// layout component (not built yet) falls back to the desktop one and sets `desktop`.
std::unique_ptr<engine::Scene> BuildWindowScene(bool& desktop);

// Draws the scene as the window would on a screen of the current resolution and saves it as a
// PNG, with no window (the headless driver's `screenshot`). Returns an error text, empty on success.
std::string SaveSceneAsPng(const engine::Scene& scene, const std::string& path);

// While it stands, labels measure their texts with the window's faces, as the window has them
// measured (a frame whose lines take the rows their measured texts break into is then laid out
// as the window lays it out), instead of with the headless stand-in, which comes back when it goes.
// For a run with no window whose pictures are drawn by the window's renderer.
class FaceMeasure {
public:
    FaceMeasure();
    ~FaceMeasure();
    FaceMeasure(const FaceMeasure&) = delete;
    FaceMeasure& operator=(const FaceMeasure&) = delete;
    // Why the faces could not be opened (labels keep the stand-in then), or empty.
    const std::string& error() const { return failure; }

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
    std::string failure;
};

// Opens the window and runs the game until it is closed, quits, or has run `frames` frames.
// Returns the process exit code; failures are explained on stderr.
int RunWindow(const WindowOptions& options);

}  // namespace app
