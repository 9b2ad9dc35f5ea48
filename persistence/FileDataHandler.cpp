// persistence/FileDataHandler.cpp — the save file on disk: writing, verifying, the backup and the
// rollback to it. Every replacing write goes through a temporary file and a rename, so a crash at
// any moment leaves a complete save file and a complete backup.
#include "persistence/FileDataHandler.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/Log.h"
#include "engine/Storage.h"
#include "persistence/DataPersistenceManager.h"
#include "persistence/SaveText.h"

namespace {

// A failure of the save code, carrying the text logged for it: its kind and its message.
class SaveFailure : public std::runtime_error {
public:
    explicit SaveFailure(const std::string& text) : std::runtime_error(text) {}
    SaveFailure(std::string_view kind, std::string_view message)
        : SaveFailure(std::string(kind) + ": " + std::string(message)) {}
};

void Check(const engine::StorageResult& result) {
    if (!result) throw SaveFailure("IOError", result.error);
}

// The logged text of any error: the save code's own name their kind already.
std::string ErrorText(const std::exception& error) {
    if (dynamic_cast<const SaveFailure*>(&error) != nullptr) return error.what();
    return std::string("Exception: ") + error.what();
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

// The record in a file, or the reason it cannot be read.
GameDataJSON ReadRecord(const std::filesystem::path& path) {
    const engine::TextRead read = engine::Storage::ReadText(path);
    if (!read) throw SaveFailure("IOError", read.error);
    SaveTextResult parsed = ReadSaveText(read.content);
    if (!parsed.data) throw SaveFailure(parsed.error);
    return std::move(*parsed.data);
}

void LogSaveError(const std::filesystem::path& fullPath, const std::exception& failure) {
    engine::LogError("Error occured when trying to save data to file: " + fullPath.string() + "\n" +
                     ErrorText(failure));
}

}  // namespace

FileDataHandler::FileDataHandler(std::string dataDirPath, std::string dataFileName)
    : dataDirPath(std::move(dataDirPath)), dataFileName(std::move(dataFileName)) {}

std::filesystem::path FileDataHandler::SavePath(const std::string& profileId) const {
    // An empty part adds nothing to the path.
    std::filesystem::path path = dataDirPath;
    if (!profileId.empty()) path /= profileId;
    if (!dataFileName.empty()) path /= dataFileName;
    return path;
}

std::optional<GameDataJSON> FileDataHandler::Load(const std::string& profileId, bool allowRestoreFromBackup) {
    const std::filesystem::path fullPath = SavePath(profileId);
    if (!engine::Storage::Exists(fullPath)) return std::nullopt;
    std::string error;
    try {
        return ReadRecord(fullPath);
    } catch (const std::exception& failure) {
        error = ErrorText(failure);
    }
    if (allowRestoreFromBackup) {
        engine::LogWarning("Failed to load data file. Attempting to roll back.\n" + error);
        // The file may be newer than the backup and nearly whole: keep it before the backup
        // takes its place.
        MoveAside(fullPath);
        if (AttemptRollback(fullPath)) return Load(profileId, false);
    } else {
        engine::LogInfo("Error occured when trying to load file at path: " + fullPath.string() +
                        " and backup did not work.\n" + error);
        MoveAside(fullPath);
    }
    return std::nullopt;
}

void FileDataHandler::Save(const GameDataJSON& data, const std::string& profileId) {
    const std::filesystem::path fullPath = SavePath(profileId);
    const std::filesystem::path backupFilePath = WithSuffix(fullPath, backUpExtension);
    int& saveIncrement = DataPersistenceManager::saveIncrement;
    // The writes go to the storage's writer, which may finish them after this frame; a failure
    // is logged when it is known.
    auto logFailure = [fullPath](const engine::StorageResult& result) {
        LogSaveError(fullPath, SaveFailure("IOError", result.error));
    };
    try {
        if (saveIncrement == 1) {
            const std::filesystem::path folder = fullPath.parent_path();
            std::error_code ignored;
            if (!folder.empty() && !std::filesystem::exists(folder, ignored))
                Check(engine::Storage::CreateFolders(folder));
            engine::Storage::QueueWriteAtomic(fullPath, WriteSaveText(data), logFailure);
        }
        if (saveIncrement == 2) {
            // Reading waits for the write before: the file verified is the one on disk.
            if (!Load(profileId, true))
                throw SaveFailure("SaveError",
                                  "Save file could not be verified and backup could not be created.");
            engine::Storage::QueueCopy(fullPath, backupFilePath, logFailure);
            saveIncrement = 0;
        }
    } catch (const std::exception& failure) {
        LogSaveError(fullPath, failure);
        // A failed verification starts the cycle again, so that the next tick writes the file.
        if (saveIncrement == 2) saveIncrement = 0;
    }
}

bool FileDataHandler::AttemptRollback(const std::filesystem::path& fullPath) {
    const std::filesystem::path backupFilePath = WithSuffix(fullPath, backUpExtension);
    bool success = false;
    try {
        if (!engine::Storage::Exists(backupFilePath))
            throw SaveFailure("SaveError", "Tried to roll back, but to backup file exists to roll back to");
        hadToBackup = true;
        Check(engine::Storage::Copy(backupFilePath, fullPath));
        success = true;
        engine::LogWarning("Had to roll back to backup file at: " + backupFilePath.string());
    } catch (const std::exception& failure) {
        engine::LogError("Error occured when tryinh to roll back to backup file at: " +
                         backupFilePath.string() + "\n" + ErrorText(failure));
    }
    return success;
}

void FileDataHandler::MoveAside(const std::filesystem::path& fullPath) {
    const auto moved = engine::Storage::MoveAside(fullPath, ".unreadable");
    if (moved)
        engine::LogWarning("Moved the unreadable save file aside to: " + moved.content.string());
    else
        engine::LogError("Could not move the unreadable save file aside: " + moved.error);
}
