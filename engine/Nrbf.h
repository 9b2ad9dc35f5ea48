// engine/Nrbf.h — reading the binary object serialization format of the older save files: one
// top-level class record whose members are primitive values or single arrays of 32-bit integers.
//
// Any damaged or unexpected input is refused with an error that says what and where; lengths and
// counts are checked against the bytes that remain before anything is allocated.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace engine::nrbf {

// A member's value. Narrow integer kinds (byte, signed byte, 16-bit) arrive as int32_t and
// unsigned 32-bit as int64_t; a null array member is std::monostate.
using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint64_t, float, double,
                           std::vector<std::int32_t>>;

struct Member {
    std::string name;
    Value value;
};

struct ClassRecord {
    std::string className;    // the type's full name as written, e.g. "GameData"
    std::string libraryName;  // the assembly that carried it; empty for a system class
    std::vector<Member> members;

    // The member of that name, or null.
    const Member* Find(std::string_view name) const;
};

struct ReadResult {
    std::optional<ClassRecord> record;
    std::string error;  // why nothing was read; empty on success
};

// Reads the one top-level object of a stream, through its end record.
ReadResult Read(std::span<const std::uint8_t> bytes);

}  // namespace engine::nrbf
