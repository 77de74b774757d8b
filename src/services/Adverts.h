#pragma once
// Adverts: rewarded ones (the player watches one to the end for a reward)
// and interstitial ones (shown between screens). The six operations are all
// the game uses; a phone build puts a real advertising service behind them.
//
// On desktop a stand-in serves: a full-screen panel over the game (drawn
// and touched like any UI, and kept up across scene changes) counts down
// kStandInSeconds of real time. Closing it early gives no reward; watching
// it to the end raises the completion event once.
//
// Adverts are "ready" unless switched off: by the setting "adverts": false
// (Settings.h), by --no-adverts on the command line, or by setAvailable.
// The player's answer about personalised adverts (preference "adNo": 0 yes,
// 1 no) is read by the service each time it shows one.
#include <functional>
#include <string>

namespace eng {
class Scene;
}  // namespace eng

class Adverts {
public:
    static constexpr float kStandInSeconds = 5;
    static constexpr const char* kNoAdvertsOption = "--no-adverts";
    static constexpr const char* kAnswerKey = "adNo";

    // The completion handler gets the ad network and the placement.
    using CompletedHandler = std::function<void(const std::string& network, const std::string& placement)>;
    using Subscription = int;

    static Subscription subscribeRewardedCompleted(CompletedHandler handler);
    // Unknown or already ended subscriptions are ignored.
    static void unsubscribeRewardedCompleted(Subscription subscription);
    // True only if the next show can show one.
    static bool isRewardedReady();
    static void showRewarded();
    static bool isInterstitialReady();
    // Shows the advert over the game and returns at once.
    static void showInterstitial();

    // --- the stand-in --------------------------------------------------------
    enum class Showing { None, Rewarded, Interstitial };
    static Showing showing();
    static float secondsLeft();
    // The advert on screen ends now as if watched to the end (tests).
    static void watchToEnd();
    // The advert on screen is closed early (its close button does this).
    static void closeEarly();
    // Switches adverts on or off for this run (tests; the setting and the
    // command line switch them off as well).
    static void setAvailable(bool on);
    // The player agreed to personalised adverts.
    static bool personalised();

    // Adds --no-adverts to the command line and update() to the end of
    // every frame. The game's registration calls it; again is harmless.
    static void install();
    // Last in every frame, with the real frame time: the countdown, and the
    // panel put up again in a scene that just loaded.
    static void update(eng::Scene& scene, float realDt);
    // No advert on screen, adverts available (a new run, a test).
    static void reset();
};
