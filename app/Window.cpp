// The window's frame loop. Index: [setup] options, layout and the scene, [input] SDL events to
// the engine's input, [loop] pacing, drawing, screenshots and an orderly quit.
#include "app/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <exception>
#include <iostream>
#include <memory>

#include "app/Fonts.h"
#include "app/KeptScreen.h"
#include "app/SceneRenderer.h"
#include "app/SdlAudio.h"
#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Storage.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "scene/GameScene.h"
#include "scene/HeadlessDriver.h"
#include "shell/PlaceMobileButtons.h"

namespace app {

bool ParseSize(std::string_view text, int& width, int& height) {
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    const auto a = text.substr(0, x), b = text.substr(x + 1);
    const auto ra = std::from_chars(a.data(), a.data() + a.size(), w);
    const auto rb = std::from_chars(b.data(), b.data() + b.size(), h);
    if (ra.ec != std::errc() || ra.ptr != a.data() + a.size() || rb.ec != std::errc() ||
        rb.ptr != b.data() + b.size())
        return false;
    if (w < 1 || h < 1 || w > kLargestScreenSide || h > kLargestScreenSide) return false;
    width = w, height = h;
    return true;
}

// The scene, in the phone layout unless asked otherwise. A scene that has no phone layout
// component (it is not built yet) shows the desktop layout instead.
std::unique_ptr<engine::Scene> BuildWindowScene(bool& desktop) {
    auto scene = std::make_unique<engine::Scene>();
    BuildGameScene(*scene, GameSceneOptions{desktop});
    if (!desktop && scene->FindComponent<PlaceMobileButtons>(true) == nullptr) {
        engine::LogInfo("The phone layout is not part of the game yet: showing the desktop layout");
        scene.reset();
        desktop = true;
        scene = std::make_unique<engine::Scene>();
        BuildGameScene(*scene, GameSceneOptions{true});
    }
    return scene;
}

namespace {

// [setup]
constexpr int kPhoneWidth = 540, kPhoneHeight = 960;
constexpr int kDesktopWidth = 1280, kDesktopHeight = 720;
constexpr SDL_Color kBackground{22, 26, 38, 255};

// With `on`, how long each step of the start-up took, in wall time, the process's CPU time (all
// its threads: the music being made, GL's own) and the main thread's, told apart into the game's
// own work and the display's (SDL, the window system, the GL driver). Wall time moves with the
// machine's load; the main thread's time is what stands between the player and the first frame.
class StartUpClock {
public:
    explicit StartUpClock(bool on) : on(on) {
        if (!on) return;
        // What the process spent before: loading its libraries, static set-up.
        steps.push_back({"before the game's code (libraries loading)", false, 0,
                         Cpu(CLOCK_PROCESS_CPUTIME_ID), Cpu(CLOCK_THREAD_CPUTIME_ID)});
        last = {nullptr, false, Wall(), Cpu(CLOCK_PROCESS_CPUTIME_ID), Cpu(CLOCK_THREAD_CPUTIME_ID)};
    }
    void Step(const char* what, bool ours) {
        if (!on) return;
        const Entry now{what, ours, Wall(), Cpu(CLOCK_PROCESS_CPUTIME_ID), Cpu(CLOCK_THREAD_CPUTIME_ID)};
        steps.push_back({what, ours, now.wall - last.wall, now.cpu - last.cpu, now.thread - last.thread});
        last = now;
    }
    void Print() const {
        if (!on) return;
        Entry ours{"the game's own", true, 0, 0, 0}, theirs{"the display's", false, 0, 0, 0};
        std::fprintf(stderr,
                     "start-up to the first frame presented (ms: wall, process CPU, main thread CPU):\n");
        for (const auto& s : steps) {
            std::fprintf(stderr, "  %-58s %-7s %7.1f %7.1f %7.1f\n", s.what, s.ours ? "game" : "display",
                         s.wall * 1e3, s.cpu * 1e3, s.thread * 1e3);
            Entry& sum = s.ours ? ours : theirs;
            sum.wall += s.wall, sum.cpu += s.cpu, sum.thread += s.thread;
        }
        for (const Entry* sum : {&ours, &theirs})
            std::fprintf(stderr, "  %-66s %7.1f %7.1f %7.1f\n", sum->what, sum->wall * 1e3, sum->cpu * 1e3,
                         sum->thread * 1e3);
    }

private:
    struct Entry {
        const char* what;
        bool ours;
        double wall, cpu, thread;
    };
    static double Wall() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    static double Cpu(clockid_t clock) {
        timespec t{};
        clock_gettime(clock, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    bool on;
    std::vector<Entry> steps;
    Entry last{};
};

// Draws the scene in the frame's drawing pass, after the components' own drawing, into the kept
// picture, and puts that in the window's buffer. A frame that would show just what is on screen
// already draws and presents nothing: an idle window costs next to no time.
class WindowDrawing : public engine::FrameSystem {
public:
    WindowDrawing(SceneRenderer& drawer, KeptScreen& screen, engine::Scene& scene, StartUpClock& clock)
        : drawer(drawer), screen(screen), scene(scene), clock(clock) {}

    void Draw() override {
        if (first) clock.Step("the first frame's logic", true);
        screen.Record(scene, engine::Screen::width(), engine::Screen::height(), engine::Gui::drawCalls());
        if (first) clock.Step("the first pass written down", true);
        drew = present || drawer.Changed();
        if (!drew) return;
        present = false;
        screen.Show();
        if (first) clock.Step("the first pass drawn (every picture painted)", true);
        first = false;
        if (screen.drewChangesOnly()) ++partlyDrawn;
    }

    // The next frame shows its picture again (the window was uncovered, resized, lost its
    // picture, or is read back).
    void PresentNext() { present = true; }
    // Whether the last drawing pass drew (and so has something to present).
    bool drewLastFrame() const { return drew; }
    // Frames drawn only where they changed, so far.
    long drawnPartly() const { return partlyDrawn; }

private:
    SceneRenderer& drawer;
    KeptScreen& screen;
    engine::Scene& scene;
    StartUpClock& clock;
    bool present = true;
    bool drew = false;
    bool first = true;
    long partlyDrawn = 0;
};

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    // Read the whole output, letterbox included, whatever the logical size says.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer, &lw, &lh);
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    const bool read =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    SDL_RenderSetLogicalSize(renderer, lw, lh);
    const bool saved = read && IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    return saved;
}

// [input]
// The pointer as the engine counts it: screen pixels from the lower left.
void FeedPointer(float logicalX, float logicalY) {
    engine::Input::FeedPointerMove(logicalX, static_cast<float>(engine::Screen::height()) - logicalY);
}

void FeedFinger(SDL_Window* window, SDL_Renderer* renderer, const SDL_TouchFingerEvent& finger) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    float lx = 0, ly = 0;
    SDL_RenderWindowToLogical(renderer, static_cast<int>(finger.x * ww), static_cast<int>(finger.y * wh), &lx,
                              &ly);
    FeedPointer(lx, ly);
}

class PointerLook {
public:
    ~PointerLook() {
        if (cursor) SDL_FreeCursor(cursor);
    }
    // Follows the engine's system pointer: shown or hidden, default or a picture of ours.
    void Apply() {
        SDL_ShowCursor(engine::Cursor::visible() ? SDL_ENABLE : SDL_DISABLE);
        if (engine::Cursor::changeCount() == seen) return;
        seen = engine::Cursor::changeCount();
        SDL_Cursor* next = nullptr;
        if (!engine::Cursor::isDefault()) {
            const auto& texture = engine::Cursor::texture();
            const int w = std::clamp(static_cast<int>(texture.width > 0 ? texture.width : 32), 8, 128);
            const int h = std::clamp(static_cast<int>(texture.height > 0 ? texture.height : 32), 8, 128);
            SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            if (SDL_Renderer* painter = picture ? SDL_CreateSoftwareRenderer(picture) : nullptr) {
                SDL_SetRenderDrawColor(painter, 0, 0, 0, 0);
                SDL_RenderClear(painter);
                {
                    SpriteArt art(painter);
                    SpriteDraw draw;
                    draw.sprite = texture.name;
                    draw.box = {0, 0, static_cast<float>(w), static_cast<float>(h)};
                    art.Draw(draw, 1);
                }
                SDL_RenderPresent(painter);
                SDL_DestroyRenderer(painter);
                const auto hot = engine::Cursor::hotspot();
                next = SDL_CreateColorCursor(picture, std::clamp(static_cast<int>(hot.x), 0, w - 1),
                                             std::clamp(static_cast<int>(hot.y), 0, h - 1));
            }
            if (picture) SDL_FreeSurface(picture);
        }
        SDL_SetCursor(next ? next : SDL_GetDefaultCursor());
        if (cursor) SDL_FreeCursor(cursor);
        cursor = next;
    }

private:
    SDL_Cursor* cursor = nullptr;
    std::uint64_t seen = ~std::uint64_t{0};
};

}  // namespace

std::string SaveSceneAsPng(const engine::Scene& scene, const std::string& path) {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    if (w <= 0 || h <= 0) return "the screen has no size";
    FontLibrary fonts;
    std::string error;
    if (!fonts.Open(error)) return error;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return SDL_GetError();
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    {
        SceneRenderer drawer(renderer, fonts);
        SDL_SetRenderDrawColor(renderer, 22, 26, 38, 255);
        SDL_RenderClear(renderer);
        drawer.Draw(scene, w, h, 1);
        drawer.DrawGui(engine::Gui::drawCalls(), 1);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return saved ? "" : "the picture cannot be written to " + path + ": " + error;
}

struct FaceMeasure::Parts {
    FontLibrary fonts;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SceneRenderer> drawer;
    ~Parts() {
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

FaceMeasure::FaceMeasure() : parts(std::make_unique<Parts>()) {
    if (!parts->fonts.Open(failure)) return;
    parts->surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    parts->renderer = parts->surface ? SDL_CreateSoftwareRenderer(parts->surface) : nullptr;
    if (!parts->renderer) {
        failure = SDL_GetError();
        return;
    }
    parts->drawer = std::make_unique<SceneRenderer>(parts->renderer, parts->fonts);
    engine::Label::SetMeasurer(
        [drawer = parts->drawer.get()](const engine::Label& label, std::string_view visible) {
            return drawer->MeasureLabel(label, visible);
        });
}

FaceMeasure::~FaceMeasure() {
    if (parts->drawer) engine::Label::SetMeasurer(nullptr);
}

int RunWindow(const WindowOptions& options) {
    StartUpClock clock(options.startUpTimes);
    // A save on a slow disk must not hold up a frame; quitting waits for it.
    engine::Storage::SetBackgroundWrites(true);
    struct EndBackgroundWrites {
        ~EndBackgroundWrites() { engine::Storage::SetBackgroundWrites(false); }
    } endBackgroundWrites;
    if (!options.dataDir.empty()) {
        const auto folder = engine::Storage::SetDataFolder(options.dataDir);
        if (!folder.ok) {
            std::cerr << "brindlemoor: the data folder cannot be used: " << folder.error << "\n";
            return 1;
        }
    }
    if (!options.deviceModel.empty()) engine::Screen::SetDeviceModel(options.deviceModel);
    if (options.seed) engine::Random::Seed(*options.seed);

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "brindlemoor: no display: " << SDL_GetError() << "\n";
        return 1;
    }
    struct SdlQuit {
        ~SdlQuit() { SDL_Quit(); }
    } sdlQuit;
    clock.Step("SDL and the display", false);

    FontLibrary fonts;
    std::string error;
    if (!fonts.Open(error)) {
        std::cerr << "brindlemoor: " << error << "\n";
        return 1;
    }
    clock.Step("fonts", true);

    // Sound before the scene starts, so the music of start-up is heard.
    std::unique_ptr<SdlAudioBackend> audio;
    const bool audioDevice = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    clock.Step("the sound device", false);
    if (audioDevice) {
        audio = std::make_unique<SdlAudioBackend>();
        if (audio->Open(error)) {
            engine::Audio::SetBackend(audio.get());
        } else {
            engine::LogWarning(error);
            audio.reset();
        }
    } else {
        engine::LogWarning(std::string("No sound: ") + SDL_GetError());
    }
    clock.Step("sound (the mixer opened, the music's making begun)", true);

    bool desktop = options.desktop;
    int width = options.width, height = options.height;
    std::unique_ptr<engine::Scene> scene;
    try {
        scene = BuildWindowScene(desktop);
    } catch (const std::exception& e) {
        engine::Audio::SetBackend(nullptr);
        std::cerr << "brindlemoor: the game scene cannot be built: " << e.what() << "\n";
        return 1;
    }
    clock.Step("the game's scene built", true);
    if (width == 0 || height == 0) {
        width = desktop ? kDesktopWidth : kPhoneWidth;
        height = desktop ? kDesktopHeight : kPhoneHeight;
    }

    SDL_Window* window = SDL_CreateWindow("Brindlemoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (!window) {
        engine::Audio::SetBackend(nullptr);
        std::cerr << "brindlemoor: the window cannot open: " << SDL_GetError() << "\n";
        return 1;
    }
    clock.Step("the window opened", false);
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        SDL_DestroyWindow(window);
        engine::Audio::SetBackend(nullptr);
        std::cerr << "brindlemoor: nothing can draw in the window: " << SDL_GetError() << "\n";
        return 1;
    }
    clock.Step("the renderer made (GL)", false);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // The game's screen keeps its size; the window scales it, letterboxed, whatever its own size.
    SDL_RenderSetLogicalSize(renderer, width, height);
    engine::Screen::SetResolution(width, height, false);
    engine::Screen::SetModeListener([window, renderer, desktop](int w, int h, engine::FullScreenMode mode) {
        SDL_RenderSetLogicalSize(renderer, w, h);
        // The phone layout asks for the whole screen, as a phone has it; on a desktop it keeps its window.
        if (mode == engine::FullScreenMode::ExclusiveFullScreen && desktop) {
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            SDL_SetWindowFullscreen(window, 0);
            SDL_SetWindowSize(window, w, h);
        }
    });
    std::vector<engine::Resolution> modes;
    for (int i = 0; i < SDL_GetNumDisplayModes(0); ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) == 0) {
            const engine::Resolution r{mode.w, mode.h};
            if (std::find(modes.begin(), modes.end(), r) == modes.end()) modes.push_back(r);
        }
    }
    if (!modes.empty()) engine::Screen::SetResolutions(modes);
    engine::Screen::SetUrlOpener(engine::DesktopOpenUrl);

