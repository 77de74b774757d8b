// Templates and screen scenes: nesting, references within a file, and
// errors that name the file and the field.
#include <gmock/gmock.h>

#include "engine/loader/SceneReader.h"
#include "tests/engine/LoaderFixture.h"

namespace {

using test::LoaderProbe;
using ::testing::AllOf;
using ::testing::HasSubstr;

// Turns level data into objects, or into errors, and checks what comes out. Templates are read by
// name through eng::prefabs() and eng::instantiate, while inline JSON goes through
// SceneReader::parse to plain descriptions, which buildObjects then makes into live objects in
// scene(). LoaderProbe is the component most of the data fills in, because its fields cover
// numbers, text and references. Tests of bad input mostly run the failing call inside loadError
// and look for fragments of the message, so the wording around those fragments can change freely.
class LoaderPrefab : public test::LoaderTest {};

// The path runs from g downwards with slashes, as in "Barrel/Tip", and a path that leads nowhere
// gives null. Callers must check the result before using it, and g itself must not be null.
eng::GameObject* childAt(eng::GameObject* g, const std::string& path) {
    eng::Transform* t = g->transform().find(path);
    return t ? t->gameObject() : nullptr;
}

TEST_F(LoaderPrefab, NestedTemplateKeepsItsOwnReferencesAndTakesOverrides) {
    eng::GameObject* turret = eng::instantiate({"Turret"}, {10, 0, 0});
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->tag(), "Enemy");
    EXPECT_EQ(turret->layer(), eng::layers::fromName("Enemy"));
    EXPECT_FLOAT_EQ(turret->transform().localScale().x, -1);

    eng::GameObject* barrel = childAt(turret, "Barrel");
    eng::GameObject* tip = childAt(turret, "Barrel/Tip");
    eng::GameObject* gem = childAt(turret, "Gem");
    eng::GameObject* shine = childAt(turret, "Gem/Shine");
    // The lines below follow these pointers, so a missing child has to end the test here instead
    // of crashing it.
    ASSERT_TRUE(barrel && tip && gem && shine);
    EXPECT_FLOAT_EQ(barrel->transform().localRotation(), 30);
    EXPECT_FALSE(tip->activeSelf());

    auto* probe = turret->getComponent<LoaderProbe>();
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->target.get(), tip);
    ASSERT_EQ(probe->path.size(), 3u);
    EXPECT_EQ(probe->path[0].get(), turret);  // "" is the root
    EXPECT_EQ(probe->path[1].get(), barrel);
    EXPECT_EQ(probe->path[2].get(), shine);  // into the nested template

    auto* gemProbe = gem->getComponent<LoaderProbe>();
    EXPECT_FLOAT_EQ(gem->transform().localPosition().y, 2);
    EXPECT_EQ(gemProbe->label, "turret gem");
    EXPECT_EQ(gemProbe->target.get(), barrel);  // the override points into the outer file
    EXPECT_EQ(gemProbe->other.get(), shine);    // the template's own reference stays its own
}

TEST_F(LoaderPrefab, TwoInstancesDoNotShareObjects) {
    eng::GameObject* a = eng::instantiate({"Gem"}, {});
    eng::GameObject* b = eng::instantiate({"Gem"}, {});
    ASSERT_TRUE(a && b);
    // Each probe must point at the Shine under its own root. Were the reference resolved once for
    // the template and then copied, at least one of the two instances would point outside itself
    // and fail here.
    EXPECT_EQ(a->getComponent<LoaderProbe>()->target.get(), childAt(a, "Shine"));
    EXPECT_EQ(b->getComponent<LoaderProbe>()->target.get(), childAt(b, "Shine"));
}

TEST_F(LoaderPrefab, BrokenTemplatesNameTheFileAndTheField) {
    struct Case {
        const char* prefab;
        // Every fragment has to appear somewhere in the message, but their order is not checked.
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"WrongField", {"WrongField.json", "object \"WrongField\"", "LoaderProbe has no field \"speeed\""}},
        {"WrongKey", {"WrongKey.json", "object \"WrongKey/Arm\"", "unknown key \"postion\""}},
        {"WrongType", {"WrongType.json", "unknown component type \"LoaderNothing\""}},
        {"WrongValue", {"WrongValue.json", "LoaderProbe.speed", "expects float"}},
        // A bad value inside a nested template is reported against its own file.
        {"HoldsWrongValue", {"HoldsWrongValue.json", "WrongValue.json", "LoaderProbe.speed"}},
        {"HoldsMissing", {"HoldsMissing.json", "NoSuchThing.json", "no such template"}},
        {"HoldsItself", {"HoldsItself.json", "contains itself"}},
        {"TwoPaths", {"TwoPaths.json", "LoaderProbe.target", "\"Arm\"", "2 objects have that path"}},
        {"LostRef", {"LostRef.json", "LoaderProbe.target", "\"Leg\"", "not in this file"}},
        {"WrongOverride", {"WrongOverride.json", "has no LoaderSpeed"}},
    };
    for (const Case& c : cases) {
        // Asking for a broken template throws, and afterwards has() must still say no, so a failed
        // read leaves no half-read template under that name.
        std::string message = loadError([&] { eng::prefabs().get(c.prefab); });
        for (const std::string& s : c.said) EXPECT_THAT(message, HasSubstr(s)) << c.prefab;
        EXPECT_FALSE(eng::prefabs().has(c.prefab));
    }
}

