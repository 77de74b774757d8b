// The balloon, as the rabbit meets it: only a landing pops it, and a popped
// balloon lets go of what it carries once.
#include "level/Baloon.h"
#include "tests/heroes/HeroFixture.h"

namespace {

class Balloons : public test::HeroTest {
protected:
    eng::GameObject* Balloon(eng::Vec3 at) {
        eng::GameObject* g = eng::instantiate(eng::Prefab{"Baloon"}, at);
        g->getComponent<Baloon>()->ball = {"Heart"};
        return g;
    }
    int Hearts() {
        int n = 0;
        for (auto& g : scene().objects())
            if (g->name() == "Heart" && !g->destroyed()) ++n;
        return n;
    }
};

TEST_F(Balloons, ALandingPopsItAndItLetsGoOfItsBallOnce) {
    Ground(-5, 5);
    eng::GameObject* balloon = Balloon({0, 1.5f});
    Rabbit({0, 3});
    int frame = 0;
    while (frame < 60 && StateOf(balloon) != "BaloonPop") {
        Step();
        ++frame;
    }
    ASSERT_EQ(StateOf(balloon), "BaloonPop");
    EXPECT_GT(Lopkin::state.velocity.y, 5) << "the rabbit bounces off it";
    Step();
    EXPECT_EQ(Hearts(), 1);
    EXPECT_FALSE(balloon->getComponent<eng::BoxCollider2D>()->enabled());
    EXPECT_TRUE(balloon->getComponent<eng::AudioSource>()->isPlaying());

    // Popped again (the trigger set anew): nothing more comes out.
    balloon->getComponent<eng::Animator>()->setTrigger("pop");
    Steps(SecondsToFrames(0.5f));
    EXPECT_EQ(Hearts(), 1);
    // The pop ends on the empty frame, where the balloon hides.
    EXPECT_FALSE(balloon->getComponent<eng::SpriteRenderer>()->enabled());
}

TEST_F(Balloons, RunningIntoItOrJumpingUpThroughItDoesNotPopIt) {
    Ground(-5, 5);
    eng::GameObject* balloon = Balloon({1.5f, 0.5f});
    Rabbit({0, 0});
    Press(eng::Key::Right);
    Steps(SecondsToFrames(1.2f));  // through it along the ground
    Release(eng::Key::Right);
    Steps(SecondsToFrames(0.5f));
    EXPECT_EQ(StateOf(balloon), "Float");

    // From below: up through it, and it is not landed on on the way up.
    eng::GameObject* high = Balloon({-2, 1.4f});
    eng::GameObject* hero = eng::find("Lopkin");
    PlaceFeet(hero, {-2, 0});
    Step();
    Press(eng::Key::Space);
    Steps(SecondsToFrames(0.25f));
    EXPECT_EQ(StateOf(high), "Float");
    EXPECT_EQ(Hearts(), 0);
}

}  // namespace
