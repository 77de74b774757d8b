// Reading animator controllers: the format's defaults, and broken files
// that must say which file and which field is wrong.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/runtime/Engine.h"

namespace {

// The tests hand this to parse along with JSON text, so it serves as the name that error messages
// must begin with, and no file of that name is needed.
const char* kFile = "animators/Broken.json";

TEST(AnimatorController, ReadsStatesParametersAndTransitions) {
    auto c = eng::AnimatorController::parse(R"({
        "parameters": [
            {"name": "grounded", "type": "bool", "default": true},
            {"name": "velocity", "type": "float", "default": -1.5},
            {"name": "lives", "type": "int", "default": 3},
            {"name": "death", "type": "trigger"}
        ],
        "states": [
            {"name": "Idle", "frames": ["idle_0", "idle_1"]},
            {"name": "Death", "frames": ["death_0"], "frameRate": 8, "loop": false, "speed": 0.5}
        ],
        "defaultState": "Death",
        "transitions": [
            {"from": "Idle", "to": "Death", "exitTime": 0.5, "conditions": [{"parameter": "lives", "mode": "less", "value": 1}]},
            {"from": "*", "to": "Death", "canTransitionToSelf": true, "conditions": [{"parameter": "death"}]}
        ]
    })", "animators/Hero.json");

    // ASSERT rather than EXPECT, because the lines below index into the list and would read past
    // its end if a parameter were dropped.
    ASSERT_EQ(c.parameters().size(), 4u);
    // The start value is read through the member that fits the parameter's type: b for a bool, f
    // for a float, i for an int.
    EXPECT_TRUE(c.parameters()[0].initial.b);
    EXPECT_FLOAT_EQ(c.parameters()[1].initial.f, -1.5f);
    EXPECT_EQ(c.parameters()[2].initial.i, 3);
    EXPECT_EQ(c.parameters()[3].type, eng::ParameterType::Trigger);

    // Idle gives nothing but a name and frames, so these three values have to come from the
    // parser.
    const eng::AnimatorState& idle = c.states()[0];
    EXPECT_FLOAT_EQ(idle.frameRate, 12);  // defaults
    EXPECT_TRUE(idle.loop);
    EXPECT_FLOAT_EQ(idle.speed, 1);
    const eng::AnimatorState& death = c.states()[1];
    EXPECT_FALSE(death.loop);
    EXPECT_FLOAT_EQ(death.speed, 0.5f);
    // States are referred to by their index in the file. Death is the second, so 1 also shows that
    // defaultState was read, since the fallback would give 0.
    EXPECT_EQ(c.defaultState(), 1);

    // The list for Idle holds its own transition alone. The one from "*" is kept apart in
    // anyStateTransitions, so it does not raise this count to 2.
    ASSERT_EQ(c.transitionsFrom(0).size(), 1u);
    const eng::AnimatorTransition& own = c.transitionsFrom(0)[0];
    // Whether there is an exit time is a separate flag, because 0 is a usable exit time and cannot
    // stand for "none".
    EXPECT_TRUE(own.hasExitTime);
    EXPECT_FLOAT_EQ(own.exitTime, 0.5f);
    EXPECT_EQ(own.conditions[0].mode, eng::ConditionMode::Less);
    EXPECT_EQ(own.conditions[0].value, 1);
    ASSERT_EQ(c.anyStateTransitions().size(), 1u);
    EXPECT_TRUE(c.anyStateTransitions()[0].canTransitionToSelf);
    // A condition on a trigger may leave out the mode, as this one does, and is then read as Set.
    EXPECT_EQ(c.anyStateTransitions()[0].conditions[0].mode, eng::ConditionMode::Set);
}

TEST(AnimatorController, DefaultStateIsTheFirst) {
    // No defaultState and no transitions here: the first state is chosen and the any-state list is
    // empty.
    auto c = eng::AnimatorController::parse(R"({"states": [{"name": "A", "frames": ["a"]}, {"name": "B", "frames": ["b"]}]})",
                                            "animators/AB.json");
    EXPECT_EQ(c.defaultState(), 0);
    EXPECT_TRUE(c.anyStateTransitions().empty());
}

