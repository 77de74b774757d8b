// The gorilla on a small arena of four ledges: his opening, his cycle of
// roars and leaps, the monkeys and the camera shake of each landing, the
// ledges that fall as monkeys die (two at once too), and his end.
#include <set>

#include "bosses/Harambe.h"
#include "enemies/Monkey.h"
#include "heroes/Lopkin.h"
#include "tests/core/PlayFixture.h"

namespace {

using eng::Vec3;

constexpr float kLedgeTop = 0.51f;  // above a ledge's position
const Vec3 kSpots[] = {{-6, 4, 0}, {6, 4, 0}, {-3, 6, 0}};
const Vec3 kLedges[] = {{-6, 3, 0}, {0, 0, 0}, {6, 0, 0}, {-6, 0, 0}};  // his is number 1

// Builds the whole arena in its constructor. The tests then drive it mostly through
// Monkey::killCount, which they set by hand to stand for kills, and look at how the gorilla and
// the ledges answer in the frames after.
class Gorilla : public test::PlayTest {
protected:
    Gorilla() {
        Monkey::killCount = 5;  // from an earlier fight: he starts it again
        cam = Marker("Main Camera", {0, 5, -10});
        music = Marker("SoundManager", {0, 0, 0});
        key = Marker("Key", {0, 3, 0});
        for (int i = 0; i < 4; ++i) {
            ledges.push_back(Spawn(i == 1 ? "ArenaLedge" : "ArenaLedgeSmall", kLedges[i]));
            if (i == 1) ledges.back()->setTag("Platform");
        }
        // He gets the ledges in the same order as the fixture keeps them, so index i in Falls()
        // and in the expected strings is his platform i.
        std::vector<eng::Ref<eng::GameObject>> spots, platforms(ledges.begin(), ledges.end());
        for (const Vec3& s : kSpots) spots.push_back(Marker("Spot", s));
        gorilla = Place<Harambe>("Harambe", {0, kLedgeTop + 1.1f + 0.02f, 0}, [&](Harambe& h) {
            h.monkeyPos = spots;
            h.platform = platforms;
            h.key = key;
        });
    }
    // The count is static and outlives the scene, so it goes back to zero for whichever test runs
    // next.
    ~Gorilla() override { Monkey::killCount = 0; }

    // Steps first and checks after, so a frame passes even if the condition already holds, and the
    // caller sees the state right after the frame that made it true. The limit is cut to whole
    // frames, and a condition unmet by then gives false.
    template <class F>
    bool RunUntil(F&& done, float limit) {
        for (int i = 0; i < static_cast<int>(limit / test::kFrame); ++i) {
            frames(1);
            if (done()) return true;
        }
        return false;
    }
    float CamY() const { return cam->transform().position().y; }
    float Vy() const { return Get<eng::Rigidbody2D>(gorilla->gameObject())->velocity().y; }
    // A ledge counts as fallen once its body is no longer kinematic and its animator is enabled;
    // either alone is not enough.
    bool Fallen(int i) const {
        return !Get<eng::Rigidbody2D>(ledges[static_cast<size_t>(i)])->isKinematic() &&
               Get<eng::Animator>(ledges[static_cast<size_t>(i)])->enabled();
    }
    std::string Falls() const {
        std::string out;
        for (int i = 0; i < 4; ++i) out += Fallen(i) ? '1' : '0';
        return out;
    }
    int Sounds() const { return Get<eng::AudioSource>(gorilla->gameObject())->playCount(); }

