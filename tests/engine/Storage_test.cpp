// The data folder and its files: replacing writes that survive a crash, and failures that
// reach the caller with a readable text.
#include "engine/Storage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

using engine::Storage;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// Runs the Storage functions on real files in a fresh temporary folder for each test, then looks
// at the folder to see what they left. Most checks go through two helpers: Entries shows stray or
// lost files, and Text reads content back through Storage itself. Storage is called through static
// functions, so its switches for background writing outlive a test, and TearDown puts them back.
// With background writing on, a Storage read first waits for the queued jobs, while a direct
// filesystem call looks at the disk as it is. The tests of queued jobs depend on that difference.
class StorageFiles : public testing::Test {
protected:
    void SetUp() override {
        // A writable array, not a pointer to a literal, because mkdtemp puts the chosen name over
        // the six X characters in place.
        char name[] = "/tmp/brindle-storage-XXXXXX";
        // A fatal failure in SetUp skips the test body, so no test runs with an empty root.
        ASSERT_NE(::mkdtemp(name), nullptr);
        root = name;
    }
    void TearDown() override {
        // A test that stops at a failed ASSERT may leave the writer held, so the hold is let go
        // first, and both switches are back before the folder is removed.
        Storage::HoldBackgroundWrites(false);
        Storage::SetBackgroundWrites(false);
        std::error_code ignored;
        // Entries of a folder without write permission cannot be removed, so the owner gets full
        // rights back before remove_all. Where the test made no such folder, the error lands in
        // ignored.
        fs::permissions(root / "locked", fs::perms::owner_all, ignored);
        fs::remove_all(root, ignored);
    }
    // Every entry of a folder, hidden ones too.
    std::vector<std::string> Entries(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives no fixed order. Sorting lets the tests compare with a literal
        // list, and puts hidden names first, since '.' sorts before letters.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Drops ok and error, so an absent file and an empty one both give "". Tests that must tell
    // them apart also use Exists or Entries.
    std::string Text(const fs::path& path) const { return Storage::ReadText(path).content; }
    static unsigned Mode(const fs::path& path) {
        // Zeroed first, so a failed stat gives mode 0, which matches neither 0600 nor 0700.
        struct stat info {};
        ::stat(path.c_str(), &info);
        // The mask drops the file type bits and keeps the permissions of owner, group and others.
        return info.st_mode & 0777;
    }
    fs::path root;
};

TEST_F(StorageFiles, ReplacingWriteLeavesOnlyTheNewFile) {
    const fs::path save = root / "save.json";
    // The first content is much longer than the second, so a write over the old bytes without
    // cutting the file would leave a tail of 'a' after "short".
    ASSERT_TRUE(Storage::WriteAtomic(save, std::string(5000, 'a')).ok);
    ASSERT_TRUE(Storage::WriteAtomic(save, "short").ok);
    EXPECT_EQ(Text(save), "short");
    EXPECT_EQ(Entries(root), std::vector<std::string>{"save.json"});
    EXPECT_EQ(Mode(save), 0600u);

    // Zeros would cut a C string short, 255 is never valid in UTF-8, and 10 and 13 would show any
    // translation of line ends.
    const std::vector<std::uint8_t> bytes{0, 1, 2, 255, 0, 10, 13};
    ASSERT_TRUE(Storage::WriteAtomic(root / "old.bin", bytes).ok);
    EXPECT_EQ(Storage::ReadBytes(root / "old.bin").content, bytes);
    // The length 7 is needed: built from the literal alone, the string would end at its first
    // byte, a zero, and be empty.
    EXPECT_EQ(Storage::ReadText(root / "old.bin").content, std::string("\0\1\2\xff\0\n\r", 7));
    ASSERT_TRUE(Storage::WriteAtomic(root / "empty", "").ok);
    // Reading "" back would not prove that an empty file was made, so its existence is checked
    // apart.
    EXPECT_TRUE(Storage::Exists(root / "empty"));
    EXPECT_EQ(Text(root / "empty"), "");
}

TEST_F(StorageFiles, FailedWriteKeepsTheOldFileAndRemovesTheTemporary) {
    const fs::path save = root / "save.json";
    ASSERT_TRUE(Storage::WriteAtomic(save, "old save").ok);

    // The number is how many bytes get written before the fault strikes, so this write breaks off
    // after "new".
    Storage::InjectWriteFault(Storage::WriteFault{3, Storage::WriteFaultKind::Fail});
    const engine::StorageResult result = Storage::WriteAtomic(save, "new save, longer than the old");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Could not write " + save.string() + ": No space left on device");
    EXPECT_EQ(result.code, std::errc::no_space_on_device);
    EXPECT_EQ(Text(save), "old save");
    // The three bytes went into a temporary file, which a failed write removes itself, unlike a
    // crashed one.
    EXPECT_EQ(Entries(root), std::vector<std::string>{"save.json"});

    // The fault served one write only.
    EXPECT_TRUE(Storage::WriteAtomic(save, "new save").ok);
    EXPECT_EQ(Text(save), "new save");
}

// A process killed in the middle of a write leaves the old file whole; only the hidden
// temporary holds the part written.
TEST_F(StorageFiles, CrashDuringWriteLeavesTheOldFileIntact) {
    // The child must write into this test's folder: fork, don't re-run the program.
    GTEST_FLAG_SET(death_test_style, "fast");
    const fs::path save = root / "save.json";
    ASSERT_TRUE(Storage::WriteAtomic(save, "{\"gold\": 100}").ok);

    // The statement runs in a forked child, so the fault is set there and never in this process.
    // The empty pattern accepts whatever the child prints. Should the write return instead of
    // ending the process, the check fails.
    EXPECT_EXIT(
        {
            Storage::InjectWriteFault(Storage::WriteFault{7, Storage::WriteFaultKind::Crash});
            Storage::WriteAtomic(save, "{\"gold\": 250000}");
        },
        testing::ExitedWithCode(Storage::kCrashExitCode), "");

    EXPECT_EQ(Text(save), "{\"gold\": 100}");
    const auto entries = Entries(root);
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_THAT(entries[0], testing::StartsWith(".save.json.tmp-"));
    // The fault came after 7 bytes, and {"gold" is exactly the first 7 characters of the new
    // content.
    EXPECT_EQ(Text(root / entries[0]), "{\"gold\"");
    EXPECT_EQ(entries[1], "save.json");
}

TEST_F(StorageFiles, LeftoverTemporariesGoAndNothingElse) {
    // Only the first two names have every part: a leading dot, ".tmp-", and six characters at the
    // very end. The others after save.json each miss one: no suffix, three characters, no leading
    // dot, or more text after the suffix.
    for (const char* name :
         {".save.json.tmp-Ab3xY9", ".prefs.json.tmp-000000", "save.json", ".save.json.tmp-",
          ".save.json.tmp-abc", "save.json.tmp-Ab3xY9", ".x.tmp-Ab3xY9.bak"})
        ASSERT_TRUE(Storage::WriteAtomic(root / name, "x").ok) << name;
    // The name fits the pattern, but this is a folder, so it must stay and not be counted.
    fs::create_directory(root / ".folder.tmp-Ab3xY9");
    EXPECT_EQ(Storage::RemoveLeftoverTemporaries(root), 2);
    EXPECT_EQ(Entries(root),
              (std::vector<std::string>{".folder.tmp-Ab3xY9", ".save.json.tmp-", ".save.json.tmp-abc",
                                        ".x.tmp-Ab3xY9.bak", "save.json", "save.json.tmp-Ab3xY9"}));
}

TEST_F(StorageFiles, MovingAsideNeverOverwrites) {
    const fs::path save = root / "save.json";
    // Each round has to write save.json anew, because the move took it away. The second and third
    // moves find the plain name taken and get -2 and -3.
    for (const char* content : {"first", "second", "third"}) {
        ASSERT_TRUE(Storage::WriteAtomic(save, content).ok);
        const auto moved = Storage::MoveAside(save, ".unreadable");
        ASSERT_TRUE(moved.ok) << moved.error;
    }
    EXPECT_EQ(Entries(root), (std::vector<std::string>{"save.json.unreadable", "save.json.unreadable-2",
                                                       "save.json.unreadable-3"}));
    // The contents show that a later move takes a new number and leaves the earlier files alone.
    EXPECT_EQ(Text(root / "save.json.unreadable"), "first");
    EXPECT_EQ(Text(root / "save.json.unreadable-3"), "third");
    const auto missing = Storage::MoveAside(root / "absent", ".unreadable");
    EXPECT_FALSE(missing.ok);
    EXPECT_THAT(missing.error, HasSubstr("absent"));
}

TEST_F(StorageFiles, FailuresComeBackWithPathAndCause) {
    fs::create_directory(root / "folder");
    ASSERT_TRUE(Storage::WriteAtomic(root / "file", "x").ok);
    const fs::path missing = root / "missing.json";

    const engine::TextRead read = Storage::ReadText(missing);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, "Could not read " + missing.string() + ": No such file or directory");
    EXPECT_EQ(read.code, std::errc::no_such_file_or_directory);
    EXPECT_EQ(read.content, "");

