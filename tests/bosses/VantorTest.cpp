// The villain's fight: his show cycle at his two spots, hits only while he is
// fully out and at most one per show, and the third hit ending it all.
#include "tests/bosses/FinalFightFixture.h"

namespace {

using Fight = test::FinalFightTest;

// Where a show stands at a moment of the first show: the fight begins 3 s
// in, he waits hidden 2 s, rises for a quarter of a second, stays out until
// 7.5 s, laughs and sinks, and moves on at 8.5 s.
struct Moment {
    const char* name;
    double at;
    const char* state;
    const char* sprite;  // any frame of the state when null
    bool collider;
};

class ShowCycle : public Fight, public ::testing::WithParamInterface<Moment> {};

TEST_P(ShowCycle, TheFirstShow) {
    Vantor* v = Villain();
    RunTo(GetParam().at);
    EXPECT_EQ(AnimState(v), GetParam().state);
    if (GetParam().sprite) {
        EXPECT_EQ(Sprite(v), GetParam().sprite);
    }
    EXPECT_EQ(ColliderOn(v), GetParam().collider);
    EXPECT_EQ(Vantor::canStart, GetParam().at >= 3.05);
}

INSTANTIATE_TEST_SUITE_P(Moments, ShowCycle,
                         ::testing::Values(Moment{"Waiting", 2.9, "Hidden", "Transparent", false},
                                           Moment{"Hidden", 4.9, "Hidden", "Transparent", false},
                                           Moment{"Rising", 5.1, "Rise", "Vantor_1", false},
                                           Moment{"Out", 6.0, "Shown", "Vantor_3", true},
                                           Moment{"StillOut", 7.45, "Shown", "Vantor_3", true},
                                           Moment{"Laughing", 7.7, "Laugh", nullptr, false},
                                           Moment{"Sunk", 8.4, "Hidden", "Transparent", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fight, EachShowAtOneOfTheFirstTwoSpotsEvery5AndAHalfSeconds) {
    Vantor* v = Villain();
    v->pos.push_back(Marker("Spot Far", {9, 0}));  // a third spot is never used
    std::vector<double> starts;
    int left = 0, right = 0;
    bool running = false;
    while (Elapsed() < 3.0 + 5.5 * 40) {
        Step();
        if (v->sequenceRunning("Cycle") && !running) {
            starts.push_back(Elapsed());
            const float x = v->transform().position().x;
            ASSERT_TRUE(x == -kSpotX || x == kSpotX) << x;
            (x < 0 ? left : right) += 1;
        }
        running = v->sequenceRunning("Cycle");
    }
    ASSERT_GE(starts.size(), 40u);
    EXPECT_NEAR(starts[0], 3.0, 2.5 * test::kFrame);
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 5.5, 1.5 * test::kFrame);
    EXPECT_GT(left, 5);
    EXPECT_GT(right, 5);
    EXPECT_EQ(Vantor::life, 3);
}

struct Landing {
    const char* name;
    double at;  // when the rabbit is dropped on him
    int lifeAfter;
};

class HitsOnlyWhileOut : public Fight, public ::testing::WithParamInterface<Landing> {};

TEST_P(HitsOnlyWhileOut, ALandingCountsOnlyOnTheSpriteFullyOut) {
    Vantor* v = Villain();
    Lopkin* hero = Rabbit({-10, 0});
    RunTo(GetParam().at);
    const float x = v->transform().position().x;
    DropOn(hero, x);
    Park(hero);
    Steps(2);
    EXPECT_EQ(Vantor::life, GetParam().lifeAfter);
    EXPECT_FALSE(Controller2D::bossDamaged);  // lowered in the frame he reacted to it
    EXPECT_FALSE(Lopkin::state.isDead);
}

INSTANTIATE_TEST_SUITE_P(Landings, HitsOnlyWhileOut,
                         ::testing::Values(Landing{"BeforeTheFight", 2.0, 3}, Landing{"Hidden", 4.0, 3},
                                           Landing{"Out", 6.0, 2}, Landing{"OutToTheEnd", 7.3, 2},
                                           Landing{"Laughing", 7.6, 3}, Landing{"Sinking", 7.95, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fight, OneHitAShowTheHurtSoundForEveryLanding) {
    Vantor* v = Villain();
    Lopkin* hero = Rabbit({-10, 0});
    RunTo(6.0);
    DropOn(hero, v->transform().position().x);
    Park(hero);
    Steps(2);
    ASSERT_EQ(Vantor::life, 2);
    EXPECT_FALSE(v->canBeDamaged);
    EXPECT_FALSE(ColliderOn(v));  // hurt, he can no longer be landed on
    // A raised flag later in the same show is no second hit, but he yelps.
    Controller2D::bossDamaged = true;
    Step();
    EXPECT_EQ(Vantor::life, 2);
    EXPECT_FALSE(Controller2D::bossDamaged);
    EXPECT_EQ(eng::audio::timesStarted("vantor-hurt"), 2);
    EXPECT_EQ(AnimState(v), "VantorDamaged");

    // Still hurt when the show ends, he stays out a second longer; hidden
    // again, the next show can be hit.
    RunTo(7.6);
    EXPECT_EQ(AnimState(v), "VantorDamaged");
    RunTo(8.6);
    EXPECT_NE(AnimState(v), "VantorDamaged");
    ASSERT_TRUE(StepUntil([&] { return Sprite(v) == "Vantor_3"; }));
    EXPECT_TRUE(v->canBeDamaged);
    DropOn(hero, v->transform().position().x);
    Park(hero);
    Step();
    EXPECT_EQ(Vantor::life, 1);
}

TEST_F(Fight, TheThirdHitBeatsHimAndStopsTheCycle) {
    Vantor* v = Villain();
    Lopkin* hero = Rabbit({-10, 0});
    RunTo(6.0);
    Vantor::life = 1;  // two shows already hit
    const eng::Vec3 at = v->transform().position();
    DropOn(hero, at.x);
    Park(hero);
    Step();
    EXPECT_EQ(Vantor::life, 0);
    EXPECT_TRUE(Vantor::isDead);
    EXPECT_FALSE(v->sequenceRunning("Cycle"));
    EXPECT_FALSE(music_);  // the music goes with him
    Steps(10);
    EXPECT_EQ(AnimState(v), "VantorDefeat");
    EXPECT_TRUE(v->anim->getBool("showing"));  // left as it was
    // He never moves on nor comes back; the death sound plays once.
    RunTo(30);
    EXPECT_EQ(AnimState(v), "VantorBeaten");
    EXPECT_TRUE(v->transform().position().exactlyEquals(at));
    EXPECT_FALSE(ColliderOn(v));
    EXPECT_EQ(eng::audio::timesStarted("vantor-defeat"), 1);
    EXPECT_EQ(eng::audio::timesStarted("vantor-hurt"), 1);
}

TEST_F(Fight, AStaleHitFromAnEarlierFightCostsHimNothing) {
    Controller2D::bossDamaged = true;
    Villain();
    RunTo(3.5);
    EXPECT_EQ(Vantor::life, 3);
    EXPECT_EQ(eng::audio::timesStarted("vantor-hurt"), 0);
}

}  // namespace
