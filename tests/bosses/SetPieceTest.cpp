// The night forest's two set pieces: the bat tree and the butler.
#include <gtest/gtest.h>

#include <vector>

#include "bosses/Butler.h"
#include "bosses/EvilTree.h"
#include "enemies/Bat1.h"
#include "heroes/Lopkin.h"
#include "tests/core/PlayFixture.h"

namespace {

using test::PlayTest;

// Puts the tree at the origin and the hero to its left, then moves only the hero by hand: his
// distance decides whether the tree wakes, and the bats in the scene are counted to see what it
// did.
class BatTree : public PlayTest {
protected:
    BatTree() {
        tree = Spawn("EvilTree", {0, 0});
        hero = Hero({-6, 0.5f});
    }
    int Bats() {
        int n = 0;
        for (auto& g : scene().objects())
            if (g->getComponent<Bat1>() && !g->destroyed()) ++n;
        return n;
    }
    bool Blinking() { return Get<eng::Animator>(tree)->getBool("blinking"); }
    // Plays `seconds` and counts the rounds of bats: frames in which the
    // number of bats went up, and by how many.
    std::vector<int> Rounds(float seconds) {
        std::vector<int> out;
        int before = Bats();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            frames(1);
            const int now = Bats();
            if (now > before) out.push_back(now - before);
            before = now;
        }
        return out;
    }
    // The hero's box edge is `gap` from the tree's root.
    void HeroAt(float gap) { hero->transform().setPosition({-gap - 0.25f, 0}); }

    eng::GameObject* tree = nullptr;
    eng::GameObject* hero = nullptr;
};

TEST_F(BatTree, WakesWithinTwoAndAHalfAndLetsThreeBatsOutOfItsCrownASecondLater) {
    // A gap of 2.6 puts the hero's middle at x = -2.85, just outside the waking range of 2.5; the
    // 2.4 below is just inside.
    HeroAt(2.6f);
    Seconds(2);
    EXPECT_FALSE(Blinking());
    EXPECT_EQ(Bats(), 0);
    EXPECT_EQ(State(tree), "Sleep");

    HeroAt(2.4f);
    frames(1);
    EXPECT_TRUE(Blinking());
    // With the frame before it this makes about 0.97 s, just short of the release; the next 0.1 s
    // passes it.
    Seconds(0.95f);
    EXPECT_EQ(Bats(), 0);
    Seconds(0.1f);
    EXPECT_EQ(Bats(), 3);
    // Out of the three knot holes, one bat each.
    for (int i = 0; i < EvilTree::kBats; ++i) {
        // The tree's first children are taken to be the holes, so putting another child in front
        // of them in the template breaks this check.
        const eng::Vec3 hole = tree->transform().child(i)->position();
        int near = 0;
        for (auto& g : scene().objects())
            if (g->getComponent<Bat1>() && eng::distance(g->transform().position(), hole) < 0.3f) ++near;
        EXPECT_EQ(near, 1) << "hole " << i;
    }
    Seconds(0.5f);
    EXPECT_FALSE(Blinking()) << "it calms down half a second after";
}

TEST_F(BatTree, RepeatsEveryFiveAndAHalfSecondsWhileTheHeroStaysNear) {
    HeroAt(1);
    const std::vector<int> rounds = Rounds(12.2f);  // bats at 1, 6.5 and 12 s
    EXPECT_EQ(rounds, (std::vector<int>{3, 3, 3}));
}

TEST_F(BatTree, CalmsDownAtOnceWhenTheHeroLeavesAndAnEarlyLeaveReleasesNone) {
    HeroAt(1);
    Seconds(0.8f);
    HeroAt(3);
    frames(1);
    EXPECT_FALSE(Blinking());
    EXPECT_FALSE(Get<EvilTree>(tree)->isCreated);
    EXPECT_EQ(Rounds(3), std::vector<int>{}) << "left before the second was up: no bats";

    // Back again: the second starts over.
    HeroAt(1);
    frames(1);
    // Had the earlier 0.8 s been kept, the bats would be out after another 0.2 s; none after 0.9 s
    // shows a fresh start.
    Seconds(0.9f);
    EXPECT_EQ(Bats(), 0);
    Seconds(0.2f);
    EXPECT_EQ(Bats(), 3);

    // Leaving after a round stops the next one.
    HeroAt(3);
    // Eight seconds is longer than the 5.5 s between rounds, so a round still pending would show
    // up.
    EXPECT_EQ(Rounds(8), std::vector<int>{});
    EXPECT_EQ(State(tree), "Sleep");
}

