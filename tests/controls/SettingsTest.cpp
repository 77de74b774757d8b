// The settings screen: what counts as a change, leaving with and without
// saving, what Save writes, the R key, the pages and the privacy panel.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/app/AppShell.h"
#include "engine/io/Settings.h"
#include "engine/ui/Slider.h"
#include "tests/controls/SettingsFixture.h"

namespace {

using test::SettingsTest;

// The order matters: the default-spot test and the save test pair these names with their own
// tables by index, with JumpButton first. UpArrow is left out because it has no stored position;
// tests that need it check it apart.
const char* kControls[] = {"JumpButton", "SprintButton", "SpinButton", "TornadoButton",
                           "LeftArrow",  "RightArrow",   "DownArrow",  "FlyButton"};

TEST_F(SettingsTest, FirstStartShowsTheDefaultLayoutAndBackLeavesAtOnce) {
    open();
    // One spot per name in kControls, in the same order. Sprint, spin and tornado share a spot,
    // and spin and tornado are checked here although the first page hides them.
    const eng::Vec2 defaults[] = {{-160, 49.6001f}, {-55.7998f, 149.7f}, {-55.7998f, 149.7f}, {-55.7998f, 149.7f},
                                  {-47.5f, -39.4f}, {53.3f, -39.4f},     {597.9001f, 11.1f},  {-261.7f, 49.6001f}};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(anchored(kControls[i]), defaults[i]) << kControls[i];
    EXPECT_EQ(text("SliderText"), "60%");
    EXPECT_EQ(text("ControllerText"), "ARROW KEYS");
    EXPECT_FALSE(on<eng::Button>("ControllerLeft")->interactable);
    EXPECT_TRUE(on<eng::Button>("ControllerRight")->interactable);
    EXPECT_FLOAT_EQ(on<eng::Image>("JumpButton")->color.a, 0.6f);
    // The flag is static and means that no change is waiting to be saved. While it is true, Back
    // goes straight to the main screen.
    EXPECT_TRUE(ButtonPrefs::saved);
    EXPECT_FALSE(shown("Warning"));
    EXPECT_FALSE(shown("SavedText"));
    EXPECT_FALSE(shown("Privacy"));

    tap("BackButton");
    EXPECT_EQ(eng::activeSceneName(), "MainScreen");
    // Looking at the screen must not store a layout: without this key a level keeps using its
    // default spots.
    EXPECT_FALSE(eng::Preferences::hasKey("defaultNo"));
}

// The act gets the fixture as an argument, so it can reach only the fixture's public helpers and
// accessors, not prefs_ or positions_.
struct ChangeCase {
    const char* what;
    std::function<void(SettingsTest&)> act;
    bool saved;  // after the act and Back
};

// The flag does not treat all controls alike. Choosing the joystick and then the arrow keys again
// still counts as a change, while a slider brought back to its old value does not.
TEST_F(SettingsTest, WhatCountsAsAnUnsavedChange) {
    const ChangeCase cases[] = {
        {"moving a control", [](SettingsTest& t) { t.dragTo("JumpButton", t.centreOf("Hint")); }, false},
        {"moving an arrow", [](SettingsTest& t) { t.dragTo("DownArrow", t.centreOf("Hint")); }, false},
        {"a tap on a control without moving it", [](SettingsTest& t) { t.tap("JumpButton"); }, true},
        {"Reset", [](SettingsTest& t) { t.tap("ResetButton"); }, false},
        {"the joystick chosen", [](SettingsTest& t) { t.tap("ControllerRight"); }, false},
        {"the arrow keys chosen again", [](SettingsTest& t) { t.tap("ControllerRight"); t.tap("ControllerLeft"); },
         false},
        {"the arrow keys while they are chosen", [](SettingsTest& t) { t.tap("ControllerLeft"); }, true},
        {"the slider moved", [](SettingsTest& t) { t.tapSlider(0.9f); }, false},
        {"the slider moved and back",
         [](SettingsTest& t) {
             // On the 0.2 to 1 range a share of 0.9 gives 0.2 + 0.9 * 0.8 = 0.92, which alone
             // would be a change. The second tap has to land on the starting value again for the
             // flag to return to true.
             t.tapSlider(0.9f);
             t.tapSlider(0.5f);  // the middle of 0.2 to 1: 0.6
         },
         true},
        {"turning the pages", [](SettingsTest& t) { t.tap("PageButtonRight"); t.tap("PageButtonRight"); }, true},
        {"the size slider moved", [](SettingsTest& t) { t.buttonPrefs().sizeSlider->setValue(1.3f); }, false},
        {"the size slider moved and back",
         [](SettingsTest& t) {
             t.buttonPrefs().sizeSlider->setValue(1.3f);
             t.buttonPrefs().sizeSlider->setValue(1);
         },
         true},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh screen, as the one before ended either on the main screen or
        // under the warning. No case saves, so all start from the defaults. The static flag must
        // be true again too: the third case expects true after two that left it false.
        open();
        c.act(*this);
        tap("BackButton");
        EXPECT_EQ(ButtonPrefs::saved, c.saved);
        // One expected value settles both outcomes: true means Back has left, false means the
        // screen stays and the warning shows.
        EXPECT_EQ(eng::activeSceneName(), c.saved ? "MainScreen" : "Settings");
        if (!c.saved) {
            EXPECT_TRUE(shown("Warning"));
        }
    }
}

TEST_F(SettingsTest, YesLeavesAfterOneSecondWithoutWritingAnything) {
    open();
    dragTo("JumpButton", centreOf("Hint"));
    tap("BackButton");
    ASSERT_TRUE(shown("Warning"));
    // The tap goes to the window point of the button's centre, so whatever lies on top receives
    // it.
    tap("SaveButton");  // under the panel: not reached
    EXPECT_FALSE(shown("SavedText"));

    tap("Yes");
    EXPECT_TRUE(on<eng::Animator>("Yes")->enabled());
    // The two waits bracket the delay: nothing has happened at 0.9 s, and by 0.9 + 0.15 = 1.05 s
    // the scene has changed. A delay much shorter or longer than one second fails one of the two
    // checks.
    seconds(0.9f);
    EXPECT_EQ(eng::activeSceneName(), "Settings");
    seconds(0.15f);
    EXPECT_EQ(eng::activeSceneName(), "MainScreen");
    EXPECT_FALSE(eng::Preferences::hasKey("defaultNo"));
    // The dragged position is dropped with the scene; it never reached the preferences.
    EXPECT_FALSE(eng::Preferences::hasKey("jumpPosX"));
}

TEST_F(SettingsTest, NoClosesTheWarningAfterOneSecondAndStays) {
    open();
    // The animator is off until the tap, runs while the panel waits to close, and is off again
    // afterwards.
    EXPECT_FALSE(on<eng::Animator>("No")->enabled());
    // Reset is a quick way to get an unsaved change, as it counts as one even when everything
    // already has its default.
    tap("ResetButton");
    tap("BackButton");
    ASSERT_TRUE(shown("Warning"));
    tap("No");
    EXPECT_TRUE(on<eng::Animator>("No")->enabled());
    seconds(0.9f);
    EXPECT_TRUE(shown("Warning"));
    seconds(0.15f);
    EXPECT_FALSE(shown("Warning"));
    EXPECT_FALSE(on<eng::Animator>("No")->enabled());
    EXPECT_EQ(eng::activeSceneName(), "Settings");
    // Answering No keeps the change pending, so another Back would warn again.
    EXPECT_FALSE(ButtonPrefs::saved);
}

TEST_F(SettingsTest, SaveWritesEveryKeyAndShowsTheMessageForASecond) {
    open();
    dragTo("JumpButton", centreOf("Hint"));
    // The spot is read back after the drag because the finger moves in window pixels while the
    // layout is stored as anchored positions.
    eng::Vec2 jump = anchored("JumpButton");
    // The static position follows the drag itself, before Save is pressed.
    EXPECT_EQ(ButtonPositions::jumpPos.xy(), jump);
    buttonPrefs().slider->setValue(0.8f);
    tap("ControllerRight");
    tap("SaveButton");

    EXPECT_TRUE(ButtonPrefs::saved);
    EXPECT_EQ(eng::Preferences::getInt("defaultNo"), 1);
    EXPECT_FLOAT_EQ(eng::Preferences::getFloat("jumpPosX"), jump.x);
    EXPECT_FLOAT_EQ(eng::Preferences::getFloat("jumpPosY"), jump.y);
    // Save updates the component's own fields along with the preferences.
    EXPECT_FLOAT_EQ(buttonPrefs().jumpPosX, jump.x);
    // These pairs follow kControls from its second entry, since jump is checked above; hence the i
    // + 1 in the loop. Controls hidden on the current page are written too.
    const char* keys[][2] = {{"sprintPosX", "sprintPosY"},   {"spinPosX", "spinPosY"},
                             {"tornadoPosX", "tornadoPosY"}, {"leftDirPosX", "leftDirPosY"},
                             {"rightDirPosX", "rightDirPosY"}, {"downDirPosX", "downDirPosY"},
                             {"flyPosX", "flyPosY"}};
    for (int i = 0; i < 7; ++i) {
        eng::Vec2 p = anchored(kControls[i + 1]);
        EXPECT_FLOAT_EQ(eng::Preferences::getFloat(keys[i][0]), p.x) << keys[i][0];
        EXPECT_FLOAT_EQ(eng::Preferences::getFloat(keys[i][1]), p.y) << keys[i][1];
    }
    EXPECT_FLOAT_EQ(eng::Preferences::getFloat("sliderValue"), 0.8f);
    EXPECT_EQ(eng::Preferences::getInt("controllerNo"), 1);
    // The size was not touched here, yet Save writes it with its current value.
    EXPECT_FLOAT_EQ(eng::Preferences::getFloat("controlSize"), 1);  // the game's own key

    EXPECT_TRUE(shown("SavedText"));
    seconds(0.9f);
    EXPECT_TRUE(shown("SavedText"));
    seconds(0.15f);
    EXPECT_FALSE(shown("SavedText"));

    // Coming back shows what was saved.
    open();
    // Opening loads the scene anew, so these values can come only from the stored layout, which
    // the defaultNo written by Save puts in use.
    EXPECT_EQ(anchored("JumpButton"), jump);
    EXPECT_EQ(text("SliderText"), "80%");
    EXPECT_EQ(text("ControllerText"), "JOYSTICK");
    EXPECT_FLOAT_EQ(on<eng::Image>("FlyButton")->color.a, 0.8f);
    // A loaded layout counts as saved even though it differs from the defaults, so Back gives no
    // warning.
    tap("BackButton");
    EXPECT_EQ(eng::activeSceneName(), "MainScreen");
}

TEST_F(SettingsTest, ResetPutsBackTheDefaultsButWritesNothing) {
    open();
    // Position, controller, opacity and size are all moved off their defaults and saved first, so
    // that the values on screen and the stored ones can be told apart after Reset.
    dragTo("LeftArrow", centreOf("Hint"));
    tap("ControllerRight");
    buttonPrefs().slider->setValue(1);
    buttonPrefs().sizeSlider->setValue(1.4f);
    tap("SaveButton");
    tap("ResetButton");
    EXPECT_EQ(anchored("LeftArrow"), (eng::Vec2{-47.5f, -39.4f}));
    EXPECT_FLOAT_EQ(buttonPrefs().slider->value, 0.6f);
    EXPECT_FLOAT_EQ(buttonPrefs().sizeSlider->value, 1);
    // The preferences still hold the saved 1.4 while the slider is back at 1; only another Save
    // would overwrite it.
    EXPECT_FLOAT_EQ(eng::Preferences::getFloat("controlSize"), 1.4f);
    EXPECT_EQ(buttonPrefs().controllerNo, 0);
    EXPECT_NE(eng::Preferences::getFloat("leftDirPosX"), -47.5f);
    EXPECT_EQ(eng::Preferences::getInt("controllerNo"), 1);
}

TEST_F(SettingsTest, SizeFollowsItsSliderAndTheKeysMoveIt) {
    open();
    EXPECT_EQ(text("SizeText"), "100%");
    // Back, the opacity slider, the size slider; then two steps up.
    for (eng::Key k : {eng::Key::Down, eng::Key::Down, eng::Key::Down, eng::Key::Right, eng::Key::Right}) pressKey(k);
    // Two presses of Right take the size from 1 to 1.1, so one press is a step of 0.05.
    EXPECT_FLOAT_EQ(buttonPrefs().sizeSlider->value, 1.1f);
    EXPECT_EQ(text("SizeText"), "110%");
    // findAny also reaches the buttons the current page hides; they must be scaled too, or they
    // would change size when their page is turned to.
    for (const char* c : kControls) EXPECT_FLOAT_EQ(scene().findAny(c)->transform().localScale().x, 1.1f) << c;
    EXPECT_FLOAT_EQ(scene().find("UpArrow")->transform().localScale().x, 1.1f);
    pressKey(eng::Key::Escape);  // a change: the warning
    EXPECT_TRUE(shown("Warning"));
    EXPECT_EQ(eng::activeSceneName(), "Settings");
}

TEST_F(SettingsTest, OpacityFollowsTheSlider) {
    open();
    buttonPrefs().slider->setValue(0.333f);
    frames(1);
    // The text shows whole percents, but the images below get the unrounded 0.333.
    EXPECT_EQ(text("SliderText"), "33%");
    for (const char* c : kControls)
        EXPECT_FLOAT_EQ(on<eng::Image>(c)->color.a, 0.333f) << c;
    EXPECT_FLOAT_EQ(on<eng::Image>("UpArrow")->color.a, 0.333f);
}

TEST_F(SettingsTest, TheRKeyDeletesEveryKey) {
    // The list goes beyond the layout on purpose: R also clears the advert answer and the intro
    // flag.
    for (const char* key : {"defaultNo", "controllerNo", "adNo", "introPlayed"}) eng::Preferences::setInt(key, 1);
    eng::Preferences::setFloat("jumpPosX", 3);
    open();
    pressKey(eng::Key::R);
    for (const char* key : {"defaultNo", "controllerNo", "adNo", "introPlayed", "jumpPosX"})
        EXPECT_FALSE(eng::Preferences::hasKey(key)) << key;
}

TEST_F(SettingsTest, PagesShowOneOfTheThreeButtonsOnTheSharedSpot) {
    struct Page {
        const char* text;
        bool previous, next, sprint, spin, tornado;
    };
    const Page pages[] = {
        {"PAGE 1/3", false, true, true, false, false},
        {"PAGE 2/3", true, true, false, true, false},
        {"PAGE 3/3", true, false, false, false, true},
    };
    open();
    // Each round checks a page and then taps next. The tap in the third round meets a disabled
    // button, so the page number must still be 3 after the loop.
    for (const Page& p : pages) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(text("PageText"), p.text);
        EXPECT_EQ(on<eng::Button>("PageButtonLeft")->interactable, p.previous);
        EXPECT_EQ(on<eng::Button>("PageButtonRight")->interactable, p.next);
        EXPECT_EQ(shown("SprintButton"), p.sprint);
        EXPECT_EQ(shown("SpinButton"), p.spin);
        EXPECT_EQ(shown("TornadoButton"), p.tornado);
        EXPECT_TRUE(shown("JumpButton") && shown("FlyButton") && shown("LeftArrow") && shown("DownArrow"));
        tap("PageButtonRight");
    }
    // The last page's next button is not pressable...
    EXPECT_EQ(buttonPositions().pageNo, 3);
    // ...and a page beyond the three changes nothing but the text.
    buttonPositions().PageUp();
    // PageUp was called directly, past the disabled button, so page 4 is reached. The third page's
    // button stays visible there.
    frames(1);
    EXPECT_EQ(text("PageText"), "PAGE 4/3");
    EXPECT_TRUE(shown("TornadoButton"));
    EXPECT_FALSE(shown("SprintButton"));
    // This undoes the direct call, from 4 back to 3; the two taps then lead to page 1, where a
    // third finds the left button disabled.
    buttonPositions().PageDown();
    tap("PageButtonLeft");
    tap("PageButtonLeft");
    EXPECT_EQ(text("PageText"), "PAGE 1/3");
    tap("PageButtonLeft");
    EXPECT_EQ(buttonPositions().pageNo, 1);
}

