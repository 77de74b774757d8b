/*
 * Shares one pointer queue and one viewport, each built on first use.
 */
#include "engine/Pointer.h"

namespace eng {

PointerQueue& pointers() {
    static PointerQueue q;
    return q;
}

Viewport& viewport() {
    static Viewport v;
    return v;
}

}  // namespace eng
