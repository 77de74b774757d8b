// The save holder: what each operation changes, that it writes at once,
// and its creation step with and without a usable file.
#include "engine/scene/Registry.h"
#include "flow/SaveData.h"
#include "heroes/Controller2D.h"
#include "tests/flow/SaveFixture.h"

namespace {

using test::Stream;
using test::Values;

// Runs SaveManager as a scene does: fill its fields, activate its object, then call its handlers
// by name. Activation is the creation step, which takes the record from a usable file or else
// writes the holder's own values, so what lies in the data folder beforehand decides the starting
// state. The fields must be filled before activation, or the step would see none of the level
// data. After each operation the tests compare the holder with the record loaded from disk, as
// both must change together.
class SaveManagerOps : public test::SaveTest {
protected:
    // A holder as a scene has it, with values from "level data".
    SaveManager* holder(const Values& v) {
        auto* g = scene().createObject("PlayerManager");
        auto* s = g->addComponent<SaveManager>();
        test::fill(*s, v);
        scene().activate(g);
        return s;
    }
};

// One handler call: the holder's values before and after it, and the scene change it must leave
// pending.
struct OpCase {
    const char* handler;
    Values before;
    Values after;
    std::string scene;  // requested scene change, if any
};

// A game well under way, with no zero in it, so that a field wrongly cleared shows up in the
// comparison.
constexpr Values kPlaying = {4, 2, 3, 2, 1, 17, 2, 1234};

// The table shows which fields each handler may touch. Choosing a companion also resets
// transformNo to 0 and asks for SceneLoader. TransformPlayer swaps 0 and 1 but leaves other
// values, such as 2 and -1, alone. KeyDoor takes stage 2, level 3 to stage 5, level 1 and keeps
// the key.
TEST_F(SaveManagerOps, EachOperationChangesItsValuesAndWritesTheRecord) {
    // The Save handlers copy these statics. Each differs from its value in kPlaying, so
    // SaveCarrot, for example, must turn 17 into 29 and nothing else.
    Controller2D::keyNo = 5;
    Controller2D::carrotCount = 29;
    Controller2D::lifeCount = 6;
    Controller2D::score = 9999;
    //                                    key stage level comp trans carrot life score
    const std::vector<OpCase> cases = {
        {"NewGame", kPlaying, {0, 1, 1, 0, 0, 0, 3, 0}, ""},
        {"GameFinished", kPlaying, {0, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"Quadle", kPlaying, {4, 2, 3, 1, 0, 17, 2, 1234}, "SceneLoader"},
        {"Whirlan", kPlaying, {4, 2, 3, 2, 0, 17, 2, 1234}, "SceneLoader"},
        {"Mewsel", kPlaying, {4, 2, 3, 3, 0, 17, 2, 1234}, "SceneLoader"},
        {"TransformPlayer", kPlaying, {4, 2, 3, 2, 0, 17, 2, 1234}, ""},
        {"TransformPlayer", {4, 2, 3, 2, 0, 17, 2, 1234}, kPlaying, ""},
        {"TransformPlayer", {4, 2, 3, 2, 2, 17, 2, 1234}, {4, 2, 3, 2, 2, 17, 2, 1234}, ""},
        {"TransformPlayer", {4, 2, 3, 2, -1, 17, 2, 1234}, {4, 2, 3, 2, -1, 17, 2, 1234}, ""},
        {"SaveKey", kPlaying, {5, 2, 3, 2, 1, 17, 2, 1234}, ""},
        {"ResetKey", kPlaying, {0, 2, 3, 2, 1, 17, 2, 1234}, ""},
        {"KeyDoor", kPlaying, {4, 5, 1, 2, 1, 17, 2, 1234}, ""},
        {"SaveCarrot", kPlaying, {4, 2, 3, 2, 1, 29, 2, 1234}, ""},
        {"SaveLife", kPlaying, {4, 2, 3, 2, 1, 17, 6, 1234}, ""},
        {"SaveScore", kPlaying, {4, 2, 3, 2, 1, 17, 2, 9999}, ""},
    };
    for (const OpCase& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + " from transformNo " + std::to_string(c.before[4]));
        // Without this the new holder would take over the record written by the case before and
        // not start from its own values.
        std::filesystem::remove(file());
        SaveManager* s = holder(c.before);  // no file: writes `before`
        engine.requestScene("");

        // Handlers are found by their registered name, so this also fails if one is missing from
        // the registration.
        ASSERT_TRUE(eng::invokeHandler(*s, c.handler));
        EXPECT_EQ(test::valuesOf(*s), c.after);
        std::optional<GameData> saved = SaveData::LoadGame();
        ASSERT_TRUE(saved);
        EXPECT_EQ(test::valuesOf(*saved), c.after);
        EXPECT_EQ(engine.pendingScene(), c.scene);
    }
    // Statics outlive the fixture, so they are put back to zero for later tests in the same
    // process.
    Controller2D::keyNo = Controller2D::carrotCount = Controller2D::lifeCount = Controller2D::score = 0;
}

// Level data reaches fields by name, so each must be registered under this spelling and as an int.
TEST_F(SaveManagerOps, LevelDataSetsEveryField) {
    const eng::TypeInfo* info = eng::registry().find("SaveManager");
    ASSERT_NE(info, nullptr);
    for (const char* name : {"stageNo", "levelNo", "companionNo", "transformNo", "keyNo", "carrotCount", "lifeCount", "score"}) {
        const eng::FieldInfo* f = info->field(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(f->kind, eng::FieldKind::Int) << name;
    }
}

// Even a record of zeros is written at creation, so a file exists from then on.
TEST_F(SaveManagerOps, CreationWithoutAFileWritesTheLevelDataValues) {
    const Values v = {0, 0, 0, 0, 0, 0, 0, 0};
    SaveManager* s = holder(v);
    EXPECT_EQ(test::valuesOf(*s), v);
    std::optional<GameData> saved = SaveData::LoadGame();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->stageNo, 0);  // no game in progress
    EXPECT_EQ(test::valuesOf(*saved), v);
}

// The nines stand for level data that must lose to the file. The record on disk must not be
// rewritten or moved, only read.
TEST_F(SaveManagerOps, CreationWithAFileTakesItsRecordAndLeavesTheFile) {
    Stream saved;
    saved.members = test::membersInFileOrder({3, 4, 2, 1, 1, 11, 2, 640});
    writeSaveFile(saved.bytes());
    SaveManager* s = holder({9, 9, 9, 9, 9, 9, 9, 9});
    EXPECT_EQ(test::valuesOf(*s), (Values{3, 4, 2, 1, 1, 11, 2, 640}));
    EXPECT_EQ(bytesOf(file()), saved.bytes());
    EXPECT_TRUE(otherFiles().empty());
}

TEST_F(SaveManagerOps, CreationWithADamagedFileKeepsItAndStartsFromLevelData) {
    // Byte 150 lies inside the name of the fifth member, so the header and class name are good but
    // no values follow.
    const std::string damaged = Stream{}.bytes().substr(0, 150);
    writeSaveFile(damaged);
    testing::internal::CaptureStderr();
    SaveManager* s = holder({0, 1, 1, 0, 0, 0, 3, 0});
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(test::valuesOf(*s), (Values{0, 1, 1, 0, 0, 0, 3, 0}));
    ASSERT_EQ(otherFiles().size(), 1u);
    EXPECT_EQ(bytesOf(otherFiles()[0]), damaged);
    EXPECT_PRED2(test::contains, said, "damaged");
    // The replacement file must already hold the level data, without any further operation on the
    // holder.
    std::optional<GameData> fresh = SaveData::LoadGame();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(test::valuesOf(*fresh), test::valuesOf(*s));
}

}  // namespace
