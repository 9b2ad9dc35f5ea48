// The data folder and its files, on POSIX calls so that every step of a replacing write
// (temporary file, fsync, rename, folder fsync) is ours to check.
#include "engine/Storage.h"

#include <fcntl.h>
#include <pthread.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

// Reads, replaces, copies and moves files, and finds the folder they live in. A write goes to a
// temporary file that is renamed over the target, either at once on the calling thread or as a job
// for one background thread. Direct operations on files first wait for the queued jobs, so they
// see the files as those jobs leave them. Failed jobs are collected under the writer's mutex, and
// their callbacks run later on the thread that waits or polls, not on the writer.
StorageResult StorageResult::Failure(std::string error, std::error_code code) {
    return {false, std::move(error), code};
}

namespace {

// Settings shared by the Storage calls. The writer thread touches only `fault`, so the other
// fields have no lock.
struct StorageState {
    std::optional<fs::path> chosenFolder;
    // The default folder last tried, so that DataFolder does not repeat the mkdir calls each time;
    // a changed environment gives another path and a new try.
    fs::path createdDefault;
    // Read by the background writer too.
    std::mutex faultMutex;
    std::optional<Storage::WriteFault> fault;
    bool background = false;
};

StorageState& State() {
    static StorageState state;
    return state;
}

// Waits for the background writer (below).
void Settle();

// Takes the fault out as it reads it, so one injected fault strikes a single write.
std::optional<Storage::WriteFault> TakeFault() {
    StorageState& s = State();
    std::lock_guard lock(s.faultMutex);
    return std::exchange(s.fault, std::nullopt);
}

// The default argument is evaluated at the call, before any later work can change errno.
std::error_code LastError(int error = errno) {
    return {error, std::system_category()};
}

// "Could not write /path/save.json: No space left on device"
StorageResult Failed(std::string_view action, const fs::path& path, int error = errno) {
    const std::error_code code = LastError(error);
    return StorageResult::Failure(
        "Could not " + std::string(action) + " " + path.string() + ": " + code.message(), code);
}

// The home folder from $HOME, else from the password database.
fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return fs::current_path();
}

fs::path DefaultFolder() {
    // Only an absolute XDG_DATA_HOME counts; a relative one is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return fs::path(xdg) / "brindlemoor";
    return HomeFolder() / ".local" / "share" / "brindlemoor";
}

fs::path FolderOf(const fs::path& path) {
    const fs::path parent = path.parent_path();
    // "save.json" has an empty parent, and an empty path cannot be opened as a folder, so "."
    // stands for it.
    return parent.empty() ? fs::path(".") : parent;
}

// Writes all of `size` bytes, through interruptions and short writes.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    // If 4 of 10 bytes are written, the next turn starts at byte 4 with 6 left. An empty content
    // succeeds without a write call.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes a rename in the folder durable, as the new name is part of the folder's data and not of
// the file's. Gives 0 or the errno value.
int SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = 0;
    // Some file systems cannot sync a folder; the rename is then as durable as they make it.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
    ::close(fd);
    return error;
}

template <class Content>
StorageRead<Content> ReadWhole(const fs::path& path) {
    StorageRead<Content> read;
    // Clears what was read so far, so a failed read never hands out part of a file.
    auto fail = [&](int error) {
        StorageResult failure = Failed("read", path, error);
        read.ok = false;
        read.error = std::move(failure.error);
        read.code = failure.code;
        read.content = {};
        return read;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    struct stat info {};
    // Opening a folder for reading succeeds, so folders are turned away here. When fstat itself
    // fails, `info` is still zeroed, the folder test is false and errno is the error used.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd);
        return fail(error);
    }
    // The size is only a hint for the reservation; the loop reads until the end of the file, even
    // if it grew or reports size 0.
    if (info.st_size > 0) read.content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return fail(error);
        }
        if (got == 0) break;
        read.content.insert(read.content.end(), buffer, buffer + got);
    }
    ::close(fd);
    return read;
}

}  // namespace

fs::path Storage::DataFolder() {
    StorageState& s = State();
    if (s.chosenFolder) return *s.chosenFolder;
    fs::path folder = DefaultFolder();
    if (s.createdDefault != folder) {
        // A folder that cannot be made shows up as the error of the first write into it.
        CreateFolders(folder);
        s.createdDefault = folder;
    }
    return folder;
}