    // The operations run while this array is being built, in order, before the loop checks the
    // first result. ReadBytes returns its own type with the content, so a lambda reduces it to a
    // StorageResult. Two texts are less obvious: a failed copy carries the whole read error inside
    // its own, and creating file/sub names "file", the part that stands in the way, not the path
    // asked for.
    const struct {
        const char* what;
        engine::StorageResult result;
        std::string error;
    } cases[] = {
        {"read a folder",
         [&] {
             auto r = Storage::ReadBytes(root / "folder");
             return engine::StorageResult{r.ok, r.error, r.code};
         }(),
         "Could not read " + (root / "folder").string() + ": Is a directory"},
        {"write into a missing folder", Storage::WriteAtomic(root / "nowhere" / "save.json", "x"),
         "Could not write " + (root / "nowhere" / "save.json").string() + ": No such file or directory"},
        {"write over a folder", Storage::WriteAtomic(root / "folder", "x"),
         "Could not write " + (root / "folder").string() + ": Is a directory"},
        {"copy a missing file", Storage::Copy(missing, root / "copy"),
         "Could not copy to " + (root / "copy").string() + ": Could not read " + missing.string() +
             ": No such file or directory"},
        {"delete a folder", Storage::Delete(root / "folder"),
         "Could not delete " + (root / "folder").string() + ": Is a directory"},
        {"create a folder over a file", Storage::CreateFolders(root / "file" / "sub"),
         "Could not create the folder " + (root / "file").string() + ": Not a directory"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.result.ok) << c.what;
        EXPECT_EQ(c.result.error, c.error) << c.what;
    }
    // Nothing half-made stays behind.
    EXPECT_EQ(Entries(root), (std::vector<std::string>{"file", "folder"}));
    EXPECT_TRUE(Storage::Delete(missing).ok);  // already absent: nothing to do

