// Contact events: who gets them, when they begin, continue and end.
#include "tests/engine/PhysicsFixture.h"

namespace {

using eng::BodyType;
using eng::Vec2;

using PhysicsContact = test::PhysicsTest;

// What the other side of a kinematic hero is.
enum class Other { Collider, StaticBody, Kinematic, KinematicFull, Dynamic };

// The flag full is set on the hero alone; the partner's own flag comes from Other::KinematicFull.
// The flag events holds for both directions: each side must hear one enter and one exit, or
// neither side hears anything.
struct KinematicCase {
    const char* name;
    bool full;
    Other other;
    bool events;
};

class KinematicContacts : public PhysicsContact, public ::testing::WithParamInterface<KinematicCase> {};

// Both boxes are 1 wide. At x = 0 and x = 3 there is a gap of 2, so the log must be empty; with
// the hero at 2 its right edge and the other's left edge meet at 2.5. Each move is a teleport,
// followed by steps that let the world notice it.
TEST_P(KinematicContacts, CollisionEventsNeedADynamicBodyOrFullContacts) {
    const KinematicCase& c = GetParam();
    eng::GameObject* hero = object("Hero", {0, 0});
    addBox(hero);
    addBody(hero, BodyType::Kinematic)->setUseFullKinematicContacts(c.full);
    test::ContactLog* heroLog = addLog(hero);
    wake(hero);
    eng::GameObject* other = object("Other", {3, 0});
    addBox(other);
    switch (c.other) {
        case Other::Collider: break;
        case Other::StaticBody: addBody(other, BodyType::Static); break;
        case Other::Kinematic: addBody(other, BodyType::Kinematic); break;
        case Other::KinematicFull: addBody(other, BodyType::Kinematic)->setUseFullKinematicContacts(true); break;
        // A gravity scale of 0 keeps the dynamic partner level with the hero; otherwise it would
        // start falling during the steps before the hero arrives.
        case Other::Dynamic: addBody(other, BodyType::Dynamic, 0); break;
    }
    test::ContactLog* otherLog = addLog(other);
    wake(other);
    steps(2);
    EXPECT_TRUE(heroLog->events.empty());

    hero->transform().setPosition({2, 0, 0});  // side by side, no gap
    steps(3);
    int expected = c.events ? 1 : 0;
    EXPECT_EQ(heroLog->count("CollisionEnter Other"), expected);
    EXPECT_EQ(otherLog->count("CollisionEnter Hero"), expected);

    hero->transform().setPosition({-2, 0, 0});
    steps(2);
    EXPECT_EQ(heroLog->count("CollisionExit Other"), expected);
    EXPECT_EQ(otherLog->count("CollisionExit Hero"), expected);
    // The counts above look only for the names they expect. The total also catches repeats under
    // another name or trigger events: 2 entries when events are due, 0 when not.
    EXPECT_EQ(heroLog->events.size(), 2u * expected);
}

// Full contacts on either side are enough: PlainAgainstFullKinematic expects events although the
// hero's own flag is off. A dynamic partner needs the flag on neither side.
INSTANTIATE_TEST_SUITE_P(
    Pairs, KinematicContacts,
    ::testing::Values(KinematicCase{"FullAgainstStaticCollider", true, Other::Collider, true},
                      KinematicCase{"FullAgainstStaticBody", true, Other::StaticBody, true},
                      KinematicCase{"FullAgainstKinematic", true, Other::Kinematic, true},
                      KinematicCase{"FullAgainstDynamic", true, Other::Dynamic, true},
                      KinematicCase{"PlainAgainstStaticCollider", false, Other::Collider, false},
                      KinematicCase{"PlainAgainstStaticBody", false, Other::StaticBody, false},
                      KinematicCase{"PlainAgainstKinematic", false, Other::Kinematic, false},
                      KinematicCase{"PlainAgainstFullKinematic", false, Other::KinematicFull, true},
                      KinematicCase{"PlainAgainstDynamic", false, Other::Dynamic, true}),
    [](const auto& info) { return std::string(info.param.name); });

class ContactOffset : public PhysicsContact, public ::testing::WithParamInterface<std::pair<float, bool>> {};

// The ground's top is at y = 0.5 and the circle's lowest point at 1 + gap - 0.5, so gap is the
// exact distance between the shapes. A negative gap overlaps: -0.2 puts the circle's bottom at
// 0.3.
TEST_P(ContactOffset, ShapesWithinItTouch) {
    auto [gap, touches] = GetParam();
    eng::GameObject* ground = staticBox("Ground", {0, 0}, {4, 1});
    eng::GameObject* hero = object("Hero", {0, 1 + gap});
    addCircle(hero, 0.5f);
    addBody(hero, BodyType::Kinematic)->setUseFullKinematicContacts(true);
    test::ContactLog* log = addLog(hero);
    wake(hero);
    steps(1);
    EXPECT_EQ(log->count("CollisionEnter Ground"), touches ? 1 : 0);
    // The direct query has to agree with the events, so code that asks the world and code that
    // listens see the same contact.
    EXPECT_EQ(world().touching(hero->getComponent<eng::Collider2D>(), ground->getComponent<eng::Collider2D>()),
              touches);
}

// The middle values bracket the distance at which a new contact begins: 0.009 still touches and
// 0.012 no longer does. Changing the offset in the engine means moving these two values with it.
INSTANTIATE_TEST_SUITE_P(Gaps, ContactOffset,
                         ::testing::Values(std::pair{-0.2f, true}, std::pair{0.0f, true}, std::pair{0.009f, true},
                                           std::pair{0.012f, false}, std::pair{0.5f, false}));

// The contact is made at a gap of 0.009, then has to survive small moves near the limit. An
// existing contact therefore may last at distances close to those where a new one would not begin.
TEST_F(PhysicsContact, ShapeOnTheEdgeOfTheOffsetDoesNotFlicker) {
    staticBox("Ground", {0, 0}, {4, 1});
    eng::GameObject* hero = object("Hero", {0, 1.009f});
    addCircle(hero, 0.5f);
    addBody(hero, BodyType::Kinematic)->setUseFullKinematicContacts(true);
    test::ContactLog* log = addLog(hero);
    wake(hero);
    steps(1);
    // The gaps go out, in, out and in again, with one step after each. Without some slack in
    // ending a contact, such a sequence could log several exits and enters.
    for (float gap : {0.0115f, 0.0095f, 0.0118f, 0.0105f}) {
        hero->transform().setPosition({0, 1 + gap, 0});
        steps(1);
    }
    EXPECT_EQ(log->events, std::vector<std::string>{"CollisionEnter Ground"});
    // A gap of 0.015 is beyond the slack, so one step is enough to end the contact.
    hero->transform().setPosition({0, 1.015f, 0});
    steps(1);
    EXPECT_EQ(log->events, (std::vector<std::string>{"CollisionEnter Ground", "CollisionExit Ground"}));
}

// The crate's underside starts at 1.5, one unit above the ground's top. Comparing the whole log,
// not a count, shows that small movements while settling and falling asleep add neither a second
// enter nor an early exit.
TEST_F(PhysicsContact, FallingBoxBeginsOnceAndEndsOnce) {
    staticBox("Ground", {0, 0}, {10, 1});
    eng::GameObject* crate = object("Crate", {0, 2});
    addBox(crate);
    addBody(crate, BodyType::Dynamic);
    test::ContactLog* log = addLog(crate);
    wake(crate);
    steps(200);  // lands, settles, sleeps
    EXPECT_EQ(log->events, std::vector<std::string>{"CollisionEnter Ground"});
    // The move has to reach a body that may be asleep; the exit is expected after a single step.
    crate->transform().setPosition({0, 5, 0});
    steps(1);
    EXPECT_EQ(log->events, (std::vector<std::string>{"CollisionEnter Ground", "CollisionExit Ground"}));
}

// The step that begins the overlap sends an enter and no stay, so 50 steps give 1 enter and 49
// stays. Both sides keep their own log and must agree.
TEST_F(PhysicsContact, TriggerStaysEveryPhysicsStep) {
    eng::GameObject* water = staticBox("Water", {0, 0}, {4, 4}, true);
    test::ContactLog* waterLog = addLog(water);
    eng::GameObject* hero = object("Hero", {0, 0});
    addBox(hero);
    addBody(hero, BodyType::Kinematic);  // no full contacts needed for triggers
    test::ContactLog* heroLog = addLog(hero);
    wake(hero);
    frames(60);  // one second: 50 steps
    EXPECT_EQ(heroLog->count("TriggerEnter Water"), 1);
    EXPECT_EQ(heroLog->count("TriggerStay Water"), 49);
    EXPECT_EQ(waterLog->count("TriggerEnter Hero"), 1);
    EXPECT_EQ(waterLog->count("TriggerStay Hero"), 49);
    hero->transform().setPosition({10, 0, 0});
    // Six frames are a tenth of a second, about five physics steps. A single frame is shorter than
    // a step of 0.02 s, so it might not run one at all.
    frames(6);
    EXPECT_EQ(heroLog->count("TriggerExit Water"), 1);
    // The stay count must not move: the step that finds the shapes apart sends the exit instead of
    // one more stay.
    EXPECT_EQ(heroLog->count("TriggerStay Water"), 49);
    ASSERT_FALSE(heroLog->events.empty());
    EXPECT_EQ(heroLog->events.back(), "TriggerExit Water");
}

// Both callbacks write to the same list, so it records the order of physics events and frame
// updates as well as the time each one saw.
struct StepTimeProbe : eng::Behaviour {
    std::vector<float> seen;
    void OnTriggerStay(eng::Collider2D&) override { seen.push_back(eng::Time::deltaTime()); }
    void Update() override { seen.push_back(eng::Time::deltaTime()); }
};

TEST_F(PhysicsContact, HandlersSeeTheStepAsFrameTime) {
    eng::GameObject* zone = staticBox("Zone", {0, 0}, {4, 4}, true);
    auto* probe = zone->addComponent<StepTimeProbe>();
    eng::GameObject* hero = object("Hero");
    addBox(hero);
    addBody(hero, BodyType::Kinematic);
    wake(hero);
    // Three frames take 0.05 s, which runs two steps of 0.02 s and leaves the 0.01 s that the last
    // frame builds on.
    frames(3);
    // Clearing drops the values of the warm-up frames but leaves the engine's remaining time
    // alone. By now the contact has begun, so the next steps send stays.
    probe->seen.clear();
    engine.frame(0.05f);  // 0.01 s left over + 0.05 s: three steps, then the frame
    EXPECT_EQ(probe->seen, (std::vector<float>{0.02f, 0.02f, 0.02f, 0.05f}));
}

// This covers a trigger without a body, a box with a static body and a plain box. Wall spans x
// from 0.5 to 1.5, so it lies inside Zone and shares an edge with Block, yet no pair may report
// anything.
TEST_F(PhysicsContact, StaticCollidersNeverTouchEachOther) {
    eng::GameObject* zone = staticBox("Zone", {0, 0}, {4, 4}, true);
    test::ContactLog* zoneLog = addLog(zone);
    eng::GameObject* block = object("Block", {0, 0});
    addBox(block);
    addBody(block, BodyType::Static);
    test::ContactLog* blockLog = addLog(block);
    wake(block);
    staticBox("Wall", {1, 0});
    steps(3);
    EXPECT_TRUE(zoneLog->events.empty());
    EXPECT_TRUE(blockLog->events.empty());
}

// The zone's top and the hero's underside are both at y = 1, so they touch without moving.
// Changing the flag must close the old contact before the new kind opens, both within one step, so
// that listeners never hold two kinds for one pair.
TEST_F(PhysicsContact, TriggerFlagChangeSwapsTheContactKind) {
    eng::GameObject* zone = staticBox("Zone", {0, 0}, {2, 2});
    eng::GameObject* hero = object("Hero", {0, 1.5f});
    addBox(hero);
    addBody(hero, BodyType::Kinematic)->setUseFullKinematicContacts(true);
    test::ContactLog* log = addLog(hero);
    wake(hero);
    steps(1);
    zone->getComponent<eng::Collider2D>()->setIsTrigger(true);
    steps(1);
    EXPECT_EQ(log->events,
              (std::vector<std::string>{"CollisionEnter Zone", "CollisionExit Zone", "TriggerEnter Zone"}));
}

TEST_F(PhysicsContact, OnlyActiveEnabledBehavioursHear) {
    eng::GameObject* zone = staticBox("Zone", {0, 0}, {4, 4}, true);
    test::ContactLog* listening = addLog(zone);
    test::ContactLog* muted = addLog(zone);
    // Both logs sit on the same object, so the only difference between them is this flag; enabling
    // is judged for each behaviour, not for the object.
    muted->setEnabled(false);
    eng::GameObject* hero = object("Hero");
    addBox(hero);
    addBody(hero, BodyType::Kinematic);
    wake(hero);
    steps(2);
    EXPECT_EQ(listening->events, (std::vector<std::string>{"TriggerEnter Hero", "TriggerStay Hero"}));
    EXPECT_TRUE(muted->events.empty());
}

// The hero has the body but no collider, and the feet have the collider but no body. The feet
// reach down to -1.5, exactly the top of the spikes. One contact must be told once to each of the
// two objects.
TEST_F(PhysicsContact, ChildColliderTellsItsObjectAndTheBodysObject) {
    staticBox("Spikes", {0, -2}, {4, 1}, true);
    eng::GameObject* hero = object("Hero", {0, 0});
    addBody(hero, BodyType::Kinematic);
    test::ContactLog* heroLog = addLog(hero);
    eng::GameObject* feet = scene().createObject("Feet", &hero->transform());
    feet->transform().setLocalPosition({0, -1, 0});
    addBox(feet);
    test::ContactLog* feetLog = addLog(feet);
    // Only the hero is woken. The child is attached and fitted out before that, so it comes to
    // life along with its parent.
    wake(hero);
    steps(1);
    EXPECT_EQ(heroLog->events, std::vector<std::string>{"TriggerEnter Spikes"});
    EXPECT_EQ(feetLog->events, std::vector<std::string>{"TriggerEnter Spikes"});
}

// Ways an object leaves while it touches a survivor.
struct LeaveCase {
    const char* name;
    // Runs while g is active and touching the zone. It may destroy g, so the caller must not use
    // the pointer afterwards. The cases are lambdas without captures, which convert to this plain
    // function pointer.
    void (*leave)(eng::GameObject* g);
};

class LeavingEndsContacts : public PhysicsContact, public ::testing::WithParamInterface<LeaveCase> {};

// The zone's log reads the name of the leaving object inside its exit handler, so that object must
// still be readable when the exit goes out, whichever way it left.
TEST_P(LeavingEndsContacts, WithoutTouchingFreedObjects) {
    eng::GameObject* zone = staticBox("Zone", {0, 0}, {4, 4}, true);
    test::ContactLog* zoneLog = addLog(zone);
    eng::GameObject* bag = object("Bag", {0, 0});
    addBox(bag);
    addBody(bag, BodyType::Dynamic, 0);
    wake(bag);
    steps(1);
    ASSERT_EQ(zoneLog->count("TriggerEnter Bag"), 1);
    GetParam().leave(bag);
    // Ten frames hold about eight physics steps, enough for a pair left behind to show up as a
    // further stay or a second exit.
    frames(10);
    EXPECT_EQ(zoneLog->count("TriggerExit Bag"), 1);
    // No stays after the end, and the survivor keeps working.
    EXPECT_NE(zoneLog->events.back(), "TriggerStay Bag");
    // The newcomer takes the same spot as the one that left, so a zone that still held the old
    // contact, or had stopped listening, would miss this enter.
    eng::GameObject* next = object("Next", {0, 0});
    addBox(next);
    addBody(next, BodyType::Kinematic);
    wake(next);
    frames(3);
    EXPECT_EQ(zoneLog->count("TriggerEnter Next"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingEndsContacts,
    ::testing::Values(LeaveCase{"ColliderDisabled",
                                [](eng::GameObject* g) { g->getComponent<eng::Collider2D>()->setEnabled(false); }},
                      LeaveCase{"BodyDisabled",
                                [](eng::GameObject* g) { g->getComponent<eng::Rigidbody2D>()->setEnabled(false); }},
                      LeaveCase{"Deactivated", [](eng::GameObject* g) { g->setActive(false); }},
                      LeaveCase{"Destroyed", [](eng::GameObject* g) { eng::destroy(g); }},
                      LeaveCase{"DestroyedWithItsParent",
                                [](eng::GameObject* g) {
                                    // The bag is handed to a new parent and only that parent is
                                    // destroyed, so the bag's end comes through the hierarchy and
                                    // not from a call on the bag itself.
                                    eng::GameObject* parent = g->scene()->createObject("Carrier");
                                    g->transform().setParent(&parent->transform());
                                    eng::destroy(parent);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// The count lives outside the behaviours because they are destroyed during the test; a member
// could not be read afterwards. Being global, it must be reset before use.
int g_exitsHeard = 0;
struct ExitCounter : eng::Behaviour {
    void OnTriggerExit(eng::Collider2D&) override { ++g_exitsHeard; }
    void OnCollisionExit(const eng::Collision&) override { ++g_exitsHeard; }
};

TEST_F(PhysicsContact, ObjectsGoingTogetherTellNobody) {
    g_exitsHeard = 0;
    eng::GameObject* zone = staticBox("Zone", {0, 0}, {4, 4}, true);
    zone->addComponent<ExitCounter>();
    eng::GameObject* bag = object("Bag");
    addBox(bag);
    addBody(bag, BodyType::Dynamic, 0);
    bag->addComponent<ExitCounter>();
    wake(bag);
    // One step makes the contact whose end could be reported. Both partners are then destroyed
    // with no step in between, so neither is left to hear about the other.
    steps(1);
    eng::destroy(zone);
    eng::destroy(bag);
    frames(2);
    EXPECT_EQ(g_exitsHeard, 0);

    staticBox("Zone", {0, 0}, {4, 4}, true)->addComponent<ExitCounter>();
    eng::GameObject* other = object("Bag");
    addBox(other);
    addBody(other, BodyType::Dynamic, 0);
    wake(other);
    steps(1);
    // Replacing the scene takes all its objects at once. The pointers gathered above belong to the
    // old scene, so only the global counter is read after this.
    engine.setScene(std::make_unique<eng::Scene>("Next"));  // the whole scene goes
    EXPECT_EQ(g_exitsHeard, 0);
}

// A handler that tears things down while the step's events are still going out.
struct Demolisher : eng::Behaviour {
    // The handler still uses other after eng::destroy, so it relies on the object staying usable
    // at least until the handler returns.
    void OnTriggerEnter(eng::Collider2D& other) override {
        other.setEnabled(false);
        eng::destroy(other.gameObject());
        // This turns the trap from a trigger into a solid box during the first event, while enters
        // for the other bags of the same step may still be waiting.
        if (auto* mine = gameObject()->getComponent<eng::Collider2D>()) mine->setIsTrigger(false);
        other.transform().setPosition({50, 50, 0});
    }
};

// The bags stand at x = -1.5, -0.5, 0.5 and 1.5 and are 0.5 wide, so they lie inside the trap
// without touching each other, and their contacts begin in the same step. Each must still get its
// enter for all four to be gone.
TEST_F(PhysicsContact, HandlersMayChangeTheWorldWhileEventsGoOut) {
    eng::GameObject* trap = staticBox("Trap", {0, 0}, {6, 6}, true);
    trap->addComponent<Demolisher>();
    std::vector<test::ContactLog*> logs;
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* g = object("Bag" + std::to_string(i), {static_cast<float>(i) - 1.5f, 0});
        addBox(g, {0.5f, 0.5f});
        addBody(g, BodyType::Dynamic, 0);
        logs.push_back(addLog(g));
        wake(g);
    }
    frames(10);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(scene().findAny("Bag" + std::to_string(i)), nullptr);
    // Just the trap's own collider may remain within the circle. A second hit would be a bag's
    // shape that outlived its object.
    EXPECT_TRUE(world().overlapCircleAll({0, 0}, 10).size() == 1);
}

}  // namespace

namespace {

// The rule is process-wide; each test puts it back.
struct IgnoredLayers {
    // Tying the rule to a scope clears it even when an ASSERT leaves the test early. The
    // destructor switches the pair back to colliding whatever it was before, so use a pair without
    // a standing rule.
    IgnoredLayers(int a, int b) : a(a), b(b) { eng::physics2d::ignoreLayerCollision(a, b); }
    ~IgnoredLayers() { eng::physics2d::ignoreLayerCollision(a, b, false); }
    int a, b;
};

// The crate tests the solid response and the hero the events: the hero already touches the
// ground's top at y = 0.5. Once the crate's centre is below -1, its top is under the ground's
// underside at -0.5, so it has passed right through.
TEST_F(PhysicsContact, IgnoredLayersNeitherCollideNorTouch) {
    IgnoredLayers rule(8, 9);
    eng::GameObject* ground = staticBox("Ground", {0, 0}, {10, 1});
    // The ground is already awake here, so the layer must also count when it is set on a live
    // object.
    ground->setLayer(9);
    eng::GameObject* crate = object("Crate", {-2, 2});
    crate->setLayer(8);
    addBox(crate);
    addBody(crate, BodyType::Dynamic);
    test::ContactLog* crateLog = addLog(crate);
    wake(crate);
    eng::GameObject* hero = object("Hero", {2, 1});
    hero->setLayer(8);
    addBox(hero);
    addBody(hero, BodyType::Kinematic)->setUseFullKinematicContacts(true);
    test::ContactLog* heroLog = addLog(hero);
    wake(hero);
    steps(60);
    EXPECT_LT(crate->transform().position().y, -1);  // fell through
    EXPECT_TRUE(crateLog->events.empty());
    EXPECT_TRUE(heroLog->events.empty());
    EXPECT_TRUE(eng::physics2d::raycast({2, 5}, {0, -1}, 10));  // queries still see both
}

TEST_F(PhysicsContact, LayerRuleTakesEffectOnContactsAlreadyMade) {
    eng::GameObject* ground = staticBox("Ground", {0, 0}, {10, 1});
    ground->setLayer(9);
    eng::GameObject* crate = object("Crate", {0, 1});
    crate->setLayer(8);
    addBox(crate);
    addBody(crate, BodyType::Dynamic);
    test::ContactLog* log = addLog(crate);
    wake(crate);
    steps(10);
    ASSERT_EQ(log->events, std::vector<std::string>{"CollisionEnter Ground"});
    {
        // The layers are given in the opposite order to the query at the end, as the rule applies
        // to the pair and not to a direction.
        IgnoredLayers rule(9, 8);
        steps(30);
        EXPECT_LT(crate->transform().position().y, 0.5f);
        EXPECT_EQ(log->events, (std::vector<std::string>{"CollisionEnter Ground", "CollisionExit Ground"}));
    }
    // The scope has closed, so the destructor has already lifted the rule.
    EXPECT_FALSE(eng::physics2d::layersIgnoreEachOther(8, 9));
}

}  // namespace

namespace {

// Pushes itself up once when it lands, like a sign that bounces off the floor.
struct HopOnLanding : eng::Behaviour {
    // Limits the push to the first touch, and also tells the test's loop when to stop.
    bool landed = false;
    void OnCollisionEnter(const eng::Collision&) override {
        if (landed) return;
        landed = true;
        gameObject()->getComponent<eng::Rigidbody2D>()->addForce({0, 100});
    }
};

class PhysicsLanding : public test::PhysicsTest {};

// The floor's top is at y = 0 and the sign's underside starts at 2.5, so at a speed of 6 or more
// it lands well within the 100 steps allowed. Had the push been used up before the impact was
// resolved, -6 + 2 would still point down.
TEST_F(PhysicsLanding, APushAtTheTouchActsAfterTheImpactIsResolved) {
    staticBox("Floor", {0, -0.5f}, {10, 1});
    eng::GameObject* sign = object("Sign", {0, 3});
    addBox(sign);
    eng::Rigidbody2D* rb = addBody(sign, eng::BodyType::Dynamic);
    auto* hop = sign->addComponent<HopOnLanding>();
    wake(sign);
    rb->setVelocity({0, -6});
    // Stopping on the very step that lands makes the next step the first one in which the push can
    // act.
    for (int i = 0; i < 100 && !hop->landed; ++i) steps(1);
    ASSERT_TRUE(hop->landed);
    // Box2D has already stopped the fall, so the push of 100 (dv = 2) lifts it.
    steps(1);
    EXPECT_GT(rb->velocity().y, 1.0f);
}

}  // namespace
