// The real window under a virtual X display: a run nobody clicks in saves its last frame, then a
// player clicks the chest of a second run, read back from the display. The picture shows the
// chest, and the clicks show on the chest's health bar. Each step waits for what the window shows,
// never for a time or a number of frames, so a slow machine only makes it take longer.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Window.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Ui.h"
#include "persistence/DataPersistenceManager.h"
#include "persistence/SaveText.h"
#include "tests/support/VirtualDisplay.h"

// Last: X's headers define words such as None and Status as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testsupport::OnPath;
using testsupport::Spawn;
using testsupport::VirtualDisplay;

// The exit code, or -1 when it had to be killed after `limit`.
int Wait(pid_t pid, std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(50ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

struct Box {
    int x = 0, y = 0, w = 0, h = 0;  // window pixels, top left origin
};

// Where an object of the game's scene is in a window of `height` pixels.
Box ScreenBox(const engine::Object& o, int height) {
    auto corners = o.rect().WorldCorners();
    if (!o.GetComponentInParent<engine::Canvas>())
        if (auto* camera = engine::Camera::main())
            for (auto& c : corners) c = camera->WorldToScreenPoint(c);
    const float x0 = std::min(corners[0].x, corners[2].x), x1 = std::max(corners[0].x, corners[2].x);
    const float y0 = std::min(corners[0].y, corners[2].y), y1 = std::max(corners[0].y, corners[2].y);
    return {static_cast<int>(x0), static_cast<int>(height - y1), static_cast<int>(x1 - x0),
            static_cast<int>(y1 - y0)};
}

struct Layout {
    bool desktop = false;
    int width = 0, height = 0;
    Box chest, healthBar;
};

// The chest and its health bar where the window will show them, from the same scene headless.
Layout FindLayout() {
    Layout layout;
    auto scene = app::BuildWindowScene(layout.desktop);
    layout.width = layout.desktop ? 1280 : 540;
    layout.height = layout.desktop ? 720 : 960;
    engine::Screen::SetResolution(layout.width, layout.height, false);
    for (auto* canvas : scene->FindComponents<engine::Canvas>()) canvas->FitToScreen();
    for (auto* button : scene->FindComponents<engine::Button>()) {
        const auto names = button->onClick.HandlerNames();
        if (std::find(names.begin(), names.end(), "HealthBar.DealDamage") != names.end())
            layout.chest = ScreenBox(button->gameObject(), layout.height);
    }
    if (auto* text = scene->FindIncludingInactive("chest1HealtchText"))
        if (auto* bar =
                text->parent() ? text->parent()->GetComponentInChildren<engine::Slider>(true) : nullptr)
            layout.healthBar = ScreenBox(bar->gameObject(), layout.height);
    return layout;
}

// A picture of the window, or of a part of it: `left` and `top` are where it stands in the
// window, and At takes window pixels.
struct Picture {
    SDL_Surface* surface = nullptr;
    int left = 0, top = 0;
    Picture() = default;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture() { Reset(nullptr); }
    void Reset(SDL_Surface* s) {
        if (surface) SDL_FreeSurface(surface);
        surface = s;
    }
    SDL_Color At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + (y - top) * surface->pitch;
        const Uint8* p = row + (x - left) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

bool Load(const std::string& path, Picture& picture) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    picture.Reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(loaded);
    return picture.surface != nullptr;
}

int Distance(SDL_Color a, SDL_Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Shares of the box's pixels far from `reference`, and that differ between two pictures.
double ShareFar(const Picture& p, const Box& box, SDL_Color reference) {
    int far = 0, all = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x, ++all) far += Distance(p.At(x, y), reference) > 60;
    return all ? static_cast<double>(far) / all : 0;
}
int Differing(const Picture& a, const Picture& b, const Box& box) {
    int n = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) n += Distance(a.At(x, y), b.At(x, y)) > 60;
    return n;
}

// A channel of an X pixel, by its mask, as 0 to 255.
Uint8 Channel(unsigned long pixel, unsigned long mask) {
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    const unsigned long top = mask >> shift;
    return static_cast<Uint8>(((pixel & mask) >> shift) * 255 / top);
}

// The picture of a window as the display holds it.
class WindowReader {
public:
    WindowReader(const std::string& display, unsigned long window)
        : x(XOpenDisplay(display.c_str())), window(window) {
        // A window not mapped yet is an error of the reading, not of the test program.
        XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    }
    WindowReader(const WindowReader&) = delete;
    WindowReader& operator=(const WindowReader&) = delete;
    ~WindowReader() {
        if (x) XCloseDisplay(x);
    }
    bool open() const { return x != nullptr; }

    // The pixels of `part` of the window; false while the display cannot give them.
    bool Read(const Box& part, Picture& picture) {
        XImage* image = XGetImage(x, window, part.x, part.y, part.w, part.h, AllPlanes, ZPixmap);
        if (!image) return false;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; s && y < part.h; ++y) {
            auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
            for (int i = 0; i < part.w; ++i) {
                const unsigned long pixel = XGetPixel(image, i, y);
                row[i * 4] = Channel(pixel, image->red_mask);
                row[i * 4 + 1] = Channel(pixel, image->green_mask);
                row[i * 4 + 2] = Channel(pixel, image->blue_mask);
                row[i * 4 + 3] = 255;
            }
        }
        XDestroyImage(image);
        picture.Reset(s);
        picture.left = part.x;
        picture.top = part.y;
        return s != nullptr;
    }

    // Reads `part` of the window until `shows` holds for it, or `limit` passes (false).
    template <class Condition>
    bool WaitFor(const Box& part, Picture& picture, std::chrono::seconds limit, Condition shows) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (Read(part, picture) && shows(picture)) return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

private:
    ::Display* x;
    unsigned long window;
};

class WindowSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
        if (!OnPath("xdotool")) GTEST_SKIP() << "xdotool is not installed (tools/setup.sh installs it)";
        ASSERT_TRUE(display.Start()) << "no virtual display could start";
        folder = fs::temp_directory_path() / ("brindle-window-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        if (!folder.empty()) fs::remove_all(folder);
    }

    // Starts the window of a returning player, whose chest no welcome screen covers; with a
    // number of `frames` it stops after them and saves the last one as NAME.png, without one it
    // runs until it is ended.
    pid_t Start(const Layout& layout, const std::string& name, int frames) {
        GameDataJSON returning;
        returning.firstTimePlayed = 1;
        fs::create_directories(folder / (name + "-data"));
        std::ofstream(folder / (name + "-data") / "brindlemoor.json") << WriteSaveText(returning);
        std::vector<std::string> args{BRINDLE_PROGRAM, "--data-dir", (folder / (name + "-data")).string(),
                                      "--size",
                                      std::to_string(layout.width) + "x" + std::to_string(layout.height)};
        if (frames > 0)
            args.insert(args.end(), {"--frames", std::to_string(frames), "--screenshot",
                                     (folder / (name + ".png")).string()});
        if (layout.desktop) args.push_back("--desktop");
        return Spawn(args, {"DISPLAY=" + display.display, "SDL_AUDIODRIVER=dummy"});
    }

    // The id of the game's window once it shows, or 0.
    unsigned long FindWindow() {
        const std::string ids = (folder / "window-id").string();
        const std::string find = "DISPLAY=" + display.display +
                                 " timeout 60 xdotool search --sync --onlyvisible --name Brindlemoor > " +
                                 ids;
        if (std::system(find.c_str()) != 0) return 0;
        unsigned long id = 0;
        std::ifstream(ids) >> id;
        return id;
    }

    bool Click(unsigned long window, int x, int y) {
        const std::string click = "DISPLAY=" + display.display + " xdotool mousemove --window " +
                                  std::to_string(window) + " " + std::to_string(x) + " " + std::to_string(y) +
                                  " click 1";
        return std::system(click.c_str()) == 0;
    }

    VirtualDisplay display;
    fs::path folder;
};

