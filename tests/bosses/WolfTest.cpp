// The wolf's fight on a small arena: the column's sweep and glide, the
// hiding, the drop, the charge, the next wave, the hits and his end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "bosses/Wolf.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/core/PlayFixture.h"

namespace {

using test::PlayTest;

// Builds the arena and plays the wolf's wave: the column sweeps while he is frozen, glides to the
// middle while he hides, then he drops and charges. The tests tell the phases apart by his public
// flags and the column's position.
class WolfFight : public PlayTest {
protected:
    static constexpr float kColumnHeight = 8;

    WolfFight() { Build(-5.5f); }


    // The arena, with the hero standing at heroX.
    void Build(float heroX) {
        // A new scene each time lets a test build the arena again with the hero elsewhere. The raw
        // pointers below are all set anew; spots is appended to, so it must be emptied or the old
        // scene's markers would stay in it.
        engine.setScene(std::make_unique<eng::Scene>("Test"));
        spots.clear();
        Block("Ground", -6, 6);  // the arena floor, top at 0, open at both ends
        column = Marker("Column", {5, kColumnHeight});  // the sweep starts at the right end
        left = Marker("Left", {-5, kColumnHeight});
        mid = Marker("Mid", {0, kColumnHeight});
        right = Marker("Right", {5, kColumnHeight});
        for (float x : {-4.0f, -2.0f, 2.0f, 4.0f}) spots.push_back(Marker("Spot", {x, 2}));
        key = Marker("Key", {0, 1});
        music = Marker("Music", {0, 0});
        hero = Hero({heroX, 6});  // only his side matters: up out of the way
        wolf = Place<Wolf>("Wolf", {-5, 3}, [&](Wolf& w) {
            w.column = column;
            w.columnLeft = left;
            w.columnMid = mid;
            w.columnRight = right;
            for (auto* s : spots) w.pos.push_back(s);
            w.key = key;
            w.soundManager = music;
        });
    }

