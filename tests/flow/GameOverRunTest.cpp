// The game-over scene as level data builds it, played by the headless
// runner with scripted touches: watch the advert, close it early, decline.
#include "engine/app/Headless.h"
#include "engine/input/InputScript.h"
#include "engine/loader/SceneLoader.h"
#include "tests/flow/FlowFixture.h"

namespace {

using test::Values;

// The value at index 6 is the life count, here 0, as a finished game leaves it.
constexpr Values kOver = {2, 3, 4, 1, 0, 8, 0, 450};

class GameOverRun : public test::FlowTest {
protected:
    // Replaces the factory that FlowTest installed. Only GameOver is built from its level file;
    // another name gives an empty scene of that name, enough for current() to tell where the game
    // went.
    GameOverRun() {
        engine.setSceneFactory([this](const std::string& name) {
            loads.push_back(name);
            if (name == "GameOver")
                return eng::SceneLoader::loadFile(
                    {std::string(LOPKIN_TEST_DATA) + "/scenes/flow/GameOver.json", eng::FileOrigin::Disk});
            return std::make_unique<eng::Scene>(name);
        });
    }
    // Plays the scene for that long with the script; samples what the
    // watcher asks each frame.
    void play(const std::string& script, double seconds, std::function<void(long)> watch = {}) {
        // The scene is loaded here, so callers set the adverts and write the save record before
        // calling play.
        engine.loadSceneNow("GameOver");
        eng::HeadlessOptions o;
        o.seconds = seconds;
        o.script = eng::InputScript::parse(script, "gameover.txt");
        o.beforeFrame = std::move(watch);
        // A failed assertion returns only from play, and the calling test carries on with its own
        // checks.
        ASSERT_EQ(eng::runHeadless(engine, o), eng::kExitOk);
    }
};

// The offer is in by 2.5 s (1.5 s of hanging, then a fall of 4 units).
TEST_F(GameOverRun, ScriptedTouchesThroughTheOffer) {
    Values continued = kOver;
    // Watching to the end is worth one life, from 0 to 1, and leaves the rest of the record alone.
    continued[6] = 1;
    struct Case {
        const char* name;
        bool adverts;
        const char* script;
        const char* scene;
        Values record;
        bool advertShown;
    } cases[] = {
        {"watched to the end", true, "3.0 touch WatchButton down\n3.05 touch WatchButton up\n", "SceneLoader",
         continued, true},
        {"closed early", true,
         "3.0 touch WatchButton down\n3.05 touch WatchButton up\n5 touch AdvertClose down\n5.05 touch AdvertClose up\n",
         "GameOver", kOver, true},
        {"declined", true, "3.0 touch NoButton down\n3.05 touch NoButton up\n", "MainScreen", kOver, true},
        {"declined without adverts", false, "3.0 touch NoButton down\n3.05 touch NoButton up\n", "MainScreen", kOver,
         false},
        {"no advert to watch", false, "3.0 touch WatchButton down\n3.05 touch WatchButton up\n", "GameOver", kOver,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This also resets the adverts, so it must come before setAvailable. The record is
        // rewritten too, because an earlier case may have saved a life.
        test::resetPlayState();
        Adverts::setAvailable(c.adverts);
        writeRecord(kOver);
        bool advertShown = false;
        play(c.script, 9, [&](long) {
            // The advert is gone again by the end of the run, so the flag latches once a frame has
            // both the advert state and its panel showing.
            advertShown = advertShown || (Adverts::showing() != Adverts::Showing::None && shown("AdvertPanel"));
        });
        EXPECT_EQ(current(), c.scene);
        EXPECT_EQ(record(), c.record);
        EXPECT_EQ(advertShown, c.advertShown);
        EXPECT_EQ(Adverts::showing(), Adverts::Showing::None);
    }
}

TEST_F(GameOverRun, WithoutAnAdvertTheMessageShowsForOneAndAHalfSeconds) {
    Adverts::setAvailable(false);
    writeRecord(kOver);
    // -1 means not seen yet. from takes the first frame with the message, to the first frame
    // without it after that.
    double from = -1, to = -1;
    play("3.0 touch WatchButton down\n3.05 touch WatchButton up\n", 6, [&](long frame) {
        const double t = frame / 60.0;
        if (from < 0 && shown("NoVideo")) from = t;
        if (from > 0 && to < 0 && !shown("NoVideo")) to = t;
    });
    // The lift at 3.05 s is frame 183, and the message is expected one frame later, give or take a
    // frame.
    EXPECT_NEAR(from, 3.05 + 1 / 60.0, 1 / 60.0);
    EXPECT_NEAR(to - from, 1.5, 1 / 60.0);
}

}  // namespace
