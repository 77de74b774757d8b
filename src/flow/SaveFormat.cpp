/*
 * Converts a GameData to the bytes of a save file and back. encode() pushes header, library, class
 * description, eight values and an end byte through Writer; decode() walks the same order with
 * Reader and checks the pieces against what a GameData stream must hold. Reader keeps its first
 * failure, so decode() can run straight on and test ok() only where a value that was never read
 * would matter. Both sides share the constants and the member table, so a change there alters what
 * is written and also what is accepted.
 */
#include "flow/SaveFormat.h"

#include <cstdint>

namespace {

// Record types and type codes of the format.
constexpr uint8_t kHeaderRecord = 0;
constexpr uint8_t kClassWithMembersAndTypes = 5;
constexpr uint8_t kMessageEnd = 11;
constexpr uint8_t kBinaryLibrary = 12;
constexpr uint8_t kPrimitiveMember = 0;
constexpr uint8_t kInt32 = 8;

// What the game itself writes.
constexpr int32_t kRootId = 1;
constexpr int32_t kHeaderId = -1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;
constexpr std::string_view kLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kClassName = "GameData";

// Takes the sequence length from the lead byte, joins the payload bits and checks the resulting
// code point. E2 82 AC, for instance, gives 0x20AC, which is above the 0x800 minimum for three
// bytes.
bool isUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<uint8_t>(s[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t extra;
        uint32_t cp, least;
        if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1Fu; least = 0x80; }
        else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0Fu; least = 0x800; }
        else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07u; least = 0x10000; }
        else return false;
        // A sequence needs extra + 1 bytes. With fewer left it is cut off, and the loop below
        // would read past the end.
        if (s.size() - i <= extra) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto b = static_cast<uint8_t>(s[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3Fu);
        }
        // Refuses overlong forms, surrogates and values past the Unicode range. C0 AF yields 0x2F,
        // which fits in one byte and so lies below least.
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}
    void byte(uint8_t b) { out_.push_back(static_cast<char>(b)); }
    // Lowest byte first, whatever the machine's own order: 1 becomes 01 00 00 00 and -1 becomes FF
    // FF FF FF.
    void int32(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) byte(static_cast<uint8_t>(u >> shift));
    }
    // The length goes first in groups of seven bits, lowest group first, with the top bit set
    // while more follow. A length of 300 is written AC 02; the 70-byte library name needs the
    // single byte 46.
    void string(std::string_view s) {
        auto len = static_cast<uint32_t>(s.size());
        while (len >= 0x80) {
            byte(static_cast<uint8_t>(len | 0x80));
            len >>= 7;
        }
        byte(static_cast<uint8_t>(len));
        out_.append(s);
    }

private:
    std::string& out_;
};

// Reads forward through the bytes. The first failure sticks: later reads
// return zero or nothing and later checks are ignored, so the decoder reads
// straight down and reports the first fault with its offset.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool ok() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }
    size_t offset() const { return pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

    // Callers pass the offset where the item began, so the message points at the start of the
    // faulty item and not at where reading stopped.
    void fail(size_t at, const std::string& what, const std::string& why) {
        if (ok()) problem_ = what + " at byte " + std::to_string(at) + ": " + why;
    }

    uint8_t byte(const char* what) {
        if (!ok()) return 0;
        if (pos_ >= bytes_.size()) {
            fail(pos_, what, "the file ends early");
            return 0;
        }
        return static_cast<uint8_t>(bytes_[pos_++]);
    }

    int32_t int32(const char* what) {
        if (!ok()) return 0;
        // pos_ never exceeds the size, so the subtraction cannot wrap around.
        if (bytes_.size() - pos_ < 4) {
            fail(pos_, what, "the file ends early");
            return 0;
        }
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
        pos_ += 4;
        return static_cast<int32_t>(u);
    }

    // A length in 7-bit groups (at most five bytes, at most 2^31 - 1), then
    // that many bytes of UTF-8. The result points into the input.
    std::string_view string(const char* what) {
        if (!ok()) return {};
        const size_t at = pos_;
        uint32_t length = 0;
        for (int i = 0;; ++i) {
            const uint8_t b = byte(what);
            if (!ok()) return {};
            // Four bytes have given 28 bits, and only three more fit below 2^31. The test also
            // refuses a set continuation bit, so the loop ends here at the latest.
            if (i == 4 && b > 0x07) {
                fail(at, what, "the length is out of range");
                return {};
            }
            length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
            if ((b & 0x80) == 0) break;
        }
        if (length > SaveFormat::kMaxStringLength) {
            fail(at, what, "a string of " + std::to_string(length) + " bytes, longer than " +
                               std::to_string(SaveFormat::kMaxStringLength));
            return {};
        }
        // Compared with what is left before substr() is called, which would otherwise quietly
        // return a shorter piece.
        if (bytes_.size() - pos_ < length) {
            fail(at, what, "the file ends early");
            return {};
        }
        const std::string_view s = bytes_.substr(pos_, length);
        if (!isUtf8(s)) {
            fail(at, what, "the text is not UTF-8");
            return {};
        }
        pos_ += length;
        return s;
    }

    void expectByte(uint8_t want, const char* what) {
        const size_t at = pos_;
        const uint8_t got = byte(what);
        if (ok() && got != want)
            fail(at, what, std::to_string(got) + " where " + std::to_string(want) + " belongs");
    }

    void expectInt(int32_t want, const char* what) {
        const size_t at = pos_;
        const int32_t got = int32(what);
        if (ok() && got != want)
            fail(at, what, std::to_string(got) + " where " + std::to_string(want) + " belongs");
    }

    // Object and library ids are positive.
    int32_t id(const char* what) {
        const size_t at = pos_;
        const int32_t got = int32(what);
        if (ok() && got <= 0) fail(at, what, std::to_string(got) + " is not a positive id");
        return got;
    }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
    std::string problem_;
};

