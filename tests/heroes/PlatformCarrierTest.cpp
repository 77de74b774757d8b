// The moving-platform carrier with the rabbit on it: riding a platform that
// moves every way, being pushed by one, and walls that stop both.
#include <cmath>
#include <string>

#include "heroes/PlatformController.h"
#include "tests/heroes/HeroFixture.h"

namespace {

using eng::Vec2;
using eng::Vec3;

// Doubles as a test limit: a rider may hover up to two skins above a platform, and a side push
// lowers the hero by exactly one.
constexpr float kSkin = RaycastController::kSkinWidth;
constexpr float kTolerance = 1e-3f;

class Carrier : public test::HeroTest {
protected:
    // A solid platform of that size with its top at `top`, moving by `move`.
    PlatformController* Platform(Vec2 center, Vec2 size, Vec3 move) {
        eng::GameObject* g = scene().createObject("Platform");
        g->setTag("Ground");
        g->setLayer(eng::layers::fromName("Ground"));
        // The position is the centre of the box, so callers work out the top themselves: a 0.4
        // high platform centred at y 20 has its top at 20.2.
        g->transform().setPosition(center);
        g->addComponent<eng::BoxCollider2D>()->setSize(size);
        auto* rb = g->addComponent<eng::Rigidbody2D>();
        rb->setBodyType(eng::BodyType::Kinematic);
        auto* p = g->addComponent<PlatformController>();
        // Only objects on the "Player" layer are passengers, which is why Probe() puts its object
        // on that layer.
        p->passengerMask = eng::layers::mask({"Player"});
        p->move = move;
        // Activation comes last, so the collider size, mask and move are all in place before the
        // platform runs its first frame.
        scene().activate(g);
        return p;
    }
    // A bare collision controller on the "Player" layer: moved only by the platform.
    Controller2D* Probe(Vec2 center, Vec2 size = {0.5f, 0.8f}) {
        eng::GameObject* g = scene().createObject("Probe");
        g->setTag("Player");
        g->setLayer(eng::layers::fromName("Player"));
        g->transform().setPosition(center);
        g->addComponent<eng::BoxCollider2D>()->setSize(size);
        auto* c = g->addComponent<Controller2D>();
        // Platform() puts its objects on the "Ground" layer, so "Ground" has to be in this mask
        // for the probe to collide with them.
        c->collisionMask = eng::layers::mask({"Ground", "Platform", "Wall"});
        scene().activate(g);
        return c;
    }
    // Runs one frame of the caller's length, for the tests that vary the frame rate.
    void StepAt(float dt) {
        eng::input().beginFrame();
        engine.frame(dt);
    }
    static eng::Bounds BoxOf(eng::Component* c) {
        return c->gameObject()->getComponent<eng::BoxCollider2D>()->bounds();
    }
};

// --- riding --------------------------------------------------------------------

struct RideCase {
    const char* name;
    Vec3 move;
};

struct RideParam {
    RideCase ride;
    int fps;
    bool heroFirst;  // the hero's frame step runs before the platform's
};

class Riding : public Carrier, public ::testing::WithParamInterface<RideParam> {};

TEST_P(Riding, TheRabbitStaysOnTheTopNeitherSinkingNorLeftBehind) {
    const RideParam& p = GetParam();
    const float dt = 1.0f / static_cast<float>(p.fps);
    const Vec2 center{0, 20}, size{3, 0.4f};
    const float top = center.y + size.y / 2;
    Lopkin* hero = nullptr;
    PlatformController* platform = nullptr;
    // The order of creation decides who runs first in a frame, so the hero is made either before
    // or after the platform. Both orders have to give the same ride.
    if (p.heroFirst) hero = Rabbit({0.3f, top});
    // The platform starts still, so the landing frame cannot shift the rider before the offset is
    // measured. The real move is set after that frame.
    platform = Platform(center, size, {0, 0, 0});
    if (!p.heroFirst) hero = Rabbit({0.3f, top});
    StepAt(dt);  // settle: the rabbit lands on the still platform
    ASSERT_TRUE(ControllerOf(hero).collisions.below);
    platform->move = p.ride.move;

    // Measured once the rabbit has landed, at about 0.3. Every later frame is compared with it, so
    // a slow slip adds up and is caught.
    const float offsetX = Position(hero).x - platform->transform().position().x;
    // Each ride lasts 1.5 seconds whatever the rate: 30, 45, 90 or 216 frames at 20, 30, 60 and
    // 144 a second. Rounding matters because 1.5f / dt may come out just below a whole number, and
    // a plain cast would lose a frame.
    const int frames = static_cast<int>(std::lround(1.5f / dt));
    for (int i = 0; i < frames; ++i) {
        StepAt(dt);
        const float platformTop = BoxOf(platform).max.y;
        // Negative when the rabbit is inside the platform, positive when it floats above it. Both
        // ends are checked in each frame, because a rider that sinks and recovers would look right
        // at the end.
        const float gap = Bottom(hero) - platformTop;
        ASSERT_GE(gap, -kTolerance) << "sank into the platform in frame " << i;
        ASSERT_LE(gap, 2 * kSkin) << "left behind in frame " << i;
        ASSERT_TRUE(ControllerOf(hero).collisions.below) << "not grounded in frame " << i;
        ASSERT_NEAR(Position(hero).x - platform->transform().position().x, offsetX, kTolerance)
            << "slid along the platform in frame " << i;
    }
    // The platform really went where it was sent, and the rabbit with it.
    const Vec3 travelled = p.ride.move * (static_cast<float>(frames) * dt);
    // The tolerance is wider than in the loop because up to 216 small float steps have been added
    // up. The fastest fall covers 25 × 1.5 = 37.5 units and ends at y -17.5.
    EXPECT_NEAR(platform->transform().position().x, center.x + travelled.x, 1e-2f);
    EXPECT_NEAR(platform->transform().position().y, center.y + travelled.y, 1e-2f);
    EXPECT_FALSE(Lopkin::state.isDead);
}

// Crosses seven moves with four frame rates and both update orders, 56 cases in all.
std::vector<RideParam> RideParams() {
    const RideCase rides[] = {
        {"Up", {0, 1.5f, 0}},
        {"DownSlowly", {0, -0.5f, 0}},
        {"DownFasterThanTheHeroFalls", {0, -25, 0}},
        {"Left", {-3, 0, 0}},
        {"Right", {3, 0, 0}},
        {"UpAndRight", {2, 1, 0}},
        {"DownAndLeft", {-2, -1, 0}},
    };
    std::vector<RideParam> out;
    for (const RideCase& r : rides)
        for (int fps : {20, 30, 60, 144})
            for (bool heroFirst : {true, false}) out.push_back({r, fps, heroFirst});
    return out;
}

// Builds names such as UpAt20HeroFirst. GoogleTest needs them unique and made of letters, digits
// and underscores, so a new RideCase name must not contain spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Moves, Riding, ::testing::ValuesIn(RideParams()), [](const auto& info) {
    return std::string(info.param.ride.name) + "At" + std::to_string(info.param.fps) +
           (info.param.heroFirst ? "HeroFirst" : "PlatformFirst");
});

