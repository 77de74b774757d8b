// The rabbit and tornado templates as level data builds them, and a
// headless run of a small yard through the trace.
#include <nlohmann/json.hpp>

#include "engine/app/Headless.h"
#include "engine/app/Launcher.h"
#include "engine/input/InputScript.h"
#include "engine/scene/Trace.h"
#include "tests/engine/ScratchDir.h"
#include "tests/heroes/HeroFixture.h"

namespace {

using nlohmann::json;
using Template = test::HeroTest;

// No step is run, so everything checked here must be in place as soon as instantiate returns,
// including the animator's Idle state.
TEST_F(Template, RabbitIsBuiltAsTheHeroInPlay) {
    eng::GameObject* g = eng::instantiate({"Lopkin"}, {0, 0.585f});
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->name(), "Lopkin");
    EXPECT_EQ(g->tag(), "Player");
    EXPECT_EQ(g->layer(), eng::layers::fromName("Player"));

    auto* c = g->getComponent<Controller2D>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->collisionMask, eng::layers::mask({"Ground", "Platform", "Wall"}));
    EXPECT_EQ(c->enemyLayer, eng::layers::mask({"Enemy", "Boss"}));
    EXPECT_EQ(c->killClip.name, "stomp");
    EXPECT_EQ(c->lifeUpClip.name, "lifeup");
    EXPECT_EQ(c->maxClimbAngle, 80);
    EXPECT_EQ(c->maxDescendAngle, 75);
    EXPECT_FALSE(c->mewsel);
    EXPECT_EQ(c->horizontalRayCount, 4);

    auto* box = g->getComponent<eng::BoxCollider2D>();
    // Compared with the profile and not with numbers, so a change to the rabbit's row does not
    // need a second edit here.
    EXPECT_EQ(box->size(), heroProfiles::kLopkin.standing.size);
    EXPECT_EQ(box->offset(), heroProfiles::kLopkin.standing.offset);
    EXPECT_FALSE(box->isTrigger());
    auto* body = g->getComponent<eng::Rigidbody2D>();
    EXPECT_TRUE(body->isKinematic());
    EXPECT_TRUE(body->useFullKinematicContacts());
    auto* anim = g->getComponent<eng::Animator>();
    EXPECT_TRUE(anim->hasController());
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_NE(g->getComponent<eng::AudioSource>(), nullptr);
    EXPECT_NE(g->getComponent<eng::SpriteRenderer>(), nullptr);

    auto* hero = g->getComponent<Lopkin>();
    EXPECT_EQ(hero->motor.tornado.name, "Tornado");
    EXPECT_FLOAT_EQ(hero->motor.accelerationTimeAirborne, 0.2f);
    EXPECT_FLOAT_EQ(hero->motor.accelerationTimeGrounded, 0.01f);
}

// Fields are set by name on the hero but end up in the motor inside him, so level data does not
// need to know about the motor.
TEST_F(Template, LevelDataSetsTheMotorsFields) {
    eng::GameObject* g = eng::instantiate({"Lopkin"}, {});
    auto* hero = g->getComponent<Lopkin>();
    eng::applyField(*hero, "accelerationTimeAirborne", 0.5, {}, "test");
    eng::applyField(*hero, "tornado", "Bubble", {}, "test");
    EXPECT_FLOAT_EQ(hero->motor.accelerationTimeAirborne, 0.5f);
    EXPECT_EQ(hero->motor.tornado.name, "Bubble");
    // Reads a field that was not set, which shows that the two writes above left its default
    // alone.
    EXPECT_EQ(eng::fieldValue(*hero, "accelerationTimeGrounded"), 0.01f);
    // moveSpeed exists in the motor but is not open to level data, so naming it must throw instead
    // of being ignored.
    EXPECT_THROW(eng::applyField(*hero, "moveSpeed", 9, {}, "test"), eng::LoadError);  // set in code only
}

