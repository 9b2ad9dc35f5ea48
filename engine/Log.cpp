// The game's log: a stderr sink and the captures tests read.
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
// A line passed to Log goes first to the live captures and then, while toStderr is set, to stderr
// with its level in front. Captures add themselves to one shared list when constructed and leave
// it when destroyed. That list is a function-local static, built on first use, so a capture made
// during another file's static initialisation still finds it ready.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}
bool toStderr = true;
}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Error:
            return "Error";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Info:
            return "Info";
    }
    // Reached only for a value that is none of the enumerators.
    return "Info";
}

void SetLogToStderr(bool enabled) {
    toStderr = enabled;
}

void Log(LogLevel level, std::string_view text) {
    for (LogCapture* capture : Captures()) capture->lines.push_back({level, std::string(text)});
    if (toStderr) {
        std::string line;
        // Ten covers the longest prefix, "Warning: " with nine characters, plus the newline.
        line.reserve(text.size() + 10);
        line += LogLevelName(level);
        line += ": ";
        line += text;
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

void LogError(std::string_view text) {
    Log(LogLevel::Error, text);
}
void LogWarning(std::string_view text) {
    Log(LogLevel::Warning, text);
}
void LogInfo(std::string_view text) {
    Log(LogLevel::Info, text);
}

LogCapture::LogCapture() {
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    auto& captures = Captures();
    // Erases by address, so captures may end in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(LogLevel level, std::string_view exactText) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& line) { return line.level == level && line.text == exactText; });
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> texts;
    for (const LogLine& line : lines)
        if (line.level == level) texts.push_back(line.text);
    return texts;
}

}  // namespace engine
