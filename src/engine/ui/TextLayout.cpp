/*
 * Splits text into lines and places spans, leaving text widths to the caller's measure function.
 * Text is cut at newlines, each paragraph is filled word by word, and a word too wide by itself is
 * cut between UTF-8 characters. Nothing is kept between calls.
 */
#include "engine/ui/TextLayout.h"

namespace eng {

namespace {

// Order matters: an index minus 1 is the alignment number, so "UpperRight" gives 1 and 1.
const char* const kRows[] = {"Lower", "Middle", "Upper"};
const char* const kColumns[] = {"Left", "Center", "Right"};

// Length in bytes of the UTF-8 character starting at s[i].
size_t charLength(const std::string& s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte tells the length: 0xC3 >> 5 is 6, so 2 bytes. A byte that leads nothing counts
    // as 1, which keeps the caller's loop moving.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A character cut short by the end of the string takes what is left.
    return i + n <= s.size() ? n : s.size() - i;
}

// Splits a word that is wider than maxWidth on its own into pieces that fit
// (at least one character each).
void breakWord(const std::string& word, int maxWidth, const std::function<int(const std::string&)>& measure,
               std::vector<std::string>& lines, std::string& rest) {
    std::string piece;
    for (size_t i = 0; i < word.size();) {
        size_t n = charLength(word, i);
        std::string next = piece + word.substr(i, n);
        // With one unit a character and width 3, "abcdefgh" gives "abc" and "def" and leaves "gh"
        // as the rest.
        if (!piece.empty() && measure(next) > maxWidth) {
            lines.push_back(piece);
            piece = word.substr(i, n);
        } else {
            piece = next;
        }
        i += n;
    }
    // Set only at the end, because the caller passes the same string as word and rest.
    rest = piece;
}

void wrapParagraph(const std::string& para, int maxWidth, const std::function<int(const std::string&)>& measure,
                   std::vector<std::string>& lines) {
    std::string line;
    size_t i = 0;
    while (i <= para.size()) {
        size_t space = para.find(' ', i);
        if (space == std::string::npos) space = para.size();
        std::string word = para.substr(i, space - i);
        i = space + 1;
        std::string joined = line.empty() ? word : line + " " + word;
        // The first word is taken unmeasured; the check below cuts it if needed.
        if (line.empty() || measure(joined) <= maxWidth) {
            line = joined;
        } else {
            lines.push_back(line);
            line = word;
        }
        if (measure(line) > maxWidth) breakWord(line, maxWidth, measure, lines, line);
    }
    lines.push_back(line);
}

}  // namespace

bool TextLayout::parseAlignment(const std::string& name, Alignment& out) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (name == std::string(kRows[r]) + kColumns[c]) {
                out = {c - 1, r - 1};
                return true;
            }
    return false;
}

std::vector<std::string> TextLayout::wrap(const std::string& text, int maxWidth,
                                          const std::function<int(const std::string&)>& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (maxWidth <= 0) lines.push_back(para);
        else wrapParagraph(para, maxWidth, measure, lines);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

int TextLayout::align(int boxSize, int spanSize, int alignment) {
    if (alignment < 0) return 0;
    if (alignment > 0) return boxSize - spanSize;
    // Negative when the span is larger: 120 in 100 starts at -10 and hangs over both ends evenly.
    return (boxSize - spanSize) / 2;
}

}  // namespace eng
