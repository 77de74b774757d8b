// Animators in a running scene: parameters, transitions, exit times, frames
// over time, speed, and freezing when off or paused.
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Image.h"
#include "tests/engine/Fixture.h"

namespace {

// States play at 10 frames a second; the fixture runs 60 frames a second,
// so one sprite frame lasts 6 engine frames.
const char* kHero = R"({
    "parameters": [
        {"name": "grounded", "type": "bool", "default": true},
        {"name": "go", "type": "bool"},
        {"name": "velocity", "type": "float", "default": 2.5},
        {"name": "hit", "type": "trigger"},
        {"name": "death", "type": "trigger"}
    ],
    "states": [
        {"name": "Idle", "frames": ["idle_0", "idle_1", "idle_2", "idle_3"], "frameRate": 10},
        {"name": "Hold", "frames": ["idle_0", "idle_1", "idle_2", "idle_3"], "frameRate": 10, "loop": false},
        {"name": "Slow", "frames": ["idle_0", "idle_1", "idle_2", "idle_3"], "frameRate": 10, "speed": 0.5},
        {"name": "Jump", "frames": ["jump_0"]},
        {"name": "Fall", "frames": ["fall_0"]},
        {"name": "Attack", "frames": ["attack_0", "attack_1", "attack_2", "attack_3", "attack_4"], "frameRate": 10, "loop": false},
        {"name": "Hurt", "frames": ["hurt_0", "hurt_1"], "frameRate": 10, "loop": false},
        {"name": "Death", "frames": ["death_0", "death_1", "death_2"], "frameRate": 10, "loop": false}
    ],
    "defaultState": "Idle",
    "transitions": [
        {"from": "*", "to": "Death", "conditions": [{"parameter": "death"}]},
        {"from": "*", "to": "Hurt", "conditions": [{"parameter": "hit"}]},
        {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "go"}]},
        {"from": "Jump", "to": "Fall", "conditions": [{"parameter": "go"}]},
        {"from": "Hurt", "to": "Idle", "exitTime": 1},
        {"from": "Attack", "to": "Idle", "exitTime": 1}
    ]
})";

// Shared ground for the animator tests: animate puts a fresh object into the scene, the test sets
// parameters and steps engine frames, then compares the state name and the sprite on the renderer.
class AnimatorTest : public test::EngineTest {
protected:
    // The controllers registered by a test outlive its scene, so they are cleared here, even after
    // a failed ASSERT has ended the test early.
    ~AnimatorTest() override { eng::clearAnimatorControllers(); }

    // An object with a sprite renderer and an animator playing the given
    // controller, built and activated like a level object.
    eng::Animator* animate(const std::string& controllerJson) {
        // The name is the same on each call. Tests that loop call this again with other JSON, so
        // registering "Test" a second time has to replace the first.
        eng::addAnimatorController("Test", eng::AnimatorController::parse(controllerJson, "animators/Test.json"));
        auto* g = scene().createObject("Animated");
        // Kept in the fixture so that tests can look at the sprite. A second call makes it point
        // at the newer object.
        renderer = g->addComponent<eng::SpriteRenderer>();
        auto* a = g->addComponent<eng::Animator>();
        // Set before activate, because activation is when the name is looked up and the default
        // state is entered.
        a->controller = "Test";
        scene().activate(g);
        return a;
    }
    // Engine frames until the state changes; the frame count, or -1.
    int framesUntilLeaving(eng::Animator* a, int limit) {
        // Compares with the state at the time of the call, so a return to an earlier state counts
        // as leaving too.
        std::string start = a->currentStateName();
        // Counting starts at 1, so the result is the number of the frame in which the change
        // happened, not the number of frames before it.
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (a->currentStateName() != start) return i;
        }
        // No expected count is -1, so a transition that does not fire fails the comparison and
        // does not hang the test.
        return -1;
    }

    // Belongs to the object made last; it dangles once that object is destroyed, until animate
    // sets it again.
    eng::SpriteRenderer* renderer = nullptr;
};

