// The companions' shipped animator controllers: the motor's parameters and
// each ability's pick one state whatever state the hero is in, the cat's
// wall jump follows only a wall slide, the devil's spin slows as its gauge
// runs out, and death is final.
#include <cctype>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/Fixture.h"

namespace {

// The defaults describe a hero standing still on the ground with a full spin gauge. A case changes
// only what differs from that, so a new field needs a default that leaves the existing cases as
// they are.
struct Params {
    bool moving = false, sprinting = false, grounded = true;
    float velocity = 0;
    bool sliding = false, slopeSliding = false, inWater = false, whirling = false;
    bool flying = false, wallSliding = false, spinning = false;
    float spinDuration = 3;
};

// One row: a description for failure messages, the parameters to set and the state they must lead
// to.
struct Case {
    const char* what;
    Params params;
    const char* state;
};

// Builds a changed copy of the defaults, so that rows can be written as expressions. It takes a
// plain function pointer, so the lambdas passed in cannot capture anything.
Params with(void (*f)(Params&)) {
    Params p;
    f(p);
    return p;
}

// What every hero does on the shared motor.
const std::vector<Case> kMotor = {
    {"standing", Params{}, "Idle"},
    {"running", with([](Params& p) { p.moving = true; }), "Run"},
    {"rising", with([](Params& p) { p.grounded = false; p.velocity = 8.8f; }), "Jump"},
    {"rising while running", with([](Params& p) { p.grounded = false; p.moving = true; p.velocity = 1; }), "Jump"},
    {"falling", with([](Params& p) { p.grounded = false; p.velocity = -3; }), "Fall"},
    {"sliding", with([](Params& p) { p.sliding = true; p.moving = true; }), "Slide"},
    {"low and still", with([](Params& p) { p.sliding = true; }), "Slide"},
    {"slope sliding", with([](Params& p) { p.slopeSliding = true; }), "SlopeSlide"},
    {"swimming", with([](Params& p) { p.inWater = true; p.grounded = false; p.velocity = -0.3f; }), "Swim"},
    {"sending a tornado", with([](Params& p) { p.inWater = true; p.whirling = true; p.grounded = false; }), "Whirl"},
};

// Kept apart from the motor's table because Whirlan has no Sprint state: his own table expects Run
// for the same flags.
const std::vector<Case> kSprint = {
    {"sprinting", with([](Params& p) { p.moving = p.sprinting = true; }), "Sprint"},
    {"sprinting into a jump", with([](Params& p) { p.sprinting = p.moving = true; p.grounded = false; p.velocity = 3; }),
     "Jump"},
};

// These rows fix the priorities: flying wins over sprinting and even over being grounded, but
// water wins over flying.
const std::vector<Case> kQuadle = {
    {"flying", with([](Params& p) { p.flying = true; p.grounded = false; p.velocity = 1.1f; }), "Fly"},
    {"flying at a sprint", with([](Params& p) { p.flying = p.sprinting = p.moving = true; p.grounded = false; }), "Fly"},
    {"the frame a flight lands", with([](Params& p) { p.flying = true; }), "Fly"},
    {"a flight into water", with([](Params& p) { p.flying = p.inWater = true; p.grounded = false; }), "Swim"},
};

// The second row has wallSliding and grounded both true, and the wall slide must win for that
// frame.
const std::vector<Case> kMewsel = {
    {"sliding down a wall", with([](Params& p) { p.wallSliding = true; p.grounded = false; p.velocity = -0.5f; }),
     "WallSlide"},
    {"the frame a wall slide lands", with([](Params& p) { p.wallSliding = true; }), "WallSlide"},
};

// Spinning wins over jumping and sliding and loses to water. With a spinDuration of 1 the state is
// still Spin and with 0.3 it is SpinEnd, so the switch lies between the two.
const std::vector<Case> kWhirlan = {
    {"spinning along", with([](Params& p) { p.spinning = p.moving = true; p.spinDuration = 2; }), "Spin"},
    {"spinning in the air", with([](Params& p) { p.spinning = true; p.grounded = false; p.velocity = 4; }), "Spin"},
    {"spinning low", with([](Params& p) { p.spinning = p.sliding = true; p.spinDuration = 1; }), "Spin"},
    {"a spin running out", with([](Params& p) { p.spinning = p.moving = true; p.spinDuration = 0.3f; }), "SpinEnd"},
    {"a spin into water", with([](Params& p) { p.spinning = p.inWater = true; p.grounded = false; }), "Swim"},
    {"no sprint: the flag is not his", with([](Params& p) { p.moving = p.sprinting = true; }), "Run"},
};

struct Hero {
    const char* name;
    // The states a test starts from. Death is left out because it is final, and WallJump because
    // it has its own rules and its own tests.
    std::vector<std::string> liveStates;
    // Points at the tables above instead of copying them, so tables can be shared between heroes.
    // They must outlive this struct, which holds as they are at namespace scope.
    std::vector<const std::vector<Case>*> cases;
};

// Has to stay below the tables and above the suite that reads it, since objects in one source file
// are initialised in the order they are written.
const Hero kHeroes[] = {
    {"Quadle",
     {"Idle", "Run", "Sprint", "Jump", "Fall", "Slide", "SlopeSlide", "Swim", "Whirl", "Fly"},
     {&kMotor, &kSprint, &kQuadle}},
    {"Mewsel",
     {"Idle", "Run", "Sprint", "Jump", "Fall", "Slide", "SlopeSlide", "Swim", "Whirl", "WallSlide"},
     {&kMotor, &kSprint, &kMewsel}},
    {"Whirlan",
     {"Idle", "Run", "Jump", "Fall", "Slide", "SlopeSlide", "Swim", "Whirl", "Spin", "SpinEnd"},
     {&kMotor, &kWhirlan}},
};

// GoogleTest finds this by argument-dependent lookup and prints the hero's name as the parameter,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const Hero& hero, std::ostream* os) { *os << hero.name; }

class CompanionAnimatorTest : public test::EngineTest {
protected:
    // load() registers controllers outside the scene, so they are cleared here to keep one test's
    // controller from reaching the next.
    ~CompanionAnimatorTest() override { eng::clearAnimatorControllers(); }

