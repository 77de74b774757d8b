// The jumping crab, the shell-throwing crab and its shell.
#include <gmock/gmock.h>

#include "enemies/Crab1.h"
#include "enemies/Crab2.h"
#include "enemies/CrabShell.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/core/PlayFixture.h"

namespace {

using test::PlayTest;
using ::testing::StartsWith;

constexpr float kCrabHeight = 0.2f;  // a crab's middle above the ground it stands on

class Crabs : public PlayTest {
protected:
    // A jumping crab on a stretch of ground with that tag, between markers.
    Crab1* JumpingCrab(const std::string& groundTag, float start = -3, float end = 3) {
        ground = Block(groundTag, -6, 6);
        eng::GameObject* a = Marker("Start", {start, kCrabHeight});
        eng::GameObject* b = Marker("End", {end, kCrabHeight});
        return Place<Crab1>("Crab1", {0, kCrabHeight + 0.01f}, [&](Crab1& c) {
            c.startPos = a;
            c.endPos = b;
            c.ground = ground;
        });
    }
    // Runs frames until `done` holds, at most `limit` seconds; false if it never does.
    template <class F>
    bool RunUntil(F&& done, float limit) {
        for (int i = 0; i < static_cast<int>(limit / test::kFrame); ++i) {
            frames(1);
            if (done()) return true;
        }
        return false;
    }
    eng::GameObject* ground = nullptr;
};

TEST_F(Crabs, JumpingCrabPatrolsJumpsAndBurrowsIntoAWall) {
    Crab1* crab = JumpingCrab("Wall");
    eng::Transform& t = crab->transform();
    auto* rb = crab->rb.get();

    Seconds(0.5f);
    EXPECT_NEAR(t.position().x, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(t.localScale().x, 1);
    EXPECT_TRUE(crab->canMove);
    EXPECT_FALSE(crab->canJump);  // the jump is scheduled

    // Within 1 to 3 s of its start it jumps straight up: the walk stops.
    ASSERT_TRUE(RunUntil([&] { return !crab->canMove; }, 3));
    const double jumpedAt = Now();
    EXPECT_GE(jumpedAt, 1.0 - test::kFrame);
    frames(2);
    const float x = t.position().x;
    EXPECT_GT(rb->velocity().y, 0);
    EXPECT_EQ(crab->speed, 0);
    EXPECT_THAT(State(crab->gameObject()), StartsWith("Jump"));
    ASSERT_TRUE(RunUntil([&] { return rb->velocity().y < Crab1::kDrillSpeed; }, 2));
    frames(1);
    EXPECT_THAT(State(crab->gameObject()), StartsWith("Drill"));

    // Landing on the wall: the ground goes, the crab sinks slowly for 1 s.
    ASSERT_TRUE(RunUntil([&] { return !ground->activeSelf(); }, 2));
    const double burrowedAt = Now();
    EXPECT_FLOAT_EQ(rb->gravityScale(), Crab1::kBurrowGravity);
    EXPECT_NEAR(t.position().x, x, 1e-4f);
    ASSERT_TRUE(RunUntil([&] { return rb->gravityScale() == 1; }, 2));
    EXPECT_NEAR(Now() - burrowedAt, Crab1::kBurrowTime, 2 * test::kFrame);
    EXPECT_LT(t.position().y, kCrabHeight - 0.3f);  // it sank into the ground
    frames(2);
    EXPECT_GT(rb->velocity().y, 0);                  // and is pushed out

    // 0.5 s later the ground is back and the crab walks again.
    ASSERT_TRUE(RunUntil([&] { return ground->activeSelf(); }, 1));
    EXPECT_NEAR(Now() - burrowedAt, Crab1::kBurrowTime + Crab1::kClimbTime, 2 * test::kFrame);
    EXPECT_TRUE(crab->canMove);
    EXPECT_FALSE(crab->canCollide);
    frames(1);
    EXPECT_FALSE(crab->canJump);  // the next jump is scheduled
    EXPECT_EQ(crab->speed, Crab1::kWalkSpeed);
}

TEST_F(Crabs, JumpingCrabStandsStillAfterLandingOnAnythingButAWall) {
    Crab1* crab = JumpingCrab("Ground");
    ASSERT_TRUE(RunUntil([&] { return !crab->canMove; }, 3));
    Seconds(2);
    const eng::Vec3 landed = crab->transform().position();
    EXPECT_TRUE(ground->activeSelf());
    EXPECT_TRUE(crab->canCollide);
    Seconds(3);
    EXPECT_FALSE(crab->canMove);
    EXPECT_EQ(crab->speed, 0);
    EXPECT_NEAR(crab->transform().position().x, landed.x, 1e-4f);
    EXPECT_NEAR(crab->transform().position().y, landed.y, 0.01f);
}

TEST_F(Crabs, JumpingCrabTurnsAtItsMarkers) {
    Crab1* crab = JumpingCrab("Wall", -0.3f, 0.3f);
    eng::Transform& t = crab->transform();
    ASSERT_TRUE(RunUntil([&] { return !crab->moveRight; }, 0.5f));
    EXPECT_NEAR(t.position().x, 0.3f, 1e-5f);
    frames(1);
    EXPECT_FLOAT_EQ(t.localScale().x, -1);
    ASSERT_TRUE(RunUntil([&] { return crab->moveRight; }, 0.8f));
    EXPECT_NEAR(t.position().x, -0.3f, 1e-5f);
}

// --- the shell-throwing crab --------------------------------------------------

class ShellCrab : public PlayTest {
protected:
    // A crab at the origin between markers, and the hero to one side.
    Crab2* Crab(float start, float end) {
        eng::GameObject* a = Marker("Start", {start, 0});
        eng::GameObject* b = Marker("End", {end, 0});
        return Place<Crab2>("Crab2", {0, 0}, [&](Crab2& c) {
            c.startPos = a;
            c.endPos = b;
        });
    }
    int Shells() { return CountNamed("CrabShell") + CountNamed("CrabShellLeft"); }
};

TEST_F(ShellCrab, ThrowsOneShellAtTheHeroInItsSightLineAndSpeedsUp) {
    struct Case {
        const char* name;
        float start, end;  // markers
        float heroX;
        bool left;
        const char* shell;
    };
    const Case cases[] = {
        // Starts walking right toward the hero ahead.
        {"facing right", -5, 5, 2.5f, false, "CrabShell"},
        // Reaches its end marker at once, turns and finds the hero behind it.
        {"facing left", -5, 0, -2.5f, true, "CrabShellLeft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.setScene(std::make_unique<eng::Scene>("Test"));
        Crab2* crab = Crab(c.start, c.end);
        eng::GameObject* hero = Hero({c.heroX, 0});
        frames(2);
        ASSERT_EQ(Shells(), 1);
        EXPECT_EQ(crab->transform().localScale().x, c.left ? -1 : 1);
        eng::GameObject* shell = Named(c.shell);
        ASSERT_NE(shell, nullptr);
        EXPECT_EQ(Get<CrabShell>(shell)->left, c.left);
        // From the claw, the crab's first child, at the time of the throw.
        EXPECT_NEAR(shell->transform().position().y, crab->transform().child(0)->position().y, 1e-5f);
        EXPECT_EQ(shell->transform().rotation(), 0);
        EXPECT_EQ(crab->speed, 0);
        EXPECT_EQ(State(crab->gameObject()), "Throw");

        Seconds(0.15f);
        EXPECT_EQ(crab->speed, Crab2::kAngrySpeed);
        EXPECT_EQ(State(crab->gameObject()), "Scuttle");
        const float x = crab->transform().position().x;
        Seconds(0.25f);
        EXPECT_NEAR(std::abs(crab->transform().position().x - x), Crab2::kAngrySpeed * 0.25f, 0.06f);

        // The hero in sight again: no second shell, ever.
        hero->transform().setPosition(crab->transform().position() + eng::Vec3(c.left ? -1.0f : 1.0f, 0, 0));
        frames(1);
        EXPECT_TRUE(crab->playerFound);
        Seconds(0.5f);
        EXPECT_EQ(Shells(), 1);
        EXPECT_FALSE(crab->canThrow);
    }
}

TEST_F(ShellCrab, SeesOnlyAlongItsWayAndOnlyThreeUnitsFar) {
    struct Case {
        const char* name;
        eng::Vec3 hero;
    };
    const Case cases[] = {{"behind", {-1, 0}}, {"too far", {3.4f, 0}}, {"above", {1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.setScene(std::make_unique<eng::Scene>("Test"));
        Crab2* crab = Crab(-5, 5);
        eng::GameObject* hero = Hero(c.hero);
        // The hero keeps its place beside the walking crab.
        for (int i = 0; i < 20; ++i) {
            hero->transform().setPosition(crab->transform().position() + c.hero);
            frames(1);
        }
        EXPECT_FALSE(crab->playerFound);
        EXPECT_EQ(Shells(), 0);
        EXPECT_EQ(crab->speed, Crab2::kWalkSpeed);
    }
}

TEST_F(ShellCrab, AShellHasNoColliderForItsFirstMomentsAndFliesStraightOn) {
    for (bool left : {false, true}) {
        SCOPED_TRACE(left ? "left" : "right");
        engine.setScene(std::make_unique<eng::Scene>("Test"));
        eng::GameObject* shell = Spawn(left ? "CrabShellLeft" : "CrabShell", {0, 1});
        auto* box = Get<eng::BoxCollider2D>(shell);
        EXPECT_FALSE(box->enabled());
        Seconds(0.35f);
        EXPECT_FALSE(box->enabled());
        Seconds(0.1f);
        EXPECT_TRUE(box->enabled());

        const float sign = left ? -1.0f : 1.0f;
        EXPECT_EQ(shell->transform().localScale().x, sign);
        EXPECT_FLOAT_EQ(Get<eng::Rigidbody2D>(shell)->velocity().x, sign * CrabShell::kFlightSpeed);
        EXPECT_NEAR(shell->transform().position().x, sign * CrabShell::kFlightSpeed * 0.44f, 0.12f);
        EXPECT_NEAR(shell->transform().position().y, 1, 1e-4f);
    }
}

}  // namespace
