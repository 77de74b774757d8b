// The keys of stage 1 as 1-3 holds them: a key taken and then a death
// before the level's key exit is lost, and the key lies there again.
#include <gtest/gtest.h>

#include "engine/app/Headless.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/loader/SceneLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/Exit.h"
#include "flow/SaveData.h"
#include "heroes/Heroes.h"
#include "heroes/Lopkin.h"
#include "tests/flow/FlowFixture.h"

namespace {

class KeyPlan : public ::testing::Test {
protected:
    KeyPlan() {
        eng::input().clear();
        eng::clock() = eng::Clock{};
        engine.setSceneFactory(eng::makeSceneFactory());
        engine.loadSceneNow("1-3");
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) engine.frame(1.0f / 60);
    }
    eng::GameObject* Key() {
        for (auto& g : engine.scene().objects())
            if (g->name() == "Key" && !g->destroyed()) return g.get();
        return nullptr;
    }
    test::HeadlessGame game_;
    eng::Engine engine;
};

TEST_F(KeyPlan, AKeyTakenAndThenADeathBeforeTheKeyExitIsLost) {
    Seconds(2.5f);  // the level's opening
    ASSERT_NE(Key(), nullptr) << "1-3 hides a key";
    eng::GameObject* hero = engine.scene().find("Lopkin");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(Controller2D::keyNo, 0);

    // The rabbit finds it (put on it here)...
    hero->transform().setPosition(Key()->transform().position());
    Seconds(0.2f);
    EXPECT_EQ(Controller2D::keyNo, 1);
    EXPECT_FALSE(Key()->getComponent<eng::SpriteRenderer>()->enabled());

    // ...and dies before he reaches the exit that stores it.
    Lopkin::state.isDead = true;
    Seconds(5);
    ASSERT_EQ(engine.scene().name(), "1-3") << "the level starts again";
    ASSERT_NE(engine.scene().find("Lopkin"), nullptr);
    EXPECT_FALSE(heroes::anyHeroDead());
    EXPECT_EQ(Controller2D::keyNo, 0) << "the stored count, without the key";
    ASSERT_NE(Key(), nullptr);
    EXPECT_TRUE(Key()->getComponent<eng::SpriteRenderer>()->enabled()) << "the key lies there again";
    std::optional<GameData> record = SaveData::LoadGame();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->keyNo, 0);
}

}  // namespace
