// Fingers to UI events: enter, exit, down, up, click and drag per control.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/UiFixture.h"

namespace {

using eng::Vec2;
using test::Place;
using Type = eng::PointerEvent::Type;

// Plays finger scripts against a few overlapping controls and compares the events their Recorders
// logged. finger() only queues an event, given in canvas units, and frames(1) delivers it; down(),
// move() and up() do both. A press ties the finger to the control under it: while active, that
// control gets drag and up wherever the finger goes, whereas enter and exit follow whatever
// control is under the finger. Click comes only when the lift is over the pressed control.
struct Step {
    Type type;
    int64_t id;
    Vec2 at;  // canvas units
};

// An empty expected list means that no control heard anything. A script has to lift the fingers it
// presses, as no pointer may be left after it.
struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> expected;
};

// Canvas 1920x1080. Left [100,300]x[100,300] with 40 units of hit padding,
// Right [300,500]x[100,300] under a caption that lets touches through, Jump
// [1620,1820]x[100,300] with an icon child, Pause [1620,1820]x[250,350] over
// Jump's top (both lie under kPause).
class UiRouting : public test::UiTest {
protected:
    UiRouting() {
        makeCanvas();
        auto* root = canvas_->gameObject();
        Place corner{{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200}};
        left = control("Left", root, corner);
        // Touches count up to 40 units beyond the edges, so from x 60 on the left, which is why
        // one at x 75 still presses Left.
        left->getComponent<eng::Image>()->hitPadding = 40;
        corner.position = {300, 100};
        right = control("Right", root, corner);
        // Made without an image, which is what keeps it from catching touches although it lies
        // over Right.
        auto* caption = element("Caption", root, {{0, 0}, {0, 0}, {0, 0}, {250, 150}, {300, 100}}, false);
        caption->addComponent<eng::Text>()->text = "move";
        jump = control("Jump", root, {{1, 0}, {1, 0}, {1, 0}, {-100, 100}, {200, 200}});
        // It has an image but no trigger of its own, so touches on it go to Jump.
        element("Icon", jump, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80}});
        control("Pause", root, {{1, 0}, {1, 0}, {1, 0}, {-100, 250}, {200, 100}});
    }
    eng::GameObject *left, *right, *jump;
};

// kPause lies where Pause covers Jump, y 250 to 300, and Pause is in front as it was made later.
// kJump lies below the icon, which starts at y 160.
const Vec2 kLeft{200, 200}, kRight{400, 200}, kJump{1720, 150}, kPause{1720, 280}, kNothing{960, 700};
constexpr int64_t kHuge = 0x7fffffffffffffffLL;

// Within one move the order is exit, enter, then drag. The step to (250, 200) stays inside Left
// and gives a drag alone. On a lift, up comes first, then click if it applies, then exit from the
// control under the finger. A press that began on nothing gives enter and exit but no down, drag
// or click.
const Case kCases[] = {
    {"tap",
     {{Type::Down, 1, kLeft}, {Type::Up, 1, kLeft}},
     {"Left.enter", "Left.down", "Left.up", "Left.click", "Left.exit"}},
    {"finger slides from one arrow onto the next",
     {{Type::Down, 1, kLeft}, {Type::Move, 1, {250, 200}}, {Type::Move, 1, kRight}, {Type::Up, 1, kRight}},
     {"Left.enter", "Left.down", "Left.drag", "Left.exit", "Right.enter", "Left.drag", "Left.up", "Right.exit"}},
    {"finger slides off and back: still a click",
     {{Type::Down, 1, kLeft}, {Type::Move, 1, kNothing}, {Type::Move, 1, kLeft}, {Type::Up, 1, kLeft}},
     {"Left.enter", "Left.down", "Left.exit", "Left.drag", "Left.enter", "Left.drag", "Left.up", "Left.click",
      "Left.exit"}},
    {"two fingers: hold left, tap jump, then slide right",
     {{Type::Down, 1, kLeft}, {Type::Down, 2, kJump}, {Type::Up, 2, kJump}, {Type::Move, 1, kRight}, {Type::Up, 1, kRight}},
     {"Left.enter", "Left.down", "Jump.enter", "Jump.down", "Jump.up", "Jump.click", "Jump.exit", "Left.exit",
      "Right.enter", "Left.drag", "Left.up", "Right.exit"}},
    {"press on nothing, then slide onto a control",
     {{Type::Down, 7, kNothing}, {Type::Move, 7, kLeft}, {Type::Up, 7, kLeft}},
     {"Left.enter", "Left.exit"}},
    {"topmost control takes the touch",
     {{Type::Down, 1, kPause}, {Type::Up, 1, kPause}},
     {"Pause.enter", "Pause.down", "Pause.up", "Pause.click", "Pause.exit"}},
    {"hit padding around a small control",
     {{Type::Down, 1, {75, 200}}, {Type::Up, 1, {75, 200}}},
     {"Left.enter", "Left.down", "Left.up", "Left.click", "Left.exit"}},
    {"a child image belongs to its control; a caption lets touches through",
     {{Type::Down, 1, {1720, 200}}, {Type::Up, 1, {1720, 200}}, {Type::Down, 2, {400, 180}}, {Type::Up, 2, {400, 180}}},
     {"Jump.enter", "Jump.down", "Jump.up", "Jump.click", "Jump.exit", "Right.enter", "Right.down", "Right.up",
      "Right.click", "Right.exit"}},
    {"any finger ids, the mouse among them",
     {{Type::Down, kHuge, kLeft}, {Type::Down, eng::kMouseId, kJump}, {Type::Up, kHuge, kLeft},
      {Type::Up, eng::kMouseId, kJump}},
     {"Left.enter", "Left.down", "Jump.enter", "Jump.down", "Left.up", "Left.click", "Left.exit", "Jump.up",
      "Jump.click", "Jump.exit"}},
    {"a finger that never reported its lift is lifted at its next press",
     {{Type::Down, 3, kLeft}, {Type::Down, 3, kRight}, {Type::Up, 3, kRight}},
     {"Left.enter", "Left.down", "Left.up", "Left.exit", "Right.enter", "Right.down", "Right.up", "Right.click",
      "Right.exit"}},
    {"moves and lifts of unknown fingers do nothing",
     {{Type::Move, 9, kLeft}, {Type::Up, 9, kLeft}},
     {}},
};

