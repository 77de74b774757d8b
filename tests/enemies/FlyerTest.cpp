// The flyers: the two bats and the owl fly their paths once and are gone at
// their last waypoint, the bee chases the hero, the ghosts circle once their
// tomb has seen him.
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/Enemies.h"
#include "enemies/Bat1.h"
#include "enemies/Bat2.h"
#include "enemies/Bee.h"
#include "enemies/Ghost.h"
#include "enemies/Owl.h"
#include "enemies/SpawnGhosts.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/core/PlayFixture.h"
#include "tests/engine/ScratchDir.h"

namespace {

using test::PlayTest;
using ::testing::HasSubstr;

// Flies each flyer through a scene and compares its positions with the path, speed or ellipse it
// should follow. The path flyers are recorded until they are destroyed and the record is then
// matched with their waypoints; the bee and the ghosts are checked as they move. The ghost tests
// depend on order, since a ghost puts itself away when made and moves only after it is activated,
// by the test or by its tomb. The last part writes maps to a scratch folder and checks which path
// lengths the loader accepts and what its refusal says.
class Flyers : public PlayTest {
protected:
    // Frames until `g` is gone (or `limit` frames), with its position after
    // every frame it was still there.
    std::vector<eng::Vec3> FlyUntilGone(eng::GameObject* g, int limit = 1200) {
        // The Ref turns false when the object is destroyed, which ends the loop. Reaching the
        // limit ends it too and returns the path so far, so a caller who needs the object gone has
        // to check that itself.
        eng::Ref<eng::GameObject> ref = g;
        std::vector<eng::Vec3> path;
        for (int i = 0; i < limit && ref; ++i) {
            frames(1);
            // Asked again after the frame, because the object may have been destroyed in it; that
            // last frame leaves no entry.
            if (ref) path.push_back(ref->transform().position());
        }
        return path;
    }
};

// --- the path flyers ----------------------------------------------------------

struct PathCase {
    const char* prefab;
    // An index, not a count: a bat with 12 waypoints has 11 here.
    int lastWaypoint;
    float speed;
    eng::Vec3 hero;  // where the hero stands to set it off (relative to the flyer)
};

TEST_F(Flyers, EachPathFlyerPassesEveryWaypointAndIsGoneAtItsLast) {
    const PathCase cases[] = {
        {"Bat1", Bat1::kLastWaypoint, Bat1::kFlySpeed, {30, 0}},  // flies from creation
        {"Bat2", Bat2::kLastWaypoint, Bat2::kFlySpeed, {-2, -1}},
        {"Owl", Owl::kLastWaypoint, Owl::kFlySpeed, {-3, -1}},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.prefab);
        engine.setScene(std::make_unique<eng::Scene>("Test"));
        const eng::Vec3 start{10, 5};
        eng::GameObject* root = Spawn(c.prefab, start);
        // Bat1 is carried by a child of the spawned root, while the other two are the root
        // themselves; having a child decides which.
        eng::GameObject* flyer = root->transform().childCount() ? root->transform().child(0)->gameObject() : root;
        std::vector<eng::Vec3> target;
        // Only the lookup that matches the flyer's type finds anything. The path is copied now
        // because the flyer no longer exists when the record is compared with it.
        if (auto* b = Get<Bat1>(flyer)) target = b->target;
        if (auto* b = Get<Bat2>(flyer)) target = b->target;
        if (auto* o = Get<Owl>(flyer)) target = o->target;
        ASSERT_EQ(target.size(), static_cast<size_t>(c.lastWaypoint + 1));
        // For Bat1 the hero stands 30 to the right. A bat made to the right of a hero flies
        // mirrored, and then start + target would no longer give its waypoints.
        eng::GameObject* hero = Hero(start + c.hero);

        eng::Ref<eng::GameObject> rootRef = root;
        // One frame with the hero in place sets the flyer off; the recording starts after it.
        frames(1);
        hero->transform().setPosition({-40, 0});  // once set off, it flies on alone
        std::vector<eng::Vec3> path = FlyUntilGone(flyer);
        EXPECT_FALSE(rootRef) << "gone with its parent";
        ASSERT_FALSE(path.empty());

        // Through every waypoint in order, at its speed, and gone in the frame
        // it reaches the last.
        size_t next = 1;
        for (size_t i = 0; i < path.size() && next < target.size(); ++i)
            if (eng::approxEqual(path[i], start + target[next])) ++next;
        // Counting starts at 1 and goes up each time a recorded position falls on the next
        // waypoint. The last one is never recorded, as the flyer vanishes in the frame that
        // reaches it, so for 9 waypoints the count runs from 1 to 8 and stops there.
        EXPECT_EQ(next, target.size() - 1) << "reached waypoints up to " << next - 1;
        // The last recorded position must lie within one frame's step of the final waypoint, so
        // the flyer didn't disappear early.
        EXPECT_LE(eng::distance(path.back(), start + target.back()), c.speed * test::kFrame + 1e-4f);
        for (size_t i = 1; i < path.size(); ++i)
            EXPECT_LE(eng::distance(path[i - 1], path[i]), c.speed * test::kFrame + 1e-4f) << i;
    }
}

