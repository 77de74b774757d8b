#pragma once
// Random draws on the game's one seeded generator, so a run with a given
// seed and input repeats exactly.
#include "engine/base/Random.h"

namespace core {

// A whole number from `from` up to `to`, `to` excluded; counts downwards when
// from > to (-75 to -100 gives -75 to -99). Equal bounds give that number.
inline int randomRange(int from, int to) { return eng::Random::range(from, to); }

// A real between the bounds, both included, in either order.
inline float randomRange(float from, float to) { return eng::Random::range(from, to); }

}  // namespace core