// No frame is run here: state, sprite and parameter defaults must all be in place as soon as the
// object is activated.
TEST_F(AnimatorTest, StartsInTheDefaultStateAndShowsItsFirstFrame) {
    eng::Animator* a = animate(kHero);
    EXPECT_EQ(a->currentStateName(), "Idle");
    EXPECT_EQ(renderer->sprite.name, "idle_0");
    EXPECT_TRUE(a->getBool("grounded"));
    EXPECT_FLOAT_EQ(a->getFloat("velocity"), 2.5f);
}

// A trigger makes one transition and is then cleared, unlike a bool, which stays set.
TEST_F(AnimatorTest, TriggerIsConsumedOnce) {
    eng::Animator* a = animate(kHero);
    a->setTrigger("hit");
    frames(1);
    EXPECT_EQ(a->currentStateName(), "Hurt");
    // Hurt is entered at time 0 and its clock starts with the next frame, so leaving takes the
    // full 0.2 s, or 12 engine frames.
    EXPECT_EQ(framesUntilLeaving(a, 20), 12);  // two frames at 10 a second
    EXPECT_EQ(a->currentStateName(), "Idle");
    // A trigger left set would enter Hurt in frames 1, 14 and 27 and return to Idle in 13 and 26,
    // so frame 30 would show Hurt.
    frames(30);
    EXPECT_EQ(a->currentStateName(), "Idle");
}

// Busy has no transition that asks for the trigger. It must stay set until Ready, the first state
// that can use it, has been entered.
TEST_F(AnimatorTest, TriggerWaitsForATransitionThatCanUseIt) {
    eng::Animator* a = animate(R"({
        "parameters": [{"name": "attack", "type": "trigger"}],
        "states": [{"name": "Busy", "frames": ["b0", "b1"], "frameRate": 10, "loop": false},
                   {"name": "Ready", "frames": ["r"]}, {"name": "Attack", "frames": ["a"]}],
        "transitions": [{"from": "Busy", "to": "Ready", "exitTime": 1},
                        {"from": "Ready", "to": "Attack", "conditions": [{"parameter": "attack"}]}]
    })");
    a->setTrigger("attack");
    EXPECT_EQ(framesUntilLeaving(a, 30), 12);
    EXPECT_EQ(a->currentStateName(), "Ready");  // one transition a frame
    frames(1);
    EXPECT_EQ(a->currentStateName(), "Attack");
}

