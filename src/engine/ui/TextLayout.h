#pragma once
// Breaking a label's text into lines and placing them, independent of how
// the text is drawn.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class TextLayout {
public:
    // -1 left/lower, 0 centre/middle, 1 right/upper.
    struct Alignment {
        int horizontal = 0;
        int vertical = 0;
    };
    // "UpperLeft" ... "LowerRight"; false for an unknown name.
    static bool parseAlignment(const std::string& name, Alignment& out);

    // Lines of text no wider than maxWidth (as measure says), breaking at
    // spaces, and inside a word only when the word alone is too wide.
    // Newlines always break. maxWidth <= 0: no wrapping.
    static std::vector<std::string> wrap(const std::string& text, int maxWidth,
                                         const std::function<int(const std::string&)>& measure);

    // Start of a span of the given size inside a box, by alignment (-1, 0, 1).
    static int align(int boxSize, int spanSize, int alignment);
};

}  // namespace eng
