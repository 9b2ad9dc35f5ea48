// tests/support/FieldGuard.h — puts every registered class-wide field back as it found it, so a
// test program passes run directly as well as one test per process.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Fields.h"

namespace testsupport {

class FieldGuard {
public:
    FieldGuard() {
        for (const std::string& name : engine::Fields::Names()) {
            engine::FieldResult r = engine::Fields::Get(name);
            if (r.ok) kept.emplace_back(name, std::move(r.text));
        }
    }
    ~FieldGuard() {
        for (const auto& [name, text] : kept) engine::Fields::Set(name, text);
    }
    FieldGuard(const FieldGuard&) = delete;
    FieldGuard& operator=(const FieldGuard&) = delete;

private:
    std::vector<std::pair<std::string, std::string>> kept;
};

}  // namespace testsupport
