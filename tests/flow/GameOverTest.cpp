// The game-over scene: the sign hangs, drops and bounces once, which brings
// in the offer; the offer's advert gives a life back, declining goes home.
#include "engine/physics/Physics.h"
#include "flow/GameOver.h"
#include "flow/RewardAd.h"
#include "tests/flow/FlowFixture.h"

namespace {

using test::Values;

// In order: key, stage, level, companion, transform, carrots, lives and score. So this is a
// finished game at stage 3, level 4 with 8 carrots, 450 points and, at index 6, no lives left.
constexpr Values kOver = {2, 3, 4, 1, 0, 8, 0, 450};

class GameOverScene : public test::FlowTest {
protected:
    // The builder captures this and runs only when the scene is loaded, so a test can still change
    // signHeight as long as it does so before loadSceneNow.
    GameOverScene() {
        builders["GameOver"] = [this](eng::Scene& s) {
            eng::GameObject* ground = obj(s, "Floor");
            ground->setTag("Ground");
            ground->transform().setPosition({0, -3});
            ground->addComponent<eng::BoxCollider2D>()->setSize({20, 1});

            eng::GameObject* sign = obj(s, "Sign");
            sign->transform().setPosition({0, signHeight});
            sign->addComponent<eng::Rigidbody2D>();
            sign->addComponent<eng::BoxCollider2D>()->setSize({4, 1});
            speaker(sign);

            eng::GameObject* offer = obj(s, "WatchVideo");
            auto* go = sign->addComponent<GameOver>();
            go->bounceClip = {"click"};
            go->watchVideo = offer;

            auto* save = obj(s, "Save")->addComponent<SaveManager>();
            auto* ad = offer->addComponent<RewardAd>();
            ad->noVideo = obj(s, "NoVideo");
            ad->noConnection = obj(s, "NoConnection");
            ad->save = save;
        };
    }
    RewardAd* offer() { return component<RewardAd>("WatchVideo"); }
    float signHeight = 2;  // the floor's top is at -2.5, the sign's half height 0.5
};

TEST_F(GameOverScene, TheSignHangsThenBouncesOnceAndBringsInTheOffer) {
    writeRecord(kOver);
    engine.loadSceneNow("GameOver");
    EXPECT_FALSE(shown("WatchVideo"));
    // Stops just short of the drop at 1.5 s, when the sign must not have moved from its starting
    // height.
    run(1.45);
    EXPECT_NEAR(find("Sign")->transform().position().y, 2, 1e-4);
    EXPECT_FALSE(shown("WatchVideo"));

    // The sign's centre falls from 2 to -2, which takes sqrt(8 / 9.81), about 0.9 s. With 1.45 s
    // already gone, the offer should come some 0.95 s into this wait.
    double landed = until([&] { return shown("WatchVideo"); }, 5);
    ASSERT_GT(landed, 0);
    EXPECT_NEAR(1.45 + landed, 1.5 + std::sqrt(2 * 4.0 / 9.81), 0.1);  // a fall of 4 units
    EXPECT_EQ(eng::audio::timesStarted("click"), 1);
    // Long enough for the sign to come down from its bounce. The count must stay at one, so a
    // later landing neither plays the clip nor bounces again.
    run(4);
    EXPECT_EQ(eng::audio::timesStarted("click"), 1);
    EXPECT_TRUE(shown("WatchVideo"));
}

TEST_F(GameOverScene, TheBounceIsAPushOfOneHundredUpwards) {
    // Dropped from just above the floor, the sign lands slower than the push
    // (2 units/s on its 1 kg), so it hops off again.
    signHeight = -1.9f;
    // At -1.9 the sign is 0.1 above its resting height of -2, so it lands at sqrt(2 * 9.81 * 0.1),
    // about 1.4 units/s. Even if the push is only added to that, 0.6 upwards remains, which is
    // above the 0.3 looked for below.
    writeRecord(kOver);
    for (bool bounces : {true, false}) {
        SCOPED_TRACE(bounces ? "first landing" : "already bounced");
        engine.loadSceneNow("GameOver");
        // Set after loading and before the drop, so the false pass meets its first landing with
        // the bounce already spent.
        component<GameOver>("Sign")->canJump = bounces;
        // The drop at 1.5 s plus a fall of about 0.14 s puts the landing near 1.64 s, so sampling
        // starts just before it.
        run(1.6);
        auto* body = component<eng::Rigidbody2D>("Sign");
        bool hopped = false;
        for (int i = 0; i < 30; ++i, frames(1)) hopped = hopped || body->velocity().y > 0.3f;
        EXPECT_EQ(hopped, bounces);
        // The offer comes with the bounce and not with the landing itself: without canJump the
        // sign lands and the offer stays hidden.
        EXPECT_EQ(shown("WatchVideo"), bounces);
    }
}

TEST_F(GameOverScene, WatchingTheAdvertToTheEndGivesOneLifeAtTheSavedLevel) {
    writeRecord(kOver);
    engine.loadSceneNow("GameOver");
    // The scene starts with the offer hidden until the sign lands. Switching it on by hand skips
    // the fall.
    find("WatchVideo")->setActive(true);
    // Called by its name, the way a button's handler is bound, which also checks that ShowAd is
    // registered. The later tests call the method directly.
    ASSERT_TRUE(eng::invokeHandler(*offer(), "ShowAd"));
    EXPECT_EQ(Adverts::showing(), Adverts::Showing::Rewarded);
    // The two runs stand either side of 5 s, the advert's length. Nothing may be written before it
    // has been watched to the end.
    run(4.9);
    EXPECT_EQ(record(), kOver);
    run(0.2);
    Values continued = kOver;
    // Only the life count changes. Stage 3, level 4 and the rest must survive, because the level
    // card reads them next.
    continued[6] = 1;
    EXPECT_EQ(record(), continued);
    frames(1);
    EXPECT_EQ(current(), "SceneLoader");
}

TEST_F(GameOverScene, AnAdvertClosedEarlyGivesNothingAndCanBeTriedAgain) {
    writeRecord(kOver);
    engine.loadSceneNow("GameOver");
    find("WatchVideo")->setActive(true);
    offer()->ShowAd();
    run(2);
    EXPECT_TRUE(tap("AdvertClose"));
    EXPECT_EQ(Adverts::showing(), Adverts::Showing::None);
    // Together with the 2 s before closing this passes the advert's 5 s, so a reward still pending
    // from the closed advert would show up here.
    run(6);
    EXPECT_EQ(current(), "GameOver");
    EXPECT_EQ(record(), kOver);

    EXPECT_TRUE(Adverts::isRewardedReady());
    offer()->ShowAd();
    // Ends the advert at once, and the life is in the record without a frame being run in between.
    Adverts::watchToEnd();
    EXPECT_EQ(record()[6], 1);
}

TEST_F(GameOverScene, WithNoAdvertTheMessageShowsForOneAndAHalfSeconds) {
    writeRecord(kOver);
    Adverts::setAvailable(false);
    engine.loadSceneNow("GameOver");
    find("WatchVideo")->setActive(true);
    EXPECT_FALSE(shown("NoVideo"));
    EXPECT_FALSE(shown("NoConnection"));
    offer()->ShowAd();
    EXPECT_TRUE(shown("NoVideo"));
    // 1.45 s and then 0.1 s more stand either side of the 1.5 s for which the message stays up.
    run(1.45);
    EXPECT_TRUE(shown("NoVideo"));
    run(0.1);
    EXPECT_FALSE(shown("NoVideo"));
    EXPECT_EQ(current(), "GameOver");
    EXPECT_EQ(record(), kOver);
}

TEST_F(GameOverScene, DecliningGoesToTheTitleWithOrWithoutAnInterstitial) {
    for (bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "interstitial ready" : "no interstitial");
        writeRecord(kOver);
        // The first pass leaves an interstitial showing, which would otherwise carry over into the
        // second.
        Adverts::reset();
        Adverts::setAvailable(ready);
        engine.loadSceneNow("GameOver");
        offer()->No();
        frames(1);
        EXPECT_EQ(current(), "MainScreen");
        EXPECT_EQ(record(), kOver);  // still no lives: no Continue on the title
        EXPECT_EQ(Adverts::showing(),
                  ready ? Adverts::Showing::Interstitial : Adverts::Showing::None);
        // The interstitial stays over the title screen.
        EXPECT_EQ(shown("AdvertPanel"), ready);
    }
}

TEST_F(GameOverScene, AnOfferThatIsSwitchedOffHearsNoCompletion) {
    writeRecord(kOver);
    engine.loadSceneNow("GameOver");
    find("WatchVideo")->setActive(true);
    offer()->ShowAd();
    // The advert is already running when the offer goes inactive. Its completion must then reach
    // nobody, so no life is written and the scene stays.
    find("WatchVideo")->setActive(false);
    Adverts::watchToEnd();
    frames(1);
    EXPECT_EQ(record(), kOver);
    EXPECT_EQ(current(), "GameOver");
}

}  // namespace