TEST_F(Carrier, ARiderCarriedIntoAWallStopsAtIt) {
    // A wall that the platform passes under but the rider does not.
    const float top = 1.2f;
    // The wall is 3 high and centred at y 2.9, so its lower edge is at 1.4, 0.2 above the
    // platform's top. Its left face is at x 4, the limit used in the loop.
    Box("Wall", "Wall", "Wall", {4.5f, top + 0.2f + 1.5f}, {1, 3});
    PlatformController* platform = Platform({0, 1}, {3, 0.4f}, {4, 0, 0});
    Lopkin* hero = Rabbit({0, top});
    bool heldByTheWall = false;
    for (int i = 0; i < 90; ++i) {
        Step();
        ASSERT_LE(BoxOf(hero).max.x, 4.0f + kTolerance) << "pushed into the wall in frame " << i;
        // One such frame is enough. By the end the platform spans about 4.5 to 7.5 and no longer
        // lies under the rider, so the contact cannot be checked after the loop.
        heldByTheWall = heldByTheWall || (BoxOf(hero).max.x > 4.0f - kTolerance && platform->transform().position().x > 3);
    }
    EXPECT_TRUE(heldByTheWall);
    EXPECT_GT(platform->transform().position().x, 5);  // the platform went on without it
}

// --- pushing ---------------------------------------------------------------------

