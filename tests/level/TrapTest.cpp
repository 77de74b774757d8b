// The traps: what sets them off, how they fall, swing or fire, and how they
// end; the thrown anvil and barrel; the balloon.
#include <cmath>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/Engine.h"
#include "level/Anvil.h"
#include "level/Barrel.h"
#include "level/Cannon.h"
#include "level/Chandelier.h"
#include "level/MoneyBag.h"
#include "level/SpikeBall.h"
#include "level/SpikeTrap.h"
#include "tests/core/PlayFixture.h"

namespace {

using test::PlayTest;

class Traps : public PlayTest {
protected:
    float Y(eng::GameObject* g) { return g->transform().position().y; }
    // The trap's body is held still: not pulled by gravity.
    static bool Held(eng::GameObject* g) {
        // Either setting alone keeps the body up, so a trap counts as released once it is neither
        // kinematic nor without gravity.
        auto* rb = Get<eng::Rigidbody2D>(g);
        return rb->isKinematic() || rb->gravityScale() == 0;
    }
};

// --- drop traps ---------------------------------------------------------------

struct DropCase {
    const char* prefab;
    // An offset, not a world position: the test adds the trap's height of 20, so {0, -9} puts the
    // hero at y = 11.
    eng::Vec2 hero;   // where the stand-in hero stands, from the trap
    float rotation;   // of the trap
    bool falls;
    const char* why;
};

class DropTraps : public Traps, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTraps, FallOnlyWhenTheirRayFindsTheHero) {
    const DropCase& c = GetParam();
    eng::GameObject* trap = Spawn(c.prefab, {0, 20});
    trap->transform().setRotation(c.rotation);
    Hero({c.hero.x, 20 + c.hero.y});
    // Long enough for the spike trap too: half a second of shaking leaves about 0.7 s of fall,
    // which at gravity scale 2 is 0.5 * 19.62 * 0.49, or some 4.8 units, well past the one unit
    // asked for below.
    Seconds(1.2f);
    if (c.falls) {
        EXPECT_FALSE(Held(trap)) << c.why;
        EXPECT_EQ(Get<eng::Rigidbody2D>(trap)->gravityScale(), 2) << c.why;
        EXPECT_LT(Y(trap), 19) << c.why;
    } else {
        EXPECT_TRUE(Held(trap)) << c.why;
        EXPECT_FLOAT_EQ(Y(trap), 20) << c.why;
    }
}

// Most rows pair a hero the ray reaches with one it doesn't. The misses below a ray lie 0.8 to 1
// unit past its length, because a ray meets a collider's edge before its centre. In the
// chandelier's 180 degree row the hero is still at x = -0.55: the ray's direction turns with the
// trap but its sideways start does not. Names carry the index because a prefab appears in several
// rows and test names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Table, DropTraps,
    ::testing::Values(
        DropCase{"Chandelier", {-0.55f, -2.5f}, 0, true, "the ray starts 0.55 left of the centre"},
        DropCase{"Chandelier", {0.55f, -2.5f}, 0, false, "right of the centre the ray misses"},
        DropCase{"Chandelier", {-0.55f, -3.8f}, 0, false, "below its 3-unit ray"},
        DropCase{"Chandelier", {-0.55f, 2.5f}, 180, true, "turned over, its own down points up"},
        DropCase{"SpikeTrap", {0, -9}, 0, true, "within its 10-unit ray"},
        DropCase{"SpikeTrap", {0, -10.8f}, 0, false, "below its 10-unit ray"},
        DropCase{"Trap1", {0, -19}, 0, true, "within its 20-unit ray"},
        DropCase{"Trap1", {0, -21}, 0, false, "below its 20-unit ray"},
        DropCase{"Trap1", {0, -5}, 90, true, "straight down in the world, however it is turned"},
        DropCase{"Trap1", {-5, 0}, 90, false, "not along its own turned down"}),
    [](const auto& info) { return std::string(info.param.prefab) + std::to_string(info.index); });

