// tests/support/SeededRun.h — one driver script played in a folder of its own, in the phone or
// the desktop layout, with a fixed seed, and every registered class-wide field put back
// afterwards, so the in-process run leaves the next test the program-start values.
//
//   const auto run = testsupport::PlaySeeded("phase", "get UpdateGame.totalGoldHigher\n", true, 3);
//   EXPECT_EQ(testsupport::PlaySeededLines("phase", script, false, 3), expected);
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scene/HeadlessDriver.h"
#include "tests/support/DriverScript.h"
#include "tests/support/FieldSnapshot.h"
#include "tests/support/TextLines.h"

namespace testsupport {

// The run as it came back, for tests that read its exit code and errors themselves.
inline ScriptRun PlaySeeded(const std::string& tag, const std::string& commands, bool desktop,
                            std::uint32_t seed) {
    FieldSnapshot snapshot;
    DriverOptions options;
    options.desktop = desktop;
    options.seed = seed;
    return PlayOnce(tag, commands, options);
}

// The lines the run printed; a run that fails fails the test.
inline std::vector<std::string> PlaySeededLines(const std::string& tag, const std::string& commands,
                                                bool desktop, std::uint32_t seed) {
    const ScriptRun run = PlaySeeded(tag, commands, desktop, seed);
    EXPECT_EQ(run.rc, 0) << run.err;
    return Lines(run.out);
}

}  // namespace testsupport
