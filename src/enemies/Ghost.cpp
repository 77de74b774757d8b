/*
 * Moves the ghost by computing its position from a growing angle, after up to two stages. With
 * delay set, canStart holds it hidden until Delay ends; then it blinks while already circling,
 * until Unblink clears blinking and switches its collider on.
 */
#include "enemies/Ghost.h"

#include <cmath>

#include "core/Enemies.h"
#include "engine/base/Time.h"
#include "engine/runtime/Engine.h"

void Ghost::Fields(eng::FieldList<Ghost>& f) {
    f.needs<eng::SpriteRenderer>()
        .needs<eng::BoxCollider2D>()
        .field("speed", &Ghost::speed)
        .field("width", &Ghost::width)
        .field("height", &Ghost::height)
        .field("delay", &Ghost::delay);
}

void Ghost::Awake() {
    blinking = canBlink = true;
    gameObject()->getComponent<eng::BoxCollider2D>()->setEnabled(false);
    renderer = gameObject()->getComponent<eng::SpriteRenderer>();
    startPos = transform().position();
    if (delay) {
        canStart = false;
        startSequence("Delay", Delay());
    } else {
        canStart = true;
    }
}

void Ghost::Update() {
    // Its art faces left at +1.
    if (eng::GameObject* hero = eng::findWithTag("Player")) {
        // When both stand at the same x there is no side to turn to, so the old facing stays.
        const float heroX = hero->transform().position().x, x = transform().position().x;
        if (heroX != x) core::face(transform(), heroX < x);
    }

    // Returning here also keeps timeCounter still, so the circling starts from the same angle with
    // or without the delay.
    if (!canStart) {
        renderer->setEnabled(false);
        return;
    }

    if (blinking) {
        // The sprite flips on every frame, so the flicker is as fast as the frame rate.
        renderer->setEnabled(!renderer->enabled());
        if (canBlink) {
            startSequence("Unblink", Unblink());
            canBlink = false;
        }
    } else {
        renderer->setEnabled(true);
    }

    timeCounter += speed * eng::Time::deltaTime();
    // Angle 0 lies width to the right of startPos, so the ghost begins at that end of the ellipse,
    // not at its centre. With width 2 and height 1, a quarter turn later it is 1 above startPos.
    transform().setPosition({startPos.x + std::cos(timeCounter) * width, startPos.y + std::sin(timeCounter) * height, 0});
}

eng::Sequence Ghost::Delay() {
    co_await eng::Wait(kDelay);
    canStart = true;
}

eng::Sequence Ghost::Unblink() {
    co_await eng::Wait(kBlinkTime);
    blinking = false;
    gameObject()->getComponent<eng::BoxCollider2D>()->setEnabled(true);
}
