// The save file: its exact bytes, files from other programs, damaged files.
#include <algorithm>
#include <climits>
#include <random>

#include "engine/io/Files.h"
#include "flow/SaveData.h"
#include "flow/SaveFormat.h"
#include "tests/flow/SaveFixture.h"

namespace {

using test::Members;
using test::Stream;
using test::Values;

// Pins down the save format byte by byte and what SaveData does with whatever lies at the save
// path. The tests start from the empty data folder that the fixture makes, put a file there
// through SaveGame or writeSaveFile, then compare the loaded record, the raw bytes and the other
// files in the folder. Expected bytes come from the hand-built Stream rather than from the writer
// under test, so a mistake shared by writing and reading still shows. When SaveGame meets a
// damaged file, it moves it aside before it writes, which is why so many tests look at otherFiles.
class SaveFile : public test::SaveTest {};

// Gives two lowercase digits per byte, high half first, so 0x0c becomes "0c". The loop variable is
// unsigned because a plain char above 0x7f may be negative and would index before the digits.
std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// The 238 bytes split into the header (0 to 16), the library record (17 to 92), the class record
// with its eight member names (93 to 184), kinds, types and library id (185 to 204), the values
// (205 to 236) and the end byte (237). The offsets below rely on the default 70-byte library name;
// another length would shift all that follows it.
TEST_F(SaveFile, NewGameWritesTheWholeStreamByteForByte) {
    auto* holder = spawn<SaveManager>("PlayerManager");
    holder->NewGame();
    const std::string bytes = bytesOf(file());

    ASSERT_EQ(bytes.size(), 238u);
    EXPECT_EQ(hex(bytes), hex(Stream{}.bytes()));
    // Header, library id and the length of the library name.
    EXPECT_EQ(hex(bytes.substr(0, 23)), "00" "01000000" "ffffffff" "01000000" "00000000" "0c" "02000000" "46");
    EXPECT_EQ(bytes.substr(23, 15), "Assembly-CSharp");
    // The class record type, the object id 1 and the length prefix 8 of the class name.
    EXPECT_EQ(hex(bytes.substr(93, 6)), "05" "01000000" "08");
    EXPECT_EQ(bytes.substr(99, 8), "GameData");
    // Eight kind bytes, eight type bytes and then the library id 2, which must repeat the id given
    // at byte 18.
    EXPECT_EQ(hex(bytes.substr(185, 20)), "0000000000000000" "0808080808080808" "02000000");
    // keyNo 0, stageNo 1, levelNo 1, companionNo 0, transformNo 0, carrotCount 0, lifeCount 3, score 0.
    EXPECT_EQ(hex(bytes.substr(205, 32)),
              "00000000" "01000000" "01000000" "00000000" "00000000" "00000000" "03000000" "00000000");
    EXPECT_EQ(hex(bytes.substr(237)), "0b");
}

// Values are not range-checked on the way through the file: negative and extreme numbers must load
// as they were saved. The size stays at 238 because each value takes four bytes whatever its size.
TEST_F(SaveFile, ExtremeValuesComeBackUnchanged) {
    const std::vector<Values> cases = {
        {INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {-1, INT_MAX, 0, INT_MIN, 2, -123456, 1, 987654321},
    };
    for (const Values& v : cases) {
        SaveManager holder;
        test::fill(holder, v);
        ASSERT_TRUE(SaveData::SaveGame(holder));
        EXPECT_EQ(bytesOf(file()).size(), 238u);
        std::optional<GameData> back = SaveData::LoadGame();
        ASSERT_TRUE(back);
        EXPECT_EQ(test::valuesOf(*back), v);
    }
    // The file still holds the last case, so its first two values, -1 and INT_MAX, show the two's
    // complement, low-byte-first order.
    EXPECT_EQ(hex(bytesOf(file()).substr(205, 8)), "ffffffff" "ffffff7f");
}

// Guards against anything that varies between writes, such as a time stamp, and against a
// temporary file left in the folder.
TEST_F(SaveFile, WritingTwiceGivesTheSameBytesAndLeavesNothingElse) {
    SaveManager holder;
    test::fill(holder, {4, 2, 3, 1, 1, 12, 2, 500});
    ASSERT_TRUE(SaveData::SaveGame(holder));
    const std::string once = bytesOf(file());
    ASSERT_TRUE(SaveData::SaveGame(holder));
    EXPECT_EQ(bytesOf(file()), once);
    EXPECT_EQ(once.size(), 238u);
    EXPECT_TRUE(otherFiles().empty());
}

TEST_F(SaveFile, NoFileReadsAsNoRecord) {
    EXPECT_FALSE(SaveData::LoadGame());
    EXPECT_TRUE(otherFiles().empty());
}

// Streams that other programs may write: same class and members, other
// order, ids, assembly names and string lengths.
TEST_F(SaveFile, FilesFromOtherProgramsLoad) {
    // All eight values differ, so a value loaded into the wrong field can't go unnoticed.
    const Values v = {7, 3, 4, 2, 1, 29, 5, 31337};
    // Picks members by their index in file order. Each name travels with its value, so the loaded
    // record must stay the same whatever the order.
    auto in = [&](std::vector<int> order) {
        Members all = test::membersInFileOrder(v), out;
        for (int i : order) out.push_back(all[static_cast<size_t>(i)]);
        return out;
    };
    struct Case {
        const char* name;
        Stream stream;
    };
    std::vector<Case> cases;
    auto add = [&](const char* name, auto change) {
        Stream s;
        s.members = test::membersInFileOrder(v);
        change(s);
        cases.push_back({name, s});
    };
    add("fields in file order", [](Stream&) {});
    add("fields reversed", [&](Stream& s) { s.members = in({7, 6, 5, 4, 3, 2, 1, 0}); });
    add("fields shuffled", [&](Stream& s) { s.members = in({4, 0, 6, 2, 7, 1, 3, 5}); });
    // The ids may be any that agree with each other: the object id must equal the root id, and the
    // class must name the library's id. Only these links matter, not the usual 1 and 2.
    add("other ids", [](Stream& s) {
        s.rootId = s.objectId = 9;
        s.libraryId = s.classLibraryId = 4;
        s.headerId = 0;
    });
    add("other assembly", [](Stream& s) { s.libraryName = "SomeGame, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null"; });
    // A length prefix holds seven bits per byte, so 300 is written as 0xac 0x02 (44 + 2 * 128).
    add("assembly name with a two-byte length", [](Stream& s) { s.libraryName = std::string(300, 'a'); });
    // 512 bytes is the longest string accepted; the damaged cases include 513.
    add("assembly name at the length limit", [](Stream& s) { s.libraryName = std::string(512, 'b'); });
    // Covers UTF-8 sequences of two, three and four bytes. The length prefix counts bytes, not
    // characters: 21 for these 15 characters.
    add("assembly name beyond ASCII", [](Stream& s) { s.libraryName = "Spielst\xc3\xa4nde \xe2\x9c\x93 \xf0\x9f\x90\x87"; });
    add("empty assembly name", [](Stream& s) { s.libraryName.clear(); });

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = c.stream.bytes();
        writeSaveFile(bytes);
        std::optional<GameData> got = SaveData::LoadGame();
        ASSERT_TRUE(got) << SaveFormat::decode(bytes).problem;
        EXPECT_EQ(test::valuesOf(*got), v);
        EXPECT_EQ(bytesOf(file()), bytes);  // reading never rewrites
    }
}

// One unusable file, with the name shown in a failure trace and the text that decode must include
// in its reason.
struct DamagedCase {
    std::string name;
    std::string bytes;
    std::string problem;  // part of the reason given
};

// Builds the cases by changing one aspect of a good stream, so that each reaches the check it is
// meant for. Where a reason names a byte, it is the start of the bad field; for a string that is
// its length prefix, not its first character.
std::vector<DamagedCase> damagedFiles() {
    const std::string good = Stream{}.bytes();
    std::vector<DamagedCase> cases;
    auto add = [&](std::string name, auto change, std::string problem) {
        Stream s;
        change(s);
        cases.push_back({std::move(name), s.bytes(), std::move(problem)});
    };

    cases.push_back({"empty file", "", "header record type at byte 0: the file ends early"});
    // The cuts fall on field borders and inside fields. At 60 the library name is incomplete, at
    // 230 only one byte of lifeCount is left, and at 237 just the end byte is gone.
    for (size_t cut : {1, 5, 17, 22, 60, 93, 99, 111, 185, 193, 201, 205, 230, 237})
        cases.push_back({"cut at " + std::to_string(cut), good.substr(0, cut), "ends early"});

    // Same length as the right name, so only comparing the text can tell them apart.
    add("another class", [](Stream& s) { s.className = "GameDatb"; }, "class name at byte 98: the object is not a GameData");
    add("a longer class name", [](Stream& s) { s.className = "GameData2"; }, "not a GameData");
    add("no class name", [](Stream& s) { s.className.clear(); }, "not a GameData");

    add("header record type", [](Stream& s) { s.headerRecord = 1; }, "header record type at byte 0: 1 where 0 belongs");
    add("library record type", [](Stream& s) { s.libraryRecord = 13; }, "library record type at byte 17");
    add("system class record", [](Stream& s) { s.classRecord = 4; }, "class record type at byte 93: 4 where 5 belongs");
    add("end record type", [](Stream& s) { s.endRecord = 10; }, "end record type at byte 237");
    add("major version", [](Stream& s) { s.majorVersion = 2; }, "major version at byte 9");
    add("minor version", [](Stream& s) { s.minorVersion = 1; }, "minor version at byte 13");
    add("root id not positive", [](Stream& s) { s.rootId = 0; }, "root id at byte 1");
    // Both library ids change together, so the link between them still holds and the fault found
    // is the clash with the root id 1.
    add("library id of the root", [](Stream& s) { s.libraryId = s.classLibraryId = 1; }, "library id at byte 18");
    add("object is not the root", [](Stream& s) { s.objectId = 3; }, "object id at byte 94");
    add("class in another library", [](Stream& s) { s.classLibraryId = 3; }, "class library id at byte 201");

    // Stream counts its members as it writes, so this is a well-formed stream of seven fields,
    // refused for the count alone.
    add("seven members", [](Stream& s) { s.members.pop_back(); }, "member count at byte 107");
    add("nine members", [](Stream& s) { s.members.push_back({"bonus", 1}); }, "member count at byte 107");
    // Differs from keyNo only in case: member names must match exactly.
    add("unknown member", [](Stream& s) { s.members[0].first = "keyno"; }, "member name at byte 111: not a GameData field");
    // Replaces keyNo, so the count is still eight and each name is known; only the check for
    // repeats can catch it.
    add("member twice", [](Stream& s) { s.members[0].first = "score"; }, "the same field twice");
    add("string member", [](Stream& s) { s.memberKind = 1; }, "member kind at byte 185");
    add("double member", [](Stream& s) { s.memberType = 6; }, "member type at byte 193");
    add("bytes after the end", [](Stream& s) { s.trailing = std::string(1, '\0'); }, "1 more bytes after the end record");

    // One byte over the limit is refused by its length, although all 513 bytes are present.
    add("assembly name over the limit", [](Stream& s) { s.libraryName = std::string(513, 'a'); },
        "library name at byte 22: a string of 513 bytes, longer than 512");
    // The bytes c0 af are an overlong form of a slash, which UTF-8 forbids.
    add("assembly name not UTF-8", [](Stream& s) { s.libraryName = "Assembly\xc0\xaf"; }, "library name at byte 22: the text is not UTF-8");
    // The bytes ed a0 80 would encode U+D800, a surrogate, which is not valid in UTF-8 either.
    add("surrogate in a member name", [](Stream& s) { s.members[1].first = "stage\xed\xa0\x80"; }, "not UTF-8");
    // Four full groups of seven bits and a final 7 give 2147483647, the largest signed 32-bit
    // length. It must be refused by the limit, not by running out of file.
    cases.push_back({"length of 2^31 - 1", good.substr(0, 22) + "\xff\xff\xff\xff\x07" + good.substr(23),
                     "a string of 2147483647 bytes"});
    // The fifth byte still has its high bit set, asking for a sixth, which a 32-bit length never
    // needs.
    cases.push_back({"length over five bytes", good.substr(0, 22) + "\xff\xff\xff\xff\xff\x01" + good.substr(23),
                     "library name at byte 22: the length is out of range"});
    // Claims 127 bytes, which is within the limit, but only 60 follow.
    cases.push_back({"length past the end", good.substr(0, 22) + "\x7f" + good.substr(23, 60),
                     "library name at byte 22: the file ends early"});
    // The prefix says nine bytes and the file ends after eight.
    cases.push_back({"class name running off the end", good.substr(0, 98) + "\x09GameData",
                     "class name at byte 98: the file ends early"});
    cases.push_back({"a huge file", std::string(20000, '\0'), "longer than 8192 bytes"});

    // A fixed seed, and the standard fixes this generator's sequence, so the noise is the same in
    // each run and a failure can be repeated.
    std::mt19937 rng(7);
    for (int i = 0; i < 3; ++i) {
        std::string noise(238, '\0');
        for (char& c : noise) c = static_cast<char>(rng() & 0xFF);
        cases.push_back({"random bytes " + std::to_string(i), noise, ""});
    }
    return cases;
}

// Checks each case from three sides: decode gives the reason, LoadGame gives no record, and read
// tells a damaged file from a missing one. SaveGame must then keep the old bytes under another
// name, report that name on stderr and still write a loadable record.
TEST_F(SaveFile, DamagedFilesReadAsNoRecordAndAreKeptAsideBeforeAFreshWrite) {
    SaveManager holder;
    test::fill(holder, {0, 2, 1, 3, 0, 5, 3, 70});
    for (const DamagedCase& c : damagedFiles()) {
        SCOPED_TRACE(c.name);
        EXPECT_PRED2(test::contains, SaveFormat::decode(c.bytes).problem, c.problem);

        writeSaveFile(c.bytes);
        EXPECT_FALSE(SaveData::LoadGame());
        EXPECT_EQ(SaveData::read(file()).kind, SaveData::FileState::Kind::Damaged);

        testing::internal::CaptureStderr();
        ASSERT_TRUE(SaveData::SaveGame(holder));
        const std::string said = testing::internal::GetCapturedStderr();

        std::vector<std::string> aside = otherFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_PRED2(test::contains, aside[0], "save.vtq.damaged-");
        EXPECT_EQ(bytesOf(aside[0]), c.bytes);
        EXPECT_PRED2(test::contains, said, aside[0]);
        std::optional<GameData> fresh = SaveData::LoadGame();
        ASSERT_TRUE(fresh);
        EXPECT_EQ(test::valuesOf(*fresh), test::valuesOf(holder));
        // Leaves the folder as the next case expects it, since each case demands exactly one file
        // aside.
        std::filesystem::remove(aside[0]);
    }
}

// A browser's storage is persisted when the data folder says it changed:
// the damaged file's move is announced by itself, so it is kept even if the
// fresh write after it fails.
TEST_F(SaveFile, KeepingADamagedFileAsideIsAnnouncedBeforeTheFreshWrite) {
    SaveManager holder;
    writeSaveFile("not a save file");
    std::vector<std::pair<size_t, bool>> heard;  // other files, save file there
    // Takes a snapshot at each announcement, so the order of the two steps shows and not just
    // their result.
    eng::setDataFolderListener([&] { heard.push_back({otherFiles().size(), std::filesystem::exists(file())}); });
    testing::internal::CaptureStderr();
    // EXPECT lets the test go on after a failure, so that the capture is ended and the listener,
    // which refers to local variables, is removed.
    EXPECT_TRUE(SaveData::SaveGame(holder));
    testing::internal::GetCapturedStderr();
    eng::setDataFolderListener(nullptr);
    // First the damaged file is aside and the save file's place is vacant; then the new save file
    // stands beside it.
    EXPECT_EQ(heard, (std::vector<std::pair<size_t, bool>>{{1, false}, {1, true}}));
}

// The second round overwrites the good record from the first with junk, so the name for the file
// set aside must not replace the earlier one.
TEST_F(SaveFile, TwoDamagedFilesInOneSecondAreBothKept) {
    SaveManager holder;
    for (const char* junk : {"first", "second"}) {
        writeSaveFile(junk);
        testing::internal::CaptureStderr();
        ASSERT_TRUE(SaveData::SaveGame(holder));
        testing::internal::GetCapturedStderr();
    }
    std::vector<std::string> aside = otherFiles();
    ASSERT_EQ(aside.size(), 2u);
    std::sort(aside.begin(), aside.end());
    std::vector<std::string> kept = {bytesOf(aside[0]), bytesOf(aside[1])};
    // Folder order and name suffixes don't tell which file came first, so the contents are
    // compared as a sorted set.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
}

// A folder can't be read or overwritten as a file, so it must be moved away whole, like a damaged
// file, before the write can succeed.
TEST_F(SaveFile, AFolderInThePlaceOfTheFileIsKeptAside) {
    std::filesystem::create_directory(file());
    EXPECT_FALSE(SaveData::LoadGame());
    SaveManager holder;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(SaveData::SaveGame(holder));
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(otherFiles().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(otherFiles()[0]));
    EXPECT_TRUE(SaveData::LoadGame());
}

}  // namespace
