// The player's data folder and the file operations of the save code and the preferences.
// A replacing write goes through a temporary file, so a crash leaves the old file or the
// new one, never a mix. No call throws; every failure comes back with a readable text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// The outcome of an operation: ok, or an error text naming the path and the cause.
struct StorageResult {
    bool ok = true;
    std::string error;
    std::error_code code;  // the system's cause, when there is one

    explicit operator bool() const { return ok; }
    static StorageResult Success() { return {}; }
    static StorageResult Failure(std::string error, std::error_code code = {});
};

// The outcome of a read: the content when ok, else the error.
template <class Content>
struct StorageRead {
    bool ok = true;
    std::string error;
    std::error_code code;
    Content content{};

    explicit operator bool() const { return ok; }
};
using TextRead = StorageRead<std::string>;
using BytesRead = StorageRead<std::vector<std::uint8_t>>;

class Storage {
public:
    // The per-user data folder: the one set, else $XDG_DATA_HOME/brindlemoor, else
    // ~/.local/share/brindlemoor (created 0700 with its parents on first use).
    static std::filesystem::path DataFolder();
    // Makes `folder` the data folder, creating it 0700 with its parents; the preferences are
    // read again from there. An empty path returns to the default folder.
    static StorageResult SetDataFolder(const std::filesystem::path& folder);
    // The data folder joined with a file name; leading separators of the name ("/player.save")
    // join rather than replace the folder.
    static std::filesystem::path PathInDataFolder(std::string_view fileName);

    static bool Exists(const std::filesystem::path& path);
    static TextRead ReadText(const std::filesystem::path& path);
    static BytesRead ReadBytes(const std::filesystem::path& path);
    // Creates or replaces the file: temporary file in the same folder, write, flush, fsync,
    // rename over the target, fsync the folder. On failure the target is untouched and the
    // temporary file removed.
    static StorageResult WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
    static StorageResult WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // Copies a file over `to` (replacing it atomically, as WriteAtomic).
    static StorageResult Copy(const std::filesystem::path& from, const std::filesystem::path& to);
    // Deletes a file; a file that is already absent is not an error.
    static StorageResult Delete(const std::filesystem::path& path);
    // Creates a folder and its missing parents, each 0700.
    static StorageResult CreateFolders(const std::filesystem::path& path);
    // Renames a file to its name followed by `suffix` ("save.json.unreadable"), or, when that name is
    // taken, followed by `suffix`, "-" and the first free number from 2, so nothing is overwritten.
    // Gives the new path.
    static StorageRead<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                        std::string_view suffix);
    // Removes the temporary files that replacing writes leave behind when the process is killed
    // mid-write (".<name>.tmp-XXXXXX" in `folder`); no other file is touched. Gives how many went.
    static int RemoveLeftoverTemporaries(const std::filesystem::path& folder);

    // Replacing writes on a background writer, so that a slow disk never holds up a frame. The
    // writer runs its jobs one at a time in the order they were queued; a queued write whose file
    // gets a newer content before it started is replaced by the newer one (nothing else is
    // dropped). Every other operation here first waits until the writer is done, so a read, a copy
    // or a rename always sees the files as the queued writes leave them. Off (the default), the
    // queued forms write at once. `onFailure` runs on the thread that next waits for the writer or
    // calls ReportFinishedWrites (at once when off).
    using FailureReport = std::function<void(const StorageResult&)>;
    static void SetBackgroundWrites(bool enabled);
    // WriteAtomic, queued.
    static void QueueWriteAtomic(const std::filesystem::path& path, std::string bytes,
                                 FailureReport onFailure = {});
    // Copy, queued: it copies the file as the writes queued before it leave it.
    static void QueueCopy(const std::filesystem::path& from, const std::filesystem::path& to,
                          FailureReport onFailure = {});
    // Waits until every queued job is done, then reports the failures of finished ones.
    static void WaitForWrites();
    // Reports the failures of the jobs finished so far, without waiting.
    static void ReportFinishedWrites();

    // Test hook: the next WriteAtomic stops after writing `afterBytes` bytes of its temporary file.
    // Fail: it then fails as a full disk would (temporary removed, error returned).
    // Crash: the process ends at once with exit code kCrashExitCode, as if killed, leaving the
    // temporary file behind (use inside a death test).
    enum class WriteFaultKind { Fail, Crash };
    struct WriteFault {
        std::size_t afterBytes = 0;
        WriteFaultKind kind = WriteFaultKind::Fail;
    };
    static constexpr int kCrashExitCode = 86;
    static void InjectWriteFault(std::optional<WriteFault> fault);
    // Test hook: a slow disk. While held, the background writer starts no job.
    static void HoldBackgroundWrites(bool held);
};

}  // namespace engine