TEST_F(Flyers, APathBatMadeRightOfTheHeroTurnsItsParentAndFliesLeft) {
    Hero({0, 0});
    eng::GameObject* root = Spawn("Bat1", {5, 4});
    // The turn is made on the parent, already at creation, so the bat's own local path stays as it
    // was.
    EXPECT_TRUE(root->transform().localScale().exactlyEquals({-1, 1, 1}));
    eng::GameObject* bat = root->transform().child(0)->gameObject();
    const float x0 = bat->transform().position().x;
    Seconds(2);
    // Its path, mirrored toward the hero.
    EXPECT_GT(bat->transform().localPosition().x, 1.5f);
    // A parent scale of -1 subtracts the local offset instead of adding it: from x = 5, a local x
    // of 1.5 puts the bat at 3.5.
    EXPECT_NEAR(bat->transform().position().x, x0 - bat->transform().localPosition().x, 1e-4f);

    eng::GameObject* other = Spawn("Bat1", {-5, 4});
    EXPECT_TRUE(other->transform().localScale().exactlyEquals({1, 1, 1}));
}

TEST_F(Flyers, AWaitingBatHangsUntilTheHeroIsWithinReachThenFliesOnForGood) {
    eng::GameObject* hero = Hero({0, 0});
    // Reach is measured to the edge of the hero's box. Here the gap is 2.86 - 0.26 = 2.6 and the
    // bat stays; with the hero at 0.3 it shrinks to 2.3 and the bat takes off.
    eng::GameObject* bat = Spawn("Bat2", {2.6f + 0.26f, 0});  // the hero's box reaches 0.26 towards it
    auto* b = Get<Bat2>(bat);
    Seconds(1);
    EXPECT_FALSE(b->playerFound);
    EXPECT_EQ(b->speed, 0);
    EXPECT_EQ(State(bat), "Hang");
    EXPECT_TRUE(eng::approxEqual(bat->transform().position(), b->startPos()));

    hero->transform().setPosition({0.3f, 0});
    frames(2);
    EXPECT_TRUE(b->playerFound);
    EXPECT_EQ(b->speed, Bat2::kFlySpeed);
    EXPECT_EQ(State(bat), "Fly");

    hero->transform().setPosition({-30, 0});
    const eng::Vec3 at = bat->transform().position();
    Seconds(0.5f);
    EXPECT_GT(eng::distance(at, bat->transform().position()), 1) << "it keeps flying";
    EXPECT_EQ(Get<eng::AudioSource>(bat)->playCount(), 1) << "one cry as it takes off";
}

TEST_F(Flyers, TheOwlTakesOffWithinThreeAndAHalfAndTurnsAboutAtWaypointSix) {
    // The two gaps lie on either side of the range: at 3.6 the owl must stay on its perch, at 3.4
    // it must fly. For 3.4 the hero's middle is at -3.66.
    for (float gap : {3.6f, 3.4f}) {
        SCOPED_TRACE(gap);
        engine.setScene(std::make_unique<eng::Scene>("Test"));
        // The hero's box edge is `gap` from the owl.
        Hero({-gap - 0.26f, 0});
        eng::GameObject* owl = Spawn("Owl", {0, 0});
        auto* o = Get<Owl>(owl);
        frames(3);
        EXPECT_EQ(o->playerFound, gap < Owl::kNoticeRange);
        EXPECT_EQ(State(owl), gap < Owl::kNoticeRange ? "Fly" : "Perch");
        if (gap > Owl::kNoticeRange) {
            EXPECT_TRUE(eng::approxEqual(owl->transform().position(), {0, 0}));
            continue;
        }
        EXPECT_EQ(Get<eng::AudioSource>(owl)->playCount(), 1);
        // Facing right until waypoint 6, then left until it is gone.
        eng::Ref<eng::GameObject> ref = owl;
        bool turned = false;
        while (ref) {
            // Past the turn means heading for a later waypoint or standing on the turning one,
            // because the owl already faces left in the frame that reaches it, before current has
            // moved on.
            const bool pastTurn = o->current > Owl::kTurnWaypoint ||
                                  core::atWaypoint(owl->transform().position(), o->target, o->startPos(),
                                                   Owl::kTurnWaypoint);
            EXPECT_EQ(owl->transform().localScale().x, pastTurn ? -1 : 1) << o->current;
            turned = turned || pastTurn;
            // Stepped last, so the loop tests the Ref again before owl and o are used; both
            // pointers are dead once the owl is gone.
            frames(1);
        }
        // Makes sure that the flight really got as far as the turn and that the left-facing case
        // was checked.
        EXPECT_TRUE(turned);
    }
}