// Nothing leads out of Death in this controller, so had the trigger survived, the object would
// still be there after 5 frames.
TEST_F(AnimatorTest, ResetTriggerCancelsIt) {
    eng::Animator* a = animate(kHero);
    a->setTrigger("death");
    a->resetTrigger("death");
    frames(5);
    EXPECT_EQ(a->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheEndOfThePlay) {
    eng::Animator* a = animate(kHero);
    a->play("Attack");
    // Attack has five frames at 10 a second, which is 30 engine frames. After 29 the time is 4.83
    // sprite frames, so the last sprite still shows.
    frames(29);
    EXPECT_EQ(a->currentStateName(), "Attack");
    EXPECT_EQ(renderer->sprite.name, "attack_4");
    frames(1);  // 0.5 s: one full play
    EXPECT_EQ(a->currentStateName(), "Idle");
    EXPECT_EQ(renderer->sprite.name, "idle_0");  // entering restarts the frames
}

struct ExitCase {
    const char* what;
    bool loop;
    float exitTime;
    int conditionAfter;  // frames before the condition is set
    // Counted from activation, not from the moment the condition is set.
    int firesAt;         // frame in which the transition fires
};

// The state must have reached the exit time and the condition must hold. A held state stays past
// its exit time, so a condition set after 18 frames fires in frame 19. In a loop an exit time
// below 1 comes round once per play: missed at frame 12, it is due again at 12 + 24 = 36. An exit
// time of 2 counts whole plays, 2 * 24 = 48.
TEST_F(AnimatorTest, ExitTimeWithConditions) {
    // One play of Idle is 0.4 s, 24 engine frames.
    const ExitCase cases[] = {
        {"held state, at the end", false, 1.0f, 0, 24},
        {"held state, condition after the exit time", false, 0.5f, 18, 19},
        {"loop, half way", true, 0.5f, 0, 12},
        {"loop, missed half way waits for the next play", true, 0.5f, 18, 36},
        {"loop, at the start", true, 0.0f, 0, 1},
        {"loop, after two plays", true, 2.0f, 0, 48},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The JSON is pieced together around the two values that vary. to_string writes 0.5 as
        // 0.500000, which JSON reads as the same number.
        std::string json = std::string(R"({
            "parameters": [{"name": "go", "type": "bool"}],
            "states": [{"name": "Idle", "frames": ["i0", "i1", "i2", "i3"], "frameRate": 10, "loop": )") +
                           (c.loop ? "true" : "false") + R"(}, {"name": "Next", "frames": ["n"]}],
            "transitions": [{"from": "Idle", "to": "Next", "exitTime": )" +
                           std::to_string(c.exitTime) + R"(, "conditions": [{"parameter": "go"}]}]
        })";
        eng::Animator* a = animate(json);
        // With 0 this runs no frame, so the condition is already set when the first frame comes.
        frames(c.conditionAfter);
        a->setBool("go", true);
        int fired = framesUntilLeaving(a, 100);
        // A result of -1 cannot slip through, since the sum would then be one less than
        // conditionAfter, and firesAt is greater than that in all the cases.
        EXPECT_EQ(c.conditionAfter + fired, c.firesAt);
        // The old object goes before the next round builds its own, so two animators do not run
        // side by side. The pointer must not be used after this.
        eng::destroy(a->gameObject());
        frames(1);
    }
}

// Both Idle to Jump and any state to Hurt could fire in the first frame; Hurt must win.
TEST_F(AnimatorTest, AnyStateGoesFirstAndOneTransitionFiresAFrame) {
    eng::Animator* a = animate(kHero);
    a->setBool("go", true);
    a->setTrigger("hit");
    frames(1);
    EXPECT_EQ(a->currentStateName(), "Hurt");

    // The bool is still true, since a transition does not use it up. Idle therefore goes to Jump
    // in the next frame, and Jump to Fall in the one after, on the same condition.
    a->play("Idle");
    frames(1);
    EXPECT_EQ(a->currentStateName(), "Jump");  // not on to Fall in the same frame
    frames(1);
    EXPECT_EQ(a->currentStateName(), "Fall");
}

TEST_F(AnimatorTest, AnyStateToItselfIsOffByDefault) {
    for (bool toSelf : {false, true}) {
        SCOPED_TRACE(toSelf ? "can transition to self" : "default");
        eng::Animator* a = animate(std::string(R"({
            "parameters": [{"name": "hit", "type": "trigger"}],
            "states": [{"name": "Idle", "frames": ["i"]}, {"name": "Hurt", "frames": ["h0", "h1"], "frameRate": 10, "loop": false}],
            "transitions": [{"from": "*", "to": "Hurt", "canTransitionToSelf": )") +
                                       (toSelf ? "true" : "false") + R"(, "conditions": [{"parameter": "hit"}]},
                            {"from": "Hurt", "to": "Idle", "exitTime": 1}]
        })");
        a->setTrigger("hit");
        // One frame to enter Hurt and six to play it: 6 / 60 s at 10 frames a second is sprite
        // frame 1, which is h1.
        frames(7);
        ASSERT_EQ(a->currentStateName(), "Hurt");
        EXPECT_EQ(renderer->sprite.name, "h1");
        a->setTrigger("hit");
        frames(1);
        EXPECT_EQ(a->currentStateName(), "Hurt");
        if (toSelf) {
            // The time is back at 0, which tells a restart from simply staying in Hurt; the state
            // name is the same in both rounds.
            EXPECT_NEAR(a->normalizedTime(), 0, 1e-6);  // restarted, trigger used
            EXPECT_EQ(renderer->sprite.name, "h0");
        } else {
            // The any-state transition passes over the state already playing and leaves the
            // trigger set. Seven of Hurt's 12 engine frames are now gone, so it ends in 5 more.
            EXPECT_NEAR(a->normalizedTime(), 7 / 12.0f, 1e-4);  // went on; trigger kept
            EXPECT_EQ(framesUntilLeaving(a, 20), 5);
            EXPECT_EQ(a->currentStateName(), "Idle");
            frames(1);
            EXPECT_EQ(a->currentStateName(), "Hurt");  // the kept trigger
        }
        eng::destroy(a->gameObject());
        frames(1);
    }
}

// play switches at once, without waiting for a frame or a transition. The second argument makes
// the difference when the state is already playing.
TEST_F(AnimatorTest, PlayByName) {
    eng::Animator* a = animate(kHero);
    a->play("Death");
    EXPECT_EQ(a->currentStateName(), "Death");
    EXPECT_TRUE(a->isPlaying("Death"));
    EXPECT_FALSE(a->isPlaying("Idle"));
    EXPECT_EQ(renderer->sprite.name, "death_0");  // shown at once

    // 7 / 60 s at 10 frames a second is 1.17, so the second sprite shows, and a restart would be
    // visible as death_0.
    frames(7);
    EXPECT_EQ(renderer->sprite.name, "death_1");
    a->play("Death");  // already playing: goes on
    EXPECT_EQ(renderer->sprite.name, "death_1");
    a->play("Death", 0);  // from a time: restarts
    EXPECT_EQ(renderer->sprite.name, "death_0");
    // An unknown name is ignored, and the current state goes on.
    a->play("NoSuchState");
    EXPECT_EQ(a->currentStateName(), "Death");
}

struct FrameCase {
    const char* state;
    int frames;
    const char* sprite;
    // Time in plays of the state. It is not wrapped, so it goes on growing past 1, for loops and
    // for held states alike.
    float normalized;
};

// After 57 engine frames 9.5 sprite frames have gone by. Idle loops, and 9 modulo 4 gives idle_1;
// Hold stays on its last sprite, idle_3. In both the normalized time is 57 / 24.
TEST_F(AnimatorTest, SpriteAtATimeIsFrameRateTimesTime) {
    const FrameCase cases[] = {
        {"Idle", 0, "idle_0", 0},       {"Idle", 6, "idle_1", 0.25f},   {"Idle", 23, "idle_3", 23 / 24.0f},
        {"Idle", 24, "idle_0", 1},      {"Idle", 57, "idle_1", 57 / 24.0f},
        {"Hold", 24, "idle_3", 1},      {"Hold", 57, "idle_3", 57 / 24.0f},
        {"Slow", 12, "idle_1", 0.25f},  // the state's own speed halves its time
    };
    eng::Animator* a = animate(kHero);
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " after " + std::to_string(c.frames) + " frames");
        // The explicit 0 is needed: several cases in a row use the same state, and play without a
        // time would let it run on from the case before.
        a->play(c.state, 0);
        frames(c.frames);
        EXPECT_EQ(a->currentSpriteName(), c.sprite);
        EXPECT_EQ(renderer->sprite.name, c.sprite);
        EXPECT_NEAR(a->normalizedTime(), c.normalized, 1e-4);
    }
}

