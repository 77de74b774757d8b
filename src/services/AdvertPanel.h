#pragma once
// The stand-in advert on screen: a full-screen panel over everything else
// (it takes every touch), a countdown and a close button. Plain engine UI
// objects named "Advert...", so scripted input can touch "AdvertClose".
#include <functional>
#include <string>

#include "engine/scene/Object.h"

namespace eng {
class Scene;
class Text;
}  // namespace eng

class AdvertPanel {
public:
    struct Look {
        std::string note;  // what kind of advert, as the service chose it
        std::string hint;  // a line under the countdown ("" for none)
    };

    // Builds the panel in the scene; onClose runs when the close button is
    // clicked.
    void show(eng::Scene& scene, const Look& look, std::function<void()> onClose);
    void setCountdown(const std::string& text);
    // Removes the panel (at the end of the frame, like every destroy).
    void hide();
    // The panel is up in the scene (a scene change takes it away).
    bool shownIn(const eng::Scene& scene) const;

private:
    eng::Ref<eng::GameObject> root_;
    eng::Ref<eng::Text> countdown_;
};
