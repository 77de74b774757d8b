/*
 * Walks between the x positions of two markers, turning when he reaches one; a defeat sets his
 * speed to zero.
 */
#include "enemies/Pirate.h"

#include "core/Enemies.h"

void Pirate::Fields(eng::FieldList<Pirate>& f) { f.field("startPos", &Pirate::startPos).field("endPos", &Pirate::endPos); }

void Pirate::Awake() {
    anim_ = gameObject()->getComponent<eng::Animator>();
    speed = kSpeed;
    left = true;
}

void Pirate::Update() {
    core::face(transform(), left);
    const eng::Ref<eng::GameObject>& goal = left ? endPos : startPos;
    if (goal) {
        // The goal keeps his own y and z, so a marker's height is ignored.
        const eng::Vec3 p = transform().position();
        core::stepTowards(transform(), {goal->transform().position().x, p.y, p.z}, speed * eng::Time::deltaTime());
    }
    const float x = transform().position().x;
    // Compares exactly, so the turn depends on the step landing on the marker's x.
    if (startPos && x == startPos->transform().position().x) left = true;
    else if (endPos && x == endPos->transform().position().x) left = false;

    if (core::inEnemyDeath(anim_.get())) speed = 0;
}
