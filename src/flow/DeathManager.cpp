/*
 * Watches each frame for a dead hero or a cleared level and runs the matching ending, death first.
 * Both paths show the overlay, shrink the mask on the hero over many frames, and once it is shut
 * do their bookkeeping a single time and start a delayed scene change. canGetData is the latch for
 * that single step: Awake sets it and the step clears it. The clear path relies on the static
 * flags that Exit sets when the player touches it.
 */
#include "flow/DeathManager.h"

#include "core/Counters.h"
#include "core/Motion.h"
#include "core/ObjectSwitches.h"
#include "engine/base/Time.h"
#include "engine/runtime/Engine.h"
#include "flow/Exit.h"
#include "flow/SaveData.h"
#include "flow/SaveManager.h"
#include "heroes/Controller2D.h"
#include "heroes/Heroes.h"

namespace {
constexpr float kCloseSpeed = 1.5f;  // scale units per second
constexpr float kRestartDelay = 1.0f;
constexpr float kNextSceneDelay = 3.0f;
constexpr const char* kHolderObject = "PlayerManager";

// The result says whether the object exists, not whether a component was switched off; stopHero
// uses it to end its search.
template <class Hero>
bool stopHeroNamed(const char* name) {
    eng::GameObject* g = eng::find(name);
    if (!g) return false;
    if (auto* hero = g->getComponent<Hero>()) hero->setEnabled(false);
    return true;
}
}  // namespace

void DeathManager::Fields(eng::FieldList<DeathManager>& f) {
    f.field("blackOut", &DeathManager::blackOut).field("mask", &DeathManager::mask);
}

SaveManager* DeathManager::holder() const {
    eng::GameObject* pm = eng::find(kHolderObject);
    return pm ? pm->getComponent<SaveManager>() : nullptr;
}

void DeathManager::Awake() {
    canGetData = true;
    core::setShown(blackOut.get(), false);
    core::setShown(mask.get(), false);
    // The flag is static and outlives the scene, so a value left from the last level would start
    // the clear path at once.
    Exit::levelCleared = false;
}

void DeathManager::Update() {
    if (heroes::anyHeroDead()) deathStep();
    else clearStep();
}

void DeathManager::showOverlay() {
    core::setShown(blackOut.get(), true);
    core::setShown(mask.get(), true);
}

bool DeathManager::closeOn(eng::GameObject* hero) {
    // Without a mask (or a hero) there is nothing to watch closing: the
    // screen counts as shut, so the level still ends.
    if (!mask) return true;
    eng::Transform& t = mask->transform();
    if (hero) t.setPosition(hero->transform().position());
    t.setLocalScale(core::moveTowards(t.localScale(), {0, 0, 0}, kCloseSpeed * eng::Time::deltaTime()));
    return eng::approxEqual(t.localScale(), eng::Vec3{0, 0, 0});
}

void DeathManager::deathStep() {
    // Carrots picked up since the last save are lost.
    if (std::optional<GameData> saved = SaveData::LoadGame()) Controller2D::carrotCount = saved->carrotCount;
    showOverlay();
    eng::GameObject* hero = eng::findWithTag("Player");
    // closeOn keeps returning true while the scene waits to change, so without canGetData a life
    // would be lost on each of those frames.
    if (closeOn(hero) && canGetData) {
        core::addClamped(Controller2D::lifeCount, -1);
        // The life has to be saved before Restart runs, since Restart reads the count from the
        // save record first and uses the live counter only when no record loads.
        if (SaveManager* save = holder()) save->SaveLife();
        startSequence("Restart", Restart());
        canGetData = false;
    }
}

eng::Sequence DeathManager::Restart() {
    co_await eng::Wait(kRestartDelay);
    std::optional<GameData> saved = SaveData::LoadGame();
    const int lives = saved ? saved->lifeCount : Controller2D::lifeCount;
    // Again from where the level came from, a file from any folder too.
    if (lives >= 1) eng::reloadScene();
    else eng::loadScene("GameOver");
}

void DeathManager::clearStep() {
    if (!Exit::levelCleared) return;
    showOverlay();
    eng::GameObject* hero = eng::findWithTag("Player");
    core::setAnimatorOn(hero, false);  // the hero freezes in its pose
    if (closeOn(hero) && canGetData) {
        if (SaveManager* save = holder()) {
            // A boss exit at stage 2, level 4 moves on to stage 3, level 1, and an ordinary exit
            // there to level 5. After a locked door the numbers stay as they are, because Exit has
            // already called KeyDoor on the holder.
            if (Exit::bossStage) {
                save->stageNo += 1;
                save->levelNo = 1;
            } else if (!Exit::keyStage) {
                save->levelNo += 1;
            }
            SaveData::SaveGame(*save);
        }
        startSequence("Delay", Delay());
        canGetData = false;
    }
    stopHero();
}

void DeathManager::stopHero() {
    // The || chain stops at the first name found in the scene, so at most one hero is switched off
    // per call.
    stopHeroNamed<Lopkin>("Lopkin") || stopHeroNamed<Quadle>("Quadle") || stopHeroNamed<Whirlan>("Whirlan") ||
        stopHeroNamed<Mewsel>("Mewsel");
}

eng::Sequence DeathManager::Delay() {
    co_await eng::Wait(kNextSceneDelay);
    int levelNo = 1;
    if (SaveManager* save = holder()) levelNo = save->levelNo;
    else if (std::optional<GameData> saved = SaveData::LoadGame()) levelNo = saved->levelNo;
    // Level 1 here means a new stage, which goes through Companion, while level 2 goes to
    // SceneLoader. A locked door goes to SceneLoader even at level 1.
    eng::loadScene(levelNo != 1 || Exit::keyStage ? "SceneLoader" : "Companion");
}
