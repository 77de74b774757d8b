// Raycasts and circle overlaps: what they find, where, and what they never find.
#include <cmath>

#include "tests/engine/PhysicsFixture.h"

namespace {

using eng::Vec2;
namespace p2d = eng::physics2d;

using PhysicsQuery = test::PhysicsTest;

// The three boxes stand in one row on the ray's path, so the ray would pass through all of them
// and has to choose by distance, not by the order they were made in.
TEST_F(PhysicsQuery, NearestHitWins) {
    // Made far to near, so the tree does not happen to list the nearest first.
    staticBox("Far", {7, 0});
    staticBox("Middle", {5, 0});
    eng::GameObject* near = staticBox("Near", {3, 0});
    eng::RaycastHit2D hit = p2d::raycast({0, 0}, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), near);
    // Near is centred on x = 3 and reaches half a unit each way, so its face stands at 3 - 0.5 =
    // 2.5. The fraction is that distance over the ray's length: 2.5 / 20 = 0.125.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4);
    EXPECT_NEAR(hit.fraction, 2.5f / 20, 1e-5);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4);
    // The normal points out of the face that was hit, back towards the ray's start.
    EXPECT_NEAR(hit.normal.x, -1, 1e-5);
    EXPECT_NEAR(hit.normal.y, 0, 1e-5);
}

TEST_F(PhysicsQuery, RayStopsAtItsLength) {
    // The wall's face is at x = 2.5, so a ray of 2.4 falls just short of it and one of 2.6 just
    // reaches it.
    staticBox("Wall", {3, 0});
    EXPECT_FALSE(p2d::raycast({0, 0}, {1, 0}, 2.4f));
    EXPECT_TRUE(p2d::raycast({0, 0}, {1, 0}, 2.6f));
    EXPECT_TRUE(p2d::raycast({0, 0}, {2, 0}));  // endless, any direction length
    // A zero direction points nowhere, so it finds nothing, whatever length is given.
    EXPECT_FALSE(p2d::raycast({0, 0}, {0, 0}, 10));
}

struct InsideCase {
    const char* name;
    // Picks a circle of radius 1 or a 2 by 2 box; the ray's start lies inside both.
    bool circle;
    Vec2 direction;
};

class RayFromInside : public PhysicsQuery, public ::testing::WithParamInterface<InsideCase> {};

