// The way through the game's screens: title, story, companion choice, level
// card and level, driven by the handlers the screens' controls call.
#include "flow/Entry.h"
#include "flow/IntroManager.h"
#include "flow/LoadScene.h"
#include "tests/flow/FlowFixture.h"

namespace {

using test::Values;

// The title's buttons are all in this long after the tap.
constexpr double kMenuIn = 2.65;

// One action of a scripted run. The wait counts from when the scene is found to be current, so a
// second step on the same scene is timed from the step before it: WarningYes with 1.1 comes about
// 1.1 s after NewGame.
struct Step {
    const char* scene;    // wait for this scene,
    double wait;          // then this long,
    const char* object;   // then call a handler of a behaviour on this object
    const char* handler;
};

class SceneFlow : public test::FlowTest {
protected:
    SceneFlow() {
        builders["MainScreen"] = [](eng::Scene& s) {
            // The prompt, the fade screen and other fields that the title screen's own tests fill
            // stay unset here, so these runs need Entry's handlers to work without them.
            auto* e = obj(s, "Title")->addComponent<Entry>();
            for (const char* name : {"ContinueButton", "NewGameButton", "SettingsButton", "ExitButton"})
                e->mainButtons.push_back(obj(s, name));
            e->warning = obj(s, "Warning");
        };
        builders["Intro"] = [](eng::Scene& s) {
            obj(s, "Story")->addComponent<IntroManager>()->textField = label(s, "StoryText");
        };
        builders["Companion"] = [](eng::Scene& s) { obj(s, "Choice")->addComponent<SaveManager>(); };
        builders["SceneLoader"] = [](eng::Scene& s) {
            obj(s, "Card")->addComponent<LoadScene>()->levelText = label(s, "LevelText");
        };
    }

    // Plays the steps from the title; the scenes passed through, in order.
    std::vector<std::string> play(const std::vector<Step>& steps) {
        engine.loadSceneNow("MainScreen");
        // Cleared after the title is in, so the returned list begins with the first scene the
        // steps lead to and not with MainScreen.
        loads.clear();
        for (const Step& s : steps) {
            // A negative result means 60 s passed without the scene. Playing stops there, since
            // the remaining handlers belong to objects of scenes that were not reached.
            if (until([&] { return current() == s.scene; }, 60) < 0) {
                ADD_FAILURE() << "never reached " << s.scene;
                return loads;
            }
            run(s.wait);
            bool called = false;
            if (eng::GameObject* g = find(s.object))
                for (auto& c : g->components()) called = eng::invokeHandler(*c, s.handler) || called;
            EXPECT_TRUE(called) << s.object << "." << s.handler;
        }
        // The last step of a run ends on the level card at best; these seconds let the card hand
        // over to the level, which gives the final "1-1" or "2-3" in the lists.
        run(3);
        return loads;
    }
};

TEST_F(SceneFlow, EachWayFromTheTitleToALevel) {
    const Step tap = {"MainScreen", 0, "Title", "TapToStart"};
    struct Case {
        const char* name;
        std::optional<Values> saved;
        std::vector<Step> steps;
        std::vector<std::string> scenes;
        Values record;
    } cases[] = {
        {"new game, first start",
         std::nullopt,
         {tap, {"MainScreen", kMenuIn, "Title", "NewGame"}, {"Intro", 0, "Story", "Skip"},
          {"Companion", 0, "Choice", "Quadle"}},
         {"Intro", "Companion", "SceneLoader", "1-1"},
         {0, 1, 1, 1, 0, 0, 3, 0}},
        {"new game over a saved one",
         Values{3, 4, 2, 2, 1, 40, 2, 5000},
         {tap, {"MainScreen", kMenuIn, "Title", "NewGame"}, {"MainScreen", 1.1, "Title", "WarningYes"},
          {"Intro", 0, "Story", "Skip"}, {"Companion", 0, "Choice", "Mewsel"}},
         {"Intro", "Companion", "SceneLoader", "1-1"},
         {0, 1, 1, 3, 0, 0, 3, 0}},
        {"continue at a stage's first level",
         Values{3, 2, 1, 2, 1, 40, 2, 5000},
         {tap, {"MainScreen", kMenuIn, "Title", "Continue"}, {"Companion", 0, "Choice", "Whirlan"}},
         {"Companion", "SceneLoader", "2-1"},
         {3, 2, 1, 2, 0, 40, 2, 5000}},
        {"continue within a stage",
         Values{3, 2, 3, 2, 1, 40, 2, 5000},
         {tap, {"MainScreen", kMenuIn, "Title", "Continue"}},
         {"SceneLoader", "2-3"},
         {3, 2, 3, 2, 1, 40, 2, 5000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case without a saved record has to start with no file, and the case before it left
        // one.
        std::filesystem::remove(file());
        if (c.saved) writeRecord(*c.saved);
        EXPECT_EQ(play(c.steps), c.scenes);
        // Read after the run, so it holds what the handlers wrote. Continuing at level 1 of stage
        // 2 with companion 2 keeps the keys, carrots, lives and score, but the choice puts the
        // fifth value, transformNo, back from 1 to 0.
        EXPECT_EQ(record(), c.record);
    }
}

// No step presses Skip, so the wait for Companion, up to 60 s, spans all six lines and the closing
// fade.
TEST_F(SceneFlow, TheWholeIntroAlsoEndsInTheCompanionChoice) {
    const std::vector<std::string> scenes =
        play({{"MainScreen", 0, "Title", "TapToStart"}, {"MainScreen", kMenuIn, "Title", "NewGame"},
              {"Companion", 0, "Choice", "Quadle"}});
    EXPECT_EQ(scenes, (std::vector<std::string>{"Intro", "Companion", "SceneLoader", "1-1"}));
    EXPECT_EQ(eng::Preferences::getInt("introPlayed"), 1);
}

}  // namespace