TEST_F(UiRouting, PointerScripts) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The scripts share one scene, so each starts from an empty log.
        test::Recorder::log.clear();
        for (const Step& s : c.steps) {
            finger(s.type, s.id, s.at);
            frames(1);
        }
        EXPECT_EQ(test::Recorder::log, c.expected);
        EXPECT_EQ(eng::uiEvents().pointerCount(), 0);
    }
}

TEST_F(UiRouting, SeveralEventsInOneFrameKeepTheirOrder) {
    // Queued without a frame in between, so one frame has to handle all four in the order pushed.
    finger(Type::Down, 1, kLeft);
    finger(Type::Down, 2, kRight);
    finger(Type::Up, 1, kLeft);
    finger(Type::Up, 2, kRight);
    frames(1);
    EXPECT_EQ(test::Recorder::log, (std::vector<std::string>{"Left.enter", "Left.down", "Right.enter", "Right.down",
                                                             "Left.up", "Left.click", "Left.exit", "Right.up",
                                                             "Right.click", "Right.exit"}));
}

TEST_F(UiRouting, ButtonThatIsNotInteractableCatchesTouchesButHearsNothing) {
    auto* b = jump->addComponent<eng::Button>();
    b->interactable = false;
    int clicks = 0;
    b->onClick = [&] { ++clicks; };
    down(1, kJump);
    EXPECT_FALSE(b->pressed());
    up(1, kJump);
    EXPECT_TRUE(test::Recorder::log.empty());
    EXPECT_EQ(clicks, 0);
    b->interactable = true;
    down(1, kJump);
    EXPECT_TRUE(b->pressed());
    move(1, kNothing);
    EXPECT_FALSE(b->pressed());  // slid off: released look
    move(1, kJump);
    up(1, kJump);
    EXPECT_FALSE(b->pressed());
    // Sliding off and back does not lose the press, so the whole second touch counts as a single
    // click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiRouting, PressedSpriteShowsWhileHeld) {
    auto* b = jump->addComponent<eng::Button>();
    b->pressedSprite.name = "JumpPressed";
    eng::Sprite normal{"Jump"};
    EXPECT_EQ(b->shownSprite(normal).name, "Jump");
    down(1, kJump);
    EXPECT_EQ(b->shownSprite(normal).name, "JumpPressed");
    // With a pressed sprite set, the swap shows the press and the colour stays untinted.
    EXPECT_EQ(b->tint(), eng::Color::white());
    up(1, kJump);
    EXPECT_EQ(b->shownSprite(normal).name, "Jump");
}

