// The keys and controller buttons players expect, in the game's own scenes
// as the headless runner plays them: pause and resume, mute, back (with the
// settings screen's warning), the level's opening letting the pause and
// sound buttons through, and the game pausing when it loses the focus in a
// level but not on a menu.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Headless.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Time.h"
#include "engine/input/InputScript.h"
#include "engine/loader/SceneLoader.h"
#include "flow/PausePlay.h"
#include "flow/SaveData.h"
#include "tests/flow/FlowFixture.h"

namespace {

// A level's opening (curtains, get-ready sign) is over by 2 s; the game-over
// offer is in by 2.5 s; the title's buttons by 3.6 s after a tap.
struct KeyCase {
    const char* name;
    const char* scene;
    const char* script;
    double seconds;
    const char* endScene;
    std::optional<bool> paused = std::nullopt;
    std::optional<float> volume = std::nullopt;
    std::vector<const char*> shown = {};
    std::vector<const char*> hidden = {};
    bool savedGame = false;  // a game to continue, so a new game asks first
};

class Keys : public ::testing::TestWithParam<KeyCase> {
protected:
    test::HeadlessGame game_;
};

TEST_P(Keys, DoWhatTheScreensOwnButtonsDo) {
    const KeyCase& c = GetParam();
    if (c.savedGame) {
        std::ofstream(SaveData::path(), std::ios::binary) << test::Stream{}.bytes();  // stage 1, level 1, 3 lives
    }
    const std::optional<GameData> before = SaveData::LoadGame();
    eng::Engine engine;
    engine.setSceneFactory(eng::makeSceneFactory());
    engine.loadSceneNow(c.scene);
    eng::HeadlessOptions run;
    run.script = eng::InputScript::parse(c.script, std::string(c.name) + ".input");
    run.seconds = c.seconds;
    ASSERT_EQ(eng::runHeadless(engine, run), eng::kExitOk);

    EXPECT_EQ(engine.scene().name(), c.endScene);
    EXPECT_FALSE(engine.quitRequested);
    if (c.paused) {
        EXPECT_EQ(PausePlay::paused, *c.paused);
        EXPECT_EQ(eng::Time::timeScale(), *c.paused ? 0.0f : 1.0f);
    }
    if (c.volume) {
        EXPECT_EQ(eng::audio::listenerVolume(), *c.volume);
    }
    for (const char* name : c.shown) EXPECT_NE(engine.scene().find(name), nullptr) << name << " is not shown";
    for (const char* name : c.hidden) EXPECT_EQ(engine.scene().find(name), nullptr) << name << " is shown";
    // Nothing here is a new game.
    std::optional<GameData> after = SaveData::LoadGame();
    if (before && after) {
        EXPECT_EQ(test::valuesOf(*after), test::valuesOf(*before));
    }
}

const KeyCase kCases[] = {
    // A level, once its opening is over.
    {"LevelEscapePauses", "1-1", "2.5 tap Escape", 3, "1-1", true, {}, {"PauseScreen"}},
    {"LevelPPauses", "1-1", "2.5 tap P", 3, "1-1", true, {}, {"PauseScreen"}},
    {"LevelStartPauses", "1-1", "2.5 tap PadStart", 3, "1-1", true, {}, {"PauseScreen"}},
    {"LevelBDoesNotPause", "1-1", "2.5 tap PadB", 3, "1-1", false, {}, {}, {"PauseScreen"}},
    {"PausedEscapeResumes", "1-1", "2.5 tap P\n3 tap Escape", 3.5, "1-1", false, {}, {}, {"PauseScreen"}},
    {"PausedPResumes", "1-1", "2.5 tap Escape\n3 tap P", 3.5, "1-1", false, {}, {}, {"PauseScreen"}},
    {"PausedStartResumes", "1-1", "2.5 tap PadStart\n3 tap PadStart", 3.5, "1-1", false, {}, {}, {"PauseScreen"}},
    {"PausedBResumes", "1-1", "2.5 tap PadStart\n3 tap PadB", 3.5, "1-1", false, {}, {}, {"PauseScreen"}},
    {"PausedReturnOnResume", "1-1", "2.5 tap Escape\n3 tap Return", 3.5, "1-1", false},
    {"PausedDownReturnToTheTitle", "1-1", "2.5 tap Escape\n3 tap Down\n3.2 tap Return", 3.5, "MainScreen"},
    {"LevelMMutes", "1-1", "2.5 tap M", 3, "1-1", false, 0.0f},
    {"LevelMTwiceUnmutes", "1-1", "2.5 tap M\n2.7 tap M", 3, "1-1", false, 1.0f},
    {"LevelBackMutes", "1-1", "2.5 tap PadBack", 3, "1-1", false, 0.0f},
    // The opening lets the pause and sound buttons through.
    {"OpeningEscapePauses", "1-1", "0.5 tap Escape", 1, "1-1", true, {}, {"PauseScreen", "LevelEntrance"}},
    {"OpeningPauseButton", "1-1", "0.5 touch PauseButton down\n0.55 touch PauseButton up", 1, "1-1", true, {},
     {"PauseScreen", "LevelEntrance"}},
    {"OpeningSoundButton", "1-1", "0.5 touch SoundButton down\n0.55 touch SoundButton up", 1, "1-1", false, 0.0f,
     {"LevelEntrance"}},
    // Away from the game.
    {"LevelFocusLostPauses", "1-1", "2.5 app focus-lost", 3, "1-1", true, {}, {"PauseScreen"}},
    {"LevelBackgroundPauses", "1-1", "2.5 app background", 3, "1-1", true, {}, {"PauseScreen"}},
    {"OpeningFocusLostPauses", "1-1", "0.5 app focus-lost", 1, "1-1", true, {}, {"PauseScreen"}},
    {"TitleFocusLostGoesOn", "MainScreen", "0.2 app focus-lost\n0.3 tap Return", 3, "MainScreen", false, {},
     {"NewGame"}},
    {"SettingsFocusLostGoesOn", "Settings", "0.5 app focus-lost\n0.7 tap Escape", 1, "MainScreen", false},
    // The settings screen's Back, with its warning.
    {"SettingsEscapeLeaves", "Settings", "0.5 tap Escape", 1, "MainScreen"},
    {"SettingsBLeaves", "Settings", "0.5 tap PadB", 1, "MainScreen"},
    {"SettingsEscapeWarns", "Settings", "0.3 touch ControllerRight down\n0.35 touch ControllerRight up\n0.5 tap Escape",
     1, "Settings", {}, {}, {"Warning"}},
    {"SettingsWarningEscapeIsNo", "Settings",
     "0.3 touch ControllerRight down\n0.35 touch ControllerRight up\n0.5 tap Escape\n0.8 tap PadB", 2.5, "Settings",
     {}, {}, {}, {"Warning"}},
    {"SettingsWarningReturnIsNo", "Settings",
     "0.3 touch ControllerRight down\n0.35 touch ControllerRight up\n0.5 tap Escape\n0.8 tap Return", 2.5,
     "Settings", {}, {}, {}, {"Warning"}},
    {"SettingsWarningRightReturnIsYes", "Settings",
     "0.3 touch ControllerRight down\n0.35 touch ControllerRight up\n0.5 tap Escape\n0.8 tap Left\n0.9 tap Return",
     2.5, "MainScreen"},
    // The game over's decline.
    {"GameOverEscapeDeclines", "GameOver", "3.5 tap Escape", 4, "MainScreen"},
    {"GameOverBDeclines", "GameOver", "3.5 tap PadB", 4, "MainScreen"},
    {"GameOverEscapeBeforeTheOffer", "GameOver", "0.5 tap Escape", 1, "GameOver"},
    // The title: Escape answers the new game's question No, and does nothing else.
    {"TitleWarningEscapeIsNo", "MainScreen", "0.3 tap Return\n4.0 touch NewGame down\n4.05 touch NewGame up\n5.5 tap Escape",
     7, "MainScreen", {}, {}, {"Continue"}, {"Warning"}, true},
    {"TitleWarningBIsNo", "MainScreen", "0.3 tap Return\n4.0 touch NewGame down\n4.05 touch NewGame up\n5.5 tap PadB", 7,
     "MainScreen", {}, {}, {"Continue"}, {"Warning"}, true},
    {"TitleEscapeStays", "MainScreen", "0.3 tap Return\n4 tap Escape", 5, "MainScreen", {}, {}, {"NewGame"}, {}, true},
    // The story's Skip.
    {"IntroEscapeSkips", "Intro", "0.5 tap Escape", 2, "Companion"},
};

INSTANTIATE_TEST_SUITE_P(Scenes, Keys, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What a player sees arriving at each screen, playing with only a keyboard
// or only a controller, from the title into 1-1, pausing and resuming there.
struct OnlyCase {
    const char* name;
    const char* script;
};

class OnlyKeys : public ::testing::TestWithParam<OnlyCase> {
protected:
    test::HeadlessGame game_;
};

TEST_P(OnlyKeys, FromTheTitleIntoALevel) {
    eng::Engine engine;
    engine.setSceneFactory(eng::makeSceneFactory());
    std::vector<std::string> arrivals;
    engine.onSceneChanged = [&](eng::Scene& s) { arrivals.push_back(s.name()); };
    engine.loadSceneNow(eng::kFirstScene);
    eng::HeadlessOptions run;
    run.script = eng::InputScript::parse(GetParam().script, std::string(GetParam().name) + ".input");
    run.seconds = 22;
    bool pausedOnce = false;
    run.beforeFrame = [&](long) { pausedOnce = pausedOnce || PausePlay::paused; };
    ASSERT_EQ(eng::runHeadless(engine, run), eng::kExitOk);
    const std::vector<std::string> expected = {"MainScreen", "Intro", "Companion", "SceneLoader", "1-1"};
    EXPECT_EQ(arrivals, expected);
    EXPECT_TRUE(pausedOnce);
    EXPECT_FALSE(PausePlay::paused);
    EXPECT_EQ(eng::audio::listenerVolume(), 0.0f);
    std::optional<GameData> record = SaveData::LoadGame();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->companionNo, 1);  // the first card
}

// The title: tap to start, then the highlight is on New game; the story's
// Skip; the first companion card; in the level: run, pause, over to Main
// menu and back up to Resume, resume, mute.
INSTANTIATE_TEST_SUITE_P(
    Devices, OnlyKeys,
    ::testing::Values(OnlyCase{"Keyboard", "0.5 tap Return\n4.0 tap Return\n8.0 tap Escape\n10.5 tap Return\n"
                                           "16 press Right\n17 tap Escape\n18 tap Down\n18.5 tap Up\n19 tap Return\n"
                                           "19.5 tap M\n"},
                      OnlyCase{"Controller", "0.5 tap PadStart\n4.0 tap PadA\n8.0 tap PadB\n10.5 tap PadA\n"
                                             "16 press PadRight\n17 tap PadStart\n18 tap PadDown\n18.5 tap PadUp\n"
                                             "19 tap PadA\n19.5 tap PadBack\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