// Values that no field can hold, or that would lead a reader elsewhere.
TEST_F(LoaderPrefab, FieldValuesOutOfRangeAreNamedErrors) {
    std::string outline;
    // Builds the text of 100 points without the outer brackets, which the polygon case adds around
    // it. The start reads [0, 0], [1, 1], and i = 8 gives [1, 8]. The count is what matters: 100
    // is over the limit of 64 named in the expected message.
    for (int i = 0; i < 100; ++i) outline += (i ? ", [" : "[") + std::to_string(i % 7) + ", " + std::to_string(i) + "]";
    // 1e39 is a fine double but above the largest float, about 3.4e38, and 10000000000 is above
    // 2147483647, the largest 32-bit int. Both are valid JSON, so only a check against the field's
    // own type can refuse them.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type": "LoaderProbe", "speed": 1e39})", "LoaderProbe.speed: expects float within a float's range"},
        {R"({"type": "LoaderProbe", "count": 10000000000})", "LoaderProbe.count: expects int, a whole number of 32 bits"},
        {R"({"type": "LoaderProbe", "icon": "../../etc/passwd"})", "LoaderProbe.icon: expects sprite by its name, not a path"},
        {R"({"type": "SpriteRenderer", "sortingLayer": "Fore"})", "SpriteRenderer.sortingLayer: unknown sorting layer \"Fore\""},
        {R"({"type": "PolygonCollider2D", "points": [)" + outline + "]}", "at most 64 points, got 100"},
    };
    for (auto& [component, said] : cases) {
        std::string text = R"({"objects": [{"name": "Bad", "components": [)" + component + "]}]}";
        // Reading and building share one lambda because either step may be the one that finds the
        // bad value. Both are given the same path, so the message can name the file in either
        // case.
        std::string message = loadError([&] {
            eng::SceneDesc desc = eng::SceneReader::parse(text, "scenes/Bad.json");
            eng::buildObjects(scene(), desc.objects, nullptr, {"scenes/Bad.json"});
        });
        EXPECT_THAT(message, AllOf(HasSubstr("scenes/Bad.json: object \"Bad\""), HasSubstr(said))) << component;
    }
    // An object's position is checked while the text is read, so this error comes without any
    // object being built.
    std::string far = loadError([] {
        eng::SceneReader::parse(R"({"objects": [{"name": "Far", "position": [1e39, 0]}]})", "scenes/Far.json");
    });
    EXPECT_THAT(far, HasSubstr("\"position\" expects a number within a float's range"));
}

TEST_F(LoaderPrefab, InstantiatingABrokenTemplateMakesNothing) {
    size_t before = scene().objects().size();
    // Unlike prefabs().get, which throws for this same template, instantiate reports the failure
    // by returning null. The object count shows that nothing was added to the scene on the way.
    EXPECT_EQ(eng::instantiate({"WrongField"}, {}), nullptr);
    EXPECT_EQ(scene().objects().size(), before);
}