TEST_F(Traps, TheSpikeTrapOffsetMovesItsRayLeft) {
    SpikeTrap* trap = Place<SpikeTrap>("SpikeTrap", {0, 20}, [](SpikeTrap& t) { t.offSet = 1.5f; });
    // Straight below the trap and well within its 10 units, so nothing but the offset can keep the
    // trap from falling.
    Hero({0, 14});
    Seconds(1);
    EXPECT_TRUE(Held(trap->gameObject()));
    // The trap's x of 0 less the offset of 1.5. The second that follows covers the half-second
    // shake, during which the trap stays in place.
    Hero({-1.5f, 14});
    Seconds(1);
    EXPECT_FALSE(Held(trap->gameObject()));
}

TEST_F(Traps, AChandelierShattersOnTheGroundAndIsGone) {
    Block("Ground", -5, 5, 0);
    eng::GameObject* chandelier = Spawn("Chandelier", {0, 3.5f});
    eng::GameObject* hero = Hero({-0.55f, 1});
    frames(1);
    // Moved aside after the one frame in which the ray saw him, so that the chandelier comes down
    // on the ground and not on the hero.
    hero->transform().setPosition({-8, 1});  // passed by: it falls anyway
    double brokeAt = -1;
    // The Ref turns false when the object is destroyed. The raw pointer can't tell, so after the
    // break only the Ref is used to ask whether the chandelier still exists.
    eng::Ref<eng::GameObject> ref = chandelier;
    for (int i = 0; i < 120 && brokeAt < 0; ++i) {
        frames(1);
        if (State(chandelier) == "Break") brokeAt = Now();
    }
    ASSERT_GE(brokeAt, 0);
    EXPECT_NEAR(Y(chandelier), 0.27f + 0.225f, 0.15f);  // its wheel on the ground
    EXPECT_FALSE(Get<eng::BoxCollider2D>(chandelier)->enabled());
    EXPECT_EQ(Get<eng::Rigidbody2D>(chandelier)->constraints(), eng::Constraints::FreezeAll);
    EXPECT_TRUE(Get<eng::AudioSource>(chandelier)->isPlaying());
    // The two waits bracket the 0.3 s: still there at 0.2 s, gone at 0.35 s.
    Seconds(0.2f);
    EXPECT_TRUE(ref);
    Seconds(0.15f);
    EXPECT_FALSE(ref) << "gone 0.3 s after it broke";
}

TEST_F(Traps, ASpikeTrapShakesHalfASecondThenFallsAndNeverShakesAgain) {
    eng::GameObject* trap = Spawn("SpikeTrap", {0, 6});
    // The animator being enabled is what shows the shake: off before the hero is seen, on for the
    // half second, off again as the fall begins.
    auto* anim = Get<eng::Animator>(trap);
    EXPECT_FALSE(anim->enabled());
    Hero({0, 0});
    frames(1);
    EXPECT_TRUE(anim->enabled()) << "shaking";
    EXPECT_FALSE(Get<SpikeTrap>(trap)->canShake);
    // With the frame above this is about 0.47 s, just short of the half second; the 0.1 s further
    // down takes it to about 0.57 s, just past it.
    Seconds(0.45f);
    EXPECT_TRUE(anim->enabled());
    EXPECT_FLOAT_EQ(Y(trap), 6);
    Seconds(0.1f);
    EXPECT_FALSE(anim->enabled());
    EXPECT_EQ(Get<eng::Rigidbody2D>(trap)->gravityScale(), 2);
    Seconds(0.3f);
    EXPECT_LT(Y(trap), 6);
    // The hero is still below it: no second shake.
    EXPECT_FALSE(anim->enabled());
    EXPECT_FALSE(Get<SpikeTrap>(trap)->canShake);
}

// --- the spiked ball --------------------------------------------------------------

