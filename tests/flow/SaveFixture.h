/*
 * Gives the save tests a private data folder and a way to build save files without the code under
 * test. SaveTest creates the folder, points the engine at it and removes it afterwards, and its
 * helpers read and write there directly, bypassing SaveData. Stream turns its fields into bytes,
 * with defaults that match the file of a new game, so a test changes just the part it is about.
 * Values carries the eight numbers between records, holders and streams; its order is fixed by
 * position, so valuesOf, fill and membersInFileOrder must change together.
 */
#pragma once
// A fresh data folder per test, and a hand-built save stream with every
// part adjustable, standing in for files that other programs wrote.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "engine/scene/Registry.h"
#include "flow/GameData.h"
#include "flow/SaveManager.h"
#include "flow/SaveRegistration.h"
#include "tests/engine/Fixture.h"

namespace test {

// A named function so that EXPECT_PRED2 can take it and print both strings on failure.
inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The eight values in file order: keyNo, stageNo, levelNo, companionNo,
// transformNo, carrotCount, lifeCount, score.
using Values = std::array<int, 8>;

inline Values valuesOf(const GameData& d) {
    return {d.keyNo, d.stageNo, d.levelNo, d.companionNo, d.transformNo, d.carrotCount, d.lifeCount, d.score};
}
inline Values valuesOf(const SaveManager& s) {
    return {s.keyNo, s.stageNo, s.levelNo, s.companionNo, s.transformNo, s.carrotCount, s.lifeCount, s.score};
}
inline void fill(SaveManager& s, const Values& v) {
    s.keyNo = v[0];
    s.stageNo = v[1];
    s.levelNo = v[2];
    s.companionNo = v[3];
    s.transformNo = v[4];
    s.carrotCount = v[5];
    s.lifeCount = v[6];
    s.score = v[7];
}

// The eight members as another program may order and fill them.
using Members = std::vector<std::pair<std::string, int32_t>>;

// The names are spelled as they stand in the file, and the decoder matches them exactly, including
// case.
inline Members membersInFileOrder(const Values& v) {
    return {{"keyNo", v[0]},       {"stageNo", v[1]},     {"levelNo", v[2]},   {"companionNo", v[3]},
            {"transformNo", v[4]}, {"carrotCount", v[5]}, {"lifeCount", v[6]}, {"score", v[7]}};
}

// Nothing here is checked for sense, so a test can write streams that contradict themselves. For a
// valid one, objectId must equal rootId and classLibraryId must equal libraryId.
struct Stream {
    uint8_t headerRecord = 0;
    int32_t rootId = 1, headerId = -1, majorVersion = 1, minorVersion = 0;
    uint8_t libraryRecord = 12;
    int32_t libraryId = 2;
    std::string libraryName = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    uint8_t classRecord = 5;
    int32_t objectId = 1;
    std::string className = "GameData";
    Members members = membersInFileOrder({0, 1, 1, 0, 0, 0, 3, 0});
    // This kind and the type below are written once for each member, so a change affects all of
    // them.
    uint8_t memberKind = 0;  // primitive
    uint8_t memberType = 8;  // Int32
    int32_t classLibraryId = 2;
    uint8_t endRecord = 11;
    std::string trailing;

    std::string bytes() const {
        std::string out;
        auto byte = [&](uint8_t b) { out.push_back(static_cast<char>(b)); };
        // Writes the low byte first on any machine. The cast to unsigned keeps the shift well
        // defined for negative values: -1 gives four ff bytes.
        auto int32 = [&](int32_t v) {
            for (int i = 0; i < 4; ++i) byte(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        };
        auto text = [&](const std::string& s) {
            // Writes the length seven bits at a time, lowest first, with the high bit set while
            // more follow: 70 is the single byte 46, 513 is 81 04. The test comes after the write,
            // so length zero still gets its one byte.
            for (uint32_t n = static_cast<uint32_t>(s.size());; n >>= 7) {
                byte(static_cast<uint8_t>((n & 0x7F) | (n >= 0x80 ? 0x80 : 0)));
                if (n < 0x80) break;
            }
            out += s;
        };
        byte(headerRecord);
        int32(rootId);
        int32(headerId);
        int32(majorVersion);
        int32(minorVersion);
        byte(libraryRecord);
        int32(libraryId);
        text(libraryName);
        byte(classRecord);
        int32(objectId);
        text(className);
        // The count follows the list, so adding or dropping a member keeps the stream consistent.
        int32(static_cast<int32_t>(members.size()));
        // Members are stored by column: all names, all kinds, all types, the library id, then all
        // values. A value belongs to a name only by its position.
        for (auto& m : members) text(m.first);
        for (size_t i = 0; i < members.size(); ++i) byte(memberKind);
        for (size_t i = 0; i < members.size(); ++i) byte(memberType);
        int32(classLibraryId);
        for (auto& m : members) int32(m.second);
        byte(endRecord);
        return out + trailing;
    }
};

// An engine with the save holder registered and its own data folder.
class SaveTest : public EngineTest {
protected:
    SaveTest() {
        flow::registerSave(eng::registry());
        std::string templ = (std::filesystem::temp_directory_path() / "lopkin-save-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and
        // templ holds the real path afterwards.
        if (!mkdtemp(templ.data())) ADD_FAILURE() << "no temporary folder";
        dir_ = templ;
        eng::setDataDir(dir_);
    }
    ~SaveTest() override {
        std::error_code ec;
        // The overload with an error code doesn't throw on a failed removal, which in a destructor
        // would end the program.
        std::filesystem::remove_all(dir_, ec);
    }

    const std::string& dir() const { return dir_; }
    std::string file() const { return dir_ + "/save.vtq"; }

    // A file that can't be opened gives an empty string, so a missing and an empty file look alike
    // here.
    std::string bytesOf(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void writeSaveFile(const std::string& bytes) const {
        std::ofstream(file(), std::ios::binary | std::ios::trunc) << bytes;
    }
    // Every file in the data folder but the save file itself.
    std::vector<std::string> otherFiles() const {
        std::vector<std::string> out;
        for (auto& e : std::filesystem::directory_iterator(dir_))
            if (e.path().filename() != "save.vtq") out.push_back(e.path().string());
        return out;
    }

private:
    std::string dir_;
};

}  // namespace test
