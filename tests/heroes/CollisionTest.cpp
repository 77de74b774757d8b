// The collision controller against level geometry: walls, slopes up and
// down, one-way ledges and the cat's "Wall" rule.
#include "tests/heroes/HeroFixture.h"

namespace {

using eng::Key;
using Collision = test::HeroTest;

struct FacingWallCase {
    const char* name;
    // The direction written into the controller before stepping, 1 for right and -1 for left. The
    // two flags below are the expected reports.
    int faceDir;
    bool right, left;
};

class BesideWall : public Collision, public ::testing::WithParamInterface<FacingWallCase> {};

TEST_P(BesideWall, StandingHeroReportsItOnlyWhenFacingIt) {
    Ground(-5, 5);
    Lopkin* hero = Rabbit();
    auto* box = hero->gameObject()->getComponent<eng::BoxCollider2D>();
    // A gap of 0.005 leaves the wall close but not overlapping. No key is pressed, so a report can
    // only come from probing towards faceDir, not from running into the wall.
    Wall(box->bounds().max.x + 0.005f);
    ControllerOf(hero).collisions.faceDir = GetParam().faceDir;
    // The flags are checked after each of five steps, so a report that flickers while the hero
    // stands still fails too.
    for (int i = 0; i < 5; ++i) {
        Step();
        EXPECT_EQ(ControllerOf(hero).collisions.right, GetParam().right);
        EXPECT_EQ(ControllerOf(hero).collisions.left, GetParam().left);
        EXPECT_TRUE(ControllerOf(hero).collisions.below);
    }
}

INSTANTIATE_TEST_SUITE_P(Facing, BesideWall,
                         ::testing::Values(FacingWallCase{"Towards", 1, true, false},
                                           FacingWallCase{"Away", -1, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The wall's near face is at x = 1 and the hero starts at 0, so he has room to get up to speed
// before he is stopped.
TEST_F(Collision, RunningIntoAWallStopsAtItAndLeans) {
    Ground(-5, 5);
    Lopkin* hero = Rabbit();
    Wall(1);
    Press(Key::Right);
    Steps(60);
    auto* box = hero->gameObject()->getComponent<eng::BoxCollider2D>();
    EXPECT_NEAR(box->bounds().max.x, 1, 1e-3f);
    EXPECT_TRUE(ControllerOf(hero).collisions.right);
    auto* anim = hero->gameObject()->getComponent<eng::Animator>();
    EXPECT_TRUE(anim->getBool("leaning"));
    EXPECT_TRUE(anim->getBool("moving"));  // kept from the run up
    EXPECT_EQ(StateOf(hero->gameObject()), "Lean");
}

// Shared by the climbing and the descending suite. The test name is the angle cut to a whole
// number, so two angles in one suite must differ in their whole degrees.
struct SlopeCase {
    float degrees;
    bool followed;  // walked up (rising) or held to it (falling)
};

class SlopeUp : public Collision, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeUp, ClimbedUpToEightyDegreesAWallBeyond) {
    const float height = 1.5f, foot = 1;
    // The horizontal length of the ramp follows from its height: 1.5 / tan(30) is about 2.6, while
    // 1.5 / tan(85) is only about 0.13. The upper floor then starts exactly where the ramp ends.
    const float run = height / std::tan(GetParam().degrees * eng::kDeg2Rad);
    Ground(-5, foot + run);
    Ramp(foot, GetParam().degrees, height);
    Ground(foot + run, foot + run + 10, height, height + 1);
    Lopkin* hero = Rabbit();
    Press(Key::Right);
    Steps(180);
    if (GetParam().followed) {
        // One unit past the top of the ramp proves that he left the slope and walked on along the
        // upper floor.
        EXPECT_GT(Position(hero).x, foot + run + 1);
        EXPECT_NEAR(Bottom(hero), height, 1e-3f);
    } else {
        // Beyond the limit the ramp acts as a wall: he stays at its foot, still at floor height,
        // and the slope is reported as a hit on the right.
        EXPECT_LT(Position(hero).x, foot);
        EXPECT_NEAR(Bottom(hero), 0, 1e-3f);
        EXPECT_TRUE(ControllerOf(hero).collisions.right);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, SlopeUp,
                         ::testing::Values(SlopeCase{30, true}, SlopeCase{60, true}, SlopeCase{78, true},
                                           SlopeCase{85, false}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.degrees)); });

TEST_F(Collision, ClimbingReportsTheSlope) {
    Ground(-5, 1);
    Ramp(1, 30, 1.5f);
    Lopkin* hero = Rabbit();
    Press(Key::Right);
    // No floor follows this ramp, so the flags must be read while he is on it. It spans x = 1 to
    // about 3.6, and 40 steps at a speed of 2.5 cover at most about 1.7.
    Steps(40);
    const CollisionInfo& c = ControllerOf(hero).collisions;
    EXPECT_TRUE(c.climbingSlope);
    EXPECT_TRUE(c.below);
    EXPECT_NEAR(c.slopeAngle, 30, 1e-3f);
}

class SlopeDown : public Collision, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeDown, FollowedDownUpToSeventyFiveDegrees) {
    const float height = 1.5f;
    const float run = height / std::tan(GetParam().degrees * eng::kDeg2Rad);
    // The upper floor ends at x = 0, where the ramp begins to fall. The ramp's foot is at x = run,
    // where the lower floor takes over.
    Ground(-5, 0, height, height + 1);
    Ramp(run, GetParam().degrees, height, false);
    Ground(run, run + 10);
    Lopkin* hero = Rabbit({-1, height});
    Press(Key::Right);
    // Followed or not, he ends on the lower floor, so the end position cannot tell the cases
    // apart. Counting frames on the way down does.
    int airborne = 0, descending = 0;
    for (int i = 0; i < 150; ++i) {
        Step();
        if (!ControllerOf(hero).collisions.below) ++airborne;
        if (ControllerOf(hero).collisions.descendingSlope) ++descending;
    }
    EXPECT_GT(Position(hero).x, run + 1);
    EXPECT_NEAR(Bottom(hero), 0, 1e-3f);
    if (GetParam().followed) {
        EXPECT_LE(airborne, 1);  // the lip, where the rays first find the slope
        EXPECT_GT(descending, 0);
    } else {
        // A jump of 2.2 with its apex after 0.5 s implies a gravity of 17.6. Falling 1.5 units
        // then takes about 0.41 s, or some 25 frames, well over the ten asked for.
        EXPECT_GT(airborne, 10);
        EXPECT_EQ(descending, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, SlopeDown,
                         ::testing::Values(SlopeCase{30, true}, SlopeCase{60, true}, SlopeCase{78, false},
                                           SlopeCase{85, false}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.degrees)); });

struct LedgeCase {
    const char* name;
    const char* tag;
    float startFeet;  // below the ledge (jumping up) or above it (dropping)
    bool jump;
    float endFeet;
};

class Ledge : public Collision, public ::testing::WithParamInterface<LedgeCase> {};

TEST_P(Ledge, OneWayFromBelowSolidFromAbove) {
    Ground(-5, 5);
    const float top = 1.9f;
    // The box is 0.25 high and centred 0.125 below top, so its upper face lies at 1.9 and its
    // underside at 1.65.
    Box("Ledge", GetParam().tag, GetParam().tag, {0, top - 0.125f}, {3, 0.25f});
    Lopkin* hero = Rabbit({0, GetParam().startFeet});
    // The key stays down for the whole run. The feet must rise above 1.9, which is within the
    // maximum jump height of 2.2 but above the minimum of 1.75.
    if (GetParam().jump) Press(Key::Space);
    bool bumped = false;
    for (int i = 0; i < 120; ++i) {
        Step();
        // A bump lasts only moments and the hero has landed long before the last step, so it is
        // collected over all frames.
        bumped = bumped || ControllerOf(hero).collisions.above;
    }
    EXPECT_NEAR(Bottom(hero), GetParam().endFeet, 1e-3f);
    EXPECT_TRUE(ControllerOf(hero).collisions.below);
    EXPECT_EQ(bumped, GetParam().jump && std::string(GetParam().tag) == "Ground");
}

INSTANTIATE_TEST_SUITE_P(
    Ledges, Ledge,
    ::testing::Values(LedgeCase{"PlatformFromBelow", "Platform", 0, true, 1.9f},
                      LedgeCase{"PlatformFromAbove", "Platform", 3, false, 1.9f},
                      LedgeCase{"GroundFromBelow", "Ground", 0, true, 0},
                      LedgeCase{"GroundFromAbove", "Ground", 3, false, 1.9f}),
    [](const auto& info) { return std::string(info.param.name); });

struct CatWallCase {
    const char* name;
    bool mewsel;
    const char* tag;
    bool flagged;
};

class CatWall : public Collision, public ::testing::WithParamInterface<CatWallCase> {};

// Uses a bare controller instead of a hero, so that the mewsel flag is the only difference between
// the first two rows.
TEST_P(CatWall, WallTaggedGeometryStopsTheCatWithoutCountingAsAWall) {
    eng::GameObject* g = scene().createObject("Probe");
    g->addComponent<eng::BoxCollider2D>()->setSize({1, 1});
    auto* c = g->addComponent<Controller2D>();
    // Both layers are in the mask, so the wall is hit in each row and only the report can differ.
    c->collisionMask = eng::layers::mask({"Ground", "Wall"});
    c->mewsel = GetParam().mewsel;
    scene().activate(g);
    Wall(0.6f, 1, -2, 4, GetParam().tag, GetParam().tag);
    // The probe's right edge is at 0.5 and the wall begins at 0.6, so a move of 0.3 is cut to 0.1.
    c->Move({0.3f, 0, 0}, false);
    EXPECT_NEAR(g->transform().position().x, 0.1f, 1e-4f);  // stopped at the wall either way
    EXPECT_EQ(c->collisions.right, GetParam().flagged);
    EXPECT_EQ(c->collisions.faceDir, 1);
}

INSTANTIATE_TEST_SUITE_P(Tags, CatWall,
                         ::testing::Values(CatWallCase{"RabbitWall", false, "Wall", true},
                                           CatWallCase{"CatWall", true, "Wall", false},
                                           CatWallCase{"CatGround", true, "Ground", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Collision, RaysFromInsideGeometryDoNotPin) {
    // A hero overlapping a block sideways walks out of it.
    Ground(-5, 5);
    Lopkin* hero = Rabbit();
    // The block reaches from x = -0.1 to 0.1 and so lies across the hero's starting point.
    Wall(-0.1f, 0.2f, 0, 0.5f);
    Press(Key::Right);
    Steps(30);
    // Thirty steps at a speed of 2.5 cover at most 1.25 units, so passing 0.9 leaves little time
    // for being held up by the block.
    EXPECT_GT(Position(hero).x, 0.9f);
}

}  // namespace