// Speed 2 makes 6 engine frames count as 0.2 s, sprite frame 2. Speed 0.5 makes 12 count as 0.1 s,
// sprite frame 1. Speed 0 stands still.
TEST_F(AnimatorTest, SpeedScalesTime) {
    struct Case {
        float speed;
        int frames;
        const char* sprite;
    };
    const Case cases[] = {{2, 6, "idle_2"}, {0.5f, 12, "idle_1"}, {0, 30, "idle_0"}};
    eng::Animator* a = animate(kHero);
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed));
        // The speed belongs to the animator and not to the state, so it carries over into play and
        // has to be set anew for each case.
        a->setSpeed(c.speed);
        a->play("Idle", 0);
        frames(c.frames);
        EXPECT_EQ(renderer->sprite.name, c.sprite);
    }
}

TEST_F(AnimatorTest, SwitchedOffFreezesThePose) {
    eng::Animator* a = animate(kHero);
    // 8 frames are 1.33 sprite frames, well clear of a change of sprite, so rounding cannot tip
    // the result.
    frames(8);
    ASSERT_EQ(renderer->sprite.name, "idle_1");
    float t = a->normalizedTime();

    a->setEnabled(false);
    // Parameters can be set while the animator is off. They are kept, but no transition looks at
    // them yet.
    a->setTrigger("death");
    // Had time run on, 38 frames in all would show idle_2, so an unchanged sprite does prove the
    // freeze.
    frames(30);
    EXPECT_EQ(a->currentStateName(), "Idle");
    EXPECT_EQ(renderer->sprite.name, "idle_1");
    EXPECT_FLOAT_EQ(a->normalizedTime(), t);

    a->setEnabled(true);
    frames(1);
    EXPECT_EQ(a->currentStateName(), "Death");  // the trigger waited
}

