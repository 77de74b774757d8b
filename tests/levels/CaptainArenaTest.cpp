// The captain's arena in 1-4 as he plays it alone, for a table of seeds:
// his random jumps always bring him down on one of his six ledges, he never
// leaves the arena, and he gets up onto the ledges as well as the deck.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bosses/TheCaptain.h"
#include "engine/base/Random.h"
#include "engine/loader/SceneLoader.h"
#include "flow/SaveData.h"
#include "tests/flow/FlowFixture.h"

namespace {

class CaptainArena : public ::testing::TestWithParam<int> {
protected:
    test::HeadlessGame game_;
};

TEST_P(CaptainArena, HisJumpsAlwaysEndOnALedgeOfTheArena) {
    // A record that names no hero: the captain has the deck to himself.
    SaveManager record;
    record.stageNo = 1;
    record.levelNo = 4;
    record.transformNo = 1;
    record.lifeCount = 3;
    ASSERT_TRUE(SaveData::SaveGame(record));

    eng::Engine engine;
    engine.setSceneFactory(eng::makeSceneFactory());
    engine.loadSceneNow("1-4");
    eng::Random::seed(static_cast<uint64_t>(GetParam()));
    eng::GameObject* g = engine.scene().find("TheCaptain");
    ASSERT_NE(g, nullptr);
    TheCaptain* captain = g->getComponent<TheCaptain>();

    std::set<int> visited;
    double airborneSince = -1, longestFlight = 0;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f;
    constexpr float kFrame = 1.0f / 60;
    for (int frame = 0; frame < 120 * 60; ++frame) {
        engine.frame(kFrame);
        if (!captain->canStart) continue;
        const double now = frame * static_cast<double>(kFrame);
        const eng::Vec3 p = captain->transform().position();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        for (int n = 0; n < TheCaptain::kLedges; ++n)
            if (captain->onPlatform[static_cast<size_t>(n)]) visited.insert(n);
        if (captain->grounded) {
            airborneSince = -1;
            ASSERT_TRUE(std::count(captain->onPlatform.begin(), captain->onPlatform.end(), true) == 1)
                << "grounded on something that is none of his ledges at " << now << " s, at " << p.x << ", " << p.y;
        } else if (airborneSince < 0) {
            airborneSince = now;
        } else {
            longestFlight = std::max(longestFlight, now - airborneSince);
        }
    }
    EXPECT_LT(longestFlight, 2.5) << "a jump that never came down";
    EXPECT_GT(minX, 1) << "inside the left cabin";
    EXPECT_LT(maxX, 17) << "inside the right cabin";
    EXPECT_GT(minY, 2) << "below the deck";
    EXPECT_TRUE(visited.count(5)) << "never on the deck";
    EXPECT_TRUE(visited.count(1) || visited.count(4)) << "never up on a ledge";
}

INSTANTIATE_TEST_SUITE_P(Seeds, CaptainArena, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));

}  // namespace

