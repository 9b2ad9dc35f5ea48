// engine/Nrbf.cpp — the reader of the older save files' binary object format.
// Sections: [input cursor] [records] [Read]
#include "engine/Nrbf.h"

#include <bit>
#include <map>
#include <set>

#include "engine/NumberFormat.h"

namespace engine::nrbf {

namespace {

// Record kinds this reader knows, by their tag byte.
enum RecordType : std::uint8_t {
    // These values are the tag bytes as they stand in the file, so they must not be renumbered.
    kStreamHeader = 0,
    // Laid out like the class record below, but without a library id.
    kSystemClassWithMembersAndTypes = 4,
    kClassWithMembersAndTypes = 5,
    // Stands where an array member's value would be and gives the id of an array record.
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kBinaryLibrary = 12,
    kArraySinglePrimitive = 15,
};

// How a member is typed in the class record.
enum BinaryType : std::uint8_t {
    // Class takes only kPrimitive and kPrimitiveArray; a member of another kind is refused.
    kPrimitive = 0,
    kString = 1,
    kObject = 2,
    kSystemClass = 3,
    kClass = 4,
    kObjectArray = 5,
    kStringArray = 6,
    kPrimitiveArray = 7,
};

// Type codes as stored in the file, for single members and array elements alike. Codes in the gaps
// are refused.
enum PrimitiveType : std::uint8_t {
    kBoolean = 1,
    kByte = 2,
    kDouble = 6,
    kInt16 = 7,
    kInt32 = 8,
    kInt64 = 9,
    kSByte = 10,
    kSingle = 11,
    kUInt16 = 14,
    kUInt32 = 15,
    kUInt64 = 16,
};

// The cast settles on one FormatInteger overload, since std::uint64_t may be a type that matches
// both equally well. A byte passed here prints as a number, not as a character.
std::string Num(std::uint64_t v) {
    return FormatInteger(static_cast<unsigned long long>(v));
}
std::string Signed(std::int64_t v) {
    return FormatInteger(static_cast<long long>(v));
}

// A refusal: the message names what was wrong and at which byte.
struct Failure {
    // Thrown by Cursor::FailAt and turned into an error text by Read.
    std::string message;
};

// [input cursor] Little-endian reads that never go past the end.
class Cursor {
public:
    // Keeps a view, not a copy: the bytes must outlive the cursor.
    explicit Cursor(std::span<const std::uint8_t> data) : bytes(data) {}

    std::size_t offset() const { return at; }
    // Cannot wrap below zero, because `at` advances only after a check against this same figure.
    std::size_t remaining() const { return bytes.size() - at; }

    // Names the current position, which after a successful read is the byte behind the value. To
    // name the value's own start, save the offset beforehand and use FailAt, or put `at` back.
    [[noreturn]] void Fail(const std::string& what) const { FailAt(at, what); }
    [[noreturn]] void FailAt(std::size_t where, const std::string& what) const {
        throw Failure{"at byte " + Num(where) + ": " + what};
    }

    // Compares against what remains rather than computing at + n, which could overflow.
    void Need(std::size_t n, const char* what) const {
        if (remaining() < n) Fail(std::string("the file ends inside ") + what);
    }