TEST_F(Template, TornadoRidesItsOwnLayerWithoutGravity) {
    // The shared speed has to be set before the tornado is built, because its velocity is read
    // right after instantiate, without a step.
    Tornado::tornadoSpeed = -5;
    eng::GameObject* t = eng::instantiate({"Tornado"}, {1, 2});
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->layer(), eng::layers::fromName("Tornado"));
    // The tornado's collider is solid, not a trigger, so without this pair being ignored it could
    // push against the hero who sends it.
    EXPECT_TRUE(eng::physics2d::layersIgnoreEachOther(t->layer(), eng::layers::fromName("Player")));
    auto* body = t->getComponent<eng::Rigidbody2D>();
    EXPECT_EQ(body->bodyType(), eng::BodyType::Dynamic);
    EXPECT_EQ(body->gravityScale(), 0);
    EXPECT_EQ(body->velocity(), (eng::Vec2{-5, 0}));
    EXPECT_FALSE(t->getComponent<eng::BoxCollider2D>()->isTrigger());
    EXPECT_EQ(t->getComponent<eng::Animator>()->currentStateName(), "Spin");
    EXPECT_NE(t->getComponent<Tornado>(), nullptr);
    const int layer = t->layer();
    // These five layers are the ones in the hero's collisionMask and enemyLayer, so his controller
    // neither stands on a tornado nor stomps it.
    EXPECT_FALSE(eng::layers::mask({"Ground", "Platform", "Wall", "Enemy", "Boss"}).contains(layer));
}

TEST_F(Template, HeadlessYardTracesTheRabbitAndEveryClassValue) {
    test::ScratchDir dir;
    engine.setScene(eng::SceneLoader::loadFile({std::string(LOPKIN_TEST_DATA) + "/heroes/HeroYard.json", eng::FileOrigin::Disk}));
    eng::HeadlessOptions o;
    o.frames = 60;
    // Right is pressed at frame 0 and has no release, so the rabbit runs for the whole 60 frames.
    o.script = eng::InputScript::parse("0 press Right\n", "yard.txt");
    o.dump = dir.file("dump.json");
    ASSERT_EQ(eng::runHeadless(engine, o), 0);
    // If the dump can't be read, the text "null" is parsed instead. The loop below then finds no
    // objects, and the test fails at the rabbit assertion rather than by an exception.
    json dump = json::parse(eng::readFile(o.dump).value_or("null"));

    const json* rabbit = nullptr;
    for (auto& obj : dump["objects"])
        if (obj["name"] == "Lopkin") rabbit = &obj;
    ASSERT_NE(rabbit, nullptr);
    EXPECT_EQ((*rabbit)["tag"], "Player");
    // 59 of the 60 frames count as movement: 2.5 × 59 / 60 is about 2.46. The tolerance of 0.1
    // leaves room for the start-up from rest.
    EXPECT_NEAR((*rabbit)["position"][0].get<float>(), 2.5f * 59 / 60, 0.1f);
    EXPECT_EQ((*rabbit)["state"], "Run");

    const json& values = dump["values"];
    EXPECT_NEAR(values["Lopkin.velocity"][0].get<float>(), 2.5f, 1e-3f);
    EXPECT_EQ(values["Lopkin.maxJumpVelocity"].get<float>(), 8.8f);
    // A value that is renamed or dropped from the trace has to be caught here, so this list must
    // change along with the traced names.
    std::vector<std::string> names = {
        "Controller2D.keyNo", "Controller2D.carrotCount", "Controller2D.lifeCount", "Controller2D.score",
        "Controller2D.bossDamaged", "Quadle.canFly", "Quadle.isFlying", "Quadle.flyDuration",
        "Whirlan.spinDuration", "PlayerManager.joystick", "TransformBall.canTransform", "Direction.dirLeft",
        "Direction.dirRight", "Direction.dirDown", "Direction.dirDown2", "Direction.dirUp",
        "JumpButton.scaleJump", "JumpButton.canJump", "SprintButton.sprint", "SpinButton.spinning",
        "TornadoButton.sendTornado", "FlyButton.flying", "Exit.levelCleared", "Exit.bossStage", "Exit.keyStage",
        "PausePlay.paused", "Vantor.life", "Vantor.canStart", "Vantor.isDead", "Monkey.killCount",
        "Tornado.tornadoSpeed"};
    // Four classes with six fields add 24 names. They are required for all four heroes, though the
    // yard is only searched for the rabbit.
    for (const char* hero : {"Lopkin", "Quadle", "Mewsel", "Whirlan"})
        for (const char* field : {"maxJumpVelocity", "minJumpVelocity", "velocity", "isDead", "inWater", "tornadoCreated"})
            names.push_back(std::string(hero) + "." + field);
    for (const auto& n : names) EXPECT_TRUE(values.contains(n)) << n;
    // With no joystick the key must still be present and hold null; the loop above checks the
    // first half, this line the second.
    EXPECT_TRUE(values["PlayerManager.joystick"].is_null());
}

