// tests/support/VirtualDisplay.h — an X display of our own for the window's tests (Xvfb on a free
// display number, stopped with the object), and starting other programs with extra environment.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

// Whether `program` is an executable on the PATH.
bool OnPath(const std::string& program);

// Starts `args` (args[0] looked up on the PATH) with this process's environment plus `extraEnv`
// ("NAME=value"); the child's id, or -1.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv);

class VirtualDisplay {
public:
    // Starts Xvfb with one screen of `size` ("WxHxDEPTH"); false when none could start.
    bool Start(const std::string& size = "1400x1100x24");
    ~VirtualDisplay();
    std::string display;  // ":N" once started

private:
    pid_t pid = -1;
};

}  // namespace testsupport
