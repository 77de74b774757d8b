// Preferences written together: nothing reaches the file until the last
// batch ends, then everything at once.
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "tests/engine/ScratchDir.h"

namespace {

using eng::Preferences;

TEST(PreferencesBatch, ChangesReachTheFileTogetherWhenTheLastBatchEnds) {
    test::ScratchDir dir;
    Preferences::setInt("adNo", 1);
    const std::string before = eng::readFile(Preferences::filePath()).value_or("");
    {
        Preferences::Batch outer;
        Preferences::setInt("defaultNo", 1);
        {
            Preferences::Batch inner;
            Preferences::setFloat("jumpPosX", -160);
        }
        Preferences::deleteKey("adNo");
        // Readable at once, but not on disk yet.
        EXPECT_EQ(Preferences::getInt("defaultNo"), 1);
        EXPECT_FALSE(Preferences::hasKey("adNo"));
        EXPECT_EQ(eng::readFile(Preferences::filePath()).value_or(""), before);
    }
    Preferences::reload();  // as a new start of the app reads it
    EXPECT_EQ(Preferences::getInt("defaultNo"), 1);
    EXPECT_FLOAT_EQ(Preferences::getFloat("jumpPosX"), -160);
    EXPECT_FALSE(Preferences::hasKey("adNo"));
    EXPECT_EQ(dir.list(), (std::set<std::string>{"preferences.json"}));
}

}  // namespace
