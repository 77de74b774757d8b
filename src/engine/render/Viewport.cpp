/*
 * Holds the one shared viewport, made on first use.
 */
#include "engine/render/Viewport.h"

namespace eng {

Viewport& viewport() {
    static Viewport v;
    return v;
}

}  // namespace eng
