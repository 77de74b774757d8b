// The switch ball: its half-second delay, what collecting it changes on the
// save holder, the pop, and the switch the spawner makes of it.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/heroes/SpawnerFixture.h"

namespace {

using test::MakeRecord;

// Runs hand-built switch balls through whole frames and checks the ball's collider, the static
// canTransform flag, the saved record and the pop animation. MakeBall and Toucher place
// overlapping kinematic bodies; once the ball's box turns on, a physics step can report the touch.
// Collecting raises canTransform: with just a SaveManager, or nothing, beside the ball it is still
// up after the frame, while a PlayerManager clears it within that same frame. That difference
// decides how a test waits for the collection. The animator text gives Pop two pictures at 10 a
// second, the second being the empty one.
const char* kBallAnimator = R"({
  "parameters": [{"name": "pop", "type": "trigger"}],
  "states": [{"name": "Glow", "frames": ["ball-glow"]},
             {"name": "Pop", "frames": ["ball-burst", "Transparent"], "frameRate": 10, "loop": false}],
  "transitions": [{"from": "Glow", "to": "Pop", "conditions": [{"parameter": "pop"}]}]
})";

class Ball : public test::SpawnerTest {
protected:
    // Registers the controller before the test body runs, because MakeBall refers to it by name
    // alone.
    Ball() { eng::addAnimatorController("BallTest", eng::AnimatorController::parse(kBallAnimator, "BallTest")); }

    // Adds and sets up the components before activating the object, so the ball comes to life with
    // its collider, animator, sound and clip in place.
    TransformBall* MakeBall(eng::Vec3 at) {
        eng::GameObject* g = scene().createObject("TransformBall");
        g->transform().setPosition(at);
        auto* body = g->addComponent<eng::Rigidbody2D>();
        body->setBodyType(eng::BodyType::Kinematic);
        auto* box = g->addComponent<eng::BoxCollider2D>();
        box->setSize({0.5f, 0.5f});
        box->setIsTrigger(true);
        g->addComponent<eng::SpriteRenderer>();
        g->addComponent<eng::Animator>()->controller = "BallTest";
        auto* audio = g->addComponent<eng::AudioSource>();
        // Keeps the play count at zero until the ball itself plays something, so a count of 1
        // later stands for the collecting sound.
        audio->playOnAwake = false;
        auto* ball = g->addComponent<TransformBall>();
        ball->transformClip = {"switch"};
        scene().activate(g);
        return ball;
    }
    // Something that touches the ball: a kinematic body with a box.
    eng::GameObject* Toucher(const std::string& tag, eng::Vec3 at) {
        eng::GameObject* g = scene().createObject(tag == "Player" ? "Lopkin" : "Thing");
        g->setTag(tag);
        g->transform().setPosition(at);
        auto* body = g->addComponent<eng::Rigidbody2D>();
        // Kinematic, so gravity does not pull it off the ball while the half second runs out.
        body->setBodyType(eng::BodyType::Kinematic);
        body->setUseFullKinematicContacts(true);
        g->addComponent<eng::BoxCollider2D>()->setSize({0.5f, 0.8f});
        scene().activate(g);
        return g;
    }
    static eng::BoxCollider2D* Box(TransformBall* b) { return b->gameObject()->getComponent<eng::BoxCollider2D>(); }
    // Frames until the ball is collected; the scaled time of that frame, or
    // -1 when it is not collected within two seconds.
    double FramesUntilCollected() {
        // Usable only without a running PlayerManager: the flag is read after the frame, and a
        // spawner would already have cleared it, so the loop would run out and return -1. 120
        // frames at 60 Hz are four times the ball's delay.
        for (int i = 0; i < 120; ++i) {
            frames(1);
            if (TransformBall::canTransform) return eng::Time::time();
        }
        return -1;
    }
};

// The hero overlaps the ball from the start (centres 0.1 apart, boxes 0.5 wide), so the delay
// alone holds the collection back.
TEST_F(Ball, CannotBeCollectedInItsFirstHalfSecond) {
    const double created = eng::Time::time();
    TransformBall* ball = MakeBall({0, 0, 0});
    Toucher("Player", {0.1f, 0, 0});
    double enabledAt = -1;
    // The box is checked before each frame and the flag after it, which also covers the frame that
    // turns the box on. If the box stays off for all 60 frames, enabledAt keeps -1 and the lower
    // bound below fails.
    for (int i = 0; i < 60 && enabledAt < 0; ++i) {
        EXPECT_FALSE(Box(ball)->enabled());
        frames(1);
        EXPECT_FALSE(TransformBall::canTransform);
        if (Box(ball)->enabled()) enabledAt = eng::Time::time() - created;
    }
    EXPECT_GE(enabledAt, 0.5 - 1e-6);
    EXPECT_LT(enabledAt, 0.5 + test::kFrame);
    // The next physics step finds the hero on it (a 60 Hz frame may hold
    // none of the 50 Hz steps).
    frames(2);
    EXPECT_TRUE(TransformBall::canTransform);
}

