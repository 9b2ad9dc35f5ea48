// tests/support/Journal.h — the journal of the order tests: what happened, as short notes, in the
// order it happened.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using Journal = std::vector<std::string>;

// The notes of the running test program.
inline Journal journal;

// The notes so far; the journal starts again empty.
inline Journal Take() {
    return std::exchange(journal, {});
}

inline void Note(std::string s) {
    journal.push_back(std::move(s));
}

}  // namespace testsupport
