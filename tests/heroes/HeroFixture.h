/*
 * Sets up and steps the scenes that hero tests run in. The fixture registers the game and resets
 * the class-wide values before and after a test, because these statics outlive the scene. A test
 * normally lays the ground first and then makes its hero, since the hero builders run one frame
 * before they return. Key changes wait in a queue until the next Step, which hands them to the
 * input and then runs the engine for one frame. Tests read the outcome from the hero's static
 * state, its controller's collisions and its collider.
 */
#pragma once
// Small hero scenes built in code: ground, walls, ramps, one-way ledges,
// water and slope areas, enemies, and a rabbit built like its template.
// Frames are stepped by hand at 60 a second with keys pressed and released
// between them.
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "bosses/Vantor.h"
#include "controls/Direction.h"
#include "controls/JumpButton.h"
#include "controls/SpinButton.h"
#include "controls/SprintButton.h"
#include "controls/TornadoButton.h"
#include "enemies/Monkey.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/loader/SceneLoader.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Joystick.h"
#include "flow/Exit.h"
#include "flow/PausePlay.h"
#include "game/Registration.h"
#include "heroes/Controller2D.h"
#include "heroes/FlyButton.h"
#include "heroes/Heroes.h"
#include "heroes/Lopkin.h"
#include "heroes/PlayerManager.h"
#include "heroes/Tornado.h"
#include "heroes/TransformBall.h"
#include "tests/engine/Fixture.h"

namespace test {

// An enemy's animator: "death" leads to "EnemyDeath", "pop" to "Popped".
inline const char* kTargetAnimator = R"({
  "parameters": [{"name": "death", "type": "trigger"}, {"name": "pop", "type": "trigger"}],
  "states": [{"name": "Alive", "frames": ["Transparent"]}, {"name": "EnemyDeath", "frames": ["Transparent"]},
             {"name": "Popped", "frames": ["Transparent"]}],
  "transitions": [{"from": "Alive", "to": "EnemyDeath", "conditions": [{"parameter": "death"}]},
                  {"from": "Alive", "to": "Popped", "conditions": [{"parameter": "pop"}]}]
})";

// Every class-wide value back to how a fresh process starts.
inline void ResetClassValues() {
    // These are statics, so without a reset the score, keys or a pending jump of one test would
    // still be there in the next.
    Controller2D::keyNo = Controller2D::carrotCount = Controller2D::lifeCount = Controller2D::score = 0;
    Controller2D::bossDamaged = false;
    // Writes through each listed pointer, so a hero in that list needs no line of its own here.
    // ProfiledHero's state is also cleared by Hero() when it builds one.
    for (auto& h : heroes::heroStates()) *h.state = HeroState{};
    Direction::dirLeft = Direction::dirRight = Direction::dirDown = Direction::dirDown2 = Direction::dirUp = false;
    JumpButton::scaleJump = false;
    // The one flag here that starts true: it stands for a button that is not being held.
    JumpButton::canJump = true;
    SprintButton::sprint = false;
    TornadoButton::sendTornado = false;
    SpinButton::spinning = false;
    FlyButton::flying = false;
    Quadle::canFly = Quadle::isFlying = false;
    Quadle::flyDuration = 0;
    Whirlan::spinDuration = 0;
    PausePlay::paused = false;
    Tornado::tornadoSpeed = 0;
    // Lets go of the joystick that Stick() published, so the next test starts without one.
    PlayerManager::joystick.reset();
}

