/*
 * Gives the registry the address of each listed static under a "Class.member" name. Hero state is
 * added in a loop over heroes::heroStates(), and the rest is written out line by line. Because
 * addresses are passed, a reader sees the current value, and the variables must live as long as
 * the registry uses them.
 */
#include "game/ClassValues.h"

#include <string>

#include "bosses/Vantor.h"
#include "controls/ButtonPositions.h"
#include "controls/ButtonPrefs.h"
#include "controls/Direction.h"
#include "controls/JumpButton.h"
#include "controls/SpinButton.h"
#include "controls/SprintButton.h"
#include "controls/TornadoButton.h"
#include "enemies/Monkey.h"
#include "engine/scene/Registry.h"
#include "flow/Exit.h"
#include "flow/IntroManager.h"
#include "flow/PausePlay.h"
#include "heroes/Controller2D.h"
#include "heroes/FlyButton.h"
#include "heroes/Heroes.h"
#include "heroes/PlayerManager.h"
#include "heroes/Tornado.h"
#include "heroes/TransformBall.h"

namespace game {

// The names are plain strings that the compiler does not compare with the members. Renaming a
// member leaves its listed name as it was, and a new static stays unlisted until a line is added.
void registerClassValues(eng::Registry& r) {
    r.addStatic("Controller2D.keyNo", &Controller2D::keyNo);
    r.addStatic("Controller2D.carrotCount", &Controller2D::carrotCount);
    r.addStatic("Controller2D.lifeCount", &Controller2D::lifeCount);
    r.addStatic("Controller2D.score", &Controller2D::score);
    r.addStatic("Controller2D.bossDamaged", &Controller2D::bossDamaged);

    // Every hero gets the same set of names, built from its own prefix: a name of "Quadle" would
    // give "Quadle.isDead".
    for (auto& h : heroes::heroStates()) {
        std::string n = h.name;
        // The address leads into the state object and not into the loop entry h, so it stays good
        // after the loop as long as that state lives. Controller2D::bounce writes to these same
        // states.
        r.addStatic(n + ".maxJumpVelocity", &h.state->maxJumpVelocity);
        r.addStatic(n + ".minJumpVelocity", &h.state->minJumpVelocity);
        r.addStatic(n + ".velocity", &h.state->velocity);
        r.addStatic(n + ".isDead", &h.state->isDead);
        r.addStatic(n + ".inWater", &h.state->inWater);
        r.addStatic(n + ".tornadoCreated", &h.state->tornadoCreated);
    }
    // These belong to a single class and are not part of the common hero state, so the loop above
    // cannot cover them.
    r.addStatic("Quadle.canFly", &Quadle::canFly);
    r.addStatic("Quadle.isFlying", &Quadle::isFlying);
    r.addStatic("Quadle.flyDuration", &Quadle::flyDuration);
    r.addStatic("Whirlan.spinDuration", &Whirlan::spinDuration);
    r.addStatic("Tornado.tornadoSpeed", &Tornado::tornadoSpeed);
    r.addStatic("PlayerManager.joystick", &PlayerManager::joystick);

    r.addStatic("TransformBall.canTransform", &TransformBall::canTransform);
    r.addStatic("Direction.dirLeft", &Direction::dirLeft);
    r.addStatic("Direction.dirRight", &Direction::dirRight);
    r.addStatic("Direction.dirDown", &Direction::dirDown);
    r.addStatic("Direction.dirDown2", &Direction::dirDown2);
    r.addStatic("Direction.dirUp", &Direction::dirUp);
    r.addStatic("JumpButton.scaleJump", &JumpButton::scaleJump);
    r.addStatic("JumpButton.canJump", &JumpButton::canJump);
    r.addStatic("SprintButton.sprint", &SprintButton::sprint);
    r.addStatic("SpinButton.spinning", &SpinButton::spinning);
    r.addStatic("TornadoButton.sendTornado", &TornadoButton::sendTornado);
    r.addStatic("FlyButton.flying", &FlyButton::flying);
    r.addStatic("ButtonPrefs.saved", &ButtonPrefs::saved);
    r.addStatic("ButtonPositions.jumpPos", &ButtonPositions::jumpPos);
    r.addStatic("ButtonPositions.sprintPos", &ButtonPositions::sprintPos);
    r.addStatic("ButtonPositions.spinPos", &ButtonPositions::spinPos);
    r.addStatic("ButtonPositions.tornadoPos", &ButtonPositions::tornadoPos);
    r.addStatic("ButtonPositions.dirLeftPos", &ButtonPositions::dirLeftPos);
    r.addStatic("ButtonPositions.dirRightPos", &ButtonPositions::dirRightPos);
    r.addStatic("ButtonPositions.dirDownPos", &ButtonPositions::dirDownPos);
    r.addStatic("ButtonPositions.flyPos", &ButtonPositions::flyPos);

    // SoundManager polls levelCleared to end the music, so this entry shows the value it acts on.
    r.addStatic("Exit.levelCleared", &Exit::levelCleared);
    r.addStatic("Exit.bossStage", &Exit::bossStage);
    r.addStatic("Exit.keyStage", &Exit::keyStage);
    r.addStatic("PausePlay.paused", &PausePlay::paused);
    r.addStatic("IntroManager.introNo", &IntroManager::introNo);

    r.addStatic("Vantor.life", &Vantor::life);
    r.addStatic("Vantor.canStart", &Vantor::canStart);
    r.addStatic("Vantor.isDead", &Vantor::isDead);
    r.addStatic("Monkey.killCount", &Monkey::killCount);
}

}  // namespace game