TEST_F(UiRouting, TraceShowsLabelTextAndTheSpriteOnShow) {
    auto* b = jump->addComponent<eng::Button>();
    b->pressedSprite.name = "JumpPressed";
    jump->getComponent<eng::Image>()->sprite.name = "Jump";
    nlohmann::json caption, button;
    eng::addUiTraceFields(*scene().find("Caption"), caption);
    EXPECT_EQ(caption["text"], "move");
    down(1, kJump);
    // Read while the button is held, so the trace must name the sprite on show and not the image's
    // own.
    eng::addUiTraceFields(*jump, button);
    EXPECT_EQ(button["sprite"], "JumpPressed");
    EXPECT_FALSE(button.contains("text"));
}

TEST_F(UiRouting, ControlHiddenUnderAFingerHearsNoMore) {
    down(1, kLeft);
    left->setActive(false);
    move(1, kRight);
    up(1, kRight);
    // Left gets no drag, up or exit once hidden. The finger is still followed, so Right is entered
    // and left but never pressed.
    EXPECT_EQ(test::Recorder::log, (std::vector<std::string>{"Left.enter", "Left.down", "Right.enter", "Right.exit"}));
    left->setActive(true);
    test::Recorder::log.clear();
    down(2, kLeft);
    up(2, kLeft);
    EXPECT_EQ(test::Recorder::log.size(), 5u);
}

TEST_F(UiRouting, HandlerThatHidesItsControlEndsTheTouchQuietly) {
    // The handler turns its own object off in the middle of the press, so the later move and lift
    // find no control to tell.
    left->getComponent<eng::EventTrigger>()->down = {"HideSelf"};
    down(1, kLeft);
    move(1, {210, 200});
    up(1, {210, 200});
    EXPECT_EQ(test::Recorder::log, (std::vector<std::string>{"Left.enter", "Left.hide"}));
}

TEST_F(UiRouting, DestroyedControlUnderAFingerIsForgotten) {
    down(1, kJump);
    eng::destroy(jump);
    // The frame lets the destruction take effect before the finger moves on; jump must not be used
    // after it.
    frames(1);
    move(1, kLeft);
    up(1, kLeft);
    EXPECT_EQ(test::Recorder::log,
              (std::vector<std::string>{"Jump.enter", "Jump.down", "Left.enter", "Left.exit"}));
}

TEST_F(UiRouting, CancellingLiftsEveryFingerWithoutClicks) {
    down(1, kLeft);
    down(2, kJump);
    // Acts at once, without a frame. Fingers are lifted in the order they went down, with up and
    // exit but no click.
    eng::uiEvents().cancelAll();
    EXPECT_EQ(test::Recorder::log, (std::vector<std::string>{"Left.enter", "Left.down", "Jump.enter", "Jump.down",
                                                             "Left.up", "Left.exit", "Jump.up", "Jump.exit"}));
    EXPECT_EQ(eng::uiEvents().pointerCount(), 0);
}

struct Where : eng::Behaviour {
    // Static, so the test can read it without the component. (-1, -1) means no handler has stored
    // a position.
    static inline Vec2 seen{-1, -1};
    void Down() {
        if (auto* p = eng::currentPointer()) seen = p->position;
    }
    static void Fields(eng::FieldList<Where>& f) { f.handler("Down", &Where::Down); }
};

TEST_F(UiRouting, HandlersSeeTheirPointer) {
    eng::registry().add<Where>("Where");
    right->addComponent<Where>();
    // The type is named because Recorder on the same object has a Down as well.
    right->getComponent<eng::EventTrigger>()->down = {"Where.Down"};
    eng::pointers().push({Type::Down, 4, 410, 880});
    frames(1);
    // The pointer keeps window pixels, y down; on the canvas the same point is (410, 200), inside
    // Right.
    EXPECT_EQ(Where::seen, (Vec2{410, 880}));
    // The pointer is gone once the handlers have returned.
    EXPECT_EQ(eng::currentPointer(), nullptr);
}

TEST_F(UiRouting, HigherCanvasIsTouchedFirst) {
    auto* overlay = scene().createObject("Overlay");
    overlay->addComponent<eng::Canvas>()->sortingOrder = 5;
    scene().activate(overlay);
    // Cover fills the screen, so with order 5 it takes the touch at kLeft and with -5 it gives way
    // to Left.
    control("Cover", overlay, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    down(1, kLeft);
    up(1, kLeft);
    EXPECT_EQ(test::Recorder::log.front(), "Cover.enter");
    overlay->getComponent<eng::Canvas>()->sortingOrder = -5;
    test::Recorder::log.clear();
    down(1, kLeft);
    EXPECT_EQ(test::Recorder::log.front(), "Left.enter");
}

}  // namespace
