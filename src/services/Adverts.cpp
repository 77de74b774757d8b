/*
 * Runs at most one advert at a time on a single shared Service state. start records the kind and
 * the time left and puts the panel up, update counts down at the end of each frame, and end clears
 * the state and pays out where due. Running out of time, watchToEnd and closeEarly all finish
 * through end and differ only in whether the advert counts as watched.
 */
#include "services/Adverts.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/base/Time.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "engine/runtime/Engine.h"
#include "services/AdvertPanel.h"

namespace {

constexpr const char* kNetwork = "StandIn";
constexpr const char* kPlacement = "Rewarded";
constexpr const char* kAvailableSetting = "adverts";
// Frame times do not add up to whole seconds exactly.
constexpr float kEndMargin = 1e-4f;

struct Service {
    std::vector<std::pair<Adverts::Subscription, Adverts::CompletedHandler>> handlers;
    Adverts::Subscription nextId = 1;
    bool available = true;
    Adverts::Showing showing = Adverts::Showing::None;
    float left = 0;
    long shownFrame = -1;  // the frame that put it up does not count down
    AdvertPanel panel;
};

// Created on first use, so it does not depend on the order in which other static objects are set
// up.
Service& service() {
    static Service s;
    return s;
}

// All three switches must agree; setAvailable(true) cannot override the setting or the command
// line.
bool switchedOn() {
    return service().available && eng::Settings::getBool(kAvailableSetting, true) &&
           !eng::commandLine().has(Adverts::kNoAdvertsOption);
}

bool subscribed(Adverts::Subscription id) {
    for (auto& h : service().handlers)
        if (h.first == id) return true;
    return false;
}

// Leaves the time left alone, because update also calls it to rebuild the panel in a new scene
// halfway through an advert.
void putUp(eng::Scene& scene) {
    Service& s = service();
    AdvertPanel::Look look;
    look.note = Adverts::personalised() ? "Personalised advert" : "Non-personalised advert";
    if (s.showing == Adverts::Showing::Rewarded) look.hint = "Close it now and there is no reward";
    s.panel.show(scene, look, [] { Adverts::closeEarly(); });
}

void showCountdown() {
    Service& s = service();
    // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1. A 0 never appears, since update
    // ends the advert before it gets that far.
    const int whole = static_cast<int>(std::ceil(s.left));
    const char* lead = s.showing == Adverts::Showing::Rewarded ? "Reward in " : "Closes in ";
    s.panel.setCountdown(lead + std::to_string(whole));
}

void start(Adverts::Showing kind) {
    Service& s = service();
    s.showing = kind;
    s.left = Adverts::kStandInSeconds;
    s.shownFrame = eng::Time::frameCount();
    // Without an engine the advert still counts as showing, but no panel is built here.
    if (eng::Engine::exists()) {
        putUp(eng::Engine::current().scene());
        showCountdown();
    }
}

// Takes the advert down; a rewarded one watched to its end pays out once.
void end(bool watched) {
    Service& s = service();
    // Worked out before showing is cleared below, as the kind of advert would be lost by then.
    const bool reward = watched && s.showing == Adverts::Showing::Rewarded;
    // Cleared before the handlers run, so a handler that asks for another advert finds the service
    // free, and its new advert is not wiped by this call.
    s.showing = Adverts::Showing::None;
    s.left = 0;
    s.panel.hide();
    if (!reward) return;
    // A handler may subscribe or unsubscribe others: call those subscribed
    // now that are still subscribed when their turn comes.
    auto handlers = s.handlers;
    // With handlers 1 and 2, if 1 unsubscribes 2 and adds 3, then 2 is skipped and 3 waits for the
    // next reward.
    for (auto& [id, handler] : handlers)
        if (subscribed(id) && handler) handler(kNetwork, kPlacement);
}

}  // namespace

Adverts::Subscription Adverts::subscribeRewardedCompleted(CompletedHandler handler) {
    Service& s = service();
    // Ids count up from 1 and are not reused after an unsubscribe, so an old id cannot remove a
    // newer handler.
    const Subscription id = s.nextId++;
    s.handlers.emplace_back(id, std::move(handler));
    return id;
}

void Adverts::unsubscribeRewardedCompleted(Subscription subscription) {
    std::erase_if(service().handlers, [subscription](const auto& h) { return h.first == subscription; });
}

bool Adverts::isRewardedReady() { return switchedOn() && service().showing == Showing::None; }
bool Adverts::isInterstitialReady() { return switchedOn() && service().showing == Showing::None; }

// A request made while adverts are off or one is already up is dropped, not queued.
void Adverts::showRewarded() {
    if (isRewardedReady()) start(Showing::Rewarded);
}

void Adverts::showInterstitial() {
    if (isInterstitialReady()) start(Showing::Interstitial);
}

Adverts::Showing Adverts::showing() { return service().showing; }
float Adverts::secondsLeft() { return service().left; }

// An interstitial ended this way pays nothing, because end also checks the kind.
void Adverts::watchToEnd() {
    if (service().showing != Showing::None) end(true);
}

void Adverts::closeEarly() {
    if (service().showing != Showing::None) end(false);
}

void Adverts::setAvailable(bool on) { service().available = on; }

bool Adverts::personalised() { return eng::Preferences::getInt(kAnswerKey) == 0; }

void Adverts::install() {
    eng::registerOption(kNoAdvertsOption, "", "play as if no advert could be shown (the game's no-advert paths)");
    eng::Engine::addFrameEndStep("Adverts", &Adverts::update);
}

void Adverts::update(eng::Scene& scene, float realDt) {
    Service& s = service();
    if (s.showing == Showing::None) return;
    // A rebuilt panel has an empty countdown; showCountdown fills it at the end of this same call.
    if (!s.panel.shownIn(scene)) putUp(scene);
    if (eng::Time::frameCount() != s.shownFrame) s.left -= realDt;
    // If rounding leaves 0.00005 seconds, the advert ends now instead of showing 1 for another
    // frame.
    if (s.left <= kEndMargin) {
        end(true);
        return;
    }
    showCountdown();
}

// Drops the current advert without a reward. Subscriptions and the id counter stay, so handlers
// registered earlier still get later rewards.
void Adverts::reset() {
    Service& s = service();
    s.showing = Showing::None;
    s.left = 0;
    s.panel.hide();
    s.available = true;
}
