// Keys on the UI: a control's shortcut keys tap it while a finger could,
// and the highlight moves over the buttons by rows and presses them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Shortcut.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiNavigation.h"
#include "tests/engine/UiFixture.h"

namespace {

using eng::Key;
using test::Place;
using Log = std::vector<std::string>;

// Sends single key presses to a fixed set of buttons and compares the recorded events or the name
// of the highlighted button. Each press goes through key(), which opens an input frame, sets the
// key down, runs one scene frame and releases the key. The buttons are controls with a Recorder,
// so a shortcut or a press of the highlight must log the same five events, in the same order, as a
// finger's tap; tapOf() lists them for a given name. Navigation and input are global, so the
// fixture resets both before and after each test.
Log tapOf(const std::string& name) {
    return {name + ".enter", name + ".down", name + ".up", name + ".click", name + ".exit"};
}

// Canvas 1920x1080: Back at the top left (Escape, PadB); a column First,
// Second, Third in the middle; a row RowLeft, RowRight under it; Far, a lone
// button on the right at Third's height; a panel over the whole screen
// (hidden) holding Keep and Stay (its first).
class UiKeys : public test::UiTest {
protected:
    UiKeys() {
        eng::uiNavigation().reset();
        eng::input().clear();
        makeCanvas();
        root = canvas_->gameObject();
        // Anchor and pivot are both the top left: x 40 to 310, y 944 to 1040, which makes Back the
        // highest row.
        back = button("Back", root, {{0, 1}, {0, 1}, {0, 1}, {40, -40}, {270, 96}});
        back->addComponent<eng::Shortcut>()->keys = {"Escape", "PadB"};
        first = button("First", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {300, 100}});
        second = button("Second", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 50}, {300, 100}});
        third = button("Third", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -100}, {300, 100}});
        // Its centre is at y 450 and Third's at 440; the two still count as one row.
        far = button("Far", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {700, -90}, {100, 100}});
        rowLeft = button("RowLeft", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, -300}, {200, 100}});
        rowRight = button("RowRight", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, -300}, {200, 100}});
        panel = element("Panel", root, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        keep = button("Keep", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {200, 100}});
        stay = button("Stay", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {200, 100}});
        // Keep is made first and lies further left, so Stay comes first by this flag and not by
        // order or place.
        stay->getComponent<eng::Button>()->selectFirst = true;
        // Shares Escape with Back, which lets a test see which of the two answers while the panel
        // is open.
        stay->addComponent<eng::Shortcut>()->keys = {"Escape"};
        panel->setActive(false);
        test::Recorder::log.clear();
    }
    ~UiKeys() override {
        eng::uiNavigation().reset();
        eng::input().clear();
    }

    eng::GameObject* button(const std::string& name, eng::GameObject* parent, const Place& p) {
        auto* g = control(name, parent, p);
        g->addComponent<eng::Button>();
        return g;
    }
    // One frame with the key going down, as the platform would report it.
    void key(Key k) {
        // The key is released after the frame, so the next call counts as a new press even for the
        // same key.
        eng::input().beginFrame();
        eng::input().setKey(k, true);
        frames(1);
        eng::input().setKey(k, false);
    }
    void keys(std::initializer_list<Key> ks) {
        for (Key k : ks) key(k);
    }
    std::string highlighted() {
        eng::GameObject* g = eng::uiNavigation().highlighted();
        return g ? g->name() : "";
    }

    eng::GameObject *root, *back, *first, *second, *third, *far, *rowLeft, *rowRight, *panel, *keep, *stay;
};

struct ShortcutCase {
    const char* name;
    Key key;
    const char* setup;  // "", "covered", "hidden", "resting"
    Log expected;
};

class UiShortcuts : public UiKeys, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(UiShortcuts, TapTheTopmostControlThatAFingerCouldTap) {
    const ShortcutCase& c = GetParam();
    const std::string setup = c.setup;
    if (setup == "covered") panel->setActive(true);
    if (setup == "hidden") back->setActive(false);
    if (setup == "resting") back->getComponent<eng::Button>()->interactable = false;
    key(c.key);
    EXPECT_EQ(test::Recorder::log, c.expected);
    // A key that pressed something is used up for the rest of the frame.
    EXPECT_EQ(eng::Input::getKeyDown(c.key), c.expected.empty());
}