// A hero with the shared motor and any hero's row of differences.
struct ProfiledHero : eng::Behaviour {
    // Shared by all instances and cleared by Hero(), so a test should work with one ProfiledHero
    // at a time. Tests read the velocity straight from here.
    static inline HeroState state;
    // Static because addComponent is given no arguments, so the profile has to be waiting here
    // before the component is built.
    static inline const HeroProfile* profile = &heroProfiles::kLopkin;
    // Reads the profile pointer once, during construction. Pointing it at another profile later
    // does not change a motor that already exists.
    HeroMotor motor{*this, state, *profile};
    // The motor is a plain member and not a component, so engine events reach it only through
    // these forwarding methods.
    void Awake() override { motor.Awake(); }
    void Start() override { motor.Start(); }
    void Update() override { motor.Update(); }
    void OnCollisionEnter(const eng::Collision& c) override { motor.OnCollisionEnter(c); }
    void OnTriggerEnter(eng::Collider2D& other) override { motor.OnTriggerEnter(other); }
    void OnTriggerStay(eng::Collider2D& other) override { motor.OnTriggerStay(other); }
    void OnTriggerExit(eng::Collider2D& other) override { motor.OnTriggerExit(other); }
};

class HeroTest : public EngineTest {
protected:
    // The target controller has to be registered before Target() looks it up by name. Keys and
    // class-wide values are cleared here too, in case another fixture in the same process left
    // some set.
    HeroTest() {
        game::registerGame(eng::registry());
        eng::SceneLoader::setUp();
        eng::addAnimatorController("HeroTestTarget", eng::AnimatorController::parse(kTargetAnimator, "HeroTestTarget"));
        ResetClassValues();
        eng::input().clear();
    }
    // Leaves no held key or changed static behind for tests that use a different fixture.
    ~HeroTest() override {
        eng::input().clear();
        ResetClassValues();
    }

    // --- geometry ------------------------------------------------------------------
    eng::GameObject* Box(const std::string& name, const std::string& tag, const std::string& layer, eng::Vec2 center,
                         eng::Vec2 size, bool trigger = false, float rotation = 0) {
        // The object is filled in first and activated last, so the scene never runs it with a
        // missing collider or a wrong tag, layer or place.
        eng::GameObject* g = scene().createObject(name);
        g->setTag(tag);
        g->setLayer(eng::layers::fromName(layer));
        g->transform().setPosition(center);
        g->transform().setRotation(rotation);
        auto* box = g->addComponent<eng::BoxCollider2D>();
        box->setSize(size);
        box->setIsTrigger(trigger);
        scene().activate(g);
        return g;
    }
    // A block whose top face is at y = top.
    eng::GameObject* Ground(float left, float right, float top = 0, float depth = 1) {
        // Turns edges into a centre and a size: Ground(-5, 5) is centred at (0, -0.5) and measures
        // 10 by 1, with its top at 0.
        return Box("Ground", "Ground", "Ground", {(left + right) / 2, top - depth / 2}, {right - left, depth});
    }
    // Placed by its left and bottom edges: Wall(2) is centred at (2.5, 2) and measures 1 by 4. Tag
    // and layer can be set apart from each other to try a surface of another kind.
    eng::GameObject* Wall(float left, float width = 1, float bottom = 0, float height = 4,
                          const std::string& tag = "Wall", const std::string& layer = "Wall") {
        return Box("Wall", tag, layer, {left + width / 2, bottom + height / 2}, {width, height});
    }
    // Like Ground, measured from the top face down: a top of 2 puts the centre at 1.875. The
    // Platform tag and layer are what set it apart from solid ground.
    eng::GameObject* Ledge(float left, float right, float top, float thickness = 0.25f) {
        return Box("Ledge", "Platform", "Platform", {(left + right) / 2, top - thickness / 2},
                   {right - left, thickness});
    }
    // A trigger, so it reports overlaps and does not block. The tag doubles as the name, and only
    // Water gets a layer of its own.
    eng::GameObject* Area(const std::string& tag, eng::Vec2 center, eng::Vec2 size, float rotation = 0) {
        return Box(tag, tag, tag == "Water" ? "Water" : "Default", center, size, true, rotation);
    }
    // A triangle of ground standing on y = 0 with its slope face at `degrees`:
    // rising to the right from x = foot, or falling to the right down to it.
    eng::GameObject* Ramp(float foot, float degrees, float height, bool rising = true) {
        // The length of the base that gives the wanted angle: at 45 degrees a height of 2 needs a
        // base of 2. The angle has to lie between 0 and 90, both excluded.
        const float run = height / std::tan(degrees * eng::kDeg2Rad);
        eng::GameObject* g = scene().createObject("Ramp");
        g->setTag("Ground");
        g->setLayer(eng::layers::fromName("Ground"));
        auto* poly = g->addComponent<eng::PolygonCollider2D>();
        // The upright side stands at the far end from the foot. Both variants list their corners
        // counter-clockwise.
        if (rising) poly->setPoints({{foot, 0}, {foot + run, 0}, {foot + run, height}});
        else poly->setPoints({{foot - run, 0}, {foot, 0}, {foot - run, height}});
        scene().activate(g);
        return g;
    }
    // Its animator starts in Alive, and the state it moves to records which trigger it was sent;
    // StateOf reads that back.
    eng::GameObject* Target(const std::string& tag, const std::string& layer, eng::Vec2 center,
                            eng::Vec2 size = {0.5f, 0.5f}) {
        eng::GameObject* g = scene().createObject(tag);
        g->setTag(tag);
        g->setLayer(eng::layers::fromName(layer));
        g->transform().setPosition(center);
        g->addComponent<eng::BoxCollider2D>()->setSize(size);
        g->addComponent<eng::Animator>()->setController(eng::animatorController("HeroTestTarget"));
        scene().activate(g);
        return g;
    }