    clock.Step("the screen's modes", false);

    int exitCode = 0;
    {
        SceneRenderer drawer(renderer, fonts);
        engine::Label::SetMeasurer([&drawer](const engine::Label& label, std::string_view visible) {
            return drawer.MeasureLabel(label, visible);
        });
        KeptScreen screen(renderer, drawer, kBackground);
        WindowDrawing drawing(drawer, screen, *scene, clock);
        scene->AddSystem(drawing);
        PointerLook pointer;

        scene->RunStartUp();
        clock.Step("the scene's start-up (loading the save included)", true);

        // [loop]
        SDL_DisplayMode display{};
        const int refresh = SDL_GetCurrentDisplayMode(0, &display) == 0 && display.refresh_rate > 0
                                ? display.refresh_rate
                                : 60;
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        Uint64 last = SDL_GetPerformanceCounter();
        const Uint64 period = SDL_GetPerformanceFrequency() / static_cast<Uint64>(refresh);
        Uint64 due = last;
        SDL_RendererInfo info{};
        const bool vsync =
            SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
        long frames = 0, presentedFrames = 0;
        float frameTime = 1.0f / refresh;  // the first frame leaves start-up out
        bool closing = false;
        for (int frame = 1; !closing; ++frame) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                switch (event.type) {
                    case SDL_QUIT:
                        closing = true;
                        break;  // the window's close box, SIGTERM or SIGINT
                    case SDL_WINDOWEVENT:
                        // Shown again or resized: the picture is shown anew (a new size draws
                        // all of it again).
                        drawing.PresentNext();
                        break;
                    case SDL_RENDER_TARGETS_RESET:
                    case SDL_RENDER_DEVICE_RESET:
                        // What the textures held is gone (all of them, on a device reset): every
                        // picture is painted again and the screen drawn whole.
                        drawer.ForgetPictures();
                        if (event.type == SDL_RENDER_DEVICE_RESET)
                            screen.Drop();
                        else
                            screen.Lose();
                        drawing.PresentNext();
                        break;
                    case SDL_MOUSEMOTION:
                        if (event.motion.which != SDL_TOUCH_MOUSEID)
                            FeedPointer(event.motion.x, event.motion.y);
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                    case SDL_MOUSEBUTTONUP:
                        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                            break;
                        FeedPointer(event.button.x, event.button.y);
                        if (event.type == SDL_MOUSEBUTTONDOWN)
                            engine::Input::FeedPointerDown();
                        else
                            engine::Input::FeedPointerUp();
                        break;
                    case SDL_FINGERDOWN:
                    case SDL_FINGERUP:
                    case SDL_FINGERMOTION:
                        FeedFinger(window, renderer, event.tfinger);
                        if (event.type == SDL_FINGERDOWN) engine::Input::FeedPointerDown();
                        if (event.type == SDL_FINGERUP) engine::Input::FeedPointerUp();
                        break;
                    case SDL_MOUSEWHEEL:
                        // The wheel scrolls the view under the pointer.
                        if (auto* hovered = engine::Input::hoveredUi())
                            if (auto* view = hovered->GetComponentInParent<engine::ScrollRect>())
                                view->Scroll(static_cast<float>(event.wheel.y) * 40.0f);
                        break;
                    case SDL_KEYDOWN:
                    case SDL_KEYUP: {
                        if (event.key.repeat) break;
                        const bool down = event.type == SDL_KEYDOWN;
                        if (event.key.keysym.sym == SDLK_ESCAPE)
                            engine::Input::FeedKey(engine::KeyCode::Escape, down);
                        if (event.key.keysym.sym == SDLK_LCTRL)
                            engine::Input::FeedKey(engine::KeyCode::LeftControl, down);
                        break;
                    }
                    default:
                        break;
                }
            }
            if (closing) break;

