/*
 * Gives the loader tests a common starting state and two helpers, data() for paths and loadError()
 * for messages. The LoaderTest constructor registers the game's components first, then the probes,
 * and then fills in only the collider and sprite names that are still missing. After that it loads
 * the layer table and points the template store at the test folder. Registry, layer table and
 * template store are reached through global functions, so the destructor empties the store, drops
 * its reader and puts the earlier layer names back.
 */
#pragma once
// Loader tests: a few components with one field of each kind, stand-ins for
// engine components that another part of the engine registers, the layer
// table of the game, and templates read from tests/data/prefabs.
#include <string>
#include <vector>

#include "engine/io/AssetFiles.h"
#include "engine/loader/AssetNames.h"
#include "engine/loader/PrefabReader.h"
#include "engine/loader/SceneLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Prefabs.h"
#include "game/Registration.h"
#include "tests/engine/Fixture.h"

namespace test {

struct LoaderProbe : eng::Behaviour {
    float speed = 0;
    int count = 0;
    bool flag = false;
    std::string label;
    eng::Color tint;
    eng::Vec2 offset;
    eng::Sprite icon;
    eng::Ref<eng::GameObject> target;
    eng::Ref<eng::GameObject> other;
    std::vector<eng::Ref<eng::GameObject>> path;
    static void Fields(eng::FieldList<LoaderProbe>& f) {
        f.field("speed", &LoaderProbe::speed)
            .field("count", &LoaderProbe::count)
            .field("flag", &LoaderProbe::flag)
            .field("label", &LoaderProbe::label)
            .field("tint", &LoaderProbe::tint)
            .field("offset", &LoaderProbe::offset)
            .field("icon", &LoaderProbe::icon)
            .field("target", &LoaderProbe::target)
            .field("other", &LoaderProbe::other)
            .field("path", &LoaderProbe::path);
    }
};

// Shares "speed" with LoaderProbe.
struct LoaderSpeed : eng::Behaviour {
    float speed = 0;
    static void Fields(eng::FieldList<LoaderSpeed>& f) { f.field("speed", &LoaderSpeed::speed); }
};

// Holds what a collider desc sets, for names not registered yet.
struct StandInCollider : eng::Component {
    // One type carries the fields of all three collider kinds, so the same registration code
    // serves the box, the circle and the polygon.
    eng::Vec2 size, offset;
    bool isTrigger = false;
    float radius = 0;
    std::vector<eng::Vec2> points;
};

class LoaderTest : public EngineTest {
protected:
    LoaderTest() {
        // Must run before loadLayers() below replaces the table. The loop stops at the first layer
        // without a name, so what gets restored is the unbroken run of names from index 0.
        for (int i = 0; i < 32 && !eng::layers::name(i).empty(); ++i) savedLayers_.push_back(eng::layers::name(i));
        auto& r = eng::registry();
        game::registerGame(r);
        r.add<LoaderProbe>("LoaderProbe");
        r.add<LoaderSpeed>("LoaderSpeed");
        for (const char* name : {"BoxCollider2D", "CircleCollider2D", "PolygonCollider2D"}) {
            if (r.find(name)) continue;
            eng::FieldList<StandInCollider>(r.add<StandInCollider>(name))
                .field("size", &StandInCollider::size)
                .field("offset", &StandInCollider::offset)
                .field("isTrigger", &StandInCollider::isTrigger)
                .field("radius", &StandInCollider::radius)
                .field("points", &StandInCollider::points);
        }
        if (!r.find("SpriteRenderer")) {
            using eng::SpriteRenderer;
            eng::FieldList<SpriteRenderer>(r.add<SpriteRenderer>("SpriteRenderer"))
                .field("sprite", &SpriteRenderer::sprite)
                .field("color", &SpriteRenderer::color)
                .field("sortingOrder", &SpriteRenderer::sortingOrder)
                .field("sortingLayer", &SpriteRenderer::sortingLayer)
                .field("drawSize", &SpriteRenderer::drawSize);
        }
        eng::SceneLoader::loadLayers();
        eng::setAssetNameChecks(false);  // the test data names sprites of its own
        eng::prefabs().clear();
        eng::prefabs().setReader(eng::PrefabReader::fromFolder({data("prefabs/"), eng::FileOrigin::Disk}));
    }
    ~LoaderTest() override {
        eng::prefabs().clear();
        eng::prefabs().setReader({});
        eng::layers::set(savedLayers_);
    }

    // The path is joined as it stands, so "../../assets/layers.json" leads from the test data to
    // the game's own files.
    static std::string data(const std::string& path) { return std::string(LOPKIN_TEST_DATA) + "/" + path; }

    // The message of the LoadError that fn throws, or "" when it throws none.
    template <class F>
    static std::string loadError(F&& fn) {
        // Only LoadError is caught. An exception of another type passes through and fails the
        // test, so a test cannot mistake it for a proper load error.
        try {
            fn();
        } catch (const eng::LoadError& e) {
            return e.what();
        }
        return "";
    }

private:
    std::vector<std::string> savedLayers_;
};

}  // namespace test