    // --- the rabbit -----------------------------------------------------------------
    // Built as its template builds it, standing with its feet at `feet`.
    Lopkin* Rabbit(eng::Vec2 feet = {0, 0}) {
        // The returned rabbit has already lived one frame, so ground meant to hold him must exist
        // before the call. Without it he has begun to fall.
        eng::GameObject* g = scene().createObject("Lopkin");
        g->setTag("Player");
        g->setLayer(eng::layers::fromName("Player"));
        AddHeroParts(g, heroProfiles::kLopkin);
        auto* hero = g->addComponent<Lopkin>();
        hero->motor.tornado = {"Tornado"};
        PlaceFeet(g, feet);
        scene().activate(g);
        Step();  // second creation step
        return hero;
    }
    // Adds what the motor works with, apart from the hero component itself, which the caller adds
    // afterwards. The same placeholder animator serves whichever profile is passed in.
    void AddHeroParts(eng::GameObject* g, const HeroProfile& profile) {
        g->addComponent<eng::SpriteRenderer>();
        g->addComponent<eng::Animator>()->controller = "LopkinPlaceholder";
        g->addComponent<eng::AudioSource>()->playOnAwake = false;
        auto* box = g->addComponent<eng::BoxCollider2D>();
        // PlaceFeet works from this size and offset, so the box has to be set before the hero is
        // placed.
        box->setSize(profile.standing.size);
        box->setOffset(profile.standing.offset);
        auto* body = g->addComponent<eng::Rigidbody2D>();
        // The motor applies its own gravity, so the body is kinematic and takes none from the
        // physics.
        body->setBodyType(eng::BodyType::Kinematic);
        body->setUseFullKinematicContacts(true);
        body->setGravityScale(0);
        auto* c = g->addComponent<Controller2D>();
        // Matches the layers that Ground, Ledge and Wall use by default. Areas are on Water or
        // Default and so stay outside the mask.
        c->collisionMask = eng::layers::mask({"Ground", "Platform", "Wall"});
        c->enemyLayer = eng::layers::mask({"Enemy", "Boss"});
        c->killClip = {"stomp"};
        c->lifeUpClip = {"lifeup"};
    }
    static void PlaceFeet(eng::GameObject* g, eng::Vec2 feet) {
        auto* box = g->getComponent<eng::BoxCollider2D>();
        // Solves bottom = position + offset - size / 2 for the position. With an offset of 0.1, a
        // height of 1 and feet at 0, y becomes 0.4, and 0.4 + 0.1 - 0.5 is 0 again. This holds for
        // an unscaled, unrotated object.
        g->transform().setPosition({feet.x - box->offset().x, feet.y - box->offset().y + box->size().y / 2});
    }

