// The punches of the final fight: one every 6 s from one side while the
// fight runs, each sliding in, shooting, holding and pulling back, all gone
// once the villain is beaten; and the walls that keep the screen's edges.
#include "engine/render/Camera.h"
#include "tests/bosses/FinalFightFixture.h"

namespace {

using Punches = test::FinalFightTest;

constexpr float kLeftEdge = -8, kRightEdge = 8, kPunchHeight = 0.45f;

class PunchSides : public Punches {
protected:
    PunchSides() {
        Vantor::life = Vantor::kLives;  // a punch goes at once while his life is 0
        Ground(-12, 12);
        Marker("posLeft", {kLeftEdge, kPunchHeight});
        Marker("posRight", {kRightEdge, kPunchHeight});
    }
    // Every punch in the scene, with the time it was first seen.
    struct Seen {
        eng::Ref<eng::GameObject> root;
        double at;
        bool fromLeft;
    };
    void Watch(std::vector<Seen>& seen) {
        for (auto& g : scene().objects()) {
            if (g->destroyed() || (g->name() != "PunchLeft" && g->name() != "PunchRight")) continue;
            bool known = false;
            for (auto& s : seen) known = known || s.root == g.get();
            if (!known) seen.push_back({g.get(), Elapsed(), g->name() == "PunchLeft"});
        }
    }
    int Out() {
        int n = 0;
        for (auto& g : scene().objects())
            if (!g->destroyed() && (g->name() == "PunchLeft" || g->name() == "PunchRight")) ++n;
        return n;
    }
};

TEST_F(PunchSides, OneEverySixSecondsFromTheSideItsTemplateNames) {
    Place<PunchController>("PunchController", {0, 0});
    Steps(30);
    EXPECT_EQ(Out(), 0);  // nothing before the fight begins
    Vantor::canStart = true;
    const double begun = Elapsed();
    std::vector<Seen> seen;
    int most = 0;
    while (Elapsed() < begun + 6 * 8) {
        Step();
        Watch(seen);
        most = std::max(most, Out());
    }
    ASSERT_EQ(seen.size(), 8u);
    int fromLeft = 0;
    EXPECT_NEAR(seen[0].at, begun, 1.5 * test::kFrame);  // the first as soon as the fight begins
    for (size_t i = 0; i < seen.size(); ++i) {
        if (i > 0) {
            EXPECT_NEAR(seen[i].at - seen[i - 1].at, 6.0, 1.5 * test::kFrame) << i;
        }
        if (seen[i].fromLeft) ++fromLeft;
    }
    EXPECT_EQ(most, 1);  // each is gone before the next comes
    EXPECT_GT(fromLeft, 0);
    EXPECT_LT(fromLeft, 8);
}

TEST_F(PunchSides, EachRootStandsOnItsOwnSide) {
    for (const char* name : {"PunchLeft", "PunchRight"}) {
        eng::GameObject* root = eng::instantiate(eng::Prefab{name}, {0, 0});
        ASSERT_NE(root, nullptr);
        const bool fromLeft = std::string(name) == "PunchLeft";
        EXPECT_TRUE(root->transform().position().exactlyEquals({fromLeft ? kLeftEdge : kRightEdge, kPunchHeight, 0}))
            << name;
        auto* punch = root->getComponentInChildren<Punch>();
        ASSERT_NE(punch, nullptr);
        EXPECT_EQ(punch->right, fromLeft);
        EXPECT_EQ(punch->speed, 0);
    }
}

struct PunchCase {
    const char* name;
    const char* prefab;
    float sign;  // +1: it punches towards larger x
};

class PunchPath : public PunchSides, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(PunchPath, SlidesInShootsHoldsPullsBackAndGoes) {
    const float sign = GetParam().sign;
    eng::Ref<eng::GameObject> root = eng::instantiate(eng::Prefab{GetParam().prefab}, {0, 0});
    Punch* p = root->getComponentInChildren<Punch>();
    eng::Ref<eng::GameObject> fist = p->gameObject();
    auto x = [&] { return fist ? fist->transform().position().x : NAN; };
    const float start = p->startPos->transform().position().x, mid = p->midPos->transform().position().x;
    EXPECT_EQ(x(), start);
    EXPECT_GT((mid - start) * sign, 0);

