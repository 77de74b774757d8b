// The hero spawner: which hero the save record puts in play, facing, the
// switch, following the hero, the counters and the level's water start.
#include "engine/ui/Joystick.h"
#include "tests/heroes/SpawnerFixture.h"

namespace {

using Spawning = test::SpawnerTest;
using test::MakeRecord;

// Facing is the sign of the local scale's x; y and z stay 1. Tests compare whole scales, so a
// spawn that stretched the hero would fail too.
constexpr eng::Vec3 kRight{1, 1, 1};
constexpr eng::Vec3 kLeft{-1, 1, 1};

// Compares with a tolerance, because followed positions are float sums such as 3 + 0.136.
bool Same(eng::Vec3 a, eng::Vec3 b) { return eng::approxEqual(a, b); }

// The table shows the rule: transformNo 0 gives the rabbit even when companionNo is 3, transformNo
// 1 takes the companion numbered 1 to 3, and the remaining pairs, such as (1, 4) or (2, 1), give
// no hero.
TEST_F(Spawning, TheSaveRecordChoosesTheHero) {
    struct Case {
        int transformNo, companionNo;
        const char* kind;  // "" for no hero
        const char* name;
    };
    const Case cases[] = {
        {0, 0, "rabbit", "Lopkin"}, {0, 3, "rabbit", "Lopkin"}, {1, 1, "duck", "Quadle"},
        {1, 2, "devil", "Whirlan"}, {1, 3, "cat", "Mewsel"},    {1, 0, "", ""},
        {1, 4, "", ""},             {2, 1, "", ""},             {-1, 1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("transformNo " + std::to_string(c.transformNo) + ", companionNo " + std::to_string(c.companionNo));
        // A fresh scene per case, so the hero count at the end of the loop can't include a hero
        // left by the case before.
        NewScene();
        WriteSave(MakeRecord(c.transformNo, c.companionNo));
        PlayerManager* pm = Spawner({2, 3, 0});
        // The spawner is turned before the frame that makes the hero, so rotation 0 below proves
        // that the hero takes the spawner's position but not its rotation.
        pm->transform().setRotation(30);
        frames(1);
        eng::GameObject* hero = Player();
        EXPECT_EQ(KindOf(hero), c.kind);
        // Rows with an empty kind end here, since there is no hero whose name or transform could
        // be read.
        if (!*c.kind) continue;
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->name(), c.name);
        EXPECT_EQ(hero->transform().rotation(), 0);
        EXPECT_TRUE(Same(hero->transform().localScale(), kRight));
        EXPECT_EQ(hero->transform().position().x, 2);
        EXPECT_EQ(scene().findAllWithTag("Player").size(), 1u);
    }
}

// The counters must stay as they are even when a hero is present, so the test checks both halves:
// nothing is spawned, and a hero placed by hand does not trigger a load.
TEST_F(Spawning, WithoutASaveFileNoHeroAndNoCounters) {
    PlayerManager* pm = Spawner({}, false, /*withHolder=*/false);
    Controller2D::score = 7;
    frames(1);
    EXPECT_EQ(Player(), nullptr);
    // Counters load on the first frame a hero exists, so without this hero the score would stay at
    // 7 whether or not a save file was there.
    PlacedHero("Lopkin");
    frames(2);
    EXPECT_EQ(Controller2D::score, 7);
    EXPECT_FALSE(pm->getData);
}

// Covers both an empty template name and a name that nothing is registered under; either way the
// frame must pass without a crash and without a Player.
TEST_F(Spawning, ATemplateThatCannotBeBuiltLeavesNoHero) {
    for (const char* name : {"", "No such template"}) {
        SCOPED_TRACE(name);
        NewScene();
        WriteSave(MakeRecord(1, 1));
        PlayerManager* pm = Spawner();
        // Record (1, 1) picks the quadle slot, so replacing this one template is enough. It has to
        // happen before the first frame, which does the spawning.
        pm->quadle = {name};
        frames(1);
        EXPECT_EQ(Player(), nullptr);
    }
}

// Makes the save record name another hero and asks for the switch, as a
// collected ball does.
void RequestSwitch(SaveManager& holder, int companionNo) {
    // Set before TransformPlayer, so that call already works with the new companion number.
    holder.companionNo = companionNo;
    holder.TransformPlayer();
    // The spawner acts on this flag in its next frame and clears it, so a test has to run one
    // frame after the request to see the new hero.
    TransformBall::canTransform = true;
}

// The reverse setting decides the facing of the first hero only. From then on the outgoing hero's
// scale is handed to the incoming one, and the spawner's dir holds the same value.
TEST_F(Spawning, ReverseFacesLeftAndASwitchKeepsTheOldFacing) {
    struct Case {
        bool reverse;
        eng::Vec3 turnedTo;  // the rabbit's facing just before the switch
    };
    // All four pairs are needed. With {true, kRight} the rabbit starts facing left and turns
    // right, so a spawner that applied reverse again would make the duck face left and fail.
    const Case cases[] = {{true, kLeft}, {true, kRight}, {false, kLeft}, {false, kRight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("reverse ") + (c.reverse ? "on" : "off") + ", turned " +
                     (c.turnedTo.x < 0 ? "left" : "right"));
        NewScene();
        WriteSave(MakeRecord(0, 1));
        PlayerManager* pm = Spawner({}, c.reverse);
        frames(1);
        eng::GameObject* rabbit = Player();
        ASSERT_NE(rabbit, nullptr);
        EXPECT_TRUE(Same(rabbit->transform().localScale(), c.reverse ? kLeft : kRight));

        // Done after the first frame, because that frame sets the rabbit's facing from reverse.
        rabbit->transform().setLocalScale(c.turnedTo);
        RequestSwitch(*pm->gameObject()->getComponent<SaveManager>(), 1);
        frames(1);
        eng::GameObject* duck = Player();
        ASSERT_NE(duck, nullptr);
        EXPECT_EQ(duck->name(), "Quadle");
        EXPECT_TRUE(Same(duck->transform().localScale(), c.turnedTo));
        EXPECT_TRUE(Same(pm->dir, c.turnedTo));
    }
}

TEST_F(Spawning, TheNewHeroAppearsWhereTheSpawnerFollowedTheOldOne) {
    WriteSave(MakeRecord(0, 1));
    PlayerManager* pm = Spawner({0, 0, 0});
    auto* holder = pm->gameObject()->getComponent<SaveManager>();
    frames(1);
    // Held through a Ref, which turns false when the object is destroyed; a raw pointer would
    // dangle after the switch and could not be tested.
    eng::Ref<eng::GameObject> rabbit = Player();
    // Just one frame runs between this move and the duck's arrival, so the spawner has to pick up
    // the position in the same frame in which it switches. Had it switched first, the duck would
    // stand at the origin.
    rabbit->transform().setPosition({5, 1, 0});

    RequestSwitch(*holder, 1);
    frames(1);
    EXPECT_FALSE(rabbit);  // gone by the end of the switching frame
    EXPECT_FALSE(TransformBall::canTransform);
    eng::GameObject* duck = Player();
    ASSERT_NE(duck, nullptr);
    EXPECT_TRUE(Same(duck->transform().position(), {5, 1, 0}));

    // The spawner rides above the duck, so the rabbit comes back that high.
    frames(1);
    // The frame before this request lets the spawner follow the duck, which lifts it by the duck's
    // offset.
    RequestSwitch(*holder, 1);
    frames(1);
    eng::GameObject* back = Player();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->name(), "Lopkin");
    // The duck stood at y 1 and its offset is 0.136, so the spawner and then the rabbit are at
    // 1.136. Repeated switches without landing would therefore climb.
    EXPECT_TRUE(Same(back->transform().position(), {5, 1.136f, 0}));
    // TransformPlayer toggles the number: 0 became 1 for the duck and is 0 again now. The
    // companion number is still 1, but with transformNo 0 it has no say.
    EXPECT_EQ(holder->transformNo, 0);
}

