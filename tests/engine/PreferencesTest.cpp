// The preferences store and the data folder's atomic writes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "tests/engine/ScratchDir.h"

namespace {

using eng::Preferences;

std::string readBack(const std::string& path) { return eng::readFile(path).value_or("<missing>"); }

void writeRaw(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

TEST(Preferences, MissingKeysReadAsZeroOrTheDefault) {
    test::ScratchDir dir;
    EXPECT_EQ(Preferences::getInt("defaultNo"), 0);
    EXPECT_EQ(Preferences::getFloat("sliderValue"), 0.0f);
    EXPECT_EQ(Preferences::getInt("defaultNo", 7), 7);
    EXPECT_FALSE(Preferences::hasKey("defaultNo"));
    // Reading writes nothing.
    EXPECT_TRUE(dir.list().empty());
}

TEST(Preferences, ValuesSurviveARestartExactly) {
    test::ScratchDir dir;
    Preferences::setInt("defaultNo", 1);
    Preferences::setInt("low", std::numeric_limits<int>::min());
    Preferences::setFloat("jumpPosX", -55.7998f);
    Preferences::setFloat("sliderValue", 0.6f);
    Preferences::setFloat("whole", 3.0f);
    Preferences::setFloat("tiny", 1e-30f);
    Preferences::setFloat("broken", std::nanf(""));  // refused: the file could not hold it

    Preferences::reload();
    EXPECT_EQ(Preferences::getInt("defaultNo"), 1);
    EXPECT_EQ(Preferences::getInt("low"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::getFloat("jumpPosX"), -55.7998f);
    EXPECT_EQ(Preferences::getFloat("sliderValue"), 0.6f);
    EXPECT_EQ(Preferences::getFloat("whole"), 3.0f);
    EXPECT_EQ(Preferences::getInt("whole"), 0);  // a float is not read as a whole number
    EXPECT_EQ(Preferences::getFloat("tiny"), 1e-30f);
    EXPECT_FALSE(Preferences::hasKey("broken"));

    // The file is plain JSON a person can read and edit.
    auto doc = nlohmann::json::parse(readBack(Preferences::filePath()));
    EXPECT_EQ(doc["defaultNo"], 1);
    EXPECT_EQ(doc["sliderValue"].dump(), "0.6");
    EXPECT_EQ(doc["whole"].dump(), "3.0");
}

TEST(Preferences, AHandEditedWholeNumberReadsAsAFloat) {
    test::ScratchDir dir;
    writeRaw(Preferences::filePath(), R"({"sliderValue": 1, "controllerNo": 1})");
    EXPECT_EQ(Preferences::getFloat("sliderValue"), 1.0f);
    EXPECT_EQ(Preferences::getInt("controllerNo"), 1);
}

TEST(Preferences, DeletingKeysIsStored) {
    test::ScratchDir dir;
    Preferences::setInt("adNo", 1);
    Preferences::setInt("introPlayed", 1);
    Preferences::deleteKey("adNo");
    Preferences::reload();
    EXPECT_FALSE(Preferences::hasKey("adNo"));
    EXPECT_EQ(Preferences::getInt("introPlayed"), 1);

    Preferences::setFloat("jumpPosX", 2.5f);
    Preferences::deleteAll();
    Preferences::reload();
    EXPECT_FALSE(Preferences::hasKey("introPlayed"));
    EXPECT_FALSE(Preferences::hasKey("jumpPosX"));
    EXPECT_EQ(Preferences::getInt("introPlayed"), 0);
}

TEST(Preferences, WritesLeaveNoTemporaryFiles) {
    test::ScratchDir dir;
    for (int i = 0; i < 20; ++i) Preferences::setInt("k" + std::to_string(i), i);
    EXPECT_EQ(dir.list(), std::set<std::string>{"preferences.json"});
    EXPECT_TRUE(Preferences::save());
}

TEST(Preferences, ADamagedFileIsKeptAsideAndReadsEmpty) {
    const std::string deep = "{\"defaultNo\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    const char* cases[] = {
        "",                           // empty, as after a crash on a careless file system
        "{\"defaultNo\": 1,",         // cut short
        "\x89PNG\r\n garbage",        // not text at all
        "[1, 2, 3]",                  // JSON, but not a table of keys
        "{\"defaultNo\": \"one\"}",   // a value that is not a number
        "{\"defaultNo\": 99999999999}",  // does not fit a whole number
        "{\"sliderValue\": 1e999}",   // does not fit a float
        deep.c_str(),                 // nested deeper than any file of the game
    };
    for (const char* bytes : cases) {
        SCOPED_TRACE(bytes);
        test::ScratchDir dir;
        const std::string path = Preferences::filePath();
        writeRaw(path, bytes);

        testing::internal::CaptureStderr();
        EXPECT_EQ(Preferences::getInt("defaultNo"), 0);
        EXPECT_FALSE(Preferences::hasKey("sliderValue"));
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("damaged"), std::string::npos) << err;
        EXPECT_NE(err.find(path), std::string::npos) << err;

        // The damaged bytes are kept, under a name of their own.
        auto files = dir.list();
        ASSERT_EQ(files.size(), 1u);
        const std::string aside = *files.begin();
        EXPECT_TRUE(aside.starts_with("preferences.json.damaged-")) << aside;
        EXPECT_EQ(readBack(dir.file(aside)), bytes);

        // A new value starts a fresh file; the kept one stays as it was.
        Preferences::setInt("controllerNo", 1);
        Preferences::reload();
        EXPECT_EQ(Preferences::getInt("controllerNo"), 1);
        EXPECT_EQ(readBack(dir.file(aside)), bytes);
        EXPECT_EQ(dir.list().size(), 2u);
    }
}

// Where the data folder lives in a browser's storage, the platform persists
// it when it hears of a change: the move of a damaged file is one, even
// before anything new is written.
TEST(Preferences, KeepingADamagedFileAsideIsAnnouncedAfterTheMove) {
    test::ScratchDir dir;
    writeRaw(Preferences::filePath(), "{\"defaultNo\": 1,");
    std::vector<std::set<std::string>> heard;
    eng::setDataFolderListener([&] { heard.push_back(dir.list()); });
    testing::internal::CaptureStderr();
    EXPECT_EQ(Preferences::getInt("defaultNo"), 0);
    testing::internal::GetCapturedStderr();
    eng::setDataFolderListener(nullptr);
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_EQ(heard[0].size(), 1u);
    EXPECT_TRUE(heard[0].begin()->starts_with("preferences.json.damaged-")) << *heard[0].begin();
}

TEST(Preferences, EachDataFolderHasItsOwnStore) {
    test::ScratchDir a;
    Preferences::setInt("adNo", 1);
    {
        test::ScratchDir b;
        EXPECT_FALSE(Preferences::hasKey("adNo"));
        Preferences::setInt("adNo", 0);
    }
    eng::setDataDir(a.str());
    EXPECT_EQ(Preferences::getInt("adNo"), 1);
}

TEST(DataFiles, AtomicWriteReplacesTheWholeFile) {
    test::ScratchDir dir(false);
    const std::string path = dir.file("save.vtq");
    ASSERT_TRUE(eng::writeFileAtomic(path, std::string(1000, 'a')));
    ASSERT_TRUE(eng::writeFileAtomic(path, "short"));
    EXPECT_EQ(readBack(path), "short");
    EXPECT_EQ(dir.list(), std::set<std::string>{"save.vtq"});
}

TEST(DataFiles, TheListenerHearsOfEachWriteOnceItIsInPlace) {
    test::ScratchDir dir(false);
    const std::string path = dir.file("save.vtq");
    std::vector<std::string> heard;
    eng::setDataFolderListener([&] { heard.push_back(readBack(path)); });
    ASSERT_TRUE(eng::writeFileAtomic(path, "one"));
    ASSERT_TRUE(eng::writeFileAtomic(path, "two"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(eng::writeFileAtomic(dir.file("missing/folder/file"), "x"));  // nothing changed
    testing::internal::GetCapturedStderr();
    eng::setDataFolderListener(nullptr);
    ASSERT_TRUE(eng::writeFileAtomic(path, "three"));
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "two"}));
}

