#include "heroes/FlyButton.h"

#include "core/ControlLayout.h"
#include "engine/runtime/Engine.h"
#include "heroes/Controller2D.h"
#include "heroes/Quadle.h"

void FlyButton::Fields(eng::FieldList<FlyButton>& f) {
    f.needs<eng::Image>()
        .field("normal", &FlyButton::normal)
        .field("pressed", &FlyButton::pressed)
        .handler("StartFly", &FlyButton::StartFly)
        .handler("StopFly", &FlyButton::StopFly);
}

void FlyButton::Awake() {
    flying = false;
    image = gameObject()->getComponent<eng::Image>();
    core::placeControl(*gameObject(), core::spot::kFly);
}

// Hidden under a finger (pause, water, death), the button hears no release:
// it lets go here, so a flight cannot go on after the finger has left.
void FlyButton::OnDisable() {
    flying = false;
    show(normal);
}

void FlyButton::StartFly() {
    if (Quadle::canFly) {
        eng::GameObject* duck = eng::find("Quadle");
        auto* controller = duck ? duck->getComponent<Controller2D>() : nullptr;
        if (controller && !controller->collisions.below) flying = true;
    }
    show(pressed);
}

void FlyButton::StopFly() {
    // A release that ends no flight leaves the button as it is.
    if (!Quadle::isFlying) return;
    flying = false;
    Quadle::flyDuration = 0;
    show(normal);
}

void FlyButton::show(const eng::Sprite& sprite) {
    if (image) image->sprite = sprite;
}
