#include "tests/support/VirtualDisplay.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

extern char** environ;

namespace testsupport {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool OnPath(const std::string& program) {
    if (const char* path = std::getenv("PATH")) {
        std::string all = path;
        for (std::size_t start = 0; start <= all.size();) {
            auto end = all.find(':', start);
            if (end == std::string::npos) end = all.size();
            if (access((all.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
            start = end + 1;
        }
    }
    return false;
}

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

bool VirtualDisplay::Start(const std::string& size) {
    for (int n = 140; n < 200; ++n) {
        if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
            fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            continue;
        pid = Spawn({"Xvfb", ":" + std::to_string(n), "-screen", "0", size, "-nolisten", "tcp"}, {});
        if (pid < 0) return false;
        for (int i = 0; i < 100; ++i) {
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) {
                display = ":" + std::to_string(n);
                return true;
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid) break;  // taken meanwhile: try the next
            std::this_thread::sleep_for(50ms);
        }
        if (display.empty() && waitpid(pid, nullptr, WNOHANG) == 0)
            kill(pid, SIGTERM), waitpid(pid, nullptr, 0);
        pid = -1;
    }
    return false;
}

VirtualDisplay::~VirtualDisplay() {
    if (pid > 0) kill(pid, SIGTERM), waitpid(pid, nullptr, 0);
}

}  // namespace testsupport
