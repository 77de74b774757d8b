// The climbing squirrel and the turn of each leg of its loop.
#include <map>

#include "enemies/Squirrel.h"
#include "tests/core/PlayFixture.h"

namespace {

using test::PlayTest;

class Squirrels : public PlayTest {};

TEST_F(Squirrels, EachLegTurnsItAndTheLegHomeKeepsTheLastTurn) {
    // From waypoint current - 1 to current: left, down, right, a repeated
    // point, a climb up and to the right, then home to waypoint 0.
    const std::vector<eng::Vec3> loop = {{2, 0}, {0, 0}, {0, -1}, {2, -1}, {2, -1}, {3, 0}};
    const std::map<int, float> turn = {{1, 0}, {2, 90}, {3, 180}, {4, 180}, {5, -90}, {0, -90}};
    Squirrel* s = Place<Squirrel>("Squirrel", loop[0], [&](Squirrel& q) { q.target = loop; });
    EXPECT_EQ(s->speed, Squirrel::kRunSpeed);

    std::map<int, int> framesOnLeg;
    bool lapped = false;
    for (int i = 0; i < 6 * 60; ++i) {
        frames(1);
        if (s->current == 0 && framesOnLeg.count(5)) lapped = true;
        if (s->current == 0 && !lapped) continue;  // the start, before any leg
        ++framesOnLeg[s->current];
        EXPECT_FLOAT_EQ(s->transform().rotation(), turn.at(s->current)) << "leg to " << s->current << ", frame " << i;
    }
    EXPECT_TRUE(lapped);
    for (auto& [leg, n] : framesOnLeg) EXPECT_GT(n, 0) << leg;
}

TEST_F(Squirrels, RunsAtItsSpeed) {
    Squirrel* s = Place<Squirrel>("Squirrel", {0, 0}, [](Squirrel& q) { q.target = {{0, 0}, {-10, 0}}; });
    Seconds(1);
    EXPECT_NEAR(s->transform().position().x, -Squirrel::kRunSpeed * (1 - test::kFrame), 1e-3f);
}

}  // namespace
