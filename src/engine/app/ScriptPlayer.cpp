#include "engine/app/ScriptPlayer.h"

#include <cstdio>

#include "engine/app/Platform.h"
#include "engine/input/Pointer.h"
#include "engine/input/ScriptedInput.h"

namespace eng {

void ScriptPlayer::beginFrame(double now) {
    for (Key k : tapped_) input().setKey(k, false);
    tapped_.clear();
    const auto& events = script_.events();
    while (next_ < events.size() && events[next_].time <= now + kScriptTimeMargin) apply(events[next_++]);
}

void ScriptPlayer::apply(const ScriptEvent& e) {
    switch (e.verb) {
        case ScriptEvent::Verb::Press: input().setKey(e.key, true); break;
        case ScriptEvent::Verb::Release: input().setKey(e.key, false); break;
        case ScriptEvent::Verb::Tap:
            input().setKey(e.key, true);
            tapped_.push_back(e.key);
            break;
        case ScriptEvent::Verb::Touch: touch(e); break;
        case ScriptEvent::Verb::Joystick:
            // The on-screen stick, held by a finger.
            scriptedJoystick() = {true, e.x, e.y};
            input().notePointerDown();
            break;
        // Another window took the focus, or the phone's home button.
        case ScriptEvent::Verb::App: loseFocus(); break;
    }
}

void ScriptPlayer::touch(const ScriptEvent& e) {
    float x = 0, y = 0;
    bool found = uiObjectLocator() && uiObjectLocator()(e.object, x, y);
    if (e.down) {
        if (!found) {
            std::fprintf(stderr, "%s: no UI object \"%s\" on screen; the touch is ignored\n", script_.where(e).c_str(),
                         e.object.c_str());
            return;
        }
        // Each touch is a finger of its own, as on a phone.
        Finger f{nextFinger_++, x, y};
        fingers_[e.object] = f;
        pointers().push({PointerEvent::Type::Down, f.id, x, y});
        return;
    }
    auto it = fingers_.find(e.object);
    if (it == fingers_.end()) return;  // its down was ignored
    Finger f = it->second;
    fingers_.erase(it);
    if (found) {  // lift where the object is now
        f.x = x;
        f.y = y;
    }
    pointers().push({PointerEvent::Type::Up, f.id, f.x, f.y});
}

}  // namespace eng
