// The title screen: which buttons come in for which save record, the paths
// of New game, Continue, Settings and Exit, the confirmation before a saved
// game is lost, and the play state reset on arrival.
#include "engine/app/AppShell.h"
#include "flow/Entry.h"
#include "heroes/Quadle.h"
#include "heroes/Whirlan.h"
#include "tests/flow/FlowFixture.h"

namespace {

using test::Values;

// In file order: stage 1, level 1 and three lives, with companion 0 because none is chosen until
// the companion scene.
constexpr Values kNewGame = {0, 1, 1, 0, 0, 0, 3, 0};
constexpr double kAllButtonsIn = 2.6;  // after the tap

class TitleScreen : public test::FlowTest {
protected:
    TitleScreen() {
        // The lambda captures the fixture because withHolder is read when the scene is built; a
        // test can therefore change it up to the load.
        builders["MainScreen"] = [this](eng::Scene& s) {
            eng::GameObject* title = obj(s, "Title");
            speaker(title);
            auto* e = title->addComponent<Entry>();
            e->tapToStart = obj(s, "TapToStart");
            animated(s, "Prompt", e->tapToStart.get());
            e->vexlings = animated(s, "Vexlings");
            e->bunnies = animated(s, "Bunnies");
            e->batman = obj(s, "Batman");
            e->fadeScreen = obj(s, "FadeScreen");
            e->warning = obj(s, "Warning");
            e->warningYes = animated(s, "WarningYes", e->warning.get());
            e->warningNo = animated(s, "WarningNo", e->warning.get());
            // The order matters: it is the one in which the buttons come in, and SceneFlow fills
            // the list the same way.
            for (const char* name : {"ContinueButton", "NewGameButton", "SettingsButton", "ExitButton"})
                e->mainButtons.push_back(animated(s, name));
            e->clickClip = {"click"};
            if (withHolder) e->save = obj(s, "Holder")->addComponent<SaveManager>();
        };
    }
    Entry* entry() { return component<Entry>("Title"); }
    // Usable only while the title is the current scene, since entry() is dereferenced unchecked.
    // The result says that the handler exists, not that the press had an effect.
    bool press(const char* handler) { return eng::invokeHandler(*entry(), handler); }
    // The title up to the moment every button is in.
    void openMenu() {
        engine.loadSceneNow("MainScreen");
        press("TapToStart");
        run(kAllButtonsIn + 0.05);
        // A failed assertion here leaves this helper only; the calling test carries on.
        ASSERT_TRUE(entry()->enableButtons);
    }
    bool animating(const char* name) { return component<eng::Animator>(name)->enabled(); }