            const bool lastFrame = options.frames > 0 && frame >= options.frames;
            const bool shot = lastFrame && !options.screenshot.empty();
            // The picture read back is the window's buffer, filled in this frame.
            if (shot) drawing.PresentNext();
            scene->RunFrame(frameTime);
            pointer.Apply();
            if (frame == 1) clock.Step("the first frame's end (the pointer's look)", true);
            if (shot && !SaveScreenshot(renderer, options.screenshot)) {
                std::cerr << "brindlemoor: the screenshot cannot be written to " << options.screenshot << ": "
                          << SDL_GetError() << "\n";
                exitCode = 1;
            }
            const bool presented = drawing.drewLastFrame();
            if (presented) {
                SDL_RenderPresent(renderer);
                drawer.EndFrame();
                ++presentedFrames;
            }
            if (frame == 1) {
                clock.Step("the first present", false);
                clock.Print();
            }
            ++frames;
            if (lastFrame || engine::Screen::quitRequested() || scene->quitRequested()) closing = true;

            // Vsync paces the frames that present; a frame that shows nothing new, or a display
            // without vsync, sleeps until the next frame is due. Frames are due on a steady beat,
            // so waking a little early or late evens out; one that fell behind starts a new beat.
            // A present that came back long before the frame was due did not wait for the
            // display (a virtual display's vsync does not), so that frame sleeps as well.
            due += period;
            Uint64 now = SDL_GetPerformanceCounter();
            if (presented && vsync && now + period / 4 >= due) {
                due = now;  // the present waited for the display's beat
            } else if (now < due) {
                SDL_Delay(static_cast<Uint32>((due - now) * 1000 / SDL_GetPerformanceFrequency()));
                now = SDL_GetPerformanceCounter();
            } else if (now - due > period) {
                due = now;
            }
            const double elapsed = (now - last) / frequency;
            last = now;
            frameTime = engine::Time::ClampFrameTime(static_cast<float>(elapsed));
        }
        if (options.startUpTimes)
            std::fprintf(stderr,
                         "frames: %ld run, %ld presented, %ld of them drawn only where they changed%s\n",
                         frames, presentedFrames, drawing.drawnPartly(),
                         screen.keeping() ? "" : " (the renderer keeps no picture: whole passes)");
        // An orderly end, however it came: the quit hooks run once.
        if (!scene->quitRequested()) scene->Quit();
        scene->RemoveSystem(drawing);
        engine::Label::SetMeasurer(nullptr);
        scene.reset();
    }
    engine::Screen::SetModeListener(nullptr);
    engine::Audio::SetBackend(nullptr);
    audio.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return exitCode;
}

}  // namespace app