    // Sliding in at 2 a second, stopping on its mark.
    RunTo(0.3);
    EXPECT_NEAR((x() - start) * sign, 2 * 0.3, 0.05);
    RunTo(0.95);
    EXPECT_EQ(x(), mid);
    EXPECT_FALSE(p->moveMid);
    // Shooting at 15 a second for 0.1 to 0.26 s.
    RunTo(1.05);
    EXPECT_TRUE(p->launch);
    EXPECT_GE((x() - mid) * sign, 0.5);  // a quarter of a unit a frame
    RunTo(1.4);
    EXPECT_FALSE(p->launch);
    const float reach = (x() - mid) * sign;
    EXPECT_GE(reach, 15 * 0.1f - 0.3f);
    EXPECT_LE(reach, 15 * 0.26f + 0.3f);
    // Holding with the blow.
    RunTo(2.9);
    EXPECT_EQ((x() - mid) * sign, reach);
    EXPECT_TRUE(fist->getComponent<eng::Animator>()->getBool("punching"));
    EXPECT_EQ(eng::audio::timesStarted("punch"), 1);
    // Pulling back at 5 a second, and gone with its root a second later.
    RunTo(3.7);
    EXPECT_TRUE(p->reset);
    EXPECT_LT((x() - mid) * sign, reach - 1);
    RunTo(4.5);
    EXPECT_FALSE(root);
    EXPECT_FALSE(fist);
}

INSTANTIATE_TEST_SUITE_P(Sides, PunchPath,
                         ::testing::Values(PunchCase{"FromTheLeft", "PunchLeft", 1},
                                           PunchCase{"FromTheRight", "PunchRight", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PunchSides, TheFistKillsTheHeroInItsWay) {
    Lopkin* hero = Rabbit({kLeftEdge + 1.8f, 0});
    eng::instantiate(eng::Prefab{"PunchLeft"}, {0, 0});
    ASSERT_TRUE(StepUntil([] { return Lopkin::state.isDead; }, 3));
    EXPECT_GT(Elapsed(), 0.9);  // when it shoots, not while it slides in
    (void)hero;
}

TEST_F(PunchSides, EveryPunchGoesWhenHeIsBeatenAndNoMoreCome) {
    Vantor::life = 1;
    Vantor::canStart = true;
    Place<PunchController>("PunchController", {0, 0});
    eng::instantiate(eng::Prefab{"PunchRight"}, {0, 0});
    RunTo(2.0);
    ASSERT_EQ(Out(), 2);
    Vantor::life = 0;
    Vantor::isDead = true;
    Step();
    EXPECT_EQ(Out(), 0);
    RunTo(20);
    EXPECT_EQ(Out(), 0);
}

// --- the walls -----------------------------------------------------------------------

struct Screen {
    const char* name;
    int w, h;
};

class Walls : public Punches, public ::testing::WithParamInterface<Screen> {
protected:
    ~Walls() override { eng::viewport() = eng::Viewport{}; }
};

TEST_P(Walls, StandOnTheScreensEdgesAndHoldTheHeroIn) {
    eng::viewport() = eng::fitViewport(GetParam().w, GetParam().h);
    eng::GameObject* cam = scene().createObject("Main Camera");
    cam->transform().setPosition({12, 4.5f, -10});
    cam->addComponent<eng::Camera>()->orthographicSize = 4.5f;
    scene().activate(cam);
    Ground(-20, 40);
    VantorCollder* walls = Place<VantorCollder>("VantorWalls", {12, 0.45f});
    Step();
    const eng::Bounds view = eng::Camera::main()->view().worldRect();
    for (auto [wall, x] : {std::pair{walls->leftCol, view.min.x}, {walls->enemyLeftCol, view.min.x},
                           {walls->rightCol, view.max.x}, {walls->enemyRightCol, view.max.x}}) {
        ASSERT_TRUE(wall);
        EXPECT_FLOAT_EQ(wall->transform().position().x, x) << wall->name();
        EXPECT_FLOAT_EQ(wall->transform().position().y, 0.45f) << wall->name();
    }
    // The punches come in from the edges.
    EXPECT_FLOAT_EQ(eng::find("posLeft")->transform().position().x, view.min.x);
    EXPECT_FLOAT_EQ(eng::find("posRight")->transform().position().x, view.max.x);

    // Walking left for ever, the rabbit stays in the picture.
    Lopkin* hero = Rabbit({view.min.x + 2, 0});
    Press(eng::Key::Left);
    Steps(240);
    const eng::Bounds box = hero->gameObject()->getComponent<eng::BoxCollider2D>()->bounds();
    EXPECT_GE(box.min.x, view.min.x - 0.02f);
    EXPECT_LT(box.min.x, view.min.x + 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Screens, Walls,
                         ::testing::Values(Screen{"FourByThree", 1024, 768}, Screen{"SixteenByNine", 1280, 720},
                                           Screen{"TwentyOneByNine", 2520, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