TEST_F(AnimatorTest, OneThatStartsOffLeavesTheSpriteAloneUntilSwitchedOn) {
    // Built by hand and not through animate, because startsEnabled has to be set before the object
    // is activated.
    eng::addAnimatorController("Test", eng::AnimatorController::parse(kHero, "animators/Test.json"));
    auto* g = scene().createObject("Still");
    renderer = g->addComponent<eng::SpriteRenderer>();
    renderer->sprite = {"whole"};
    auto* a = g->addComponent<eng::Animator>();
    a->controller = "Test";
    a->startsEnabled = false;
    scene().activate(g);
    frames(30);
    EXPECT_FALSE(a->enabled());
    // Activation would normally show idle_0 at once; an animator that starts off must not touch
    // the sprite.
    EXPECT_EQ(renderer->sprite.name, "whole");
    a->setEnabled(true);
    frames(1);
    EXPECT_EQ(renderer->sprite.name, "idle_0");
    // 8 frames since switching on. The sprite is idle_1 whether the first of them counts as
    // playing time or not, as both 7 and 8 lie between 6 and 12.
    frames(7);
    EXPECT_EQ(renderer->sprite.name, "idle_1");
}

TEST_F(AnimatorTest, InactiveObjectFreezesThePose) {
    eng::Animator* a = animate(kHero);
    frames(8);
    a->gameObject()->setActive(false);
    frames(30);
    // The pose is checked with no frame in between, so switching the object back on must not enter
    // the default state again, which would show idle_0 at time 0.
    a->gameObject()->setActive(true);
    EXPECT_EQ(renderer->sprite.name, "idle_1");
    EXPECT_NEAR(a->normalizedTime(), 8 / 24.0f, 1e-4);
}

TEST_F(AnimatorTest, TimeScaleZeroHoldsThePose) {
    eng::Animator* a = animate(kHero);
    frames(8);
    // At scale 0 frames still run but game time stands still. Transitions wait as well, so the
    // trigger has no effect until time moves again.
    eng::Time::setTimeScale(0);
    a->setTrigger("death");
    frames(30);
    EXPECT_EQ(a->currentStateName(), "Idle");
    EXPECT_EQ(renderer->sprite.name, "idle_1");
    // The scale is global, so it is also put back here for whatever runs next.
    eng::Time::setTimeScale(1);
    frames(1);
    EXPECT_EQ(a->currentStateName(), "Death");
}