TEST(DataFiles, AFailedWriteLeavesNothingBehind) {
    test::ScratchDir dir(false);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(eng::writeFileAtomic(dir.file("missing/folder/file"), "x"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("missing/folder/file"), std::string::npos) << err;
    EXPECT_TRUE(dir.list().empty());
}

TEST(DataFiles, ReadingSomethingThatIsNoFileGivesNothing) {
    test::ScratchDir dir(false);
    EXPECT_FALSE(eng::readFile(dir.file("absent")).has_value());
    EXPECT_FALSE(eng::readFile(dir.str()).has_value());  // a folder
    ASSERT_TRUE(eng::writeFileAtomic(dir.file("empty"), ""));
    EXPECT_EQ(eng::readFile(dir.file("empty")), std::string());
}

TEST(DataFiles, TheDataFolderIsCreatedWhenMissing) {
    test::ScratchDir dir(false);
    ASSERT_TRUE(eng::setDataDir(dir.file("new/data")));
    EXPECT_EQ(eng::dataDir(), dir.file("new/data") + "/");
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("new/data")));

    ASSERT_TRUE(eng::writeFileAtomic(dir.file("plain"), "x"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(eng::setDataDir(dir.file("plain")));  // a file is no folder
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(eng::dataDir(), dir.file("new/data") + "/");
}

}  // namespace

// A write cut short by a kill leaves its temporary file; the next start
// clears those of processes that are gone, and nothing else.
TEST(DataFiles, StaleTemporaryFilesAreRemovedAtStart) {
    test::ScratchDir dir;
    pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    const std::string alive = std::to_string(::getppid());  // still running: its write may be under way
    const struct {
        std::string name;
        bool removed;
    } files[] = {
        {"save.vtq", false},
        {"preferences.json", false},
        {"save.vtq.tmp-" + dead + "-0", true},
        {"preferences.json.tmp-" + dead + "-17", true},
        {"save.vtq.tmp-" + alive + "-2", false},
        {"save.vtq.damaged-20261225-101010", false},
        {"preferences.json.damaged-20261225-101010-2", false},
        {"notes.tmp-later", false},
        {"save.vtq.tmp-" + dead + "-", false},
    };
    for (const auto& f : files) ASSERT_TRUE(eng::writeFileAtomic(dir.file(f.name), "x"));
    std::filesystem::create_directory(dir.file("folder.tmp-" + dead + "-1"));

    int heard = 0;  // a removal is a change a browser's storage must hear of; none is not
    eng::setDataFolderListener([&] { ++heard; });
    EXPECT_EQ(eng::removeStaleTemporaries(eng::dataDir()), 2);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(eng::removeStaleTemporaries(eng::dataDir()), 0);
    EXPECT_EQ(heard, 1);
    eng::setDataFolderListener(nullptr);
    for (const auto& f : files) EXPECT_EQ(std::filesystem::exists(dir.file(f.name)), !f.removed) << f.name;
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder.tmp-" + dead + "-1")));
}