    if (::geteuid() != 0) {  // permissions do not stop the superuser
        fs::create_directory(root / "locked");
        // Read and execute let the folder be listed and entered, but no new file can be made in
        // it.
        fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        const engine::StorageResult denied = Storage::WriteAtomic(root / "locked" / "save.json", "x");
        EXPECT_EQ(denied.error,
                  "Could not write " + (root / "locked" / "save.json").string() + ": Permission denied");
    }
}

TEST_F(StorageFiles, CopyReplacesTheTargetAndKeepsTheSource) {
    const fs::path save = root / "save.json", backup = root / "save.json.bak";
    ASSERT_TRUE(Storage::WriteAtomic(save, "current").ok);
    // Longer than the source, so a copy that did not replace the whole file would leave old text
    // behind.
    ASSERT_TRUE(Storage::WriteAtomic(backup, "an older and longer backup").ok);
    ASSERT_TRUE(Storage::Copy(save, backup).ok);
    EXPECT_EQ(Text(backup), "current");
    EXPECT_EQ(Text(save), "current");
    ASSERT_TRUE(Storage::Delete(save).ok);
    EXPECT_FALSE(Storage::Exists(save));
    EXPECT_EQ(Entries(root), std::vector<std::string>{"save.json.bak"});
}

TEST_F(StorageFiles, DataFolderIsCreatedPrivateWithItsParents) {
    ASSERT_TRUE(Storage::SetDataFolder(root / "a" / "b" / "data").ok);
    EXPECT_EQ(Storage::DataFolder(), root / "a" / "b" / "data");
    for (const fs::path& folder : {root / "a", root / "a" / "b", root / "a" / "b" / "data"})
        EXPECT_EQ(Mode(folder), 0700u) << folder;
    // Joining a path that starts with a slash through the filesystem library would discard the
    // data folder and give "/player.saveGold", so the slash must be dropped first.
    EXPECT_EQ(Storage::PathInDataFolder("/player.saveGold"), root / "a" / "b" / "data" / "player.saveGold");
    EXPECT_EQ(Storage::PathInDataFolder("save.json"), root / "a" / "b" / "data" / "save.json");
    EXPECT_TRUE(Storage::CreateFolders(root / "a" / "b").ok);  // already there

    // A relative folder is fixed against the current folder when set.
    const fs::path previous = fs::current_path();
    fs::current_path(root);
    ASSERT_TRUE(Storage::SetDataFolder("relative").ok);
    // Restored before the checks, so they show that the folder was fixed when set, and so that
    // TearDown does not remove the current folder.
    fs::current_path(previous);
    EXPECT_EQ(Storage::DataFolder(), root / "relative");
    EXPECT_TRUE(fs::is_directory(root / "relative"));
}

