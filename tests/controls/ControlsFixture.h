#pragma once
// Controls tests: the game registered, a fresh preferences store, the
// class-wide values of a new start, and the level's touch controls (the
// TouchControls template) under a canvas as the level overlay holds them.
#include <string>

#include "controls/ButtonPositions.h"
#include "controls/ButtonPrefs.h"
#include "controls/ControllerManager.h"
#include "controls/Direction.h"
#include "controls/JumpButton.h"
#include "controls/SpinButton.h"
#include "controls/SprintButton.h"
#include "controls/TornadoButton.h"
#include "engine/io/Preferences.h"
#include "engine/loader/SceneLoader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Prefabs.h"
#include "flow/Exit.h"
#include "flow/PausePlay.h"
#include "game/Registration.h"
#include "heroes/Controller2D.h"
#include "heroes/FlyButton.h"
#include "heroes/Heroes.h"
#include "tests/engine/ScratchDir.h"
#include "tests/engine/UiFixture.h"

namespace test {

inline void resetClassValues() {
    for (auto& h : heroes::heroStates()) *h.state = HeroState{};
    Quadle::canFly = Quadle::isFlying = false;
    Quadle::flyDuration = 0;
    Whirlan::spinDuration = 0;
    Exit::levelCleared = Exit::bossStage = Exit::keyStage = false;
    PausePlay::paused = false;
    Direction::dirLeft = Direction::dirRight = Direction::dirDown = Direction::dirDown2 = Direction::dirUp = false;
    JumpButton::scaleJump = JumpButton::canJump = false;
    SprintButton::sprint = false;
    SpinButton::spinning = false;
    TornadoButton::sendTornado = false;
    FlyButton::flying = false;
    ButtonPrefs::saved = false;
    for (eng::Vec3* p : {&ButtonPositions::jumpPos, &ButtonPositions::sprintPos, &ButtonPositions::spinPos,
                         &ButtonPositions::tornadoPos, &ButtonPositions::dirLeftPos, &ButtonPositions::dirRightPos,
                         &ButtonPositions::dirDownPos, &ButtonPositions::flyPos})
        *p = {};
}

class ControlsTest : public UiTest {
protected:
    ControlsTest() {
        game::registerGame(eng::registry());
        eng::SceneLoader::setUp();
        resetClassValues();
        eng::Time::setTimeScale(1);
    }
    ~ControlsTest() override {
        resetClassValues();
        eng::prefabs().clear();
    }

    // The level's controls under a 1920 x 1080 canvas; their creation steps
    // run with the next frame.
    eng::GameObject* touchControls() {
        makeCanvas("Overlay");
        return eng::instantiate(eng::Prefab{"TouchControls"}, {}, 0, &canvas_->gameObject()->transform());
    }

    eng::GameObject* named(const std::string& name) {
        eng::GameObject* g = scene().findAny(name);
        EXPECT_TRUE(g) << "no object named " << name;
        return g;
    }
    template <class T>
    T* on(const std::string& name) {
        eng::GameObject* g = named(name);
        return g ? g->getComponent<T>() : nullptr;
    }
    std::string sprite(const std::string& name) { return on<eng::Image>(name)->sprite.name; }
    eng::Vec2 anchored(const std::string& name) { return on<eng::RectTransform>(name)->anchoredPosition; }

    // The hero in play: tagged "Player", with its collision controller (and
    // the box the controller casts its rays from).
    Controller2D* player(bool grounded, float facing = 1, const std::string& name = "Lopkin") {
        auto* g = scene().createObject(name);
        g->setTag("Player");
        g->transform().setLocalScale({facing, 1, 1});
        g->addComponent<eng::BoxCollider2D>();
        auto* c = g->addComponent<Controller2D>();
        c->collisions.below = grounded;
        scene().activate(g);
        return c;
    }

    void storeLayout(int defaultNo) { eng::Preferences::setInt("defaultNo", defaultNo); }

    ScratchDir prefs;
};

}  // namespace test
