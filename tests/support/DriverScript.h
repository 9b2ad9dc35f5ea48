// tests/support/DriverScript.h — a driver script played as from outside: a fresh temporary
// folder for its files, the script written into it and run through the headless driver with the
// game's data kept in the folder's "data", so a second run reads what the first one saved.
//
//   const testsupport::TempFolder folder("shop");
//   ASSERT_FALSE(folder.path.empty());
//   DriverOptions options;
//   options.desktop = true;
//   const auto run = testsupport::PlayScript(folder.path, "script.txt", "frames 1\nquit\n", options);
//   EXPECT_EQ(run.rc, 0) << run.err;
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "scene/HeadlessDriver.h"

namespace testsupport {

// What one driver run gave back: its exit code and what it printed.
struct ScriptRun {
    int rc;
    std::string out, err;
};

// A new, empty folder named "brindlemoor-<tag>-…" under the system's temporary folder; empty when
// it cannot be made. The caller removes it.
inline std::filesystem::path MakeTempFolder(const std::string& tag) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("brindlemoor-" + tag + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

// A new, empty folder of its own for one test, removed with everything in it when the test ends
// (also when an assertion ends it early); `path` is empty when it cannot be made.
class TempFolder {
public:
    explicit TempFolder(const std::string& tag) : path(MakeTempFolder(tag)) {}
    ~TempFolder() {
        if (!path.empty()) std::filesystem::remove_all(path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path path;
};

// Writes `text` to folder/name and plays it with `options` (its script and data folder are set
// here: the data lives in folder/data).
inline ScriptRun PlayScript(const std::filesystem::path& folder, const std::string& name,
                            const std::string& text, DriverOptions options = {}) {
    const auto script = folder / name;
    std::ofstream(script) << text;
    options.scriptPath = script.string();
    options.dataDir = (folder / "data").string();
    std::ostringstream out, err;
    const int rc = RunHeadlessDriver(options, out, err);
    return {rc, out.str(), err.str()};
}

// One run in a folder of its own that is removed afterwards, for scripts that need no second run.
inline ScriptRun PlayOnce(const std::string& tag, const std::string& text, DriverOptions options = {}) {
    const TempFolder folder(tag);
    if (folder.path.empty()) return {-1, "", "could not make a temporary folder"};
    return PlayScript(folder.path, "play.txt", text, std::move(options));
}

}  // namespace testsupport
