// tests/engine/Screen_test.cpp — screen size and mode, the device model, the game's web pages
// and the quit request.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/Log.h"
#include "engine/Screen.h"

using engine::FullScreenMode;
using engine::Screen;

namespace {

// Exercises the window settings, the quit flag and the opening of web pages, all held as static
// state in Screen and shared by the tests. Those that use this state therefore begin with Reset.
// Listeners and openers set by a test record what Screen passes on, and a LogCapture collects the
// errors of refused calls. The last test goes through the real desktop opener, with a script
// standing in for the system's command.
TEST(Screen, ResolutionAndModeReachTheWindow) {
    Screen::Reset();
    std::vector<std::string> seen;
    Screen::SetModeListener([&](int w, int h, FullScreenMode m) {
        seen.push_back(std::to_string(w) + "x" + std::to_string(h) +
                       (m == FullScreenMode::Windowed ? " window" : " full"));
    });
    Screen::SetResolution(1920, 1080, true);
    // A change of mode alone is reported with the current size, and the next line changes the size
    // while handing the current mode back.
    Screen::SetFullScreenMode(FullScreenMode::Windowed);
    Screen::SetResolution(2560, 1080, Screen::fullScreen());
    engine::LogCapture logs;
    // A refused size must neither reach the listener nor replace the stored one, so width stays
    // 2560.
    Screen::SetResolution(0, 720, false);  // refused
    EXPECT_EQ(seen, (std::vector<std::string>{"1920x1080 full", "1920x1080 window", "2560x1080 window"}));
    EXPECT_EQ(Screen::width(), 2560);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(logs.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"Screen resolution refused: 0 x 720"});
}

TEST(Screen, DeviceModelAndQuitAreSettingsOfTheRun) {
    Screen::Reset();
    EXPECT_EQ(Screen::deviceModel(), "");
    Screen::SetDeviceModel("samsung SM-F916B");
    EXPECT_EQ(Screen::deviceModel(), "samsung SM-F916B");
    EXPECT_FALSE(Screen::quitRequested());
    Screen::Quit();
    EXPECT_TRUE(Screen::quitRequested());
}

TEST(Screen, OpensOnlyTheGamesOwnAddresses) {
    Screen::Reset();
    std::vector<std::string> handed;
    Screen::SetUrlOpener([&](const std::string& url) {
        handed.push_back(url);
        return true;
    });
    Screen::AllowUrl("https://example.org/community");
    engine::LogCapture logs;
    EXPECT_TRUE(Screen::OpenURL("https://example.org/community"));
    // Beginning with an allowed address is not enough for a page to be opened.
    EXPECT_FALSE(Screen::OpenURL("https://example.org/community/../elsewhere"));
    EXPECT_FALSE(Screen::OpenURL("file:///etc/passwd"));
    EXPECT_EQ(handed, std::vector<std::string>{"https://example.org/community"});
    EXPECT_EQ(Screen::openedUrls(), handed);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error,
                              "Web page refused, not one of the game's addresses: file:///etc/passwd"));
}

// The desktop opener gets the address as one argument: characters a shell would act on stay text.
TEST(Screen, TheDesktopOpenerTakesTheAddressAsOneArgumentWithoutAShell) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("opener-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto record = dir / "args";
    const auto marker = dir / "marker";
    {
        std::ofstream script(dir / "xdg-open");
        // The script writes one line per argument, so an address split into several would show as
        // extra lines.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << record.string()
               << "'; done\n";
    }
    chmod((dir / "xdg-open").c_str(), 0755);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // Our directory goes first in the search path, so this xdg-open is found before an installed
    // one.
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

    // A shell would end the command at the semicolon and run touch, which would create the marker
    // file.
    const std::string url = "https://example.org/a?b=1;touch " + marker.string() + " $(id)&c=`x`";
    ASSERT_TRUE(engine::DesktopOpenUrl(url));
    // The script may still be running when the opener returns. The loop waits up to 200 * 10 ms =
    // 2 s for the file, and the pause after it gives the script time to finish writing.
    for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    setenv("PATH", oldPath.c_str(), 1);

    std::ifstream in(record);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), url + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
    std::filesystem::remove_all(dir);
}

}  // namespace
