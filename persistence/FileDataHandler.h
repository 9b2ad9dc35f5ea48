// persistence/FileDataHandler.h — the save file on disk: writing, verifying, the backup and the
// rollback to it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "persistence/GameDataJSON.h"

class FileDataHandler {
public:
    FileDataHandler(std::string dataDirPath, std::string dataFileName);

    // The record in the save file, or none when there is no file or it cannot be read. An
    // unreadable file is moved aside to "<name>.unreadable" (or ".unreadable-2", … when that is
    // taken) so that nothing destroys it, then replaced by its backup (when allowed) and read once
    // more; a restored backup that cannot be read either is moved aside the same way.
    std::optional<GameDataJSON> Load(const std::string& profileId, bool allowRestoreFromBackup);
    // One step of the save cycle (DataPersistenceManager::saveIncrement): at 1 writes the record,
    // at 2 reads the file back and refreshes the backup from it. Every error is logged here.
    void Save(const GameDataJSON& data, const std::string& profileId);

    // Set when a rollback copies the backup over the save file; never cleared.
    static inline bool hadToBackup = false;

private:
    bool AttemptRollback(const std::filesystem::path& fullPath);
    std::filesystem::path SavePath(const std::string& profileId) const;
    void MoveAside(const std::filesystem::path& fullPath);

    std::string dataDirPath;
    std::string dataFileName;
    std::string backUpExtension = ".bak";
};
