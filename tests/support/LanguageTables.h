// tests/support/LanguageTables.h — what a language's table leaves unwritten: every string field
// it gives no words for, and every name size that is not above zero.
#pragma once

#include <string>
#include <vector>

#include "localization/LanguageTexts.h"

namespace testsupport {

inline std::vector<std::string> UnwrittenFields(const LanguageTexts& table) {
    std::vector<std::string> missing;
#define BRINDLE_TEXT(name) \
    if (!table.name) missing.push_back(#name);
#define BRINDLE_TEXT_LIST(name, count)                                              \
    for (size_t i = 0; i < (count); ++i) {                                          \
        if (!table.name[i]) missing.push_back(#name "[" + std::to_string(i) + "]"); \
    }
#define BRINDLE_SIZE_LIST(name, count) \
    for (float size : table.name)      \
        if (size <= 0) missing.push_back(#name);
#include "localization/TextFields.inc"
#undef BRINDLE_TEXT
#undef BRINDLE_TEXT_LIST
#undef BRINDLE_SIZE_LIST
    return missing;
}

}  // namespace testsupport
