/*
 * Runs a private Xvfb server for as long as its object lives, with two process helpers that can
 * also be used alone. Start gives the server the write end of a pipe, reads the chosen number from
 * the other end and keeps it as the display name. The pid ties Start to the destructor: above zero
 * it is a child still to be stopped and reaped, and a failed Start sets it back to -1.
 */
#include "tests/support/VirtualDisplay.h"

#include <poll.h>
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
        // For "/a:/b" the pieces start at 0 and 3; the last one ends at the string's end, so start
        // becomes 6 and the loop stops.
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
    // Pointers are taken once env is complete, since a growing vector would move its strings.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

bool VirtualDisplay::Start(const std::string& size) {
    // Xvfb picks a free display number itself and writes it down for us: tests starting their
    // displays at once never take the same one.
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", size, "-nolisten", "tcp"}, {});
    // With our copy of the write end still open, the read below would not see end of file when
    // Xvfb exits early.
    close(fds[1]);
    std::string number;
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (pid > 0 && std::chrono::steady_clock::now() < until) {
        pollfd wait{fds[0], POLLIN, 0};
        // The short timeout lets the loop look at its deadline again while Xvfb is silent.
        if (poll(&wait, 1, 100) <= 0) continue;
        char c = 0;
        if (read(fds[0], &c, 1) != 1) break;  // it ended without a display
        if (c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (pid > 0 && !number.empty() && fs::exists("/tmp/.X11-unix/X" + number)) {
        display = ":" + number;
        return true;
    }
    if (pid > 0) kill(pid, SIGTERM), waitpid(pid, nullptr, 0);
    pid = -1;
    return false;
}

VirtualDisplay::~VirtualDisplay() {
    if (pid > 0) kill(pid, SIGTERM), waitpid(pid, nullptr, 0);
}

}  // namespace testsupport