StorageResult Storage::SetDataFolder(const fs::path& folder) {
    StorageState& s = State();
    // An empty path goes back to the default folder. Clearing `createdDefault` makes the
    // DataFolder call below create it again if it has gone.
    if (folder.empty()) {
        s.chosenFolder.reset();
        s.createdDefault.clear();
        DataFolder();
        return StorageResult::Success();
    }
    std::error_code error;
    // Made absolute so that a later change of the working directory does not move the data folder:
    // "saves/../data" under /home becomes /home/data.
    fs::path absolute = fs::absolute(folder, error);
    s.chosenFolder = error ? folder : absolute.lexically_normal();
    return CreateFolders(*s.chosenFolder);
}

fs::path Storage::PathInDataFolder(std::string_view fileName) {
    while (!fileName.empty() && fileName.front() == '/') fileName.remove_prefix(1);
    // Joining an absolute path would replace the data folder altogether, which is why leading
    // slashes are removed first: "/a.txt" becomes "a.txt" in the folder.
    return DataFolder() / fileName;
}

bool Storage::Exists(const fs::path& path) {
    Settle();
    std::error_code error;
    return fs::exists(path, error);
}

TextRead Storage::ReadText(const fs::path& path) {
    Settle();
    return ReadWhole<std::string>(path);
}

BytesRead Storage::ReadBytes(const fs::path& path) {
    Settle();
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

namespace {

// Does the write without waiting for the queue, so the writer thread can use it too. Until the
// rename, a failure leaves the old target as it was.
StorageResult WriteAtomicNow(const fs::path& path, std::span<const std::uint8_t> bytes) {
    // A path ending in a slash names no file to replace.
    if (path.filename().empty()) return Failed("write", path, EISDIR);
    const fs::path folder = FolderOf(path);
    // A hidden, unique name beside the target, so the rename stays within one file system.
    std::string temporary = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    // mkostemp puts the real name into `temporary`, which the later unlink and rename depend on.
    // It creates the file readable and writable by its owner only, and the target has that mode
    // after the rename.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return Failed("write", path);
    // Takes the error as a value because close and unlink may change errno.
    auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return Failed("write", path, error);
    };

    std::size_t size = bytes.size();
    std::optional<Storage::WriteFault> fault = TakeFault();
    // With 10 bytes and a fault after 4, only the first 4 reach the temporary file; a limit above
    // the size writes them all, and the fault still strikes.
    if (fault) size = std::min(size, fault->afterBytes);
    if (!WriteAll(fd, bytes.data(), size)) return abandon(errno);
    if (fault) {
        // Leaves at once without clean-up, so the temporary file stays behind as after a real
        // crash.
        if (fault->kind == Storage::WriteFaultKind::Crash) ::_exit(Storage::kCrashExitCode);
        return abandon(ENOSPC);
    }
    // Must come before the rename, or a power cut could leave the target's name on a file whose
    // data never reached the disk.
    if (::fsync(fd) != 0) return abandon(errno);
    // Closing can still report a write error. `abandon` is not used here, since it would close the
    // descriptor a second time.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failed("write", path, error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failed("write", path, error);
    }
    // The new file is in place; without the folder sync a power cut could still undo the rename.
    if (const int error = SyncFolder(folder); error != 0) return Failed("sync the folder of", path, error);
    return StorageResult::Success();
}

// Holds the whole source in memory before the target is touched, so a source that cannot be read
// leaves the target unchanged.
StorageResult CopyNow(const fs::path& from, const fs::path& to) {
    BytesRead read = ReadWhole<std::vector<std::uint8_t>>(from);
    if (!read.ok)
        return StorageResult::Failure("Could not copy to " + to.string() + ": " + read.error, read.code);
    return WriteAtomicNow(to, read.content);
}

// [the background writer]
struct Job {
    fs::path target;
    std::optional<fs::path> copyFrom;  // a copy; else a write of `bytes`
    std::string bytes;
    Storage::FailureReport onFailure;
};

struct FailedJob {
    Storage::FailureReport report;
    StorageResult result;
};

// True only on the writer's own thread, where waiting for the queue to empty would wait for
// itself.
thread_local bool onWriterThread = false;

// The mutex guards the queue, the flags and the failures. `failuresWaiting` is atomic so that a
// poll can skip the lock, and `process` tells which process made the thread.
struct Writer {
    std::mutex mutex;
    std::condition_variable work;  // a job came, the hold ended or the process ends
    std::condition_variable done;  // the queue ran empty
    std::deque<Job> queue;
    bool running = false;  // a job taken from the queue is not finished
    bool held = false;
    bool stopping = false;
    std::vector<FailedJob> failures;
    std::atomic<bool> failuresWaiting{false};
    pid_t process = ::getpid();
    std::thread thread;