TEST_F(AnimatorTest, UnknownParametersAndOtherTypesAreIgnored) {
    eng::Animator* a = animate(kHero);
    a->setBool("nope", true);
    a->setFloat("nope", 1);
    a->setInteger("nope", 1);
    a->setTrigger("nope");
    a->resetTrigger("nope");
    // Reading an unknown parameter gives false or 0.
    EXPECT_FALSE(a->getBool("nope"));
    EXPECT_EQ(a->getFloat("nope"), 0);
    EXPECT_EQ(a->getInteger("nope"), 0);

    // A setter must match the parameter's type. If setBool reached the trigger, the object would
    // be in Death two frames later; if setFloat reached the bool, grounded would turn false.
    a->setBool("death", true);       // a trigger, not a bool
    a->setTrigger("grounded");       // a bool, not a trigger
    a->setFloat("grounded", 0);
    EXPECT_TRUE(a->getBool("grounded"));
    frames(2);
    EXPECT_EQ(a->currentStateName(), "Idle");
}

// The controller name is left empty. Setters and play must do nothing, and the sprite set by hand
// must stay.
TEST_F(AnimatorTest, WithoutAControllerEverythingIsANoOp) {
    auto* g = scene().createObject("Bare");
    auto* r = g->addComponent<eng::SpriteRenderer>();
    r->sprite.name = "own";
    auto* a = g->addComponent<eng::Animator>();
    scene().activate(g);
    a->setBool("x", true);
    a->setTrigger("x");
    a->play("Idle");
    frames(3);
    EXPECT_FALSE(a->hasController());
    EXPECT_EQ(a->currentStateName(), "");
    EXPECT_EQ(a->currentSpriteName(), "");
    EXPECT_EQ(r->sprite.name, "own");
}

// A wrong name in a level costs the object its animation, not the whole level its start.
TEST_F(AnimatorTest, MissingControllerLeavesTheObjectUnanimated) {
    auto* g = scene().createObject("Broken");
    auto* r = g->addComponent<eng::SpriteRenderer>();
    r->sprite.name = "own";
    auto* a = g->addComponent<eng::Animator>();
    a->controller = "NoSuchController";
    scene().activate(g);  // says why on stderr, does not throw
    frames(3);
    EXPECT_FALSE(a->hasController());
    EXPECT_EQ(r->sprite.name, "own");
}

struct ConditionCase {
    const char* type;
    const char* condition;  // the JSON of the condition on parameter "p"
    // Each sets the parameter so that the condition holds or fails. An empty function relies on
    // the start value of false. For greater and less, fails uses the bound itself, such as 0.5
    // against 0.5, so both comparisons must be strict.
    std::function<void(eng::Animator&)> holds, fails;
};