struct PushCase {
    const char* name;
    float direction;  // +1: the platform comes from the left and moves right
    bool wall;        // a wall stands behind the hero
};

class Pushing : public Carrier, public ::testing::WithParamInterface<PushCase> {};

TEST_P(Pushing, APlatformRunningIntoTheRabbitPushesItWithoutPassingIntoIt) {
    const float d = GetParam().direction;
    Ground(-20, 20);
    const float wallFace = 2.0f * d;  // the side of the wall that faces the hero
    // The first argument is the wall's left edge. For a wall on the left, the face at -2 is its
    // right side, so it has to start one unit further left, at -3.
    if (GetParam().wall) Wall(d > 0 ? wallFace : wallFace - 1, 1, 0, 3);
    Lopkin* hero = Rabbit({0, 0});
    // Level with the rabbit, on the ground, coming at it sideways.
    PlatformController* platform = Platform({-2.0f * d, 0.5f}, {2, 1}, {3 * d, 0, 0});
    // In 60 frames the platform travels 3 units. Coming from the left, its leading edge goes from
    // x -1 to 2, just as far as the wall's face.
    for (int i = 0; i < 60; ++i) {
        Step();
        const eng::Bounds h = BoxOf(hero), pl = BoxOf(platform);
        // How deep the platform's leading edge has gone past the near side of the rabbit; negative
        // while there is still a gap between them.
        const float overlap = d > 0 ? pl.max.x - h.min.x : h.max.x - pl.min.x;
        // Against a wall the platform keeps coming while the rabbit has nowhere to go, so the
        // overlap is not limited there; only the wall must hold.
        if (GetParam().wall) {
            const float pastWall = d > 0 ? h.max.x - wallFace : wallFace - h.min.x;
            ASSERT_LE(pastWall, kTolerance) << "pushed through the wall in frame " << i;
        } else {
            ASSERT_LE(overlap, kTolerance) << "the platform ran into the rabbit in frame " << i;
            ASSERT_TRUE(ControllerOf(hero).collisions.below) << "lifted off the ground in frame " << i;
        }
    }
    if (!GetParam().wall) {
        // Multiplying by the direction turns a push to the left into a positive distance, so one
        // limit serves both sides.
        EXPECT_GT(Position(hero).x * d, 1);  // really pushed along
    }
    EXPECT_FALSE(Lopkin::state.isDead);
}