// The components a class cannot work without are checked as level data
// makes its object: the error names the file, the object, the class and
// what it lacks, and nothing half made stays behind.
TEST_F(LoaderPrefab, AnObjectWithoutAComponentItsClassNeedsIsANamedError) {
    struct Case {
        const char* cls;
        std::vector<std::string> has;
        const char* lacks;
    };
    // The two Crab1 rows each leave out one of the three components that the whole crab at the end
    // of the test has, so the message must pick out exactly the missing one.
    const Case cases[] = {{"Crab1", {"Rigidbody2D", "BoxCollider2D"}, "an Animator"},
                          {"Crab1", {"Animator", "BoxCollider2D"}, "a Rigidbody2D"},
                          {"Heart", {"BoxCollider2D"}, "a Rigidbody2D"},
                          {"JumpButton", {}, "an Image"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " without " + c.lacks);
        eng::ObjectDesc broken;
        broken.name = "Broken";
        for (const std::string& t : c.has) broken.components.push_back({t, nlohmann::json::object()});
        broken.components.push_back({c.cls, nlohmann::json::object()});
        // With the broken object one level down, the path in the message has to be
        // "Holder/Broken", and the unchanged count proves that the sound parent is removed along
        // with its child.
        eng::ObjectDesc holder;  // the broken object sits inside a fine one
        holder.name = "Holder";
        holder.children.push_back(broken);
        const size_t before = scene().objects().size();
        try {
            eng::buildObjects(scene(), {holder}, nullptr, {"prefabs/Broken.json"});
            ADD_FAILURE() << "no error";
        } catch (const eng::LoadError& e) {
            EXPECT_THAT(e.what(), AllOf(HasSubstr("prefabs/Broken.json"), HasSubstr("\"Holder/Broken\""),
                                        HasSubstr(std::string(c.cls) + " needs " + c.lacks + " on its object")));
        }
        EXPECT_EQ(scene().objects().size(), before);

        // The template is accepted with the component still lacking. The lack comes to light when
        // an instance is made, and then the caller gets null and an unchanged scene, not an
        // exception.
        eng::prefabs().add("Broken", holder, "prefabs/Broken.json");
        EXPECT_EQ(eng::instantiate({"Broken"}, {}), nullptr);
        EXPECT_EQ(scene().objects().size(), before);
    }

    // The counterpart to the failures above: with all three components present the same class
    // builds, and the list returned holds the one top object.
    eng::ObjectDesc whole;
    whole.name = "Crab";
    for (const char* t : {"Rigidbody2D", "Animator", "BoxCollider2D", "Crab1"}) whole.components.push_back({t, nlohmann::json::object()});
    EXPECT_EQ(eng::buildObjects(scene(), {whole}, nullptr, {"prefabs/Crab.json"}).size(), 1u);
}

TEST_F(LoaderPrefab, ScreenSceneReferencesAcrossTopObjects) {
    auto loaded = eng::SceneLoader::load(data("scenes/Menu.json"));
    // The name is read before the scene is moved into the engine, since loaded is empty after the
    // move. eng::find takes no scene and looks in the current one, so the hand-over must come
    // before the lookups.
    EXPECT_EQ(loaded->name(), "Menu");
    engine.setScene(std::move(loaded));
    eng::GameObject* start = eng::find("Start");
    eng::GameObject* title = eng::find("Title");
    ASSERT_TRUE(start && title);
    EXPECT_EQ(start->transform().parent()->gameObject()->name(), "Canvas");
    // Start and Title point at each other, so whichever is made first refers to an object that
    // does not exist yet. References can therefore be set only once all the objects are there.
    EXPECT_EQ(title->getComponent<LoaderProbe>()->target.get(), start);
    EXPECT_EQ(start->getComponent<LoaderProbe>()->target.get(), title);
}

TEST_F(LoaderPrefab, ScreenSceneErrors) {
    struct Case {
        const char* text;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {R"({"name": "Other", "objects": []})", {"Menu.json", "\"name\" is \"Other\""}},
        {R"({"name": "Menu", "object": []})", {"Menu.json", "unknown key \"object\""}},
        {R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "target": {"$ref": "B"}}]}]})",
         {"Menu.json", "object \"A\"", "LoaderProbe.target", "\"B\""}},
        {R"({"objects": [ {"name": "A"} )", {"Menu.json", "not valid JSON"}},
    };
    for (const Case& c : cases) {
        // Nothing is built here: a wrong scene name, an unknown key, a reference to a missing
        // object and broken JSON must all be caught by reading alone.
        std::string message = loadError([&] { eng::SceneReader::parse(c.text, "scenes/Menu.json"); });
        for (const std::string& s : c.said) EXPECT_THAT(message, HasSubstr(s)) << c.text;
    }
}

}  // namespace

namespace {

TEST_F(LoaderPrefab, ComponentFieldsMayBeGroupedUnderFields) {
    eng::SceneDesc good = eng::SceneReader::parse(R"({"name": "Grouped", "objects": [
        {"name": "A", "components": [{"type": "LoaderProbe", "fields": {"speed": 3, "label": "grouped"}}]}]})",
                                                  "scenes/Grouped.json");
    ASSERT_EQ(good.objects.size(), 1u);
    // Values written inside "fields" end up directly in the component's fields, just as if they
    // had stood beside "type", so later steps need not know which form the file used.
    EXPECT_EQ(good.objects[0].components[0].fields["speed"], 3);
    EXPECT_EQ(good.objects[0].components[0].fields["label"], "grouped");

    try {
        eng::SceneReader::parse(R"({"name": "Grouped", "objects": [
            {"name": "B", "components": [{"type": "LoaderProbe", "fields": {"sped": 3}}]}]})",
                                "scenes/Grouped.json");
        FAIL() << "expected the misspelt field to be reported";
    } catch (const eng::LoadError& e) {
        // "sped" is not a part of "speed", so this matches only if the message quotes the misspelt
        // name itself.
        EXPECT_THAT(e.what(), AllOf(HasSubstr("scenes/Grouped.json"), HasSubstr("sped")));
    }
}

}  // namespace
