#include "engine/input/Pointer.h"

namespace eng {

PointerQueue& pointers() {
    static PointerQueue q;
    return q;
}

}  // namespace eng
