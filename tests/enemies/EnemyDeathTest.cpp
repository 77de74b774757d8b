// Every walker and flyer stops in its death animation, in the 0.3 s before
// the hero's defeat removes it.
#include <functional>

#include "enemies/Bat1.h"
#include "enemies/Bat2.h"
#include "enemies/Bee.h"
#include "enemies/Crab1.h"
#include "enemies/Crab2.h"
#include "enemies/Guard.h"
#include "enemies/Hedgehog.h"
#include "enemies/Owl.h"
#include "enemies/Pumpkin.h"
#include "enemies/Squirrel.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/core/PlayFixture.h"

namespace {

using test::PlayTest;

// Runs one table of enemies through the same death check. Each row knows how to build its enemy
// already on the move, how to read its speed and what else must have ended; the single test at the
// bottom supplies the order of events. For each row it starts a new scene, plays ten frames, makes
// sure the enemy moved, defeats it, and then compares state, speed and position just after the
// defeat and again 0.35 s later.
class EnemyDeath : public PlayTest {};

// The functions take the fixture as a parameter because they are written in a table rather than as
// its methods. The object that make returns is handed to speed and stopped, so it must be the one
// that carries the enemy's component.
struct Case {
    const char* name;
    // Builds the enemy on its way and returns it.
    std::function<eng::GameObject*(EnemyDeath&)> make;
    std::function<float(eng::GameObject*)> speed;
    // What else its death stops.
    std::function<void(eng::GameObject*)> stopped;
};

// Uses the collider without a null check, so it suits only enemies that have a box.
bool BoxOn(eng::GameObject* g) { return g->getComponent<eng::BoxCollider2D>()->enabled(); }

TEST_F(EnemyDeath, EveryWalkerStopsInItsDeathAnimation) {
    const Case cases[] = {
        {"Crab1",
         [](EnemyDeath& t) {
             eng::GameObject* ground = t.Block("Wall", -6, 6);
             eng::GameObject* a = t.Marker("A", {-4, 0.2f});
             eng::GameObject* b = t.Marker("B", {4, 0.2f});
             // Ten frames end well before the crab's earliest jump at 1 s, so canMove is still on
             // when it is defeated and the later check shows that the death cleared it.
             return t.Place<Crab1>("Crab1", {0, 0.21f}, [&](Crab1& c) {
                        c.startPos = a;
                        c.endPos = b;
                        c.ground = ground;
                    })->gameObject();
         },
         [](eng::GameObject* g) { return g->getComponent<Crab1>()->speed; },
         [](eng::GameObject* g) {
             // With its box off nothing would hold the crab up, so it must be kinematic as well or
             // gravity would pull it down through the ground.
             EXPECT_TRUE(g->getComponent<eng::Rigidbody2D>()->isKinematic());
             EXPECT_FALSE(BoxOn(g));
             EXPECT_FALSE(g->getComponent<Crab1>()->canMove);
         }},
        {"Crab2",
         [](EnemyDeath& t) {
             eng::GameObject* a = t.Marker("A", {-4, 0});
             eng::GameObject* b = t.Marker("B", {4, 0});
             // No hero is placed here, so the crab is simply walking when it dies, not stopped in
             // a throw.
             return t.Place<Crab2>("Crab2", {0, 0}, [&](Crab2& c) {
                        c.startPos = a;
                        c.endPos = b;
                    })->gameObject();
         },
         [](eng::GameObject* g) { return g->getComponent<Crab2>()->speed; },
         [](eng::GameObject* g) { EXPECT_FALSE(BoxOn(g)); }},
        {"Hedgehog",
         [](EnemyDeath& t) {
             return t.Place<Hedgehog>("Hedgehog", {0, 0}, [](Hedgehog& h) {
                        // The first waypoint is the starting place itself; the first real stretch
                        // is 4 units to the right.
                        h.target = {{0, 0}, {4, 0}, {4, 1}, {3, 1}, {2, 1}, {1, 1}};
                    })->gameObject();
         },
         [](eng::GameObject* g) { return g->getComponent<Hedgehog>()->speed; },
         [](eng::GameObject* g) {
             EXPECT_FALSE(g->getComponent<Hedgehog>()->rolCol);
             EXPECT_FALSE(BoxOn(g));
         }},
        {"Pumpkin",
         [](EnemyDeath& t) {
             t.Hero({3, 0});
             return t.Spawn("Pumpkin", {0, 0});
         },
         [](eng::GameObject* g) { return g->getComponent<Pumpkin>()->speed; }, [](eng::GameObject*) {}},
        {"Guard",
         [](EnemyDeath& t) {
             eng::GameObject* a = t.Marker("A", {-4, 0});
             eng::GameObject* b = t.Marker("B", {4, 0});
             t.Hero({-1.9f, 0});  // it throws at once and pauses: death comes in the pause
             return t.Place<Guard>("Guard", {0, 0}, [&](Guard& c) {
                        c.leftPos = a;
                        c.rightPos = b;
                    })->gameObject();
         },
         [](eng::GameObject* g) { return g->getComponent<Guard>()->speed; },
         [](eng::GameObject* g) { EXPECT_FALSE(g->getComponent<Guard>()->sequenceRunning("SpeedUp")); }},
        {"Squirrel",
         [](EnemyDeath& t) {
             return t.Place<Squirrel>("Squirrel", {0, 0}, [](Squirrel& s) {
                        s.target = {{0, 0}, {-3, 0}, {-3, -1}, {0, -1}};
                    })->gameObject();
         },
         [](eng::GameObject* g) { return g->getComponent<Squirrel>()->speed; }, [](eng::GameObject*) {}},
        {"Bat1",
         [](EnemyDeath& t) { return t.Spawn("Bat1", {0, 4})->transform().child(0)->gameObject(); },
         [](eng::GameObject* g) { return g->getComponent<Bat1>()->speed; }, [](eng::GameObject*) {}},
        {"Bat2",
         [](EnemyDeath& t) {
             // The hero is 1.5 across and 1 down from the bat, about 1.8 away, which is near
             // enough to make it take off.
             t.Hero({-1.5f, 3});
             return t.Spawn("Bat2", {0, 4});
         },
         [](eng::GameObject* g) { return g->getComponent<Bat2>()->speed; }, [](eng::GameObject*) {}},
        {"Bee",
         [](EnemyDeath& t) {
             t.Hero({3, 0});
             return t.Spawn("Bee", {0, 0});
         },
         [](eng::GameObject* g) { return g->getComponent<Bee>()->speed; }, [](eng::GameObject*) {}},
        {"Owl",
         [](EnemyDeath& t) {
             // 2 across and 2 down is about 2.8, inside the owl's notice range of roughly 3.5.
             t.Hero({-2, 2});
             return t.Spawn("Owl", {0, 4});
         },
         [](eng::GameObject* g) { return g->getComponent<Owl>()->speed; }, [](eng::GameObject*) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each row, so no hero, marker or ground from the row before can affect
        // this one.
        engine.setScene(std::make_unique<eng::Scene>("Test"));
        eng::GameObject* enemy = c.make(*this);
        const eng::Vec3 start = enemy->transform().position();
        frames(10);
        // Without this, an enemy that never set off would pass the checks for standing still.
        EXPECT_GT(eng::distance(start, enemy->transform().position()), 0.01f) << "it was on its way";

        Defeat(enemy);
        frames(2);
        EXPECT_EQ(State(enemy), "EnemyDeath");
        EXPECT_EQ(c.speed(enemy), 0);
        const eng::Vec3 stoppedAt = enemy->transform().position();
        // Slightly longer than the 0.3 s for which a defeated enemy remains in play. The second
        // reading of speed catches a delayed step that would set it moving again after the first.
        Seconds(0.35f);
        EXPECT_EQ(c.speed(enemy), 0);
        EXPECT_NEAR(eng::distance(stoppedAt, enemy->transform().position()), 0, 1e-4f);
        EXPECT_EQ(State(enemy), "EnemyDeath");
        c.stopped(enemy);
    }
}

}  // namespace
