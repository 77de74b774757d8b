#pragma once
// The game's notion of two positions being the same place.
#include "engine/base/Math.h"

namespace core {

// Equal when the squared distance is below 1e-10: what arrival tests use
// after a move-towards step has landed on its target.
inline bool samePosition(eng::Vec3 a, eng::Vec3 b) { return eng::approxEqual(a, b); }
inline bool samePosition(eng::Vec2 a, eng::Vec2 b) { return eng::approxEqual(a, b); }

}  // namespace core