TEST_F(Flyers, TheBeeChasesTheHeroAtItsSpeedAndFacesHim) {
    eng::GameObject* hero = Hero({5, 0});
    eng::GameObject* bee = Spawn("Bee", {0, 0});
    Seconds(1);
    EXPECT_NEAR(bee->transform().position().x, Bee::kChaseSpeed, 0.02f);
    EXPECT_EQ(bee->transform().localScale().x, 1);

    hero->transform().setPosition({-5, 3});
    for (int i = 0; i < 60; ++i) {
        const eng::Vec3 from = bee->transform().position();
        frames(1);
        const eng::Vec3 to = bee->transform().position();
        // Two checks together prove a straight chase: the bee moves one full step, and its
        // distance to the hero falls by that same amount, which no sideways step could do.
        EXPECT_NEAR(eng::distance(from, to), Bee::kChaseSpeed * test::kFrame, 1e-4f);
        // Straight at the hero.
        EXPECT_NEAR(eng::distance(from, hero->transform().position()) - eng::distance(to, hero->transform().position()),
                    Bee::kChaseSpeed * test::kFrame, 1e-4f);
    }
    EXPECT_EQ(bee->transform().localScale().x, -1);

    // Where the hero is, it stays.
    hero->transform().setPosition(bee->transform().position() + eng::Vec3(0.01f, 0, 0));
    // From only 0.01 away a full step would carry it past him; it has to end on the hero and not
    // swing back and forth.
    Seconds(0.2f);
    EXPECT_TRUE(eng::approxEqual(bee->transform().position(), hero->transform().position()));
}

// --- the ghosts ---------------------------------------------------------------

class Ghosts : public PlayTest {
protected:
    Ghost* Make(eng::Vec3 at, float speed, float width, float height, bool delay) {
        // The settings are made in the callback that Place runs, so they are in force before the
        // test activates the ghost.
        Ghost* g = Place<Ghost>("Ghost", at, [&](Ghost& gh) {
            gh.speed = speed;
            gh.width = width;
            gh.height = height;
            gh.delay = delay;
        });
        // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns
        // a value.
        EXPECT_FALSE(g->gameObject()->activeSelf()) << "ghosts wait for their tomb";
        return g;
    }
    static bool BoxOn(Ghost* g) { return g->gameObject()->getComponent<eng::BoxCollider2D>()->enabled(); }
};

TEST_F(Ghosts, AGhostFlickersASecondWithoutItsBoxThenCirclesItsEllipse) {
    Hero({-10, 0});
    Ghost* g = Make({2, 3}, 1.5f, 2, 1, false);
    g->gameObject()->setActive(true);
    eng::Transform& t = g->transform();
    EXPECT_TRUE(eng::approxEqual(g->startPos, {2, 3}));

    std::vector<bool> shown;
    for (int i = 0; i < 50; ++i) {
        frames(1);
        // The angle is speed times elapsed time, with i + 1 because the frame has already been
        // played. It starts near 0, so the ghost leaves its centre at (2, 3) at once for the right
        // end of the ellipse, close to (4, 3).
        const float a = 1.5f * test::kFrame * static_cast<float>(i + 1);
        EXPECT_NEAR(t.position().x, 2 + std::cos(a) * 2, 1e-3f) << i;
        EXPECT_NEAR(t.position().y, 3 + std::sin(a) * 1, 1e-3f) << i;
        EXPECT_FALSE(BoxOn(g));
        shown.push_back(g->renderer->enabled());
    }
    // The renderer must change in each frame, so no two neighbours in the record may be equal.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << "it flickers, frame " << i;

    Seconds(0.25f);
    EXPECT_TRUE(BoxOn(g));
    EXPECT_FALSE(g->blinking);
    // While it flickered, two frames in a row would have differed; ten visible ones show that it
    // has ended.
    for (int i = 0; i < 10; ++i) {
        frames(1);
        EXPECT_TRUE(g->renderer->enabled());
    }
    // Facing: its art looks left, at the hero on its left.
    EXPECT_EQ(t.localScale().x, 1);
}

