#pragma once
// The two kinds of bad input from outside the program.
#include <stdexcept>

namespace eng {

// A broken data file (scene, level, template, animator controller); the
// message names the file, the object and the field.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bad input from whoever started the game: an unknown option, a missing or
// malformed value, a broken input script line ("file:line: ...").
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace eng