struct BallCase {
    bool spike2;
    float restAtEnds;  // seconds it stays at each end
};

class SpikeBalls : public Traps, public ::testing::WithParamInterface<BallCase> {};

TEST_P(SpikeBalls, GoUpAndDownBetweenTheirMarkers) {
    const BallCase& c = GetParam();
    eng::GameObject* top = Marker("Top", {0, 4});
    eng::GameObject* bottom = Marker("Bottom", {0, 0});
    SpikeBall* ball = Place<SpikeBall>("SpikeBall", {0, 4}, [&](SpikeBall& b) {
        b.upPos = top;
        b.downPos = bottom;
        b.spike2 = c.spike2;
    });
    eng::Transform& t = ball->transform();
    // Down first, 4 units at 2 a second.
    Seconds(1);
    EXPECT_NEAR(t.position().y, 2, 0.05f);
    // Over two rounds it never goes faster than 2 a second and stays at
    // each end as long as its rest.
    int atBottom = 0, atTop = 0, turns = 0;
    float last = t.position().y, lastStep = 0;
    // A round is 4 units down and 4 up at 2 a second, 4 s, plus a rest at each end. Two rounds
    // make 480 frames without rest and 2 * (240 + 240) = 960 with rests of 2 s.
    for (int i = 0; i < 2 * (4 * 60 + static_cast<int>(2 * c.restAtEnds * 60)); ++i) {
        frames(1);
        const float y = t.position().y, step = y - last;
        EXPECT_LE(std::fabs(step), 2 * test::kFrame + 1e-4f);
        // A moving ball covers about 0.033 units a frame, so this narrow margin counts the frames
        // spent on the marker itself, not those near it.
        if (std::fabs(y) < 1e-4f) ++atBottom;
        if (std::fabs(y - 4) < 1e-4f) ++atTop;
        if (step * lastStep < 0) ++turns;
        // Steps of zero are skipped so that a rest doesn't hide a turn: after moving down and then
        // standing still, the first step up is still compared with the last step down.
        if (step != 0) lastStep = step;
        last = y;
    }
    EXPECT_GE(turns, 3);
    const int rest = static_cast<int>(c.restAtEnds * 60);
    // Two visits, each its rest plus the frame of arrival: 2 * 120 + 2 = 242 frames with rests, 2
    // without.
    EXPECT_NEAR(atBottom, 2 * rest + 2, 3);
    EXPECT_NEAR(atTop, 2 * rest + 2, 3 + rest);  // the second rest at the top may not be over yet
}

INSTANTIATE_TEST_SUITE_P(Table, SpikeBalls, ::testing::Values(BallCase{false, 0}, BallCase{true, 2}),
                         [](const auto& info) { return info.param.spike2 ? "RestingAtTheEnds" : "WithoutRest"; });

// --- the cannon and its money bag ---------------------------------------------------

TEST_F(Traps, ACannonFiresOnceWithAShortFlash) {
    eng::GameObject* cannon = Spawn("Cannon", {0, 0});
    eng::GameObject* flash = Get<Cannon>(cannon)->cannonEffect.get();
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->activeSelf());
    eng::GameObject* hero = Hero({-3, 0});  // behind it
    Seconds(0.5f);
    EXPECT_EQ(CountNamed("MoneyBag"), 0);

    hero->transform().setPosition({4, 0});  // in its line of fire
    frames(1);
    EXPECT_EQ(CountNamed("MoneyBag"), 1);
    EXPECT_TRUE(flash->activeSelf());
    EXPECT_TRUE(Get<eng::AudioSource>(cannon)->isPlaying());
    // The flash must outlast about 0.27 s after the shot and be gone by about 0.37 s.
    Seconds(0.25f);
    EXPECT_TRUE(flash->activeSelf());
    Seconds(0.1f);
    EXPECT_FALSE(flash->activeSelf());

    // Out of the line and back in: no second shot.
    hero->transform().setPosition({-3, 0});
    Seconds(0.5f);
    hero->transform().setPosition({2, 0});
    Seconds(0.5f);
    // Some 1.4 s after the shot the first bag is still within its three seconds, so a second shot
    // would show here as a count of 2.
    EXPECT_EQ(CountNamed("MoneyBag"), 1);
    EXPECT_TRUE(Get<Cannon>(cannon)->isCrated);
}

