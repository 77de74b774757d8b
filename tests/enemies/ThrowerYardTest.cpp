// The throwers placed by a scene file from their templates, as a level
// places them, each in its own round with one hero standing among them.
#include "enemies/AnvilRat.h"
#include "enemies/Bucket.h"
#include "enemies/BucketDog.h"
#include "enemies/BucketMan.h"
#include "enemies/CanDog.h"
#include "tests/core/PlayFixture.h"

namespace {

class ThrowerYard : public test::PlayTest {
protected:
    ThrowerYard() {
        engine.setScene(eng::SceneLoader::loadFile({std::string(LOPKIN_TEST_DATA) + "/enemies/ThrowerYard.json",
                                                    eng::FileOrigin::Disk}));
    }
};

TEST_F(ThrowerYard, EveryThrowerIsWiredAndThrows) {
    auto* rat = Get<AnvilRat>(Named("AnvilRat"));
    auto* man = Get<BucketMan>(Named("BucketMan"));
    ASSERT_TRUE(rat && man);
    EXPECT_EQ(rat->startPos.get(), Named("AnvilRat Start"));
    EXPECT_EQ(man->rightPos.get(), Named("BucketMan Right"));
    EXPECT_EQ(Get<CanDog>(Named("CanDog"))->col.size(), 3u);

    Seconds(2);
    // Both dogs have come out and thrown at the hero, who stands between them.
    int buckets = 0;
    for (auto& g : scene().objects())
        if (g->name() == "Bucket" && !g->destroyed()) {
            ++buckets;
            EXPECT_EQ(Get<Bucket>(g.get())->target.get(), Named("Lopkin"));
        }
    EXPECT_EQ(buckets, 2);
    // The rat saw the hero behind him, turned at his marker and threw.
    EXPECT_TRUE(rat->isCrated);
    EXPECT_EQ(CountNamed(rat->anvilL.name), 1);
    EXPECT_EQ(CountNamed(man->bubble.name), 1);
}

}  // namespace
