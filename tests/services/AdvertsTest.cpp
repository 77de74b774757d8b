// The advert stand-in: readiness and its switches, the panel's countdown in
// real time, closing early, the completion event once, and a panel that
// outlasts a scene change.
#include "engine/app/CommandLine.h"
#include "engine/app/Headless.h"
#include "engine/base/Time.h"
#include "engine/io/Settings.h"
#include "engine/ui/Text.h"
#include "services/Adverts.h"
#include "tests/engine/ScratchDir.h"
#include "tests/engine/UiFixture.h"

namespace {

class AdvertStandIn : public test::UiTest {
protected:
    AdvertStandIn() {
        Adverts::reset();
        Adverts::install();
        subscription = Adverts::subscribeRewardedCompleted(
            [this](const std::string& network, const std::string& placement) {
                completions.push_back(network + "/" + placement);
            });
    }
    ~AdvertStandIn() override {
        Adverts::unsubscribeRewardedCompleted(subscription);
        Adverts::reset();
        eng::Settings::useText("");
        eng::setCommandLine(eng::CommandLine{});
        eng::Time::setTimeScale(1);
    }
    std::string countdown() {
        eng::GameObject* g = scene().find("AdvertCountdown");
        return g ? g->getComponent<eng::Text>()->text : "";
    }
    bool panelUp() { return scene().find("AdvertPanel") != nullptr; }