TEST_P(RayFromInside, HitsAtDistanceZeroAgainstTheRay) {
    eng::GameObject* g = object("Block", {1, 1});
    if (GetParam().circle) addCircle(g, 1);
    else addBox(g, {2, 2});
    wake(g);
    // Stands in the way of the two rays that go straight up. A query that skipped the shape it
    // starts in would return this box instead of the block.
    staticBox("Beyond", {1, 6});
    eng::RaycastHit2D hit = p2d::raycast({1.2f, 0.8f}, GetParam().direction, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), g);
    // Distance and point are compared exactly, since the hit must be the ray's own start and not a
    // computed crossing.
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.point, (Vec2{1.2f, 0.8f}));
    // No surface is crossed, so the reversed ray at unit length serves as the normal: {0, 3} gives
    // (0, -1), and {-1, 1} gives about (0.71, -0.71).
    Vec2 expected = -GetParam().direction.normalized();
    EXPECT_NEAR(hit.normal.x, expected.x, 1e-6);
    EXPECT_NEAR(hit.normal.y, expected.y, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RayFromInside,
                         ::testing::Values(InsideCase{"Box", false, {0, 1}}, InsideCase{"Circle", true, {0, 3}},
                                           InsideCase{"BoxSideways", false, {-1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsQuery, RaycastsAndOverlapsFindTriggers) {
    // The last argument makes the box a trigger. Both kinds of query must still return it.
    eng::GameObject* water = staticBox("Water", {3, 0}, {1, 1}, true);
    eng::RaycastHit2D hit = p2d::raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject(), water);
    EXPECT_EQ(p2d::overlapCircleFirst({3, 0}, 0.1f), water->getComponent<eng::Collider2D>());
}

// Ways a collider drops out of the world; each must hide it from queries.
struct HiddenCase {
    const char* name;
    // Gets the box and its parent, so a case can switch off either one. A plain function pointer
    // is enough because the lambdas below capture nothing.
    void (*hide)(eng::GameObject* box, eng::GameObject* parent);
};

class HiddenCollider : public PhysicsQuery, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenCollider, IsNeverFound) {
    eng::GameObject* parent = object("Parent");
    // The box is a child so that one case can hide it through its parent alone. It also carries a
    // body, which the case that stops simulation needs.
    eng::GameObject* g = scene().createObject("Box", &parent->transform());
    g->transform().setPosition({3, 0, 0});
    addBox(g);
    addBody(g, eng::BodyType::Kinematic);
    wake(parent);
    // Shows that the box can be found to begin with; otherwise the checks below would also pass
    // for a box that never entered the world.
    ASSERT_TRUE(p2d::raycast({0, 0}, {1, 0}, 10));
    GetParam().hide(g, parent);
    // Nothing is stepped between hiding and asking, so the change has to count at once.
    EXPECT_FALSE(p2d::raycast({0, 0}, {1, 0}, 10));
    EXPECT_FALSE(p2d::raycast({3, 0}, {1, 0}, 10));  // not even from inside
    EXPECT_FALSE(p2d::overlapCircle({3, 0}, 1));
    EXPECT_TRUE(p2d::overlapCircleAll({3, 0}, 1).empty());
    steps(2);  // and stays out after stepping
    EXPECT_FALSE(p2d::overlapCircle({3, 0}, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HiddenCollider,
    ::testing::Values(
        HiddenCase{"ColliderDisabled", [](eng::GameObject* g, eng::GameObject*) {
                       g->getComponent<eng::Collider2D>()->setEnabled(false);
                   }},
        HiddenCase{"ObjectInactive", [](eng::GameObject* g, eng::GameObject*) { g->setActive(false); }},
        HiddenCase{"ParentInactive", [](eng::GameObject*, eng::GameObject* p) { p->setActive(false); }},
        HiddenCase{"NotSimulated", [](eng::GameObject* g, eng::GameObject*) {
                       g->getComponent<eng::Rigidbody2D>()->setSimulated(false);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsQuery, InactiveObjectIsFoundAgainOnceActive) {
    eng::GameObject* g = staticBox("Door", {3, 0});
    g->setActive(false);
    EXPECT_FALSE(p2d::raycast({0, 0}, {1, 0}, 10));
    // Switching the object on again must bring its collider back by itself, with no step in
    // between.
    g->setActive(true);
    EXPECT_TRUE(p2d::raycast({0, 0}, {1, 0}, 10));
}

TEST_F(PhysicsQuery, LayerMaskPicksLayers) {
    eng::GameObject* a = staticBox("OnThree", {3, 0});
    a->setLayer(3);
    eng::GameObject* b = staticBox("OnFour", {5, 0});
    b->setLayer(4);
    // Bit n of the mask stands for layer n. With 1 << 4 the ray passes through the nearer box on
    // layer 3 and returns the one behind it.
    EXPECT_EQ(p2d::raycast({0, 0}, {1, 0}, 10, {1u << 4}).gameObject(), b);
    // With both bits set, distance decides again and the nearer box wins.
    EXPECT_EQ(p2d::raycast({0, 0}, {1, 0}, 10, {(1u << 3) | (1u << 4)}).gameObject(), a);
    EXPECT_FALSE(p2d::raycast({0, 0}, {1, 0}, 10, {1u << 2}));
}

// A hero turns round by its x scale, whatever carries its box.
class MirroredOffset : public PhysicsQuery, public ::testing::WithParamInterface<int> {};

// Runs with no body, a kinematic one and a dynamic one; the mirrored offset must come out the same
// for all three.
TEST_P(MirroredOffset, FollowsNegativeScale) {
    eng::GameObject* g = object("Facing");
    eng::BoxCollider2D* box = addBox(g);
    box->setOffset({1, 0.5f});
    if (GetParam() == 1) addBody(g, eng::BodyType::Kinematic);
    if (GetParam() == 2) addBody(g, eng::BodyType::Dynamic, 0);
    wake(g);
    EXPECT_TRUE(p2d::overlapCircle({1, 0.5f}, 0.3f));
    EXPECT_NEAR(box->bounds().center().x, 1, 1e-5);
    g->transform().setLocalScale({-1, 1, 1});
    // The scale applies to the offset too: x becomes 1 * -1 = -1, while y stays 0.5 * 1 = 0.5.
    EXPECT_NEAR(box->bounds().center().x, -1, 1e-5);
    EXPECT_NEAR(box->bounds().center().y, 0.5f, 1e-5);
    // The world sees the mirrored box at once: it spans x in [-1.5, -0.5].
    eng::RaycastHit2D hit = p2d::raycast({-3, 0.5f}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4);
    // The old place must be empty, which would fail if the unmirrored shape were left in the
    // world.
    EXPECT_FALSE(p2d::overlapCircle({1, 0.5f}, 0.3f));
}

INSTANTIATE_TEST_SUITE_P(Carriers, MirroredOffset, ::testing::Values(0, 1, 2));  // none, kinematic, dynamic

TEST_F(PhysicsQuery, ScaleAndRotationShapeTheCollider) {
    eng::GameObject* g = object("Big", {0, 0});
    eng::BoxCollider2D* box = addBox(g, {1, 2});
    g->transform().setLocalScale({2, 3, 1});
    eng::GameObject* c = object("Round", {10, 0});
    eng::CircleCollider2D* circle = addCircle(c, 0.5f);
    c->transform().setLocalScale({3, -1, 1});  // the larger scale counts
    wake(g);
    wake(c);
    // Size times scale, axis by axis: 1 * 2 = 2 wide and 2 * 3 = 6 high.
    EXPECT_NEAR(box->bounds().size().x, 2, 1e-5);
    EXPECT_NEAR(box->bounds().size().y, 6, 1e-5);
    // The radius becomes 0.5 * 3 = 1.5, so the circle is 3 across in every direction. The ray from
    // y = -5 therefore meets it at y = -1.5, after 3.5.
    EXPECT_NEAR(circle->bounds().size().x, 3, 1e-5);
    EXPECT_NEAR(p2d::raycast({10, -5}, {0, 1}, 10).distance, 3.5f, 1e-4);
    g->transform().setRotation(90);
    EXPECT_NEAR(box->bounds().size().x, 6, 1e-4);
    // A quarter turn swaps the sides, so the box now reaches from x = -3 to 3 and the ray from -5
    // travels 2.
    EXPECT_NEAR(p2d::raycast({-5, 0}, {1, 0}, 10).distance, 2, 1e-4);
}

TEST_F(PhysicsQuery, TransformSetByCodeIsSeenByTheNextQuery) {
    eng::GameObject* wall = staticBox("Wall", {3, 0});
    eng::GameObject* crate = object("Crate", {0, 5});
    addBox(crate);
    addBody(crate, eng::BodyType::Dynamic);
    wake(crate);
    // The world has run once before the moves below, and no step follows them, so the queries must
    // pick up the new transforms themselves.
    steps(1);
    wall->transform().setPosition({6, 0, 0});
    EXPECT_NEAR(p2d::raycast({0, 0}, {1, 0}, 10).distance, 5.5f, 1e-4);
    crate->transform().setPosition({0, -4, 0});
    EXPECT_EQ(p2d::raycast({0, -8}, {0, 1}, 10).gameObject(), crate);
    // The crate's lower face is at -4 - 0.5 = -4.5, which is 3.5 above the ray's start at -8.
    EXPECT_NEAR(p2d::raycast({0, -8}, {0, 1}, 10).distance, 3.5f, 1e-4);
}

TEST_F(PhysicsQuery, ChangesToTheShapeTakeEffectAtOnce) {
    eng::GameObject* hero = object("Hero", {0, 0});
    eng::BoxCollider2D* box = addBox(hero, {1, 2});
    addBody(hero, eng::BodyType::Kinematic);
    wake(hero);
    EXPECT_NEAR(p2d::raycast({0, 5}, {0, -1}, 10).distance, 4, 1e-4);
    box->setSize({1, 1});  // sliding: half as tall
    // Moves the centre down by half the lost height. The box spanned y from -1 to 1 and now spans
    // -1 to 0, so its foot stays put and only the top comes down.
    box->setOffset({0, -0.5f});
    EXPECT_NEAR(p2d::raycast({0, 5}, {0, -1}, 10).distance, 5, 1e-4);
    EXPECT_NEAR(box->bounds().max.y, 0, 1e-5);
}

struct OverlapCase {
    Vec2 center;
    float radius;
    bool overlaps;
};

class CircleOverlap : public PhysicsQuery, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(CircleOverlap, AgainstABoxAndACircle) {
    staticBox("Box", {0, 0}, {2, 2});  // [-1, 1]²
    eng::GameObject* ball = object("Ball", {5, 0});
    addCircle(ball, 1);
    wake(ball);
    const OverlapCase& c = GetParam();
    EXPECT_EQ(p2d::overlapCircle(c.center, c.radius), c.overlaps);
}

// The corner (1, 1) is about 0.707 from (1.5, 1.5), so 0.6 misses and 0.75 reaches. The 0.6 case
// does exceed the 0.5 gap on each axis, so comparing bounding boxes would wrongly report it. The
// ball's edge is at 5 - 1 = 4, half a unit from x = 3.5.
INSTANTIATE_TEST_SUITE_P(Cases, CircleOverlap,
                         ::testing::Values(OverlapCase{{0, 0}, 0.1f, true},       // inside
                                           OverlapCase{{1.5f, 0}, 0.6f, true},    // reaches the side
                                           OverlapCase{{1.5f, 0}, 0.4f, false},   // short of it
                                           OverlapCase{{1.5f, 1.5f}, 0.6f, false},  // short of the corner
                                           OverlapCase{{1.5f, 1.5f}, 0.75f, true},
                                           OverlapCase{{3.5f, 0}, 0.6f, true},    // reaches the ball
                                           OverlapCase{{3.5f, 0}, 0.4f, false}));

TEST_F(PhysicsQuery, OverlapAllFindsEveryOne) {
    eng::GameObject* a = staticBox("A", {0, 0});
    eng::GameObject* b = staticBox("B", {1, 0}, {1, 1}, true);
    staticBox("Far", {10, 0});
    // A and B meet at x = 0.5, where the circle is centred, so it reaches into both. B is a
    // trigger and still counts.
    auto found = p2d::overlapCircleAll({0.5f, 0}, 0.2f);
    ASSERT_EQ(found.size(), 2u);
    // The order of the results is left open, so either one is accepted.
    EXPECT_TRUE((found[0]->gameObject() == a && found[1]->gameObject() == b) ||
                (found[0]->gameObject() == b && found[1]->gameObject() == a));
}

}  // namespace
