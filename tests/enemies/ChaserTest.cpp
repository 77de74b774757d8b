// The little dog in her bush and the hound: each one's main path from
// hiding to its run, its end, and its death.
#include <fstream>

#include <gmock/gmock.h>

#include "enemies/GirlDog.h"
#include "enemies/GirlDogController.h"
#include "enemies/Hound.h"
#include "tests/core/PlayFixture.h"
#include "tests/engine/ScratchDir.h"

namespace {

using eng::Vec3;

// Plays the two chasing enemies frame by frame in small built scenes and checks their position,
// state and physics at each stage. Each run follows one pattern: build the ground, bring a hero
// into the place that sets the enemy off, take him away so that he can't get in its way, then wait
// for a condition and measure from there. The shared base gives a wait with a time limit and two
// position readers; the class for each enemy adds its own stage. One further test writes level
// files to disk and loads them, to pin the shortest path the loader accepts.
class Chasers : public test::PlayTest {
protected:
    // The limit is cut down to whole frames, and a frame is always played before the condition is
    // asked, so a condition that already holds still costs one frame. Running out of time only
    // returns false, so callers wrap the call in ASSERT_TRUE.
    template <class F>
    bool RunUntil(F&& done, float limit) {
        for (int i = 0; i < static_cast<int>(limit / test::kFrame); ++i) {
            frames(1);
            if (done()) return true;
        }
        return false;
    }
    static float X(eng::GameObject* g) { return g->transform().position().x; }
    static float Y(eng::GameObject* g) { return g->transform().position().y; }
};

// --- the little dog ----------------------------------------------------------------

class Dog : public Chasers {
protected:
    // The bush on the ground at x = 8, the path running left along the
    // ground from it, one unit a point.
    eng::GameObject* Bush(int points = 12) {
        Block("Ground", -20, 20);
        std::vector<eng::Ref<eng::GameObject>> path;
        // Twelve points run from x = 7 down to x = -4, 11 units in all.
        for (int i = 0; i < points; ++i) path.push_back(Marker("Point", {7.0f - i, 0.24f, 0}));
        eng::GameObject* bush = Spawn("GirlDog", {8, 0, 0});
        // The path belongs to the component on the child "Dog", not to the bush that is spawned.
        Get<GirlDog>(DogOf(bush))->target = path;
        return bush;
    }
    // Also called while she is still hidden, so it relies on find reaching an inactive child.
    static eng::GameObject* DogOf(eng::GameObject* bush) { return bush->transform().find("Dog")->gameObject(); }
    static int Order(eng::GameObject* g) { return Get<eng::SpriteRenderer>(g)->sortingOrder; }
};

TEST_F(Dog, SheHidesUntilAHeroComesNearThenLeapsOutAndRunsHerPath) {
    // Held as a Ref because the last check asks whether the bush has been destroyed; a plain
    // pointer couldn't tell.
    eng::Ref<eng::GameObject> bush = Bush();
    eng::GameObject* dog = DogOf(bush.get());
    eng::GameObject* hero = Hero({3, 0.4f, 0});
    Seconds(1);
    EXPECT_FALSE(dog->activeSelf()) << "hidden while the hero is 5 away";

    hero->transform().setPosition({6.5f, 0.4f, 0});
    frames(1);
    ASSERT_TRUE(dog->activeSelf());
    auto* rb = Get<eng::Rigidbody2D>(dog);
    hero->transform().setPosition({-30, 0.4f, 0});  // out of her way
    frames(2);
    EXPECT_GT(rb->velocity().y, 3) << "the leap";
    EXPECT_EQ(Order(dog), GirlDog::kBehindOrder);
    EXPECT_FLOAT_EQ(rb->gravityScale(), 0);
    // These checks bracket two changes: gravity is off in the first frames and on 0.3 s later, and
    // 0.1 s after that she is drawn in front, still in the air.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(rb->gravityScale(), GirlDog::kLeapGravity);
    Seconds(0.1f);
    EXPECT_EQ(Order(dog), GirlDog::kFrontOrder);
    EXPECT_FALSE(Get<GirlDog>(dog)->grounded);

    ASSERT_TRUE(RunUntil([&] { return Get<GirlDog>(dog)->grounded; }, 2));
    frames(2);
    EXPECT_EQ(State(dog), "Run");
    // 4 units a second from point to point.
    const float from = X(dog);
    // 4 units a second for 0.5 s gives 2 units; she runs left, so the start minus the present x is
    // positive.
    Seconds(0.5f);
    EXPECT_NEAR(from - X(dog), 2, 0.2f);
    EXPECT_NEAR(Y(dog), 0.24f, 1e-4f);
    // Gone, bush and all, at the twelfth point.
    ASSERT_TRUE(RunUntil([&] { return !bush; }, 3));
}

TEST_F(Dog, SheStopsInHerDeath) {
    eng::GameObject* bush = Bush();
    eng::GameObject* dog = DogOf(bush);
    eng::GameObject* hero = Hero({8, 0.4f, 0});
    frames(1);
    hero->transform().setPosition({-30, 0.4f, 0});
    ASSERT_TRUE(RunUntil([&] { return Get<GirlDog>(dog)->grounded; }, 3));
    Seconds(0.2f);
    Defeat(dog);
    // The death gets two frames to take hold before the resting place is read; the position a
    // second later must equal it.
    frames(2);
    const float x = X(dog);
    Seconds(1);
    EXPECT_EQ(Get<GirlDog>(dog)->speed, 0);
    EXPECT_FLOAT_EQ(X(dog), x);
}

// The same map is loaded with 12 points and then with 11. The first load shows that the map itself
// is valid, so the second can fail only for its count.
TEST_F(Dog, APathOfFewerThanTwelvePointsIsRefused) {
    test::ScratchDir dir(false);
    auto map = [](int points) {
        nlohmann::json objects = nlohmann::json::array(), props = nlohmann::json::array();
        for (int i = 0; i < points; ++i) {
            // Ids start at 2 because the bush has id 1; each point lies one 32-pixel tile right of
            // the last.
            objects.push_back({{"id", i + 2}, {"name", "P"}, {"type", ""}, {"point", true}, {"x", 32 * i},
                               {"y", 64}, {"width", 0}, {"height", 0}, {"rotation", 0}, {"visible", true}});
            // The name gives child, component, field and index, as in "Dog/GirlDog.target[0]"; the
            // value is the id of the point object.
            props.push_back({{"name", "Dog/GirlDog.target[" + std::to_string(i) + "]"}, {"type", "object"},
                             {"value", i + 2}});
        }
        objects.push_back({{"id", 1}, {"name", "Bush"}, {"type", "GirlDog"}, {"point", true}, {"x", 400},
                           {"y", 64}, {"width", 0}, {"height", 0}, {"rotation", 0}, {"visible", true},
                           {"properties", props}});
        return nlohmann::json{
            {"type", "map"}, {"version", "1.8"}, {"orientation", "orthogonal"}, {"renderorder", "right-down"},
            {"infinite", false}, {"width", 16}, {"height", 4}, {"tilewidth", 32}, {"tileheight", 32},
            {"nextlayerid", 2}, {"nextobjectid", 30}, {"tilesets", nlohmann::json::array()},
            {"layers", {{{"id", 1}, {"name", "Objects"}, {"type", "objectgroup"}, {"draworder", "topdown"},
                         {"opacity", 1}, {"visible", true}, {"x", 0}, {"y", 0}, {"objects", objects}}}}}
            .dump(1);
    };
    for (int points : {12, 11}) {
        const std::string file = dir.file("dogs" + std::to_string(points) + ".tmj");
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the loader opens it.
        std::ofstream(file) << map(points);
        std::string error;
        try {
            engine.setScene(eng::SceneLoader::load(file));
        } catch (const eng::LoadError& e) {
            error = e.what();
        }
        if (points == 12) {
            ASSERT_EQ(error, "");
            ASSERT_EQ(Get<GirlDog>(DogOf(Named("Bush")))->target.size(), 12u);
        } else {
            EXPECT_THAT(error, ::testing::HasSubstr("dogs11.tmj"));
            EXPECT_THAT(error, ::testing::HasSubstr("GirlDog.target"));
            EXPECT_THAT(error, ::testing::HasSubstr("at least 12 points"));
        }
    }
}

// --- the hound ---------------------------------------------------------------------

class Hounds : public Chasers {
protected:
    // On a ledge from x 6 to 12 with its top at 3, looking 3 to its left; the
    // ground below runs from -20 to 20.
    eng::GameObject* Lurker() {
        Block("Ground", -20, 20);
        Block("Ground", 6, 12, 3);
        eng::GameObject* hound = Spawn("Hound", {10, 3.29f, 0});
        // With the hound at x = 10, an offset of 3 puts the watched point at x = 7, one unit
        // inside the ledge's left edge.
        Get<Hound>(hound)->offSet = 3;
        return hound;
    }
};

TEST_F(Hounds, WaitsHeldUntilAHeroPassesBelowItsPointThenDropsAndCharges) {
    eng::GameObject* hound = Lurker();
    auto* rb = Get<eng::Rigidbody2D>(hound);
    eng::GameObject* hero = Hero({2, 0.4f, 0});
    Seconds(1);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_FLOAT_EQ(X(hound), 10);
    EXPECT_EQ(State(hound), "Lurk");

    hero->transform().setPosition({7, 0.4f, 0});  // below the point 3 to its left
    frames(1);
    EXPECT_TRUE(Get<Hound>(hound)->playerFound);
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_FLOAT_EQ(rb->gravityScale(), Hound::kDropGravity);
    EXPECT_EQ(Get<eng::AudioSource>(hound)->playCount(), 1);
    // playerFound follows the hero from frame to frame, while the release from kinematic is
    // lasting.
    hero->transform().setPosition({-15, 0.4f, 0});  // gone again: it stays dropped
    frames(1);
    EXPECT_FALSE(Get<Hound>(hound)->playerFound);
    EXPECT_FALSE(rb->isKinematic());

    // Resting on its ledge, it charges at once: off the edge, through the
    // air on its own momentum, and on along the ground.
    ASSERT_TRUE(RunUntil([&] { return Get<Hound>(hound)->grounded; }, 0.5f));
    frames(1);
    EXPECT_EQ(State(hound), "Run");
    float x = X(hound);
    // About 2 units in 0.2 s. The edge at x = 6 is 4 units from the start, so this stretch is
    // measured while still on the ledge.
    Seconds(0.2f);
    EXPECT_NEAR(x - X(hound), 2, 0.2f);
    ASSERT_TRUE(RunUntil([&] { return !Get<Hound>(hound)->grounded; }, 1));
    // grounded alone would also hold on the ledge, where its middle is near 3.29; a height below 1
    // means the ground underneath.
    ASSERT_TRUE(RunUntil([&] { return Get<Hound>(hound)->grounded && Y(hound) < 1; }, 2));
    x = X(hound);
    Seconds(0.5f);
    EXPECT_NEAR(x - X(hound), Hound::kChargeSpeed * 0.5f, 0.3f);
    EXPECT_EQ(Get<eng::AudioSource>(hound)->playCount(), 1);
}

TEST_F(Hounds, ABorderTakesItsColliderAndItsFirstChild) {
    eng::GameObject* hound = Lurker();
    eng::GameObject* border = Block("Ground", -2, -1, 2, 2);  // a post in its way, made a border
    border->setTag("Border");
    Hero({7, 0.4f, 0});
    ASSERT_TRUE(RunUntil([&] { return !Get<eng::BoxCollider2D>(hound)->enabled(); }, 3));
    // One more frame passes after the box goes off before the child is looked for.
    frames(1);
    EXPECT_EQ(hound->transform().childCount(), 0);
    EXPECT_EQ(scene().findAny("Shadow"), nullptr);
}

TEST_F(Hounds, ItStopsInItsDeath) {
    eng::GameObject* hound = Lurker();
    Hero({7, 0.4f, 0});
    // Defeated only once it is down on the ground, so that a fall can't be mistaken for movement
    // after death.
    ASSERT_TRUE(RunUntil([&] { return Get<Hound>(hound)->grounded && Y(hound) < 1; }, 3));
    Defeat(hound);
    frames(2);
    const Vec3 at = hound->transform().position();
    Seconds(1);
    EXPECT_EQ(Get<Hound>(hound)->speed, 0);
    EXPECT_NEAR(eng::distance(hound->transform().position(), at), 0, 1e-3f);
}

}  // namespace