    // Assembles the bytes lowest first, whatever the host's byte order: 2C 01 gives 0x2C + 0x01 ×
    // 256 = 300. The width must not exceed 8. When too few bytes remain, it fails before `at`
    // moves.
    std::uint64_t Unsigned(std::size_t width, const char* what) {
        Need(width, what);
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < width; ++i) v |= static_cast<std::uint64_t>(bytes[at + i]) << (8 * i);
        at += width;
        return v;
    }
    std::uint8_t Byte(const char* what) { return static_cast<std::uint8_t>(Unsigned(1, what)); }
    // The bit pattern is taken as two's complement, so FF FF FF FF gives -1.
    std::int32_t Int32(const char* what) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(Unsigned(4, what)));
    }

    // A count that is never negative and never asks for more items than bytes remain, given the
    // smallest size of one item.
    std::size_t Count(const char* what, std::size_t minItemSize) {
        const std::size_t start = at;
        const std::int32_t n = Int32(what);
        if (n < 0) {
            at = start;
            Fail(std::string(what) + " is negative (" + Signed(n) + ")");
        }
        // Dividing avoids the overflow that n * minItemSize could hit; minItemSize must not be 0.
        // With 9 bytes left and items of 2, a count of 4 passes and 5 is refused.
        if (static_cast<std::size_t>(n) > remaining() / minItemSize) {
            // Steps back before failing, so the message names the count's first byte, and its
            // remaining figure includes the count's own four bytes.
            at = start;
            Fail(std::string(what) + " of " + Signed(n) + " exceeds the " + Num(remaining()) +
                 " bytes that remain");
        }
        return static_cast<std::size_t>(n);
    }

    // A string with a 7-bit encoded length (at most five length bytes).
    std::string Text(const char* what) {
        const std::size_t start = at;
        std::uint64_t length = 0;
        for (int i = 0;; ++i) {
            // Five bytes have all asked for another one; the sixth is not read.
            if (i == 5) {
                at = start;
                Fail(std::string("the length of ") + what + " is longer than five bytes");
            }
            const std::uint8_t b = Byte(what);
            // Seven bits per byte, lowest group first: AC 02 gives 0x2C + 2 × 128 = 300.
            length |= static_cast<std::uint64_t>(b & 0x7f) << (7 * i);
            if ((b & 0x80) == 0) break;
        }
        // Five groups can hold 35 bits, so the length stays in 64 bits until it has passed this
        // check.
        if (length > 0x7fffffff || length > remaining()) {
            at = start;
            Fail(std::string("the length of ") + what + " (" + Num(length) + ") exceeds the " +
                 Num(remaining()) + " bytes that remain");
        }
        // The bytes are copied as they stand, without checking their encoding.
        std::string s(reinterpret_cast<const char*>(bytes.data() + at), static_cast<std::size_t>(length));
        at += static_cast<std::size_t>(length);
        return s;
    }

private:
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

// [records]
struct MemberType {
    std::uint8_t binaryType = kPrimitive;
    // Read only for kPrimitive and kPrimitiveArray; otherwise it stays 0.
    std::uint8_t primitive = 0;
};

// Keep this list in step with the cases of ReadPrimitive. Class asks here first, so that a refusal
// can name the member before its value is reached.
bool IsSupportedPrimitive(std::uint8_t p) {
    switch (p) {
        case kBoolean:
        case kByte:
        case kDouble:
        case kInt16:
        case kInt32:
        case kInt64:
        case kSByte:
        case kSingle:
        case kUInt16:
        case kUInt32:
        case kUInt64:
            return true;
        default:
            return false;
    }
}

// The type of each returned expression picks the alternative that Value holds, so changing a cast
// changes what callers find in the variant.
Value ReadPrimitive(Cursor& in, std::uint8_t type) {
    const char* what = "a member value";
    switch (type) {
        case kBoolean:
            return in.Byte(what) != 0;
        case kByte:
            return static_cast<std::int32_t>(in.Byte(what));
        case kSByte:
            // Goes through int8_t to carry the sign: FF gives -1 here but 255 as kByte.
            return static_cast<std::int32_t>(static_cast<std::int8_t>(in.Byte(what)));
        case kInt16:
            return static_cast<std::int32_t>(static_cast<std::int16_t>(in.Unsigned(2, what)));
        case kUInt16:
            return static_cast<std::int32_t>(in.Unsigned(2, what));
        case kInt32:
            return in.Int32(what);
        case kUInt32:
            return static_cast<std::int64_t>(in.Unsigned(4, what));
        case kInt64:
            return static_cast<std::int64_t>(in.Unsigned(8, what));
        case kUInt64:
            return in.Unsigned(8, what);
        case kSingle:
            // Reinterprets the bits instead of converting the number: 00 00 80 3F gives 1.0f.
            return std::bit_cast<float>(static_cast<std::uint32_t>(in.Unsigned(4, what)));
        case kDouble:
            return std::bit_cast<double>(in.Unsigned(8, what));
        default:
            in.Fail("primitive type " + Num(type) + " is not one this reader takes");
    }
}