// PadB belongs to Back alone, so with the panel over it nothing answers. Names may hold only
// letters, digits and underscores, as GoogleTest builds test names from them.
INSTANTIATE_TEST_SUITE_P(
    Keys, UiShortcuts,
    ::testing::Values(ShortcutCase{"Escape", Key::Escape, "", tapOf("Back")},
                      ShortcutCase{"ControllerB", Key::PadB, "", tapOf("Back")},
                      ShortcutCase{"OtherKey", Key::P, "", {}},
                      ShortcutCase{"PanelOverIt", Key::Escape, "covered", tapOf("Stay")},
                      ShortcutCase{"PanelWithoutTheKey", Key::PadB, "covered", {}},
                      ShortcutCase{"Hidden", Key::Escape, "hidden", {}},
                      ShortcutCase{"NotInteractable", Key::Escape, "resting", {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct MoveCase {
    const char* name;
    std::vector<Key> keys;
    const char* highlighted;
};

class UiHighlight : public UiKeys, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(UiHighlight, MovesByRows) {
    for (Key k : GetParam().keys) key(k);
    EXPECT_EQ(highlighted(), GetParam().highlighted);
    EXPECT_TRUE(test::Recorder::log.empty()) << "moving pressed something";
}

// Rows from top to bottom are Back, First, Second, Third with Far, then RowLeft with RowRight. The
// first key only reveals Back, so five keys down end on the fifth row. RowLeft and RowRight are
// both 200 units off Third's column, and the left one is taken.
INSTANTIATE_TEST_SUITE_P(
    Keys, UiHighlight,
    ::testing::Values(MoveCase{"FirstKeyOnlyShowsIt", {Key::Down}, "Back"},
                      MoveCase{"DownToTheNextRow", {Key::Down, Key::Down}, "First"},
                      MoveCase{"DownTheColumn", {Key::Down, Key::Down, Key::Down, Key::S, Key::PadDown}, "RowLeft"},
                      MoveCase{"AlongTheRow", {Key::Down, Key::Down, Key::Down, Key::Down, Key::Right}, "Far"},
                      MoveCase{"NothingFurther", {Key::Down, Key::Down, Key::Down, Key::Down, Key::Right, Key::D}, "Far"},
                      MoveCase{"UpAgain", {Key::Down, Key::Down, Key::Down, Key::Down, Key::W}, "Second"},
                      MoveCase{"ControllerDpad",
                               {Key::PadUp, Key::PadDown, Key::PadDown, Key::PadDown, Key::PadRight, Key::PadLeft},
                               "Third"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiKeys, ReturnSpaceAndTheControllersAPressTheHighlightedButton) {
    // The first key reveals Back, the second moves to First.
    keys({Key::Down, Key::Down});
    ASSERT_EQ(highlighted(), "First");
    for (Key k : {Key::Return, Key::Space, Key::PadA}) {
        test::Recorder::log.clear();
        key(k);
        EXPECT_EQ(test::Recorder::log, tapOf("First")) << eng::keyName(k);
        // Used up: the hero does not also jump.
        EXPECT_FALSE(eng::Input::getKeyDown(Key::Space)) << eng::keyName(k);
    }
}

TEST_F(UiKeys, SpaceWithNoButtonOnScreenIsLeftToTheGame) {
    // Keep and Stay need no change, as their panel is hidden.
    for (auto* g : {back, first, second, third, far, rowLeft, rowRight}) g->getComponent<eng::Button>()->navigable = false;
    key(Key::Space);
    EXPECT_EQ(highlighted(), "");
    EXPECT_TRUE(eng::Input::getKeyDown(Key::Space));
}

TEST_F(UiKeys, APanelTakesTheHighlightAndGivesItBack) {
    keys({Key::Down, Key::Down, Key::Down});
    ASSERT_EQ(highlighted(), "Second");
    panel->setActive(true);
    frames(1);
    EXPECT_EQ(highlighted(), "Stay");  // its first, without a key
    key(Key::Left);
    EXPECT_EQ(highlighted(), "Keep");
    panel->setActive(false);
    // Closing the panel restores Second, where the highlight was before, and does not start again
    // at Back.
    frames(1);
    EXPECT_EQ(highlighted(), "Second");
}

TEST_F(UiKeys, ATouchHidesTheHighlightAndTheNextKeyOnlyShowsIt) {
    keys({Key::Down, Key::Down});
    ASSERT_EQ(highlighted(), "First");
    eng::input().beginFrame();
    // An empty spot, so the touch itself logs nothing and an entry below would come from Return.
    down(1, {100, 100});
    up(1, {100, 100});
    EXPECT_EQ(highlighted(), "");
    key(Key::Return);
    EXPECT_EQ(highlighted(), "Back");
    EXPECT_TRUE(test::Recorder::log.empty());
}

TEST_F(UiKeys, LeftAndRightMoveAHighlightedSlider) {
    // Centred at y 940, between Back at 992 and First at 740, so it forms a row of its own.
    auto* g = element("Volume", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 400}, {400, 80}});
    auto* slider = g->addComponent<eng::Slider>();
    slider->minValue = 0.6f;
    slider->maxValue = 1.6f;
    // Set before the trigger and Recorder exist, so this change is not logged.
    slider->setValue(1);
    auto* trigger = g->addComponent<eng::EventTrigger>();
    g->addComponent<test::Recorder>();
    trigger->valueChanged = {"Recorder.ValueChanged"};
    keys({Key::Down, Key::Down});
    ASSERT_EQ(highlighted(), "Volume");
    keys({Key::Right, Key::Right, Key::Left});
    // The range is 1 and a key moves by 0.05: 1.05, 1.10, then back to 1.05, with one event for
    // each step.
    EXPECT_FLOAT_EQ(slider->value, 1.05f);
    EXPECT_EQ(test::Recorder::log.size(), 3u);
    key(Key::Down);
    EXPECT_EQ(highlighted(), "First");
}

}  // namespace