// One faulty controller and what its error must say. The pointers refer to string literals, so
// copies of a case stay valid for the whole run.
struct BrokenCase {
    const char* what;
    const char* json;
    const char* field;  // must appear in the message after the file name
};

// Each entry holds a single fault, so there is no doubt about which field must be reported.
// Indices in a path count from 0: in ["a", 3] the number 3 is states[0].frames[1]. Where the field
// text goes on after a colon, the wording of the message is checked as well.
const BrokenCase kBroken[] = {
    {"not JSON", R"({"states": [)", "not valid JSON"},
    {"no states", R"({"parameters": []})", "states: is missing"},
    {"empty states", R"({"states": []})", "states: needs at least one state"},
    {"misspelt field", R"({"states": [{"name": "A", "frames": ["a"], "framerate": 8}]})", "states[0].framerate: unknown field"},
    {"no frames", R"({"states": [{"name": "A", "frames": []}]})", "states[0].frames: needs at least one"},
    {"frame not a name", R"({"states": [{"name": "A", "frames": ["a", 3]}]})", "states[0].frames[1]"},
    {"zero frame rate", R"({"states": [{"name": "A", "frames": ["a"], "frameRate": 0}]})", "states[0].frameRate"},
    {"loop not bool", R"({"states": [{"name": "A", "frames": ["a"], "loop": "yes"}]})", "states[0].loop"},
    {"twice the same state", R"({"states": [{"name": "A", "frames": ["a"]}, {"name": "A", "frames": ["b"]}]})",
     "states[1].name: state \"A\" is listed twice"},
    {"unknown default", R"({"states": [{"name": "A", "frames": ["a"]}], "defaultState": "B"})",
     "defaultState: no state is named \"B\""},
    {"unknown parameter type",
     R"({"parameters": [{"name": "p", "type": "string"}], "states": [{"name": "A", "frames": ["a"]}]})",
     "parameters[0].type"},
    {"default of the wrong type",
     R"({"parameters": [{"name": "p", "type": "int", "default": 1.5}], "states": [{"name": "A", "frames": ["a"]}]})",
     "parameters[0].default"},
    {"transition to an unknown state",
     R"({"states": [{"name": "A", "frames": ["a"]}], "transitions": [{"from": "A", "to": "Nowhere", "exitTime": 1}]})",
     "transitions[0].to: no state is named \"Nowhere\""},
    {"transition from nowhere",
     R"({"states": [{"name": "A", "frames": ["a"]}], "transitions": [{"to": "A", "exitTime": 1}]})",
     "transitions[0].from: is missing"},
    {"condition on an unknown parameter",
     R"({"states": [{"name": "A", "frames": ["a"]}], "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "jump"}]}]})",
     "transitions[0].conditions[0].parameter: no parameter is named \"jump\""},
    {"bool test on a float",
     R"({"parameters": [{"name": "v", "type": "float"}], "states": [{"name": "A", "frames": ["a"]}],
         "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "v", "mode": "true"}]}]})",
     "transitions[0].conditions[0].mode"},
    {"float test without a value",
     R"({"parameters": [{"name": "v", "type": "float"}], "states": [{"name": "A", "frames": ["a"]}],
         "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "v", "mode": "greater"}]}]})",
     "transitions[0].conditions[0].value: is missing"},
    {"equals on a float",
     R"({"parameters": [{"name": "v", "type": "float"}], "states": [{"name": "A", "frames": ["a"]}],
         "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "v", "mode": "equals", "value": 1}]}]})",
     "transitions[0].conditions[0].mode"},
    {"transition that would fire every frame",
     R"({"states": [{"name": "A", "frames": ["a"]}, {"name": "B", "frames": ["b"]}], "transitions": [{"from": "A", "to": "B"}]})",
     "transitions[0]: needs conditions or an exitTime"},
    {"self flag on a state's own transition",
     R"({"states": [{"name": "A", "frames": ["a"]}], "transitions": [{"from": "A", "to": "A", "exitTime": 1, "canTransitionToSelf": true}]})",
     "transitions[0].canTransitionToSelf"},
    {"negative exit time",
     R"({"states": [{"name": "A", "frames": ["a"]}], "transitions": [{"from": "A", "to": "A", "exitTime": -1}]})",
     "transitions[0].exitTime"},
};

