#pragma once
// Showing, hiding and switching the animators of objects that level data
// may have left out: a missing object makes the step do nothing.
#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"

namespace core {

inline void setShown(eng::GameObject* g, bool on) {
    if (g) g->setActive(on);
}

inline eng::Animator* animatorOf(eng::GameObject* g) { return g ? g->getComponent<eng::Animator>() : nullptr; }

inline void setAnimatorOn(eng::GameObject* g, bool on) {
    if (eng::Animator* a = animatorOf(g)) a->setEnabled(on);
}

// The object's child by index, or null.
inline eng::GameObject* childOf(eng::GameObject* g, int index) {
    if (!g || index < 0 || index >= g->transform().childCount()) return nullptr;
    return g->transform().child(index)->gameObject();
}

}  // namespace core