// The body of an array of 32-bit integers, after its tag.
std::pair<std::int32_t, std::vector<std::int32_t>> ReadIntArray(Cursor& in) {
    const std::int32_t id = in.Int32("an array's object id");
    // The element type is not known yet, so this bound allows one byte per item. The check for
    // four bytes each follows once the type is read, and before the vector is allocated.
    const std::size_t length = in.Count("an array's length", 1);
    const std::uint8_t type = in.Byte("an array's element type");
    if (type != kInt32)
        in.Fail("an array of primitive type " + Num(type) + " where 32-bit integers were expected");
    if (length > in.remaining() / 4)
        in.Fail("an array of " + Num(length) + " integers exceeds the " + Num(in.remaining()) +
                " bytes that remain");
    std::vector<std::int32_t> values(length);
    for (auto& v : values) v = in.Int32("an array element");
    return {id, std::move(values)};
}

// Run reads the header and then hands each record, by its tag, to Library, Class or Array, which
// read the body behind the tag. Class fills `root` and lists in `pending` the members whose arrays
// come later; Array fills those in. The order matters: a library before the class that names it,
// the class before separate arrays. A parser serves one Run.
struct Parser {
    Cursor in;
    // Kept apart from objectIds, so a library and an object may carry the same number.
    std::map<std::int32_t, std::string> libraries;
    // Shared by the class record and the arrays, whether inline or separate.
    std::set<std::int32_t> objectIds;
    // Array members that refer to an array record further on: object id to member index.
    std::multimap<std::int32_t, std::size_t> pending;
    // Empty until Class has read its whole record, which is how Array and a second Class call tell
    // whether an object exists.
    std::optional<ClassRecord> root;
    std::int32_t rootObjectId = 0;

    void NewObjectId(std::int32_t id) {
        if (!objectIds.insert(id).second) in.Fail("object id " + Signed(id) + " is used twice");
    }

    void Library() {
        const std::int32_t id = in.Int32("a library's id");
        std::string name = in.Text("a library's name");
        if (!libraries.emplace(id, std::move(name)).second)
            in.Fail("library id " + Signed(id) + " is declared twice");
    }

    // The record holds, in this order: object id, class name, member count, all names, all type
    // bytes, the extra type bytes, the library id unless `system`, and then the values. The
    // separate loops follow that layout and cannot be merged.
    void Class(bool system) {
        if (root) in.Fail("a second object record; the file must hold one");
        ClassRecord record;
        const std::int32_t id = in.Int32("the class record's object id");
        NewObjectId(id);
        rootObjectId = id;
        record.className = in.Text("the class name");
        const std::size_t count = in.Count("the member count", 2);  // a name and a type byte each
        std::set<std::string, std::less<>> names;
        record.members.resize(count);
        for (Member& m : record.members) {
            m.name = in.Text("a member name");
            if (!names.insert(m.name).second) in.Fail("member \"" + m.name + "\" is named twice");
        }
        std::vector<MemberType> types(count);
        for (MemberType& t : types) t.binaryType = in.Byte("a member type");
        for (std::size_t i = 0; i < count; ++i) {
            MemberType& t = types[i];
            const std::string& name = record.members[i].name;
            if (t.binaryType == kPrimitive || t.binaryType == kPrimitiveArray) {
                // Both accepted kinds carry one extra byte: the value's own type, or the type of
                // the array's elements.
                t.primitive = in.Byte("a member's primitive type");
                if (t.binaryType == kPrimitive && !IsSupportedPrimitive(t.primitive))
                    in.Fail("member \"" + name + "\" has primitive type " + Num(t.primitive) +
                            ", which this reader does not take");
                if (t.binaryType == kPrimitiveArray && t.primitive != kInt32)
                    in.Fail("member \"" + name + "\" is an array of primitive type " + Num(t.primitive) +
                            "; only arrays of 32-bit integers are taken");
            } else {
                in.Fail("member \"" + name + "\" is of kind " + Num(t.binaryType) +
                        "; only primitive values and integer arrays are taken");
            }
        }
        if (!system) {
            const std::int32_t library = in.Int32("the class record's library id");
            auto it = libraries.find(library);
            if (it == libraries.end())
                in.Fail("the class names library " + Signed(library) + ", never declared");
            record.libraryName = it->second;
        }
        for (std::size_t i = 0; i < count; ++i) {
            Value& value = record.members[i].value;
            if (types[i].binaryType == kPrimitive) {
                value = ReadPrimitive(in, types[i].primitive);
                continue;
            }
            const std::uint8_t tag = in.Byte("an array member");
            if (tag == kMemberReference) {
                // Stores an index, not a pointer, because the record is still to be moved into
                // `root`. Several members may wait for the same id, and until Array fills them
                // they hold std::monostate.
                pending.emplace(in.Int32("a member reference"), i);
            } else if (tag == kObjectNull) {
                value = std::monostate{};
            } else if (tag == kArraySinglePrimitive) {
                auto [arrayId, values] = ReadIntArray(in);
                // An inline array is stored at once, but its id still counts as used.
                NewObjectId(arrayId);
                value = std::move(values);
            } else {
                in.Fail("record type " + Num(tag) + " where member \"" + record.members[i].name +
                        "\" should hold an integer array");
            }
        }
        root = std::move(record);
    }

