#pragma once
// The offer to continue after a game over: a rewarded advert watched to its
// end gives one life back at the saved level; declining goes to the title.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"
#include "flow/SaveManager.h"
#include "services/Adverts.h"

class RewardAd : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> noConnection;
    eng::Ref<eng::GameObject> noVideo;  // "no advert available"
    eng::Ref<SaveManager> save;         // the game-over scene's save holder

    static void Fields(eng::FieldList<RewardAd>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowAd();
    void No();
    void RewardedAdCompletedHandler(const std::string& network, const std::string& location);

private:
    eng::Sequence NoVideoShow();
    void unsubscribe();

    Adverts::Subscription subscription_ = 0;
};
