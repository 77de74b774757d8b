/*
 * Finds the hero by tag on each call and reports the contacts of its controller's last move;
 * nothing is cached.
 */
#include "heroes/Grounded.h"

#include "engine/runtime/Engine.h"
#include "heroes/Controller2D.h"

namespace heroes {

bool playerGrounded() {
    eng::GameObject* player = eng::findWithTag("Player");
    if (!player) return false;
    auto* controller = player->getComponent<Controller2D>();
    return controller && controller->collisions.below;
}

}  // namespace heroes