TEST_F(StorageFiles, DefaultDataFolderFollowsXdgThenHome) {
    // Only an absolute XDG_DATA_HOME counts: unset, empty and relative values fall back to the
    // folder under HOME. "XDG" is a marker that the loop swaps for root / "xdg", a path known only
    // at run time.
    const struct {
        const char* xdg;  // nullptr: unset
        fs::path expected;
    } cases[] = {
        {nullptr, root / "home" / ".local" / "share" / "brindlemoor"},
        {"", root / "home" / ".local" / "share" / "brindlemoor"},
        {"relative/data", root / "home" / ".local" / "share" / "brindlemoor"},
        {"XDG", root / "xdg" / "brindlemoor"},
    };
    // Points HOME into the test's folder, so the fallback rows create nothing in the real home.
    setenv("HOME", (root / "home").c_str(), 1);
    for (const auto& c : cases) {
        if (!c.xdg)
            unsetenv("XDG_DATA_HOME");
        else if (std::string(c.xdg) == "XDG")
            setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
        else
            setenv("XDG_DATA_HOME", c.xdg, 1);
        // An empty path asks for the default folder, worked out again from the environment on each
        // call.
        ASSERT_TRUE(Storage::SetDataFolder({}).ok);
        EXPECT_EQ(Storage::DataFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
        EXPECT_TRUE(fs::is_directory(c.expected));
        EXPECT_EQ(Mode(c.expected), 0700u);
    }
}

// A slow disk: the writer is held while the jobs queue up, then let go.
TEST_F(StorageFiles, BackgroundJobsRunInOrderAndANewerContentReplacesOnlyTheLastQueued) {
    Storage::SetBackgroundWrites(true);
    // Held before the first job is queued. Otherwise the writer could start "second" before
    // "third" arrives, and the result would depend on timing.
    Storage::HoldBackgroundWrites(true);
    std::vector<std::string> failures;
    auto note = [&failures](const engine::StorageResult& failed) { failures.push_back(failed.error); };
    const fs::path save = root / "save.json";
    const fs::path backup = root / "save.json.bak";
    const fs::path nowhere = root / "missing" / "save.json";
    Storage::QueueWriteAtomic(save, "first", note);
    // This copy stands between "first" and "second", so "second" may not replace "first": the
    // backup would then get the wrong content.
    Storage::QueueCopy(save, backup, note);  // the copy comes after the write, so it copies "first"
    Storage::QueueWriteAtomic(save, "second", note);
    Storage::QueueWriteAtomic(save, "third", note);  // "second" was never started: it goes
    Storage::QueueWriteAtomic(nowhere, "a", note);
    Storage::QueueWriteAtomic(nowhere, "b", note);  // replaces "a": one failure, not two
    Storage::QueueWriteAtomic(save, "fourth", note);

    // Nothing is on disk yet and nothing has failed (looked at without waiting for the writer).
    EXPECT_FALSE(fs::exists(save));
    // Checked on the disk directly, since a Storage read would wait for a writer that only this
    // same thread lets go, further down.
    EXPECT_FALSE(fs::exists(backup));
    Storage::ReportFinishedWrites();
    EXPECT_TRUE(failures.empty());

    Storage::HoldBackgroundWrites(false);
    // A read waits for the writer, and the failures are reported on the waiting thread.
    EXPECT_EQ(Text(save), "fourth");
    EXPECT_EQ(Text(backup), "first");
    // One failure proves that "a" was dropped before it ran, and that a failed job does not stop
    // "fourth" behind it.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0], HasSubstr(nowhere.string()));
    EXPECT_EQ(Entries(root), (std::vector<std::string>{"save.json", "save.json.bak"}));
}

TEST_F(StorageFiles, AnOperationAfterQueuedJobsSeesWhatTheyLeave) {
    Storage::SetBackgroundWrites(true);
    const fs::path save = root / "save.json";
    struct Case {
        const char* what;
        // An ASSERT inside this function leaves only the lambda, so the loop below still reaches
        // the join. Destroying a thread that was not joined would end the program.
        std::function<void()> operation;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"a replacing write goes after the queued one",
         [&] { ASSERT_TRUE(Storage::WriteAtomic(save, "now").ok); }, [&] { EXPECT_EQ(Text(save), "now"); }},
        {"a deletion removes the file the queued write made", [&] { ASSERT_TRUE(Storage::Delete(save).ok); },
         [&] { EXPECT_FALSE(fs::exists(save)); }},
        {"moving aside moves the queued content",
         [&] { ASSERT_TRUE(Storage::MoveAside(save, ".unreadable").ok); },
         [&] { EXPECT_EQ(Text(root / "save.json.unreadable"), "queued"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hold keeps the queued write surely unfinished when the operation starts. An
        // operation that did not wait would show it: "queued" would land over "now", the deleted
        // file would appear again, or there would be nothing to move aside.
        Storage::HoldBackgroundWrites(true);
        Storage::QueueWriteAtomic(save, "queued");
        // Let the writer go only once the operation is waiting for it.
        std::thread disk([] {
            // The pause gives the operation time to begin waiting while the writer is still held.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            Storage::HoldBackgroundWrites(false);
        });
        c.operation();
        // Joined before the next round, so that a late release cannot undo that round's hold.
        disk.join();
        c.check();
        std::error_code ignored;
        // Only the last case makes this file; for the others there is nothing to remove.
        fs::remove(root / "save.json.unreadable", ignored);
    }
}

}  // namespace
