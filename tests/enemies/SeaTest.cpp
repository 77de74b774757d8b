// The sea's enemies: their paths, and who can defeat them.
#include <cmath>
#include <string>
#include <vector>

#include "enemies/BubbleEnemy.h"
#include "enemies/Jellyfish.h"
#include "enemies/Piranha.h"
#include "enemies/Pirate.h"
#include "enemies/Urchin.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/core/PlayFixture.h"
#include "tests/heroes/HeroFixture.h"

namespace {

using test::PlayTest;

// Steps the sea enemies through simulated frames and checks where they are, which way they face,
// what their animators play and how they are defeated. The path tests place one enemy, fill in its
// markers or waypoints through the callback given to Place, wait a set time and compare its
// position with speed times time. The urchin and defeat tests run from tables of cases. The defeat
// tests use the hero fixture, because there a landing or a tornado decides the result, read from
// the static score and death flag.
class Sea : public PlayTest {};

TEST_F(Sea, ABubbleRisesThenDriftsDownSwayingAndPops) {
    eng::Ref<eng::GameObject> bubble = Spawn("BubbleEnemy", {0, 0});
    BubbleEnemy* b = Get<BubbleEnemy>(bubble.get());
    eng::Transform& t = bubble->transform();
    frames(2);
    EXPECT_GT(b->rb->velocity().y, 5) << "thrown up";

    // Up until it slows to a stop (about 0.6 s), then down slowly.
    double downFrom = -1;
    std::vector<int> sways;  // sign of each sideways step
    for (int i = 0; i < 120 && downFrom < 0; ++i) {
        frames(1);
        // The first falling frame sets downFrom, which also ends the loop. If the bubble is still
        // not falling after 120 frames, downFrom stays -1 and the assert below fails.
        if (b->rb->velocity().y < 0) downFrom = Now();
    }
    ASSERT_GT(downFrom, 0.4);
    const float top = t.position().y;
    float lastX = t.position().x;
    // Stops 0.1 s short of the pop at three seconds, so the sway and sink checks see the bubble
    // whole.
    while (Now() < downFrom + 2.9) {
        frames(1);
        const float step = t.position().x - lastX;
        lastX = t.position().x;
        // Caps the sway at 0.5 units a second; the 1e-5 absorbs float rounding.
        EXPECT_LE(std::fabs(step), 0.5f * test::kFrame + 1e-5f);
        // An entry is added only when the direction differs from the last one, so sways holds one
        // entry per run of steps, not one per frame. A step of exactly zero counts as rightward.
        if (sways.empty() || (step < 0) != (sways.back() < 0)) sways.push_back(step < 0 ? -1 : 1);
    }
    EXPECT_EQ(b->rb->gravityScale(), BubbleEnemy::kSinkGravity);
    EXPECT_EQ(sways.front(), -1) << "to the left first";
    // 2.9 / 0.32 is about 9.06, so 8 to 11 runs pass.
    EXPECT_NEAR(static_cast<double>(sways.size()), 2.9 / 0.32, 2) << "a turn about every 0.3 s";
    EXPECT_LT(t.position().y, top);
    EXPECT_GT(t.position().y, top - 1.5f) << "it sinks slowly";

    // Three seconds after it began to come down it pops, and half a second later it is gone.
    Seconds(0.15f);
    EXPECT_EQ(Get<eng::SpriteRenderer>(bubble.get())->sprite.name, "bubble-pop");
    EXPECT_FALSE(Get<eng::BoxCollider2D>(bubble.get())->enabled());
    EXPECT_EQ(b->rb->constraints(), eng::Constraints::FreezeAll);
    // Counted from the start of the fall this is about 2.9 + 0.15 + 0.4 = 3.45 s, just before the
    // bubble goes at 3.5 s; the next 0.1 s takes it past. The Ref turns false once the object is
    // gone, which a raw pointer could not show.
    Seconds(0.4f);
    EXPECT_TRUE(bubble);
    Seconds(0.1f);
    EXPECT_FALSE(bubble);
}

TEST_F(Sea, ABubbleThatNeverComesDownNeverSwaysNorPops) {
    eng::Ref<eng::GameObject> bubble = Spawn("BubbleEnemy", {0, 0});
    auto* rb = Get<BubbleEnemy>(bubble.get())->rb.get();
    rb->setVelocity({0, 0});
    // Without gravity the speed never turns downward, and that turn is what the sway and the
    // three-second count wait for.
    rb->setGravityScale(0);
    frames(1);
    rb->setVelocity({0, 0});  // its push is spent; it hangs where it is
    Seconds(5);
    ASSERT_TRUE(bubble);
    EXPECT_FLOAT_EQ(bubble->transform().position().x, 0);
    EXPECT_EQ(Get<eng::SpriteRenderer>(bubble.get())->sprite.name, "bubble");
    EXPECT_TRUE(Get<BubbleEnemy>(bubble.get())->canDestroy);
}

// --- the urchin's turns --------------------------------------------------------------

struct UrchinCase {
    const char* name;
    bool u1, u2, u3;
    // How many of the test's five corners the urchin gets, counted from the first. angleAt needs
    // at least as many entries, since it is indexed by waypoint.
    int waypoints;
    std::vector<float> angleAt;  // its rotation on reaching each waypoint; NAN: unchanged
};

class Urchins : public Sea, public ::testing::WithParamInterface<UrchinCase> {};

TEST_P(Urchins, TurnAtTheCornersOfTheirTable) {
    const UrchinCase& c = GetParam();
    // A loop round a block, anticlockwise from its top right corner.
    const std::vector<eng::Vec3> corners = {{2, 2}, {0, 2}, {0, 0}, {2, 0}, {2, 1}};
    Urchin* u = Place<Urchin>("Urchin", corners[0], [&](Urchin& urchin) {
        urchin.target.assign(corners.begin(), corners.begin() + c.waypoints);
        urchin.urchin1 = c.u1;
        urchin.urchin2 = c.u2;
        urchin.urchin3 = c.u3;
    });
    eng::Transform& t = u->transform();
    const float start = 33;  // a rotation no table uses
    t.setRotation(start);
    // -1000 marks a waypoint not reached yet. NAN cannot do that job, as it already means reached
    // without a turn.
    std::vector<float> seen(static_cast<size_t>(c.waypoints), -1000);
    float before = start;
    for (int i = 0; i < 12 * 60; ++i) {
        frames(1);
        for (int w = 0; w < c.waypoints; ++w)
            if (eng::approxEqual(t.position(), corners[static_cast<size_t>(w)]) && seen[static_cast<size_t>(w)] == -1000) {
                // Unchanged there means: as it was on the way in.
                seen[static_cast<size_t>(w)] = t.rotation() == before ? NAN : t.rotation();
            }
        // NAN == -1000 is false, so a waypoint passed without a turn counts as seen, and the loop
        // ends once each has been reached.
        if (std::none_of(seen.begin(), seen.end(), [](float a) { return a == -1000; })) break;
        // Updated after the check, so an arrival is judged against the angle of the frame before.
        // In the First case the urchin comes to corner 2 at -90 and is still at -90 there, which
        // is recorded as NAN.
        before = t.rotation();
    }
    for (int w = 0; w < c.waypoints; ++w) {
        const float want = c.angleAt[static_cast<size_t>(w)], got = seen[static_cast<size_t>(w)];
        // NAN is unequal even to itself, so the unchanged case needs its own test. Otherwise
        // remainder ignores full turns: 270 against -90 differs by 360 and gives 0. A waypoint
        // never reached fails too, since -1000 against 0 leaves 80.
        if (std::isnan(want)) EXPECT_TRUE(std::isnan(got)) << c.name << " waypoint " << w << " turned to " << got;
        else EXPECT_NEAR(std::remainder(got - want, 360.0f), 0, 1e-3f) << c.name << " waypoint " << w;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Urchins,
    ::testing::Values(UrchinCase{"First", true, false, false, 5, {0, -90, NAN, 0, 90}},
                      UrchinCase{"Second", false, true, false, 4, {-90, 180, 90, 0}},
                      UrchinCase{"Third", false, false, true, 4, {-90, 180, 90, 0}},
                      UrchinCase{"SecondAndThird", false, true, true, 4, {-90, 180, 90, 0}},
                      // Too short a loop for the first table: no corner 4, no fault.
                      UrchinCase{"FirstOnFour", true, false, false, 4, {0, -90, NAN, 0}},
                      UrchinCase{"None", false, false, false, 4, {NAN, NAN, NAN, NAN}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sea, AnUrchinCrawlsAtOneAndAHalf) {
    Urchin* u = Place<Urchin>("Urchin", {0, 0}, [](Urchin& urchin) {
        urchin.target = {{0, 0}, {-6, 0}};
    });
    frames(1);  // turning at waypoint 0 takes a frame
    // 2 s at 1.5 units a second make 3 units, half of the 6-unit leg, so no turn at waypoint 1
    // disturbs the measurement.
    Seconds(2);
    EXPECT_NEAR(u->transform().position().x, -3, 0.03f);
}

// --- the piranha and the jellyfish -----------------------------------------------------

TEST_F(Sea, APiranhaHurriesWhileTheHeroIsNearAndSlowsTheFrameHeLeaves) {
    eng::GameObject* a = Marker("A", {-20, 0});
    eng::GameObject* b = Marker("B", {20, 0});
    Piranha* p = Place<Piranha>("Piranha", {0, 0}, [&](Piranha& fish) {
        fish.startPos = a;
        fish.endPos = b;
        fish.moveRight = true;
    });
    eng::Transform& t = p->transform();
    eng::GameObject* hero = Hero({0, 10});
    Seconds(1);
    EXPECT_NEAR(t.position().x, 1, 0.03f);
    EXPECT_FLOAT_EQ(t.localScale().x, 1);
    EXPECT_EQ(State(p->gameObject()), "Swim");

    // x is taken one frame after the hero arrives, once the fish has noticed him, so the half
    // second measures the fast pace alone: 1 unit in 0.5 s, against 1 unit in a whole second
    // before.
    hero->transform().setPosition(t.position() + eng::Vec3(0, 2.5f, 0));
    frames(1);
    const float x = t.position().x;
    Seconds(0.5f);
    EXPECT_NEAR(t.position().x, x + 1, 0.03f) << "twice as fast";
    EXPECT_EQ(State(p->gameObject()), "Fast");
    EXPECT_TRUE(Get<eng::Animator>(p->gameObject())->getBool("fast"));

    hero->transform().setPosition({0, 10});
    frames(1);
    EXPECT_FALSE(p->playerFound);
    EXPECT_EQ(p->speed, Piranha::kSpeed);
}

TEST_F(Sea, APiranhaTurnsAtItsMarkersAndFacesItsWay) {
    eng::GameObject* a = Marker("A", {-1, 0});
    eng::GameObject* b = Marker("B", {1, 0});
    Piranha* p = Place<Piranha>("Piranha", {0, 0}, [&](Piranha& fish) {
        fish.startPos = a;
        fish.endPos = b;
    });
    frames(1);
    EXPECT_FLOAT_EQ(p->transform().localScale().x, -1) << "heading for startPos first, facing left";
    // At a unit a second it reaches the marker at -1 after about 1 s. The facing is read 0.1 s
    // after the flag, so the two need not change in the same frame.
    Seconds(1.05f);
    EXPECT_TRUE(p->moveRight);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(p->transform().localScale().x, 1);
}

TEST_F(Sea, AJellyfishRisesSlowerThanItSinks) {
    eng::GameObject* top = Marker("Top", {0, 6});
    eng::GameObject* bottom = Marker("Bottom", {0, 0});
    Jellyfish* j = Place<Jellyfish>("Jellyfish", {0, 0}, [&](Jellyfish& jelly) {
        jelly.upPos = top;
        jelly.downPos = bottom;
    });
    eng::Transform& t = j->transform();
    Seconds(2);
    EXPECT_NEAR(t.position().y, 3, 0.05f);
    EXPECT_EQ(State(j->gameObject()), "Rise");
    // Rising 3 units in 2 s makes 1.5 a second, so the 6 units take 4 s and this wait ends just
    // past them. Sinking covers 2 units a second.
    Seconds(2.05f);  // at the top
    frames(2);
    EXPECT_FALSE(j->up);
    EXPECT_TRUE(Get<eng::Animator>(j->gameObject())->getBool("falling"));
    const float y = t.position().y;
    Seconds(1);
    EXPECT_NEAR(t.position().y, y - 2, 0.05f);
    EXPECT_EQ(State(j->gameObject()), "Fall");
}

// --- the pirate --------------------------------------------------------------------------

TEST_F(Sea, APirateWalksAtHisOwnHeightAndTurnsAtTheMarkersX) {
    eng::GameObject* start = Marker("Start", {3, 5});  // only x counts
    eng::GameObject* end = Marker("End", {-3, -5});
    Pirate* p = Place<Pirate>("Pirate", {0, 1}, [&](Pirate& pirate) {
        pirate.startPos = start;
        pirate.endPos = end;
    });
    eng::Transform& t = p->transform();
    Seconds(1);
    EXPECT_NEAR(t.position().x, -1.5f, 0.03f);
    EXPECT_FLOAT_EQ(t.position().y, 1);
    EXPECT_FLOAT_EQ(t.localScale().x, 1) << "walking left, as his art faces";
    // 3 units at 1.5 a second take 2 s, and 1 + 1.05 s is just beyond that.
    Seconds(1.05f);
    EXPECT_FALSE(p->left) << "turned at the end marker's x";
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(t.localScale().x, -1);
    EXPECT_GT(t.position().x, -3);

    Defeat(p->gameObject());
    frames(2);
    EXPECT_EQ(p->speed, 0);
    const float x = t.position().x;
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(t.position().x, x);
}

// --- who defeats them ----------------------------------------------------------------------

struct DefeatCase {
    const char* prefab;
    bool stomped;    // a landing defeats it (else the hero dies)
    bool tornadoed;  // the water tornado throws it out
};

class SeaDefeats : public test::HeroTest, public ::testing::WithParamInterface<DefeatCase> {
protected:
    // Stands still where it is put: no markers, no waypoints.
    eng::Ref<eng::GameObject> Enemy(eng::Vec3 at) { return eng::instantiate(eng::Prefab{GetParam().prefab}, at); }
};

TEST_P(SeaDefeats, OnlyTheTornadoDefeatsAWaterEnemy) {
    Ground(-10, 10);
    eng::Ref<eng::GameObject> enemy = Enemy({0, 0.6f});
    Rabbit({0, 2.2f});
    // Ends at whichever comes first, points or death. If neither comes within 60 steps the case
    // still fails, because each row expects one of the two.
    int frame = 0;
    while (frame < 60 && Controller2D::score == 0 && !Lopkin::state.isDead) {
        Step();
        ++frame;
    }
    EXPECT_EQ(Lopkin::state.isDead, !GetParam().stomped) << "landed on";
    EXPECT_EQ(Controller2D::score, GetParam().stomped ? 50 : 0);
    Steps(SecondsToFrames(0.4f));
    EXPECT_EQ(static_cast<bool>(enemy), !GetParam().stomped) << "a stomped enemy goes 0.3 s later";
}

TEST_P(SeaDefeats, TheTornadoThrowsOutOnlyWaterEnemies) {
    Ground(-10, 10);
    Area("Water", {0, 1.5f}, {20, 3});
    eng::Ref<eng::GameObject> enemy = Enemy({2.5f, 0.7f});
    Rabbit({0, 0});
    Steps(3);
    Tap(eng::Key::F);
    Steps(SecondsToFrames(1));
    // Asserted, not just expected, because the collider is read through enemy next. A thrown enemy
    // must also still exist a second later, unlike a stomped one.
    ASSERT_TRUE(enemy);
    auto* box = enemy->getComponent<eng::BoxCollider2D>();
    if (GetParam().tornadoed) {
        EXPECT_EQ(Controller2D::score, 50);
        EXPECT_FALSE(box->enabled());
        EXPECT_GT(enemy->transform().position().y, 1.5f) << "thrown up and away";
    } else {
        EXPECT_EQ(Controller2D::score, 0);
        EXPECT_TRUE(box->enabled());
    }
    EXPECT_FALSE(Lopkin::state.isDead);
}

INSTANTIATE_TEST_SUITE_P(Table, SeaDefeats,
                         ::testing::Values(DefeatCase{"Urchin", false, true}, DefeatCase{"Piranha", false, true},
                                           DefeatCase{"Jellyfish", false, true}, DefeatCase{"Pirate", true, false}),
                         [](const auto& info) { return std::string(info.param.prefab); });

TEST_F(Sea, TheBubbleIsAWaterEnemyAndThePirateAnEnemy) {
    // Read from the templates as levels place them.
    EXPECT_EQ(eng::prefabs().get("BubbleEnemy").tag, "WaterEnemy");
    EXPECT_EQ(eng::prefabs().get("Pirate").tag, "Enemy");
}

}  // namespace