INSTANTIATE_TEST_SUITE_P(Sides, Pushing,
                         ::testing::Values(PushCase{"FromTheLeft", 1, false}, PushCase{"FromTheRight", -1, false},
                                           PushCase{"FromTheLeftAgainstAWall", 1, true},
                                           PushCase{"FromTheRightAgainstAWall", -1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Carrier, APlatformRisingUnderTheRabbitLiftsIt) {
    Ledge(-2, 2, 3);
    Lopkin* hero = Rabbit({0, 3});
    // The top starts at 1.7 and rises 2 units a second, so it reaches the ledge at 3 after about
    // 39 frames and ends near 5.7.
    PlatformController* platform = Platform({0, 1.5f}, {3, 0.4f}, {0, 2, 0});
    bool reached = false;
    for (int i = 0; i < 120; ++i) {
        Step();
        const float gap = Bottom(hero) - BoxOf(platform).max.y;
        ASSERT_GE(gap, -kTolerance) << "the platform rose into the rabbit in frame " << i;
        reached = reached || gap < 2 * kSkin;
    }
    EXPECT_TRUE(reached);
    EXPECT_GT(Bottom(hero), 5);
    EXPECT_TRUE(ControllerOf(hero).collisions.below);
}

TEST_F(Carrier, ASideHitPushesByWhatExceedsTheGapAndNudgesDown) {
    Controller2D* probe = Probe({1.0f + 0.25f + 0.1f, 5});  // 0.1 right of the platform's edge
    PlatformController* platform = Platform({0, 5}, {2, 1}, {12, 0, 0});
    const Vec3 before = probe->transform().position();
    Step();  // the platform moves 0.2 this frame
    // The plan of the last frame can still be read after the step, and a single hero must appear
    // in it once.
    ASSERT_EQ(platform->passengerMovement.size(), 1u);
    EXPECT_FALSE(platform->passengerMovement[0].standingOnPlatform);
    const Vec3 after = probe->transform().position();
    // The probe moves by 0.2 - 0.1 = 0.1, because the platform first has to close the gap. Nothing
    // else moves a bare controller, so the skin-wide drop below also comes from the push.
    EXPECT_NEAR(after.x - before.x, 12 * test::kFrame - 0.1f, 1e-4f);
    EXPECT_NEAR(after.y - before.y, -kSkin, 1e-5f);
}

TEST_F(Carrier, AHeroFoundByBothRaysIsMovedOnceByTheVerticalPlan) {
    // Overlapping the platform's top right corner, found by both kinds of ray.
    Controller2D* probe = Probe({1.1f, 0.5f + 0.4f - 0.05f});
    // The probe overlaps the corner by 0.15 across and 0.05 down, and the platform moves both
    // right and up. A second entry in the plan would carry the hero twice.
    PlatformController* platform = Platform({0, 0}, {2, 1}, {3, 3, 0});
    Step();
    ASSERT_EQ(platform->passengerMovement.size(), 1u);
    EXPECT_TRUE(platform->passengerMovement[0].standingOnPlatform);
    EXPECT_EQ(platform->passengerMovement[0].transform.get(), probe->gameObject());
}

TEST_F(Carrier, AStillPlatformPlansNothingAndStays) {
    Controller2D* probe = Probe({0, 0.5f + 0.4f});
    PlatformController* platform = Platform({0, 0}, {2, 1}, {0, 0, 0});
    const Vec3 at = probe->transform().position();
    Steps(5);
    EXPECT_TRUE(platform->passengerMovement.empty());
    // Compared exactly, without a tolerance, so even a tiny drift over the five frames fails.
    EXPECT_TRUE(platform->transform().position().exactlyEquals({0, 0, 0}));
    EXPECT_TRUE(probe->transform().position().exactlyEquals(at));
}

TEST_F(Carrier, ANarrowHeroIsFoundWhereverItStandsOnAWidePlatform) {
    // Few rays asked for: the carrier spaces them closer than any hero is wide.
    PlatformController* platform = Platform({0, 0}, {6, 0.4f}, {2, 0, 0});
    EXPECT_LE(platform->verticalRaySpacing, PlatformController::kMaxRaySpacing);
    // The offsets count from the platform's present centre, since it moves on between rounds. At
    // -2.6 the probe covers -2.75 to -2.45, still wholly on a platform that reaches 3 to each
    // side.
    for (float x : {-2.6f, -1.3f, 0.1f, 1.45f, 2.7f}) {
        Controller2D* probe = Probe({platform->transform().position().x + x, 0.2f + 0.2f}, {0.3f, 0.4f});
        const float before = probe->transform().position().x;
        Step();
        EXPECT_NEAR(probe->transform().position().x - before, 2 * test::kFrame, 1e-4f) << "standing at " << x;
        eng::destroy(probe->gameObject());
        Step();
    }
}

TEST_F(Carrier, AHeroThatReplacesAnotherIsCarriedToo) {
    PlatformController* platform = Platform({0, 0}, {3, 0.4f}, {2, 0, 0});
    Controller2D* first = Probe({0, 0.2f + 0.4f});
    Step();
    eng::destroy(first->gameObject());
    Step();
    // Two frames have already moved the platform by about 0.067, so the second probe is placed by
    // its present position. It must be carried in its very first frame.
    Controller2D* second = Probe({platform->transform().position().x, 0.2f + 0.4f});
    const float before = second->transform().position().x;
    Step();
    EXPECT_NEAR(second->transform().position().x - before, 2 * test::kFrame, 1e-4f);
}

}  // namespace