TEST_F(SettingsTest, PrivacyPanelRecordsTheAnswer) {
    open();
    tap("PrivacyButton");
    ASSERT_TRUE(shown("Privacy"));
    tap("NoAd");
    EXPECT_EQ(eng::Preferences::getInt("adNo"), 1);
    EXPECT_FALSE(shown("Privacy"));
    tap("PrivacyButton");
    tap("YesAd");
    // Yes is recorded as a stored 0 that replaces the earlier 1, not by removing the key.
    EXPECT_TRUE(eng::Preferences::hasKey("adNo"));
    EXPECT_EQ(eng::Preferences::getInt("adNo"), 0);
    EXPECT_FALSE(shown("Privacy"));
    EXPECT_TRUE(ButtonPrefs::saved);  // not part of the layout
}

TEST_F(SettingsTest, ThePolicyButtonOpensThePrivacyAddressOfTheAppsSettings) {
    eng::Settings::useText(R"({"privacyUrl": "https://example.org/privacy"})");
    std::vector<std::string> opened;
    eng::AppShell::setOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    open();
    tap("PrivacyButton");
    tap("PolicyButton");
    // The opener refers to the local vector, so it has to be removed before the test ends; a later
    // call would write to a destroyed object.
    eng::AppShell::setOpener(nullptr);
    eng::Settings::useText("");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy"}));
    EXPECT_TRUE(shown("Privacy"));  // the answer is still to give
}

}  // namespace
