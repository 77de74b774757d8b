/*
 * Listens for the end of a rewarded advert while the component is enabled. ShowAd() only starts
 * the advert or a brief message; the life is given in the completion callback, which saves first
 * and then loads the level card, so that the card reads the new record.
 */
#include "flow/RewardAd.h"

#include "core/ObjectSwitches.h"
#include "engine/runtime/Engine.h"
#include "flow/SaveData.h"

namespace {
constexpr float kMessageSeconds = 1.5f;
constexpr int kLivesForAContinue = 1;
}  // namespace

void RewardAd::Fields(eng::FieldList<RewardAd>& f) {
    f.field("noConnection", &RewardAd::noConnection)
        .field("noVideo", &RewardAd::noVideo)
        .field("save", &RewardAd::save)
        .handler("ShowAd", &RewardAd::ShowAd)
        .handler("No", &RewardAd::No);
}

void RewardAd::Awake() {
    if (!save) save = gameObject()->getComponent<SaveManager>();
    core::setShown(noConnection.get(), false);
    core::setShown(noVideo.get(), false);
}

void RewardAd::OnEnable() {
    // Drops an earlier subscription first, so that one finished advert does not call the handler
    // twice.
    unsubscribe();
    subscription_ = Adverts::subscribeRewardedCompleted(
        [this](const std::string& network, const std::string& location) {
            RewardedAdCompletedHandler(network, location);
        });
}

void RewardAd::OnDisable() { unsubscribe(); }
void RewardAd::OnDestroy() { unsubscribe(); }

void RewardAd::unsubscribe() {
    // Zero stands for no subscription, so OnDisable() followed by OnDestroy() cancels just once.
    // The callback holds a pointer to this object and must not outlive it.
    if (subscription_ == 0) return;
    Adverts::unsubscribeRewardedCompleted(subscription_);
    subscription_ = 0;
}

void RewardAd::ShowAd() {
    if (Adverts::isRewardedReady()) Adverts::showRewarded();
    else startSequence("NoVideoShow", NoVideoShow());
}

eng::Sequence RewardAd::NoVideoShow() {
    core::setShown(noVideo.get(), true);
    co_await eng::Wait(kMessageSeconds);
    core::setShown(noVideo.get(), false);
}

void RewardAd::RewardedAdCompletedHandler(const std::string&, const std::string&) {
    if (!save) return;
    // The other seven values stay as the holder loaded them: same stage and level.
    save->lifeCount = kLivesForAContinue;
    SaveData::SaveGame(*save);
    eng::loadScene("SceneLoader");
}

void RewardAd::No() {
    if (Adverts::isInterstitialReady()) Adverts::showInterstitial();
    eng::loadScene("MainScreen");
}
