// fuzz/load_fuzz.cpp — any bytes as the save file: the loader either reads a record that writes
// and reads back unchanged, or logs why it could not, and never crashes or hangs.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "persistence/FileDataHandler.h"
#include "persistence/SaveText.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path base =
            std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "brindlemoor-fuzz-XXXXXX").string();
        engine::SetLogToStderr(false);
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::filesystem::path file = Folder() / "save.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    }
    engine::LogCapture log;
    FileDataHandler handler(Folder().string(), "save.json");
    const auto loaded = handler.Load("", false);
    if (loaded) {
        const std::string text = WriteSaveText(*loaded);
        const SaveTextResult again = ReadSaveText(text);
        if (!again.data || WriteSaveText(*again.data) != text) __builtin_trap();
        return 0;
    }
    // Refused: the first line names the file and the reason.
    const std::string start =
        "Error occured when trying to load file at path: " + file.string() + " and backup did not work.\n";
    if (log.Lines().empty() || log.Lines()[0].level != engine::LogLevel::Info ||
        !log.Lines()[0].text.starts_with(start) || log.Lines()[0].text.size() == start.size())
        __builtin_trap();
    return 0;
}
