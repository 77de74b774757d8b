// The coin chest of the final fight: one coin at a time while the fight
// runs, across every chest; a coin untouchable at first, taken by a landing,
// releasing the chest once; every coin gone when the villain is beaten.
#include "tests/bosses/FinalFightFixture.h"

namespace {

class Chest : public test::FinalFightTest {
protected:
    Chest() {
        Vantor::life = Vantor::kLives;
        Ground(-12, 12);
    }
    CoinSpawn* AChest(float x = 0) { return Place<CoinSpawn>("CoinChest", {x, 0.54f}); }
    std::vector<Coin*> Coins() {
        std::vector<Coin*> out;
        for (auto& g : scene().objects())
            if (!g->destroyed())
                if (auto* c = g->getComponent<Coin>()) out.push_back(c);
        return out;
    }
    void Begin() {
        Vantor::canStart = true;
        begun = Elapsed();
    }
    void RunFromBegin(double s) { RunTo(begun + s); }
    double begun = 0;
};

TEST_F(Chest, OpensThrowsOneCoinAndShutsWhileTheFightRuns) {
    CoinSpawn* chest = AChest();
    RunTo(5);
    EXPECT_TRUE(Coins().empty());  // nothing before the fight begins
    EXPECT_FALSE(CoinSpawn::isCrated);
    Begin();
    struct Moment {
        double at;
        const char* state;
        size_t coins;
    };
    for (const Moment& m : {Moment{1.4, "Idle", 0}, Moment{1.6, "Open", 0}, Moment{2.2, "Open", 0},
                            Moment{2.3, "Open", 1}, Moment{3.2, "Open", 1}, Moment{3.3, "Close", 1},
                            Moment{4.3, "Idle", 1}, Moment{12, "Idle", 1}}) {
        RunFromBegin(m.at);
        SCOPED_TRACE(m.at);
        EXPECT_EQ(AnimState(chest), m.state);
        EXPECT_EQ(Coins().size(), m.coins);  // no second coin while the first is out
        EXPECT_TRUE(CoinSpawn::isCrated);
    }
}

TEST_F(Chest, ACoinFliesOutUntouchableThenLiesOnTheFloor) {
    CoinSpawn* chest = AChest();
    Begin();
    ASSERT_TRUE(StepUntil([&] { return !Coins().empty(); }, 3));
    Coin* coin = Coins().front();
    const eng::Vec3 from = chest->transform().position();
    EXPECT_NEAR(coin->transform().position().x, from.x, 0.05);
    const eng::Vec2 v = coin->rb->velocity();
    EXPECT_NEAR(std::fabs(v.x), Coin::kThrowSpeed, 0.05);
    EXPECT_EQ(v.x > 0, coin->right);
    EXPECT_GT(v.y, 0);
    RunFromBegin(2.25 + 1.4);
    EXPECT_FALSE(ColliderOn(coin));
    RunFromBegin(2.25 + 1.6);
    EXPECT_TRUE(ColliderOn(coin));
    RunFromBegin(8);
    // It has come down beside the chest, on the floor, and spins there.
    EXPECT_NEAR(coin->transform().position().y, 0.22f, 0.05);
    EXPECT_GT(std::fabs(coin->transform().position().x - from.x), 0.5);
    EXPECT_EQ(AnimState(coin), "Spin");
}

TEST_F(Chest, ALandingTakesTheCoinAndTheNextOneComes) {
    CoinSpawn* chest = AChest();
    Lopkin* hero = Rabbit({-10, 0});
    Begin();
    RunFromBegin(6);
    ASSERT_EQ(Coins().size(), 1u);
    eng::Ref<Coin> coin = Coins().front();
    const eng::Vec3 at = coin->transform().position();
    PlaceFeet(hero->gameObject(), {at.x, 0.9f});
    ASSERT_TRUE(StepUntil([&] { return AnimState(coin.get()) == "CoinDeath"; }, 1));
    Steps(2);
    EXPECT_GT(Lopkin::state.velocity.y, 0);  // the hero bounced off it
    EXPECT_EQ(Controller2D::score, 0);       // and it counted for nothing
    EXPECT_FALSE(Lopkin::state.isDead);
    EXPECT_TRUE(chest->sequenceRunning("Coin"));  // released, the chest has begun again
    EXPECT_TRUE(coin->restart);
    EXPECT_FALSE(ColliderOn(coin.get()));
    EXPECT_EQ(eng::audio::timesStarted("coin"), 1);
    Park(hero);
    // It stays where it was taken, out of sight, while the chest goes again.
    const eng::Vec3 taken = coin->transform().position();
    RunFromBegin(12);
    ASSERT_TRUE(coin);
    EXPECT_TRUE(coin->transform().position().exactlyEquals(taken));
    EXPECT_EQ(coin->gameObject()->getComponent<eng::SpriteRenderer>()->sprite.name, "Transparent");
    EXPECT_EQ(Coins().size(), 2u);
    EXPECT_TRUE(CoinSpawn::isCrated);
    EXPECT_EQ(eng::audio::timesStarted("coin"), 1);
}

TEST_F(Chest, ACoinTakenOverSeveralFramesReleasesTheChestOnce) {
    eng::GameObject* g = eng::instantiate(eng::Prefab{"CoinLeft"}, {0, 1});
    ASSERT_NE(g, nullptr);
    CoinSpawn::isCrated = true;
    g->getComponent<eng::Animator>()->setTrigger("pop");
    Steps(20);
    EXPECT_EQ(eng::audio::timesStarted("coin"), 1);
    EXPECT_FALSE(CoinSpawn::isCrated);
    CoinSpawn::isCrated = true;  // as though the next cycle had begun
    Steps(20);
    EXPECT_TRUE(CoinSpawn::isCrated);
}

TEST_F(Chest, TwoChestsRunOneCycleAtATime) {
    AChest(-3);
    AChest(3);
    Begin();
    RunFromBegin(10);
    EXPECT_EQ(Coins().size(), 1u);
}

TEST_F(Chest, EveryCoinAndTheChestGoWhenHeIsBeaten) {
    CoinSpawn* chest = AChest();
    eng::Ref<eng::GameObject> chestObject = chest->gameObject();
    Begin();
    RunFromBegin(6);
    Coins().front()->gameObject()->getComponent<eng::Animator>()->setTrigger("pop");
    // The next coin is due 2.25 s after the first was taken.
    RunFromBegin(7);
    ASSERT_EQ(Coins().size(), 1u);
    Vantor::life = 0;
    Step();
    EXPECT_TRUE(Coins().empty());
    EXPECT_FALSE(chestObject);
    RunFromBegin(20);
    EXPECT_TRUE(Coins().empty());
    EXPECT_TRUE(CoinSpawn::isCrated);  // its cycle never came to an end
}

}  // namespace
