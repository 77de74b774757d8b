// The yards of the stage's new pieces, placed by scene files from their
// templates as levels place them: references resolve, children are found,
// and each piece goes about its business.
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "level/Barrel.h"
#include "level/Cannon.h"
#include "level/KeyDemo.h"
#include "level/SpikeBall.h"
#include "enemies/Piranha.h"
#include "enemies/Urchin.h"
#include "flow/Exit.h"
#include "tests/core/PlayFixture.h"

namespace {

class Yard : public test::PlayTest {
protected:
    void Load(const std::string& file) {
        engine.setScene(eng::SceneLoader::loadFile({std::string(LOPKIN_TEST_DATA) + "/" + file, eng::FileOrigin::Disk}));
    }
    eng::Vec3 At(const std::string& name) { return Named(name)->transform().position(); }
    void MoveHero(eng::Vec3 to) { Named("Lopkin")->transform().setPosition(to); }
};

TEST_F(Yard, TheTrapsWaitForTheHeroAndGoOffWhenHeComes) {
    Load("level/TrapYard.json");
    auto* ball = Get<SpikeBall>(Named("SpikeBall 2"));
    EXPECT_EQ(ball->downPos.get(), Named("Ball 2 Down"));
    EXPECT_TRUE(ball->spike2);
    EXPECT_TRUE(Get<Cannon>(Named("Cannon"))->cannonEffect);
    EXPECT_EQ(Get<Barrel>(Named("Barrel"))->feet->name(), "Feet");

    const float chandelier = At("Chandelier").y, crusher = At("Trap1").y, ball1 = At("SpikeBall").y;
    Seconds(1);
    EXPECT_FLOAT_EQ(At("Chandelier").y, chandelier) << "nobody below it";
    EXPECT_FLOAT_EQ(At("Trap1").y, crusher);
    EXPECT_LT(At("SpikeBall").y, ball1 - 1) << "the spiked balls go regardless";
    EXPECT_GE(Get<Barrel>(Named("Barrel"))->collisionCount, 1) << "the barrel landed on its ledge";

    // The hero under the crusher, then in the cannon's line of fire.
    MoveHero({At("Trap1").x, 0.41f, 0});
    Seconds(0.5f);
    EXPECT_LT(At("Trap1").y, crusher - 0.5f);
    MoveHero({At("Cannon").x - 3, 0.41f, 0});
    frames(1);
    EXPECT_EQ(CountNamed("MoneyBagLeft"), 1);
}

TEST_F(Yard, TheSeaEnemiesAreWiredAndOnTheirWay) {
    Load("enemies/SeaYard.json");
    EXPECT_EQ(Get<Urchin>(Named("Urchin"))->target.size(), 4u);
    EXPECT_EQ(Get<Piranha>(Named("Piranha"))->endPos.get(), Named("Piranha B"));
    const eng::Vec3 piranha = At("Piranha"), jelly = At("Jellyfish"), urchin = At("Urchin"), pirate = At("Pirate");
    Seconds(1);
    EXPECT_GT(At("Piranha").x, piranha.x + 0.9f);
    EXPECT_GT(At("Jellyfish").y, jelly.y + 1);
    EXPECT_LT(At("Urchin").x, urchin.x - 1);
    EXPECT_LT(At("Pirate").x, pirate.x - 1);
    EXPECT_FLOAT_EQ(At("Pirate").y, pirate.y) << "he keeps his height";
    EXPECT_EQ(Named("BubbleEnemy")->tag(), "WaterEnemy");
}

TEST_F(Yard, FiveKeysOpenTheDoorThroughTheKeyScene) {
    Load("level/KeyYard.json");
    eng::GameObject* ceremony = Named("Ceremony");
    eng::GameObject* door = Named("Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(Get<KeyDemo>(ceremony)->bossKey.get(), door);
    Seconds(0.5f);
    EXPECT_FALSE(ceremony->activeSelf());

    // Three keys lie here; the hero walks over them.
    Controller2D::keyNo = 2;
    for (const char* key : {"Key 1", "Key 2", "Key 3"}) {
        MoveHero(At(key));
        frames(2);
    }
    EXPECT_EQ(Controller2D::keyNo, 5);
    MoveHero({-3, 0.41f, 0});
    frames(1);
    ASSERT_TRUE(ceremony->activeSelf()) << "five keys show the door's key scene";
    EXPECT_FALSE(door->activeSelf());
    // Two seconds' wait, five keys half a second apart, the last one's second
    // on the ground, the big key's two and a half: about eight seconds.
    for (int i = 0; i < 10 * 60 && !door->activeSelf(); ++i) frames(1);
    ASSERT_TRUE(door->activeSelf()) << "the big key bursts into the way through";
    EXPECT_EQ(Get<KeyDemo>(ceremony)->keyCount, 5);
    // Through it: the locked door's exit, which leads to stage 5.
    MoveHero(At("Door") + eng::Vec3(0, 1, 0));
    frames(2);
    EXPECT_TRUE(Exit::levelCleared);
    EXPECT_TRUE(Exit::keyStage);
    Exit::levelCleared = Exit::bossStage = Exit::keyStage = false;
}

}  // namespace