// The toggle turns record (0, 0) into (1, 0), which names no hero. The old hero still goes and the
// request is still used up, so the level is left without a Player.
TEST_F(Spawning, ASwitchToNoHeroRemovesTheHero) {
    WriteSave(MakeRecord(0, 0));  // no companion chosen yet
    PlayerManager* pm = Spawner();
    frames(1);
    ASSERT_NE(Player(), nullptr);
    RequestSwitch(*pm->gameObject()->getComponent<SaveManager>(), 0);
    frames(1);
    EXPECT_EQ(Player(), nullptr);
    EXPECT_FALSE(TransformBall::canTransform);
    // Read back from the save, so the toggle is stored even though no new hero came of it.
    EXPECT_EQ(SavedRecord().transformNo, 1);
}

// The offsets are added to the hero's y: 0.121 for Whirlan, 0.136 for Quadle and 0.147 for Mewsel.
// An object with a name the spawner doesn't know is not followed.
TEST_F(Spawning, FollowsEachHeroWithItsOffset) {
    struct Case {
        const char* name;
        eng::Vec3 expected;
    };
    // The z of 0.5 tells two behaviours apart: the rabbit's position is copied whole, while for
    // the other three the spawner's z becomes 0.
    const eng::Vec3 at{2, 3, 0.5f};
    // Far from the hero, so a spawner that never moved can't match the followed positions.
    const eng::Vec3 start{-4, -4, 0};
    const Case cases[] = {{"Lopkin", at},
                          {"Whirlan", {2, 3.121f, 0}},
                          {"Quadle", {2, 3.136f, 0}},
                          {"Mewsel", {2, 3.147f, 0}},
                          {"Stranger", start}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewScene();
        PlayerManager* pm = Spawner(start, false, /*withHolder=*/false);
        PlacedHero(c.name, at);
        frames(1);
        EXPECT_TRUE(Same(pm->transform().position(), c.expected));
    }
}

