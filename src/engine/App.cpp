/*
 * Both calls only report failure: one prints a message and returns 1, the other returns false.
 */
#include "engine/App.h"

#include <cstdio>

namespace eng {

int runWindowed(Engine&, const AppOptions&) {
    std::fprintf(stderr, "no window yet in this build\n");
    return 1;
}

bool writeScreenshot(Engine&, const std::string&, int, int) { return false; }

}  // namespace eng