// --- the butler ---------------------------------------------------------------

class Butlers : public PlayTest {
protected:
    // Wires the first butler to his spot, the blackout and his successor by hand. The rabbit's
    // dead flag is static, so it is cleared here and again in the destructor.
    Butlers() {
        Lopkin::state.isDead = false;
        spot = Marker("Spot", {-3, 0});
        blackOut = Marker("BlackOut", {0, 0});
        second = Spawn("Butler2", {-12, 0});
        butler = Place<Butler>("Butler", {0, 0}, [&](Butler& b) {
            b.pos0 = spot;
            b.blackOut = blackOut;
            b.butler = second;
            b.butler1 = true;
        });
        hero = Hero({7, 0});
    }
    ~Butlers() override { Lopkin::state.isDead = false; }
    float X() const { return butler->transform().position().x; }
    bool Running() { return Get<eng::Animator>(butler->gameObject())->getBool("running"); }

    eng::GameObject *spot, *blackOut, *second, *hero;
    Butler* butler;
};

TEST_F(Butlers, RunsToHisSpotOnceTheHeroIsNearStandsInTheDarkThenRunsOffAndHandsOver) {
    EXPECT_FALSE(second->activeSelf()) << "the second butler waits hidden";
    Seconds(1);
    EXPECT_FLOAT_EQ(X(), 0) << "the hero is beyond 5";
    EXPECT_FALSE(blackOut->activeSelf());

    // The hero's middle is still beyond 5; his half width of 0.25 brings the edge to 4.85, so the
    // range is measured to the box.
    hero->transform().setPosition({5.1f, 0});  // box edge within 5
    frames(1);
    EXPECT_TRUE(butler->playerFound);
    EXPECT_FLOAT_EQ(X(), 0) << "he sets off the frame after";
    hero->transform().setPosition({30, 0});  // and goes on when the hero leaves
    frames(12);
    EXPECT_NEAR(X(), -Butler::kRunSpeed * 12 * test::kFrame, 1e-4f);
    EXPECT_TRUE(Running());

    // 3 units at 2.5: on the spot after 1.2 s, in the dark for 1.5 s.
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(X(), -3);
    EXPECT_TRUE(blackOut->activeSelf());
    EXPECT_FALSE(Running());
    EXPECT_EQ(State(butler->gameObject()), "Blow");
    // He has been under way for 1.3 s and arrived at 1.2 s, so this step takes the dark to about
    // 1.4 s, and the 0.4 s after it runs past the end at 1.5 s.
    Seconds(1.3f);
    EXPECT_FLOAT_EQ(X(), -3);
    EXPECT_TRUE(blackOut->activeSelf());
    EXPECT_FALSE(second->activeSelf());

    Seconds(0.4f);
    EXPECT_LT(X(), -3) << "off to the left";
    EXPECT_FALSE(blackOut->activeSelf());
    EXPECT_TRUE(Running());
    EXPECT_TRUE(second->activeSelf()) << "the second butler comes out";
    const float x = X();
    frames(30);
    EXPECT_NEAR(X(), x - Butler::kRunSpeed * 0.5f, 1e-3f);

    // He has been running off for about 0.8 s here, so the two waits reach 2.8 s and 3.2 s, either
    // side of his removal. The raw pointer would dangle after it, hence the Ref.
    eng::Ref<Butler> ref = butler;
    Seconds(2);
    EXPECT_TRUE(ref);
    Seconds(0.4f);
    EXPECT_FALSE(ref) << "gone 3 s after he ran off";
}

TEST_F(Butlers, WhileTheRabbitIsDeadTheLightsStayOnAndHeWaitsOnTheSpot) {
    hero->transform().setPosition({3, 0});
    // Death holds him between arrival and blackout: he reaches the spot after 1.2 s as usual, but
    // neither the dark nor the sequence that leads on begins until the flag drops.
    Lopkin::state.isDead = true;
    Seconds(4);
    EXPECT_FLOAT_EQ(X(), -3);
    EXPECT_FALSE(blackOut->activeSelf());
    EXPECT_TRUE(Running());
    EXPECT_FALSE(butler->sequenceRunning("Continue"));
    EXPECT_FALSE(second->activeSelf());

    Lopkin::state.isDead = false;
    frames(1);
    EXPECT_TRUE(blackOut->activeSelf());
    // The full 1.5 s of dark starts only once the rabbit is alive again, so after 1.6 s he has
    // just set off.
    Seconds(1.6f);
    EXPECT_LT(X(), -3);
}

}  // namespace
