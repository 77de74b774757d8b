// Fields that live in a record a component holds: level data names them on
// the component, the values land in the record.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineComponents.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneData.h"
#include "tests/engine/Fixture.h"

namespace {

// A plain struct that knows nothing of fields or the registry. It holds one member of each kind
// under test: a number, a list, a reference and a prefab name.
struct Tuning {
    float speed = 1;
    std::vector<int> steps;
    eng::Ref<eng::BoxCollider2D> box;
    eng::Prefab spawn;
};

struct Tuned : eng::Behaviour {
    Tuning tuning;
    int own = 0;
    // The longer form takes two member pointers, first to the record in the component and then to
    // the value in the record. The names stay flat: level data writes "speed" beside "own", with
    // no mention of "tuning".
    static void Fields(eng::FieldList<Tuned>& f) {
        f.field("own", &Tuned::own)
            .field("speed", &Tuned::tuning, &Tuning::speed)
            .field("steps", &Tuned::tuning, &Tuning::steps)
            .field("box", &Tuned::tuning, &Tuning::box)
            .field("spawn", &Tuned::tuning, &Tuning::spawn);
    }
};

class RecordField : public test::EngineTest {
protected:
    // Level data names components by string, so BoxCollider2D and Tuned must both be registered
    // before a test builds objects from descriptions.
    RecordField() {
        eng::registerEngineComponents(eng::registry());
        eng::registry().add<Tuned>("Tuned");
    }
};

TEST_F(RecordField, LevelDataReachesTheRecord) {
    eng::ObjectDesc target;
    target.name = "Target";
    // The key is what "$ref" looks up below. The owner has none, as nothing refers to it.
    target.key = "Target";
    target.components.push_back({"BoxCollider2D", nlohmann::json::object()});
    eng::ObjectDesc owner;
    owner.name = "Owner";
    owner.components.push_back({"Tuned", {{"own", 2}, {"speed", 4.5}, {"steps", {1, 2, 3}},
                                          {"box", {{"$ref", "Target"}}}, {"spawn", "Bag"}}});
    auto roots = eng::buildObjects(scene(), {target, owner}, nullptr, {"tuned.json"});
    for (auto* g : roots) scene().activate(g);

    // The roots are read in the order of the descriptions: 0 is the target, 1 the owner.
    auto* t = roots[1]->getComponent<Tuned>();
    EXPECT_EQ(t->own, 2);
    EXPECT_FLOAT_EQ(t->tuning.speed, 4.5f);
    EXPECT_EQ(t->tuning.steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(t->tuning.box.get(), roots[0]->getComponent<eng::BoxCollider2D>());
    EXPECT_EQ(t->tuning.spawn.name, "Bag");
    // fieldValue goes the other way, from the record back to JSON under the flat name.
    EXPECT_EQ(eng::fieldValue(*t, "speed"), 4.5);
    EXPECT_EQ(eng::fieldValue(*t, "spawn"), "Bag");
}

// A round trip: values set in C++ are described, built into a new object, and must arrive
// unchanged in the second component.
TEST_F(RecordField, AComponentFilledInCodeIsDescribedByItsRegisteredFields) {
    // Made on the stack and attached to no object; describe works from the component alone.
    Tuned made;
    made.own = 3;
    made.tuning.speed = 2.5f;
    made.tuning.steps = {4, 5};
    made.tuning.spawn.name = "Bag";
    const eng::ComponentDesc d = eng::describe(made);
    EXPECT_EQ(d.type, "Tuned");
    EXPECT_FALSE(d.fields.contains("box"));  // references are set by key, not described

    eng::ObjectDesc owner;
    owner.name = "Owner";
    owner.components.push_back(d);
    auto roots = eng::buildObjects(scene(), {owner}, nullptr, {"made in code"});
    auto* t = roots[0]->getComponent<Tuned>();
    EXPECT_EQ(t->own, 3);
    EXPECT_FLOAT_EQ(t->tuning.speed, 2.5f);
    EXPECT_EQ(t->tuning.steps, (std::vector<int>{4, 5}));
    EXPECT_EQ(t->tuning.spawn.name, "Bag");
    EXPECT_EQ(eng::fieldValue(*t, "steps"), nlohmann::json::array({4, 5}));
}

// A string is given to a float field. The error must carry both the place passed in and the
// field's name, so that whoever wrote the level can find the entry.
TEST_F(RecordField, AWrongTypeNamesTheField) {
    Tuned* t = spawn<Tuned>();
    try {
        eng::applyField(*t, "speed", "fast", {}, "tuned.json: Owner");
        // Reached when applyField accepts the value; without it a missing error would go
        // unnoticed.
        FAIL() << "no error";
    } catch (const eng::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("tuned.json"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("speed"), std::string::npos);
    }
    // The refused value leaves the default of 1 in place.
    EXPECT_FLOAT_EQ(t->tuning.speed, 1);
}

}  // namespace
