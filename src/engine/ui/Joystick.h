#pragma once
// The on-screen analogue stick. Its rectangle is the ring; a finger pressing
// it takes hold of the stick, and the knob (handle: a child anchored at the
// ring's centre) follows the finger within the ring. horizontal() and
// vertical() give -1..1, 0 at rest and after the finger lifts.
#include <cstdint>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPointerHandler.h"

namespace eng {

class Joystick : public Component, public UiPointerHandler {
public:
    Ref<RectTransform> handle;
    // How far the knob may travel, as a share of the ring's radius.
    float handleRange = 1;
    // Values shorter than this read as 0.
    float deadZone = 0;

    static void Fields(FieldList<Joystick>& f);

    float horizontal() const { return value().x; }
    float vertical() const { return value().y; }
    Vec2 value() const;
    bool held() const { return held_; }

    // Values from a script (headless runs) while no finger holds the stick.
    void setScripted(float x, float y);
    void clearScripted();

    void onPointerEvent(UiEvent e, const UiPointer& p) override;
    void disableInternal() override;

private:
    void follow(Vec2 screen);
    void release();

    bool held_ = false;
    int64_t pointer_ = 0;
    Vec2 input_;
    bool scripted_ = false;
    Vec2 scriptedValue_;
};

}  // namespace eng
