// The captain's fight on a small arena built in code: his opening, his
// ledges, the three hits with their barrels, and his end.
#include <string>
#include <vector>

#include "bosses/TheCaptain.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/Engine.h"
#include "level/Barrel.h"
#include "tests/core/PlayFixture.h"

namespace {

using test::PlayTest;

class Captain : public PlayTest {
protected:
    // The long ledge 5 at the bottom and ledges 0 to 4 above it; the hover
    // point high in the middle and the two barrel drop points.
    Captain() {
        const float xs[] = {-5, -2.5f, 5, 0, 2.5f};
        const float ys[] = {2, 3.2f, 2, 4.4f, 3.2f};
        for (int n = 0; n < 5; ++n) ledges.push_back(Ledge(n, xs[n], ys[n], 2.5f, "Ground"));
        ledges.push_back(Ledge(5, 0, 0, 14, "Platform"));
        air = Marker("AirPos", {0, 7});
        left = Marker("PosL", {-5, 8});
        right = Marker("PosR", {5, 8});
        music = Marker("SoundManager", {0, 0});
        key = Marker("BossKey", {0, 1});
        captain = Place<TheCaptain>("TheCaptain", {0, 0.9f}, [&](TheCaptain& c) {
            c.platform.assign(ledges.begin(), ledges.end());
            c.airPos = air;
            c.posL = left;
            c.posR = right;
            c.soundManager = music;
            c.key = key;
        });
    }
    eng::GameObject* Ledge(int n, float x, float top, float width, const std::string& layer) {
        eng::GameObject* g = Block("Platform", x - width / 2, x + width / 2, top, 0.32f);
        g->setName("ground" + std::to_string(n));
        g->setLayer(eng::layers::fromName(layer));
        return g;
    }
    eng::BoxCollider2D* Box() { return Get<eng::BoxCollider2D>(captain->gameObject()); }
    eng::Vec3 At() { return captain->transform().position(); }
    int Barrels() { return CountNamed("Barrel") + CountNamed("BarrelRollingLeft"); }
    // What the hero's landing on him does.
    void Stomp() { Controller2D::bossDamaged = true; }
    // Frames until the condition holds, at most `limit` seconds.
    bool Until(const std::function<bool()>& done, float limit) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    std::vector<eng::GameObject*> ledges;
    eng::GameObject *air, *left, *right, *music, *key;
    TheCaptain* captain;
};

TEST_F(Captain, WaitsThreeSecondsBlinkingUntouchableAndStill) {
    EXPECT_FALSE(key->activeSelf());
    auto* sprite = Get<eng::SpriteRenderer>(captain->gameObject());
    bool shown = sprite->enabled();
    int flips = 0;
    for (int i = 0; i < 170; ++i) {
        frames(1);
        if (sprite->enabled() != shown) ++flips;
        shown = sprite->enabled();
        ASSERT_FALSE(Box()->enabled());
        ASSERT_TRUE(captain->rb->isKinematic());
        ASSERT_FALSE(Get<eng::Animator>(captain->gameObject())->enabled());
    }
    EXPECT_GE(flips, 160) << "one frame shown, one hidden";
    EXPECT_FLOAT_EQ(At().y, 0.9f);
    Seconds(0.2f);
    EXPECT_TRUE(captain->canStart);
    EXPECT_TRUE(Box()->enabled());
    EXPECT_FALSE(captain->rb->isKinematic());
    EXPECT_TRUE(sprite->enabled());
}

TEST_F(Captain, LandsOnTheLongLedgeWalksItAndJumpsWithinTwoSeconds) {
    Seconds(3.1f);
    ASSERT_TRUE(Until([&] { return captain->grounded; }, 1));
    EXPECT_TRUE(captain->onPlatform[5]);
    EXPECT_EQ(std::count(captain->onPlatform.begin(), captain->onPlatform.end(), true), 1);
    // He walks left first, facing left at +1.
    const float x = At().x;
    frames(10);
    EXPECT_LT(At().x, x);
    EXPECT_FLOAT_EQ(captain->transform().localScale().x, 1);
    EXPECT_EQ(State(captain->gameObject()), "Walk");
    // A high jump comes 1 or 2 s after the landing.
    ASSERT_TRUE(Until([&] { return !captain->grounded; }, 2.1f));
    frames(3);
    EXPECT_GT(captain->rb->velocity().y, 3);
    EXPECT_EQ(State(captain->gameObject()), "Jump");
    EXPECT_TRUE(std::none_of(captain->onPlatform.begin(), captain->onPlatform.end(), [](bool b) { return b; }));
}

TEST_F(Captain, LedgesBelowHisFeetAreOneWayAndTheLongOneNever) {
    Seconds(3.1f);
    ASSERT_TRUE(Until([&] { return captain->grounded; }, 1));
    for (int n = 0; n < 5; ++n) EXPECT_TRUE(Get<eng::BoxCollider2D>(ledges[static_cast<size_t>(n)])->isTrigger()) << n;
    EXPECT_FALSE(Get<eng::BoxCollider2D>(ledges[5])->isTrigger());
    // Lifted above ledge 0, it is solid for him.
    captain->rb->setKinematic(true);
    captain->transform().setPosition({-5, 2 + 0.85f + 0.1f});
    frames(1);
    EXPECT_FALSE(Get<eng::BoxCollider2D>(ledges[0])->isTrigger());
    EXPECT_TRUE(Get<eng::BoxCollider2D>(ledges[3])->isTrigger());
}

TEST_F(Captain, ThreeHitsTwoBarrelsThenHeIsBeatenAndTheKeyShows) {
    Seconds(3.1f);
    ASSERT_TRUE(Until([&] { return captain->grounded; }, 1));

    for (int hit = 1; hit <= 2; ++hit) {
        SCOPED_TRACE("hit " + std::to_string(hit));
        Stomp();
        frames(1);
        EXPECT_EQ(captain->life, 3 - hit);
        EXPECT_FALSE(Box()->enabled());
        EXPECT_EQ(captain->rb->constraints(), eng::Constraints::FreezeAll);
        EXPECT_TRUE(Get<eng::AudioSource>(captain->gameObject())->isPlaying());
        // Still for a second, then up to the hover point at 5 a second.
        const eng::Vec3 hitAt = At();
        Seconds(0.95f);
        EXPECT_TRUE(eng::approxEqual(At(), hitAt));
        EXPECT_EQ(State(captain->gameObject()), "Dizzy");
        ASSERT_TRUE(Until([&] { return eng::approxEqual(At(), air->transform().position()); }, 3));
        frames(1);
        EXPECT_EQ(Barrels(), hit) << "one barrel for this visit";
        eng::GameObject* barrel = Named(hit == 1 ? "Barrel" : "BarrelRollingLeft");
        ASSERT_NE(barrel, nullptr);
        EXPECT_EQ(Get<Barrel>(barrel)->right, hit == 2);
        Seconds(2.8f);
        EXPECT_EQ(Barrels(), hit) << "however long he waits there";
        EXPECT_TRUE(Controller2D::bossDamaged);
        Seconds(0.3f);
        EXPECT_FALSE(Controller2D::bossDamaged) << "lowered 3 s after he reached the hover point";
        EXPECT_TRUE(Box()->enabled());
        EXPECT_EQ(captain->rb->constraints(), eng::Constraints::FreezeRotation);
        ASSERT_TRUE(Until([&] { return captain->grounded; }, 3)) << "he falls back into the fight";
    }

    // The third hit: no barrel, no hover; the music stops and he goes.
    eng::Ref<eng::GameObject> musicRef = music;
    Stomp();
    frames(1);
    EXPECT_EQ(captain->life, 0);
    const eng::Vec3 hitAt = At();
    frames(1);
    EXPECT_TRUE(captain->isDead);
    EXPECT_FALSE(musicRef) << "the music is removed";
    EXPECT_EQ(State(captain->gameObject()), "Death");
    Seconds(1.9f);
    EXPECT_TRUE(eng::approxEqual(At(), hitAt));
    Seconds(0.2f);
    frames(2);
    EXPECT_GT(captain->rb->velocity().y, 3) << "he leaps";
    Seconds(3.0f);
    EXPECT_FALSE(key->activeSelf());
    EXPECT_TRUE(Controller2D::bossDamaged) << "up until the key shows";
    Seconds(0.4f);
    EXPECT_TRUE(key->activeSelf());
    EXPECT_FALSE(Controller2D::bossDamaged);
    EXPECT_LT(At().y, -5) << "out of the arena, through every ledge";
    EXPECT_EQ(Barrels(), 2);
}

TEST_F(Captain, AHitDuringTheOpeningWaitsForTheFight) {
    // The hero cannot reach him then, but a raised flag is still his to count.
    Seconds(1);
    Stomp();
    Seconds(1);
    EXPECT_EQ(captain->life, 3);
    EXPECT_FALSE(captain->canStart);
}

// His jumps, in whole-number pushes from his seeded draws: every landing on
// a named ledge starts the sequence of its table, and his push has the
// range of that table.
struct JumpCase {
    int ledge;
    bool facingLeft;
    int xMin, xMax;  // horizontal push, both included
    int yMin, yMax;
};

class CaptainJumps : public Captain, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(CaptainJumps, PushWithinTheirTable) {
    const JumpCase& c = GetParam();
    Seconds(3.1f);
    ASSERT_TRUE(Until([&] { return captain->grounded; }, 1));
    // Stand him on ledge N, facing as the case says, and watch his first push.
    eng::BoxCollider2D* ledge = Get<eng::BoxCollider2D>(ledges[static_cast<size_t>(c.ledge)]);
    captain->transform().setPosition({ledge->bounds().center().x, ledge->bounds().max.y + 0.85f + 0.02f, 0});
    captain->rb->setVelocity({0, 0});
    ASSERT_TRUE(Until([&] { return captain->onPlatform[static_cast<size_t>(c.ledge)]; }, 1));
    captain->left = c.facingLeft;
    captain->speed = 0;  // he stays put and keeps his facing
    const float dt = eng::Time::kFixedDeltaTime;
    ASSERT_TRUE(Until([&] { return captain->rb->velocity().y > 1; }, 2.2f));
    const eng::Vec2 v = captain->rb->velocity();
    const float g = 9.81f * dt;
    EXPECT_GE(v.x, c.xMin * dt - 0.05f);
    EXPECT_LE(v.x, c.xMax * dt + 0.05f);
    EXPECT_GE(v.y + g, c.yMin * dt - 0.05f);
    EXPECT_LE(v.y + g, c.yMax * dt + 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Table, CaptainJumps,
                         ::testing::Values(JumpCase{0, true, 50, 99, 200, 299},     // always to the right
                                           JumpCase{2, false, -99, -50, 200, 299},  // always to the left
                                           JumpCase{1, true, -99, -75, 200, 299},
                                           JumpCase{3, false, 75, 99, 200, 299},
                                           JumpCase{5, true, -99, -75, 350, 350}),
                         [](const auto& info) { return "Ledge" + std::to_string(info.param.ledge); });

}  // namespace
