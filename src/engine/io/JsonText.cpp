#include "engine/io/JsonText.h"

namespace eng {

int jsonDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;  // the escaped character is never a quote that ends the string
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;  // unbalanced text is the parser's to report
        }
    }
    return deepest;
}

nlohmann::json parseJsonText(std::string_view text) {
    if (jsonDepth(text) > kMaxJsonDepth)
        throw JsonTextError("lists and objects nest more than " + std::to_string(kMaxJsonDepth) + " deep");
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // parse_error, and out_of_range for a number too large for a double.
        throw JsonTextError(e.what());
    }
}

}  // namespace eng
