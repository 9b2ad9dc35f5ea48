// The player's preferences (stub while the store is written).
#include "engine/Prefs.h"

namespace engine {
void Prefs::SetInt(std::string_view, int) {}
int Prefs::GetInt(std::string_view, int defaultValue) {
    return defaultValue;
}
void Prefs::SetFloat(std::string_view, float) {}
float Prefs::GetFloat(std::string_view, float defaultValue) {
    return defaultValue;
}
void Prefs::SetString(std::string_view, std::string_view) {}
std::string Prefs::GetString(std::string_view, std::string_view defaultValue) {
    return std::string(defaultValue);
}
bool Prefs::HasKey(std::string_view) {
    return false;
}
void Prefs::DeleteKey(std::string_view) {}
void Prefs::DeleteAll() {}
StorageResult Prefs::Save() {
    return {};
}
void Prefs::Load() {}
std::filesystem::path Prefs::FilePath() {
    return "prefs.json";
}
}  // namespace engine
