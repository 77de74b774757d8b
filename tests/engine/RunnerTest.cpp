// The headless runner on a small scene built in code: scripted input at its
// frames, the trace and the dump, scene changes, quitting, determinism.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/app/Headless.h"
#include "engine/app/Launcher.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Trace.h"
#include "tests/engine/Fixture.h"
#include "tests/engine/ScratchDir.h"

namespace {

using nlohmann::json;

// Walks right while Right is held, counts Space, quits on Escape and moves
// on to the next scene on Return (to a third one on A). Starts at a random
// height.
struct Walker : eng::Behaviour {
    // Units per second: at 60 frames a second the default moves the walker 0.1 per frame.
    float speed = 6;
    // Both counters are static, so they outlive the scene and the engine. registerFixture() zeroes
    // them, and tests that run twice must do so again between runs.
    static inline int jumps = 0;        // Space went down
    static inline int spaceFrames = 0;  // frames with Space held

    // The height is the only random draw in these scenes, so it shows which state the generator
    // was in when the scene started.
    void Start() override { transform().setPosition({0, eng::Random::range(0.0f, 10.0f), 0}); }
    void Update() override {
        // Scaled by deltaTime, so a zero time scale stops the walk while the key counts below go
        // on.
        if (eng::Input::getKey(eng::Key::Right)) transform().translate({speed * eng::Time::deltaTime(), 0, 0});
        if (eng::Input::getKeyDown(eng::Key::Space)) ++jumps;
        if (eng::Input::getKey(eng::Key::Space)) ++spaceFrames;
        // Only raises a flag: the current frame is still finished and traced before the run ends.
        if (eng::Input::getKeyDown(eng::Key::Escape)) eng::Engine::current().quitRequested = true;
        if (eng::Input::getKeyDown(eng::Key::Return)) eng::loadScene("Second");
        if (eng::Input::getKeyDown(eng::Key::A)) eng::loadScene("Third");
    }
    static void Fields(eng::FieldList<Walker>& f) { f.field("speed", &Walker::speed); }
};

// Pauses the game as soon as it starts.
struct Freezer : eng::Behaviour {
    // The time scale outlives the scene, which is why ~Runner() sets it back to 1.
    void Start() override { eng::Time::setTimeScale(0); }
};

// Scene factory handed to the engine: builds a new scene for each known name and throws LoadError
// for any other, which is how the failing-load test gets its error.
std::unique_ptr<eng::Scene> fixtureScene(const std::string& name) {
    auto scene = std::make_unique<eng::Scene>(name);
    if (name == "Third") {
        scene->createObject("Hero Again")->addComponent<Walker>();
    } else if (name == "First" || name == "Frozen") {
        eng::GameObject* hero = scene->createObject("Hero");
        hero->setTag("Player");
        hero->addComponent<Walker>();
        // A child of Hero with a local offset, so its world height is Hero's plus one. The trace
        // test uses this to tell world positions from local ones.
        scene->createObject("Hat", &hero->transform())->transform().setLocalPosition({0, 1, 0});
        scene->createObject("Hidden")->setActive(false);
        if (name == "Frozen") scene->createObject("Pause")->addComponent<Freezer>();
    } else if (name == "Second") {
        scene->createObject("Marker")->transform().setLocalScale({-1, 1, 1});
    } else {
        throw eng::LoadError("no scene \"" + name + "\"");
    }
    return scene;
}

// Called before every test here. The types are added each time, but the statics are listed once
// per process, as their addresses stay the same.
void registerFixture() {
    eng::registry().add<Walker>("Walker");
    eng::registry().add<Freezer>("Freezer");
    static bool listed = false;
    if (!listed) {
        eng::registry().addStatic("Walker.jumps", &Walker::jumps);
        eng::registry().addStatic("Walker.spaceFrames", &Walker::spaceFrames);
        listed = true;
    }
    Walker::jumps = Walker::spaceFrames = 0;
}

// Reads one JSON value per line. A file that cannot be opened gives an empty list, while a
// malformed or blank line makes json::parse throw.
std::vector<json> readTrace(const std::string& path) {
    std::ifstream in(path);
    std::vector<json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

// The result points into the given frame, so the frame must outlive it. The first object of that
// name wins, and null means there is none. The frame must have an "objects" entry, since [] on a
// const json does not add one.
const json* objectNamed(const json& frame, const std::string& name) {
    for (auto& o : frame["objects"])
        if (o["name"] == name) return &o;
    return nullptr;
}

class Runner : public test::EngineTest {
protected:
    Runner() {
        registerFixture();
        engine.setSceneFactory(fixtureScene);
        // A fixed seed makes the random heights the same whichever tests ran before.
        eng::Random::seed(1);
    }
    ~Runner() override { eng::Time::setTimeScale(1); }

    // Runs the scene with the script; returns the trace.
    std::vector<json> run(const std::string& sceneName, const std::string& script, eng::HeadlessOptions o = {}) {
        // The scene is loaded before the run begins, so Hero is there from the first frame. The
        // options come by value, so filling in the script and trace path leaves the caller's copy
        // alone.
        engine.loadSceneNow(sceneName);
        o.script = eng::InputScript::parse(script, "walk.txt");
        o.trace = dir.file("trace.jsonl");
        // With neither limit set, the run lasts 30 frames, half a second, so scripts that rely on
        // the default must act by 0.5 s.
        if (o.frames == 0 && o.seconds == 0) o.frames = 30;
        // ASSERT_EQ cannot be used in a function that returns a value, so a failed run still goes
        // on to read its trace.
        EXPECT_EQ(eng::runHeadless(engine, o), eng::kExitOk);
        return readTrace(o.trace);
    }
    test::ScratchDir dir;
};

TEST_F(Runner, KeysArriveInTheFrameThatReachesTheirTime) {
    eng::HeadlessOptions o;
    o.seconds = 1.5;
    auto trace = run("First", "0.25 tap Space\n0.5 press Right\n1.0 release Right\n", o);
    ASSERT_EQ(trace.size(), 90u);  // 1.5 s at 60 frames a second
    EXPECT_EQ(trace[0]["frame"], 1);
    EXPECT_DOUBLE_EQ(trace[89]["time"].get<double>(), 1.5);

    // Both lambdas take frame numbers counted from 1, as in the trace, and subtract one for the
    // vector index.
    auto x = [&](long frame) { return (*objectNamed(trace[frame - 1], "Hero"))["position"][0].get<float>(); };
    auto jumps = [&](long frame) { return trace[frame - 1]["values"]["Walker.jumps"].get<int>(); };
    EXPECT_EQ(jumps(14), 0);
    EXPECT_EQ(jumps(15), 1);  // 0.25 s is frame 15
    EXPECT_EQ(trace.back()["values"]["Walker.spaceFrames"], 1);  // a tap is down for one frame
    EXPECT_EQ(x(29), 0);
    EXPECT_GT(x(30), 0);  // 0.5 s is frame 30
    // The release arrives before frame 60 updates, so that frame no longer moves the hero and x
    // stays put to the end.
    EXPECT_EQ(x(60), x(90));  // released in frame 60
    // 30 frames at 6 / 60 = 0.1 each make 3; the tolerance allows for float error adding up over
    // the steps.
    EXPECT_NEAR(x(90), 30 * 6.0f / 60, 1e-4);  // held for frames 30 to 59
}

TEST_F(Runner, TheTraceListsActiveObjectsProbesAndClassValues) {
    // The probe adds a key to the entry of each object that has a Walker, so Hero gets "speed" and
    // Hat does not.
    int probe = eng::addTraceProbe([](const eng::GameObject& g, json& entry) {
        if (auto* w = g.getComponent<Walker>()) entry["speed"] = eng::traceNumber(w->speed);
    });
    eng::HeadlessOptions o;
    o.frames = 2;
    o.dump = dir.file("dump.json");
    auto trace = run("First", "", o);
    // Removed before the first ASSERT, which could leave the test early and keep the probe
    // registered for later tests.
    eng::removeTraceProbe(probe);

    ASSERT_EQ(trace.size(), 2u);
    const json& last = trace.back();
    EXPECT_EQ(last["scene"], "First");
    std::set<std::string> names;
    for (auto& obj : last["objects"]) names.insert(obj["name"]);
    EXPECT_EQ(names, (std::set<std::string>{"Hero", "Hat"}));  // not the inactive one

    const json& hero = *objectNamed(last, "Hero");
    float y = hero["position"][1];
    EXPECT_EQ(hero["tag"], "Player");
    // nlohmann compares integers and floats by value, so 1 matches 1.0 here.
    EXPECT_EQ(hero["scale"], json({1, 1, 1}));
    EXPECT_EQ(hero["speed"], 6);
    const json& hat = *objectNamed(last, "Hat");
    EXPECT_EQ(hat["position"], json({0, eng::traceNumber(y + 1), 0}));  // world position
    EXPECT_FALSE(hat.contains("speed"));
    EXPECT_EQ(last["values"]["Walker.jumps"], 0);

    // The dump is the last frame of the trace.
    EXPECT_EQ(json::parse(eng::readFile(o.dump).value_or("null")), last);
}

TEST_F(Runner, ARunGoesOnAcrossSceneChanges) {
    // 0.1 s is frame 6, at index 5. That frame updates in First but is traced after the change, so
    // it already names Second.
    auto trace = run("First", "0.1 tap Return\n");
    ASSERT_EQ(trace.size(), 30u);
    EXPECT_EQ(trace[4]["scene"], "First");
    EXPECT_EQ(trace[5]["scene"], "Second");  // loaded at the end of frame 6
    EXPECT_EQ(trace.back()["scene"], "Second");
    const json& marker = *objectNamed(trace.back(), "Marker");
    EXPECT_EQ(marker["scale"], json({-1, 1, 1}));
}

TEST_F(Runner, QuittingEndsTheRun) {
    eng::HeadlessOptions o;
    o.frames = 100;
    // 0.2 s is frame 12. It is still traced, and the other 88 frames asked for never run.
    EXPECT_EQ(run("First", "0.2 tap Escape\n", o).size(), 12u);
}

TEST_F(Runner, APausedGameStillGetsItsInput) {
    // The script follows the frame count and not the scaled game time: Space still arrives in
    // frame 30, index 29, though Freezer has stopped time.
    auto trace = run("Frozen", "0.1 press Right\n0.5 tap Space\n");
    ASSERT_EQ(trace.size(), 30u);
    EXPECT_EQ(trace[28]["values"]["Walker.jumps"], 0);
    EXPECT_EQ(trace[29]["values"]["Walker.jumps"], 1);
    // Right is held from frame 6 on, but each step is speed times a zero deltaTime.
    EXPECT_EQ((*objectNamed(trace.back(), "Hero"))["position"][0], 0);  // no time passes to walk in
}

TEST_F(Runner, TouchesPressAtTheCentreOfTheirObject) {
    // Stands in for the UI lookup, so the test needs no canvas: one name has a centre at (100,
    // 50), all others are not found.
    eng::uiObjectLocator() = [](const std::string& name, float& x, float& y) {
        if (name != "Jump Button") return false;
        x = 100;
        y = 50;
        return true;
    };
    std::vector<std::pair<long, eng::PointerEvent>> seen;
    eng::HeadlessOptions o;
    // The hook runs after the script has queued the frame's events, so draining here pairs each
    // event with the frame it arrives in.
    o.beforeFrame = [&seen](long frame) {
        for (auto& e : eng::pointers().drain()) seen.push_back({frame, e});
    };
    testing::internal::CaptureStderr();
    run("First",
        "0.1 touch Jump Button down\n"
        "0.2 touch Jump Button up\n"
        "0.3 touch Gone down\n"
        "0.4 touch Gone up\n",
        o);
    std::string err = testing::internal::GetCapturedStderr();
    // The locator is global, so it is cleared before the assertions can end the test early.
    eng::uiObjectLocator() = nullptr;

    // Four touch lines give only two events, because an object that is not found queues nothing.
    ASSERT_EQ(seen.size(), 2u);
    auto [downFrame, down] = seen[0];
    auto [upFrame, up] = seen[1];
    EXPECT_EQ(downFrame, 6);
    EXPECT_EQ(down.type, eng::PointerEvent::Type::Down);
    EXPECT_EQ(down.x, 100);
    EXPECT_EQ(down.y, 50);
    EXPECT_EQ(upFrame, 12);
    EXPECT_EQ(up.type, eng::PointerEvent::Type::Up);
    EXPECT_EQ(up.id, down.id);  // the same finger lifts
    // The 3 is the script line of the first touch on Gone; the file name is the one run() passes
    // to the parser.
    EXPECT_NE(err.find("walk.txt:3: no UI object \"Gone\""), std::string::npos) << err;
}

TEST_F(Runner, TheScriptedJoystickHoldsItsPosition) {
    std::vector<eng::ScriptedJoystick> seen;
    eng::HeadlessOptions o;
    o.frames = 8;
    o.beforeFrame = [&seen](long) { seen.push_back(eng::scriptedJoystick()); };
    run("First", "0.1 joystick 0.5 -1\n", o);
    ASSERT_EQ(seen.size(), 8u);
    // Index 4 is frame 5, just before the joystick line takes effect at 0.1 s, in frame 6. The
    // single line then holds through frame 8, the last.
    EXPECT_FALSE(seen[4].active);
    EXPECT_TRUE(seen[5].active);
    EXPECT_EQ(seen[7].x, 0.5f);
    EXPECT_EQ(seen[7].y, -1.0f);
    EXPECT_FALSE(eng::scriptedJoystick().active);  // the run leaves no stick behind
}

// Whole runs through the command line, each with its own engine.
TEST(HeadlessRun, TheSameSeedAndInputGiveTheSameTrace) {
    registerFixture();
    test::ScratchDir dir;
    ASSERT_TRUE(eng::writeFileAtomic(dir.file("in.txt"), "0.2 press Right\n0.3 tap Space\n0.6 release Right\n"));
    auto runWith = [&](const std::string& seed, const std::string& trace) {
        // All runs share one process, so without this the second trace would start with the first
        // run's jump already counted and differ.
        Walker::jumps = Walker::spaceFrames = 0;
        int code = eng::launch({"--headless", "--scene", "First", "--seed", seed, "--input", dir.file("in.txt"),
                                "--frames", "60", "--trace", dir.file(trace), "--dump", dir.file("dump.json")},
                               fixtureScene);
        EXPECT_EQ(code, eng::kExitOk);
        return eng::readFile(dir.file(trace)).value_or("");
    };
    std::string a = runWith("5", "a.jsonl"), b = runWith("5", "b.jsonl"), c = runWith("6", "c.jsonl");
    // One line per frame, each ended by a newline.
    EXPECT_EQ(std::count(a.begin(), a.end(), '\n'), 60);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);  // the hero starts at another random height
    // Every run writes the same dump file, so this reads the one left by the last run.
    EXPECT_EQ(json::parse(eng::readFile(dir.file("dump.json")).value_or("null"))["frame"], 60);
}

TEST(HeadlessRun, ASceneSeedStartsEverySceneAsARunStartedThereAndTheLogNamesThem) {
    registerFixture();
    test::ScratchDir dir;
    ASSERT_TRUE(eng::writeFileAtomic(dir.file("in.txt"), "0.2 tap A\n"));
    // Runs First, moves to Third at 0.2 s, and returns the starting height drawn in each. Walkers
    // only move sideways, so a height read in a later frame is still the one drawn in Start().
    auto heights = [&](std::vector<std::string> seeding) {
        std::vector<std::string> args = {"--headless", "--scene", "First", "--input", dir.file("in.txt"), "--frames",
                                         "30", "--trace", dir.file("t.jsonl"), "--scene-log", dir.file("scenes.txt")};
        args.insert(args.end(), seeding.begin(), seeding.end());
        EXPECT_EQ(eng::launch(args, fixtureScene), eng::kExitOk);
        auto trace = readTrace(dir.file("t.jsonl"));
        return std::pair{(*objectNamed(trace[2], "Hero"))["position"][1].get<float>(),
                         (*objectNamed(trace.back(), "Hero Again"))["position"][1].get<float>()};
    };
    // Each scene draws its start as the first scene of a run seeded so.
    auto [first, third] = heights({"--scene-seed", "5"});
    EXPECT_EQ(first, third);
    // The same seed given once for the whole run must give First the same height, which ties a
    // scene seed to a plain one.
    auto [alone, _] = heights({"--seed", "5"});
    EXPECT_EQ(first, alone);
    auto [plain, again] = heights({"--seed", "5"});
    EXPECT_NE(plain, again);  // without it the third scene goes on drawing
    // The scene log: the frame each scene came in at, its time and its name.
    EXPECT_EQ(eng::readFile(dir.file("scenes.txt")).value_or(""), "0 0 First\n12 0.2 Third\n");
}

TEST(HeadlessRun, ASceneThatCannotLoadFailsTheRun) {
    registerFixture();
    test::ScratchDir dir;
    testing::internal::CaptureStderr();
    // The factory's LoadError does not escape launch(): it becomes a failure exit code and a
    // message that carries the factory's own text.
    EXPECT_EQ(eng::launch({"--headless", "--scene", "Nowhere", "--frames", "1"}, fixtureScene), eng::kExitFailure);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot load scene \"Nowhere\": no scene \"Nowhere\""), std::string::npos) << err;
}

}  // namespace