    test::ScratchDir data;
    Adverts::Subscription subscription = 0;
    std::vector<std::string> completions;
};

TEST_F(AdvertStandIn, ARewardedAdvertWatchedToTheEndCompletesOnce) {
    ASSERT_TRUE(Adverts::isRewardedReady());
    Adverts::showRewarded();
    EXPECT_EQ(Adverts::showing(), Adverts::Showing::Rewarded);
    EXPECT_TRUE(panelUp());
    EXPECT_EQ(countdown(), "Reward in 5");
    EXPECT_FALSE(Adverts::isRewardedReady());  // one at a time
    EXPECT_FALSE(Adverts::isInterstitialReady());

    frames(60);
    EXPECT_EQ(countdown(), "Reward in 4");
    // With the 60 above this makes 299 frames, or 4.98 seconds. The time left is rounded up, so
    // 0.02 seconds still read as 1, and the reward comes on frame 300.
    frames(60 * 4 - 1);
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(countdown(), "Reward in 1");
    frames(1);
    EXPECT_EQ(completions, std::vector<std::string>{"StandIn/Rewarded"});
    EXPECT_EQ(Adverts::showing(), Adverts::Showing::None);
    frames(1);
    EXPECT_FALSE(panelUp());
    // Ten more seconds, twice an advert's length, would bring out a second completion.
    frames(600);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_TRUE(Adverts::isRewardedReady());
}

TEST_F(AdvertStandIn, TheCountdownRunsInRealTimeWhileTheGameIsPaused) {
    eng::Time::setTimeScale(0);
    Adverts::showRewarded();
    // With a time scale of 0 the end still falls on frame 300, so scaled time plays no part in the
    // count.
    frames(299);
    EXPECT_TRUE(completions.empty());
    frames(1);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(AdvertStandIn, ClosingEarlyGivesNoRewardAndTheCloseButtonTakesTheTouch) {
    Adverts::showRewarded();
    frames(120);
    ASSERT_NE(scene().find("AdvertClose"), nullptr);
    float x = 0, y = 0;
    ASSERT_TRUE(eng::uiScreenCentre("AdvertClose", x, y));
    // Down and up go in on separate frames with the same pointer id, aimed at the button's centre
    // as laid out.
    eng::pointers().push({eng::PointerEvent::Type::Down, 1, x, y});
    frames(1);
    eng::pointers().push({eng::PointerEvent::Type::Up, 1, x, y});
    frames(1);
    EXPECT_EQ(Adverts::showing(), Adverts::Showing::None);
    // Together with the 2 seconds before the touch this runs past 5 seconds, when the reward would
    // have come.
    frames(400);
    EXPECT_TRUE(completions.empty());
    EXPECT_FALSE(panelUp());
}

TEST_F(AdvertStandIn, ThePanelTakesEveryTouchOfTheGameUnderIt) {
    makeCanvas();
    control("Play", canvas_->gameObject(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
    Adverts::showInterstitial();
    frames(1);
    // The same touch is tried twice. The second, after the panel has gone, reaches the control,
    // which shows that the first was stopped by the panel and did not simply miss.
    down(1, {960, 540});
    up(1, {960, 540});
    EXPECT_TRUE(test::Recorder::log.empty());
    Adverts::closeEarly();
    frames(1);
    down(2, {960, 540});
    up(2, {960, 540});
    EXPECT_FALSE(test::Recorder::log.empty());
}

TEST_F(AdvertStandIn, AnUnsubscribedHandlerHearsNothing) {
    Adverts::unsubscribeRewardedCompleted(subscription);
    Adverts::showRewarded();
    Adverts::watchToEnd();
    EXPECT_TRUE(completions.empty());
}

TEST_F(AdvertStandIn, AnInterstitialEndsWithoutAReward) {
    Adverts::showInterstitial();
    EXPECT_EQ(countdown(), "Closes in 5");
    EXPECT_EQ(scene().find("AdvertHint"), nullptr);
    frames(400);
    EXPECT_EQ(Adverts::showing(), Adverts::Showing::None);
    EXPECT_TRUE(completions.empty());
}

TEST_F(AdvertStandIn, ThePanelStaysUpAcrossASceneChange) {
    // This factory makes an empty scene, so a panel found after the change cannot have come from
    // the scene itself.
    engine.setSceneFactory([](const std::string& name) { return std::make_unique<eng::Scene>(name); });
    Adverts::showInterstitial();
    eng::loadScene("MainScreen");
    frames(1);
    EXPECT_EQ(scene().name(), "MainScreen");
    EXPECT_TRUE(panelUp());
    frames(300);
    EXPECT_FALSE(panelUp());
}

TEST_F(AdvertStandIn, AdvertsCanBeSwitchedOff) {
    struct Case {
        const char* how;
        std::function<void()> switchOff;
    } cases[] = {
        {"for this run", [] { Adverts::setAvailable(false); }},
        {"by the setting", [] { eng::Settings::useText(R"({"adverts": false})"); }},
        {"on the command line",
         [] { eng::setCommandLine(eng::CommandLine::parse({"--no-adverts"})); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Puts back whatever the case before switched off. The readiness check then proves that
        // adverts work, so what follows is due to this case's switch.
        Adverts::reset();
        eng::Settings::useText("");
        eng::setCommandLine(eng::CommandLine{});
        ASSERT_TRUE(Adverts::isRewardedReady());
        c.switchOff();
        EXPECT_FALSE(Adverts::isRewardedReady());
        EXPECT_FALSE(Adverts::isInterstitialReady());
        Adverts::showRewarded();
        Adverts::showInterstitial();
        EXPECT_EQ(Adverts::showing(), Adverts::Showing::None);
        EXPECT_FALSE(panelUp());
    }
}

TEST_F(AdvertStandIn, TheServiceReadsThePlayersAnswerEachTime) {
    auto note = [this] { return scene().find("AdvertNote")->getComponent<eng::Text>()->text; };
    Adverts::showInterstitial();
    EXPECT_EQ(note(), "Personalised advert");
    Adverts::closeEarly();
    // Lets the closed panel go, so that note() reads the text of the new one.
    frames(1);
    eng::Preferences::setInt("adNo", 1);
    Adverts::showInterstitial();
    EXPECT_EQ(note(), "Non-personalised advert");
    EXPECT_FALSE(Adverts::personalised());
}

TEST_F(AdvertStandIn, AHeadlessScriptClosesItByTouch) {
    Adverts::showRewarded();
    eng::HeadlessOptions o;
    o.frames = 120;
    // At 60 frames a second the touch goes down near frame 60 and up near frame 66, inside the 120
    // frames and well before the advert's 5 seconds are over.
    o.script = eng::InputScript::parse("1.0 touch AdvertClose down\n1.1 touch AdvertClose up\n", "ad.txt");
    ASSERT_EQ(eng::runHeadless(engine, o), eng::kExitOk);
    EXPECT_EQ(Adverts::showing(), Adverts::Showing::None);
    EXPECT_TRUE(completions.empty());
}

}  // namespace
