// The test level and the templates it is built from: it loads with its
// spawner, camera and overlay, holds the four slopes and every kind of area,
// names only templates that exist, and the rabbit starts on its ground.
#include <cmath>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "heroes/PowerBar.h"
#include "tests/heroes/SpawnerFixture.h"

namespace {

class TestLevel : public test::SpawnerTest {
protected:
    void Load() { engine.setScene(eng::SceneLoader::load("test")); }

    // Angle in degrees between straight up and the ground hit straight
    // below (x, high above the level).
    static float GroundAngleAt(float x) {
        eng::RaycastHit2D hit = eng::physics2d::raycast({x, 15.5f}, {0, -1}, 20, eng::layers::mask({"Ground"}));
        if (!hit) return -1;
        return std::acos(std::clamp(hit.normal.y, -1.0f, 1.0f)) * eng::kRad2Deg;
    }
};

TEST_F(TestLevel, LoadsWithTheSpawnerTheCameraAndTheControls) {
    Load();
    eng::GameObject* pm = eng::find("PlayerManager");
    ASSERT_NE(pm, nullptr);
    auto* spawner = pm->getComponent<PlayerManager>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_NE(pm->getComponent<SaveManager>(), nullptr);
    EXPECT_EQ(spawner->lopkin.name, "Lopkin");
    EXPECT_EQ(spawner->quadle.name, "Quadle");
    EXPECT_EQ(spawner->whirlan.name, "Whirlan");
    EXPECT_EQ(spawner->mewsel.name, "Mewsel");
    EXPECT_NE(spawner->joystickControl.get(), nullptr);

    eng::Camera* camera = eng::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->follow.get(), pm);
    EXPECT_TRUE(camera->useBounds);

    for (const char* tag : {"Ground", "Wall", "Platform", "Water", "Slope", "Border", "DeadlyObject", "Enemy", "Boss"}) {
        SCOPED_TRACE(tag);
        EXPECT_FALSE(scene().findAllWithTag(tag).empty());
    }
    for (const char* tag : {"Water", "Slope"})
        for (eng::GameObject* g : scene().findAllWithTag(tag))
            for (auto* c : g->getComponents<eng::Collider2D>()) EXPECT_TRUE(c->isTrigger()) << tag;
    for (const char* tag : {"Border", "DeadlyObject"})
        for (eng::GameObject* g : scene().findAllWithTag(tag))
            for (auto* c : g->getComponents<eng::Collider2D>()) EXPECT_FALSE(c->isTrigger()) << tag;
    EXPECT_NE(eng::find("TransformBall"), nullptr);
}

TEST_F(TestLevel, HoldsSlopesOfThirtySixtySeventyEightAndEightyFiveDegrees) {
    Load();
    // The rising face of each hill, half way up.
    struct Hill {
        float x0, degrees;
    };
    for (const Hill h : {Hill{19, 30}, Hill{28, 60}, Hill{34, 78}, Hill{39, 85}}) {
        SCOPED_TRACE(h.degrees);
        const float run = 1.5f / std::tan(h.degrees * eng::kDeg2Rad);
        EXPECT_NEAR(GroundAngleAt(h.x0 + run / 2), h.degrees, 0.1f);
        EXPECT_NEAR(GroundAngleAt(h.x0 + run + 1), 0, 0.1f);  // the plateau
    }
    // The slide runs downhill: its area is turned so the hero is sent right.
    eng::GameObject* slide = eng::find("Slide");
    ASSERT_NE(slide, nullptr);
    EXPECT_GT(slide->transform().rotationQuaternionZ(), 0);
    EXPECT_NEAR(GroundAngleAt(slide->transform().position().x), 20, 0.1f);
}

