// Bodies: forces, gravity, constraints, mass, poses written back, stepping.
#include <cmath>

#include <box2d/box2d.h>

#include "engine/scene/SceneData.h"
#include "tests/engine/PhysicsFixture.h"

namespace {

using eng::BodyType;
using eng::Constraints;
using eng::Vec2;

// Builds small physics scenes, advances them by a fixed number of steps or frames, and compares
// the resulting motion with values worked out by hand. Objects are given their colliders and body
// first, then woken, and only then stepped. One step lasts 0.02 s, so a speed changes by force
// times 0.02 divided by mass, and most expected numbers come from that. Some tests look at the
// Box2D body directly, to check its mass or whether it sleeps. The last part feeds body fields
// from level data and checks values and errors.
class PhysicsBody : public test::PhysicsTest {
protected:
    // A weightless dynamic box in open space.
    eng::Rigidbody2D* floater(Vec2 size = {1, 1}, float mass = 1) {
        eng::GameObject* g = object("Floater");
        addBox(g, size);
        auto* rb = addBody(g, BodyType::Dynamic, 0);
        rb->setMass(mass);
        wake(g);
        return rb;
    }
};

// expectedDv is the change of speed after one step: 400 * 0.02 / 1 = 8, 400 * 0.02 / 2 = 4 and -50
// * 0.02 / 0.5 = -2.
struct ForceCase {
    float force, mass;
    Vec2 boxSize;
    float expectedDv;
};

class ForceStep : public PhysicsBody, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceStep, ActsOverOneStepAsForceTimesStepOverMass) {
    const ForceCase& c = GetParam();
    eng::Rigidbody2D* rb = floater(c.boxSize, c.mass);
    rb->addForce({c.force, 0});
    steps(1);
    EXPECT_NEAR(rb->velocity().x, c.expectedDv, 1e-4);
    steps(1);  // the force is spent
    EXPECT_NEAR(rb->velocity().x, c.expectedDv, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Forces, ForceStep,
                         ::testing::Values(ForceCase{400, 1, {1, 1}, 8}, ForceCase{400, 2, {1, 1}, 4},
                                           // the body's mass, not the box's area, counts
                                           ForceCase{400, 1, {3, 2}, 8}, ForceCase{-50, 0.5f, {0.2f, 0.2f}, -2}));

TEST_F(PhysicsBody, ForceAddedBeforeWakingActsOnFirstStep) {
    eng::GameObject* g = object("Late");
    addBox(g);
    auto* rb = addBody(g, BodyType::Dynamic, 0);
    // The force comes before the object is woken, so it has to be kept until the first step, where
    // it gives the usual 400 * 0.02 / 1 = 8.
    rb->addForce({0, 400});
    wake(g);
    steps(1);
    EXPECT_NEAR(rb->velocity().y, 8, 1e-4);
}

TEST_F(PhysicsBody, AConstantForceActsOnEveryStepOfADynamicBodyOnly) {
    eng::Rigidbody2D* rb = floater({1, 1}, 2);
    rb->setConstantForce({-100, 0});
    steps(3);
    EXPECT_NEAR(rb->velocity().x, 3 * -100 * 0.02f / 2, 1e-4);
    // A kinematic body keeps whatever velocity it has, so the velocity is cleared after the
    // switch. Anything other than 0 after three more steps could then only come from the constant
    // force.
    rb->setBodyType(BodyType::Kinematic);
    rb->setVelocity({0, 0});
    steps(3);
    EXPECT_FLOAT_EQ(rb->velocity().x, 0);
}

// Box2D leaves a dynamic body without shapes no mass at all, and such a body
// takes no force: a wolf that loses his feet as he leaps would not leap.
TEST_F(PhysicsBody, ABodyThatLosesItsLastColliderKeepsItsMassAndTakesAForce) {
    for (bool onChild : {false, true}) {
        SCOPED_TRACE(onChild ? "the collider on a child that goes" : "the body's own collider switched off");
        // Each pass starts in a new scene, so nothing from the first variant can touch the second.
        engine.setScene(std::make_unique<eng::Scene>("Test"));
        eng::GameObject* g = object("Leaper");
        eng::GameObject* part = onChild ? scene().createObject("Feet", &g->transform()) : g;
        eng::BoxCollider2D* box = addBox(part, {2, 0.5f});
        auto* rb = addBody(g, BodyType::Dynamic, 0);
        wake(g);
        steps(1);
        // The order is the point here: the force is added while the collider is there, the
        // collider then goes, and only after that does a step run. The force must survive the
        // change and still give a speed of 8, which needs the mass to be 1.
        rb->addForce({0, 400});
        if (onChild) scene().destroy(part);
        else box->setEnabled(false);
        frames(1, 0);  // the removal happens at the end of a frame
        steps(1);
        EXPECT_NEAR(rb->body()->GetMass(), 1, 1e-6);
        EXPECT_NEAR(rb->velocity().y, 8, 1e-4);
    }
}

TEST_F(PhysicsBody, DefaultMassIsOne) {
    eng::GameObject* g = object("Plain");
    // A box of 4 by 4 has an area of 16, so a mass taken from its area would not be 1 and the
    // speed after the step would not be 8.
    addBox(g, {4, 4});
    auto* rb = addBody(g, BodyType::Dynamic, 0);
    wake(g);
    EXPECT_FLOAT_EQ(rb->mass(), 1);
    rb->addForce({400, 0});
    steps(1);
    EXPECT_NEAR(rb->velocity().x, 8, 1e-4);
}

class GravityScale : public PhysicsBody, public ::testing::WithParamInterface<float> {};

TEST_P(GravityScale, ScalesWorldGravity) {
    eng::GameObject* g = object("Faller", {0, 10});
    addBox(g);
    auto* rb = addBody(g, BodyType::Dynamic, GetParam());
    wake(g);
    steps(10);
    // Ten steps are 0.2 s, so a scale of 2.5 gives -9.81 * 2.5 * 0.2, about -4.9. The negative
    // scale makes the body rise.
    EXPECT_NEAR(rb->velocity().y, -9.81f * GetParam() * 0.2f, 1e-3);
    if (GetParam() == 0) {
        EXPECT_FLOAT_EQ(g->transform().position().y, 10);
    } else {
        EXPECT_NE(g->transform().position().y, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, GravityScale, ::testing::Values(0.0f, 1.0f, 2.5f, -1.0f));

struct ConstraintCase {
    const char* name;
    Constraints constraints;
    bool xMoves, yMoves, turns;
};

class Constraint : public PhysicsBody, public ::testing::WithParamInterface<ConstraintCase> {};

TEST_P(Constraint, FreezesItsAxes) {
    const ConstraintCase& c = GetParam();
    eng::GameObject* g = object("Held", {1, 2});
    addBox(g);
    auto* rb = addBody(g, BodyType::Dynamic);
    rb->setConstraints(c.constraints);
    wake(g);
    rb->setVelocity({3, 3});
    rb->setAngularVelocity(90);
    steps(10);
    eng::Vec3 p = g->transform().position();
    // The comparison is exact on purpose, as a frozen axis must not drift at all. A free axis
    // moves plainly: in 0.2 s, 3 units per second give 0.6 on x and 90 degrees per second give 18
    // degrees.
    EXPECT_EQ(p.x != 1, c.xMoves) << p.x;
    EXPECT_EQ(p.y != 2, c.yMoves) << p.y;
    EXPECT_EQ(g->transform().rotation() != 0, c.turns) << g->transform().rotation();
    EXPECT_EQ(rb->velocity().x == 0, !c.xMoves);
    EXPECT_EQ(rb->velocity().y == 0, !c.yMoves);
    EXPECT_NEAR(rb->body()->GetMass(), 1, 1e-6);  // freezing keeps the mass
}

// The name of each case becomes part of the test's name, where GoogleTest allows no spaces or
// symbols, so the combined case is called XRotation.
INSTANTIATE_TEST_SUITE_P(
    Axes, Constraint,
    ::testing::Values(ConstraintCase{"None", Constraints::None, true, true, true},
                      ConstraintCase{"X", Constraints::FreezePositionX, false, true, true},
                      ConstraintCase{"Y", Constraints::FreezePositionY, true, false, true},
                      ConstraintCase{"Rotation", Constraints::FreezeRotation, true, true, false},
                      ConstraintCase{"XRotation", Constraints::FreezePositionX | Constraints::FreezeRotation, false,
                                     true, false},
                      ConstraintCase{"All", Constraints::FreezeAll, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsBody, DynamicBodyRestsOnGroundAndWritesItsPoseBack) {
    staticBox("Ground", {0, 0}, {10, 1});
    eng::GameObject* crate = object("Crate", {0, 3});
    addBox(crate);
    addBody(crate, BodyType::Dynamic);
    wake(crate);
    // Three seconds leave ample time to fall two units and come to rest.
    steps(150);
    // Resting on top of the ground (0.5 + 0.5), within the contact offset.
    EXPECT_NEAR(crate->transform().position().y, 1.0f, eng::PhysicsWorld::kContactOffset);
}

// A crate asleep on a platform must notice when the platform goes.
struct PlatformCase {
    const char* name;
    // This is a plain function pointer, so the lambdas given for it cannot capture anything and
    // work only on the platform they are handed.
    void (*change)(eng::GameObject* platform);
};

class SleepingCrate : public PhysicsBody, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(SleepingCrate, WakesWhenItsSupportChanges) {
    eng::GameObject* platform = staticBox("Platform", {0, 0}, {4, 1});
    eng::GameObject* crate = object("Crate", {0, 1});
    addBox(crate);
    auto* rb = addBody(crate, BodyType::Dynamic);
    wake(crate);
    steps(150);
    // If the crate were still awake, it would fall without having to be woken and the test would
    // prove nothing, so it stops here in that case.
    ASSERT_FALSE(rb->body()->IsAwake());
    GetParam().change(platform);
    // Half a second of free fall is about 1.3 units, which takes the crate from 1 to about -0.3. A
    // platform lowered to -3 is still well beneath it by then, so every kind of change can be
    // judged by the same limit.
    steps(25);
    EXPECT_LT(crate->transform().position().y, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SleepingCrate,
    ::testing::Values(
        PlatformCase{"Disabled", [](eng::GameObject* p) { p->getComponent<eng::Collider2D>()->setEnabled(false); }},
        PlatformCase{"Deactivated", [](eng::GameObject* p) { p->setActive(false); }},
        PlatformCase{"Lowered", [](eng::GameObject* p) { p->transform().setPosition({0, -3, 0}); }},
        PlatformCase{"Shrunk", [](eng::GameObject* p) {
                         p->getComponent<eng::BoxCollider2D>()->setSize({4, 0.1f});
                         p->transform().setPosition({0, -3, 0});
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsBody, SleepingCrateMovedByCodeFallsAgain) {
    staticBox("Ground", {0, 0}, {4, 1});
    eng::GameObject* crate = object("Crate", {0, 1});
    addBox(crate);
    auto* rb = addBody(crate, BodyType::Dynamic);
    wake(crate);
    steps(150);
    ASSERT_FALSE(rb->body()->IsAwake());
    crate->transform().setPosition({0, 5, 0});
    // Ten steps of falling cover about 0.2 units, enough to get below 4.9. A crate that stayed
    // asleep would hang at exactly 5.
    steps(10);
    EXPECT_LT(crate->transform().position().y, 4.9f);
}

TEST_F(PhysicsBody, KinematicBodyMovesByItsVelocityAndIgnoresGravity) {
    eng::GameObject* g = object("Lift", {0, 0});
    addBox(g);
    auto* rb = addBody(g, BodyType::Kinematic);
    wake(g);
    rb->setVelocity({1, 0});
    // Fifty steps are one second, so a speed of 1 moves the lift by 1.
    steps(50);
    EXPECT_NEAR(g->transform().position().x, 1, 1e-3);
    EXPECT_NEAR(g->transform().position().y, 0, 1e-6);
}

TEST_F(PhysicsBody, KinematicBodyMovedByCodePushesADynamicOne) {
    staticBox("Ground", {0, 0}, {20, 1});
    eng::GameObject* crate = object("Crate", {2, 1});
    addBox(crate);
    auto* crateBody = addBody(crate, BodyType::Dynamic);
    wake(crate);
    eng::GameObject* pusher = object("Pusher", {-2, 1});
    addBox(pusher);
    addBody(pusher, BodyType::Kinematic);
    wake(pusher);
    steps(150);  // both asleep by now
    ASSERT_FALSE(crateBody->body()->IsAwake());
    for (int i = 0; i < 100; ++i) {  // its front goes from -1.5 to 3.5
        // The pusher is never given a velocity. It moves only through its transform, 0.05 at a
        // time, and the step after each move lets the contact push the crate, where a single large
        // jump could pass over it.
        pusher->transform().translate({0.05f, 0, 0});
        steps(1);
    }
    // With the pusher's front at 3.5, a crate one unit wide has its centre at about 4. The limit
    // of 3.9 leaves room for a small overlap between the two.
    EXPECT_GT(crate->transform().position().x, 3.9f);
}

TEST_F(PhysicsBody, ColliderOnChildMovesWithBodyOnParent) {
    eng::GameObject* parent = object("Parent", {0, 10});
    addBody(parent, BodyType::Dynamic);
    eng::GameObject* child = scene().createObject("Feet", &parent->transform());
    child->transform().setLocalPosition({0, -1, 0});
    auto* feet = addBox(child);
    wake(parent);
    steps(10);
    EXPECT_EQ(feet->attachedRigidbody(), parent->getComponent<eng::Rigidbody2D>());
    float y = child->transform().position().y;
    EXPECT_LT(y, 9);
    // The ray starts 5 below the child's centre and points up, so it meets the underside of the
    // unit box after 4.5. This shows that the shape Box2D holds is where the child's transform
    // says it is.
    eng::RaycastHit2D hit = world().raycast({0, y - 5}, {0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, feet);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
}

TEST_F(PhysicsBody, TimeScaleZeroRunsNoStep) {
    eng::Rigidbody2D* rb = floater();
    // Gravity is switched on so that a step run by mistake would show in the position as well as
    // in the step count.
    rb->setGravityScale(1);
    eng::Time::setTimeScale(0);
    frames(30);
    EXPECT_EQ(world().stepCount(), 0);
    EXPECT_FLOAT_EQ(rb->transform().position().y, 0);
    eng::Time::setTimeScale(1);
    frames(30);
    EXPECT_EQ(world().stepCount(), 25);  // half a second in 0.02 s steps
    EXPECT_LT(rb->transform().position().y, 0);
}

TEST_F(PhysicsBody, StepsFollowScaledTime) {
    eng::Time::setTimeScale(2);
    frames(60);
    // Sixty frames last one second, which counts as two at double speed, and two seconds hold 100
    // steps of 0.02 s.
    EXPECT_EQ(world().stepCount(), 100);
    eng::Time::setTimeScale(1);
    engine.frame(5.0f);  // a frame is capped at a third of a second
    // The five-second frame counts as a third of a second, which holds 16 whole steps, so the
    // count goes from 100 to 116.
    EXPECT_EQ(world().stepCount(), 116);
}

TEST_F(PhysicsBody, TransformSetByCodeMovesTheBody) {
    eng::Rigidbody2D* rb = floater();
    rb->setVelocity({1, 0});
    rb->transform().setPosition({5, 5, 0});
    steps(1);
    // The position set by code must replace the body's old one without stopping it: one step at
    // speed 1 adds 0.02 to the new x of 5.
    EXPECT_NEAR(rb->transform().position().x, 5.02f, 1e-4);
    EXPECT_NEAR(rb->transform().position().y, 5, 1e-4);
}

TEST_F(PhysicsBody, BodyTypeSwitchesAtRunTime) {
    eng::Rigidbody2D* rb = floater();
    rb->setGravityScale(1);
    rb->setKinematic(true);
    steps(5);
    EXPECT_FLOAT_EQ(rb->transform().position().y, 0);
    rb->setKinematic(false);
    steps(5);
    EXPECT_LT(rb->transform().position().y, 0);
    // Box2D works out a body's mass anew from its shapes when its type changes, so the mass that
    // was set has to be put back after the switch.
    EXPECT_NEAR(rb->body()->GetMass(), 1, 1e-6);
}

// --- level data ------------------------------------------------------------------

struct BadField {
    const char* field;
    nlohmann::json value;
    const char* says;
};

class BodyData : public test::PhysicsTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(BodyData, BadValueNamesFileAndField) {
    auto* rb = object("Crate")->addComponent<eng::Rigidbody2D>();
    const BadField& c = GetParam();
    try {
        // The last argument is only text that says where the value came from. No such file is
        // opened, but the message must repeat it.
        eng::applyField(*rb, c.field, c.value, {}, "levels/1-1.tmj: object \"Crate\"");
        FAIL() << "accepted " << c.value.dump();
    } catch (const eng::LoadError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("levels/1-1.tmj"), std::string::npos) << m;
        EXPECT_NE(m.find(std::string("Rigidbody2D.") + c.field), std::string::npos) << m;
        EXPECT_NE(m.find(c.says), std::string::npos) << m;
    }
}

// In "FreezeRotation|FreezeX" the first part is valid, so the error has to come from checking each
// part and must name the bad one. A mass of 0 is a proper number and fails on its range, not on
// its type.
INSTANTIATE_TEST_SUITE_P(Fields, BodyData,
                         ::testing::Values(BadField{"bodyType", "Dinamic", "Dinamic"},
                                           BadField{"constraints", "FreezeRotation|FreezeX", "FreezeX"},
                                           BadField{"mass", 0, "above 0"},
                                           BadField{"gravityScale", "heavy", "float"}));

TEST_F(PhysicsBody, DataFieldsSetTheBody) {
    eng::GameObject* g = object("Crate");
    auto* rb = g->addComponent<eng::Rigidbody2D>();
    eng::applyField(*rb, "bodyType", "Kinematic", {}, "test");
    eng::applyField(*rb, "constraints", "FreezePositionX | FreezeRotation", {}, "test");
    eng::applyField(*rb, "useFullKinematicContacts", true, {}, "test");
    wake(g);
    EXPECT_EQ(rb->bodyType(), BodyType::Kinematic);
    EXPECT_EQ(rb->constraints(), Constraints::FreezePositionX | Constraints::FreezeRotation);
    EXPECT_TRUE(rb->useFullKinematicContacts());
    // Reading the field back gives the flags as text in the form the data uses, so a value can go
    // out and in again unchanged. The full set is written as the single name FreezeAll, not as a
    // list of its parts.
    EXPECT_EQ(eng::fieldValue(*rb, "constraints"), "FreezePositionX | FreezeRotation");
    rb->setConstraints(Constraints::FreezeAll);
    EXPECT_EQ(eng::fieldValue(*rb, "constraints"), "FreezeAll");
}

}  // namespace
