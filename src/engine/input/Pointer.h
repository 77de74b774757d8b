#pragma once
// Touch and mouse pointers as the platform layer reports them. Every finger
// is its own pointer; the mouse is one pointer while its button is held.
#include <cstdint>
#include <vector>

namespace eng {

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type;
    int64_t id;  // finger id (any value) or kMouseId
    float x, y;  // pixels in the window, origin top-left
};
constexpr int64_t kMouseId = -1;

class PointerQueue {
public:
    // A press also marks the frame as touched (Input::getPointerDown).
    void push(const PointerEvent& e);
    // Events of this frame, oldest first; the queue is empty afterwards.
    std::vector<PointerEvent> drain() {
        std::vector<PointerEvent> out;
        out.swap(events_);
        return out;
    }

private:
    std::vector<PointerEvent> events_;
};

PointerQueue& pointers();

}  // namespace eng
