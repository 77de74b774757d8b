#pragma once
// JSON text as the game reads it: levels, tilesets, templates, screens,
// animator controllers, settings and preferences. Lists and objects nested
// deeper than any of them needs are refused before parsing, since building,
// copying and freeing such a value recurses once per level.
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// The game's files nest 14 deep at most.
constexpr int kMaxJsonDepth = 100;

// Why a text is no JSON the game reads: a syntax error, a number out of
// range, or nesting deeper than kMaxJsonDepth. what() does not name the file.
struct JsonTextError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How deeply lists and objects nest in the text, counted without recursion
// and without parsing; stops counting past `limit`.
int jsonDepth(std::string_view text, int limit = kMaxJsonDepth);

// Parses JSON text; throws JsonTextError.
nlohmann::json parseJsonText(std::string_view text);

}  // namespace eng
