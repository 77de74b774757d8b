/*
 * Plays the victory scene once Vantor::isDead is seen. Cycle() keeps the time and sets moveDown
 * and placedHero_; Update() acts on them each frame, moving the curtain and holding the hero.
 * Counted from the start of Cycle(), the curtain falls from 4 s, the hero is placed at 7.2 s, the
 * curtain rises from 8.2 s and the next scene loads at 18.2 s.
 */
#include "bosses/FinalBossOut.h"

#include "bosses/Vantor.h"
#include "controls/Direction.h"
#include "core/Enemies.h"
#include "core/ObjectSwitches.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "flow/SaveManager.h"
#include "heroes/Controller2D.h"
#include "heroes/Heroes.h"

void FinalBossOut::Fields(eng::FieldList<FinalBossOut>& f) {
    f.needs<eng::AudioSource>()
        .field("curtain", &FinalBossOut::curtain)
        .field("curtainUpPos", &FinalBossOut::curtainUpPos)
        .field("curtainDownPos", &FinalBossOut::curtainDownPos)
        .field("fadeScreen", &FinalBossOut::fadeScreen)
        .field("playerEndPos", &FinalBossOut::playerEndPos)
        .field("canvas", &FinalBossOut::canvas)
        .field("lulie", &FinalBossOut::lulie)
        .field("black", &FinalBossOut::black)
        .field("congratzClip", &FinalBossOut::congratzClip);
}

void FinalBossOut::Awake() {
    // The controls live inside the level kit, where a level's own
    // references cannot reach: found by their name when not given.
    if (!canvas) canvas = eng::find(kCanvasName);
    core::setShown(black.get(), false);
    core::setShown(lulie.get(), false);
    core::setShown(canvas.get(), true);
    core::setShown(fadeScreen.get(), false);
    moveDown = cycled = false;
}

void FinalBossOut::Update() {
    moveCurtain();
    if (Vantor::isDead) {
        // Every frame, so that a held arrow button cannot move the hero.
        Direction::dirDown = Direction::dirUp = Direction::dirRight = Direction::dirLeft = false;
        // cycled keeps the save call and the sequence to one run, though this branch is entered on
        // every frame with isDead set. It goes up even when no SaveManager is found, so the call
        // is not tried again.
        if (!cycled) {
            if (eng::GameObject* pm = eng::find(kHolderObject))
                if (auto* save = pm->getComponent<SaveManager>()) save->GameFinished();
            startSequence("Cycle", Cycle());
            cycled = true;
        }
    }
    holdHeroAtReunion();
}

void FinalBossOut::moveCurtain() {
    const eng::Ref<eng::GameObject>& goal = moveDown ? curtainDownPos : curtainUpPos;
    if (curtain && goal)
        core::stepTowards(curtain->transform(), goal->transform().position(), kCurtainSpeed * eng::Time::deltaTime());
}

// Does nothing until Cycle() sets placedHero_. While the controller reports nothing below him he
// is left to fall, and the test repeats next frame; a hero without a controller is held at once.
// Clearing placedHero_ makes the hold happen once.
void FinalBossOut::holdHeroAtReunion() {
    // The keyboard and a controller move the hero too, not only the arrow
    // buttons: once he stands at his friend's side he stays there.
    eng::GameObject* hero = placedHero_.get();
    if (!hero) return;
    auto* controller = hero->getComponent<Controller2D>();
    if (controller && !controller->collisions.below) return;
    heroes::standStill(*hero);
    placedHero_.reset();
}

eng::Sequence FinalBossOut::Cycle() {
    co_await eng::Wait(kBeforeCurtain);
    core::setShown(canvas.get(), false);
    if (curtain)
        if (auto* sprite = curtain->getComponent<eng::SpriteRenderer>()) sprite->sortingOrder = kCurtainOrder;
    core::setShown(fadeScreen.get(), true);
    co_await eng::Wait(kOverlayTime);
    // From here the curtain has 3.2 s before the hero is moved, enough for 6.4 units at speed 2;
    // with a longer way down it would still be falling during the swap.
    moveDown = true;
    co_await eng::Wait(kCurtainFalls);
    gameObject()->getComponent<eng::AudioSource>()->playOneShot(congratzClip);
    co_await eng::Wait(kCheerTime);
    core::setShown(lulie.get(), true);
    if (eng::GameObject* hero = eng::findWithTag("Player")) {
        if (playerEndPos) hero->transform().setPosition(playerEndPos->transform().position());
        hero->transform().setLocalScale({1, 1, 1});
        // Only the sideways speed is cleared, so he can still drop to the ground for
        // holdHeroAtReunion().
        for (auto& h : heroes::heroStates()) h.state->velocity.x = 0;
        placedHero_ = hero;
    }
    co_await eng::Wait(kReunionPlaced);
    moveDown = false;
    co_await eng::Wait(kReunionTime);
    core::setShown(black.get(), true);
    co_await eng::Wait(kBlackTime);
    eng::loadScene(kNextScene);
}