// It adds no members; TEST_P needs a class that carries the parameter type.
class BrokenController : public ::testing::TestWithParam<BrokenCase> {};

// Runs once for every entry of kBroken. Only a LoadError is caught, so an exception of another
// type fails the case too.
TEST_P(BrokenController, NamesTheFileAndTheField) {
    const BrokenCase& c = GetParam();
    try {
        eng::AnimatorController::parse(c.json, kFile);
        // Reached when parse accepts the broken text. FAIL records the failure and returns; it
        // does not throw, so the handler below is not involved.
        FAIL() << c.what << ": no error";
    } catch (const eng::LoadError& e) {
        std::string msg = e.what();
        // rfind with position 0 can match nowhere but at the start, so this asks whether the
        // message begins with "animators/Broken.json: ".
        EXPECT_EQ(msg.rfind(std::string(kFile) + ": ", 0), 0u) << msg;
        EXPECT_NE(msg.find(c.field), std::string::npos) << c.what << ": " << msg;
    }
}

// The last argument names each case after its description, so a failure shows up as ".../notJSON"
// and not as a bare index.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenController, ::testing::ValuesIn(kBroken),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                             // GoogleTest accepts letters, digits and underscores in these names
                             // and wants them unique, so two descriptions in kBroken must still
                             // differ once spaces and signs are dropped.
                             std::string name;
                             // Walks to the terminating null. The cast in the loop matters because
                             // isalnum is undefined for a negative char.
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

TEST(AnimatorController, MissingFileNamesThePath) {
    // Controllers are kept by name beyond a single test, so the store is emptied first and the
    // lookup has to go to the file.
    eng::clearAnimatorControllers();
    try {
        eng::animatorController("NoSuchController");
        FAIL() << "no error";
    } catch (const eng::LoadError& e) {
        // The bare name must have been turned into a path with folder and extension, which is what
        // a level author needs to see.
        EXPECT_NE(std::string(e.what()).find("animators/NoSuchController.json"), std::string::npos) << e.what();
    }
}

TEST(AnimatorController, ControllersAreSharedByName) {
    eng::clearAnimatorControllers();
    // Registering the parsed controller under a name lets the lookups below succeed without a
    // file.
    eng::addAnimatorController("Shared", eng::AnimatorController::parse(R"({"states": [{"name": "A", "frames": ["a"]}]})",
                                                                        "animators/Shared.json"));
    EXPECT_EQ(eng::animatorController("Shared"), eng::animatorController("Shared"));
    // Leaves nothing called "Shared" behind for tests that run later in the same process.
    eng::clearAnimatorControllers();
}

// Every controller the game ships must load.
TEST(AnimatorController, ShippedControllersLoad) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(LOPKIN_ASSET_DIR) / "animators";
    // Checked before the loop, because directory_iterator throws on a folder that does not exist.
    if (!fs::exists(dir)) GTEST_SKIP() << "no controllers shipped yet";
    // Looks at this folder alone and does not go down into subfolders. The order of entries is
    // unspecified, which does not matter as each file is parsed by itself.
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The name is given relative to the asset folder, so messages do not depend on where the
        // assets lie on this machine.
        std::string file = "animators/" + entry.path().filename().string();
        try {
            eng::AnimatorController::parse(text.str(), file);
        } catch (const eng::LoadError& e) {
            // ADD_FAILURE does not end the test, so one run reports every broken controller.
            ADD_FAILURE() << e.what();
        }
    }
}

}  // namespace
