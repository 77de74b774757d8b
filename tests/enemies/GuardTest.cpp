// The baton-throwing guard and its baton.
#include "enemies/Baton.h"
#include "enemies/Guard.h"
#include "tests/core/PlayFixture.h"

namespace {

using test::PlayTest;

class Guards : public PlayTest {
protected:
    Guard* Patrol(float left, float right) {
        eng::GameObject* l = Marker("Left", {left, 0});
        eng::GameObject* r = Marker("Right", {right, 0});
        return Place<Guard>("Guard", {0, 0}, [&](Guard& g) {
            g.leftPos = l;
            g.rightPos = r;
        });
    }
};

TEST_F(Guards, ThrowsOnceAtAHeroWhileWalkingLeft) {
    Guard* guard = Patrol(-3, 3);
    eng::Transform& t = guard->transform();
    eng::GameObject* hero = Hero({-1.5f, 0});
    frames(1);
    ASSERT_EQ(CountNamed("Baton"), 1);
    EXPECT_FLOAT_EQ(Named("Baton")->transform().position().x, t.position().x);
    EXPECT_EQ(guard->speed, 0);
    EXPECT_EQ(State(guard->gameObject()), "Throw");

    // A short stop, then on at its pace.
    const float x = t.position().x;
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(t.position().x, x);
    // Out of the guard it flies, up and away to the left.
    EXPECT_LT(Named("Baton")->transform().position().x, x - 0.6f);
    EXPECT_GT(Named("Baton")->transform().position().y, 0.8f);
    Seconds(0.1f);
    EXPECT_EQ(guard->speed, Guard::kWalkSpeed);

    // The hero stays near through a whole round: no second baton.
    for (int i = 0; i < 300; ++i) {
        hero->transform().setPosition(t.position() + eng::Vec3(-1, 0, 0));
        frames(1);
    }
    EXPECT_EQ(CountNamed("Baton"), 1);
}

TEST_F(Guards, AGuardThatMeetsTheHeroWalkingRightThrowsWhenItTurns) {
    // Its left marker is where it stands, so it turns right at once.
    Guard* guard = Patrol(0, 1.5f);
    eng::Transform& t = guard->transform();
    eng::GameObject* hero = Hero({20, 0});
    frames(2);
    EXPECT_FALSE(guard->moveLeft);
    EXPECT_FLOAT_EQ(t.localScale().x, -1);

    hero->transform().setPosition(t.position() + eng::Vec3(1, 0, 0));
    frames(1);
    EXPECT_TRUE(guard->playerFound);
    hero->transform().setPosition({20, 0});  // the hero has gone
    int firstLeftFrame = -1;
    for (int i = 0; i < 90 && firstLeftFrame < 0; ++i) {
        frames(1);
        if (CountNamed("Baton") > 0) firstLeftFrame = i;
        else EXPECT_FLOAT_EQ(t.localScale().x, -1) << "nothing is thrown walking right";
    }
    ASSERT_GE(firstLeftFrame, 0);
    // Thrown on its first frame walking left, one step from where it turned.
    EXPECT_FLOAT_EQ(t.localScale().x, 1);
    EXPECT_NEAR(t.position().x, 1.5f - Guard::kWalkSpeed * test::kFrame, 1e-4f);
    EXPECT_TRUE(guard->playerFound);
}

TEST_F(Guards, TheBatonIsPushedUpAndLeftOnce) {
    eng::GameObject* baton = Spawn("Baton", {0, 2});
    auto* rb = Get<eng::Rigidbody2D>(baton);
    frames(2);  // one physics step
    // Δv = F × 0.02 / mass, less the step's gravity.
    EXPECT_NEAR(rb->velocity().x, Baton::kThrowX * eng::Time::kFixedDeltaTime, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, Baton::kThrowY * eng::Time::kFixedDeltaTime - 9.81f * eng::Time::kFixedDeltaTime, 1e-3f);
    Seconds(0.2f);
    EXPECT_NEAR(rb->velocity().x, Baton::kThrowX * eng::Time::kFixedDeltaTime, 1e-3f);  // no second push
}

}  // namespace