TEST_F(Ball, CollectingFlipsTheHeroInTheSaveAndPops) {
    struct Case {
        int before, after;
    };
    // 0 and 1 swap, while a value outside that pair, here 2, is kept as it is.
    for (const Case c : {Case{0, 1}, Case{1, 0}, Case{2, 2}}) {
        SCOPED_TRACE("transformNo " + std::to_string(c.before));
        NewScene();
        // The flag is static and outlives the scene. Left up by the previous case, it would make
        // FramesUntilCollected return after one frame, before this ball could be touched.
        TransformBall::canTransform = false;
        WriteSave(MakeRecord(c.before, 7));  // names no companion: no switch follows
        eng::GameObject* spawner = scene().createObject("PlayerManager");
        // A save holder without a PlayerManager, so the record is updated but nobody takes the
        // flag down.
        auto* holder = spawner->addComponent<SaveManager>();
        scene().activate(spawner);

        TransformBall* ball = MakeBall({0, 0, 0});
        // Stands off the ball's centre yet inside its box, so the equal positions checked below
        // show that the ball was brought onto the hero.
        eng::GameObject* hero = Toucher("Player", {0.2f, 0.1f, 0});
        ASSERT_GE(FramesUntilCollected(), 0);

        EXPECT_EQ(holder->transformNo, c.after);
        EXPECT_EQ(SavedRecord().transformNo, c.after);
        EXPECT_EQ(SavedRecord().companionNo, 7);
        EXPECT_FALSE(Box(ball)->enabled());
        auto* body = ball->gameObject()->getComponent<eng::Rigidbody2D>();
        EXPECT_EQ(body->constraints(), eng::Constraints::FreezeAll);
        EXPECT_TRUE(eng::approxEqual(ball->transform().position(), hero->transform().position()));
        EXPECT_EQ(ball->gameObject()->getComponent<eng::AudioSource>()->playCount(), 1);
        EXPECT_EQ(ball->gameObject()->getComponent<eng::Animator>()->currentStateName(), "Pop");
    }
}

TEST_F(Ball, OnlyTheHeroCollectsIt) {
    WriteSave(MakeRecord(0, 1));
    eng::GameObject* spawner = scene().createObject("PlayerManager");
    auto* holder = spawner->addComponent<SaveManager>();
    scene().activate(spawner);
    TransformBall* ball = MakeBall({0, 0, 0});
    Toucher("Enemy", {0, 0, 0});
    // One second: the box is on for about the latter half of it, so the enemy has many physics
    // steps in which it could have collected the ball.
    frames(60);
    EXPECT_FALSE(TransformBall::canTransform);
    EXPECT_TRUE(Box(ball)->enabled());
    EXPECT_EQ(holder->transformNo, 0);
}

// With no SaveManager in the scene there is no record holder to change, and collecting must still
// raise the flag and turn the box off.
TEST_F(Ball, WithoutASpawnerTheSwitchIsStillAskedFor) {
    TransformBall* ball = MakeBall({0, 0, 0});
    Toucher("Player", {0, 0, 0});
    ASSERT_GE(FramesUntilCollected(), 0);
    EXPECT_FALSE(Box(ball)->enabled());
}

TEST_F(Ball, HidesItselfWhenThePopEndsOnAnEmptyFrame) {
    TransformBall* ball = MakeBall({0, 0, 0});
    auto* sprite = ball->gameObject()->getComponent<eng::SpriteRenderer>();
    frames(1);
    ball->gameObject()->getComponent<eng::Animator>()->setTrigger("pop");
    // Enough for the trigger to be taken and the first Pop picture to show; at 10 pictures a
    // second it stays for 0.1 s, or six frames.
    frames(2);
    EXPECT_EQ(sprite->sprite.name, "ball-burst");
    EXPECT_TRUE(sprite->enabled());
    // Ten more frames are about 0.17 s, past the 0.1 s at which the empty picture comes up.
    frames(10);
    EXPECT_EQ(sprite->sprite.name, "Transparent");
    EXPECT_FALSE(sprite->enabled());
}

TEST_F(Ball, TheSpawnerSwitchesTheHeroInTheFrameTheBallIsCollected) {
    WriteSave(MakeRecord(0, 2));
    PlayerManager* pm = Spawner({3, 1, 0}, /*reverse=*/true);
    MakeBall({3, 1, 0});
    frames(1);
    // A Ref rather than a plain pointer, because the hero is destroyed during the test and the
    // loop below relies on the Ref turning empty then.
    eng::Ref<eng::GameObject> rabbit = Player();
    ASSERT_TRUE(rabbit);

    // The frame that collects the ball also replaces the hero.
    auto* box = eng::find("TransformBall")->getComponent<eng::BoxCollider2D>();
    bool collectable = false;
    for (int i = 0; i < 60 && rabbit; ++i) {
        // Overwritten before each frame, so it ends up holding the box's state just before the
        // frame that removed the rabbit. Had the switch come a frame after the collection, the box
        // would already have been off and this would be false.
        collectable = box->enabled();
        frames(1);
    }
    EXPECT_TRUE(collectable);
    EXPECT_FALSE(box->enabled());
    EXPECT_FALSE(rabbit);
    EXPECT_FALSE(TransformBall::canTransform);
    eng::GameObject* devil = Player();
    ASSERT_NE(devil, nullptr);
    // The record started as transformNo 0 with companionNo 2; the flip to 1 selects the companion,
    // and 2 names this one.
    EXPECT_EQ(devil->name(), "Whirlan");
    EXPECT_EQ(devil->transform().localScale().x, -1);
    EXPECT_EQ(SavedRecord().transformNo, 1);
    EXPECT_EQ(pm->gameObject()->getComponent<SaveManager>()->transformNo, 1);
}

}  // namespace