    // Reads a hero's controller from the asset directory, registers it under the hero's name and
    // starts an animator on it. The ASSERT at the end needs a void function and leaves only this
    // helper, not the test that called it.
    void load(const std::string& hero) {
        std::string file = "animators/" + hero + ".json";
        std::ifstream in(std::string(LOPKIN_ASSET_DIR) + "/" + file);
        std::stringstream text;
        text << in.rdbuf();
        eng::addAnimatorController(hero, eng::AnimatorController::parse(text.str(), file));
        auto* g = scene().createObject(hero);
        renderer = g->addComponent<eng::SpriteRenderer>();
        anim = g->addComponent<eng::Animator>();
        // The animator refers to its controller by name, so the registration above and this
        // assignment both come before the object is activated.
        anim->controller = hero;
        scene().activate(g);
        // One frame lets the animator settle. The default parameters of the asset must then give
        // Idle.
        frames(1);
        ASSERT_EQ(anim->currentStateName(), "Idle") << hero;
    }

    // Writes each parameter, including those at their defaults. The same animator runs through
    // many cases, and a value left out here would leak from one case into the next.
    void set(const Params& p) {
        anim->setBool("moving", p.moving);
        anim->setBool("sprinting", p.sprinting);
        anim->setBool("grounded", p.grounded);
        anim->setFloat("velocity", p.velocity);
        anim->setBool("sliding", p.sliding);
        anim->setBool("slopeSliding", p.slopeSliding);
        anim->setBool("inWater", p.inWater);
        anim->setBool("whirling", p.whirling);
        anim->setBool("flying", p.flying);
        anim->setBool("wallSliding", p.wallSliding);
        anim->setBool("spinning", p.spinning);
        anim->setFloat("spinDuration", p.spinDuration);
    }

