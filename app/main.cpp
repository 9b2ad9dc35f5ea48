// brindlemoor: the game in a desktop window, or headless from a script of commands.
#include <cxxopts.hpp>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "app/Window.h"
#include "scene/HeadlessDriver.h"

// Turns the command line into one of two option structs and hands it to the matching runner, whose
// result becomes the exit code. Parsing, help and the checks both modes share come first; then
// --headless fills a DriverOptions for RunHeadlessDriver, and without it a WindowOptions goes to
// RunWindow. Bad usage ends with 2 and a message on stderr before either runner starts. Options of
// the other mode are parsed but not read: --frames has no effect with --headless, nor --script
// without it.
int main(int argc, char** argv) {
    cxxopts::Options cli("brindlemoor", "An idle game about opening chests.");
    // clang-format off
    cli.add_options()
        ("data-dir", "Folder of the save file and preferences", cxxopts::value<std::string>())
        ("size", "Size of the game's screen, WxH (the window opens 540x960 on a phone layout, 1280x720 on "
                 "the desktop one; headless, a phone is 1080x1920)",
         cxxopts::value<std::string>())
        ("frames", "Stop after this many frames", cxxopts::value<int>())
        ("screenshot", "Save the last frame as a PNG file", cxxopts::value<std::string>())
        ("device-model", "The device model the game reports", cxxopts::value<std::string>())
        ("desktop", "The desktop layout instead of the phone one")
        ("headless", "No window: run the commands of --script")
        ("script", "Command file of a headless run", cxxopts::value<std::string>())
        ("frame-time", "Seconds of every frame of a headless run", cxxopts::value<float>()->default_value("0.0166666675"))
        ("seed", "Seed of the random generator", cxxopts::value<std::uint32_t>())
        ("h,help", "Show these options");
    // clang-format on

    cxxopts::ParseResult args;
    try {
        args = cli.parse(argc, argv);
        // cxxopts collects stray positional arguments instead of throwing, so the first one is
        // thrown here to share the message and exit code of a real parse error.
        if (!args.unmatched().empty())
            throw cxxopts::exceptions::exception("unexpected argument '" + args.unmatched()[0] + "'");
    } catch (const cxxopts::exceptions::exception& e) {
        std::cerr << "brindlemoor: " << e.what() << "\n"
                  << "Try 'brindlemoor --help'.\n";
        return 2;
    }
    if (args.count("help")) {
        std::cout << cli.help() << std::endl;
        return 0;
    }

    // Stays empty without --seed, so that an explicit --seed 0 can be told from no seed at all.
    std::optional<std::uint32_t> seed;
    if (args.count("seed")) seed = args["seed"].as<std::uint32_t>();

    // An empty dataDir means the default folder, so an empty value, as from an unset shell
    // variable, would otherwise quietly run on the default save.
    if (args.count("data-dir") && args["data-dir"].as<std::string>().empty()) {
        std::cerr << "brindlemoor: --data-dir needs a folder\n";
        return 2;
    }

    // --size for the window and headless runs alike; false, with a message, when it is no size.
    const auto readSize = [&](const char* example, int& width, int& height) {
        // Without --size both sides keep what the caller's struct held; for the window that is 0,
        // the layout's default.
        if (!args.count("size")) return true;
        const std::string text = args["size"].as<std::string>();
        if (app::ParseSize(text, width, height)) return true;
        std::cerr << "brindlemoor: --size takes WxH, each side 1 to " << kLargestScreenSide
                  << " pixels, such as " << example << " (not \"" << text << "\")\n";
        return false;
    };

    if (args.count("headless")) {
        DriverOptions driver;
        if (!args.count("script")) {
            std::cerr << "brindlemoor: --headless needs --script FILE\n";
            return 2;
        }
        driver.scriptPath = args["script"].as<std::string>();
        if (args.count("data-dir")) driver.dataDir = args["data-dir"].as<std::string>();
        driver.desktop = args.count("desktop") > 0;
        driver.frameTime = args["frame-time"].as<float>();
        // The negated test also refuses NaN, for which both frameTime <= 0 and frameTime > 10
        // would be false.
        if (!(driver.frameTime > 0) || driver.frameTime > 10) {
            std::cerr << "brindlemoor: --frame-time must be above 0 and at most 10 seconds\n";
            return 2;
        }
        driver.seed = seed;
        driver.screenshot = app::SaveSceneAsPng;
        // The pictures are the window's: so is the measure of the labels' texts.
        const app::FaceMeasure measure;
        if (!measure.error().empty())
            std::cerr << "brindlemoor: the faces cannot measure the texts: " << measure.error() << "\n";
        if (args.count("device-model")) driver.deviceModel = args["device-model"].as<std::string>();
        if (!readSize("1080x1920", driver.width, driver.height)) return 2;
        return RunHeadlessDriver(driver, std::cout, std::cerr);
    }

    app::WindowOptions window;
    if (args.count("data-dir")) window.dataDir = args["data-dir"].as<std::string>();
    if (!readSize("540x960", window.width, window.height)) return 2;
    if (args.count("frames")) {
        window.frames = args["frames"].as<int>();
        // In WindowOptions 0 means run until closed, which is asked for by leaving --frames out,
        // so a typed 0 is refused like a negative count.
        if (window.frames < 1) {
            std::cerr << "brindlemoor: --frames must be at least 1\n";
            return 2;
        }
    }
    if (args.count("screenshot")) window.screenshot = args["screenshot"].as<std::string>();
    if (args.count("device-model")) window.deviceModel = args["device-model"].as<std::string>();
    window.desktop = args.count("desktop") > 0;
    window.seed = seed;
    // A measurement for developers: the start-up's steps and the frames drawn, on stderr.
    window.startUpTimes = std::getenv("BRINDLE_TIMINGS") != nullptr;
    return app::RunWindow(window);
}
