// tests/engine/Nrbf_test.cpp — reading the older save files' binary object format, and refusing
// damaged ones with a reason.
#include "engine/Nrbf.h"

#include <gtest/gtest.h>

#include "tests/support/NrbfWriter.h"

using engine::nrbf::Read;
using testsupport::NrbfWriter;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Builds binary object streams byte by byte and checks that the reader returns either a record or
// an error text. Good files mostly come from the shared writer; damaged ones are joined here from
// small pieces, so that one field at a time can be wrong. The pieces depend on each other through
// ids: the header names the root object, the class names its library, and members refer to arrays.
// Changing an id in one piece therefore means changing it wherever it is used.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// Always gives four bytes, and takes a wider type so that signed and unsigned values can both be
// passed.
Bytes I32(std::int64_t v) {
    return NrbfWriter::Le(v, 4);
}
Bytes Str(const std::string& s) {
    return NrbfWriter::Text(s);
}
// One type byte and four 4-byte fields make 17 bytes, which is why the first record after it is
// reported "at byte 17". The first field is the root's id, and the last two are the format
// version, 1 and 0.
const Bytes kHeader = Cat({{0}, I32(1), I32(-1), I32(1), I32(0)});
// Declares the library under id 2; the 2 that follows the member types in the class records below
// refers to it.
const Bytes kLibrary = Cat({{12}, I32(2), Str("Game")});
// A class record "GameData" with one member of the given name and type bytes (kind, extra).
Bytes ClassStart(std::int64_t memberCount, Bytes namesAndTypes) {
    // The record has type 5 and object id 1, matching the root in the header. The count is passed
    // apart from the names, so the two can disagree on purpose. The library id and the member
    // values must be appended by the caller.
    return Cat({{5}, I32(1), Str("GameData"), I32(memberCount), namesAndTypes});
}

}  // namespace

TEST(NrbfRead, TakesPrimitiveMembersAndIntegerArraysWhereverTheyAre) {
    // Arrays may sit inside the object or follow it as separate records; both layouts must give
    // the same record.
    for (bool inlineArrays : {false, true}) {
        NrbfWriter w;
        w.arraysInline = inlineArrays;
        w.Int("firstTimePlayed", -7)
            .Float("totalGold", 1.5e30f)
            .IntArray("achSaves", {1, 0, 2147483647})
            .Double("rate", 0.1)
            .Bool("flag", true)
            .IntArray("empty", {});
        const auto result = Read(w.Bytes());
        // Stops the test on failure, because the record is dereferenced next.
        ASSERT_TRUE(result.record) << result.error;
        const auto& r = *result.record;
        EXPECT_EQ(r.className, "GameData");
        EXPECT_EQ(r.libraryName, w.libraryName);
        ASSERT_EQ(r.members.size(), 6u);
        EXPECT_EQ(r.members[0].name, "firstTimePlayed");
        // std::get throws if the value has another type, so these lines check the stored type as
        // well as the number.
        EXPECT_EQ(std::get<std::int32_t>(r.Find("firstTimePlayed")->value), -7);
        EXPECT_EQ(std::get<float>(r.Find("totalGold")->value), 1.5e30f);
        EXPECT_EQ(std::get<double>(r.Find("rate")->value), 0.1);
        EXPECT_TRUE(std::get<bool>(r.Find("flag")->value));
        EXPECT_EQ(std::get<std::vector<std::int32_t>>(r.Find("achSaves")->value),
                  (std::vector<std::int32_t>{1, 0, 2147483647}));
        EXPECT_TRUE(std::get<std::vector<std::int32_t>>(r.Find("empty")->value).empty());
        EXPECT_EQ(r.Find("missing"), nullptr);
    }
}

// Every cut of a good file is refused with a reason, never read as a shorter record.
TEST(NrbfRead, RefusesEveryTruncation) {
    NrbfWriter w;
    w.Int("a", 1).Float("b", 2).IntArray("c", {1, 2, 3});
    const Bytes full = w.Bytes();
    // Ends one short of the full size, so the longest cut lacks just the final byte.
    for (std::size_t n = 0; n < full.size(); ++n) {
        // The span owns nothing; it looks at the first bytes of the full file, which stays alive
        // throughout the loop.
        const auto result = Read(std::span(full.data(), n));
        EXPECT_FALSE(result.record) << n;
        EXPECT_FALSE(result.error.empty()) << n;
    }
}

