// Who hurts whom when the hero touches something, the death step, and the
// first creation step's reset.
#include "tests/heroes/HeroFixture.h"

namespace {

using eng::Key;
using Contact = test::HeroTest;

struct ContactCase {
    const char* name;
    const char* tag;
    const char* layer;
    float top;  // of the other box, above the hero's feet (it touches the hero's right side)
    bool slopeSliding;
    bool dies;
    // Whether the other object's box has turned into a trigger after the contact.
    bool becomesTrigger;
    // The other object dies: its box is disabled, the score rises by 50 and the object disappears
    // a little later.
    bool killed;
};

class Touch : public Contact, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(Touch, DecidesByTagAndHeight) {
    Ground(-5, 5);
    Lopkin* hero = Rabbit();
    // Set straight on the motor, so no slope has to be built for the contact.
    hero->motor.slopeSliding = GetParam().slopeSliding;
    const float top = GetParam().top;
    // Centred at half its height, the box stands on the ground with its upper edge at top. The
    // reference is an eng::Ref because the object may be destroyed during the test, and the last
    // check reads it after that.
    eng::Ref<eng::GameObject> other = Target(GetParam().tag, GetParam().layer, {0.4f, top / 2}, {0.5f, top});
    Step();
    Step();
    EXPECT_EQ(Lopkin::state.isDead, GetParam().dies);
    // Even a killed enemy still exists here, since its death animation has to play first. It is
    // gone only after the further 0.35 seconds below.
    ASSERT_TRUE(other);
    auto* box = other->getComponent<eng::BoxCollider2D>();
    EXPECT_EQ(box->isTrigger(), GetParam().becomesTrigger);
    EXPECT_EQ(!box->enabled(), GetParam().killed);
    EXPECT_EQ(Controller2D::score, GetParam().killed ? 50 : 0);
    if (GetParam().dies) {
        EXPECT_EQ(StateOf(hero->gameObject()), "Death");
    }
    if (GetParam().killed) {
        EXPECT_EQ(StateOf(other.get()), "EnemyDeath");
        EXPECT_EQ(hero->gameObject()->getComponent<eng::AudioSource>()->playCount(), 1);
        Steps(SecondsToFrames(0.35f));
        EXPECT_FALSE(other);
    }
}

// The heights lie on either side of the 0.2 margin: a top of 0.5 is a side hit and 0.15 is not.
// Enemies and bosses depend on it, while DeadlyObject, WaterEnemy and Border kill even at 0.15.
// Slope sliding turns the outcome round for an enemy but not for a boss.
INSTANTIATE_TEST_SUITE_P(
    Tags, Touch,
    ::testing::Values(ContactCase{"EnemySide", "Enemy", "Enemy", 0.5f, false, true, true, false},
                      ContactCase{"EnemyLow", "Enemy", "Enemy", 0.15f, false, false, false, false},
                      ContactCase{"EnemyWhileSlopeSliding", "Enemy", "Enemy", 0.5f, true, false, false, true},
                      ContactCase{"DeadlyObject", "DeadlyObject", "Default", 0.15f, false, true, true, false},
                      ContactCase{"BossSide", "Boss", "Boss", 0.5f, false, true, false, false},
                      ContactCase{"BossLow", "Boss", "Boss", 0.15f, false, false, false, false},
                      ContactCase{"WaterEnemy", "WaterEnemy", "Enemy", 0.15f, false, true, false, false},
                      ContactCase{"Border", "Border", "Default", 0.15f, false, true, false, false},
                      ContactCase{"SlopeSlidingIntoABoss", "Boss", "Boss", 0.5f, true, true, false, false},
                      ContactCase{"Untagged", "Untagged", "Default", 0.5f, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// bottom is the hero's lower edge and top the upper edge of what he touches.
struct SideCase {
    float bottom, top;
    bool side;
};

class FromSide : public ::testing::TestWithParam<SideCase> {};

// With a top of 1.2 the limit is 1.0: a bottom of 0.99 is a side hit, while 1.0 and 1.01 are not.
// Negative heights follow the same rule.
TEST_P(FromSide, StrictlyMoreThanAFifthBelowTheTop) {
    EXPECT_EQ(HeroMotor::fromSide(GetParam().bottom, GetParam().top), GetParam().side);
}

INSTANTIATE_TEST_SUITE_P(Heights, FromSide,
                         ::testing::Values(SideCase{1.0f, 1.2f, false},  // exactly 0.2 below: survives
                                           SideCase{0.99f, 1.2f, true}, SideCase{1.01f, 1.2f, false},
                                           SideCase{-3.0f, -2.8f, false}, SideCase{0, 5, true}));

TEST_F(Contact, ExactlyAFifthBelowTheTopSurvives) {
    // Neither 1.2 nor 0.2 has an exact float value, so the difference has to round to 1.0f for
    // that row to test the boundary and not a rounding error.
    EXPECT_EQ(1.2f - HeroMotor::kSideHitMargin, 1.0f);  // the table's first row is exact
}

TEST_F(Contact, ADeadHeroIgnoresInputButFalls) {
    Ground(-5, 5);
    Lopkin* hero = Rabbit({0, 2});
    // He dies in mid-air, so the steps below can show both that gravity still acts and that the
    // held keys do not.
    Lopkin::state.isDead = true;
    const float x = Position(hero).x;
    Press(Key::Right);
    Press(Key::Space);
    Steps(60);
    EXPECT_FLOAT_EQ(Position(hero).x, x);
    EXPECT_EQ(hero->motor.input.x, 0);
    EXPECT_NEAR(Bottom(hero), 0, 1e-3f);
    EXPECT_TRUE(ControllerOf(hero).collisions.below);

    // On the ground now: a fresh press of the jump key does nothing either.
    Release(Key::Space);
    Step();
    Tap(Key::Space);
    Steps(10);
    EXPECT_NEAR(Bottom(hero), 0, 1e-3f);
    // A jump that had been accepted would show as an upward velocity here.
    EXPECT_LE(Lopkin::state.velocity.y, 0);
}

TEST_F(Contact, FirstCreationStepResetsTheClassState) {
    Ground(-5, 5);
    // The state is static and survives from hero to hero. Each value is set to something a fresh
    // hero must not simply inherit, so that the reset can be seen.
    Lopkin::state.isDead = true;
    Lopkin::state.inWater = true;
    Lopkin::state.tornadoCreated = true;
    Lopkin::state.velocity = {3, 4, 0};
    SprintButton::sprint = true;
    Direction::dirLeft = Direction::dirRight = true;
    Direction::dirUp = true;

    // Built by hand so that nothing runs between spoiling the state and the activation.
    eng::GameObject* g = scene().createObject("Lopkin");
    AddHeroParts(g, heroProfiles::kLopkin);
    auto* hero = g->addComponent<Lopkin>();
    scene().activate(g);  // the first creation step runs here

    EXPECT_FALSE(Lopkin::state.isDead);
    EXPECT_FALSE(Lopkin::state.inWater);  // no spawner says the level starts in water
    EXPECT_FALSE(Lopkin::state.tornadoCreated);
    EXPECT_EQ(Lopkin::state.velocity.x, 0);
    EXPECT_EQ(Lopkin::state.velocity.y, 4);  // carries over
    EXPECT_FALSE(SprintButton::sprint);
    EXPECT_FALSE(Direction::dirLeft);
    EXPECT_FALSE(Direction::dirRight);
    // The reset covers left and right only, and dirUp keeps its value.
    EXPECT_TRUE(Direction::dirUp);
    EXPECT_FLOAT_EQ(hero->motor.maxJumpHeight, 2.2f);
    EXPECT_FLOAT_EQ(hero->motor.minJumpHeight, 1.75f);
    EXPECT_FLOAT_EQ(hero->motor.timeToJumpApex, 0.5f);
    EXPECT_FLOAT_EQ(hero->motor.moveSpeed, 2.5f);
    EXPECT_EQ(ControllerOf(hero).collisions.faceDir, 1);
}

// Two stand-alone spawner types, one with a waterStart member and one without. levelStartsInWater
// must compile for both and answer false where the member does not exist.
struct SpawnerWithFlag : eng::Behaviour {
    bool waterStart = false;
};
struct SpawnerWithout : eng::Behaviour {};

TEST_F(Contact, TheSpawnersWaterFlagIsReadWhenItHasOne) {
    eng::GameObject* pm = scene().createObject("PlayerManager");
    auto* flagged = pm->addComponent<SpawnerWithFlag>();
    pm->addComponent<SpawnerWithout>();
    scene().activate(pm);
    EXPECT_FALSE(HeroMotor::levelStartsInWater<SpawnerWithFlag>(*pm));
    // Changed after activation, so the answer has to come from the component at the time of the
    // call.
    flagged->waterStart = true;
    EXPECT_TRUE(HeroMotor::levelStartsInWater<SpawnerWithFlag>(*pm));
    EXPECT_FALSE(HeroMotor::levelStartsInWater<SpawnerWithout>(*pm));
}

}  // namespace
