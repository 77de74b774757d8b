// What the controller does below the hero (stomps, boss hits, balloons) and
// the counters it keeps (carrots to lives, keys).
#include <cmath>
#include <limits>

#include "tests/heroes/HeroFixture.h"

namespace {

using Stomp = test::HeroTest;

// At most one of stomped and bossHit is set; a row with neither expects the landing to leave the
// target and the counters alone.
struct StompCase {
    const char* name;
    const char* tag;
    const char* layer;
    bool stomped;
    bool bossHit;
};

class StompBelow : public Stomp, public ::testing::WithParamInterface<StompCase> {};

TEST_P(StompBelow, LandingDecidesByTag) {
    Ground(-5, 5);
    eng::Ref<eng::GameObject> target = Target(GetParam().tag, GetParam().layer, {0, 0.25f});
    Lopkin* hero = Rabbit({0, 1.2f});
    // No duck is in the scene. Its class gets a jump speed of its own so the bounce can be told
    // apart: 3 / 1.5 = 2, against 8.8 / 1.5 for the rabbit.
    Quadle::state.maxJumpVelocity = 3;  // every hero class bounces
    int frame = 0;
    // Stops on the frame of the hit, because gravity would change the bounce speed in the next
    // one. The cap of 40 frames ends the rows in which nothing is hit.
    while (frame < 40 && Controller2D::score == 0 && !Controller2D::bossDamaged) {
        Step();
        ++frame;
    }
    ASSERT_TRUE(target);
    auto* box = target->getComponent<eng::BoxCollider2D>();
    if (GetParam().stomped) {
        EXPECT_EQ(Controller2D::score, 50);
        EXPECT_FLOAT_EQ(Lopkin::state.velocity.y, 8.8f / 1.5f);
        EXPECT_FLOAT_EQ(Quadle::state.velocity.y, 2);
        EXPECT_FALSE(box->enabled());
        EXPECT_EQ(StateOf(target.get()), "EnemyDeath");
        EXPECT_EQ(hero->gameObject()->getComponent<eng::AudioSource>()->playCount(), 1);  // the kill sound
        EXPECT_FALSE(Lopkin::state.isDead);
        // The defeated enemy is still there after 0.25 seconds and gone after 0.35, so its removal
        // falls between the two.
        Steps(SecondsToFrames(0.25f));
        EXPECT_TRUE(target);
        Steps(SecondsToFrames(0.1f));
        EXPECT_FALSE(target);
    } else if (GetParam().bossHit) {
        EXPECT_TRUE(Controller2D::bossDamaged);
        // A boss hit raises a flag and bounces the hero but gives no points, and the collider
        // stays on so the boss can be hit again.
        EXPECT_EQ(Controller2D::score, 0);
        EXPECT_FLOAT_EQ(Lopkin::state.velocity.y, 8.8f / 1.5f);
        EXPECT_TRUE(box->enabled());
        EXPECT_EQ(StateOf(target.get()), "Alive");
    } else {
        EXPECT_EQ(Controller2D::score, 0);
        EXPECT_FALSE(Controller2D::bossDamaged);
        EXPECT_TRUE(box->enabled());
        EXPECT_EQ(StateOf(target.get()), "Alive");
    }
}

// Layer and tag both count. An untagged object on the Enemy layer is stomped, an Enemy on the
// Default layer is not seen, and WaterEnemy and DeadlyObject are spared by their tags.
INSTANTIATE_TEST_SUITE_P(
    Tags, StompBelow,
    ::testing::Values(StompCase{"Enemy", "Enemy", "Enemy", true, false},
                      StompCase{"UntaggedOnEnemyLayer", "Untagged", "Enemy", true, false},
                      StompCase{"Boss", "Boss", "Boss", false, true},
                      StompCase{"WaterEnemy", "WaterEnemy", "Enemy", false, false},
                      StompCase{"DeadlyObject", "DeadlyObject", "Enemy", false, false},
                      StompCase{"EnemyOffTheEnemyLayers", "Enemy", "Default", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Stomp, TheScoreStopsAtItsLimit) {
    Ground(-5, 5);
    eng::Ref<eng::GameObject> enemy = Target("Enemy", "Enemy", {0, 0.25f});
    Rabbit({0, 1.2f});
    // A stomp is worth 50, which would overflow an int from here, so the score has to stop at the
    // maximum.
    Controller2D::score = std::numeric_limits<int>::max() - 10;
    // Waits for the collider to go off, since the score does not start from 0 and can't mark the
    // hit as it does in the tests above.
    for (int frame = 0; frame < 40 && enemy->getComponent<eng::BoxCollider2D>()->enabled(); ++frame) Step();
    EXPECT_FALSE(enemy->getComponent<eng::BoxCollider2D>()->enabled());
    EXPECT_EQ(Controller2D::score, std::numeric_limits<int>::max());
}

TEST_F(Stomp, NothingWhileAnyHeroIsDead) {
    Ground(-5, 5);
    eng::GameObject* enemy = Target("Enemy", "Enemy", {0, 0.25f});
    Rabbit({0, 1.2f});
    // No devil is in the scene; his class's flag alone must stop the rabbit from stomping.
    Whirlan::state.isDead = true;
    Steps(40);
    EXPECT_EQ(Controller2D::score, 0);
    EXPECT_TRUE(enemy->getComponent<eng::BoxCollider2D>()->enabled());
}

// A bare controller on a unit box, moved by hand, over a target whose top is
// at y = 1; `gap` is hero bottom + skin width − target top.
struct LevelCase {
    const char* name;
    const char* tag;
    const char* layer;
    float gap;
    bool hit;
};

class LandingLevel : public Stomp, public ::testing::WithParamInterface<LevelCase> {};

// An enemy is hit when the gap is 0 or more, a boss only when it is above 0. The controller is
// moved once by hand, so gravity and speed can't shift the height being tested.
TEST_P(LandingLevel, EnemiesWithinTheSkinBossesStrictlyAbove) {
    eng::GameObject* target = Target(GetParam().tag, GetParam().layer, {0, 0.5f}, {1, 1});
    eng::GameObject* g = scene().createObject("Probe");
    auto* box = g->addComponent<eng::BoxCollider2D>();
    auto* c = g->addComponent<Controller2D>();
    // The probe is built without a template, so it needs its enemy layers set here.
    c->enemyLayer = eng::layers::mask({"Enemy", "Boss"});
    scene().activate(g);
    // Level means exactly level: step through nearby heights until bottom +
    // skin lands on the top.
    float y = 1.5f + GetParam().gap - RaycastController::kSkinWidth;
    // Reads the collider's real bounds instead of trusting the sum for y, as rounding in the
    // transform and bounds can move the edge by a tiny amount.
    auto gap = [&] { return box->bounds().min.y + RaycastController::kSkinWidth - 1.0f; };
    g->transform().setPosition({0, y});
    // Runs for the level cases alone, where a gap of a millionth would already change the boss
    // result. Eight tries are enough for rounding errors of a few float steps.
    for (int i = 0; i < 8 && GetParam().gap == 0 && gap() != 0; ++i) {
        // Goes to the neighbouring float: up when the probe is too low, down when it is too high.
        y = std::nextafter(y, gap() < 0 ? 10.0f : -10.0f);
        g->transform().setPosition({0, y});
    }
    if (GetParam().gap == 0) {
        ASSERT_EQ(gap(), 0);
    } else {
        ASSERT_NEAR(gap(), GetParam().gap, 1e-5f);
    }
    c->Move({0, -0.05f, 0}, false);
    const bool hit = std::string(GetParam().tag) == "Boss" ? Controller2D::bossDamaged : Controller2D::score == 50;
    EXPECT_EQ(hit, GetParam().hit);
    // The collider goes off only for an enemy that was hit; a boss keeps his in both rows.
    EXPECT_EQ(target->getComponent<eng::BoxCollider2D>()->enabled(), !GetParam().hit || GetParam().tag == std::string("Boss"));
}

INSTANTIATE_TEST_SUITE_P(
    Heights, LandingLevel,
    ::testing::Values(LevelCase{"EnemyLevel", "Enemy", "Enemy", 0, true},
                      LevelCase{"EnemyDeeperThanTheSkin", "Enemy", "Enemy", -0.01f, false},
                      LevelCase{"EnemyWithinTheSkin", "Enemy", "Enemy", 0.01f, true},
                      LevelCase{"BossLevel", "Boss", "Boss", 0, false},
                      LevelCase{"BossJustAbove", "Boss", "Boss", 0.001f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Stomp, BalloonPopsAndBounces) {
    Ground(-5, 5);
    eng::GameObject* balloon = Target("Baloon", "Collectibles", {0, 1});
    Rabbit({0, 2});
    int frame = 0;
    // Stops on the frame of the pop, so the upward speed is read before gravity takes much of it.
    while (frame < 40 && StateOf(balloon) != "Popped") {
        Step();
        ++frame;
    }
    EXPECT_EQ(StateOf(balloon), "Popped");
    EXPECT_GT(Lopkin::state.velocity.y, 5);
    EXPECT_EQ(Controller2D::score, 0);
}

struct CarrotCase {
    int carrots, lives;
    int carrotsAfter, livesAfter;
};

class Carrots : public Stomp, public ::testing::WithParamInterface<CarrotCase> {};

// Reaching 30 carrots gives one life and sets the count to 0.
TEST_P(Carrots, EveryThirtiethIsALife) {
    Ground(-5, 5);
    Lopkin* hero = Rabbit();
    Controller2D::carrotCount = GetParam().carrots;
    Controller2D::lifeCount = GetParam().lives;
    Step();
    Step();
    EXPECT_EQ(Controller2D::carrotCount, GetParam().carrotsAfter);
    EXPECT_EQ(Controller2D::lifeCount, GetParam().livesAfter);
    // The life sound plays once per life gained, so the row with 29 carrots must stay silent.
    EXPECT_EQ(hero->gameObject()->getComponent<eng::AudioSource>()->playCount(),
              GetParam().livesAfter - GetParam().lives);
}

// The row with 31 shows that the surplus is dropped: the count becomes 0, not 1.
INSTANTIATE_TEST_SUITE_P(Counts, Carrots,
                         ::testing::Values(CarrotCase{29, 3, 29, 3}, CarrotCase{30, 3, 0, 4}, CarrotCase{31, 3, 0, 4}));

TEST_F(Stomp, TouchingAKeyCountsItOnce) {
    Ground(-5, 5);
    Controller2D::keyNo = 2;
    Area("Key", {0, 0.4f}, {0.3f, 0.3f});
    Rabbit();
    // The hero stands on the key's spot for ten steps, so a key counted per frame of contact would
    // give more than 3.
    Steps(10);
    EXPECT_EQ(Controller2D::keyNo, 3);
}

}  // namespace