// Index of the member called `name`, or -1.
int memberIndex(std::string_view name) {
    for (size_t i = 0; i < SaveFormat::kMembers.size(); ++i)
        if (name == SaveFormat::kMembers[i].name) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::string SaveFormat::encode(const GameData& data) {
    std::string out;
    out.reserve(kFileSize);
    Writer w(out);

    w.byte(kHeaderRecord);
    w.int32(kRootId);
    w.int32(kHeaderId);
    w.int32(kMajorVersion);
    w.int32(kMinorVersion);

    w.byte(kBinaryLibrary);
    w.int32(kLibraryId);
    w.string(kLibraryName);

    w.byte(kClassWithMembersAndTypes);
    w.int32(kRootId);
    w.string(kClassName);
    w.int32(static_cast<int32_t>(kMembers.size()));
    for (const Member& m : kMembers) w.string(m.name);
    for (size_t i = 0; i < kMembers.size(); ++i) w.byte(kPrimitiveMember);
    for (size_t i = 0; i < kMembers.size(); ++i) w.byte(kInt32);
    w.int32(kLibraryId);
    // The values start at byte 205, after 17 bytes of header, 76 of library and 112 of class
    // description. With their 32 bytes and the end byte the stream is 238 long, which is
    // kFileSize.
    for (const Member& m : kMembers) w.int32(data.*m.field);

    w.byte(kMessageEnd);
    return out;
}

// Gives a record only when the whole stream passes; a fault gives its message and no partly filled
// data.
SaveFormat::Decoded SaveFormat::decode(std::string_view bytes) {
    if (bytes.size() > kMaxFileSize)
        return {std::nullopt, "it is longer than " + std::to_string(kMaxFileSize) + " bytes, too long for a save file"};
    Reader r(bytes);

    r.expectByte(kHeaderRecord, "header record type");
    // The ids read here need only agree with one another; they need not be the numbers encode()
    // writes.
    const int32_t rootId = r.id("root id");
    r.int32("header id");  // names a header array; this stream never has one
    r.expectInt(kMajorVersion, "major version");
    r.expectInt(kMinorVersion, "minor version");

    r.expectByte(kBinaryLibrary, "library record type");
    size_t at = r.offset();
    const int32_t libraryId = r.id("library id");
    if (r.ok() && libraryId == rootId) r.fail(at, "library id", "the root object's id again");
    r.string("library name");  // any assembly: the class is matched by name

    r.expectByte(kClassWithMembersAndTypes, "class record type");
    at = r.offset();
    const int32_t objectId = r.id("object id");
    if (r.ok() && objectId != rootId) r.fail(at, "object id", "not the root object's id");
    at = r.offset();
    const std::string_view className = r.string("class name");
    if (r.ok() && className != kClassName) r.fail(at, "class name", "the object is not a GameData");
    r.expectInt(static_cast<int32_t>(kMembers.size()), "member count");

    // Members may come in any order; each of the eight exactly once.
    std::array<int, kMembers.size()> slot{};
    std::array<bool, kMembers.size()> seen{};
    for (int& s : slot) {
        at = r.offset();
        const std::string_view name = r.string("member name");
        if (!r.ok()) break;
        // slot holds, for each name in file order, its index in kMembers. If score comes first in
        // the file, slot[0] is 7 and the first value goes into score.
        s = memberIndex(name);
        if (s < 0) r.fail(at, "member name", "not a GameData field");
        else if (seen[static_cast<size_t>(s)]) r.fail(at, "member name", "the same field twice");
        else seen[static_cast<size_t>(s)] = true;
    }
    for (size_t i = 0; i < kMembers.size(); ++i) r.expectByte(kPrimitiveMember, "member kind");
    for (size_t i = 0; i < kMembers.size(); ++i) r.expectByte(kInt32, "member type");
    r.expectInt(libraryId, "class library id");

    GameData data;
    for (int s : slot) {
        const int32_t v = r.int32("member value");
        // An unknown name leaves -1 in slot, but it has also failed the reader, so ok() keeps that
        // index from being used.
        if (r.ok()) data.*kMembers[static_cast<size_t>(s)].field = v;
    }

    r.expectByte(kMessageEnd, "end record type");
    // Anything after the end record is a fault too, so a valid stream with bytes appended is
    // refused.
    if (r.ok() && !r.atEnd())
        r.fail(r.offset(), "end of stream", std::to_string(bytes.size() - r.offset()) + " more bytes after the end record");

    if (!r.ok()) return {std::nullopt, r.problem()};
    return {data, {}};
}
