// The skater in his park as 3-4 builds him from his template: riding alone,
// he throws an anvil over each coping, each the way it should fly, and
// they come down on the decks beside the half-pipe, not on its floor.
#include <gtest/gtest.h>

#include "bosses/Skater.h"
#include "engine/loader/SceneLoader.h"
#include "flow/SaveData.h"
#include "tests/flow/FlowFixture.h"

namespace {

TEST(SkaterPark, HeThrowsAnAnvilOverEachCopingOntoTheDecks) {
    test::HeadlessGame game;
    // A record that names no hero: the skater has the park to himself.
    SaveManager record;
    record.stageNo = 3;
    record.levelNo = 4;
    record.transformNo = 1;
    record.lifeCount = 3;
    ASSERT_TRUE(SaveData::SaveGame(record));

    eng::Engine engine;
    engine.setSceneFactory(eng::makeSceneFactory());
    engine.loadSceneNow("3-4");
    eng::GameObject* g = engine.scene().find("Skater");
    ASSERT_NE(g, nullptr);
    const float floorY = g->getComponent<Skater>()->pos[0]->transform().position().y;
    const float middleX = (g->getComponent<Skater>()->pos[0]->transform().position().x +
                           g->getComponent<Skater>()->pos[5]->transform().position().x) / 2;

    bool right = false, left = false;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        engine.frame(1.0f / 60);
        for (auto& o : engine.scene().objects()) {
            if (o->destroyed()) continue;
            const eng::Vec3 p = o->transform().position();
            if (o->name() == "AnvilRight") {
                right = true;
                EXPECT_GT(p.x, middleX) << "the right coping's anvil over the left half";
            } else if (o->name() == "Anvil") {
                left = true;
                EXPECT_LT(p.x, middleX) << "the left coping's anvil over the right half";
            } else {
                continue;
            }
            EXPECT_GT(p.y, floorY) << "an anvil down on the half-pipe's floor";
        }
    }
    EXPECT_TRUE(right) << "no anvil over the right coping";
    EXPECT_TRUE(left) << "no anvil over the left coping";
}

}  // namespace
