// The player's preferences (volumes, language, screen size, ...): ints, floats and strings by
// key, kept in "prefs.json" in the data folder and rewritten atomically on every change.
#pragma once

#include <string>
#include <string_view>

#include "engine/Storage.h"

namespace engine {

class Prefs {
public:
    // A key holds one value of one kind; setting it again, of any kind, replaces it. A getter of
    // another kind than the key holds returns its default.
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file now (every change already does; a failed write is logged and retried here).
    static StorageResult Save();
    // Reads the file of the current data folder again. A file that cannot be parsed is logged,
    // moved aside to "prefs.json.unreadable" and the preferences start empty.
    static void Load();
    static std::filesystem::path FilePath();
};

}  // namespace engine
