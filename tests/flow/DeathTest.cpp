// A death: the screen closes on the dead hero, a life is taken and saved,
// and the level starts again or the game is over. It wins over a clear.
#include <limits>

#include "engine/physics/Physics.h"
#include "flow/DeathManager.h"
#include "heroes/Lopkin.h"
#include "heroes/Mewsel.h"
#include "tests/flow/FlowFixture.h"

namespace {

using test::Values;

class Death : public test::FlowTest {
protected:
    Death() {
        builders["2-3"] = [](eng::Scene& s) {
            playerManager(s);
            eng::GameObject* blackOut = obj(s, "BlackOut");
            eng::GameObject* mask = obj(s, "Mask");
            auto* dm = obj(s, "DeathManager")->addComponent<DeathManager>();
            dm->blackOut = blackOut;
            dm->mask = mask;
            eng::GameObject* hero = animated(s, "Mewsel");
            hero->setTag("Player");
            hero->transform().setPosition({4, 2});
            hero->addComponent<Mewsel>();
            hero->addComponent<eng::Rigidbody2D>()->setGravityScale(0);
            hero->addComponent<eng::BoxCollider2D>();
            eng::GameObject* exit = obj(s, "Exit");
            exit->transform().setPosition({-6, 0});
            exit->addComponent<eng::BoxCollider2D>()->setIsTrigger(true);
            exit->addComponent<Exit>();
        };
    }
    eng::Vec3 maskScale() { return find("Mask")->transform().localScale(); }
    bool maskShut() { return maskScale().exactlyEquals({0, 0, 0}); }
};

TEST_F(Death, ALifeIsTakenThenTheLevelRestartsOrTheGameIsOver) {
    struct Case {
        int lives;
        int savedLives;
        const char* next;
    } cases[] = {{3, 2, "2-3"},
                 {2, 1, "2-3"},
                 {1, 0, "GameOver"},
                 // a save file may hold any value: the count stops at the limit
                 {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), "GameOver"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lives);
        const Values saved = {0, 2, 3, 1, 1, 5, c.lives, 300};
        writeRecord(saved);
        engine.loadSceneNow("2-3");
        Controller2D::lifeCount = c.lives;
        frames(2);

        Mewsel::state.isDead = true;
        frames(1);
        EXPECT_TRUE(shown("BlackOut"));
        EXPECT_TRUE(approxEqual(find("Mask")->transform().position(), eng::Vec3{4, 2, 0}));  // on the hero
        EXPECT_EQ(record(), saved);  // nothing taken until the screen is shut
        // The dead hero goes on as it is; only a clear freezes it.
        EXPECT_TRUE(component<Mewsel>("Mewsel")->enabled());
        EXPECT_TRUE(component<eng::Animator>("Mewsel")->enabled());

        double closing = until([&] { return maskShut(); });
        EXPECT_NEAR(closing, std::sqrt(3.0) / 1.5, 0.05);
        EXPECT_EQ(Controller2D::lifeCount, c.savedLives);
        Values after = saved;
        after[6] = c.savedLives;
        EXPECT_EQ(record(), after);

        run(0.95);
        EXPECT_EQ(loads.back(), "2-3");
        EXPECT_TRUE(next().empty());
        run(0.1);
        EXPECT_EQ(current(), c.next);
        EXPECT_EQ(record(), after);  // one life, however long the hero lay dead
        Mewsel::state.isDead = false;
        loads.clear();
    }
}

TEST_F(Death, TheCarrotCountFallsBackToTheSavedCountWhileDead) {
    writeRecord({0, 2, 3, 1, 1, 5, 3, 300});
    engine.loadSceneNow("2-3");
    Controller2D::carrotCount = 12;  // seven picked up since the last save
    frames(2);
    EXPECT_EQ(Controller2D::carrotCount, 12);
    Lopkin::state.isDead = true;
    frames(1);
    EXPECT_EQ(Controller2D::carrotCount, 5);
    Controller2D::carrotCount = 13;  // a pickup the dead hero still touches
    frames(1);
    EXPECT_EQ(Controller2D::carrotCount, 5);
}

TEST_F(Death, ADeathAfterTheExitTakesTheDeathPath) {
    const Values saved = {0, 2, 3, 1, 1, 5, 3, 300};
    writeRecord(saved);
    engine.loadSceneNow("2-3");
    Controller2D::carrotCount = 5;
    Controller2D::lifeCount = 3;
    Controller2D::score = 300;
    frames(2);
    find("Mewsel")->transform().setPosition({-6, 0});
    frames(1);
    ASSERT_TRUE(Exit::levelCleared);
    frames(10);  // the screen is closing on a clear
    Mewsel::state.isDead = true;

    until([&] { return maskShut(); });
    run(1.05);
    EXPECT_EQ(current(), "2-3");  // the same level again, not the next one
    EXPECT_EQ(record(), (Values{0, 2, 3, 1, 1, 5, 2, 300}));
}

TEST_F(Death, WithoutAHeroObjectTheScreenStillCloses) {
    writeRecord({0, 2, 3, 1, 1, 5, 1, 300});
    engine.loadSceneNow("2-3");
    Controller2D::lifeCount = 1;
    eng::destroy(find("Mewsel"));
    frames(1);
    Mewsel::state.isDead = true;
    ASSERT_GE(until([&] { return maskShut(); }), 0);
    run(1.05);
    EXPECT_EQ(current(), "GameOver");
}

TEST_F(Death, PausedTheScreenDoesNotClose) {
    writeRecord({0, 2, 3, 1, 1, 5, 3, 300});
    engine.loadSceneNow("2-3");
    Mewsel::state.isDead = true;
    frames(10);
    const eng::Vec3 before = maskScale();
    eng::Time::setTimeScale(0);
    run(2);
    EXPECT_TRUE(maskScale().exactlyEquals(before));
    EXPECT_EQ(record()[6], 3);
}

}  // namespace
