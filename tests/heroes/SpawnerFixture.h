#pragma once
// Scenes for the spawner, the switch ball, the gauge and the mask: a data
// folder of its own, save records written as a holder writes them, and
// stand-in hero templates that say which one was used.
#include <array>
#include <string>

#include "engine/loader/SceneLoader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Prefabs.h"
#include "flow/SaveData.h"
#include "flow/SaveManager.h"
#include "game/Registration.h"
#include "heroes/Controller2D.h"
#include "heroes/Heroes.h"
#include "heroes/PlayerManager.h"
#include "heroes/Quadle.h"
#include "heroes/TransformBall.h"
#include "heroes/Whirlan.h"
#include "tests/engine/Fixture.h"
#include "tests/engine/ScratchDir.h"
#include "tests/flow/SaveFixture.h"

namespace test {

// Marks which template an object was made from.
struct TemplateMark : eng::Behaviour {
    std::string kind;
    static void Fields(eng::FieldList<TemplateMark>& f) { f.field("kind", &TemplateMark::kind); }
};

// The save record in file order: keyNo, stageNo, levelNo, companionNo,
// transformNo, carrotCount, lifeCount, score.
using Record = Values;  // the save record's eight members in file order

inline Record MakeRecord(int transformNo, int companionNo) { return {0, 1, 1, companionNo, transformNo, 0, 3, 0}; }

class SpawnerTest : public EngineTest {
protected:
    SpawnerTest() {
        game::registerGame(eng::registry());
        eng::registry().add<TemplateMark>("TemplateMark");
        eng::SceneLoader::setUp();
        for (const char* kind : {"rabbit", "duck", "devil", "cat"}) eng::prefabs().add(TemplateName(kind), Hero(kind));
        ResetClassValues();
    }
    ~SpawnerTest() override {
        eng::prefabs().clear();
        ResetClassValues();
    }

    static std::string TemplateName(const std::string& kind) { return std::string("Stand-in ") + kind; }

    // A hero template: tagged "Player", with a body and a box that touch.
    static eng::ObjectDesc Hero(const std::string& kind) {
        eng::ObjectDesc d;
        d.name = "Template " + kind;
        d.tag = "Player";
        d.components.push_back({"Rigidbody2D", {{"bodyType", "Kinematic"}, {"useFullKinematicContacts", true}}});
        d.components.push_back({"BoxCollider2D", {{"size", {0.5, 0.8}}}});
        d.components.push_back({"TemplateMark", {{"kind", kind}}});
        return d;
    }

    static void ResetClassValues() {
        Controller2D::keyNo = Controller2D::carrotCount = Controller2D::lifeCount = Controller2D::score = 0;
        for (auto& h : heroes::heroStates()) *h.state = HeroState{};
        Quadle::flyDuration = 0;
        Whirlan::spinDuration = 0;
        TransformBall::canTransform = false;
        PlayerManager::joystick.reset();
    }

    // Writes the record to the save file, as a holder does.
    static void WriteSave(const Record& r) {
        SaveManager holder;
        fill(holder, r);
        ASSERT_TRUE(SaveData::SaveGame(holder));
    }
    static GameData SavedRecord() {
        std::optional<GameData> d = SaveData::LoadGame();
        EXPECT_TRUE(d.has_value());
        return d.value_or(GameData(SaveManager{}));
    }

    // The spawner as a level has it: the object "PlayerManager" with the
    // save holder and the spawner, the stand-ins as its templates.
    PlayerManager* Spawner(eng::Vec3 at = {}, bool reverse = false, bool withHolder = true) {
        eng::GameObject* g = scene().createObject("PlayerManager");
        g->transform().setPosition(at);
        if (withHolder) g->addComponent<SaveManager>();
        auto* pm = g->addComponent<PlayerManager>();
        pm->lopkin = {TemplateName("rabbit")};
        pm->quadle = {TemplateName("duck")};
        pm->whirlan = {TemplateName("devil")};
        pm->mewsel = {TemplateName("cat")};
        pm->reverse = reverse;
        scene().activate(g);
        return pm;
    }

    // An object tagged "Player" placed by hand.
    eng::GameObject* PlacedHero(const std::string& name, eng::Vec3 at = {}) {
        eng::GameObject* g = scene().createObject(name);
        g->setTag("Player");
        g->transform().setPosition(at);
        scene().activate(g);
        return g;
    }

    // The hero in play and the template it came from ("" when none).
    static eng::GameObject* Player() { return eng::findWithTag("Player"); }
    static std::string KindOf(eng::GameObject* g) {
        auto* m = g ? g->getComponent<TemplateMark>() : nullptr;
        return m ? m->kind : "";
    }

    void NewScene() { engine.setScene(std::make_unique<eng::Scene>("Test")); }

    ScratchDir data_;
};

}  // namespace test
