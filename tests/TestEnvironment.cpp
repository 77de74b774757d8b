// Tests run without a sound card or a display: SDL's dummy drivers, unless
// the caller chose others.
#include <cstdlib>

namespace {
const bool kDummyDrivers = [] {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    return true;
}();
}  // namespace
