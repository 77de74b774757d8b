// Water: sinking, swimming, leaping out, no jumping; and the water tornado.
#include "tests/heroes/HeroFixture.h"

namespace {

using eng::Key;
using test::kFrame;
using Water = test::HeroTest;

// Steps heroes through a pool of water and checks their speeds, animator flags and the tornado
// they send, mostly through the hero classes' static state. A typical test lays the pool, places a
// hero, steps until inWater is set, then gives input by key, or by a static button flag, and steps
// again. Expected vertical speeds often include this constant, one frame of gravity: -17.6 / 60,
// about -0.293.
constexpr float kGravityStep = -17.6f * kFrame;

class Pool : public Water {
protected:
    // Ground, and water from the ground up to y = 3.
    void MakePool() {
        Ground(-10, 10);
        // Centre and size: 1.5 plus or minus half of 3 gives y from 0 to 3, and x runs from -10 to
        // 10 like the ground.
        Area("Water", {0, 1.5f}, {20, 3});
    }
    // Leaves out objects already marked destroyed, so the count is of live tornadoes. The pointers
    // are plain ones; keep one across steps only while its tornado is sure to live.
    std::vector<eng::GameObject*> Tornadoes() {
        std::vector<eng::GameObject*> out;
        for (auto& g : scene().objects())
            if (g->name() == "Tornado" && !g->destroyed()) out.push_back(g.get());
        return out;
    }
};

TEST_F(Pool, FallingInSinksSlowly) {
    MakePool();
    Lopkin* hero = Rabbit({0, 4});
    int frame = 0;
    // The limit of 60 frames turns a hero that never reaches the water into a failed assertion
    // instead of an endless loop.
    while (frame < 60 && !Lopkin::state.inWater) {
        Step();
        ++frame;
    }
    ASSERT_TRUE(Lopkin::state.inWater);
    Steps(2);
    // Two frames of gathered gravity would give at least -0.587, on top of the speed of the fall;
    // one step's worth shows that both are dropped.
    EXPECT_FLOAT_EQ(Lopkin::state.velocity.y, kGravityStep);  // set each frame, not gathered
    EXPECT_FLOAT_EQ(hero->motor.moveSpeed, 1.5f);
    auto* anim = hero->gameObject()->getComponent<eng::Animator>();
    EXPECT_TRUE(anim->getBool("inWater"));
    EXPECT_EQ(StateOf(hero->gameObject()), "Swim");
}

struct SwimCase {
    const char* name;
    const HeroProfile* profile;
    // Key::Count stands for no key held.
    Key key;
    float vy;     // vertical speed once swimming
    float speed;  // moveSpeed then
};

class Swim : public Pool, public ::testing::WithParamInterface<SwimCase> {};

TEST_P(Swim, SwimsAtAboutRunningSpeed) {
    MakePool();
    // The profile decides the hero, so the state to read is ProfiledHero's, not Lopkin's.
    test::ProfiledHero* hero = Hero(*GetParam().profile, {0, 1});
    if (GetParam().key != Key::Count) Press(GetParam().key);
    Steps(3);
    ASSERT_TRUE(test::ProfiledHero::state.inWater);
    EXPECT_NEAR(test::ProfiledHero::state.velocity.y, GetParam().vy, 1e-5f);
    EXPECT_FLOAT_EQ(hero->motor.moveSpeed, GetParam().speed);
}

// The rabbit's speeds carry a frame of gravity: up is 1.5 - 0.293 = 1.207, down is -1.5 - 0.293 =
// -1.793. The duck's do not: she stays at 0 when still and rises at her full 2.5.
INSTANTIATE_TEST_SUITE_P(
    Heroes, Swim,
    ::testing::Values(SwimCase{"RabbitStill", &heroProfiles::kLopkin, Key::Count, kGravityStep, 1.5f},
                      SwimCase{"RabbitUp", &heroProfiles::kLopkin, Key::Up, 1.5f + kGravityStep, 1.5f},
                      SwimCase{"RabbitDown", &heroProfiles::kLopkin, Key::Down, -1.5f + kGravityStep, 1.5f},
                      SwimCase{"DuckFloats", &heroProfiles::kQuadle, Key::Count, 0, 2.5f},
                      SwimCase{"DuckUp", &heroProfiles::kQuadle, Key::Up, 2.5f, 2.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pool, LeavingTheWaterLeapsOut) {
    MakePool();
    Lopkin* hero = Rabbit({0, 1});
    Steps(2);
    ASSERT_TRUE(Lopkin::state.inWater);
    Press(Key::Up);
    int frame = 0;
    // Rising at about 1.2 units a second, the hero needs on the order of 100 frames to clear the
    // surface, so 200 leaves room.
    while (frame < 200 && Lopkin::state.inWater) {
        Step();
        ++frame;
    }
    ASSERT_FALSE(Lopkin::state.inWater);
    // The loop stops on the very frame that leaves the water, so the leap of 8.8 has lost one
    // frame of gravity: about 8.507. A further step would lower it again.
    EXPECT_NEAR(Lopkin::state.velocity.y, 8.8f + kGravityStep, 1e-4f);
    EXPECT_FLOAT_EQ(hero->motor.moveSpeed, 2.5f);
}

TEST_F(Pool, NoJumpSlideOrSprintInWater) {
    MakePool();
    Lopkin* hero = Rabbit({0, 0});
    Steps(3);
    ASSERT_TRUE(Lopkin::state.inWater);
    // Standing on the bottom matters: it shows that the water refuses the jump and the slide, not
    // a lack of ground.
    ASSERT_TRUE(ControllerOf(hero).collisions.below);
    SprintButton::sprint = true;
    Press(Key::Space);
    Press(Key::S);
    Press(Key::Right);
    Steps(30);
    EXPECT_LT(Lopkin::state.velocity.y, 0.1f);
    EXPECT_FALSE(hero->motor.sliding);
    EXPECT_FALSE(hero->motor.sprinting);
    EXPECT_FLOAT_EQ(hero->motor.moveSpeed, 1.5f);
    EXPECT_NEAR(Lopkin::state.velocity.x, 1.5f, 1e-3f);
}

struct TornadoCase {
    const char* name;
    // 1 for right, -1 for left; it serves both as the hero's x scale and as the sign of the
    // expected speeds.
    float facing;
};

class SendTornado : public Pool, public ::testing::WithParamInterface<TornadoCase> {};

TEST_P(SendTornado, RunsAheadTheWayTheHeroFaces) {
    MakePool();
    Lopkin* hero = Rabbit({0, 0});
    // Set directly, with no direction key pressed, so the facing alone decides which way the
    // tornado goes.
    hero->transform().setLocalScale({GetParam().facing, 1, 1});
    Steps(3);
    Tap(Key::F);
    auto tornadoes = Tornadoes();
    ASSERT_EQ(tornadoes.size(), 1u);
    eng::GameObject* t = tornadoes[0];
    EXPECT_TRUE(Lopkin::state.tornadoCreated);
    EXPECT_EQ(Tornado::tornadoSpeed, 5 * GetParam().facing);
    EXPECT_EQ(t->transform().localScale().x, GetParam().facing);
    EXPECT_TRUE(hero->gameObject()->getComponent<eng::Animator>()->getBool("whirling"));
    // It starts inside the hero and must not be pushed about by it.
    const float x0 = t->transform().position().x;
    const long steps0 = eng::physicsOf(scene()).stepCount();
    Steps(5);
    // Counts physics steps instead of frames, because five 60 Hz frames (0.083 s) hold four or
    // five 50 Hz steps. At speed 5 that is 0.4 or 0.5 units, a difference far above the tolerance.
    const float travelled = 5 * eng::Time::kFixedDeltaTime * static_cast<float>(eng::physicsOf(scene()).stepCount() - steps0);
    EXPECT_NEAR(t->transform().position().x - x0, travelled * GetParam().facing, 1e-3f);
    EXPECT_NEAR(t->transform().position().y, Position(hero).y, 1e-4f);
    eng::Vec2 v = t->getComponent<eng::Rigidbody2D>()->velocity();
    EXPECT_NEAR(v.x, 5 * GetParam().facing, 1e-3f);
    EXPECT_NEAR(v.y, 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Facing, SendTornado,
                         ::testing::Values(TornadoCase{"Right", 1}, TornadoCase{"Left", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Times run from the key press: whirling is over by 0.6 s, the tornado is gone at about 2.1 s, and
// at about 2.55 s tornadoCreated has cleared, so the next request is granted. Between 2 and 2.5 s
// no tornado exists, yet a new one is still held back.
TEST_F(Pool, OneTornadoEveryTwoAndAHalfSeconds) {
    MakePool();
    Lopkin* hero = Rabbit({0, 0});
    Steps(3);
    Tap(Key::F);
    auto* anim = hero->gameObject()->getComponent<eng::Animator>();
    Steps(SecondsToFrames(0.6f));
    EXPECT_FALSE(anim->getBool("whirling"));
    TornadoButton::sendTornado = true;  // a request while the first is under way is used up
    Step();
    EXPECT_FALSE(TornadoButton::sendTornado);
    EXPECT_EQ(Tornadoes().size(), 1u);
    Steps(SecondsToFrames(1.5f));
    EXPECT_TRUE(Tornadoes().empty());  // gone after 2 s
    EXPECT_TRUE(Lopkin::state.tornadoCreated);
    Steps(SecondsToFrames(0.45f));
    EXPECT_FALSE(Lopkin::state.tornadoCreated);
    TornadoButton::sendTornado = true;
    Step();
    EXPECT_EQ(Tornadoes().size(), 1u);
}

// Out of water the request stays pending, unlike one made in water while tornadoCreated is set,
// which is consumed without effect.
TEST_F(Water, TornadoRequestOnLandWaits) {
    Ground(-10, 10);
    Rabbit();
    TornadoButton::sendTornado = true;
    Tap(Key::F);
    Steps(3);
    EXPECT_TRUE(TornadoButton::sendTornado);
    EXPECT_FALSE(Lopkin::state.tornadoCreated);
}

TEST_F(Pool, TornadoThrowsAWaterEnemyOut) {
    MakePool();
    eng::Ref<eng::GameObject> enemy = Target("WaterEnemy", "Enemy", {2, 0.6f});
    auto* body = enemy->addComponent<eng::Rigidbody2D>();
    // No gravity and frozen, so the enemy keeps its place until the tornado reaches it; any later
    // movement comes from the hit.
    body->setGravityScale(0);
    body->setConstraints(eng::Constraints::FreezeAll);
    Rabbit({0, 0});
    Steps(3);
    Tap(Key::F);
    int frame = 0;
    // The score marks the hit. Two units at speed 5 take at most about 0.4 s, or 24 frames, well
    // within the limit.
    while (frame < 60 && Controller2D::score == 0) {
        Step();
        ++frame;
    }
    EXPECT_EQ(Controller2D::score, 50);
    EXPECT_FALSE(enemy->getComponent<eng::BoxCollider2D>()->enabled());
    // The hit must loosen FreezeAll, or the throw could not move the body; only its rotation stays
    // locked.
    EXPECT_EQ(body->constraints(), eng::Constraints::FreezeRotation);
    Steps(2);
    EXPECT_TRUE(Tornadoes().empty());
    EXPECT_GT(body->velocity().x, 1);  // thrown away from the tornado, and up
    EXPECT_GT(body->velocity().y, 2);
    EXPECT_FALSE(Lopkin::state.isDead);
}

}  // namespace
