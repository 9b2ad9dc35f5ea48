// The game's log: errors, warnings and information with their exact texts.
// Lines go to stderr with their level in front; tests capture the bare texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Error, Warning, Info };

struct LogLine {
    LogLevel level;
    std::string text;

    bool operator==(const LogLine&) const = default;
};

void Log(LogLevel level, std::string_view text);
void LogError(std::string_view text);
void LogWarning(std::string_view text);
void LogInfo(std::string_view text);

// "Error", "Warning" or "Info": the prefix of the stderr sink.
std::string_view LogLevelName(LogLevel level);

// Turns the stderr sink off (and on again); captures record either way.
void SetLogToStderr(bool enabled);

// While alive, records every line written to the log, exactly as given.
// Captures may nest: each live capture sees every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    bool Contains(LogLevel level, std::string_view exactText) const;
    // The texts of one level, in the order written.
    std::vector<std::string> Texts(LogLevel level) const;
    void Clear() { lines.clear(); }

private:
    friend void Log(LogLevel, std::string_view);
    std::vector<LogLine> lines;
};

}  // namespace engine
