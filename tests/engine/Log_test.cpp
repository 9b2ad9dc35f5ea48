// The game's log: captured texts are exactly the texts written; stderr shows their level.
#include "engine/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::LogCapture;
using engine::LogLevel;
using engine::LogLine;
using testing::ElementsAre;

namespace {

// Writes log lines and reads them back in two ways, through capture objects and through the
// redirected standard error stream. A capture collects while it exists, so it has to be created
// before the lines it should see. Blanks, an empty text and a line break must all survive
// unchanged.
TEST(LogCapture, RecordsExactTextsWithTheirLevels) {
    LogCapture log;
    engine::LogError("Save file not found in /home/player/.local/share/brindlemoor/save.json");
    engine::LogWarning("  padded text with a trailing blank ");
    engine::LogInfo("");
    engine::Log(LogLevel::Error, "second error\nwith a line break");

    EXPECT_THAT(log.Lines(),
                ElementsAre(LogLine{LogLevel::Error,
                                    "Save file not found in /home/player/.local/share/brindlemoor/save.json"},
                            LogLine{LogLevel::Warning, "  padded text with a trailing blank "},
                            LogLine{LogLevel::Info, ""},
                            LogLine{LogLevel::Error, "second error\nwith a line break"}));
    EXPECT_THAT(log.Texts(LogLevel::Error),
                ElementsAre("Save file not found in /home/player/.local/share/brindlemoor/save.json",
                            "second error\nwith a line break"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "  padded text with a trailing blank "));
    // The whole text has to match; leaving out the outer blanks is enough to fail.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "padded text with a trailing blank"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "  padded text with a trailing blank "));  // wrong level
    log.Clear();
    EXPECT_TRUE(log.Lines().empty());
}

TEST(LogCapture, EveryLiveCaptureSeesTheLinesOfItsLifetime) {
    LogCapture outer;
    engine::LogInfo("before");
    {
        // Captures nest: the inner one starts empty and does not take its line away from the outer
        // one.
        LogCapture inner;
        engine::LogInfo("during");
        EXPECT_THAT(inner.Texts(LogLevel::Info), ElementsAre("during"));
    }
    engine::LogInfo("after");
    EXPECT_THAT(outer.Texts(LogLevel::Info), ElementsAre("before", "during", "after"));
}

TEST(LogStderr, PrefixesTheLevel) {
    testing::internal::CaptureStderr();
    engine::LogError("Failed to write the save");
    engine::LogWarning("Rolled back");
    engine::LogInfo("No save yet");
    // The switch is global, so it is turned on again below before other tests log.
    engine::SetLogToStderr(false);
    engine::LogInfo("silent");
    engine::SetLogToStderr(true);
    // Fetching the text also ends the redirection. "silent" is missing because it was logged while
    // the switch was off.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: Failed to write the save\nWarning: Rolled back\nInfo: No save yet\n");
}

}  // namespace
