// The data folder and its files (stub while the operations are written).
#include "engine/Storage.h"

namespace engine {
StorageResult StorageResult::Failure(std::string error, std::error_code code) {
    return {false, std::move(error), code};
}
std::filesystem::path Storage::DataFolder() {
    return {};
}
StorageResult Storage::SetDataFolder(const std::filesystem::path&) {
    return {};
}
std::filesystem::path Storage::PathInDataFolder(std::string_view fileName) {
    return fileName;
}
bool Storage::Exists(const std::filesystem::path&) {
    return false;
}
TextRead Storage::ReadText(const std::filesystem::path&) {
    return {};
}
BytesRead Storage::ReadBytes(const std::filesystem::path&) {
    return {};
}
StorageResult Storage::WriteAtomic(const std::filesystem::path&, std::string_view) {
    return {};
}
StorageResult Storage::WriteAtomic(const std::filesystem::path&, std::span<const std::uint8_t>) {
    return {};
}
StorageResult Storage::Copy(const std::filesystem::path&, const std::filesystem::path&) {
    return {};
}
StorageResult Storage::Delete(const std::filesystem::path&) {
    return {};
}
StorageResult Storage::CreateFolders(const std::filesystem::path&) {
    return {};
}
void Storage::InjectWriteFault(std::optional<WriteFault>) {}
}  // namespace engine