    void Array() {
        if (!root) in.Fail("an array before the object that holds it");
        auto [id, values] = ReadIntArray(in);
        NewObjectId(id);
        auto [first, last] = pending.equal_range(id);
        if (first == last) in.Fail("array " + Signed(id) + " is referred to by no member");
        // Copied rather than moved, since more than one member may refer to this array.
        for (auto it = first; it != last; ++it) root->members[it->second].value = values;
        // What is still in `pending` at the end record is a reference without its array, and Run
        // refuses the file for it.
        pending.erase(first, last);
    }

    ClassRecord Run() {
        // The tag has already been read, so FailAt(0) is needed to name the first byte.
        if (in.Byte("the stream header") != kStreamHeader)
            in.FailAt(0, "the file does not begin with a stream header");
        // Starts at byte 1, right after the tag. It can be compared only after the loop, when
        // Class has set rootObjectId.
        const std::int32_t rootId = in.Int32("the stream header");
        // Read only to move past the field; its value is not used.
        in.Int32("the stream header");
        const std::int32_t major = in.Int32("the stream header");
        const std::int32_t minor = in.Int32("the stream header");
        if (major != 1 || minor != 0)
            in.Fail("format version " + Signed(major) + "." + Signed(minor) + " is not 1.0");
        for (;;) {
            // Kept so that an unknown tag is reported at its own byte, not the one after.
            const std::size_t tagAt = in.offset();
            const std::uint8_t tag = in.Byte("the records");
            // Tested outside the switch, where `break` leaves the loop; inside, it would leave
            // only the switch.
            if (tag == kMessageEnd) break;
            switch (tag) {
                case kBinaryLibrary:
                    Library();
                    break;
                case kClassWithMembersAndTypes:
                    Class(false);
                    break;
                case kSystemClassWithMembersAndTypes:
                    Class(true);
                    break;
                case kArraySinglePrimitive:
                    Array();
                    break;
                default:
                    in.FailAt(tagAt, "record type " + Num(tag) + " is not one this reader takes");
            }
        }
        if (in.remaining() != 0) in.Fail(Num(in.remaining()) + " bytes follow the end record");
        if (!root) in.Fail("the file holds no object");
        // The map is ordered by id, so the message names the lowest id still unresolved.
        if (!pending.empty())
            in.Fail("member \"" + root->members[pending.begin()->second].name + "\" refers to array " +
                    Signed(pending.begin()->first) + ", which the file does not hold");
        // The header names the top-level object; a file whose named root is not its one record
        // is not one the game wrote.
        if (rootId != rootObjectId)
            in.FailAt(1, "the stream header names object " + Signed(rootId) +
                             " as the root, but the file's object is " + Signed(rootObjectId));
        // Moves the record out, which leaves the parser spent.
        return std::move(*root);
    }
};

}  // namespace

// Compares names exactly, case included. A record from Read has no repeated names, so at most one
// member matches. The pointer goes into `members` and is valid only while that vector stays alive
// and unchanged.
const Member* ClassRecord::Find(std::string_view name) const {
    for (const Member& m : members)
        if (m.name == name) return &m;
    return nullptr;
}

// [Read]
ReadResult Read(std::span<const std::uint8_t> bytes) {
    // Initialises by position, so these braces must follow the order of Parser's fields;
    // rootObjectId keeps its default.
    Parser parser{Cursor(bytes), {}, {}, {}, {}};
    try {
        return {parser.Run(), {}};
    } catch (const Failure& f) {
        // Returns no partly read record. Only Failure is caught, so an exception such as
        // std::bad_alloc passes on to the caller.
        return {std::nullopt, f.message};
    }
}

}  // namespace engine::nrbf