    bool withHolder = true;
};

TEST_F(TitleScreen, ContinueComesInOnlyForAGameInProgress) {
    struct Case {
        const char* record;
        // Continue needs lives and a stage: the finished game has neither, and stage 2 level 3
        // with 0 lives does not count, while the same place with 1 life does.
        std::optional<Values> saved;
        bool continues;
    } cases[] = {
        {"no file", std::nullopt, false},
        {"finished game", Values{0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"no lives left", Values{0, 2, 3, 1, 0, 4, 0, 90}, false},
        {"stage 1 level 1", Values{0, 1, 1, 2, 0, 0, 3, 0}, true},
        {"one life left", Values{3, 2, 3, 1, 1, 4, 1, 90}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        std::filesystem::remove(file());
        if (c.saved) writeRecord(*c.saved);
        engine.loadSceneNow("MainScreen");
        EXPECT_TRUE(std::filesystem::exists(file()));  // the holder wrote one before anything reads it
        EXPECT_TRUE(shown("TapToStart"));
        EXPECT_TRUE(shown("Batman"));
        EXPECT_FALSE(animating("Vexlings"));
        EXPECT_FALSE(animating("Bunnies"));
        EXPECT_FLOAT_EQ(component<eng::Animator>("Prompt")->speed, 1);
        for (const char* b : {"ContinueButton", "NewGameButton", "SettingsButton", "ExitButton"}) {
            EXPECT_FALSE(shown(b)) << b;
            EXPECT_FALSE(animating(b)) << b;
        }
        EXPECT_FALSE(shown("Warning"));

        press("TapToStart");
        EXPECT_FLOAT_EQ(component<eng::Animator>("Prompt")->speed, 4);
        // The checks fall at 1.05, 1.55, 2.05, 2.25, 2.45 and 2.65 s after the tap, just behind
        // the moments when something comes in. New game keeps its time when Continue is left out.
        run(1.05);
        EXPECT_FALSE(shown("TapToStart"));
        EXPECT_FALSE(shown("Batman"));
        EXPECT_TRUE(animating("Bunnies"));
        EXPECT_FALSE(animating("Vexlings"));
        run(0.5);
        EXPECT_TRUE(animating("Vexlings"));
        run(0.5);
        EXPECT_EQ(shown("ContinueButton"), c.continues);
        EXPECT_FALSE(shown("NewGameButton"));
        run(0.2);
        EXPECT_TRUE(shown("NewGameButton"));
        EXPECT_FALSE(shown("SettingsButton"));
        run(0.2);
        EXPECT_TRUE(shown("SettingsButton"));
        EXPECT_FALSE(shown("ExitButton"));
        // Three of the four places have had their turn by now, yet presses are still off; they are
        // let through together with the Exit button.
        EXPECT_FALSE(entry()->enableButtons);
        run(0.2);
        EXPECT_TRUE(shown("ExitButton"));
        EXPECT_TRUE(entry()->enableButtons);
    }
}

TEST_F(TitleScreen, NewGameWithoutASavedGameStartsAtOnce) {
    // Stage 2 level 3 but no lives, so there is nothing to lose and no question is asked.
    writeRecord({0, 2, 3, 1, 0, 4, 0, 90});  // game over, declined
    openMenu();
    press("NewGame");
    EXPECT_TRUE(animating("NewGameButton"));
    // The record is replaced at the press itself, before the fade. The cover then appears at 1 s
    // and the story at 1.5 s, each checked from both sides.
    EXPECT_EQ(record(), kNewGame);
    run(0.95);
    EXPECT_FALSE(shown("FadeScreen"));
    run(0.1);
    EXPECT_TRUE(shown("FadeScreen"));
    EXPECT_FALSE(shown("Warning"));
    run(0.4);
    EXPECT_EQ(current(), "MainScreen");
    run(0.1);
    EXPECT_EQ(current(), "Intro");
}

TEST_F(TitleScreen, NewGameOverASavedGameAsksFirst) {
    const Values saved = {3, 2, 3, 1, 1, 4, 2, 90};
    struct Case {
        const char* answer;
        Values after;
        const char* scene;
    } cases[] = {{"WarningYes", kNewGame, "Intro"}, {"WarningNo", saved, "MainScreen"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Written again in each round, because "yes" in the first one replaces it.
        writeRecord(saved);
        openMenu();
        press("NewGame");
        run(0.95);
        EXPECT_FALSE(shown("Warning"));
        run(0.1);
        EXPECT_TRUE(shown("Warning"));
        EXPECT_FALSE(animating("NewGameButton"));
        // Asking must not touch the record; it changes with the answer, and only for "yes".
        EXPECT_EQ(record(), saved);

        // The taps and presses so far have also clicked, over both rounds, so only the difference
        // is compared.
        const int clicks = eng::audio::timesStarted("click");
        press(c.answer);
        EXPECT_EQ(eng::audio::timesStarted("click"), clicks + 1);
        EXPECT_TRUE(animating(c.answer));
        EXPECT_EQ(record(), c.after);
        run(1.05);
        // The record expected afterwards stands for the answer. After "yes" the panel stays up
        // under the fade until the story replaces the scene 1.5 s after the press.
        EXPECT_EQ(shown("Warning"), c.after == kNewGame);  // "no" closes the panel
        run(0.5);
        EXPECT_EQ(current(), c.scene);
    }
}

TEST_F(TitleScreen, ContinueGoesThroughTheCompanionChoiceOnlyAtAStagesFirstLevel) {
    struct Case {
        int level;
        // Level 12 also starts with a 1 and still goes straight to the level card: the choice
        // belongs to level 1 exactly.
        const char* scene;
    } cases[] = {{1, "Companion"}, {3, "SceneLoader"}, {12, "SceneLoader"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const Values saved = {0, 2, c.level, 1, 0, 4, 2, 90};
        writeRecord(saved);
        openMenu();
        ASSERT_TRUE(shown("ContinueButton"));
        press("Continue");
        EXPECT_TRUE(animating("ContinueButton"));
        run(1.05);
        EXPECT_TRUE(shown("FadeScreen"));
        run(0.4);
        EXPECT_EQ(current(), "MainScreen");
        run(0.1);
        EXPECT_EQ(current(), c.scene);
        // Continuing by itself leaves the record alone, even on the way to the companion choice.
        EXPECT_EQ(record(), saved);
    }
}

TEST_F(TitleScreen, PressesBeforeTheExitButtonHasComeInDoNothing) {
    writeRecord({0, 2, 3, 1, 0, 4, 2, 90});
    engine.loadSceneNow("MainScreen");
    // These return true although nothing happens: the handlers are found, but they ignore the
    // press while the buttons are off.
    for (const char* handler : {"Continue", "NewGame", "Settings", "Exit"}) EXPECT_TRUE(press(handler));
    press("TapToStart");
    // At 2.5 s Continue, New game and Settings are already on screen, so this round covers buttons
    // the player can see but not use yet.
    run(kAllButtonsIn - 0.1);
    for (const char* handler : {"Continue", "NewGame", "Settings", "Exit"}) press(handler);
    EXPECT_EQ(eng::audio::timesStarted("click"), 1);  // the tap's
    for (const char* b : {"ContinueButton", "NewGameButton", "SettingsButton", "ExitButton"})
        EXPECT_FALSE(animating(b)) << b;
    // Longer than the 1.5 s that New game and Continue take and the 1 s of Exit and Settings, so a
    // press that had been kept for later would show by now.
    run(3);
    EXPECT_EQ(current(), "MainScreen");
    EXPECT_FALSE(engine.quitRequested);
    EXPECT_FALSE(shown("Warning"));
    EXPECT_EQ(record(), (Values{0, 2, 3, 1, 0, 4, 2, 90}));
}

TEST_F(TitleScreen, SettingsAndExit) {
    openMenu();
    press("Exit");
    run(0.95);
    EXPECT_FALSE(engine.quitRequested);
    run(0.1);
    // Quitting is just a flag on the engine here, which goes on running frames; that is why the
    // title can be opened again for Settings.
    EXPECT_TRUE(engine.quitRequested);

    openMenu();
    press("Settings");
    run(0.95);
    EXPECT_EQ(current(), "MainScreen");
    run(0.1);
    // Settings comes in 1 s after the press, without the further half second that New game and
    // Continue spend behind the fade.
    EXPECT_EQ(current(), "Settings");
}

TEST_F(TitleScreen, ArrivingFromAPausedLevelStartsTimeAndSoundAgain) {
    // These are static and outlive the scene they were set in, so the arriving title has to reset
    // them itself.
    PausePlay::paused = true;
    Quadle::state.isDead = true;
    Whirlan::state.isDead = true;
    eng::Time::setTimeScale(0);
    eng::audio::setPaused(true);
    engine.loadSceneNow("MainScreen");
    EXPECT_FALSE(PausePlay::paused);
    EXPECT_FALSE(heroes::anyHeroDead());
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(eng::audio::paused());
    press("TapToStart");
    // Sound and time are also tried in use: the tap clicks, and the buttons come in on the clock
    // that stood still before the load.
    EXPECT_EQ(eng::audio::timesStarted("click"), 1);
    run(kAllButtonsIn + 0.05);
    EXPECT_TRUE(entry()->enableButtons);
}

TEST_F(TitleScreen, WithoutAHolderInTheSceneTheTitleBringsItsOwn) {
    // Set before the load, as the builder reads it then. The file must appear all the same, and
    // New game must be able to write to it.
    withHolder = false;
    engine.loadSceneNow("MainScreen");
    EXPECT_TRUE(std::filesystem::exists(file()));
    EXPECT_FALSE(shown("ContinueButton"));
    press("TapToStart");
    run(kAllButtonsIn + 0.05);
    press("NewGame");
    EXPECT_EQ(record(), kNewGame);
}

TEST_F(TitleScreen, TheStoreLinkOpensTheAddressInTheSettings) {
    std::vector<std::string> opened;
    eng::AppShell::setOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    eng::Settings::useText(R"({"storeUrl": "https://example.org/lopkin"})");
    engine.loadSceneNow("MainScreen");
    press("OpenLink");
    // The opener refers to the local list, so it is taken out before the test returns; a later
    // call would otherwise write to a destroyed vector.
    eng::AppShell::setOpener(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/lopkin"});
}

}  // namespace
