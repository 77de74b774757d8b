/*
 * Switches obj off on creation and on again when the player layer comes within range; walking away
 * does not hide it again.
 */
#include "enemies/GirlDogController.h"

#include "core/Enemies.h"
#include "engine/physics/Physics.h"

void GirlDogController::Fields(eng::FieldList<GirlDogController>& f) { f.field("obj", &GirlDogController::obj); }

void GirlDogController::Awake() {
    if (obj) obj->setActive(false);
}

void GirlDogController::Update() {
    if (obj && eng::physics2d::overlapCircle(transform().position().xy(), kWakeRange, core::playerLayer()))
        obj->setActive(true);
}
