// The victory over the villain: the arrow flags let go of the hero on every
// frame, the save record is cleared exactly once, the curtain falls and
// rises on the reunion at its times, and the ending story loads.
#include <optional>

#include "flow/SaveData.h"
#include "flow/SaveManager.h"
#include "tests/bosses/FinalFightFixture.h"
#include "tests/engine/ScratchDir.h"
#include "tests/flow/SaveFixture.h"

namespace {

constexpr float kFloor = 2;  // where the victory template stands its friends

class Victory : public test::FinalFightTest {
protected:
    Victory() {
        engine.setSceneFactory([](const std::string& name) { return std::make_unique<eng::Scene>(name); });
        Ground(-12, 12, kFloor);
        hero = Rabbit({-5, kFloor});
        overlay = Marker("LevelOverlay", {0, 0});
        // The save holder alone, with the record a first start of 5-3 writes.
        eng::GameObject* pm = scene().createObject("PlayerManager");
        holder = pm->addComponent<SaveManager>();
        holder->stageNo = 5;
        holder->levelNo = 3;
        holder->lifeCount = 2;
        scene().activate(pm);
        out = Place<FinalBossOut>("VantorVictory", {0, 4.5f});
        Vantor::life = 1;
        Vantor::canStart = true;
        Steps(10);
    }
    // What the beaten villain's frame leaves behind.
    void Beat() {
        Vantor::life = 0;
        Vantor::isDead = true;
        beaten = Elapsed();
    }
    void RunFromDeath(double seconds) { RunTo(beaten + seconds); }
    static bool Shown(const eng::Ref<eng::GameObject>& g) { return g && g->activeSelf(); }
    static std::optional<test::Values> Record() {
        std::optional<GameData> d = SaveData::LoadGame();
        return d ? std::optional<test::Values>(test::valuesOf(*d)) : std::nullopt;
    }

    test::ScratchDir data_;
    Lopkin* hero = nullptr;
    eng::Ref<eng::GameObject> overlay;
    SaveManager* holder = nullptr;
    FinalBossOut* out = nullptr;
    double beaten = 0;
};

TEST_F(Victory, OnCreationOnlyTheControlsShow) {
    EXPECT_EQ(out->canvas, overlay.get());  // found by its name in the level kit
    EXPECT_TRUE(Shown(overlay));
    EXPECT_FALSE(Shown(out->fadeScreen));
    EXPECT_FALSE(Shown(out->lulie));
    EXPECT_FALSE(Shown(out->black));
    EXPECT_FALSE(out->moveDown);
    EXPECT_FALSE(out->cycled);
}

TEST_F(Victory, TheArrowButtonsLetGoOfTheHeroOnEveryFrame) {
    Direction::dirRight = true;
    Steps(5);
    EXPECT_TRUE(Direction::dirRight);  // the fight goes on: nothing is cleared
    Direction::dirRight = false;

    Beat();
    Step();
    const float x = hero->transform().position().x;
    // Arrow buttons pressed now let go at the next frame, and the hero
    // gets at most that one frame's step out of them.
    Direction::dirRight = Direction::dirLeft = Direction::dirUp = Direction::dirDown = true;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        EXPECT_FALSE(Direction::dirRight || Direction::dirLeft || Direction::dirUp || Direction::dirDown) << frame;
    }
    EXPECT_LT(std::fabs(hero->transform().position().x - x), 0.1f);
}

TEST_F(Victory, TheSaveRecordIsClearedExactlyOnce) {
    ASSERT_EQ(Record(), (test::Values{0, 5, 3, 0, 0, 0, 2, 0}));
    Beat();
    Step();
    EXPECT_EQ(Record(), (test::Values{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(out->cycled);
    // Whatever writes the record afterwards is not cleared again.
    holder->stageNo = 2;
    SaveData::SaveGame(*holder);
    RunFromDeath(17);
    EXPECT_EQ(Record(), (test::Values{0, 2, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Victory, TheCurtainFallsAndRisesOnTheReunionThenTheEnding) {
    const eng::Vec3 up = out->curtainUpPos->transform().position();
    const eng::Vec3 end = out->playerEndPos->transform().position();
    auto* cloth = out->curtain->getComponent<eng::SpriteRenderer>();
    hero->transform().setLocalScale({-1, 1, 1});
    Beat();

    struct Moment {
        double at;  // seconds after his death
        bool controls, overlay, lulie, black, moveDown;
        int cheers;
    };
    const Moment moments[] = {
        {2.9, true, false, false, false, false, 0},   // he lies beaten
        {3.1, false, true, false, false, false, 0},   // the lights go down
        {4.1, false, true, false, false, true, 0},    // the curtain falls
        {5.3, false, true, false, false, true, 1},    // the cheer
        {7.1, false, true, false, false, true, 1},
        {7.3, false, true, true, false, true, 1},     // the friends placed behind it
        {8.3, false, true, true, false, false, 1},    // it rises on them
        {17.1, false, true, true, false, false, 1},
        {17.3, false, true, true, true, false, 1},    // black
    };
    for (const Moment& m : moments) {
        RunFromDeath(m.at);
        SCOPED_TRACE(m.at);
        EXPECT_EQ(Shown(overlay), m.controls);
        EXPECT_EQ(Shown(out->fadeScreen), m.overlay);
        EXPECT_EQ(Shown(out->lulie), m.lulie);
        EXPECT_EQ(Shown(out->black), m.black);
        EXPECT_EQ(out->moveDown, m.moveDown);
        EXPECT_EQ(eng::audio::timesStarted("cheer"), m.cheers);
        EXPECT_EQ(cloth->sortingOrder, m.at < 3 ? -11 : FinalBossOut::kCurtainOrder);
        if (m.at < 4) {
            EXPECT_TRUE(out->curtain->transform().position().exactlyEquals(up));
        }
        if (m.lulie) {
            EXPECT_TRUE(hero->transform().localScale().exactlyEquals({1, 1, 1}));
            EXPECT_NEAR(hero->transform().position().x, end.x, 1e-4);
        }
        EXPECT_EQ(engine.scene().name(), "Test");
    }
    RunFromDeath(18.1);
    EXPECT_EQ(engine.scene().name(), "Test");
    RunFromDeath(18.3);
    EXPECT_EQ(engine.scene().name(), "Outro");
}

TEST_F(Victory, TheCurtainMovesFromWhereverItStarts) {
    out->curtain->transform().setPosition(out->curtainUpPos->transform().position() - eng::Vec3{0, 1, 0});
    const float y = out->curtain->transform().position().y;
    Steps(15);
    EXPECT_NEAR(out->curtain->transform().position().y - y, 2 * 15 * test::kFrame, 1e-3);
    Steps(30);
    EXPECT_TRUE(out->curtain->transform().position().exactlyEquals(out->curtainUpPos->transform().position()));
}

TEST_F(Victory, AtTheReunionNoKeyMovesTheHeroAway) {
    Beat();
    RunFromDeath(7.4);
    const eng::Vec3 placed = hero->transform().position();
    ASSERT_NEAR(placed.x, out->playerEndPos->transform().position().x, 1e-4);
    Press(eng::Key::Right);
    Press(eng::Key::Space);
    RunFromDeath(10);
    EXPECT_NEAR(hero->transform().position().x, placed.x, 1e-4);
    EXPECT_LE(hero->transform().position().y, placed.y);  // he stands on the floor
    EXPECT_FALSE(hero->isActiveAndEnabled());
    EXPECT_FALSE(hero->gameObject()->getComponent<eng::Animator>()->getBool("moving"));
}

}  // namespace
