#include "bosses/VantorCollder.h"

#include "engine/render/Camera.h"

void VantorCollder::Fields(eng::FieldList<VantorCollder>& f) {
    f.field("leftCol", &VantorCollder::leftCol)
        .field("rightCol", &VantorCollder::rightCol)
        .field("enemyLeftCol", &VantorCollder::enemyLeftCol)
        .field("enemyRightCol", &VantorCollder::enemyRightCol);
}

void VantorCollder::Update() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    // The right walls go on the right edge of the picture itself, so they
    // stay there even when the camera is not centred on x = 0.
    const eng::Bounds view = cam->view().worldRect();
    auto place = [](const eng::Ref<eng::GameObject>& wall, float x) {
        if (!wall) return;
        const eng::Vec3 at = wall->transform().position();
        if (at.x != x || at.z != 0) wall->transform().setPosition({x, at.y, 0});
    };
    place(leftCol, view.min.x);
    place(enemyLeftCol, view.min.x);
    place(rightCol, view.max.x);
    place(enemyRightCol, view.max.x);
}
