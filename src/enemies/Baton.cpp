/*
 * Pushes the baton once as it wakes; without a Rigidbody2D nothing happens.
 */
#include "enemies/Baton.h"

#include "engine/physics/Rigidbody2D.h"

void Baton::Awake() {
    if (auto* rb = gameObject()->getComponent<eng::Rigidbody2D>()) rb->addForce({kThrowX, kThrowY});
}