TEST(NrbfRead, RefusesDamagedOrUnexpectedInputWithItsReason) {
    // The name is followed by the member's kind and then its primitive type: kind 0 is a plain
    // value, kind 7 an array, and type 8 a 32-bit integer.
    const Bytes intMember = Cat({Str("a"), {0}, {8}});
    const Bytes arrayMember = Cat({Str("c"), {7}, {8}});
    struct Case {
        const char* what;
        Bytes bytes;
        // A part of the expected message; some cases include the byte offset, others leave it out.
        const char* error;
    };
    // Lengths are stored seven bits to a byte, lowest first, with the high bit meaning that more
    // follows. ff ff ff ff 07 is thus 28 one-bits plus 7 shifted left by 28, or 2147483647. Such
    // sizes must be refused with a message, even though the bytes they promise are not there. Most
    // of the other cases are a valid file with one thing changed.
    const Case cases[] = {
        {"empty", {}, "at byte 0: the file ends inside the stream header"},
        {"not a stream", Cat({{5}, I32(1)}), "at byte 0: the file does not begin with a stream header"},
        {"version", Cat({{0}, I32(1), I32(-1), I32(2), I32(0), {11}}), "format version 2.0 is not 1.0"},
        {"no object", Cat({kHeader, {11}}), "the file holds no object"},
        {"unknown record", Cat({kHeader, {21}}), "at byte 17: record type 21 is not one this reader takes"},
        {"huge member count", Cat({kHeader, kLibrary, ClassStart(0x7fffffff, {})}),
         "the member count of 2147483647 exceeds the"},
        {"negative member count", Cat({kHeader, kLibrary, ClassStart(-3, {})}),
         "the member count is negative (-3)"},
        {"huge name", Cat({kHeader, kLibrary, ClassStart(1, {0xff, 0xff, 0xff, 0xff, 0x07})}),
         "the length of a member name (2147483647) exceeds the"},
        {"endless length",
         Cat({kHeader, kLibrary, ClassStart(1, {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01})}),
         "the length of a member name is longer than five bytes"},
        {"twice named", Cat({kHeader, kLibrary, ClassStart(2, Cat({Str("a"), Str("a")}))}),
         "member \"a\" is named twice"},
        {"string member", Cat({kHeader, kLibrary, ClassStart(1, Cat({Str("s"), {1}}))}),
         "member \"s\" is of kind 1; only primitive values and integer arrays are taken"},
        {"decimal member", Cat({kHeader, kLibrary, ClassStart(1, Cat({Str("d"), {0}, {5}}))}),
         "member \"d\" has primitive type 5, which this reader does not take"},
        {"array of doubles", Cat({kHeader, kLibrary, ClassStart(1, Cat({Str("c"), {7}, {6}}))}),
         "member \"c\" is an array of primitive type 6"},
        {"undeclared library", Cat({kHeader, ClassStart(1, intMember), I32(2), I32(5), {11}}),
         "the class names library 2, never declared"},
        {"dangling reference",
         Cat({kHeader, kLibrary, ClassStart(1, arrayMember), I32(2), {9}, I32(3), {11}}),
         "member \"c\" refers to array 3, which the file does not hold"},
        {"huge array",
         Cat({kHeader,
              kLibrary,
              ClassStart(1, arrayMember),
              I32(2),
              {9},
              I32(3),
              {15},
              I32(3),
              I32(1000000),
              {8},
              {11}}),
         "an array's length of 1000000 exceeds the"},
        {"array of other kind",
         Cat({kHeader, kLibrary, ClassStart(1, arrayMember), I32(2), {9}, I32(3), {15}, I32(3), I32(1), {6}}),
         "an array of primitive type 6 where 32-bit integers were expected"},
        {"array nobody names",
         Cat({kHeader, kLibrary, ClassStart(1, intMember), I32(2), I32(5), {15}, I32(9), I32(0), {8}, {11}}),
         "array 9 is referred to by no member"},
        {"id used twice",
         Cat({kHeader,
              kLibrary,
              ClassStart(1, arrayMember),
              I32(2),
              {9},
              I32(1),
              {15},
              I32(1),
              I32(0),
              {8},
              {11}}),
         "object id 1 is used twice"},
        {"second object",
         Cat({kHeader, kLibrary, ClassStart(1, intMember), I32(2), I32(5), ClassStart(0, {}), I32(2), {11}}),
         "a second object record; the file must hold one"},
        {"bytes after the end",
         Cat({kHeader, kLibrary, ClassStart(1, intMember), I32(2), I32(5), {11}, {0, 0}}),
         "2 bytes follow the end record"},
        {"root names no record",
         Cat({{0},
              I32(7),
              I32(-1),
              I32(1),
              I32(0),
              kLibrary,
              ClassStart(1, intMember),
              I32(2),
              I32(5),
              {11}}),
         "at byte 1: the stream header names object 7 as the root, but the file's object is 1"},
        {"object where an array goes", Cat({kHeader, kLibrary, ClassStart(1, arrayMember), I32(2), {5}}),
         "record type 5 where member \"c\" should hold an integer array"},
    };
    for (const Case& c : cases) {
        const auto result = Read(c.bytes);
        EXPECT_FALSE(result.record) << c.what;
        // Searches anywhere in the message, because an offset may come before the part that is
        // expected.
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.what << ": " << result.error;
    }
}

TEST(NrbfRead, KeepsANullArrayAndWidensNarrowIntegers) {
    // All names come first, then all kinds, then the primitive types, then the values. The array's
    // value is a null record (10). The rest is read by width: ff is -1 in one signed byte, fe ff
    // is 0xfffe or -2 in two, and four ff bytes are unsigned.
    const Bytes bytes =
        Cat({kHeader,
             kLibrary,
             ClassStart(
                 4, Cat({Str("n"), Str("b"), Str("s"), Str("u"), {7}, {0}, {0}, {0}, {8}, {10}, {7}, {15}})),
             I32(2),
             {10},
             {0xff},
             {0xfe, 0xff},
             I32(-1),
             {11}});
    const auto result = Read(bytes);
    ASSERT_TRUE(result.record) << result.error;
    // A null array is kept as "no value", which is not the same as the empty vector an array of
    // length zero gives.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(result.record->Find("n")->value));
    EXPECT_EQ(std::get<std::int32_t>(result.record->Find("b")->value), -1);
    EXPECT_EQ(std::get<std::int32_t>(result.record->Find("s")->value), -2);
    // 2^32 - 1 does not fit a signed 32-bit integer, so this type is stored in 64 bits.
    EXPECT_EQ(std::get<std::int64_t>(result.record->Find("u")->value), 4294967295);
}
