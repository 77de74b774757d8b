// Polygon colliders: slopes, concave outlines split into pieces, mirroring.
#include <cmath>

#include "engine/scene/SceneData.h"
#include "tests/engine/PhysicsFixture.h"

namespace {

using eng::Vec2;
namespace p2d = eng::physics2d;

class PhysicsPolygon : public test::PhysicsTest {
protected:
    // The points are set before the object is woken, so the collider already has its outline when
    // it becomes active.
    eng::PolygonCollider2D* polygon(const std::string& name, Vec2 at, std::vector<Vec2> points) {
        eng::GameObject* g = object(name, at);
        auto* c = g->addComponent<eng::PolygonCollider2D>();
        c->setPoints(std::move(points));
        wake(g);
        return c;
    }
};

// A 45° slope rising to the right over one tile, in either winding.
class Slope : public PhysicsPolygon, public ::testing::WithParamInterface<bool> {};

// The slope's surface is y = x around its centre. The ray at 10.25 is 0.25 right of that centre,
// so it lands at y = 0.25. The normal must point up and to the left for both windings, not into
// the shape.
TEST_P(Slope, RayLandsOnTheSlope) {
    std::vector<Vec2> pts{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}};
    if (GetParam()) std::reverse(pts.begin(), pts.end());
    polygon("Slope", {10, 0}, pts);
    eng::RaycastHit2D hit = p2d::raycast({10.25f, 3}, {0, -1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, 0.25f, 1e-4);
    EXPECT_NEAR(hit.normal.x, -std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(hit.normal.y, std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(std::acos(hit.normal.y) * eng::kRad2Deg, 45, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Windings, Slope, ::testing::Values(false, true));

TEST_F(PhysicsPolygon, MirroredSlopeFallsTheOtherWay) {
    eng::PolygonCollider2D* slope = polygon("Slope", {0, 0}, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}});
    // The scale changes on a live collider, so its shape must follow. The surface becomes y = -x,
    // which gives -0.25 at x = 0.25. Mirroring also reverses the winding of the points.
    slope->transform().setLocalScale({-1, 1, 1});
    EXPECT_NEAR(p2d::raycast({0.25f, 3}, {0, -1}, 10).point.y, -0.25f, 1e-4);
    EXPECT_NEAR(p2d::raycast({-0.25f, 3}, {0, -1}, 10).point.y, 0.25f, 1e-4);
    EXPECT_NEAR(slope->bounds().min.x, -0.5f, 1e-5);
    EXPECT_NEAR(slope->bounds().max.y, 0.5f, 1e-5);
}

TEST_F(PhysicsPolygon, ConcaveOutlineKeepsItsNotch) {
    // An L: the notch is the top right quarter of the 2 × 2 square.
    polygon("L", {0, 0}, {{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}});
    EXPECT_NEAR(p2d::raycast({0.5f, 3}, {0, -1}, 10).point.y, 0, 1e-4);   // into the notch's floor
    EXPECT_NEAR(p2d::raycast({-0.5f, 3}, {0, -1}, 10).point.y, 1, 1e-4);  // onto the upright
    // A convex hull over the L would have an edge through (0.5, 0.5), so this circle would hit it;
    // the outline must really be split.
    EXPECT_FALSE(p2d::overlapCircle({0.5f, 0.5f}, 0.2f));
    EXPECT_EQ(p2d::raycast({-0.5f, -0.5f}, {1, 0}, 10).distance, 0);  // from inside
    EXPECT_NEAR(p2d::raycast({0.5f, 0.5f}, {-1, 0}, 10).distance, 0.5f, 1e-4);
}

// Box2D limits a convex polygon to 8 corners by default, so 16 cannot go in as a single shape. The
// two rays meet the corners at i = 8 and i = 12, each 1 from the centre, hence the distance of 4.
TEST_F(PhysicsPolygon, ManyCornersStillMakeTheOutline) {
    std::vector<Vec2> ring;
    for (int i = 0; i < 16; ++i) {
        float a = static_cast<float>(i) / 16 * 2 * eng::kPi;
        ring.push_back({std::cos(a), std::sin(a)});
    }
    polygon("Wheel", {0, 0}, ring);
    EXPECT_NEAR(p2d::raycast({-5, 0}, {1, 0}, 10).distance, 4, 1e-4);
    EXPECT_NEAR(p2d::raycast({0, -5}, {0, 1}, 10).distance, 4, 2e-2);
}

// The hero spans 0 to 0.6 on both axes, so it touches the upright at x = 0 and the notch's floor
// at y = 0. Events count colliders, not the pieces they are split into.
TEST_F(PhysicsPolygon, HeroTouchingTwoPiecesGetsOneContact) {
    polygon("L", {0, 0}, {{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}});
    eng::GameObject* hero = object("Hero", {0.3f, 0.3f});
    addBox(hero, {0.6f, 0.6f});
    addBody(hero, eng::BodyType::Kinematic)->setUseFullKinematicContacts(true);
    test::ContactLog* log = addLog(hero);
    wake(hero);
    steps(3);
    EXPECT_EQ(log->events, std::vector<std::string>{"CollisionEnter L"});
}

TEST_F(PhysicsPolygon, CrateSlidesDownASteepSlope) {
    polygon("Slope", {0, 0}, {{-5, -5}, {5, -5}, {-5, 5}});  // falls to the right
    // The surface is y = -x. The crate's lower left corner starts at (-1.25, 1.35), just 0.1 above
    // it, so the crate mostly slides and hardly falls.
    eng::GameObject* crate = object("Crate", {-1, 1.6f});
    addBox(crate, {0.5f, 0.5f});
    addBody(crate, eng::BodyType::Dynamic);
    wake(crate);
    steps(100);
    EXPECT_GT(crate->transform().position().x, 0);
    EXPECT_LT(crate->transform().position().y, 0);
}

struct BadPoints {
    const char* name;
    nlohmann::json points;
    // A fragment expected somewhere in the error message, not the full text.
    const char* says;
};

class PolygonData : public PhysicsPolygon, public ::testing::WithParamInterface<BadPoints> {};

TEST_P(PolygonData, BadPointsNameFileAndField) {
    auto* c = object("Tile")->addComponent<eng::PolygonCollider2D>();
    try {
        eng::applyField(*c, "points", GetParam().points, {}, "levels/1-1.tmj: object \"Tile\"");
        // Reached only if the bad value raised no error. An exception of another type passes the
        // catch below and fails the test too.
        FAIL() << "accepted";
    } catch (const eng::LoadError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("levels/1-1.tmj"), std::string::npos) << m;
        EXPECT_NE(m.find("PolygonCollider2D.points"), std::string::npos) << m;
        EXPECT_NE(m.find(GetParam().says), std::string::npos) << m;
    }
}

// Straight has enough points, but they all lie on y = x, so it gets past the count and must be
// refused for its area.
INSTANTIATE_TEST_SUITE_P(Cases, PolygonData,
                         ::testing::Values(BadPoints{"TwoPoints", {{0, 0}, {1, 0}}, "at least 3"},
                                           BadPoints{"Straight", {{0, 0}, {1, 1}, {2, 2}}, "no area"},
                                           BadPoints{"NotPoints", {1, 2, 3}, "vector2"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