    // --- the companions -------------------------------------------------------------
    // Made from its template as the spawner makes it, named after its class,
    // standing with its feet at `feet`; after one frame.
    template <class Companion>
    Companion* FromTemplate(const char* name, eng::Vec2 feet = {0, 0}) {
        eng::GameObject* g = eng::instantiate({name}, {});
        // An EXPECT and an early return, because a gtest ASSERT cannot be used in a function that
        // returns a value. The test is marked failed and the caller gets null.
        EXPECT_NE(g, nullptr) << "no template " << name;
        if (!g) return nullptr;
        g->setName(name);
        PlaceFeet(g, feet);
        Step();
        return g->getComponent<Companion>();
    }
    Quadle* Duck(eng::Vec2 feet = {0, 0}) { return FromTemplate<Quadle>("Quadle", feet); }
    Mewsel* Cat(eng::Vec2 feet = {0, 0}) { return FromTemplate<Mewsel>("Mewsel", feet); }
    Whirlan* Devil(eng::Vec2 feet = {0, 0}) { return FromTemplate<Whirlan>("Whirlan", feet); }

    ProfiledHero* Hero(const HeroProfile& profile, eng::Vec2 feet = {0, 0}) {
        // State and profile have to be set before addComponent, which builds the motor from them.
        // A second call in the same test also wipes the state that the first hero is using.
        ProfiledHero::state = {};
        ProfiledHero::profile = &profile;
        eng::GameObject* g = scene().createObject("Hero");
        g->setTag("Player");
        g->setLayer(eng::layers::fromName("Player"));
        AddHeroParts(g, profile);
        auto* hero = g->addComponent<ProfiledHero>();
        PlaceFeet(g, feet);
        scene().activate(g);
        Step();
        return hero;
    }
    // Heroes find the stick through PlayerManager, so publishing it there is what makes the
    // scripted values count. The next reset of the class values drops it again.
    eng::Joystick* Stick(float x, float y) {
        auto* stick = scene().createObject("Joystick")->addComponent<eng::Joystick>();
        stick->setScripted(x, y);
        PlayerManager::joystick = stick;
        return stick;
    }

    static Controller2D& ControllerOf(eng::Behaviour* hero) { return *hero->gameObject()->getComponent<Controller2D>(); }
    static float Bottom(eng::Behaviour* hero) { return hero->gameObject()->getComponent<eng::BoxCollider2D>()->bounds().min.y; }
    static eng::Vec3 Position(eng::Behaviour* hero) { return hero->transform().position(); }

    // --- input ----------------------------------------------------------------------
    void Press(eng::Key k) { changes_.push_back({k, true}); }
    void Release(eng::Key k) { changes_.push_back({k, false}); }
    // One frame; keys pressed or released since the last one change at its start.
    void Step() {
        // The input's frame has to begin before the keys change, so that a press counts as new in
        // the frame that is about to run.
        eng::input().beginFrame();
        for (auto& c : changes_) eng::input().setKey(c.key, c.down);
        changes_.clear();
        engine.frame(kFrame);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    // Runs only the frame with the key down. The release is still queued on return and takes
    // effect at the start of the next Step.
    void Tap(eng::Key k) {
        Press(k);
        Step();
        Release(k);
    }
    // Rounds instead of truncating: half a second must give 30 frames even if the division comes
    // out just below 30.
    int SecondsToFrames(float s) const { return static_cast<int>(std::lround(s / kFrame)); }

    static std::string StateOf(eng::GameObject* g) { return g->getComponent<eng::Animator>()->currentStateName(); }

private:
    struct Change {
        eng::Key key;
        bool down;
    };
    std::vector<Change> changes_;
};

}  // namespace test