TEST_F(Spawning, CountersLoadOnceOnTheFirstFrameAHeroExists) {
    // key stage level companion transform carrots lives score
    WriteSave({4, 2, 3, 1, 2, 17, 2, 1234});  // names no hero
    PlayerManager* pm = Spawner();
    Controller2D::score = 99;
    // The record has transformNo 2, which gives no hero, so three frames pass without a load and
    // getData stays false.
    frames(3);
    EXPECT_EQ(Controller2D::score, 99);
    EXPECT_FALSE(pm->getData);

    // Values that differ from the record, so each check below proves that its counter was loaded.
    Controller2D::keyNo = Controller2D::carrotCount = Controller2D::lifeCount = 50;
    PlacedHero("Lopkin");
    frames(1);
    EXPECT_EQ(Controller2D::keyNo, 4);
    EXPECT_EQ(Controller2D::carrotCount, 17);
    EXPECT_EQ(Controller2D::lifeCount, 2);
    EXPECT_EQ(Controller2D::score, 1234);
    EXPECT_TRUE(pm->getData);

    // getData is now true and blocks a second load; otherwise the next frame would put the score
    // back to 1234 and wipe out what the player earned since.
    Controller2D::score = 5;
    frames(2);
    EXPECT_EQ(Controller2D::score, 5);
}

// Here the hero comes from the record itself (transformNo 0, the rabbit), and the spawn and the
// counter load must both fit in the same frame.
TEST_F(Spawning, ASpawnedHeroBringsTheCountersOnTheFirstFrame) {
    WriteSave({1, 1, 1, 0, 0, 8, 3, 300});
    Spawner();
    // Set after the spawner is built, so the 8 read below can't come from a load during setup: the
    // first frame must overwrite 29.
    Controller2D::carrotCount = 29;  // a change before the level's first frame
    frames(1);
    EXPECT_EQ(Controller2D::carrotCount, 8);
    EXPECT_EQ(Controller2D::score, 300);
}

TEST_F(Spawning, HandsTheLevelsJoystickToTheHeroesEveryFrame) {
    eng::GameObject* stick = scene().createObject("Stick");
    auto* joystick = stick->addComponent<eng::Joystick>();
    scene().activate(stick);
    PlayerManager* pm = Spawner({}, false, /*withHolder=*/false);
    // The class-wide pointer is still empty here; it is filled by the spawner's frame and not by
    // its activation.
    EXPECT_FALSE(PlayerManager::joystick);
    pm->joystickControl = joystick;
    frames(1);
    EXPECT_EQ(PlayerManager::joystick.get(), joystick);
    // Clearing the field must clear the shared pointer one frame later, which shows that the value
    // is handed over again each frame and not just once.
    pm->joystickControl = nullptr;
    frames(1);
    EXPECT_FALSE(PlayerManager::joystick);
}

