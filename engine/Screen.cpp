// engine/Screen.cpp — screen size and mode, device model, web pages and the quit request.
#include "engine/Screen.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/NumberFormat.h"

// Keeps one process-wide record of screen settings, web page lists and the quit flag, which the
// static Screen methods read and change. A change of size or mode is stored first and then passed
// to the listener. Opening a page goes through the allowed list, then the list of opened pages,
// then the installed opener if there is one. DesktopOpenUrl works apart from that record: it
// starts a child process and remembers its pid, so that a later call can collect it.
extern char** environ;

namespace engine {

namespace {

struct ScreenState {
    int width = 1920;
    int height = 1080;
    FullScreenMode mode = FullScreenMode::Windowed;
    std::vector<Resolution> resolutions{{800, 600},  {1024, 768},  {1280, 720},  {1366, 768},
                                        {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
    Screen::ModeListener listener;
    std::string deviceModel;
    std::vector<std::string> allowedUrls;
    std::vector<std::string> opened;
    Screen::UrlOpener opener;
    bool quit = false;
};

// Built on the first call, so it can be used however early in start-up a caller runs.
ScreenState& State() {
    static ScreenState state;
    return state;
}

// Runs after the new values are stored, so a listener that reads Screen sees the same values as
// its arguments. It is called even when nothing changed.
void Notify() {
    auto& s = State();
    if (s.listener) s.listener(s.width, s.height, s.mode);
}

// Openers that have not been waited for yet; reaped without blocking at each new opening.
std::vector<pid_t>& PendingOpeners() {
    static std::vector<pid_t> pending;
    return pending;
}

void ReapOpeners() {
    auto& pending = PendingOpeners();
    // waitpid gives 0 while the child still runs, and that pid stays. The pid itself (ended) or -1
    // (nothing to wait for) drops the entry.
    std::erase_if(pending, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
FullScreenMode Screen::fullScreenMode() {
    return State().mode;
}

void Screen::SetFullScreenMode(FullScreenMode mode) {
    State().mode = mode;
    Notify();
}

void Screen::SetResolution(int width, int height, FullScreenMode mode) {
    if (width < 1 || height < 1) {
        LogError("Screen resolution refused: " + FormatNumber(width) + " x " + FormatNumber(height));
        return;
    }
    auto& s = State();
    s.width = width;
    s.height = height;
    s.mode = mode;
    Notify();
}

const std::vector<Resolution>& Screen::resolutions() {
    return State().resolutions;
}
void Screen::SetResolutions(std::vector<Resolution> list) {
    State().resolutions = std::move(list);
}
void Screen::SetModeListener(ModeListener listener) {
    State().listener = std::move(listener);
}

const std::string& Screen::deviceModel() {
    return State().deviceModel;
}
void Screen::SetDeviceModel(std::string model) {
    State().deviceModel = std::move(model);
}

void Screen::AllowUrl(std::string url) {
    auto& allowed = State().allowedUrls;
    if (std::find(allowed.begin(), allowed.end(), url) == allowed.end()) allowed.push_back(std::move(url));
}

bool Screen::OpenURL(std::string_view url) {
    auto& s = State();
    // The whole text must match: an address with an extra slash at the end is a different one.
    if (std::find(s.allowedUrls.begin(), s.allowedUrls.end(), url) == s.allowedUrls.end()) {
        LogError("Web page refused, not one of the game's addresses: " + std::string(url));
        return false;
    }
    std::string address(url);
    // Recorded before the opener runs, so the list also holds pages whose opening then failed.
    s.opened.push_back(address);
    if (!s.opener) return true;
    if (!s.opener(address)) {
        LogError("Could not open the web page " + address);
        return false;
    }
    return true;
}

const std::vector<std::string>& Screen::openedUrls() {
    return State().opened;
}
void Screen::SetUrlOpener(UrlOpener opener) {
    State().opener = std::move(opener);
}

void Screen::Quit() {
    State().quit = true;
}
bool Screen::quitRequested() {
    return State().quit;
}

// Drops the listener, the opener and the allowed addresses too, and does not notify.
void Screen::Reset() {
    State() = ScreenState{};
}

bool DesktopOpenUrl(const std::string& url) {
    ReapOpeners();
    // The address is one argument of its own: no shell ever reads it.
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Zero means only that the child was started; how the opener itself fares is not known here.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    PendingOpeners().push_back(pid);
    return true;
}

}  // namespace engine
