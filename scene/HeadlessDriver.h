// scene/HeadlessDriver.h — runs the game with no window from a script of commands, one a line,
// printing one result line per query. Used by `brindlemoor --headless` and by the end-to-end tests.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace engine {
class Scene;
}
struct GameSceneOptions;

// The longest side of a screen a run takes (the window's `--size` takes no more either).
inline constexpr int kLargestScreenSide = 16384;

struct DriverOptions {
    std::string scriptPath;          // the command file
    std::string dataDir;             // the data folder (saves, prefs); empty keeps the default
    bool desktop = false;            // the desktop scene, as in the window
    float frameTime = 1.0f / 60.0f;  // the fixed time of every frame, in seconds
    std::optional<uint32_t> seed;    // the random generator's seed, before start-up
    std::string deviceModel;         // the device model the game reports; empty keeps the default
    int width = 0, height = 0;       // the screen's size; 0x0 keeps the window's default for the layout
    // Draws the scene into a PNG file (the program's renderer); returns an error text, empty when
    // saved. Without it the `screenshot` command is refused.
    std::function<std::string(const engine::Scene&, const std::string&)> screenshot;
};

// Builds the game scene, runs start-up and then the script. Returns 0 when every command ran,
// non-zero (with a clear message on err) on a bad command, an unknown object or field, or a
// script that cannot be read.
int RunHeadlessDriver(const DriverOptions& options, std::ostream& out, std::ostream& err);

// The same driver over a scene built by the caller (tests use small scenes). `build` declares the
// scene's objects; start-up runs after it. The script is read from `script`.
int RunDriverScript(const DriverOptions& options, const std::function<void(engine::Scene&)>& build,
                    std::istream& script, std::ostream& out, std::ostream& err);