// A water start sets inWater for the class of the hero in play and clears it for the others. A dry
// start leaves the flags alone.
TEST_F(Spawning, AWaterStartMarksOnlyTheClassOfTheHeroAlreadyThere) {
    for (bool waterStart : {true, false}) {
        SCOPED_TRACE(waterStart ? "water start" : "dry start");
        NewScene();
        // Starts with the rabbit's flag set and the rest clear. With a water start Lopkin's must
        // fall and Quadle's rise; with a dry start Lopkin's must still be set afterwards.
        for (auto& h : heroes::heroStates()) h.state->inWater = h.state == &Lopkin::state;
        PlacedHero("Quadle");
        // Built by hand so that the hero is in the scene and waterStart is set before the spawner
        // is activated.
        eng::GameObject* g = scene().createObject("PlayerManager");
        auto* pm = g->addComponent<PlayerManager>();
        pm->waterStart = waterStart;
        scene().activate(g);
        frames(1);
        EXPECT_EQ(Quadle::state.inWater, waterStart);
        EXPECT_EQ(Lopkin::state.inWater, !waterStart);
        EXPECT_FALSE(Whirlan::state.inWater);
        EXPECT_FALSE(Mewsel::state.inWater);
    }
}

// The level's own templates: each companion made from its save record, and
// a switch from the rabbit that keeps the way he faced.
TEST_F(Spawning, TheRealTemplatesMakeEachCompanionAndASwitchKeepsTheFacing) {
    struct Case {
        int companionNo;
        const char* name;
    };
    const Case cases[] = {{1, "Quadle"}, {2, "Whirlan"}, {3, "Mewsel"}};
    // Swaps in the level's templates. It must run before the first frame, since that frame builds
    // the hero from these slots.
    auto useRealTemplates = [](PlayerManager* pm) {
        pm->lopkin = {"Lopkin"};
        pm->quadle = {"Quadle"};
        pm->whirlan = {"Whirlan"};
        pm->mewsel = {"Mewsel"};
    };
    // Finds the behaviour by its type name, because the class differs from row to row and
    // getComponent needs it at compile time.
    auto hasBehaviour = [](eng::GameObject* g, const std::string& type) {
        for (auto& c : g->components())
            if (c->typeName() == type) return true;
        return false;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewScene();
        WriteSave(MakeRecord(1, c.companionNo));
        PlayerManager* pm = Spawner({1, 2, 0}, /*reverse=*/true);
        useRealTemplates(pm);
        frames(2);
        eng::GameObject* companion = Player();
        ASSERT_NE(companion, nullptr);
        EXPECT_EQ(companion->name(), c.name);
        EXPECT_TRUE(hasBehaviour(companion, c.name));
        EXPECT_TRUE(Same(companion->transform().localScale(), kLeft));
        // Of the three companions, only number 3 carries the controller's mewsel flag.
        EXPECT_EQ(companion->getComponent<Controller2D>()->mewsel, c.companionNo == 3);

        // Back to the rabbit and on to the companion again, facing right.
        auto* holder = pm->gameObject()->getComponent<SaveManager>();
        // The companion number stays the same; the toggle from 1 to 0 is what brings the rabbit.
        RequestSwitch(*holder, c.companionNo);
        frames(1);
        eng::GameObject* rabbit = Player();
        ASSERT_NE(rabbit, nullptr);
        EXPECT_EQ(rabbit->name(), "Lopkin");
        EXPECT_TRUE(Same(rabbit->transform().localScale(), kLeft));
        // The level starts reversed, so a companion that faces right afterwards can only have got
        // that from the rabbit.
        rabbit->transform().setLocalScale(kRight);
        RequestSwitch(*holder, c.companionNo);
        frames(1);
        companion = Player();
        ASSERT_NE(companion, nullptr);
        EXPECT_EQ(companion->name(), c.name);
        EXPECT_TRUE(Same(companion->transform().localScale(), kRight));
        EXPECT_EQ(scene().findAllWithTag("Player").size(), 1u);
        EXPECT_EQ(SavedRecord().transformNo, 1);
    }
    // Each companion's reserve starts full.
    EXPECT_EQ(Quadle::flyDuration, 3);
    EXPECT_TRUE(Quadle::canFly);
    EXPECT_EQ(Whirlan::spinDuration, 3);
}

}  // namespace