TEST_F(Template, TraceNamesTheJoystickObject) {
    auto* stick = Stick(0, 0);
    stick->gameObject()->setName("Stick");
    // The trace writes the object's name, since a pointer would differ between runs and make two
    // traces impossible to compare.
    json frame = eng::traceFrame(scene(), 1, 0);
    EXPECT_EQ(frame["values"]["PlayerManager.joystick"], "Stick");
}

}  // namespace

namespace {

// The name does triple duty: it is the template to build, the type name of the hero component and
// the suffix of the test's name.
struct CompanionCase {
    const char* name;
    const char* animator;
    HeroProfile profile;
    bool mewsel;
    std::vector<std::string> clips;  // the ability's sounds, as level data names them
};

class CompanionTemplate : public test::HeroTest, public ::testing::WithParamInterface<CompanionCase> {};

// The setup shared by the heroes is checked with fixed values; what differs, such as box,
// animator, mewsel flag and sounds, comes from the row.
TEST_P(CompanionTemplate, IsBuiltAsTheHeroInPlayWithItsOwnRow) {
    const CompanionCase& c = GetParam();
    eng::GameObject* g = eng::instantiate({c.name}, {});
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->tag(), "Player");
    EXPECT_EQ(g->layer(), eng::layers::fromName("Player"));
    auto* controller = g->getComponent<Controller2D>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->collisionMask, eng::layers::mask({"Ground", "Platform", "Wall"}));
    EXPECT_EQ(controller->enemyLayer, eng::layers::mask({"Enemy", "Boss"}));
    EXPECT_EQ(controller->killClip.name, "stomp");
    EXPECT_EQ(controller->mewsel, c.mewsel);
    auto* box = g->getComponent<eng::BoxCollider2D>();
    EXPECT_EQ(box->size(), c.profile.standing.size);
    EXPECT_EQ(box->offset(), c.profile.standing.offset);
    auto* body = g->getComponent<eng::Rigidbody2D>();
    EXPECT_TRUE(body->isKinematic());
    EXPECT_TRUE(body->useFullKinematicContacts());
    auto* anim = g->getComponent<eng::Animator>();
    ASSERT_TRUE(anim->hasController());
    EXPECT_EQ(anim->controller, c.animator);
    EXPECT_EQ(anim->currentStateName(), "Idle");

    // The class changes with the row, so the component is found by type name and read through its
    // field names, with no cast to the hero class.
    eng::Component* hero = nullptr;
    for (auto& comp : g->components())
        if (comp->typeName() == c.name) hero = comp.get();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(eng::fieldValue(*hero, "tornado"), "Tornado");
    EXPECT_EQ(eng::fieldValue(*hero, "accelerationTimeAirborne"), 0.2f);
    for (const std::string& clip : c.clips) {
        // Splits an entry at the equals sign: "takeoffClip=takeoff" is cut at index 11 into the
        // field takeoffClip and the expected clip takeoff.
        const auto at = clip.find('=');
        EXPECT_EQ(eng::fieldValue(*hero, clip.substr(0, at)), clip.substr(at + 1)) << clip;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Companions, CompanionTemplate,
    ::testing::Values(CompanionCase{"Quadle", "Quadle", heroProfiles::kQuadle, false,
                                    {"takeoffClip=takeoff", "flapClip=flap"}},
                      CompanionCase{"Mewsel", "Mewsel", heroProfiles::kMewsel, true,
                                    {"wallJumpClip=walljump", "wallSlideClip=wallslide"}},
                      CompanionCase{"Whirlan", "Whirlan", heroProfiles::kWhirlan, false, {"spinClip=spin"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first checks read what the template gives the cat; the last write shows that a later value
// replaces it.
TEST_F(Template, TheCatsWallValuesComeFromLevelData) {
    eng::GameObject* g = eng::instantiate({"Mewsel"}, {});
    auto* cat = g->getComponent<Mewsel>();
    EXPECT_EQ(cat->wallSlideSpeed, 0.5f);
    EXPECT_EQ(cat->wallJumpClimb, (eng::Vec2{3, 7}));
    // A two-number JSON array becomes a Vec2, x first.
    eng::applyField(*cat, "wallLeap", nlohmann::json::array({4, 5}), {}, "test");
    EXPECT_EQ(cat->wallLeap, (eng::Vec2{4, 5}));
}

}  // namespace