TEST_F(Traps, ACannonFacingLeftLooksLeft) {
    Spawn("CannonLeft", {0, 0});
    eng::GameObject* hero = Hero({3, 0});
    Seconds(0.3f);
    EXPECT_EQ(CountNamed("MoneyBagLeft"), 0);
    hero->transform().setPosition({-3, 0});
    frames(1);
    EXPECT_EQ(CountNamed("MoneyBagLeft"), 1);
}

struct BagCase {
    const char* cannon;
    const char* bag;
    float vx;
};

class MoneyBags : public Traps, public ::testing::WithParamInterface<BagCase> {};

TEST_P(MoneyBags, FlyTheWayTheirTemplateSaysForThreeSeconds) {
    const BagCase& c = GetParam();
    // The bag's template is set by name here, which lets the table pair a cannon with the other
    // side's bag.
    Place<Cannon>(c.cannon, {0, 0}, [&](Cannon& cannon) { cannon.bag = {c.bag}; });
    // The name is a plain char pointer; without the std::string the comparison would be of
    // addresses, not text.
    eng::GameObject* hero = Hero({c.cannon == std::string("Cannon") ? 3.0f : -3.0f, 0});
    frames(1);
    eng::Ref<eng::GameObject> bag = Named(c.bag);
    ASSERT_TRUE(bag);
    hero->transform().setPosition({0, -30});  // out of the bag's way
    Seconds(1);
    EXPECT_NEAR(Get<eng::Rigidbody2D>(bag.get())->velocity().x, c.vx, 1e-4f);
    EXPECT_NEAR(bag->transform().position().x, c.vx, 0.1f);
    EXPECT_NEAR(bag->transform().position().y, 0, 1e-3f);
    // About 2.9 s in all, then 3.1 s after the next wait, on either side of the three seconds.
    Seconds(1.9f);
    EXPECT_TRUE(bag);
    Seconds(0.2f);
    EXPECT_FALSE(bag) << "gone three seconds after its first frame";
}