    // Plays until `done` holds, at most `seconds`; false if it never did.
    bool Until(const std::function<bool()>& done, float seconds = 20) {
        // Counts at 60 frames a second, so the default 20 s is 1200 steps. The condition is
        // checked before each step and once more after the last.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    eng::Vec3 At() const { return wolf->transform().position(); }
    float ColumnX() const { return column->transform().position().x; }
    // A finished sweep alone is not enough: columnMove stays false after the column has arrived
    // too, while he drops and charges.
    bool Gliding() const { return !wolf->columnMove && !wolf->columnAtMid(); }
    // Plays the first wave up to the wolf's landing.
    void ToTheLanding() {
        // Both conditions are needed, since the sweep also carries the column across the middle. A
        // failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(Until([&] { return wolf->columnAtMid() && !wolf->columnMove; }));
        ASSERT_TRUE(Until([&] { return wolf->grounded; }, 3));
    }

    eng::GameObject *column, *left, *mid, *right, *key, *music, *hero;
    std::vector<eng::GameObject*> spots;
    Wolf* wolf;
};

TEST_F(WolfFight, TheColumnSweepsAtSixForThreeToFiveSecondsThenGlidesSlowingToTheMiddle) {
    EXPECT_FALSE(key->activeSelf()) << "the key waits for his end";
    const eng::Vec3 start = At();
    std::vector<float> xs{ColumnX()};
    int sweepFrames = 0;
    // The cap of 400 frames is about 6.7 s, longer than the longest sweep of 5 s, so a column that
    // never stops fails the length check instead of hanging the test.
    while (wolf->columnMove && sweepFrames < 400) {
        frames(1);
        ++sweepFrames;
        xs.push_back(ColumnX());
        EXPECT_TRUE(eng::approxEqual(At(), start)) << "frozen where he is while the column sweeps";
        EXPECT_EQ(wolf->rb->constraints(), eng::Constraints::FreezeAll);
    }
    const float sweep = static_cast<float>(sweepFrames) / 60;
    EXPECT_TRUE(std::fabs(sweep - 3) < 0.05f || std::fabs(sweep - 4) < 0.05f || std::fabs(sweep - 5) < 0.05f) << sweep;
    // Left first, at 6 a second, turning at each end.
    EXPECT_NEAR(xs[1] - xs[0], -Wolf::kSweepSpeed * test::kFrame, 1e-4f);
    bool reachedLeft = false, turned = false;
    // Even the shortest sweep must turn: 3 s at 6 a second is 18 units, 10 from the right end to
    // the left and 8 back, to x = 3. A move to the right counts as the turn only once the left end
    // was reached.
    for (size_t i = 1; i + 1 < xs.size(); ++i) {
        EXPECT_LE(std::fabs(xs[i + 1] - xs[i]), Wolf::kSweepSpeed * test::kFrame + 1e-4f);
        reachedLeft = reachedLeft || std::fabs(xs[i] + 5) < 1e-4f;
        turned = turned || (reachedLeft && xs[i + 1] > xs[i]);
    }
    EXPECT_TRUE(turned) << "back from the left end";

    // The glide: each step no longer than the last, never below 2 a second,
    // and it ends on the middle.
    float last = 1e9f;
    int glideFrames = 0;
    while (!wolf->columnAtMid() && glideFrames < 600) {
        const float x = ColumnX();
        frames(1);
        ++glideFrames;
        const float step = std::fabs(ColumnX() - x);
        // The step that reaches the middle may be cut short to end exactly there, so the lower
        // limit is not asked of it.
        if (!wolf->columnAtMid()) {
            EXPECT_LE(step, last + 1e-4f);
            EXPECT_GE(step, Wolf::kGlideSlowest * test::kFrame - 0.002f);
        }
        last = step;
    }
    EXPECT_TRUE(wolf->columnAtMid());
    EXPECT_GT(glideFrames, 1);
}

TEST_F(WolfFight, WhileTheColumnGlidesHeHidesAtTheFourSpotsAnotherEveryFrame) {
    ASSERT_TRUE(Until([&] { return Gliding(); }));
    std::set<int> seen;
    int frames_ = 0;
    while (Gliding()) {
        frames(1);
        // The frame that ends the glide is left out, since by then he no longer has to be at a
        // spot.
        if (!Gliding()) break;
        ++frames_;
        int at = -1;
        for (int i = 0; i < 4; ++i)
            if (eng::approxEqual(At(), spots[static_cast<size_t>(i)]->transform().position())) at = i;
        EXPECT_GE(at, 0) << "at a spot";
        seen.insert(at);
        EXPECT_EQ(wolf->rb->constraints(), eng::Constraints::FreezeAll) << "held in the air";
        EXPECT_TRUE(wolf->canReset);
    }
    EXPECT_GT(frames_, 10);
    // The set keeps each index once, so four entries mean that he used all four spots. A frame
    // spent elsewhere would add -1, but the check above has failed by then.
    EXPECT_EQ(seen.size(), 4u);
}

// The hero stands at -5.5 or 5.5, outside the spots at -4 to 4, so his side is the same whichever
// spot the wolf drops from.
struct ChargeCase {
    float heroX;
    bool runLeft;
};

TEST_F(WolfFight, HeDropsStraightDownAndChargesAtFiveTowardsTheHerosSide) {
    for (const ChargeCase c : {ChargeCase{-5.5f, true}, ChargeCase{5.5f, false}}) {
        SCOPED_TRACE(c.heroX);
        Build(c.heroX);
        ASSERT_TRUE(Until([&] { return wolf->columnAtMid() && !wolf->columnMove; }));
        const eng::Vec3 top = At();
        int fallFrames = 0;
        while (!wolf->grounded && fallFrames < 120) {
            frames(1);
            ++fallFrames;
            if (!wolf->grounded) {
                EXPECT_FLOAT_EQ(At().x, top.x) << "straight down";
            }
        }
        ASSERT_TRUE(wolf->grounded);
        EXPECT_LT(At().y, top.y - 1.5f);
        EXPECT_EQ(wolf->runLeft, c.runLeft);

        const float y = At().y;
        // Twenty frames at 5 a second are about 1.7 units. Even from the spot at 4, running right,
        // he gets to about 5.7 and is still on the floor, which ends at 6.
        for (int i = 0; i < 20; ++i) {
            const float x = At().x;
            frames(1);
            EXPECT_NEAR(At().x - x, (c.runLeft ? -1 : 1) * Wolf::kRunSpeed * test::kFrame, 1e-4f) << i;
            EXPECT_NEAR(At().y, y, 1e-4f);
        }
        EXPECT_EQ(wolf->transform().localScale().x, c.runLeft ? 1 : -1) << "his art faces left";
        EXPECT_EQ(State(wolf->gameObject()), "Run");
    }
}

TEST_F(WolfFight, AHeroRightAboveHimAllTheFallLeavesHisSideAsItWas) {
    // Right above him from the glide on, wherever he hides.
    ASSERT_TRUE(Until([&] { return !wolf->columnMove; }));
    // The hero is moved before each frame to the wolf's last x. While the wolf changes spots that
    // is a frame late, but in the straight fall the two x are equal, so neither side is chosen and
    // runLeft keeps its value.
    while (!wolf->grounded && Now() < 30) {
        hero->transform().setPosition({At().x, 12});
        frames(1);
    }
    EXPECT_FALSE(wolf->runLeft) << "towards larger x, as in the first wave";
    const float x = At().x;
    frames(5);
    EXPECT_GT(At().x, x);
}

TEST_F(WolfFight, RunningOffTheArenaHeFallsAndTheNextWaveStartsOnceBelowMinusFive) {
    ToTheLanding();
    // Four seconds are enough: the longest run, from the spot at 4 to the left end at -6, is 10
    // units, or 2 s at his speed.
    ASSERT_TRUE(Until([&] { return !wolf->grounded; }, 4)) << "off the end of the floor";
    EXPECT_FALSE(wolf->columnMove);
    // Stomped on the way down: the wave logic does not mind.
    Controller2D::bossDamaged = true;
    // Checked 0.2 above the limit first, to show that leaving the floor does not start the wave;
    // the depth does. The single frame after he passes it lets him act on it.
    ASSERT_TRUE(Until([&] { return At().y < Wolf::kWaveDepth + 0.2f; }, 4));
    EXPECT_FALSE(wolf->columnMove);
    ASSERT_TRUE(Until([&] { return At().y < Wolf::kWaveDepth; }, 1));
    frames(1);
    EXPECT_TRUE(wolf->columnMove) << "a new wave";
    EXPECT_TRUE(wolf->columnMoveLeft);
    EXPECT_FALSE(wolf->canReset);
    EXPECT_TRUE(wolf->stopColumn) << "its sweep is timed";
    EXPECT_EQ(wolf->rb->constraints(), eng::Constraints::FreezeAll) << "held down there while it sweeps";
    // The column stands at the middle from the last wave, so a smaller x after one frame shows the
    // new sweep going left from there.
    const float x = ColumnX();
    frames(1);
    EXPECT_LT(ColumnX(), x);
}

TEST_F(WolfFight, EachHitStopsHimASecondAndCountsOnceThreeBeatHim) {
    ToTheLanding();
    frames(5);
    auto* box = Get<eng::BoxCollider2D>(wolf->gameObject());
    auto* audio = Get<eng::AudioSource>(wolf->gameObject());
    eng::GameObject* feet = wolf->feet.get();
    ASSERT_NE(feet, nullptr);
    // These references turn false once their objects are destroyed, which the raw pointers cannot
    // show.
    eng::Ref<eng::GameObject> feetRef = feet, musicRef = music;

    for (int hit = 1; hit <= 3; ++hit) {
        SCOPED_TRACE(hit);
        const int sounds = audio->playCount();
        Controller2D::bossDamaged = true;
        frames(1);
        EXPECT_EQ(wolf->life, Wolf::kLives - hit);
        EXPECT_EQ(audio->playCount(), sounds + 1) << "the hurt sound, once";
        // The third hit takes another course: he does not recover, so the checks on the stop and
        // on his speed coming back apply to the first two only.
        if (hit == 3) break;
        EXPECT_EQ(wolf->speed, 0);
        EXPECT_FALSE(box->enabled());
        EXPECT_EQ(State(wolf->gameObject()), "Hit");
        const eng::Vec3 at = At();
        // The two waits lie either side of the second he is stopped: at 0.95 s the flag is still
        // up and must not cost another life, at 1.05 s he has lowered it.
        Seconds(0.95f);
        EXPECT_TRUE(Controller2D::bossDamaged);
        EXPECT_EQ(wolf->life, Wolf::kLives - hit) << "one hit for as long as the flag stays up";
        EXPECT_TRUE(eng::approxEqual(At(), at)) << "he stands still";
        Seconds(0.1f);
        EXPECT_FALSE(Controller2D::bossDamaged) << "lowered a second after the hit";
        EXPECT_EQ(wolf->speed, Wolf::kRunSpeed);
        EXPECT_TRUE(box->enabled());
        EXPECT_TRUE(wolf->canDamaged);
    }

    EXPECT_TRUE(wolf->isDead);
    frames(1);
    EXPECT_FALSE(musicRef) << "the music goes";
    EXPECT_FALSE(feetRef) << "his feet go, so he falls through";
    EXPECT_EQ(wolf->rb->constraints(), eng::Constraints::None);
    EXPECT_EQ(State(wolf->gameObject()), "Death");
    const float y = At().y;
    frames(10);
    EXPECT_GT(At().y, y) << "his leap";
    EXPECT_FALSE(key->activeSelf());
    const int sounds = audio->playCount();
    // Eleven frames have passed since the hit, about 0.18 s. This wait brings it to 4.88 s, just
    // short of the key's 5 s, and the next to 5.08 s, just past it.
    Seconds(4.7f);
    EXPECT_FALSE(key->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(key->activeSelf()) << "the key 5 s after his end";
    EXPECT_EQ(audio->playCount(), sounds + 1);
    EXPECT_LT(At().y, y - 3) << "fallen through the floor";
    EXPECT_EQ(State(wolf->gameObject()), "Death");
}

}  // namespace
