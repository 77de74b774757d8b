// The small configurable enemy in its three modes (and two at once), and
// the hopping football: each one's main path and how its death stops it.
#include "enemies/Football.h"
#include "enemies/Stage1Enemies.h"
#include "tests/core/PlayFixture.h"

namespace {

using eng::Vec3;

class Jumpers : public test::PlayTest {
protected:
    // Frames until `done` holds, at most `limit` seconds; false if it never does.
    template <class F>
    bool RunUntil(F&& done, float limit) {
        // The limit becomes a whole number of frames, any fraction dropped, and `done` is asked
        // only after a frame has run: a condition that already holds still costs one frame, and a
        // limit shorter than a frame gives false without asking.
        for (int i = 0; i < static_cast<int>(limit / test::kFrame); ++i) {
            frames(1);
            if (done()) return true;
        }
        return false;
    }
    Stage1Enemies* Small(const std::string& prefab, Vec3 at, float offSet = 3, float speed = 1, bool duck = false) {
        return Place<Stage1Enemies>(prefab, at, [&](Stage1Enemies& e) {
            e.offSet = offSet;
            e.speed = speed;
            // Or-ed so that the default false can't switch off the bobbing a template such as
            // WildDuck brings with it; passing true adds that mode to one that lacks it.
            e.duck = e.duck || duck;
        });
    }
    static float X(eng::Component* c) { return c->transform().position().x; }
    static float Y(eng::Component* c) { return c->transform().position().y; }
};

TEST_F(Jumpers, TheRatWaitsThenWalksLeftAlongItsStretchAndBack) {
    Stage1Enemies* rat = Small("Rat", {5, 0.2f, 0});
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(X(rat), 5);
    EXPECT_FALSE(rat->canStart);
    ASSERT_TRUE(RunUntil([&] { return rat->canStart; }, 0.2f));
    EXPECT_NEAR(Now(), Stage1Enemies::kStartDelay, 2 * test::kFrame);

    Seconds(1);
    EXPECT_TRUE(rat->movingLeft);
    EXPECT_FLOAT_EQ(rat->transform().localScale().x, 1);  // facing left
    EXPECT_NEAR(X(rat), 4, 0.05f);
    // At speed 1 the rat has about 2 units left, from 4 to 5 - 3 = 2, so 2.5 s leaves room to
    // spare. The way back is the full 3 units, hence 3.5 s there.
    ASSERT_TRUE(RunUntil([&] { return !rat->movingLeft; }, 2.5f));
    EXPECT_NEAR(X(rat), 2, 1e-5f);  // the far end of the stretch, exactly
    frames(1);
    EXPECT_FLOAT_EQ(rat->transform().localScale().x, -1);
    ASSERT_TRUE(RunUntil([&] { return rat->movingLeft; }, 3.5f));
    EXPECT_NEAR(X(rat), 5, 1e-5f);
    EXPECT_FLOAT_EQ(Y(rat), 0.2f);
}

// For the bob, movingLeft means heading down: from 4 it sinks 1.5 units to 2.5, where the flag
// drops, and it rises until the flag is set again at 4. x and the scale stay as they were.
TEST_F(Jumpers, TheDuckBobsDownAndUpFromTheFirstFrameWithoutTurning) {
    Stage1Enemies* duck = Small("WildDuck", {3, 4, 0}, 1.5f, 1);
    Seconds(0.5f);
    EXPECT_NEAR(Y(duck), 3.5f, 0.05f);
    ASSERT_TRUE(RunUntil([&] { return !duck->movingLeft; }, 1.5f));
    EXPECT_NEAR(Y(duck), 2.5f, 1e-5f);
    ASSERT_TRUE(RunUntil([&] { return duck->movingLeft; }, 2));
    EXPECT_NEAR(Y(duck), 4, 1e-5f);
    EXPECT_FLOAT_EQ(X(duck), 3);
    EXPECT_FLOAT_EQ(duck->transform().localScale().x, 1);
}

TEST_F(Jumpers, WalkingAndBobbingAtOnceShareOneTurn) {
    // The bob turns at its bottom after 1.5 s and heads up; 0.2 s later the
    // walk begins where it stands, at its own near end, and that turns the
    // flag they share: the bob heads down again before reaching its top.
    Stage1Enemies* both = Small("Rat", {5, 4, 0}, 1.5f, 1, true);
    ASSERT_TRUE(RunUntil([&] { return Y(both) < 2.5f + 1e-5f; }, 2));
    frames(1);
    EXPECT_FALSE(both->movingLeft);
    ASSERT_TRUE(RunUntil([&] { return both->canStart; }, 0.5f));
    frames(1);
    EXPECT_TRUE(both->movingLeft);
    const float turnedAt = Y(both);
    EXPECT_LT(turnedAt, 3);
    Seconds(0.2f);
    EXPECT_LT(Y(both), turnedAt);
    EXPECT_LT(X(both), 5);
}

TEST_F(Jumpers, TheJumpingRatJumpsTwoSecondsAfterEachLanding) {
    Block("Ground", -5, 5);
    Stage1Enemies* rat = Small("JumpRat", {0, 0.25f, 0});
    auto* anim = Get<eng::Animator>(rat->gameObject());
    auto* rb = Get<eng::Rigidbody2D>(rat->gameObject());
    ASSERT_TRUE(RunUntil([&] { return rat->sequenceRunning("Jump"); }, 0.2f));  // it lands
    EXPECT_FALSE(anim->getBool("jumping"));
    const double landed = Now();
    ASSERT_TRUE(RunUntil([&] { return rb->velocity().y > 1; }, 2.5f));
    EXPECT_NEAR(Now() - landed, Stage1Enemies::kJumpWait, 0.05);
    // The force acts for one physics step, so the speed gained is force × step for a mass of 1;
    // the 0.3 tolerance leaves room for one step's gravity, 9.81 × 0.02 ≈ 0.2.
    EXPECT_NEAR(rb->velocity().y, Stage1Enemies::kJumpForce * eng::Time::kFixedDeltaTime, 0.3f);
    EXPECT_EQ(Get<eng::AudioSource>(rat->gameObject())->playCount(), 1);
    frames(3);
    EXPECT_TRUE(anim->getBool("jumping"));
    float top = 0;
    // The condition also records the highest point on each frame, so the peak is known when the
    // landing ends the wait. 0.2 is the rat's resting height, and a take-off near 5 gives 25 /
    // 19.62 ≈ 1.27.
    ASSERT_TRUE(RunUntil([&] { top = std::max(top, Y(rat)); return !anim->getBool("jumping"); }, 2));
    EXPECT_NEAR(top - 0.2f, 1.27f, 0.15f);  // v² / 2g
    ASSERT_TRUE(rat->sequenceRunning("Jump"));
    const double landedAgain = Now();
    ASSERT_TRUE(RunUntil([&] { return rb->velocity().y > 1; }, 2.5f));
    EXPECT_NEAR(Now() - landedAgain, Stage1Enemies::kJumpWait, 0.05);
}

// `duck` only picks the starting height, 3 in the air or 0.25 just over the ground; the mode
// itself comes from the template.
struct DeathCase {
    const char* name;
    const char* prefab;
    bool duck;
};

class SmallDeath : public Jumpers, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(SmallDeath, TheDeathStateStopsEveryMode) {
    Block("Ground", -10, 10);
    Stage1Enemies* e = Small(GetParam().prefab, {0, GetParam().duck ? 3.0f : 0.25f, 0});
    // Long enough for the rat to be past its start delay, yet the jumper, which has to land before
    // its two-second wait begins, has not jumped.
    Seconds(2);  // walking, bobbing, or waiting to jump
    Defeat(e->gameObject());
    frames(2);
    ASSERT_EQ(State(e->gameObject()), "EnemyDeath");
    const Vec3 at = e->transform().position();
    // Longer than the jumper's two-second wait, so a jump still pending at death would show as
    // movement.
    Seconds(2.5f);
    EXPECT_EQ(e->speed, 0);
    EXPECT_NEAR(eng::distance(e->transform().position(), at), 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Modes, SmallDeath,
                         ::testing::Values(DeathCase{"Walking", "Rat", false}, DeathCase{"Bobbing", "WildDuck", true},
                                           DeathCase{"Jumping", "JumpRat", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the football ------------------------------------------------------------------

TEST_F(Jumpers, TheFootballHopsLeftThenRightOneAndAHalfSecondsAfterEachLanding) {
    Block("Ground", -10, 10);
    eng::GameObject* ball = Spawn("Football", {0, 0.3f, 0});
    auto* football = Get<Football>(ball);
    auto* rb = Get<eng::Rigidbody2D>(ball);
    ASSERT_TRUE(RunUntil([&] { return football->grounded; }, 0.5f));
    frames(1);
    EXPECT_EQ(State(ball), "Grounded");
    for (float side : {-1.0f, 1.0f, -1.0f}) {
        const double landed = Now();
        const float from = ball->transform().position().x;
        ASSERT_TRUE(RunUntil([&] { return rb->velocity().y > 1; }, 2)) << "hop to " << side;
        EXPECT_NEAR(Now() - landed, Football::kHopWait, 0.05) << "hop to " << side;
        EXPECT_EQ(rb->velocity().x > 0 ? 1.0f : -1.0f, side);
        EXPECT_FLOAT_EQ(ball->transform().localScale().x, -side);  // +1 faces left
        // The upward speed can show before `grounded` clears. Without waiting for the ball to
        // leave the ground, the next wait could end at once on the old landing, and the distance
        // would be near zero.
        ASSERT_TRUE(RunUntil([&] { return !football->grounded; }, 0.2f));
        ASSERT_TRUE(RunUntil([&] { return football->grounded; }, 2));
        EXPECT_GT((ball->transform().position().x - from) * side, 0.3f);
    }
}

TEST_F(Jumpers, ADeadFootballStaysPut) {
    Block("Ground", -10, 10);
    eng::GameObject* ball = Spawn("Football", {0, 0.3f, 0});
    frames(3);
    Defeat(ball);
    frames(2);
    const Vec3 at = ball->transform().position();
    // Twice the hop wait of 1.5 s, so a hop not cancelled by the death would be seen.
    Seconds(3);
    EXPECT_NEAR(eng::distance(ball->transform().position(), at), 0, 1e-3f);
}

}  // namespace
