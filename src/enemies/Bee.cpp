/*
 * Each frame steps straight toward the hero and turns to his side; the death animation sets the
 * speed to 0, which stops the steps but not the turning.
 */
#include "enemies/Bee.h"

#include "core/Enemies.h"
#include "engine/runtime/Engine.h"

void Bee::Fields(eng::FieldList<Bee>& f) { f.needs<eng::Animator>().field("speed", &Bee::speed); }

void Bee::Awake() { anim_ = gameObject()->getComponent<eng::Animator>(); }

void Bee::Update() {
    target = eng::findWithTag("Player");
    if (target) {
        const eng::Vec3 hero = target->transform().position();
        core::stepTowards(transform(), hero, speed * eng::Time::deltaTime());
        core::face(transform(), transform().position().x < hero.x);
    }
    if (core::inEnemyDeath(anim_.get())) speed = 0;
}
