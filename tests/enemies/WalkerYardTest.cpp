// The walkers placed by a scene file from their templates, as a level
// places them: references to markers and children resolve, and each one
// goes about its business.
#include "enemies/Crab1.h"
#include "enemies/Crab2.h"
#include "enemies/Guard.h"
#include "enemies/Hedgehog.h"
#include "enemies/Squirrel.h"
#include "tests/core/PlayFixture.h"

namespace {

class WalkerYard : public test::PlayTest {
protected:
    WalkerYard() {
        engine.setScene(eng::SceneLoader::loadFile({std::string(LOPKIN_TEST_DATA) + "/enemies/WalkerYard.json",
                                                    eng::FileOrigin::Disk}));
    }
    eng::Vec3 At(const std::string& name) { return scene().findAny(name)->transform().position(); }
};

TEST_F(WalkerYard, EveryWalkerIsWiredAndOnItsWay) {
    auto* crab = Get<Crab1>(Named("Crab1"));
    EXPECT_EQ(crab->ground.get(), Named("Sand")->transform().child(0)->gameObject());
    EXPECT_TRUE(Get<Hedgehog>(Named("Hedgehog"))->rolCol);
    EXPECT_EQ(Get<Hedgehog>(Named("Hedgehog"))->target.size(), 6u);

    const eng::Vec3 squirrel = At("Squirrel"), hedgehog = At("Hedgehog");
    Seconds(0.5f);
    EXPECT_GT(eng::distance(squirrel, At("Squirrel")), 0.5f);
    EXPECT_GT(eng::distance(hedgehog, At("Hedgehog")), 0.5f);
    // The hero stands in the shell crab's sight line and near the guard.
    EXPECT_EQ(CountNamed("CrabShell"), 1);
    EXPECT_FALSE(Get<Crab2>(Named("Crab2"))->canThrow);
    EXPECT_EQ(CountNamed("Baton"), 1);

    // Within 5 s the jumping crab has jumped and begun to burrow.
    bool burrowed = false;
    for (int i = 0; i < 300 && !burrowed; ++i) {
        frames(1);
        burrowed = !Named("Sand")->transform().child(0)->gameObject()->activeSelf();
    }
    EXPECT_TRUE(burrowed);
    EXPECT_EQ(State(Named("Pumpkin")), "Hop");  // the hero is too far to wake it
}

}  // namespace
