/*
 * Queues pointer events in the order they arrive and marks the shared input state on a press.
 */
#include "engine/input/Pointer.h"

#include "engine/input/Input.h"

namespace eng {

void PointerQueue::push(const PointerEvent& e) {
    if (e.type == PointerEvent::Type::Down) input().notePointerDown();
    events_.push_back(e);
}

PointerQueue& pointers() {
    static PointerQueue q;
    return q;
}

}  // namespace eng
