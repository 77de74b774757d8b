// Keys, the locked door that five of them open, the key scene and the
// reset of the stored count.
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "level/Key.h"
#include "level/KeyDemo.h"
#include "level/KeyDoor.h"
#include "level/KeyResetter.h"
#include "tests/core/PlayFixture.h"
#include "tests/flow/FlowFixture.h"

namespace {

using test::PlayTest;

class Keys : public PlayTest {};

TEST_F(Keys, TakingAKeyCountsItOnceAndHidesIt) {
    eng::GameObject* key = Spawn("Key", {0, 0});
    eng::GameObject* hero = Hero({-3, 0}, "Controller2D");
    Controller2D::keyNo = 2;
    hero->transform().setPosition({0, 0});
    frames(2);
    EXPECT_EQ(Controller2D::keyNo, 3);
    EXPECT_FALSE(Get<eng::SpriteRenderer>(key)->enabled());
    EXPECT_FALSE(Get<eng::BoxCollider2D>(key)->enabled());
    EXPECT_TRUE(Get<eng::AudioSource>(key)->isPlaying());
    // Away and back again: it is taken already.
    hero->transform().setPosition({-3, 0});
    frames(2);
    hero->transform().setPosition({0, 0});
    frames(2);
    EXPECT_EQ(Controller2D::keyNo, 3);
    EXPECT_TRUE(key->activeSelf()) << "the key stays in the scene";
}

struct DoorCase {
    int keys;
    bool open;
};

class KeyDoors : public Keys, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(KeyDoors, OpenAtExactlyFiveKeys) {
    eng::GameObject* door = Spawn("LockedDoor", {0, 0});
    eng::GameObject* g = scene().createObject("KeyDoor");
    g->addComponent<KeyDoor>()->door = door;
    scene().activate(g);
    EXPECT_FALSE(door->activeSelf());
    Controller2D::keyNo = GetParam().keys;
    frames(2);
    EXPECT_EQ(door->activeSelf(), GetParam().open);
    // Open it stays, whatever the count does next.
    Controller2D::keyNo = 6;
    frames(2);
    EXPECT_EQ(door->activeSelf(), GetParam().open);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyDoors,
                         ::testing::Values(DoorCase{0, false}, DoorCase{4, false}, DoorCase{5, true},
                                           DoorCase{6, false}),
                         [](const auto& info) { return std::to_string(info.param.keys) + "Keys"; });

// --- the key scene ----------------------------------------------------------------

class KeyScene : public PlayTest {
protected:
    KeyScene() {
        Block("Ground", -30, 30, 0);
        eng::GameObject* cam = Marker("Main Camera", {6, 4});
        cam->addComponent<eng::Camera>();
        hero = Hero({0, 0.4f});
        door = Marker("Door", {3, 0});
        demo = Place<KeyDemo>("KeyCeremony", {1, 0}, [&](KeyDemo& d) { d.bossKey = door; });
    }
    std::vector<eng::GameObject*> SmallKeys() {
        std::vector<eng::GameObject*> out;
        for (auto& g : scene().objects())
            if (g->name() == "KeyThrown" && !g->destroyed()) out.push_back(g.get());
        return out;
    }
    eng::GameObject* hero;
    eng::GameObject* door;
    KeyDemo* demo;
};

TEST_F(KeyScene, ThrowsFiveKeysThenTheBigKeyBurstsIntoWhatItHeld) {
    eng::Ref<eng::GameObject> bigKey = demo->bigKey;
    eng::GameObject* message = demo->canvas.get();
    ASSERT_TRUE(bigKey);
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(bigKey->activeSelf());
    EXPECT_FALSE(message->activeSelf());
    EXPECT_FALSE(door->activeSelf());

    // Nothing for two seconds, then a key every half second, out of the hero.
    Seconds(1.95f);
    EXPECT_EQ(demo->keyCount, 0);
    std::vector<double> thrownAt;
    int seen = 0;
    double lastGoneAt = -1, bigKeyAt = -1, burstAt = -1;
    for (int i = 0; i < 12 * 60; ++i) {
        frames(1);
        if (demo->keyCount > seen) {
            seen = demo->keyCount;
            thrownAt.push_back(Now());
            eng::GameObject* thrown = demo->obj.get();
            ASSERT_NE(thrown, nullptr);
            EXPECT_NEAR(thrown->transform().position().x, hero->transform().position().x, 0.2f);
        }
        if (seen == 5 && !demo->obj && lastGoneAt < 0) lastGoneAt = Now();
        if (bigKey && bigKey->activeSelf() && bigKeyAt < 0) bigKeyAt = Now();
        if (door->activeSelf() && burstAt < 0) burstAt = Now();
    }
    ASSERT_EQ(thrownAt.size(), 5u) << "exactly five, though the hero stands still";
    EXPECT_EQ(demo->keyCount, 5);
    EXPECT_NEAR(thrownAt[0], 2.0, 0.02);
    // Half a second apart, and the frame after the wait ends.
    for (size_t i = 1; i < thrownAt.size(); ++i) EXPECT_NEAR(thrownAt[i] - thrownAt[i - 1], 0.5 + 1 / 60.0, 0.01) << i;
    EXPECT_TRUE(SmallKeys().empty()) << "each lands and goes a second later";

    // The big key waits for the last small one to be gone.
    ASSERT_GT(lastGoneAt, thrownAt.back());
    EXPECT_NEAR(bigKeyAt, lastGoneAt, 0.05);
    EXPECT_NEAR(burstAt, bigKeyAt + 2.5, 0.05);
    EXPECT_TRUE(message->activeSelf());
    EXPECT_FALSE(bigKey) << "gone after its burst";
}

TEST_F(KeyScene, TheThrownKeysLandOnTheGroundAndTheWallsFollowTheScreenEdges) {
    Seconds(2.1f);
    eng::Ref<eng::GameObject> first = demo->obj;
    ASSERT_TRUE(first);
    EXPECT_EQ(Get<eng::SpriteRenderer>(first.get())->sprite.name, "key-throw-air");
    bool landed = false;
    for (int i = 0; i < 180 && first && !landed; ++i) {
        frames(1);
        landed = first && Get<eng::SpriteRenderer>(first.get())->sprite.name == "key-throw-ground";
    }
    ASSERT_TRUE(landed);
    EXPECT_GT(first->transform().position().x, hero->transform().position().x + 1) << "thrown forwards";
    EXPECT_EQ(Get<eng::Rigidbody2D>(first.get())->constraints(), eng::Constraints::FreezeAll);

    const eng::Bounds view = eng::Camera::main()->view().worldRect();
    EXPECT_FLOAT_EQ(demo->leftCol->transform().position().x, view.min.x);
    EXPECT_FLOAT_EQ(demo->rightCol->transform().position().x, view.max.x);
}

// The scene plays inside a level (the secret door's), so its walls, which
// follow the picture, must leave the level's own things where they lie: a
// heart the right wall passes over as the view moves on stays put.
TEST_F(KeyScene, TheWallsHoldOnlyTheThrownKeys) {
    eng::GameObject* cam = Named("Main Camera");
    const float edge = eng::Camera::main()->view().worldRect().max.x;
    eng::GameObject* heart = Spawn("Heart", {edge + 1, 0.6f});
    Seconds(1);  // on the ground
    const eng::Vec3 lying = heart->transform().position();
    ASSERT_NEAR(demo->rightCol->transform().position().x, edge, 0.01f);
    // The view moves on by three, a little each frame, as it follows a hero.
    for (int i = 0; i < 120; ++i) {
        cam->transform().setPosition(cam->transform().position() + eng::Vec3(0.025f, 0, 0));
        frames(1);
    }
    ASSERT_GT(demo->rightCol->transform().position().x, lying.x + 1) << "the wall went past it";
    EXPECT_NEAR(heart->transform().position().x, lying.x, 0.01f) << "not pushed on (it bobs up and down of itself)";
}

// --- the stored count ----------------------------------------------------------------

class KeyReset : public test::FlowTest {};

TEST_F(KeyReset, ClearsOnlyTheStoredKeysWhenItsSceneStarts) {
    writeRecord({4, 4, 2, 1, 0, 12, 2, 700});
    builders["4-3"] = [](eng::Scene& s) {
        playerManager(s);
        obj(s, "Reset")->addComponent<KeyResetter>();
    };
    Controller2D::keyNo = 4;
    engine.loadSceneNow("4-3");
    frames(1);
    EXPECT_EQ(record(), (test::Values{0, 4, 2, 1, 0, 12, 2, 700}));
    EXPECT_EQ(Controller2D::keyNo, 4) << "the running count is not its business";
}

}  // namespace
