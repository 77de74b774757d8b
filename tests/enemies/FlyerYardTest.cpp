// The flyers placed by a scene file from their templates, as a level places
// them: references resolve, and each one is on its way once it has seen the
// stand-in hero.
#include <gtest/gtest.h>

#include "enemies/Bat2.h"
#include "enemies/Bee.h"
#include "enemies/Ghost.h"
#include "enemies/Owl.h"
#include "enemies/SpawnGhosts.h"
#include "tests/core/PlayFixture.h"

namespace {

class FlyerYard : public test::PlayTest {
protected:
    FlyerYard() {
        engine.setScene(eng::SceneLoader::loadFile({std::string(LOPKIN_TEST_DATA) + "/enemies/FlyerYard.json",
                                                    eng::FileOrigin::Disk}));
    }
    eng::Vec3 At(const std::string& name) { return scene().findAny(name)->transform().position(); }
};

TEST_F(FlyerYard, EveryFlyerIsWiredAndOnItsWay) {
    auto* tomb = Get<SpawnGhosts>(Named("Tomb"));
    ASSERT_EQ(tomb->ghost.size(), 2u);
    EXPECT_EQ(tomb->ghost[1].get(), Named("Ghost 2"));
    EXPECT_FALSE(Named("Ghost 1")->activeSelf()) << "the ghosts wait for the tomb";

    const eng::Vec3 bee = At("Bee"), owl = At("Owl"), hanging = At("Bat2"), coming = At("Bat2Left");
    Seconds(1);
    // The hero stands over the tomb: its ghosts are out, flickering.
    EXPECT_TRUE(Get<SpawnGhosts>(Named("Tomb"))->playerFound);
    EXPECT_TRUE(Named("Ghost 1")->activeSelf());
    EXPECT_TRUE(Get<Ghost>(Named("Ghost 1"))->blinking);
    // The bat near him has dropped at him; the far one still hangs; the owl
    // beyond its reach keeps its perch; the bee is on its way over.
    EXPECT_TRUE(Get<Bat2>(Named("Bat2Left"))->playerFound);
    EXPECT_LT(At("Bat2Left").x, coming.x);
    EXPECT_TRUE(eng::approxEqual(At("Bat2"), hanging));
    EXPECT_EQ(State(Named("Bat2")), "Hang");
    EXPECT_TRUE(eng::approxEqual(At("Owl"), owl));
    EXPECT_EQ(State(Named("Owl")), "Perch");
    EXPECT_NEAR(At("Bee").x - bee.x, 0.98f, 0.03f);
    // The path bat flies toward the hero's side.
    EXPECT_TRUE(Named("Bat1")->transform().localScale().exactlyEquals({1, 1, 1}));

    Seconds(1.2f);
    EXPECT_FALSE(Get<Ghost>(Named("Ghost 1"))->blinking) << "out for good";
}

}  // namespace
