#pragma once
// Walls that keep things on the screen: each stays at its own edge of what
// the camera shows, wherever the camera looks, at the height it was given.
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace core {

inline void keepAtScreenEdges(eng::GameObject* left, eng::GameObject* right) {
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    const eng::Bounds view = cam->view().worldRect();
    auto place = [](eng::GameObject* wall, float x) {
        if (!wall) return;
        const eng::Vec3 at = wall->transform().position();
        if (at.x != x || at.z != 0) wall->transform().setPosition({x, at.y, 0});
    };
    place(left, view.min.x);
    place(right, view.max.x);
}

}  // namespace core
