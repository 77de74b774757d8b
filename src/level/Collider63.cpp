#include "level/Collider63.h"

#include "engine/render/Camera.h"

void Collider63::Fields(eng::FieldList<Collider63>& f) {
    f.field("leftCol", &Collider63::leftCol).field("rightCol", &Collider63::rightCol);
}

void Collider63::Update() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    // The right wall goes on the right edge of the picture itself, wherever
    // the camera is, not at the left edge mirrored about x = 0.
    const eng::Bounds view = cam->view().worldRect();
    auto place = [](const eng::Ref<eng::GameObject>& wall, float x) {
        if (!wall) return;
        const eng::Vec3 at = wall->transform().position();
        if (at.x != x || at.z != 0) wall->transform().setPosition({x, at.y, 0});
    };
    place(leftCol, view.min.x);
    place(rightCol, view.max.x);
}
