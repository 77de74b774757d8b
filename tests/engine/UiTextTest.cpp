// Label text: line breaking and alignment names.
#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"

namespace {

using Lines = std::vector<std::string>;

// Ten pixels a character (UTF-8 characters, not bytes).
int measure(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n * 10;
}

struct WrapCase {
    const char* name;
    const char* text;
    // In pixels, so 35 holds three characters. Zero turns wrapping off.
    int width;
    Lines lines;
};

// A line may fill the width exactly: "a b" is 30 in 30. The space at a break is dropped, a word
// too long for a line starts on a new one, and at least one character goes on each line even when
// none fits. Empty text still gives one empty line.
const WrapCase kWraps[] = {
    {"fits", "hello world", 200, {"hello world"}},
    {"breaks at the space", "hello world", 60, {"hello", "world"}},
    {"fills each line", "a b c d e", 30, {"a b", "c d", "e"}},
    {"newlines always break", "LEVEL\n1-3", 500, {"LEVEL", "1-3"}},
    {"blank line kept", "a\n\nb", 500, {"a", "", "b"}},
    {"word too long is broken", "abcdefghij", 35, {"abc", "def", "ghi", "j"}},
    {"long word after a short one", "ab cdefgh", 40, {"ab", "cdef", "gh"}},
    {"characters, not bytes", "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f", 20, {"\xc3\xa4\xc3\xb6", "\xc3\xbc\xc3\x9f"}},
    {"narrower than a character", "abc", 5, {"a", "b", "c"}},
    {"no wrapping", "hello world", 0, {"hello world"}},
    {"empty", "", 100, {""}},
};

TEST(UiText, Wrapping) {
    for (const WrapCase& c : kWraps) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eng::TextLayout::wrap(c.text, c.width, measure), c.lines);
    }
}

TEST(UiText, AlignmentNames) {
    struct Row {
        const char* name;
        // h runs from -1 for left to 1 for right, v from -1 for lower to 1 for upper.
        int h, v;
    };
    const Row rows[] = {{"UpperLeft", -1, 1}, {"MiddleCenter", 0, 0}, {"LowerRight", 1, -1}, {"UpperCenter", 0, 1}};
    for (const Row& r : rows) {
        eng::TextLayout::Alignment a;
        // An assertion that stops the test, because the fields of a mean nothing after a failed
        // parse.
        ASSERT_TRUE(eng::TextLayout::parseAlignment(r.name, a)) << r.name;
        EXPECT_EQ(a.horizontal, r.h) << r.name;
        EXPECT_EQ(a.vertical, r.v) << r.name;
    }
    eng::TextLayout::Alignment a;
    EXPECT_FALSE(eng::TextLayout::parseAlignment("MiddleCentre", a));
    // The offset is the free space, 100 - 40 = 60, times (alignment + 1) / 2: none of it for -1,
    // half for 0, all of it for 1.
    EXPECT_EQ(eng::TextLayout::align(100, 40, -1), 0);
    EXPECT_EQ(eng::TextLayout::align(100, 40, 0), 30);
    EXPECT_EQ(eng::TextLayout::align(100, 40, 1), 60);
}

}  // namespace
