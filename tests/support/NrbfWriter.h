// tests/support/NrbfWriter.h — builds older save files byte by byte for the tests: a stream
// header, a library, one class record with primitive members and integer arrays, the end record.
//
//   NrbfWriter w;
//   w.Int("firstTimePlayed", 1).Float("totalGold", 12.5f).IntArray("achSaves", {1, 0, 1});
//   std::vector<uint8_t> bytes = w.Bytes();
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Collects named members and writes them as one object in NRBF, the .NET binary serialization
// format. The adding methods append to a shared list and return the writer, so calls chain, and
// the order of calls is the order of members in the stream. Bytes lays out the whole stream from
// that list without changing it, so it can be called again after more members are added. Set the
// names and the array mode before calling it.
class NrbfWriter {
public:
    std::string className = "GameData";
    std::string libraryName = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    // Arrays as references to records after the class (as files written by the game hold them),
    // or inline in the member values.
    bool arraysInline = false;

    NrbfWriter& Int(std::string name, std::int32_t v) { return Add(std::move(name), 8, Le(v, 4)); }
    // Keeps the float's bit pattern rather than converting its value: 12.5f is 0x41480000, stored
    // as 00 00 48 41.
    NrbfWriter& Float(std::string name, float v) {
        return Add(std::move(name), 11, Le(std::bit_cast<std::uint32_t>(v), 4));
    }
    NrbfWriter& Double(std::string name, double v) {
        return Add(std::move(name), 6, Le(std::bit_cast<std::uint64_t>(v), 8));
    }
    NrbfWriter& Bool(std::string name, bool v) { return Add(std::move(name), 1, {std::uint8_t(v ? 1 : 0)}); }
    NrbfWriter& IntArray(std::string name, std::vector<std::int32_t> values) {
        // The numbers mark an array of primitives and its Int32 element type; the raw value stays
        // empty.
        members.push_back({std::move(name), 7, 8, {}, std::move(values)});
        return *this;
    }

    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> out;
        Put(out, {0});
        Put(out, Le(1, 4));   // root object id
        Put(out, Le(-1, 4));  // header id
        // Format version, major 1 and minor 0.
        Put(out, Le(1, 4));
        Put(out, Le(0, 4));
        Put(out, {12});
        Put(out, Le(2, 4));
        Put(out, Text(libraryName));
        Put(out, {5});
        // The class takes id 1, the root id given in the header.
        Put(out, Le(1, 4));
        Put(out, Text(className));
        Put(out, Le(static_cast<std::int64_t>(members.size()), 4));
        // Names, kinds and primitive types are three separate runs, matched by position, so each
        // loop must keep the same member order.
        for (const auto& m : members) Put(out, Text(m.name));
        for (const auto& m : members) Put(out, {m.binaryType});
        for (const auto& m : members) Put(out, {m.primitive});
        // Must equal the id written in the library record above.
        Put(out, Le(2, 4));  // library id
        // Ids 1 and 2 belong to the class and the library, so arrays count from 3.
        std::int32_t nextId = 3;
        std::vector<const MemberSpec*> later;
        for (const auto& m : members) {
            if (m.binaryType == 0) {
                Put(out, m.value);
            } else if (arraysInline) {
                Put(out, ArrayRecord(nextId++, m.array));
            } else {
                // A reference record holds just the id of an array written further on.
                Put(out, {9});
                Put(out, Le(nextId++, 4));
                later.push_back(&m);
            }
        }
        // Counts again from 3 in the same order, so each array gets the id its reference used: two
        // arrays are 3 and 4 in both places. Inline arrays leave this list empty.
        std::int32_t id = 3;
        for (const MemberSpec* m : later) Put(out, ArrayRecord(id++, m->array));
        Put(out, {11});
        return out;
    }

    // Lowest byte first: Le(1, 4) gives 1, 0, 0, 0, and -1 gives four 0xff bytes. The width must
    // not exceed 8.
    static std::vector<std::uint8_t> Le(std::int64_t v, int width) {
        std::vector<std::uint8_t> b;
        for (int i = 0; i < width; ++i)
            b.push_back(static_cast<std::uint8_t>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xff));
        return b;
    }
    static std::vector<std::uint8_t> Text(const std::string& s) {
        std::vector<std::uint8_t> b;
        std::uint64_t n = s.size();
        // The length goes first, seven bits to a byte, low bits first, with the high bit set while
        // more follow: 200 becomes C8 01. An empty string still writes one zero byte.
        do {
            std::uint8_t byte = n & 0x7f;
            n >>= 7;
            if (n) byte |= 0x80;
            b.push_back(byte);
        } while (n);
        b.insert(b.end(), s.begin(), s.end());
        return b;
    }

private:
    // Binary type 0 uses the encoded value; otherwise the array is used.
    struct MemberSpec {
        std::string name;
        std::uint8_t binaryType;
        std::uint8_t primitive;
        std::vector<std::uint8_t> value;
        std::vector<std::int32_t> array;
    };

    NrbfWriter& Add(std::string name, std::uint8_t primitive, std::vector<std::uint8_t> value) {
        members.push_back({std::move(name), 0, primitive, std::move(value), {}});
        return *this;
    }
    static void Put(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& b) {
        out.insert(out.end(), b.begin(), b.end());
    }
    // Record type, id, length, element type, then the values; the same layout serves inline and
    // referenced arrays.
    static std::vector<std::uint8_t> ArrayRecord(std::int32_t id, const std::vector<std::int32_t>& values) {
        std::vector<std::uint8_t> b{15};
        Put(b, Le(id, 4));
        Put(b, Le(static_cast<std::int64_t>(values.size()), 4));
        b.push_back(8);
        for (std::int32_t v : values) Put(b, Le(v, 4));
        return b;
    }

    std::vector<MemberSpec> members;
};

}  // namespace testsupport
