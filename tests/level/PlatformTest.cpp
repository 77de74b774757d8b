// The moving platforms from their templates, each through its cycle to its
// end state, touched by a stand-in hero that the carrier moves; and the
// walls kept at the screen's edges.
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Viewport.h"
#include "level/Collider63.h"
#include "level/FallingPlatform.h"
#include "level/Platform43.h"
#include "level/Platform63.h"
#include "level/PlatformTrigger.h"
#include "tests/core/PlayFixture.h"

namespace {

using eng::Vec3;

// Fixture for the platform tests below. Feet and platform tops are both read from collider bounds,
// so a rider's contact can be checked to within the skin width whatever the sprite or pivot.
class Platforms : public test::PlayTest {
protected:
    // A stand-in hero with a collision controller, standing on `top` at x.
    eng::GameObject* Rider(float x, float top) { return Hero({x, top + 0.4f, 0}, "Controller2D"); }
    static float TopOf(eng::GameObject* g) { return Get<eng::BoxCollider2D>(g)->bounds().max.y; }
    static float Y(eng::GameObject* g) { return g->transform().position().y; }
    // Off the platform, as a hero who jumps away.
    static void Away(eng::GameObject* hero) { hero->transform().setPosition({50, 50, 0}); }
    // Counts starts, so a sound that is triggered again shows up even if the earlier one has
    // ended.
    static int Sounds(eng::GameObject* g) { return Get<eng::AudioSource>(g)->playCount(); }
};

// --- falling planks ----------------------------------------------------------------

TEST_F(Platforms, FallingPlanksWaitForATouchThenFallFasterAndFaster) {
    eng::GameObject* planks = Spawn("FallingPlatform", {0, 5, 0});
    Seconds(1);
    EXPECT_FLOAT_EQ(Y(planks), 5);
    EXPECT_FALSE(Get<FallingPlatform>(planks)->fall);

    // One frame's touch is enough: the hero jumped off at once.
    eng::GameObject* hero = Rider(0, TopOf(planks));
    frames(2);
    Away(hero);
    ASSERT_TRUE(Get<FallingPlatform>(planks)->fall);
    // The clock is read after the fall has begun, up to two frames late, so the computed values
    // fall slightly short; the tolerances below absorb that.
    const double from = Now();
    const float y0 = Y(planks);
    Seconds(1);
    const float t = static_cast<float>(Now() - from);
    EXPECT_NEAR(Get<FallingPlatform>(planks)->speedY, -FallingPlatform::kFallAcceleration * t, 0.2f);
    // Distance under constant acceleration from rest: after t = 1 the planks are half of
    // kFallAcceleration lower.
    EXPECT_NEAR(y0 - Y(planks), 0.5f * FallingPlatform::kFallAcceleration * t * t, 0.25f);
    EXPECT_FLOAT_EQ(planks->transform().position().x, 0);
    Seconds(2);  // nothing stops it
    // About three seconds of falling by now, so the bound also rules out a speed cap below 29. It
    // needs kFallAcceleration to be roughly 9.6 or more; a gentler fall means changing this number
    // too.
    EXPECT_LT(Get<FallingPlatform>(planks)->speedY, -29);
    EXPECT_EQ(Sounds(planks), 1);
}

TEST_F(Platforms, FallingPlanksCarryTheirRiderDown) {
    eng::GameObject* planks = Spawn("FallingPlatformSmall", {0, 5, 0});
    eng::GameObject* hero = Rider(0, TopOf(planks));
    for (int i = 0; i < 60; ++i) {
        frames(1);
        // Checked after every frame, so a rider who lags behind and catches up later still fails.
        ASSERT_NEAR(Get<eng::BoxCollider2D>(hero)->bounds().min.y, TopOf(planks), 2 * RaycastController::kSkinWidth);
    }
    // Without this the loop would also pass on planks that had not moved.
    EXPECT_LT(Y(planks), 3);
}

// --- the shuttle -------------------------------------------------------------------

struct ShuttleCase {
    // Becomes the suffix of the generated test name, so keep it unique and made of letters and
    // digits.
    const char* name;
    // xDir and yDir are speeds in units per second; delay is how many seconds one leg lasts.
    float xDir, yDir, delay;
};

class Shuttle : public Platforms, public ::testing::WithParamInterface<ShuttleCase> {};

TEST_P(Shuttle, GoesOutForItsDelayAndBackForAsLongFromTheFirstFrame) {
    const ShuttleCase& c = GetParam();
    const Vec3 start{4, 6, 0};
    Platform43* raft = Place<Platform43>("Raft", start, [&](Platform43& p) {
        p.xDir = c.xDir;
        p.yDir = c.yDir;
        p.delay = c.delay;
    });
    // Speed times duration: the "Up" case covers (0, 1.5) × 2, so it should turn 3 units above its
    // start.
    const Vec3 leg = Vec3{c.xDir, c.yDir, 0} * c.delay;
    // Tolerances are multiples of this, so they scale with the speed of each case.
    const float step = Vec3{c.xDir, c.yDir, 0}.length() * test::kFrame;  // one frame's travel
    auto offset = [&] { return raft->transform().position() - start; };

    Seconds(c.delay / 2);
    // Despite its name, moveEnd is true on the way out and false on the way back.
    EXPECT_TRUE(raft->moveEnd);
    Seconds(c.delay / 2);
    // One frame beyond the nominal turn, so the flag has flipped by the time it is read. The raft
    // may already have moved back a little, hence the two steps allowed.
    frames(1);
    EXPECT_FALSE(raft->moveEnd);
    EXPECT_LE(eng::distance(offset(), leg), 2 * step) << "out by (xDir, yDir) × delay";
    Seconds(c.delay);
    frames(1);
    EXPECT_TRUE(raft->moveEnd);
    EXPECT_LE(offset().length(), 3 * step) << "and back where it started";
    Seconds(c.delay * 2);
    // The allowance grows from two steps to four because each turn can land a frame off and the
    // errors add up.
    EXPECT_LE(offset().length(), 4 * step) << "the next round trip ends there too";
}

INSTANTIATE_TEST_SUITE_P(Cases, Shuttle,
                         ::testing::Values(ShuttleCase{"Sideways", 2, 0, 1}, ShuttleCase{"Up", 0, 1.5f, 2},
                                           ShuttleCase{"Diagonal", 1, -1, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Platforms, AShuttleWithNoDelayTurnsAboutEveryFrame) {
    Platform43* raft = Place<Platform43>("RaftSmall", {0, 0, 0}, [](Platform43& p) {
        p.xDir = 3;
        p.delay = 0;
    });
    int turns = 0;
    bool last = raft->moveEnd;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        turns += raft->moveEnd != last;
        last = raft->moveEnd;
        // Two frames' travel at speed 3: with no delay the raft may jitter about its start but
        // must not wander off.
        ASSERT_LE(std::fabs(raft->transform().position().x), 2 * 3 * test::kFrame);
    }
    // A turn every second frame gives 30 in 60 frames; one is allowed for the start.
    EXPECT_GE(turns, 29);
}

// --- the lift ----------------------------------------------------------------------

TEST_F(Platforms, TheLiftRisesWhenTouchedAndStopsAtItsHeight) {
    eng::GameObject* lift = Spawn("Lift", {0, 18, 0});
    Seconds(1);
    EXPECT_FLOAT_EQ(Y(lift), 18);

    eng::GameObject* hero = Rider(0, TopOf(lift));
    Seconds(1);
    EXPECT_NEAR(Y(lift), 18 + Platform63::kRiseSpeed, 0.1f);
    EXPECT_NEAR(Get<eng::BoxCollider2D>(hero)->bounds().min.y, TopOf(lift), 2 * RaycastController::kSkinWidth)
        << "the rider goes up with it";
    Seconds(2);
    const float stopped = Y(lift);
    EXPECT_GE(stopped, Platform63::kStopHeight);
    // It stops on the first frame at or above kStopHeight, so it may overshoot by up to one
    // frame's rise; 1e-4 covers rounding.
    EXPECT_LE(stopped, Platform63::kStopHeight + Platform63::kRiseSpeed * test::kFrame + 1e-4f);
    Seconds(1);
    EXPECT_FLOAT_EQ(Y(lift), stopped);
    EXPECT_EQ(Sounds(lift), 1);

    // Touched again up there, it moves a frame's step at most.
    Away(hero);
    // Gives the contact time to end, so that coming back counts as a new touch.
    frames(2);
    hero->transform().setPosition({0, TopOf(lift) + 0.4f, 0});
    Seconds(1);
    EXPECT_LE(Y(lift) - stopped, Platform63::kRiseSpeed * test::kFrame + 1e-4f);
    EXPECT_EQ(Sounds(lift), 1);
}

// --- the sinking platform ----------------------------------------------------------

TEST_F(Platforms, APlateSinksUnderTheHeroAndRisesBackWhenItLeaves) {
    eng::GameObject* plate = Spawn("StonePlate", {2, 3, 0});
    auto* sink = Get<PlatformTrigger>(plate);
    EXPECT_FLOAT_EQ(sink->startPosY, 3);
    eng::GameObject* hero = Rider(2, TopOf(plate));
    Seconds(1);
    EXPECT_NEAR(Y(plate), 3 - PlatformTrigger::kSinkSpeed, 0.05f);
    EXPECT_NEAR(Get<eng::BoxCollider2D>(hero)->bounds().min.y, TopOf(plate), 2 * RaycastController::kSkinWidth);
    EXPECT_FALSE(sink->moveUp);

    Away(hero);
    frames(2);
    EXPECT_TRUE(sink->moveUp);
    // Taken once the plate is already rising, so the next half second measures nothing but the
    // rise.
    const float low = Y(plate);
    Seconds(0.5f);
    EXPECT_NEAR(Y(plate) - low, PlatformTrigger::kRiseSpeed * 0.5f, 0.03f);

    // Back on before it is up: it sinks again from where it is.
    const float partWay = Y(plate);
    hero->transform().setPosition({2, TopOf(plate) + 0.4f, 0});
    Seconds(0.5f);
    EXPECT_FALSE(sink->moveUp);
    EXPECT_LT(Y(plate), partWay - 0.2f);

    Away(hero);
    Seconds(3);
    // Compared as equal, with no frame's step allowed: unlike the lift, the plate must end on its
    // starting height without overshoot.
    EXPECT_FLOAT_EQ(Y(plate), 3);
    // So moveUp being true does not mean that the plate is moving.
    EXPECT_TRUE(sink->moveUp);  // and stays at its starting height
    EXPECT_FLOAT_EQ(plate->transform().position().x, 2);
    // One for each landing, where the planks and the lift sound once.
    EXPECT_EQ(Sounds(plate), 2);
}

// --- the screen-edge walls ---------------------------------------------------------

struct EdgeCase {
    const char* name;
    // size is the camera's orthographic size, half the height of the view in world units.
    float cameraX, size;
    int width, height;  // the picture in pixels
};

class ScreenEdges : public Platforms, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(ScreenEdges, TheWallsStandOnTheEdgesOfThePicture) {
    const EdgeCase& c = GetParam();
    // The viewport is shared by the whole program and put back by the last line. Keep the checks
    // in between non-fatal: an ASSERT would return early and leave this case's picture size to
    // later tests.
    eng::Viewport saved = eng::viewport();
    eng::viewport() = {c.width, c.height, 0, 0, c.width, c.height};
    eng::GameObject* cam = Marker("Main Camera", {c.cameraX, 4, -10});
    cam->addComponent<eng::Camera>()->orthographicSize = c.size;
    scene().activate(cam);
    eng::GameObject* walls = Spawn("ScreenWalls", {0, 3, 0});
    frames(1);
    const Vec3 left = walls->transform().find("LeftWall")->position();
    const Vec3 right = walls->transform().find("RightWall")->position();
    // Half the height times the aspect ratio: 5 × 1280 / 720 is about 8.89. The casts matter, as
    // integer division would turn 1280 / 720 into 1.
    const float halfWidth = c.size * static_cast<float>(c.width) / static_cast<float>(c.height);
    EXPECT_NEAR(left.x, c.cameraX - halfWidth, 1e-4f);
    EXPECT_NEAR(right.x, c.cameraX + halfWidth, 1e-4f);
    // The walls follow the camera sideways but keep the height they were spawned at, 3, though the
    // camera is at 4.
    EXPECT_FLOAT_EQ(left.y, 3);
    EXPECT_FLOAT_EQ(right.y, 3);
    eng::viewport() = saved;
}

// The off-centre cases catch walls placed by view width alone: with the camera at 12 and a half
// width of about 11.67, they belong near 0.33 and 23.67.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenEdges,
                         ::testing::Values(EdgeCase{"CentredWide", 0, 5, 1280, 720},
                                           EdgeCase{"CentredSquarish", 0, 5, 1024, 768},
                                           EdgeCase{"AwayFromTheOrigin", 12, 5, 2100, 900},
                                           EdgeCase{"Zoomed", 30, 7, 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