TEST_F(TestLevel, NamesOnlyTemplatesThatExist) {
    Load();
    // The companions' templates come with the companions; until then a
    // switch to one leaves the level without a hero.
    const std::set<std::string> comingLater = {"Quadle", "Whirlan", "Mewsel"};
    std::set<std::string> named;
    for (auto& g : scene().objects())
        for (auto& c : g->components()) {
            const eng::TypeInfo* type = eng::registry().find(c->typeName());
            ASSERT_NE(type, nullptr) << c->typeName();
            for (const eng::FieldInfo& f : type->fields) {
                if (f.kind != eng::FieldKind::Prefab || f.list) continue;
                const std::string name = eng::fieldValue(*c, f.name).get<std::string>();
                if (!name.empty()) named.insert(name);
            }
        }
    EXPECT_TRUE(named.count("Lopkin"));
    for (const std::string& name : named) {
        SCOPED_TRACE(name);
        if (comingLater.count(name) && !eng::prefabs().has(name)) continue;
        EXPECT_TRUE(eng::prefabs().has(name));
        eng::GameObject* made = eng::instantiate({name}, {0, 14, 0});
        EXPECT_NE(made, nullptr);
        if (made) eng::destroy(made);
    }
}

TEST_F(TestLevel, TheRabbitStartsOnTheGroundWithTheLevelsLives) {
    Load();
    frames(30);
    eng::GameObject* rabbit = Player();
    ASSERT_NE(rabbit, nullptr);
    EXPECT_EQ(rabbit->name(), "Lopkin");
    EXPECT_NEAR(rabbit->transform().position().x, 3, 1e-4);
    EXPECT_NEAR(rabbit->getComponent<eng::BoxCollider2D>()->bounds().min.y, 4, 0.02);
    EXPECT_EQ(Controller2D::lifeCount, 3);
    EXPECT_TRUE(eng::approxEqual(eng::find("PlayerManager")->transform().position(), rabbit->transform().position()));
}

TEST_F(TestLevel, TheBallTemplatePopsAndThenHides) {
    eng::GameObject* g = eng::instantiate({"TransformBall"}, {0, 0, 0});
    ASSERT_NE(g, nullptr);
    auto* box = g->getComponent<eng::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_FALSE(box->enabled());  // not collectable yet
    EXPECT_NE(g->getComponent<eng::Rigidbody2D>(), nullptr);
    EXPECT_FALSE(g->getComponent<TransformBall>()->transformClip.empty());

    auto* sprite = g->getComponent<eng::SpriteRenderer>();
    auto* animator = g->getComponent<eng::Animator>();
    frames(1);
    EXPECT_EQ(animator->currentStateName(), "Glow");
    animator->setTrigger("pop");
    frames(2);
    EXPECT_EQ(animator->currentStateName(), "Pop");
    EXPECT_TRUE(sprite->enabled());
    frames(60);
    EXPECT_FALSE(sprite->enabled());
}

TEST_F(TestLevel, TheOverlaysGaugeShowsTheDucksFlightAndLetsTouchesThrough) {
    eng::GameObject* overlay = eng::instantiate({"LevelOverlay"}, {});
    ASSERT_NE(overlay, nullptr);
    eng::Transform* bar = overlay->transform().find("PowerBar");
    ASSERT_NE(bar, nullptr);
    eng::GameObject* g = bar->gameObject();
    auto* slider = g->getComponent<eng::Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->minValue, 0);
    EXPECT_EQ(slider->maxValue, 3);
    EXPECT_FALSE(slider->interactable);
    ASSERT_TRUE(slider->fill);
    // The gauge sits over the play field: it must never swallow a touch.
    std::vector<eng::GameObject*> parts = {g};
    for (size_t i = 0; i < parts.size(); ++i) {
        for (int c = 0; c < parts[i]->transform().childCount(); ++c)
            parts.push_back(parts[i]->transform().child(c)->gameObject());
        if (auto* image = parts[i]->getComponent<eng::Image>()) {
            EXPECT_FALSE(image->raycastTarget) << parts[i]->name();
        }
    }

    // The controls show it once the duck is in play; from then on it reads
    // her flight.
    Quadle::flyDuration = 1;
    scene().activate(scene().createObject("Quadle"));
    frames(2);
    EXPECT_TRUE(g->activeInHierarchy());
    ASSERT_NE(g->getComponent<PowerBar>(), nullptr);
    EXPECT_EQ(g->getComponent<PowerBar>()->slider.get(), slider);
    EXPECT_EQ(slider->value, 1);
    EXPECT_EQ(slider->fill->color, (eng::Color{216 / 255.0f, 40 / 255.0f, 0, 1}));
}

}  // namespace
