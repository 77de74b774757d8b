#pragma once
// Where the game's assets are when LOPKIN_ASSETS does not say: found from
// the program's own place (SDL's base path), never from where it was built.
// Other platforms (a phone's app package, a browser's packed files) give
// their own answer here.
#include <string>
#include <vector>

namespace eng {

// Installed: the one folder LOPKIN_DATA_FROM_BIN (../share/lopkin) away
// from the program. In a build tree: gen/ and assets/ beside it. When
// neither holds a manifest, the installed folder (messages name it).
std::vector<std::string> platformAssetRoots();

}  // namespace eng