TEST_F(WindowSmoke, ClickingTheChestShowsOnItsHealthBar) {
    const Layout layout = FindLayout();
    ASSERT_GT(layout.chest.w, 10) << "the chest's button is not in the scene";
    ASSERT_GT(layout.healthBar.w, 10) << "the chest's health bar is not in the scene";
    const Box& bar = layout.healthBar;

    ASSERT_EQ(Wait(Start(layout, "untouched", 150), 120s), 0);
    Picture untouched;
    ASSERT_TRUE(Load((folder / "untouched.png").string(), untouched));
    ASSERT_EQ(untouched.surface->w, layout.width);
    ASSERT_EQ(untouched.surface->h, layout.height);

    // By its last frame the chest nobody clicked stands at full health: its bar is red.
    const auto shareRed = [&](const Picture& p) {
        int red = 0;
        for (int y = bar.y; y < bar.y + bar.h; ++y)
            for (int x = bar.x; x < bar.x + bar.w; ++x) {
                const SDL_Color c = p.At(x, y);
                red += c.r > c.g + 100 && c.r > c.b + 100;
            }
        return static_cast<double>(red) / (bar.w * bar.h);
    };
    ASSERT_GT(shareRed(untouched), 0.8) << "the untouched chest's bar is not full";

    const pid_t app = Start(layout, "clicked", 0);
    ASSERT_GT(app, 0);
    // A test that stops early ends the game too.
    struct Ender {
        pid_t app;
        bool ended = false;
        ~Ender() {
            if (ended) return;
            kill(app, SIGKILL);
            waitpid(app, nullptr, 0);
        }
    } ender{app};
    const unsigned long id = FindWindow();
    ASSERT_NE(id, 0u) << "the game's window never showed";
    WindowReader window(display.display, id);
    ASSERT_TRUE(window.open());

    // Not blank: the chest stands out from the background of the screen's corner.
    const Box whole{0, 0, layout.width, layout.height};
    const auto showsTheChest = [&](const Picture& p) {
        return ShareFar(p, layout.chest, p.At(1, layout.height - 2)) > 0.3;
    };
    Picture played;
    ASSERT_TRUE(window.WaitFor(whole, played, 120s, showsTheChest)) << "the window never showed the chest";

    // The chest takes clicks for good only once the start-up has given it its health (0.4 s of
    // game time after the first frame, however long the start-up took): until then the bar stands
    // empty, and the health set then replaces whatever a click took off. The bar is full once the
    // passive ticks, which begin with that health, have shown it: as in the run nobody clicked in.
    const int area = bar.w * bar.h;
    ASSERT_TRUE(window.WaitFor(bar, played, 120s,
                               [&](const Picture& p) { return Differing(untouched, p, bar) <= area / 200; }))
        << "the chest's bar never showed it ready: " << Differing(untouched, played, bar) << " pixels differ";

    // Each click shows on the bar before the next one goes, so no two fall in one frame.
    const int x = layout.chest.x + layout.chest.w / 2, y = layout.chest.y + layout.chest.h / 2;
    for (int i = 0; i < 6; ++i) {
        Picture before;
        ASSERT_TRUE(window.Read(bar, before));
        ASSERT_TRUE(Click(id, x, y)) << "click " << i;
        ASSERT_TRUE(
            window.WaitFor(bar, played, 60s, [&](const Picture& p) { return Differing(before, p, bar) > 0; }))
            << "click " << i << " never showed on the health bar";
    }
    // The clicks took health off the chest: its bar looks different from the untouched one.
    EXPECT_TRUE(window.WaitFor(bar, played, 60s,
                               [&](const Picture& p) { return Differing(untouched, p, bar) > area / 50; }))
        << Differing(untouched, played, bar) << " pixels of the bar differ";
    ASSERT_TRUE(window.Read(whole, played));
    EXPECT_TRUE(showsTheChest(played));
    // Kept beside the test for a person to look at.
    IMG_SavePNG(played.surface, (fs::current_path() / "WindowSmoke-clicked.png").string().c_str());

    kill(app, SIGTERM);
    ender.ended = true;
    EXPECT_EQ(Wait(app, 30s), 0);
}