    eng::GameObject *cam = nullptr, *music = nullptr, *key = nullptr;
    std::vector<eng::GameObject*> ledges;
    Harambe* gorilla = nullptr;
};

TEST_F(Gorilla, HeWaitsTwoAndAHalfSecondsAndHisFirstLandingBringsNoMonkey) {
    EXPECT_EQ(Monkey::killCount, 0);
    EXPECT_FALSE(key->activeSelf());
    EXPECT_EQ(gorilla->cam.get(), cam);  // found by its name
    EXPECT_FLOAT_EQ(gorilla->camPosY, 5);
    Seconds(1);
    EXPECT_TRUE(gorilla->grounded);
    EXPECT_EQ(CountNamed("Monkey"), 0);
    EXPECT_FALSE(gorilla->cyclePlayed);
    EXPECT_EQ(State(gorilla->gameObject()), "Idle");
    // The camera is held at its height all along.
    cam->transform().setPosition({3, 7, -10});
    // One frame puts the height back to 5 but leaves x at 3, so only the camera's y is held.
    frames(1);
    EXPECT_FLOAT_EQ(CamY(), 5);
    EXPECT_FLOAT_EQ(cam->transform().position().x, 3);
    ASSERT_TRUE(RunUntil([&] { return gorilla->canStart; }, 2));
    EXPECT_NEAR(Now(), Harambe::kStartDelay, 2 * test::kFrame);
    frames(1);
    EXPECT_TRUE(gorilla->cyclePlayed);
}

TEST_F(Gorilla, EachCycleRoarsThenLeapsTwiceAndEveryLandingShakesAndDropsAMonkey) {
    ASSERT_TRUE(RunUntil([&] { return gorilla->cyclePlayed; }, 3));
    const double cycleStart = Now();
    ASSERT_TRUE(RunUntil([&] { return State(gorilla->gameObject()) == "Roar"; }, 1));
    EXPECT_NEAR(Now() - cycleStart, 0.5, 0.05);
    EXPECT_GE(Sounds(), 1);  // the roar

    for (int leap = 1; leap <= 2; ++leap) {
        // An upward speed above 2 marks the take-off. The count is still leap - 1 then, since the
        // monkey comes with the landing.
        ASSERT_TRUE(RunUntil([&] { return Vy() > 2; }, 3)) << "leap " << leap;
        EXPECT_EQ(CountNamed("Monkey"), leap - 1);
        ASSERT_TRUE(RunUntil([&] { return gorilla->camShake; }, 3)) << "landing " << leap;
        frames(1);
        EXPECT_EQ(CountNamed("Monkey"), leap);
        EXPECT_EQ(State(gorilla->gameObject()), "Land");
        // The camera swings about its height, no further than 0.05, for 1.5 s.
        float low = CamY(), high = CamY();
        // The clock starts a frame after the landing was noticed, which the tolerance of 0.05 s,
        // three frames, covers.
        const double shakeFrom = Now();
        ASSERT_TRUE(RunUntil([&] {
            low = std::min(low, CamY());
            high = std::max(high, CamY());
            return !gorilla->camShake;
        }, 2));
        EXPECT_NEAR(Now() - shakeFrom, Harambe::kShakeTime, 0.05);
        // The extremes must be reached as well as respected: a weaker shake fails here just as a
        // stronger one does.
        EXPECT_NEAR(high, 5 + Harambe::kShakeHeight, 1e-4f);
        EXPECT_NEAR(low, 5 - Harambe::kShakeHeight, 1e-4f);
        frames(1);
        EXPECT_FLOAT_EQ(CamY(), 5);  // back at once
    }
    // The rest: no leap until the cycle is over, then a new one.
    ASSERT_TRUE(RunUntil([&] { return !gorilla->cyclePlayed; }, 6));
    EXPECT_NEAR(Now() - cycleStart, 9.9, 0.1);
    frames(2);
    EXPECT_TRUE(gorilla->cyclePlayed);
}

TEST_F(Gorilla, MonkeysComeFromTheThreeSpotsOnly) {
    std::set<int> used;
    ASSERT_TRUE(RunUntil([&] { return gorilla->cyclePlayed; }, 3));
    for (int landing = 0; landing < 12; ++landing) {
        ASSERT_TRUE(RunUntil([&] { return gorilla->camShake; }, 11));
        // The loop keeps the last match, which is the newest monkey only as long as the scene
        // lists objects in the order of their creation.
        eng::GameObject* newest = nullptr;
        for (auto& g : scene().objects())
            if (g->name() == "Monkey" && !g->destroyed()) newest = g.get();
        ASSERT_NE(newest, nullptr);
        int spot = -1;
        // The closest two spots are about 3.6 apart, so a radius of 0.2 can match one at most.
        for (int i = 0; i < 3; ++i)
            if (eng::distance(newest->transform().position(), kSpots[i]) < 0.2f) spot = i;
        EXPECT_GE(spot, 0) << "a monkey away from every spot";
        used.insert(spot);
        // Without this wait the next pass would take the same shake for a new landing.
        ASSERT_TRUE(RunUntil([&] { return !gorilla->camShake; }, 2));
    }
    EXPECT_EQ(used, (std::set<int>{0, 1, 2}));
}

struct FallCase {
    const char* name;
    int before, after;  // the count over one frame
    const char* fallen;  // platforms 0 to 3
};

class PlatformFalls : public Gorilla, public ::testing::WithParamInterface<FallCase> {};

TEST_P(PlatformFalls, EveryCountReachedBringsItsPlatformDown) {
    frames(2);
    // Going from zero to the first count may itself cross several limits: with before = 5,
    // platforms 3 and 2 are due already, then after = 6 adds platform 0, giving "1011".
    Monkey::killCount = GetParam().before;
    frames(1);
    Monkey::killCount = GetParam().after;
    frames(2);
    EXPECT_EQ(Falls(), GetParam().fallen);
    Seconds(0.6f);
    for (int i = 0; i < 4; ++i) {
        const std::string sprite = Get<eng::SpriteRenderer>(ledges[static_cast<size_t>(i)])->sprite.name;
        if (GetParam().fallen[i] == '1')
            EXPECT_NE(sprite.find("crack-3"), std::string::npos) << "platform " << i << " crumbles";
        else
            EXPECT_FLOAT_EQ(ledges[static_cast<size_t>(i)]->transform().position().y, kLedges[i].y);
    }
}

// Platforms fall at 2, 4, 6 and 8 kills in the order 3, 2, 0, 1. The InAFrame cases step over one
// of those counts, as 1 to 3 skips 2, so comparing the count for equality would miss the fall.
INSTANTIATE_TEST_SUITE_P(
    Counts, PlatformFalls,
    ::testing::Values(FallCase{"One", 0, 1, "0000"}, FallCase{"Two", 1, 2, "0001"}, FallCase{"Four", 3, 4, "0011"},
                      FallCase{"Six", 5, 6, "1011"}, FallCase{"Eight", 7, 8, "1111"},
                      FallCase{"OneToThreeInAFrame", 1, 3, "0001"}, FallCase{"FiveToSevenInAFrame", 5, 7, "1011"},
                      FallCase{"SevenToNineInAFrame", 7, 9, "1111"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gorilla, TwoMonkeysStompedInOneFrameStillBringTheirPlatformDown) {
    // Half a second is well inside his opening wait, so no landing adds monkeys of its own.
    Seconds(0.5f);
    Monkey::killCount = 1;
    eng::GameObject* a = Spawn("Monkey", {-6, 1, 0});
    eng::GameObject* b = Spawn("Monkey", {6, 1, 0});
    frames(2);
    Defeat(a);
    Defeat(b);
    frames(3);
    EXPECT_EQ(Monkey::killCount, 3);
    EXPECT_EQ(Falls(), "0001");
}

TEST_F(Gorilla, AtEightKillsHeDiesOnceTheMusicStopsAndTheKeyShowsFiveSecondsLater) {
    ASSERT_TRUE(RunUntil([&] { return gorilla->cyclePlayed; }, 3));
    // By now the roar at 0.5 s has already sounded, so it is not mistaken for the groan counted
    // below.
    Seconds(0.8f);
    const int before = Sounds();
    // A Ref turns empty when its object is destroyed, where the raw pointer would dangle.
    eng::Ref<eng::GameObject> musicRef = music;
    Monkey::killCount = 7;
    frames(1);
    Monkey::killCount = 9;  // the last two in one frame
    frames(2);
    EXPECT_FALSE(musicRef);
    EXPECT_FALSE(gorilla->canJump);
    EXPECT_FALSE(gorilla->sequenceRunning("Cycle"));
    EXPECT_EQ(State(gorilla->gameObject()), "Death");
    EXPECT_EQ(Sounds(), before + 1);  // the death groan
    EXPECT_TRUE(Fallen(1));
    frames(2);
    EXPECT_GT(Vy(), 0) << "a last leap";

    // About 4.87 s after the kills the key is still hidden, and at about 5.17 s it shows, which
    // brackets the five seconds.
    Seconds(4.8f);
    EXPECT_FALSE(key->activeSelf());
    const int beforeKey = Sounds();
    Seconds(0.3f);
    EXPECT_TRUE(key->activeSelf());
    EXPECT_EQ(Sounds(), beforeKey + 1);  // the key's sound
    // Long enough for the last leap to come down: that landing must not leave the camera shaking
    // or bring him out of his death state.
    Seconds(5);
    EXPECT_EQ(State(gorilla->gameObject()), "Death");
    EXPECT_FALSE(gorilla->camShake);
    EXPECT_FLOAT_EQ(CamY(), 5);
}

TEST_F(Gorilla, LandingOnHimHurtsNothingAndLeavesNoBossHitBehind) {
    Controller2D::bossDamaged = true;  // raised in another fight and never lowered
    frames(1);
    EXPECT_FALSE(Controller2D::bossDamaged);
    Controller2D::bossDamaged = true;  // as a hero's landing on him raises it
    frames(1);
    EXPECT_FALSE(Controller2D::bossDamaged);
    EXPECT_TRUE(gorilla->canJump);
    EXPECT_EQ(State(gorilla->gameObject()), "Idle");
    // Raised in the fight's very last frame: his end with the scene lowers it.
    Controller2D::bossDamaged = true;
    // Replacing the scene ends the old objects, so from here the fixture's raw pointers are stale
    // and only the static flag is read.
    engine.setScene(std::make_unique<eng::Scene>("Next"));
    EXPECT_FALSE(Controller2D::bossDamaged);
}

}  // namespace