    void Run() {
        onWriterThread = true;
        std::unique_lock lock(mutex);
        for (;;) {
            // Stopping overrides a hold, so held jobs are still written at the end of the process.
            work.wait(lock, [&] { return stopping || (!held && !queue.empty()); });
            if (queue.empty()) return;  // stopping, with everything written
            Job job = std::move(queue.front());
            queue.pop_front();
            // Set under the same lock that took the job out, so a waiter never sees an empty queue
            // while that job is still unnoticed.
            running = true;
            // Files are written without the lock, so other threads can queue jobs meanwhile.
            lock.unlock();
            StorageResult result =
                job.copyFrom
                    ? CopyNow(*job.copyFrom, job.target)
                    : WriteAtomicNow(job.target,
                                     std::span(reinterpret_cast<const std::uint8_t*>(job.bytes.data()),
                                               job.bytes.size()));
            lock.lock();
            running = false;
            // A failed job without a callback is dropped silently.
            if (!result.ok && job.onFailure) {
                failures.push_back({std::move(job.onFailure), std::move(result)});
                failuresWaiting = true;
            }
            if (queue.empty()) done.notify_all();
        }
    }
};

// The process's writer, made on the first queued job. A child made by fork has no writer thread:
// it makes its own, leaving the parent's copy untouched.
Writer* writer = nullptr;

// At the end of the process every queued job is still carried out.
struct WriterStop {
    ~WriterStop() {
        if (writer == nullptr || writer->process != ::getpid()) return;
        {
            std::lock_guard lock(writer->mutex);
            writer->stopping = true;
        }
        writer->work.notify_all();
        writer->thread.join();
        // Too late for callbacks, whose objects may be gone, so failures not yet reported go to
        // stderr.
        for (const FailedJob& failed : writer->failures)
            std::fprintf(stderr, "Error: %s\n", failed.result.error.c_str());
    }
};

Writer& TheWriter() {
    if (writer == nullptr) {
        State();  // made first, so that it outlives the writer
        static WriterStop stop;
        static const bool forkHandled = [] {
            return ::pthread_atfork(nullptr, nullptr, [] { writer = nullptr; }) == 0;
        }();
        (void)forkHandled;
        // Never deleted, so the thread's pointer to it stays valid until the process ends.
        writer = new Writer;
        writer->thread = std::thread([w = writer] { w->Run(); });
    }
    return *writer;
}

// Two writes of A in a row become one, and the older one's callback goes with it. Write A, copy A
// to B, write A stays three jobs, because only the last entry is compared; the copy still gets the
// first content.
void Queue(Job job) {
    Writer& w = TheWriter();
    {
        std::lock_guard lock(w.mutex);
        // A newer content of the file last queued takes the place of the older one.
        if (!job.copyFrom && !w.queue.empty() && !w.queue.back().copyFrom &&
            w.queue.back().target == job.target)
            w.queue.back() = std::move(job);
        else
            w.queue.push_back(std::move(job));
    }
    w.work.notify_one();
}

// Called with the mutex released, so a callback may itself queue a write or read a file.
void Report(std::vector<FailedJob> failures) {
    for (FailedJob& failed : failures) failed.report(failed.result);
}

// Before any other operation: the files as the queued jobs leave them.
void Settle() {
    if (!onWriterThread) Storage::WaitForWrites();
}

}  // namespace

