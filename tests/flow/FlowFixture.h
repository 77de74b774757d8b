#pragma once
// Scene-flow tests: scenes built in code by name (a name without a builder
// loads as an empty scene of that name, so every scene change can be seen),
// the game's registration, a data folder, short silent clips, and the
// class-wide play state reset around each test.
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Launcher.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Pointer.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "engine/render/Viewport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiEventSystem.h"
#include "controls/TouchOverlay.h"
#include "flow/Exit.h"
#include "flow/IntroManager.h"
#include "flow/PausePlay.h"
#include "flow/SaveData.h"
#include "game/Registration.h"
#include "heroes/Controller2D.h"
#include "heroes/Heroes.h"
#include "services/Adverts.h"
#include "tests/engine/AudioFixture.h"
#include "tests/engine/ScratchDir.h"
#include "tests/flow/SaveFixture.h"

namespace test {

// Every class-wide value the flow reads or writes, back to its start.
inline void resetPlayState() {
    Exit::levelCleared = Exit::bossStage = Exit::keyStage = false;
    PausePlay::paused = false;
    TouchOverlay::keysDrive = false;
    IntroManager::introNo = 0;
    for (auto& h : heroes::heroStates()) *h.state = HeroState{};
    Controller2D::keyNo = Controller2D::carrotCount = Controller2D::lifeCount = Controller2D::score = 0;
    eng::Time::setTimeScale(1);
    eng::audio::setPaused(false);
    eng::audio::setListenerVolume(1);
    eng::audio::clearStartLog();
    Adverts::reset();
    eng::Settings::useText("");
    eng::setCommandLine(eng::CommandLine{});
}

// The game as the headless runner plays it, over the real scenes and levels:
// registered, silent, seeded as a headless run is, with a data folder of its
// own (no save file, no preferences) and the play state reset around it.
struct HeadlessGame {
    HeadlessGame() {
        game::registerGame(eng::registry());
        resetPlayState();
        eng::audio::setOutputEnabled(false);
        eng::Random::seed(eng::kHeadlessSeed);
    }
    ~HeadlessGame() { resetPlayState(); }
    ScratchDir data;
};

// An animator controller with the parameters the flow sets, for objects
// whose animators the tests watch.
inline void addFlowController() {
    eng::addAnimatorController("FlowTest", eng::AnimatorController::parse(R"({
        "parameters": [{"name": "fading", "type": "bool"}, {"name": "fade", "type": "trigger"}],
        "states": [{"name": "Idle", "frames": ["flow_idle"]}]})",
                                                                          "FlowTest.json"));
}

class FlowTest : public SaveTest {
protected:
    using Builder = std::function<void(eng::Scene&)>;

    FlowTest() {
        game::registerGame(eng::registry());
        eng::Preferences::reload();
        resetPlayState();
        addFlowController();
        eng::uiEvents().reset();
        eng::pointers().drain();
        eng::viewport() = eng::Viewport{};

        clips_ = std::filesystem::path(dir()) / "clips";
        std::filesystem::create_directories(clips_);
        writeSilentWav(clips_ / "click.wav", 0.1);
        writeSilentWav(clips_ / "tune.wav", 0.5);
        writeSilentWav(clips_ / "theme.wav", 2.0);
        writeSilentWav(clips_ / "dead.wav", 0.3);
        previousClips_ = eng::AudioSystem::instance().clipFolder();
        eng::AudioSystem::instance().setClipFolder(clips_.string());

        engine.setSceneFactory([this](const std::string& name) {
            loads.push_back(name);
            auto s = std::make_unique<eng::Scene>(name);
            if (auto it = builders.find(name); it != builders.end()) it->second(*s);
            return s;
        });
    }
    ~FlowTest() override {
        engine.setScene(std::make_unique<eng::Scene>(""));
        eng::AudioSystem::instance().setClipFolder(previousClips_);
        eng::uiEvents().reset();
        resetPlayState();
        eng::Preferences::reload();
    }