TEST_F(Ghosts, ADelayedGhostStaysHiddenASecondAndAFlatOneSitsStill) {
    eng::GameObject* hero = Hero({10, 3});
    Ghost* late = Make({0, 3}, 2, 1, 1, true);
    // With no width or height the ellipse shrinks to its centre, so this ghost stays put and only
    // its facing can change.
    Ghost* still = Make({4, 3}, 2, 0, 0, false);
    late->gameObject()->setActive(true);
    still->gameObject()->setActive(true);
    Seconds(0.9f);
    EXPECT_FALSE(late->canStart);
    EXPECT_FALSE(late->renderer->enabled());
    EXPECT_TRUE(eng::approxEqual(late->transform().position(), {0, 3}));
    Seconds(0.2f);
    EXPECT_TRUE(late->canStart);
    EXPECT_FALSE(eng::approxEqual(late->transform().position(), {0, 3}));
    EXPECT_FALSE(BoxOn(late)) << "then it flickers in";
    // The two waits follow each other: one second hidden, then one second of flicker. At 0.9 + 0.2
    // + 1.1 = 2.2 s both are over and the box is on.
    Seconds(1.1f);
    EXPECT_TRUE(BoxOn(late));

    EXPECT_TRUE(eng::approxEqual(still->transform().position(), {4, 3}));
    EXPECT_EQ(still->transform().localScale().x, -1) << "the hero is on its right";
    hero->transform().setPosition({4, 0});  // level with it: facing unchanged
    frames(2);
    EXPECT_EQ(still->transform().localScale().x, -1);
}

TEST_F(Ghosts, TheTombLetsItsGhostsOutWhenTheHeroPassesOverItAndNothingRestarts) {
    Ghost* a = Make({-1, 4}, 2, 1, 0.5f, false);
    Ghost* b = Make({1, 4}, 2, 1, 0.5f, true);
    a->gameObject()->setActive(true);  // left out by a level: the tomb puts it away
    eng::GameObject* tomb = Place<SpawnGhosts>("SpawnGhosts", {0, 0}, [&](SpawnGhosts& s) {
                                s.ghost = {a->gameObject(), b->gameObject()};
                            })->gameObject();
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());

    eng::GameObject* hero = Hero({3, 2});
    Seconds(0.5f);
    EXPECT_FALSE(Get<SpawnGhosts>(tomb)->playerFound);
    EXPECT_FALSE(b->gameObject()->activeSelf());

    // Only the sideways distance is small here; 6 up still counts as over the tomb, while 21 up,
    // tried at the end, does not.
    hero->transform().setPosition({0.1f, 6});  // above it, far up
    frames(1);
    EXPECT_TRUE(Get<SpawnGhosts>(tomb)->playerFound);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_TRUE(eng::approxEqual(b->startPos, {1, 4}));

    hero->transform().setPosition({5, 1});
    Seconds(0.5f);
    // The tomb's flag falls when the hero leaves, but the ghosts it has let out stay active.
    EXPECT_FALSE(Get<SpawnGhosts>(tomb)->playerFound);
    EXPECT_TRUE(b->gameObject()->activeSelf()) << "out for good";
    const float angle = b->timeCounter;
    hero->transform().setPosition({0, 2});
    frames(1);
    EXPECT_TRUE(eng::approxEqual(b->startPos, {1, 4})) << "seen again, nothing starts over";
    EXPECT_GE(b->timeCounter, angle);

    hero->transform().setPosition({0, 21});  // beyond its sight
    frames(1);
    EXPECT_FALSE(Get<SpawnGhosts>(tomb)->playerFound);
}

// --- paths in level files -----------------------------------------------------

