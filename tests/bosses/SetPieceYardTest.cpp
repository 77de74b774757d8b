// The bat tree and the two butlers placed by a scene file from their
// templates: the tree's bat points and bats, the butlers' spots, blackouts
// and hand-over all come from the data.
#include <gtest/gtest.h>

#include "bosses/Butler.h"
#include "bosses/EvilTree.h"
#include "enemies/Bat1.h"
#include "tests/core/PlayFixture.h"

namespace {

class SetPieceYard : public test::PlayTest {
protected:
    SetPieceYard() {
        engine.setScene(eng::SceneLoader::loadFile({std::string(LOPKIN_TEST_DATA) + "/bosses/SetPieceYard.json",
                                                    eng::FileOrigin::Disk}));
    }
    int Bats() {
        int n = 0;
        for (auto& g : scene().objects())
            if (g->getComponent<Bat1>() && !g->destroyed()) ++n;
        return n;
    }
};

TEST_F(SetPieceYard, TheTreeLetsItsBatsOutAndTheButlersPutTheLightsOutInTurn) {
    auto* tree = Get<EvilTree>(Named("EvilTree"));
    ASSERT_EQ(tree->bats.size(), 3u);
    auto* first = Get<Butler>(Named("Butler"));
    EXPECT_EQ(first->butler.get(), Named("Butler2"));
    EXPECT_FALSE(Named("Butler2")->activeSelf());
    EXPECT_FALSE(Named("LightsOut")->activeSelf());

    Seconds(1.1f);
    EXPECT_EQ(Bats(), 3) << "one from each knot hole";
    EXPECT_EQ(State(Named("EvilTree")), "Release");

    // The first butler has 3.7 to run at 2.5 a second, then stands 1.5 s.
    Seconds(0.6f);
    EXPECT_TRUE(Named("LightsOut")->activeSelf());
    EXPECT_EQ(State(Named("Butler")), "Blow");
    Seconds(1.6f);
    EXPECT_FALSE(Named("LightsOut")->activeSelf());
    EXPECT_TRUE(Named("Butler2")->activeSelf()) << "the second one takes over";
    // He sees the stand-in within 5 and runs to his own spot.
    Seconds(1.2f);
    EXPECT_TRUE(Named("LightsOut 2")->activeSelf());
}

}  // namespace
