// tests/support/LanguageChecks.h — what every language's tests check alike: the choice the
// switch stores, and the number names that reach the formatter.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/TotalGoldAmount.h"
#include "engine/Prefs.h"
#include "localization/Localization.h"

namespace testsupport {

// The stored choice of each language, in the order of the keys; -1 where a key is absent.
inline std::vector<int> StoredLanguageKeys() {
    std::vector<int> keys;
    for (auto key : Localization::kPrefKeys) keys.push_back(engine::Prefs::GetInt(key, -1));
    return keys;
}

// A number and the short and long texts the formatter writes for it; a language whose names join
// the quotient with no blank writes both alike, and gives no long text.
struct NumberName {
    double value;
    const char* shortText;
    const char* longText = nullptr;
};

inline void ExpectNumberNames(std::initializer_list<NumberName> names) {
    for (const NumberName& n : names) {
        EXPECT_EQ(TotalGoldAmount::FormatCoinsDoubleOneLetter(n.value), n.shortText) << n.value;
        EXPECT_EQ(TotalGoldAmount::FormatCoinsDouble(n.value), n.longText ? n.longText : n.shortText)
            << n.value;
    }
}

}  // namespace testsupport
