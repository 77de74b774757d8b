/*
 * Switches hero behaviours off, either on the first hero object found by name or on a given
 * object, which is also posed as standing.
 */
#include "heroes/Heroes.h"

#include "engine/anim/Animator.h"
#include "engine/runtime/Engine.h"

namespace heroes {

namespace {
// True means the object exists, even if it lacks the behaviour.
template <class Hero>
bool stopHeroNamed(const char* name) {
    eng::GameObject* g = eng::find(name);
    if (!g) return false;
    if (auto* hero = g->getComponent<Hero>()) hero->setEnabled(false);
    return true;
}

template <class Hero>
void stopOn(eng::GameObject& g) {
    if (auto* hero = g.getComponent<Hero>()) hero->setEnabled(false);
}
}  // namespace

bool stopHeroInPlay() {
    // The chain ends at the first name found, so later heroes are not touched.
    return stopHeroNamed<Lopkin>("Lopkin") || stopHeroNamed<Quadle>("Quadle") || stopHeroNamed<Whirlan>("Whirlan") ||
           stopHeroNamed<Mewsel>("Mewsel");
}

void standStill(eng::GameObject& hero) {
    stopOn<Lopkin>(hero);
    stopOn<Quadle>(hero);
    stopOn<Whirlan>(hero);
    stopOn<Mewsel>(hero);
    eng::Animator* anim = hero.getComponent<eng::Animator>();
    if (!anim) return;
    // A disabled hero no longer updates these, so the last motion would go on showing.
    for (const char* motion : {"moving", "leaning", "sprinting", "sliding", "slopeSliding", "inWater", "flying", "wallSliding", "whirling", "spinning"})
        anim->setBool(motion, false);
    anim->setBool("grounded", true);
    anim->setFloat("velocity", 0);
}

}  // namespace heroes
