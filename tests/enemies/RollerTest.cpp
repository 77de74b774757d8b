// The rolling hedgehog and the bouncing pumpkin.
#include <gmock/gmock.h>

#include <vector>

#include "enemies/Hedgehog.h"
#include "enemies/Pumpkin.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/Engine.h"
#include "tests/core/PlayFixture.h"

namespace {

using test::PlayTest;
using ::testing::HasSubstr;

class Rollers : public PlayTest {
protected:
    // Six waypoints one unit apart along the x axis; it rests at the last.
    Hedgehog* Roller() {
        return Place<Hedgehog>("Hedgehog", {0, 0}, [](Hedgehog& h) {
            h.target = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
        });
    }
    static bool Rolling(Hedgehog* h) {
        return !h->gameObject()->getComponent<eng::BoxCollider2D>()->enabled() && h->rolCol &&
               h->rolCol->activeSelf();
    }
    static bool Resting(Hedgehog* h) {
        return h->gameObject()->getComponent<eng::BoxCollider2D>()->enabled() && h->rolCol &&
               !h->rolCol->activeSelf();
    }
};

TEST_F(Rollers, HedgehogRollsItsWaypointsAndRestsAtTheFifth) {
    Hedgehog* h = Roller();
    eng::Transform& t = h->transform();

    Seconds(1);
    EXPECT_NEAR(t.position().x, 2 - 2 * test::kFrame, 0.05f);  // one frame spent turning at waypoint 0
    EXPECT_TRUE(Rolling(h));
    EXPECT_EQ(State(h->gameObject()), "Roll");

    // 5 units at 2 a second: there after 2.5 s, and it rests 2 s.
    Seconds(1.6f);
    EXPECT_NEAR(t.position().x, 5, 1e-4f);
    EXPECT_EQ(h->speed, 0);
    EXPECT_TRUE(Resting(h));
    EXPECT_EQ(State(h->gameObject()), "Rest");
    Seconds(1.7f);
    EXPECT_NEAR(t.position().x, 5, 1e-4f);
    EXPECT_TRUE(Resting(h));

    // Then it rolls back toward waypoint 0 and round again.
    Seconds(0.5f);
    EXPECT_LT(t.position().x, 5);
    EXPECT_EQ(h->current, 0);
    EXPECT_EQ(h->speed, Hedgehog::kRollSpeed);
    EXPECT_TRUE(Rolling(h));
    EXPECT_EQ(State(h->gameObject()), "Roll");
}

TEST_F(Rollers, HedgehogNeedsSixWaypoints) {
    eng::GameObject* g = Spawn("Hedgehog", {0, 0});
    auto* h = Get<Hedgehog>(g);
    const std::string where = "levels/stage1/1-2.tmj: object 12";
    std::string message;
    try {
        eng::applyField(*h, "target", nlohmann::json::parse("[[0,0],[1,0],[2,0],[3,0],[4,0]]"), {}, where);
    } catch (const eng::LoadError& e) {
        message = e.what();
    }
    EXPECT_THAT(message, HasSubstr(where));
    EXPECT_THAT(message, HasSubstr("Hedgehog.target"));
    EXPECT_THAT(message, HasSubstr("at least 6 waypoints"));
    EXPECT_NO_THROW(eng::applyField(*h, "target", nlohmann::json::parse("[[0,0],[1,0],[2,0],[3,0],[4,0],[5,0]]"),
                                    {}, where));
}

// --- the pumpkin --------------------------------------------------------------

TEST_F(Rollers, PumpkinWakesAtSevenAndHurriesWithinFive) {
    eng::GameObject* g = Spawn("Pumpkin", {0, 0});
    auto* p = Get<Pumpkin>(g);
    eng::Transform& t = g->transform();
    eng::GameObject* hero = Hero({7.4f, 0});

    Seconds(1);
    EXPECT_FALSE(p->canStart);
    EXPECT_FLOAT_EQ(t.position().x, 0);

    // Within 7 it wakes, and goes left at 0.5 while the hero stays beyond 5.
    hero->transform().setPosition({6.2f, 0});
    frames(1);
    EXPECT_TRUE(p->canStart);
    const float x0 = t.position().x;
    Seconds(0.4f);
    EXPECT_FALSE(p->playerFound);
    EXPECT_NEAR(x0 - t.position().x, Pumpkin::kSlowSpeed * 0.4f / std::sqrt(2.0f), 0.01f);
    EXPECT_EQ(State(g), "Hop");

    // Within 5: 1.5 along the diagonal, and "rolling".
    hero->transform().setPosition({4, 0});
    frames(2);
    EXPECT_TRUE(p->playerFound);
    EXPECT_FLOAT_EQ(p->speed, Pumpkin::kFastSpeed);
    for (int i = 0; i < 6; ++i) {
        const eng::Vec3 from = t.position();
        frames(1);
        EXPECT_NEAR(eng::distance(from, t.position()), Pumpkin::kFastSpeed * test::kFrame, 1e-4f);
    }
    EXPECT_EQ(State(g), "Roll");

    // The hero far away: it goes on left for good, slowly.
    hero->transform().setPosition({40, 0});
    frames(2);
    const float x1 = t.position().x;
    Seconds(2);
    EXPECT_NEAR(x1 - t.position().x, Pumpkin::kSlowSpeed * 2 / std::sqrt(2.0f), 0.02f);
    EXPECT_EQ(State(g), "Hop");
}

TEST_F(Rollers, PumpkinZigzagsHalfASecondUpThenHalfASecondDown) {
    eng::GameObject* g = Spawn("Pumpkin", {0, 0});
    eng::GameObject* hero = Hero({3, 0});
    std::vector<eng::Vec3> path;
    for (int i = 0; i < 130; ++i) {
        hero->transform().setPosition(g->transform().position() + eng::Vec3(3, 0, 0));
        frames(1);
        path.push_back(g->transform().position());
    }
    // Each step runs along a 45° diagonal to the left.
    for (size_t i = 1; i < path.size(); ++i) {
        const eng::Vec3 d = path[i] - path[i - 1];
        EXPECT_NEAR(std::abs(d.x), std::abs(d.y), 1e-4f) << i;
        EXPECT_LE(d.x, 0) << i;
    }
    // Up for the first 0.5 s, down for the next, up again.
    auto dy = [&](double from, double to) {
        return path[static_cast<size_t>(to * 60) - 1].y - path[static_cast<size_t>(from * 60)].y;
    };
    EXPECT_GT(dy(0.05, 0.45), 0);
    EXPECT_LT(dy(0.6, 0.95), 0);
    EXPECT_GT(dy(1.1, 1.45), 0);
    EXPECT_LT(dy(1.6, 1.95), 0);
}

}  // namespace