    // --- time ------------------------------------------------------------------
    void run(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }
    // Frames until the condition holds; the seconds it took (-1 when it did
    // not within the limit).
    double until(const std::function<bool()>& done, double limit = 30) {
        for (int n = 0; n <= static_cast<int>(limit * 60); ++n) {
            if (done()) return n / 60.0;
            frames(1);
        }
        return -1;
    }
    std::string current() { return engine.scene().name(); }
    std::string next() { return engine.pendingScene(); }

    // --- building scenes --------------------------------------------------------
    static eng::GameObject* obj(eng::Scene& s, const std::string& name, eng::GameObject* parent = nullptr,
                                bool active = true) {
        eng::GameObject* g = s.createObject(name, parent ? &parent->transform() : nullptr);
        g->setActive(active);
        return g;
    }
    // An object with an animator that has the flow's parameters.
    static eng::GameObject* animated(eng::Scene& s, const std::string& name, eng::GameObject* parent = nullptr,
                                     bool active = true) {
        eng::GameObject* g = obj(s, name, parent, active);
        g->addComponent<eng::Animator>()->controller = "FlowTest";
        return g;
    }
    static eng::Text* label(eng::Scene& s, const std::string& name, eng::GameObject* parent = nullptr) {
        return obj(s, name, parent)->addComponent<eng::Text>();
    }
    static eng::AudioSource* speaker(eng::GameObject* g, const std::string& clip = "", bool playOnAwake = false,
                                     bool loop = false) {
        auto* a = g->addComponent<eng::AudioSource>();
        a->clip = {clip};
        a->playOnAwake = playOnAwake;
        a->loop = loop;
        return a;
    }
    // A save holder on the object named "PlayerManager", as every level has.
    static SaveManager* playerManager(eng::Scene& s) {
        return obj(s, "PlayerManager")->addComponent<SaveManager>();
    }
    // A touchable control on its own canvas whose click calls a handler.
    static eng::GameObject* uiButton(eng::Scene& s, const std::string& name, eng::GameObject* target,
                                     const std::string& handler, eng::Vec2 at = {0, 0}) {
        eng::GameObject* canvas = obj(s, name + "Canvas");
        canvas->addComponent<eng::Canvas>();
        eng::GameObject* g = obj(s, name, canvas);
        g->addComponent<eng::RectTransform>()->anchoredPosition = at;
        g->addComponent<eng::Image>();
        g->addComponent<eng::Button>();
        auto* t = g->addComponent<eng::EventTrigger>();
        t->target = target;
        t->click = {handler};
        return g;
    }
    // A finger pressing and lifting on a UI object, a frame each.
    bool tap(const std::string& object) {
        float x = 0, y = 0;
        if (!eng::uiScreenCentre(object, x, y)) return false;
        eng::pointers().push({eng::PointerEvent::Type::Down, 7, x, y});
        frames(1);
        eng::pointers().push({eng::PointerEvent::Type::Up, 7, x, y});
        frames(1);
        return true;
    }

    eng::GameObject* find(const std::string& name) { return engine.scene().findAny(name); }
    bool shown(const std::string& name) {
        eng::GameObject* g = find(name);
        return g && g->activeInHierarchy();
    }
    template <class T>
    T* component(const std::string& name) {
        eng::GameObject* g = find(name);
        return g ? g->getComponent<T>() : nullptr;
    }

    // --- the save file ----------------------------------------------------------
    static void writeRecord(const Values& v) {
        SaveManager holder;
        fill(holder, v);
        ASSERT_TRUE(SaveData::SaveGame(holder));
    }
    static Values record() {
        std::optional<GameData> d = SaveData::LoadGame();
        EXPECT_TRUE(d.has_value()) << "no save record";
        return d ? valuesOf(*d) : Values{};
    }

    std::map<std::string, Builder> builders;
    std::vector<std::string> loads;  // every scene the factory built, in order

private:
    std::filesystem::path clips_;
    std::string previousClips_;
};

}  // namespace test
