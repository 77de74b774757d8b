// The jumpers and chasers placed by a scene file from their templates, as a
// level places them: the little dog's path resolves, and each one goes
// about its business.
#include "enemies/Football.h"
#include "enemies/GirlDog.h"
#include "enemies/Hound.h"
#include "enemies/Monkey.h"
#include "enemies/Stage1Enemies.h"
#include "tests/core/PlayFixture.h"

namespace {

class JungleYard : public test::PlayTest {
protected:
    JungleYard() {
        Monkey::killCount = 0;
        engine.setScene(eng::SceneLoader::loadFile({std::string(LOPKIN_TEST_DATA) + "/enemies/JungleYard.json",
                                                    eng::FileOrigin::Disk}));
    }
    eng::Vec3 At(const std::string& name) { return Named(name)->transform().position(); }
};

TEST_F(JungleYard, EveryJumperAndChaserIsWiredAndOnItsWay) {
    eng::GameObject* dog = Named("Bush")->transform().find("Dog")->gameObject();
    auto* girl = Get<GirlDog>(dog);
    ASSERT_EQ(girl->target.size(), 12u);
    EXPECT_EQ(girl->target[11].get(), Named("Dog Path 11"));
    EXPECT_EQ(girl->parent.get(), Named("Bush"));
    EXPECT_TRUE(Get<Stage1Enemies>(Named("Rat"))->movingRat);
    EXPECT_TRUE(Get<Stage1Enemies>(Named("JumpRat"))->jumpRat);
    EXPECT_TRUE(Get<Stage1Enemies>(Named("WildDuck"))->duck);

    const eng::Vec3 duck = At("WildDuck"), monkey = At("Monkey");
    Seconds(0.5f);
    // The stand-in hero stands by the bush and below the hound's gaze.
    EXPECT_TRUE(dog->activeSelf());
    EXPECT_FALSE(Get<eng::Rigidbody2D>(Named("Hound"))->isKinematic());
    EXPECT_LT(At("WildDuck").y, duck.y - 0.3f);
    Seconds(2.5f);
    EXPECT_LT(At("Rat").x, 3.2f - 0.5f);                   // walking its stretch
    EXPECT_LT(At("Monkey").x, monkey.x - 0.5f);            // running left
    EXPECT_EQ(State(Named("Monkey")), "Run");
    bool hopped = false, jumped = false;
    for (int i = 0; i < 180 && !(hopped && jumped); ++i) {
        frames(1);
        hopped = hopped || Get<eng::Rigidbody2D>(Named("Football"))->velocity().y > 1;
        jumped = jumped || Get<eng::Rigidbody2D>(Named("JumpRat"))->velocity().y > 1;
    }
    EXPECT_TRUE(hopped);
    EXPECT_TRUE(jumped);
}

}  // namespace