TEST_F(WindowSmoke, TerminatingTheWindowEndsTheGameInOrder) {
    bool desktop = false;
    const bool keepsTimeStamp =
        app::BuildWindowScene(desktop)->FindComponent<DataPersistenceManager>(true) != nullptr;
    const auto data = folder / "terminated-data";
    const pid_t app = Spawn({BRINDLE_PROGRAM, "--data-dir", data.string()},
                            {"DISPLAY=" + display.display, "SDL_AUDIODRIVER=dummy"});
    ASSERT_GT(app, 0);
    const std::string find = "DISPLAY=" + display.display +
                             " timeout 30 xdotool search --sync --onlyvisible --name Brindlemoor > /dev/null";
    ASSERT_EQ(std::system(find.c_str()), 0);
    std::this_thread::sleep_for(500ms);
    kill(app, SIGTERM);
    EXPECT_EQ(Wait(app, 30s), 0) << "a terminated game closes as if its window were closed";
    if (keepsTimeStamp) {
        // The quit hook stores the time for the offline earnings.
        std::ifstream prefs(data / "prefs.json");
        const std::string text((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("OfflineProgress"), std::string::npos) << text;
    }
}

TEST_F(WindowSmoke, BadOptionsAreRefusedClearly) {
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--size", "big"},
                                                {"--frames", "0"},
                                                {"--no-such-option"},
                                                {"--headless"},
                                                {"--data-dir", ""},
                                                {"--headless", "--data-dir", "", "--script", "/dev/null"},
                                                {"--headless", "--script", "/tmp"}}) {
        std::vector<std::string> args{BRINDLE_PROGRAM};
        args.insert(args.end(), bad.begin(), bad.end());
        const pid_t app = Spawn(args, {"DISPLAY=" + display.display, "SDL_AUDIODRIVER=dummy"});
        ASSERT_GT(app, 0);
        EXPECT_EQ(Wait(app, 30s), 2) << bad[0];
    }
}

// The program run headless, no display needed: its exit code, and what it wrote on stderr.
struct HeadlessRun {
    int exitCode = -1;
    std::string err;
};
HeadlessRun RunHeadless(const std::vector<std::string>& options, const fs::path& folder) {
    std::string command = std::string("'") + BRINDLE_PROGRAM + "' --headless";
    for (const std::string& o : options) command += " '" + o + "'";
    const fs::path errFile = folder / "stderr.txt";
    command += " > /dev/null 2> '" + errFile.string() + "'";
    const int status = std::system(command.c_str());
    HeadlessRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

// --size opens a headless run on a screen of that size (a fold phone opened, here), and a size
// that is none is refused with a message that names it, before any game starts.
TEST(HeadlessSize, OpensTheSizeGivenAndRefusesOneThatIsNoSize) {
    const fs::path folder = fs::temp_directory_path() / ("brindle-headless-size-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    struct Removed {
        fs::path folder;
        ~Removed() { fs::remove_all(folder); }
    } removed{folder};
    const fs::path script = folder / "shot.txt";
    std::ofstream(script) << "frames 2\nscreenshot " << (folder / "fold.png").string() << "\nquit\n";

    const HeadlessRun fold = RunHeadless({"--data-dir", (folder / "data").string(), "--device-model",
                                          "SM-F916B", "--size", "1768x2208", "--script", script.string()},
                                         folder);
    ASSERT_EQ(fold.exitCode, 0) << fold.err;
    SDL_Surface* shot = IMG_Load((folder / "fold.png").string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 1768);
    EXPECT_EQ(shot->h, 2208);
    SDL_FreeSurface(shot);

    for (const char* bad : {"big", "1768", "1768x", "x2208", "0x2208", "1768x-5", "1768x2208x3", "16385x2208",
                            " 1768x2208", "1768 x 2208"}) {
        const HeadlessRun run = RunHeadless(
            {"--data-dir", (folder / "data").string(), "--size", bad, "--script", script.string()}, folder);
        EXPECT_EQ(run.exitCode, 2) << bad;
        EXPECT_EQ(run.err, std::string("brindlemoor: --size takes WxH, each side 1 to 16384 pixels, such as "
                                       "1080x1920 (not \"") +
                               bad + "\")\n");
    }
}

}  // namespace
