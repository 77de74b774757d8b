// The rabbit's shipped animator controller: the motor's parameters pick one
// state whatever state he is in, and death is final.
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/Fixture.h"

namespace {

// The defaults describe standing still on the ground, so a case names only what differs from that.
struct Params {
    bool moving = false, leaning = false, sprinting = false, grounded = true;
    float velocity = 0;
    bool sliding = false, slopeSliding = false, inWater = false, whirling = false;
};

// Death is left out because nothing may lead out of it. The sprite test also builds its expected
// names from these.
const std::vector<std::string> kLiveStates = {"Idle", "Run",        "Sprint", "Lean", "Jump", "Fall",
                                              "Slide", "SlopeSlide", "Swim",   "Whirl"};

class LopkinAnimatorTest : public test::EngineTest {
protected:
    LopkinAnimatorTest() {
        // Reads the asset from disk, so the build has to define LOPKIN_ASSET_DIR. If the file
        // cannot be opened, the parser is handed an empty text.
        std::ifstream in(std::string(LOPKIN_ASSET_DIR) + "/animators/Lopkin.json");
        std::stringstream text;
        text << in.rdbuf();
        // Registered before the object is activated, since the animator refers to its controller
        // by name only.
        eng::addAnimatorController("Lopkin", eng::AnimatorController::parse(text.str(), "animators/Lopkin.json"));
        auto* g = scene().createObject("Lopkin");
        renderer = g->addComponent<eng::SpriteRenderer>();
        anim = g->addComponent<eng::Animator>();
        anim->controller = "Lopkin";
        scene().activate(g);
    }
    // Takes the shipped controller out of the shared registry, so that later tests do not find it
    // under the same name.
    ~LopkinAnimatorTest() override { eng::clearAnimatorControllers(); }

    // Writes all nine parameters each time, so nothing carries over from the case before. The
    // death trigger is not among them and is set separately.
    void set(const Params& p) {
        anim->setBool("moving", p.moving);
        anim->setBool("leaning", p.leaning);
        anim->setBool("sprinting", p.sprinting);
        anim->setBool("grounded", p.grounded);
        anim->setFloat("velocity", p.velocity);
        anim->setBool("sliding", p.sliding);
        anim->setBool("slopeSliding", p.slopeSliding);
        anim->setBool("inWater", p.inWater);
        anim->setBool("whirling", p.whirling);
    }

    eng::SpriteRenderer* renderer = nullptr;
    eng::Animator* anim = nullptr;
};

struct Case {
    const char* what;
    Params params;
    const char* state;
};

// Takes a plain function pointer, which a lambda converts to only if it captures nothing. Each
// call starts from fresh defaults.
Params with(void (*f)(Params&)) {
    Params p;
    f(p);
    return p;
}

// Several rows set more than one flag to fix which wins: leaning beats sprinting, sliding beats
// running, water beats falling, and whirling beats water.
const Case kCases[] = {
    {"standing", Params{}, "Idle"},
    {"running", with([](Params& p) { p.moving = true; }), "Run"},
    {"sprinting", with([](Params& p) { p.moving = p.sprinting = true; }), "Sprint"},
    {"pushing a wall", with([](Params& p) { p.moving = p.leaning = true; }), "Lean"},
    {"pushing a wall at a sprint", with([](Params& p) { p.moving = p.leaning = p.sprinting = true; }), "Lean"},
    {"rising", with([](Params& p) { p.grounded = false; p.velocity = 8.8f; }), "Jump"},
    {"rising while running", with([](Params& p) { p.grounded = false; p.moving = true; p.velocity = 1; }), "Jump"},
    {"falling", with([](Params& p) { p.grounded = false; p.velocity = -3; }), "Fall"},
    {"sliding", with([](Params& p) { p.sliding = true; p.moving = true; }), "Slide"},
    {"low and still", with([](Params& p) { p.sliding = true; }), "Slide"},
    {"slope sliding", with([](Params& p) { p.slopeSliding = true; }), "SlopeSlide"},
    {"swimming", with([](Params& p) { p.inWater = true; p.grounded = false; p.velocity = -0.3f; }), "Swim"},
    {"swimming forward", with([](Params& p) { p.inWater = true; p.grounded = false; p.moving = true; }), "Swim"},
    {"sending a tornado", with([](Params& p) { p.inWater = true; p.whirling = true; p.grounded = false; }), "Whirl"},
};

// From every live state, the same parameters lead to the same state within
// one frame: the choice never depends on where he comes from.
TEST_F(LopkinAnimatorTest, ParametersPickOneStateFromAnyState) {
    for (const Case& c : kCases) {
        for (const std::string& from : kLiveStates) {
            // Puts him straight into the starting state without a transition, so all 14 cases are
            // tried from all 10 live states.
            anim->play(from, 0);
            set(c.params);
            frames(1);
            EXPECT_EQ(anim->currentStateName(), c.state) << c.what << ", from " << from;
            // A second frame with the same parameters catches two states whose transitions would
            // send him back and forth.
            frames(1);
            EXPECT_EQ(anim->currentStateName(), c.state) << c.what << ", from " << from << ", a frame later";
        }
    }
}

// At the top of a jump the vertical speed is 0 for a frame: he keeps the
// pose he had instead of flickering to another.
TEST_F(LopkinAnimatorTest, ApexKeepsTheAirbornePose) {
    set(with([](Params& p) { p.grounded = false; p.velocity = 2; }));
    frames(1);
    // An ASSERT, because the check after the speed drops to 0 means nothing unless he was in Jump
    // to begin with.
    ASSERT_EQ(anim->currentStateName(), "Jump");
    anim->setFloat("velocity", 0);
    frames(3);
    EXPECT_EQ(anim->currentStateName(), "Jump");
}

TEST_F(LopkinAnimatorTest, DeathFromAnyStateHoldsItsLastFrame) {
    for (const std::string& from : kLiveStates) {
        // From the second pass on he is still in Death here, so play has to set the state
        // directly, whatever the transitions allow.
        anim->play(from, 0);
        anim->setTrigger("death");
        frames(1);
        ASSERT_EQ(anim->currentStateName(), "Death") << "from " << from;
        // He falls and may land, run into water, or have input still set:
        // nothing brings him back.
        for (const Case& c : kCases) {
            set(c.params);
            // The cases follow one another without a restart, so Death has to hold through 14 * 20
            // = 280 frames of changing parameters.
            frames(20);
            EXPECT_EQ(anim->currentStateName(), "Death") << c.what << " after dying in " << from;
        }
        // Checked after all that time, so the animation must have stopped on its last sprite
        // instead of looping.
        EXPECT_EQ(renderer->sprite.name, "lopkin-death-4");
    }
}

TEST_F(LopkinAnimatorTest, EveryStateShowsItsOwnFrames) {
    for (const std::string& state : kLiveStates) {
        anim->play(state, 0);
        std::string prefix = "lopkin-";
        // SlopeSlide becomes lopkin-slopeslide. The cast to unsigned char is needed because
        // tolower is undefined for negative values.
        for (char ch : state) prefix += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // prefix test. The added dash stops a longer name that merely begins the same way from
        // passing. No frame is run after play, so the sprite has to change at once.
        EXPECT_EQ(renderer->sprite.name.rfind(prefix + "-", 0), 0u) << state << " shows " << renderer->sprite.name;
    }
}

}  // namespace
