// Each kind of exit: what it saves at the touch, what the record says once
// the screen has closed on the hero, and which scene comes 3 s later.
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/DeathManager.h"
#include "heroes/Lopkin.h"
#include "tests/flow/FlowFixture.h"

namespace {

using test::Values;

// keyNo, stageNo, levelNo, companionNo, transformNo, carrotCount, lifeCount, score
constexpr Values kSaved = {1, 3, 2, 2, 0, 5, 2, 100};

struct ExitKind {
    bool bossKey = false, key = false, keyDoor = false;
};

class LevelExit : public test::FlowTest {
protected:
    // A level: its save holder, the death manager with overlay and mask, the
    // rabbit off to the left and an exit at the origin.
    void buildLevel(const std::string& name, ExitKind kind) {
        builders[name] = [kind](eng::Scene& s) {
            playerManager(s);
            eng::GameObject* blackOut = obj(s, "BlackOut");
            eng::GameObject* mask = obj(s, "Mask", blackOut);
            mask->transform().setLocalScale({1.5f, 1.5f, 1});
            auto* dm = obj(s, "DeathManager")->addComponent<DeathManager>();
            dm->blackOut = blackOut;
            dm->mask = mask;

            eng::GameObject* hero = animated(s, "Lopkin");
            hero->setTag("Player");
            hero->transform().setPosition({-10, 0});
            hero->addComponent<Lopkin>();
            hero->addComponent<eng::Rigidbody2D>()->setGravityScale(0);
            hero->addComponent<eng::BoxCollider2D>();

            eng::GameObject* exit = obj(s, "Exit");
            exit->addComponent<eng::BoxCollider2D>()->setIsTrigger(true);
            exit->addComponent<eng::SpriteRenderer>();
            speaker(exit);
            auto* e = exit->addComponent<Exit>();
            e->bossKey = kind.bossKey;
            e->key = kind.key;
            e->keyDoor = kind.keyDoor;
            e->levelClearedClip = {"click"};
        };
    }
    void touchExit() {
        find("Lopkin")->transform().setPosition({0, 0});
        frames(1);
    }
    eng::Vec3 maskScale() { return find("Mask")->transform().localScale(); }
};

TEST_F(LevelExit, EachKindSavesAtTheTouchAndMovesTheRecordOnOnceClosed) {
    struct Case {
        const char* name;
        ExitKind kind;
        Values atTouch;  // carrots, lives, score from the counters; keys and door at once
        Values closed;   // stage and level moved on
        const char* nextScene;
    } cases[] = {
        {"ordinary", {}, {1, 3, 2, 2, 0, 17, 3, 900}, {1, 3, 3, 2, 0, 17, 3, 900}, "SceneLoader"},
        {"key", {false, true, false}, {4, 3, 2, 2, 0, 17, 3, 900}, {4, 3, 3, 2, 0, 17, 3, 900}, "SceneLoader"},
        {"boss key", {true, false, false}, {1, 3, 2, 2, 0, 17, 3, 900}, {1, 4, 1, 2, 0, 17, 3, 900}, "Companion"},
        {"locked door", {false, false, true}, {1, 5, 1, 2, 0, 17, 3, 900}, {1, 5, 1, 2, 0, 17, 3, 900},
         "SceneLoader"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeRecord(kSaved);
        buildLevel("3-2", c.kind);
        engine.loadSceneNow("3-2");
        Controller2D::keyNo = 4;
        Controller2D::carrotCount = 17;
        Controller2D::lifeCount = 3;
        Controller2D::score = 900;
        frames(2);
        EXPECT_FALSE(shown("BlackOut"));
        EXPECT_FALSE(Exit::levelCleared);

        touchExit();
        EXPECT_TRUE(Exit::levelCleared);
        EXPECT_EQ(Exit::bossStage, c.kind.bossKey);
        EXPECT_EQ(Exit::keyStage, c.kind.keyDoor);
        EXPECT_EQ(record(), c.atTouch);
        EXPECT_EQ(eng::audio::timesStarted("click"), 1);
        EXPECT_TRUE(shown("BlackOut"));
        EXPECT_TRUE(shown("Mask"));
        // The hero stands still in its pose while the screen closes on it.
        EXPECT_FALSE(component<Lopkin>("Lopkin")->enabled());
        EXPECT_FALSE(component<eng::Animator>("Lopkin")->enabled());
        EXPECT_EQ(component<eng::SpriteRenderer>("Exit")->enabled(), !c.kind.bossKey);
        EXPECT_EQ(component<eng::BoxCollider2D>("Exit")->enabled(), !c.kind.bossKey);

        double closing = until([&] { return maskScale().exactlyEquals({0, 0, 0}); });
        EXPECT_NEAR(closing, std::sqrt(1.5 * 1.5 * 2 + 1) / 1.5, 0.05);
        // The closed-screen step runs in the frame that shut it.
        EXPECT_EQ(record(), c.closed);
        EXPECT_FALSE(component<DeathManager>("DeathManager")->canGetData);

        run(2.9);
        EXPECT_EQ(current(), "3-2");
        run(0.15);
        EXPECT_EQ(current(), c.nextScene);
        EXPECT_EQ(record(), c.closed);  // written once
        eng::audio::clearStartLog();
    }
}

TEST_F(LevelExit, TheLevelFlagsAreClearedByTheNextLevel) {
    writeRecord(kSaved);
    buildLevel("3-2", {});
    Exit::levelCleared = Exit::bossStage = Exit::keyStage = true;
    engine.loadSceneNow("3-2");
    EXPECT_FALSE(Exit::levelCleared);
    EXPECT_FALSE(Exit::bossStage);
    EXPECT_FALSE(Exit::keyStage);
}

TEST_F(LevelExit, OnlyTheHeroEndsTheLevel) {
    writeRecord(kSaved);
    buildLevel("3-2", {});
    engine.loadSceneNow("3-2");
    find("Lopkin")->setTag("Enemy");
    touchExit();
    frames(5);
    EXPECT_FALSE(Exit::levelCleared);
    EXPECT_EQ(record(), kSaved);
}

// A boss key pops out of the beaten boss, passes through what is above it,
// and lands once it falls.
TEST_F(LevelExit, ABossKeyPopsUpAndItsChildColliderComesOnWhenFalling) {
    eng::GameObject* ground = scene().createObject("Ground");
    ground->setTag("Ground");
    ground->transform().setPosition({0, -1});
    ground->addComponent<eng::BoxCollider2D>()->setSize({20, 1});
    scene().activate(ground);

    eng::GameObject* key = scene().createObject("BossKey");
    key->addComponent<eng::Rigidbody2D>()->setConstraints(eng::Constraints::FreezeRotation);
    key->addComponent<eng::BoxCollider2D>()->setIsTrigger(true);
    eng::GameObject* feet = scene().createObject("Feet", &key->transform());
    auto* landing = feet->addComponent<eng::BoxCollider2D>();
    landing->setSize({0.5f, 0.5f});
    key->addComponent<Exit>()->bossKey = true;
    scene().activate(key);

    auto* body = key->getComponent<eng::Rigidbody2D>();
    EXPECT_FALSE(landing->enabled());
    frames(3);
    EXPECT_GT(body->velocity().y, 0);
    EXPECT_GT(key->transform().position().y, 0);
    EXPECT_FALSE(landing->enabled());

    double top = until([&] { return body->velocity().y < 0; }, 3);
    EXPECT_NEAR(top, 8 / 9.81, 0.1);  // 400 N for one 0.02 s step on 1 kg: 8 units/s up
    frames(1);
    EXPECT_TRUE(landing->enabled());

    run(3);
    EXPECT_NEAR(key->transform().position().y, -0.25f, 0.05f);  // resting on the ground
    EXPECT_TRUE(landing->enabled());
}

}  // namespace
