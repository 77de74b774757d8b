// `lopkin save show`: a usable file, no file, a damaged file.
#include <sstream>

#include "flow/SaveShow.h"
#include "tests/flow/SaveFixture.h"

namespace {

using test::Stream;

class SaveShow : public test::SaveTest {
protected:
    // The stream is emptied first because one test calls this twice and compares the whole text
    // each time; otherwise the second comparison would also see the first call's lines.
    int show(const std::string& folder) {
        out.str("");
        return flow::saveShowCommand(folder, out);
    }
    std::ostringstream out;
};

TEST_F(SaveShow, PrintsTheEightValuesInFileOrder) {
    Stream s;
    s.members = test::membersInFileOrder({1, 2, 3, 3, 1, 44, 5, -60});
    std::reverse(s.members.begin(), s.members.end());  // the file's own order does not matter
    writeSaveFile(s.bytes());
    // Both spellings of the folder must print the same path, so a slash at the end of the argument
    // may not show up in the text.
    for (const std::string& folder : {dir(), dir() + "/"}) {
        EXPECT_EQ(show(folder), 0);
        EXPECT_EQ(out.str(), "Save file " + file() +
                                 "\n"
                                 "keyNo 1\nstageNo 2\nlevelNo 3\ncompanionNo 3\ntransformNo 1\n"
                                 "carrotCount 44\nlifeCount 5\nscore -60\n");
    }
}

TEST_F(SaveShow, SaysWhenThereIsNoFile) {
    EXPECT_EQ(show(dir()), 1);
    EXPECT_EQ(out.str(), "No save file at " + file() + "\n");
}

TEST_F(SaveShow, SaysWhyAFileIsDamagedAndLeavesIt) {
    Stream s;
    s.className = "Other";
    writeSaveFile(s.bytes());
    EXPECT_EQ(show(dir()), 1);
    EXPECT_EQ(out.str(), "The save file " + file() + " is damaged: class name at byte 98: the object is not a GameData\n");
    // Showing a damaged file must not repair, rewrite or move it: its bytes still equal those
    // written above.
    EXPECT_EQ(bytesOf(file()), s.bytes());
    EXPECT_TRUE(otherFiles().empty());
}

}  // namespace