StorageResult Storage::WriteAtomic(const fs::path& path, std::string_view bytes) {
    return WriteAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

StorageResult Storage::WriteAtomic(const fs::path& path, std::span<const std::uint8_t> bytes) {
    Settle();
    return WriteAtomicNow(path, bytes);
}

StorageResult Storage::Copy(const fs::path& from, const fs::path& to) {
    Settle();
    return CopyNow(from, to);
}

void Storage::SetBackgroundWrites(bool enabled) {
    // The queue is emptied first, so a later direct write cannot be overtaken by an older queued
    // one.
    if (!enabled) WaitForWrites();
    State().background = enabled;
}

// With background writes off, the callback runs before this returns. With them on, it runs from a
// later WaitForWrites or ReportFinishedWrites.
void Storage::QueueWriteAtomic(const fs::path& path, std::string bytes, FailureReport onFailure) {
    if (!State().background) {
        const StorageResult result = WriteAtomic(path, bytes);
        if (!result.ok && onFailure) onFailure(result);
        return;
    }
    Queue({path, std::nullopt, std::move(bytes), std::move(onFailure)});
}

// The source is read when the job's turn comes, so the copy includes writes queued before it.
void Storage::QueueCopy(const fs::path& from, const fs::path& to, FailureReport onFailure) {
    if (!State().background) {
        const StorageResult result = Copy(from, to);
        if (!result.ok && onFailure) onFailure(result);
        return;
    }
    Queue({to, from, {}, std::move(onFailure)});
}

void Storage::WaitForWrites() {
    if (writer == nullptr) return;
    std::vector<FailedJob> failures;
    {
        std::unique_lock lock(writer->mutex);
        // Both parts are needed: the queue is already empty while its last job is being written.
        // Jobs under a hold keep this waiting until the hold ends.
        writer->done.wait(lock, [] { return writer->queue.empty() && !writer->running; });
        // Swapped out under the lock, so each failure is reported once.
        failures.swap(writer->failures);
        writer->failuresWaiting = false;
    }
    Report(std::move(failures));
}

// Does not wait for jobs still under way. With no failure pending it costs one atomic read.
void Storage::ReportFinishedWrites() {
    if (writer == nullptr || !writer->failuresWaiting) return;
    std::vector<FailedJob> failures;
    {
        std::lock_guard lock(writer->mutex);
        failures.swap(writer->failures);
        writer->failuresWaiting = false;
    }
    Report(std::move(failures));
}

void Storage::HoldBackgroundWrites(bool held) {
    // Lifting a hold needs no writer, but setting one makes it, so that the hold is there before
    // the first job.
    if (!held && writer == nullptr) return;
    Writer& w = TheWriter();
    {
        std::lock_guard lock(w.mutex);
        w.held = held;
    }
    w.work.notify_all();
}

StorageResult Storage::Delete(const fs::path& path) {
    Settle();
    // A file that is already gone counts as deleted.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Failed("delete", path);
    return StorageResult::Success();
}

// Builds the path part by part: for /a/b it makes /a, then /a/b. New folders get at most mode
// 0700, and existing ones keep theirs.
StorageResult Storage::CreateFolders(const fs::path& path) {
    if (path.empty()) return StorageResult::Failure("Could not create a folder: the path is empty");
    fs::path partial;
    for (const fs::path& part : path) {
        partial /= part;
        if (part == "/" || part.empty()) continue;
        if (::mkdir(partial.c_str(), 0700) == 0) continue;
        const int error = errno;
        struct stat info {};
        // stat follows links, so a link to a folder is accepted. Anything else in the way is
        // reported as ENOTDIR rather than "exists".
        if (error == EEXIST && ::stat(partial.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
        return Failed("create the folder", partial, error == EEXIST ? ENOTDIR : error);
    }
    return StorageResult::Success();
}

StorageRead<fs::path> Storage::MoveAside(const fs::path& path, std::string_view suffix) {
    Settle();
    StorageRead<fs::path> result;
    fs::path target = path;
    target += suffix;
    // With suffix ".bad", save.json goes to save.json.bad, then save.json.bad-2, then -3. The
    // search for a free name matters because rename would replace an existing file.
    for (int n = 2; Exists(target); ++n) {
        target = path;
        target += std::string(suffix) + "-" + std::to_string(n);
    }
    if (::rename(path.c_str(), target.c_str()) != 0) {
        const StorageResult failed = Failed("move aside", path);
        result.ok = false;
        result.error = failed.error;
        result.code = failed.code;
        return result;
    }
    SyncFolder(FolderOf(path));
    result.content = target;
    return result;
}

namespace {

// The name WriteAtomic gives its temporary file: "." + the target's name + ".tmp-" + six letters
// or digits (mkostemp's).
bool IsLeftoverTemporary(const std::string& name) {
    constexpr std::string_view kMarker = ".tmp-";
    constexpr size_t kRandom = 6;
    // The shortest match has 13 characters: the dot, a name of one, the marker's 5 and 6 random
    // ones.
    if (name.size() < 1 + 1 + kMarker.size() + kRandom || name.front() != '.') return false;
    // Counted from the end, so a target name that itself contains ".tmp-" does no harm. In
    // ".save.json.tmp-Ab12Cd", 21 long, the marker starts at 21 - 6 - 5 = 10.
    const size_t marker = name.size() - kRandom - kMarker.size();
    if (name.compare(marker, kMarker.size(), kMarker) != 0) return false;
    for (size_t i = name.size() - kRandom; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

}  // namespace

int Storage::RemoveLeftoverTemporaries(const fs::path& folder) {
    // Queued writes finish first, so this process's writer has no temporary file in use that would
    // be removed.
    Settle();
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error) || !IsLeftoverTemporary(it->path().filename().string())) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

// An empty value withdraws a fault that has not struck yet.
void Storage::InjectWriteFault(std::optional<WriteFault> fault) {
    StorageState& s = State();
    std::lock_guard lock(s.faultMutex);
    s.fault = fault;
}

}  // namespace engine