    // Both pointers are null until load() has run, so a test must call it before set() or any use
    // of them.
    eng::SpriteRenderer* renderer = nullptr;
    eng::Animator* anim = nullptr;
};

class EachCompanion : public CompanionAnimatorTest, public ::testing::WithParamInterface<Hero> {};

INSTANTIATE_TEST_SUITE_P(Companions, EachCompanion, ::testing::ValuesIn(kHeroes),
                         [](const ::testing::TestParamInfo<Hero>& info) { return std::string(info.param.name); });

// From every live state the same parameters lead to the same state within
// one frame, and it stays there; the one exception is rising off a wall,
// which is the cat's wall jump.
TEST_P(EachCompanion, ParametersPickOneStateFromAnyState) {
    const Hero& hero = GetParam();
    load(hero.name);
    for (const auto* table : hero.cases)
        for (const Case& c : *table)
            for (const std::string& from : hero.liveStates) {
                // Only the pair WallSlide and Jump is renamed, which affects the cat alone since
                // no other hero lists WallSlide. The std::string around c.state makes this a
                // comparison of text, not of pointers.
                std::string expected = from == "WallSlide" && std::string(c.state) == "Jump" ? "WallJump" : c.state;
                // Forces the starting state whatever the previous case left behind. The new
                // parameters come afterwards, so the frame that follows has to make the
                // transition.
                anim->play(from, 0);
                set(c.params);
                frames(1);
                EXPECT_EQ(anim->currentStateName(), expected) << hero.name << ": " << c.what << ", from " << from;
                // A second frame with unchanged parameters catches two states whose conditions
                // both hold and which would swap back and forth. A wall jump lasts a quarter of a
                // second, so it is still showing too.
                frames(1);
                EXPECT_EQ(anim->currentStateName(), expected) << hero.name << ": " << c.what << ", from " << from
                                                              << ", a frame later";
            }
}

TEST_P(EachCompanion, DeathFromAnyStateHoldsItsLastFrame) {
    const Hero& hero = GetParam();
    load(hero.name);
    std::string last;
    for (char ch : std::string(hero.name)) last += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // For Quadle this gives "quadle-death-4", the sprite that must remain at the end.
    last += "-death-4";
    for (const std::string& from : hero.liveStates) {
        // Also brings the hero back from the Death state of the previous round, which no parameter
        // can do.
        anim->play(from, 0);
        anim->setTrigger("death");
        frames(1);
        ASSERT_EQ(anim->currentStateName(), "Death") << hero.name << " from " << from;
        // Runs through all of the hero's parameter sets while he is dead. At five frames each that
        // is at least 70 frames, in which any way out of Death would show.
        for (const auto* table : hero.cases)
            for (const Case& c : *table) {
                set(c.params);
                frames(5);
                EXPECT_EQ(anim->currentStateName(), "Death") << hero.name << ": " << c.what << " after dying in " << from;
            }
        EXPECT_EQ(renderer->sprite.name, last) << hero.name;
    }
}

TEST_P(EachCompanion, EveryStateShowsItsOwnFrames) {
    const Hero& hero = GetParam();
    load(hero.name);
    std::vector<std::string> states = hero.liveStates;
    // WallJump is not among the live states but has frames of its own to check.
    if (std::string(hero.name) == "Mewsel") states.push_back("WallJump");
    for (const std::string& state : states) {
        anim->play(state, 0);
        std::string prefix;
        for (char ch : std::string(hero.name) + "-" + state)
            prefix += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // Searching with rfind from position 0 tests for a prefix. The added dash matters:
        // "whirlan-spin-" does not match a frame of "whirlan-spinend-". No frame is run after
        // play(), so the sprite must already have changed.
        EXPECT_EQ(renderer->sprite.name.rfind(prefix + "-", 0), 0u) << state << " shows " << renderer->sprite.name;
    }
}

// The bool "wallSliding" goes off once a wall jump has lifted the cat: the
// flip plays, then the ordinary jump takes over.
TEST_F(CompanionAnimatorTest, AWallJumpFlipsThenJumps) {
    load("Mewsel");
    Params onWall = with([](Params& p) { p.wallSliding = true; p.grounded = false; p.velocity = -0.5f; });
    // Grounded and wallSliding are both off and the velocity points up. Only the state it comes
    // from makes this a wall jump.
    Params launched = with([](Params& p) { p.grounded = false; p.velocity = 7; });
    set(onWall);
    frames(2);
    ASSERT_EQ(anim->currentStateName(), "WallSlide");
    set(launched);
    frames(1);
    EXPECT_EQ(anim->currentStateName(), "WallJump");
    // Together with the frame before, 13 of the 15 frames in a quarter of a second have passed.
    // The six below bring it to 19, safely past the end.
    frames(12);  // most of its quarter of a second
    EXPECT_EQ(anim->currentStateName(), "WallJump");
    frames(6);
    EXPECT_EQ(anim->currentStateName(), "Jump");
}

TEST_F(CompanionAnimatorTest, AWallJumpEndsAtOnceWhenTheCatFallsOrClingsAgain) {
    load("Mewsel");
    const Case kAfter[] = {
        {"falling", with([](Params& p) { p.grounded = false; p.velocity = -1; }), "Fall"},
        {"on the next wall", with([](Params& p) { p.wallSliding = true; p.grounded = false; p.velocity = -0.5f; }),
         "WallSlide"},
        {"landed", Params{}, "Idle"},
        {"into water", with([](Params& p) { p.inWater = true; p.grounded = false; }), "Swim"},
    };
    for (const Case& c : kAfter) {
        // Each round starts again from the wall and launches, so each follow-up meets a wall jump
        // that is one frame old.
        anim->play("WallSlide", 0);
        set(with([](Params& p) { p.grounded = false; p.velocity = 7; }));
        frames(1);
        ASSERT_EQ(anim->currentStateName(), "WallJump");
        set(c.params);
        // A single frame is allowed, far less than the flip's length, so these exits cannot be
        // waiting for it to finish.
        frames(1);
        EXPECT_EQ(anim->currentStateName(), c.state) << c.what;
    }
}

// Rising is an ordinary jump from anywhere but a wall.
TEST_F(CompanionAnimatorTest, OnlyAWallSlideLeadsToAWallJump) {
    load("Mewsel");
    // The cat's live states without WallSlide, which is the exception, and without Jump, which is
    // the expected result.
    for (const char* from : {"Idle", "Run", "Sprint", "Fall", "Slide", "SlopeSlide", "Swim", "Whirl"}) {
        anim->play(from, 0);
        set(with([](Params& p) { p.grounded = false; p.velocity = 7; }));
        frames(1);
        EXPECT_EQ(anim->currentStateName(), "Jump") << "from " << from;
    }
}

TEST_F(CompanionAnimatorTest, TheSpinSlowsForItsLastMoments) {
    load("Whirlan");
    Params p = with([](Params& q) { q.spinning = q.moving = true; });
    float gauge = 3;
    std::string state;
    int spinFrames = 0, endFrames = 0;
    while (gauge > 0) {  // the gauge falls 1.5 a second while he spins
        // At 60 frames a second this takes 0.025 per frame, so a gauge of 3 lasts about 120
        // frames.
        gauge -= 1.5f * test::kFrame;
        p.spinDuration = gauge;
        set(p);
        frames(1);
        state = anim->currentStateName();
        if (state == "Spin") ++spinFrames;
        if (state == "SpinEnd") ++endFrames;
        ASSERT_TRUE(state == "Spin" || state == "SpinEnd") << state << " at gauge " << gauge;
        // Once the slow spin has shown, it must stay: a return to Spin while the gauge is still
        // falling would be visible as a flicker.
        if (endFrames) {
            ASSERT_EQ(state, "SpinEnd") << "back to full speed at gauge " << gauge;
        }
    }
    // Together the two limits frame the switch. More than 90 fast frames means it comes below
    // about 0.73, and more than 15 slow ones means it comes no later than about 0.38.
    EXPECT_GT(spinFrames, 90);
    EXPECT_GT(endFrames, 15);
    // moving is still set, so the end of the spin leads straight to Run and not to Idle.
    p.spinning = false;
    set(p);
    frames(1);
    EXPECT_EQ(anim->currentStateName(), "Run");
}

}  // namespace
