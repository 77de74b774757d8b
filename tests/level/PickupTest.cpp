// Carrots and hearts, taken by a hero who touches them.
#include <limits>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "level/Carrot.h"
#include "level/Heart.h"
#include "tests/core/PlayFixture.h"

namespace {

using test::PlayTest;

class Pickups : public PlayTest {};

TEST_F(Pickups, TheThirtiethCarrotTurnsIntoALife) {
    // With the collision controller in the game, it turns 30 carrots into a
    // life; without it the counters alone are checked.
    const bool controller = eng::registry().find("Controller2D") != nullptr;
    std::vector<eng::GameObject*> carrots;
    for (int i = 0; i < 30; ++i) carrots.push_back(Spawn("Carrot", {2.0f * i, 0}));
    eng::GameObject* hero = Hero({-3, 0}, "Controller2D");

    int framesAtThirty = 0;
    for (int i = 0; i < 30; ++i) {
        hero->transform().setPosition(carrots[i]->transform().position());
        for (int f = 0; f < 3; ++f) {
            frames(1);
            if (Controller2D::carrotCount == 30) ++framesAtThirty;
        }
        if (i < 29) {
            EXPECT_EQ(Controller2D::carrotCount, i + 1);
            EXPECT_EQ(Controller2D::lifeCount, kStartLives);
        }
    }
    frames(2);
    EXPECT_EQ(Controller2D::score, 300);
    if (controller) {
        EXPECT_LE(framesAtThirty, 1);
        EXPECT_EQ(Controller2D::carrotCount, 0);
        EXPECT_EQ(Controller2D::lifeCount, kStartLives + 1);
    } else {
        EXPECT_EQ(Controller2D::carrotCount, 30);
    }
}

TEST_F(Pickups, ACarrotHidesAndKeepsItsSound) {
    eng::GameObject* carrot = Spawn("Carrot", {0, 0});
    eng::GameObject* other = Hero({-3, 0});
    other->setTag("Untagged");  // only the hero takes carrots
    other->transform().setPosition({0, 0});
    frames(3);
    EXPECT_EQ(Controller2D::carrotCount, 0);
    EXPECT_TRUE(Get<eng::SpriteRenderer>(carrot)->enabled());

    eng::GameObject* hero = Hero({0, 0});
    frames(3);
    EXPECT_EQ(Controller2D::carrotCount, 1);
    EXPECT_EQ(Controller2D::score, Carrot::kCarrotScore);
    EXPECT_FALSE(Get<eng::SpriteRenderer>(carrot)->enabled());
    EXPECT_FALSE(Get<eng::BoxCollider2D>(carrot)->enabled());
    auto* audio = Get<eng::AudioSource>(carrot);
    EXPECT_EQ(audio->playCount(), 1);
    EXPECT_TRUE(audio->isPlaying());

    // Still there, still sounding; walking over it again takes nothing.
    hero->transform().setPosition({-3, 0});
    frames(3);
    hero->transform().setPosition({0, 0});
    frames(3);
    EXPECT_TRUE(carrot->activeInHierarchy());
    EXPECT_FALSE(carrot->destroyed());
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_EQ(Controller2D::carrotCount, 1);
    EXPECT_EQ(audio->playCount(), 1);
}

// A save file may hold any 32-bit counters; a pickup stops at the limit.
TEST_F(Pickups, CountersStopAtTheirLimits) {
    constexpr int kMax = std::numeric_limits<int>::max();
    Controller2D::score = kMax - 3;
    Controller2D::carrotCount = kMax;
    Controller2D::lifeCount = kMax;
    Spawn("Carrot", {0, 0});
    Hero({0, 0});
    frames(3);
    EXPECT_EQ(Controller2D::score, kMax);
    EXPECT_EQ(Controller2D::lifeCount, kMax);  // the carrots made a life, and there is no room for it
    if (eng::registry().find("Controller2D") == nullptr) {
        EXPECT_EQ(Controller2D::carrotCount, kMax);
    }

    Block("Ground", 3, 9, 0);
    Hero({6, 0.6f});
    Spawn("Heart", {6, 0.22f});
    Seconds(1.2f);
    EXPECT_EQ(Controller2D::lifeCount, kMax);
}

TEST_F(Pickups, AHeartCannotBeTakenInItsFirstSecond) {
    Block("Ground", -3, 3, 0);
    Hero({0, 0.6f});
    eng::GameObject* heart = Spawn("Heart", {0, 0.22f});
    auto* box = Get<eng::BoxCollider2D>(heart);
    EXPECT_FALSE(box->enabled());
    EXPECT_FLOAT_EQ(Get<eng::Rigidbody2D>(heart)->gravityScale(), Heart::kGravity);

    Seconds(0.95f);
    EXPECT_FALSE(box->enabled());
    EXPECT_EQ(Controller2D::lifeCount, kStartLives);

    // The collider comes on under the hero: the contact begins, once.
    Seconds(0.1f);
    EXPECT_EQ(Controller2D::lifeCount, kStartLives + 1);
    EXPECT_FALSE(box->enabled());
    EXPECT_FALSE(Get<eng::SpriteRenderer>(heart)->enabled());
    EXPECT_EQ(Get<eng::AudioSource>(heart)->playCount(), 1);
    Seconds(1);
    EXPECT_EQ(Controller2D::lifeCount, kStartLives + 1);
    EXPECT_FALSE(heart->destroyed());
}

TEST_F(Pickups, AHeartHopsInCyclesAndCannotBePushedSideways) {
    eng::GameObject* g = Spawn("Heart", {0, 0});
    auto* heart = Get<Heart>(g);
    auto* rb = Get<eng::Rigidbody2D>(g);

    // The cycle: 0.3 s at rest, 0.5 s rising at 2, and again.
    struct Sample {
        float at;
        float ySpeed;
    };
    const Sample samples[] = {{0.2f, 0}, {0.4f, 2}, {0.75f, 2}, {0.9f, 0}, {1.25f, 2}, {1.55f, 2}, {1.7f, 0}, {1.9f, 0}};
    std::vector<float> heights;
    float now = 0;
    for (const Sample& s : samples) {
        Seconds(s.at - now);
        now = s.at;
        EXPECT_FLOAT_EQ(heart->ySpeed, s.ySpeed) << "at " << s.at;
        if (s.ySpeed > 0)
            EXPECT_FLOAT_EQ(rb->velocity().y, s.ySpeed) << "at " << s.at;
        else
            EXPECT_LE(rb->velocity().y, 0) << "at " << s.at;  // falling under gravity
        heights.push_back(g->transform().position().y);
    }
    EXPECT_GT(heights[5], heights[4]);  // it rises while it hops
    EXPECT_LT(heights[7], heights[6]);  // and sinks under gravity at rest

    rb->setVelocity({3, 0});
    frames(1);
    EXPECT_FLOAT_EQ(rb->velocity().x, 0);
    EXPECT_FLOAT_EQ(g->transform().position().x, 0);
}

// Its feet stand on the ground, so its hops stay where it was put instead of
// drifting up out of reach.
TEST_F(Pickups, AHeartOnTheGroundHopsInPlace) {
    Block("Ground", -3, 3, 0);
    Hero({-2.5f, 0.5f});  // a hero near by does not shove it
    eng::GameObject* g = Spawn("Heart", {0, 0.22f});
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 600; ++i) {
        frames(1);
        float y = g->transform().position().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    EXPECT_GT(lowest, 0.1f);
    EXPECT_LT(highest, 1.2f);
    EXPECT_GT(highest - lowest, 0.3f);  // it does hop
}

}  // namespace
