// Puts every registered class-wide field back as it was when the snapshot was taken, so a test
// that sets fields through the driver leaves the next test the program-start values.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/Fields.h"

namespace testsupport {

class FieldSnapshot {
public:
    FieldSnapshot() {
        for (const std::string& name : engine::Fields::Names()) values[name] = engine::Fields::Get(name).text;
    }
    ~FieldSnapshot() {
        for (const auto& [name, text] : values) engine::Fields::Set(name, text);
    }
    // The fields whose text changed since the snapshot, with their texts now.
    std::map<std::string, std::string> Changed() const {
        std::map<std::string, std::string> changed;
        for (const auto& [name, text] : values) {
            std::string now = engine::Fields::Get(name).text;
            if (now != text) changed[name] = std::move(now);
        }
        return changed;
    }
    FieldSnapshot(const FieldSnapshot&) = delete;
    FieldSnapshot& operator=(const FieldSnapshot&) = delete;

private:
    std::map<std::string, std::string> values;
};

}  // namespace testsupport
