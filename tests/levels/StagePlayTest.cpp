// Stage 1 from the level card of 1-1 to the companion choice of stage 2, in
// one run: each level is played by its own script from the moment it
// starts (with the seed its own run has), the exits move the save record
// on, and the captain's key ends the stage.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/app/Headless.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/loader/SceneLoader.h"
#include "flow/SaveData.h"
#include "heroes/Heroes.h"
#include "tests/flow/FlowFixture.h"

namespace {

// Plays one level's script, its times counted from the level's first frame.
class LevelPlayer {
public:
    explicit LevelPlayer(const eng::InputScript& script) : script_(script) {}
    void Begin(long frame) {
        start_ = frame - 1;
        next_ = 0;
    }
    void Frame(long frame, int fps) {
        for (eng::Key k : tapped_) eng::input().setKey(k, false);
        tapped_.clear();
        const double now = static_cast<double>(frame - start_) / fps;
        const auto& events = script_.events();
        for (; next_ < events.size() && events[next_].time <= now + 1e-9; ++next_) {
            const eng::ScriptEvent& e = events[next_];
            if (e.verb == eng::ScriptEvent::Verb::Press) eng::input().setKey(e.key, true);
            else if (e.verb == eng::ScriptEvent::Verb::Release) eng::input().setKey(e.key, false);
            else if (e.verb == eng::ScriptEvent::Verb::Tap) {
                eng::input().setKey(e.key, true);
                tapped_.push_back(e.key);
            }
        }
    }

private:
    const eng::InputScript& script_;
    long start_ = 0;
    size_t next_ = 0;
    std::vector<eng::Key> tapped_;
};

TEST(StagePlay, StageOneFromItsFirstLevelCardToTheNextStagesCompanionChoice) {
    test::HeadlessGame game;
    eng::input().clear();
    eng::clock() = eng::Clock{};
    // As the companion card leaves it: stage 1, level 1, the duck chosen, the rabbit in play.
    SaveManager record;
    record.stageNo = record.levelNo = 1;
    record.companionNo = 1;
    record.lifeCount = 3;
    ASSERT_TRUE(SaveData::SaveGame(record));

    const std::vector<std::string> levels = {"1-1", "1-2", "1-3", "1-4"};
    std::map<std::string, eng::InputScript> scripts;
    for (const std::string& l : levels)
        scripts[l] = eng::InputScript::load(std::string(LOPKIN_TEST_DATA) + "/../levels/" + l + ".input");

    eng::Engine engine;
    engine.setSceneFactory(eng::makeSceneFactory());
    engine.loadSceneNow("SceneLoader");

    eng::HeadlessOptions run;
    run.seconds = 900;
    std::vector<std::string> scenes;
    std::map<std::string, LevelPlayer> players;
    LevelPlayer* playing = nullptr;
    bool died = false;
    run.beforeFrame = [&](long frame) {
        const std::string& name = engine.scene().name();
        if (scenes.empty() || scenes.back() != name) {
            scenes.push_back(name);
            eng::input().clear();
            playing = nullptr;
            if (auto it = scripts.find(name); it != scripts.end()) {
                // Each level's randomness as its own run has it (the captain's jumps).
                eng::Random::seed(eng::kHeadlessSeed);
                playing = &players.try_emplace(name, it->second).first->second;
                playing->Begin(frame);
            }
            if (name == "Companion") engine.quitRequested = true;
        }
        if (playing) playing->Frame(frame, run.fps);
        died = died || heroes::anyHeroDead();
    };
    ASSERT_EQ(eng::runHeadless(engine, run), eng::kExitOk);

    EXPECT_FALSE(died) << "the rabbit died on the way";
    const std::vector<std::string> expected = {"SceneLoader", "1-1", "SceneLoader", "1-2", "SceneLoader",
                                               "1-3",         "SceneLoader", "1-4", "Companion"};
    EXPECT_EQ(scenes, expected);
    std::optional<GameData> saved = SaveData::LoadGame();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->stageNo, 2);
    EXPECT_EQ(saved->levelNo, 1);
    EXPECT_EQ(saved->keyNo, 1) << "1-3's key, kept";
    EXPECT_GE(saved->lifeCount, 3) << "no life lost on the way";
}

}  // namespace
