// The gorilla's monkeys: their run, their speed cap and lifetime, the kill
// count, and the clear at eight kills, also when two die in one frame.
#include "enemies/Monkey.h"
#include "tests/core/PlayFixture.h"

namespace {

class Monkeys : public test::PlayTest {
protected:
    // The kill count is static and outlives each scene, so it is cleared on both sides of a test:
    // before, against counts left behind by others, and after, for whatever runs next in the
    // process.
    Monkeys() { Monkey::killCount = 0; }
    ~Monkeys() override { Monkey::killCount = 0; }
    eng::GameObject* Drop(float x, float y = 0.3f) { return Spawn("Monkey", {x, y, 0}); }
    static float Vx(eng::GameObject* g) { return Get<eng::Rigidbody2D>(g)->velocity().x; }
};

TEST_F(Monkeys, ItDropsInAndRunsLeftAtOneUnitASecond) {
    Block("Ground", -30, 30);
    eng::GameObject* m = Drop(0, 2);
    Seconds(0.3f);
    EXPECT_EQ(State(m), "Fall");
    Seconds(1);
    EXPECT_TRUE(Get<Monkey>(m)->grounded);
    EXPECT_EQ(State(m), "Run");
    const float x = m->transform().position().x;
    Seconds(1);
    EXPECT_NEAR(x - m->transform().position().x, Monkey::kMaxLeftSpeed, 0.05f);
    EXPECT_EQ(Get<eng::AudioSource>(m)->playCount(), 1);  // its chatter as it came
}

struct SpeedCase {
    const char* name;
    float given, kept;
};

class MonkeySpeed : public Monkeys, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(MonkeySpeed, OnlyItsLeftwardSpeedIsCapped) {
    eng::GameObject* m = Drop(0, 20);  // in the air, no friction
    auto* rb = Get<eng::Rigidbody2D>(m);
    // The monkey's constant push is removed, so that the frame run below shows only what the cap
    // does to the given speed.
    rb->setConstantForce({0, 0});
    rb->setVelocity({GetParam().given, 0});
    frames(1);
    EXPECT_NEAR(Vx(m), GetParam().kept, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, MonkeySpeed,
                         ::testing::Values(SpeedCase{"FastLeft", -5, -1}, SpeedCase{"SlowLeft", -0.5f, -0.5f},
                                           SpeedCase{"FastRight", 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Monkeys, ItIsGoneFiveSecondsAfterItCame) {
    Block("Ground", -30, 30);
    // A Ref turns false once its object is destroyed, so it can still be asked after the monkey is
    // gone; a raw pointer would dangle.
    eng::Ref<eng::GameObject> m = Drop(0);
    Seconds(4.9f);
    EXPECT_TRUE(m);
    Seconds(0.2f);
    EXPECT_FALSE(m);
}

TEST_F(Monkeys, EachDeathCountsOnceHoweverLongItLasts) {
    Block("Ground", -30, 30);
    eng::GameObject* m = Drop(0);
    frames(2);
    Defeat(m);
    Seconds(1);
    EXPECT_EQ(State(m), "EnemyDeath");
    EXPECT_EQ(Monkey::killCount, 1);
    EXPECT_EQ(Get<eng::AudioSource>(m)->playCount(), 2);  // the chatter, then the squeal
}

// The totals are 8, 9 and 8. With 7 + 2 both deaths can be counted before the total is looked at,
// so a check for exactly 8 could miss it; the clear has to hold for eight or more.
struct ClearCase {
    const char* name;
    int before;  // kills already counted
    int together;  // monkeys killed in the same frame
};

class EightKills : public Monkeys, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(EightKills, EveryMonkeyGoesAFifthOfASecondAfterTheEighthKill) {
    Block("Ground", -30, 30);
    Monkey::killCount = GetParam().before;
    std::vector<eng::GameObject*> dying;
    for (int i = 0; i < GetParam().together; ++i) dying.push_back(Drop(-4.0f + i));
    eng::Ref<eng::GameObject> a = Drop(5), b = Drop(8);
    frames(3);
    // All the defeats are given before the next frame runs, so the deaths are taken in together.
    for (eng::GameObject* m : dying) Defeat(m);
    frames(2);
    EXPECT_EQ(Monkey::killCount, GetParam().before + GetParam().together);
    // Alive at 0.2 s and gone by 0.35 s brackets the delay. All of this lies far inside the
    // five-second lifetime, so old age can't be what removes them.
    Seconds(0.2f);
    EXPECT_TRUE(a);
    Seconds(0.15f);
    EXPECT_FALSE(a) << "alive after kill number " << Monkey::killCount;
    EXPECT_FALSE(b);
    // One dropped later goes as well.
    eng::Ref<eng::GameObject> late = Drop(0);
    Seconds(0.35f);
    EXPECT_FALSE(late);
}

INSTANTIATE_TEST_SUITE_P(Counts, EightKills,
                         ::testing::Values(ClearCase{"TheEighth", 7, 1}, ClearCase{"TwoInOneFrameOverTheEighth", 7, 2},
                                           ClearCase{"TwoInOneFrameOntoTheEighth", 6, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Monkeys, BeforeTheEighthKillTheyLiveOn) {
    Block("Ground", -30, 30);
    Monkey::killCount = 6;
    eng::Ref<eng::GameObject> m = Drop(0), alive = Drop(6);
    frames(2);
    Defeat(m.get());
    // 6 + 1 = 7, one short. A second is well past the clear's delay and well inside the
    // five-second lifetime, so survival shows that no clear began.
    Seconds(1);
    EXPECT_EQ(Monkey::killCount, 7);
    EXPECT_TRUE(alive);
}

}  // namespace