INSTANTIATE_TEST_SUITE_P(Table, MoneyBags,
                         ::testing::Values(BagCase{"Cannon", "MoneyBag", 3}, BagCase{"CannonLeft", "MoneyBagLeft", -3},
                                           // The bag's own flag decides, not the cannon.
                                           BagCase{"CannonLeft", "MoneyBag", 3}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// --- thrown things --------------------------------------------------------------------

struct AnvilCase {
    const char* prefab;
    eng::Vec2 force;
};

class Anvils : public Traps, public ::testing::WithParamInterface<AnvilCase> {};

TEST_P(Anvils, ArePushedOnceAsTheirFlagsSayAndGoAfterThreeSeconds) {
    const AnvilCase& c = GetParam();
    eng::Ref<eng::GameObject> anvil = Spawn(c.prefab, {0, 50});
    // Ties the flags stored in the template to the force expected in the table, before the flight
    // is measured.
    EXPECT_EQ(Anvil::ThrowFor(Get<Anvil>(anvil.get())->left, Get<Anvil>(anvil.get())->anvil2), c.force);
    auto* rb = Get<eng::Rigidbody2D>(anvil.get());
    frames(2);  // one physics step
    const float dt = eng::Time::kFixedDeltaTime;
    EXPECT_NEAR(rb->velocity().x, c.force.x * dt, 1e-3f);
    // One step of the force at unit mass, less one step of gravity: an upward 200 leaves 190.19 *
    // dt.
    EXPECT_NEAR(rb->velocity().y, (c.force.y - 9.81f) * dt, 1e-3f);
    Seconds(0.5f);
    // Gravity changes only y, so x must still hold the speed from one step's push; a second push
    // would double it.
    EXPECT_NEAR(rb->velocity().x, c.force.x * dt, 1e-3f) << "pushed once only";
    Seconds(2.4f);
    EXPECT_TRUE(anvil);
    Seconds(0.2f);
    EXPECT_FALSE(anvil);
}

// The lift is the same in each row; Anvil2 doubles the sideways force and the Right templates turn
// its sign.
INSTANTIATE_TEST_SUITE_P(Table, Anvils,
                         ::testing::Values(AnvilCase{"Anvil", {-100, 200}}, AnvilCase{"AnvilRight", {100, 200}},
                                           AnvilCase{"Anvil2", {-200, 200}}, AnvilCase{"Anvil2Right", {200, 200}}),
                         [](const auto& info) { return std::string(info.param.prefab); });

struct BarrelCase {
    const char* prefab;
    // Positions are multiplied by it, so the same checks serve both directions: forward is always
    // positive.
    float side;  // sign of each kick
};

class Barrels : public Traps, public ::testing::WithParamInterface<BarrelCase> {
protected:
    // The name is the same for each ledge; only the layer differs.
    eng::GameObject* Ledge(float left, float right, float top, const std::string& layer) {
        eng::GameObject* g = Block("Platform", left, right, top, 0.3f);
        g->setLayer(eng::layers::fromName(layer));
        return g;
    }
};

// The four stair ledges are 1.4 wide and lie edge to edge, with tops at 6, 4.8, 3.6 and 2.4,
// leading the way the barrel is kicked.
TEST_P(Barrels, AreKickedOnByEveryLedgeAndLoseTheirFeetOnTheThird) {
    const BarrelCase& c = GetParam();
    // A stair of ledges it rests on with its feet, and a long floor below
    // that it rests on by itself.
    for (int i = 0; i < 4; ++i) Ledge(c.side * (1.4f * i) - 0.7f, c.side * (1.4f * i) + 0.7f, 6 - 1.2f * i, "Ground");
    Ledge(-40, 40, 0, "Platform");
    eng::Ref<eng::GameObject> barrel = Spawn(c.prefab, {0, 7});
    Barrel* b = Get<Barrel>(barrel.get());
    // Taken while the feet exist, so that their destruction can be seen later.
    eng::Ref<eng::GameObject> feet = b->feet;
    ASSERT_TRUE(feet);

    int hits = 0;
    float lastX = 0;
    // Stops at the fifth hit, or after 600 frames if the barrel gets stuck.
    for (int i = 0; i < 600 && b->collisionCount < 5; ++i) {
        frames(1);
        if (b->collisionCount != hits) {
            hits = b->collisionCount;
            frames(2);  // the kick acts over the next physics step
            EXPECT_GT(b->rb->velocity().y, 1.5f) << "hit " << hits;
            // Measured from the place of the previous hit, with 0.05 allowed for a bounce that
            // hardly moves it sideways.
            EXPECT_GT(c.side * (barrel->transform().position().x - lastX), -0.05f) << "hit " << hits;
            lastX = barrel->transform().position().x;
            // The third hit itself takes the feet, so they are expected to be gone from that count
            // on.
            if (hits < 3) EXPECT_TRUE(feet) << "hit " << hits;
            else EXPECT_FALSE(feet) << "hit " << hits;
        }
    }
    EXPECT_GE(b->collisionCount, 5) << "after its feet went it still bounces along the floor";
    EXPECT_GT(c.side * barrel->transform().position().x, 3);
}

INSTANTIATE_TEST_SUITE_P(Table, Barrels,
                         ::testing::Values(BarrelCase{"Barrel", 1}, BarrelCase{"BarrelRollingLeft", -1}),
                         [](const auto& info) { return std::string(info.param.prefab); });

}  // namespace
