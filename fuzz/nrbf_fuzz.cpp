// fuzz/nrbf_fuzz.cpp — any bytes as an older save file: the reader returns a record or a reason,
// never both, and never crashes, hangs or allocates beyond the input's size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/Nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const engine::nrbf::ReadResult result = engine::nrbf::Read(std::span(bytes, size));
    if (result.record.has_value() == !result.error.empty()) std::abort();
    if (result.record) {
        // Every array holds no more integers than the input had bytes for.
        for (const auto& m : result.record->members)
            if (const auto* list = std::get_if<std::vector<std::int32_t>>(&m.value))
                if (list->size() * 4 > size) std::abort();
    }
    return 0;
}