// A Tiled map with one flyer named "Night flyer" whose path has `count`
// waypoints, one string property per item.
std::string FlyerMap(const std::string& type, const std::string& field, int count) {
    // Made an array from the start, so that no waypoints gives an empty list where a default value
    // would be null.
    nlohmann::json props = nlohmann::json::array();
    // Waypoint i is written as "i, i % 3", for example "4, 1" for i = 4, so neighbouring points
    // always differ.
    for (int i = 0; i < count; ++i)
        props.push_back({{"name", field + "[" + std::to_string(i) + "]"}, {"type", "string"},
                         {"value", std::to_string(i) + ", " + std::to_string(i % 3)}});
    nlohmann::json flyer = {{"id", 1}, {"name", "Night flyer"}, {"type", type}, {"point", true},
                            {"x", 64}, {"y", 64}, {"width", 0}, {"height", 0}, {"rotation", 0},
                            {"visible", true}, {"properties", props}};
    // In these nested braces a list of name and value pairs becomes an object, while the extra
    // pair around the layer makes it a list of one.
    nlohmann::json map = {
        {"type", "map"}, {"version", "1.8"}, {"orientation", "orthogonal"}, {"renderorder", "right-down"},
        {"infinite", false}, {"width", 10}, {"height", 6}, {"tilewidth", 32}, {"tileheight", 32},
        {"nextlayerid", 2}, {"nextobjectid", 2}, {"tilesets", nlohmann::json::array()},
        {"layers", {{{"id", 1}, {"name", "Flyers"}, {"type", "objectgroup"}, {"draworder", "topdown"},
                     {"opacity", 1}, {"visible", true}, {"x", 0}, {"y", 0}, {"objects", {flyer}}}}}};
    return map.dump(1);
}

struct FileCase {
    const char* type;
    // Bat1's component sits on the child "Bat", so a level has to name that child first; the
    // loader's message leaves it out.
    const char* property;  // the path's property as a level writes it
    const char* field;     // as the message names it
    int waypoints;         // the fewest it flies with
    std::function<size_t(eng::Scene&)> loaded;
};

TEST_F(Flyers, APathTooShortForItsLastWaypointIsRefusedNamingTheObject) {
    // Works for all three component types and gives 0 for a missing one, so a failed lookup shows
    // up as a wrong size.
    auto sizeOf = [](auto* c) { return c ? c->target.size() : size_t{0}; };
    const FileCase cases[] = {
        {"Bat1", "Bat/Bat1.target", "Bat1.target", 12,
         [&](eng::Scene& s) { return sizeOf(Get<Bat1>(s.findAny("Bat"))); }},
        {"Bat2", "target", "Bat2.target", 9, [&](eng::Scene& s) { return sizeOf(Get<Bat2>(s.findAny("Night flyer"))); }},
        {"Owl", "target", "Owl.target", 13, [&](eng::Scene& s) { return sizeOf(Get<Owl>(s.findAny("Night flyer"))); }},
    };
    test::ScratchDir dir(false);
    for (const FileCase& c : cases) {
        // The exact minimum must load, one fewer must be refused, and 0 stands for a level that
        // sets no path.
        for (int count : {c.waypoints, c.waypoints - 1, 0}) {
            SCOPED_TRACE(std::string(c.type) + " with " + std::to_string(count));
            if (count == 0) {
                // No path at all: the template's own.
                const std::string file = dir.file(std::string(c.type) + "-own.tmj");
                std::ofstream(file) << FlyerMap(c.type, c.property, 0);
                std::unique_ptr<eng::Scene> s = eng::SceneLoader::load(file);
                // The template's own path has exactly the minimum length, so a flyer placed
                // without a path is accepted.
                EXPECT_EQ(c.loaded(*s), static_cast<size_t>(c.waypoints));
                continue;
            }
            // Type and count are joined without a gap, so Bat1 with 11 waypoints gives
            // "Bat111.tmj"; the message must repeat that name.
            const std::string file = dir.file(std::string(c.type) + std::to_string(count) + ".tmj");
            std::ofstream(file) << FlyerMap(c.type, c.property, count);
            std::string error;
            std::unique_ptr<eng::Scene> s;
            try {
                s = eng::SceneLoader::load(file);
            } catch (const eng::LoadError& e) {
                error = e.what();
            }
            // An empty error means that nothing was thrown, and only then is there a scene to look
            // into.
            if (count == c.waypoints) {
                ASSERT_EQ(error, "");
                EXPECT_EQ(c.loaded(*s), static_cast<size_t>(count));
            } else {
                EXPECT_THAT(error, HasSubstr(std::string(c.type) + std::to_string(count) + ".tmj"));
                EXPECT_THAT(error, HasSubstr("Night flyer"));
                EXPECT_THAT(error, HasSubstr(c.field));
                EXPECT_THAT(error, HasSubstr("at least " + std::to_string(c.waypoints) + " waypoints"));
            }
        }
    }
}

}  // namespace