TEST_F(AnimatorTest, ConditionsOfEveryKind) {
    using A = eng::Animator;
    const ConditionCase cases[] = {
        {"bool", R"({"parameter": "p", "mode": "true"})", [](A& a) { a.setBool("p", true); }, [](A&) {}},
        {"bool", R"({"parameter": "p", "mode": "false"})", [](A&) {}, [](A& a) { a.setBool("p", true); }},
        {"trigger", R"({"parameter": "p"})", [](A& a) { a.setTrigger("p"); }, [](A&) {}},
        {"float", R"({"parameter": "p", "mode": "greater", "value": 0.5})", [](A& a) { a.setFloat("p", 0.6f); },
         [](A& a) { a.setFloat("p", 0.5f); }},
        {"float", R"({"parameter": "p", "mode": "less", "value": 0.5})", [](A& a) { a.setFloat("p", 0.4f); },
         [](A& a) { a.setFloat("p", 0.5f); }},
        {"int", R"({"parameter": "p", "mode": "greater", "value": 2})", [](A& a) { a.setInteger("p", 3); },
         [](A& a) { a.setInteger("p", 2); }},
        {"int", R"({"parameter": "p", "mode": "less", "value": 2})", [](A& a) { a.setInteger("p", 1); },
         [](A& a) { a.setInteger("p", 2); }},
        {"int", R"({"parameter": "p", "mode": "equals", "value": 2})", [](A& a) { a.setInteger("p", 2); },
         [](A& a) { a.setInteger("p", 3); }},
        {"int", R"({"parameter": "p", "mode": "notEquals", "value": 2})", [](A& a) { a.setInteger("p", 3); },
         [](A& a) { a.setInteger("p", 2); }},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.condition);
        std::string json = std::string(R"({"parameters": [{"name": "p", "type": ")") + c.type + R"("}],
            "states": [{"name": "Wait", "frames": ["w"]}, {"name": "Go", "frames": ["g"]}],
            "transitions": [{"from": "Wait", "to": "Go", "conditions": [)" + c.condition + "]}]}";
        // A new animator for each direction, so that a parameter or state from the first cannot
        // decide the second.
        for (bool expectFire : {true, false}) {
            eng::Animator* a = animate(json);
            (expectFire ? c.holds : c.fails)(*a);
            // One frame is enough, as the transition has no exit time to wait for.
            frames(1);
            EXPECT_EQ(a->currentStateName(), expectFire ? "Go" : "Wait");
            eng::destroy(a->gameObject());
            frames(1);
        }
    }
}

TEST_F(AnimatorTest, DestroyedAnimatorLeavesTheScene) {
    eng::Animator* a = animate(kHero);
    // The scene lists components by type; activation must have entered this one, and destroying
    // its object must take it out again.
    EXPECT_EQ(scene().list<eng::Animator>().size(), 1u);
    eng::destroy(a->gameObject());
    frames(2);
    EXPECT_TRUE(scene().list<eng::Animator>().empty());
}

TEST_F(AnimatorTest, BuiltFromLevelData) {
    // The description below names its component by the string "Animator", so the type has to be in
    // the registry before buildObjects runs.
    eng::registerAnimationComponents(eng::registry());
    eng::addAnimatorController("Test", eng::AnimatorController::parse(kHero, "animators/Test.json"));
    eng::ObjectDesc d;
    d.name = "Hero";
    // The fields arrive as JSON values. The whole number 2 has to be accepted for speed, which is
    // a float.
    d.components.push_back({"Animator", {{"controller", "Test"}, {"speed", 2}}});
    eng::GameObject* g = eng::buildObjects(scene(), {d}, nullptr, {"prefabs/Hero.json"}).front();
    // buildObjects leaves activation to the caller, so a renderer can still be added before the
    // animator starts.
    auto* r = g->addComponent<eng::SpriteRenderer>();
    scene().activate(g);
    auto* a = g->getComponent<eng::Animator>();
    EXPECT_FLOAT_EQ(a->speed, 2);
    // 6 engine frames at speed 2 are 0.2 s, which is sprite frame 2.
    frames(6);
    EXPECT_EQ(r->sprite.name, "idle_2");
}

}  // namespace

namespace {

// A button of a menu blinks through its Image; there is no renderer on UI objects.
TEST_F(AnimatorTest, OnAUiObjectTheImageShowsTheFrames) {
    eng::addAnimatorController("Blink", eng::AnimatorController::parse(
        R"({"states": [{"name": "Blink", "frames": ["lit", "plain"], "frameRate": 10}]})", "animators/Blink.json"));
    auto* g = scene().createObject("Button");
    auto* image = g->addComponent<eng::Image>();
    // Starts with the second frame's sprite, so seeing "lit" after one frame shows that the
    // animator wrote to the Image.
    image->sprite.name = "plain";
    g->addComponent<eng::Animator>()->controller = "Blink";
    scene().activate(g);
    frames(1);
    EXPECT_EQ(image->sprite.name, "lit");
    // 7 frames in all are 1.17 sprite frames, so the second of the two sprites is due.
    frames(6);
    EXPECT_EQ(image->sprite.name, "plain");
}

}  // namespace
