#include "controls/TornadoButton.h"

#include "core/ControlLayout.h"
#include "engine/audio/AudioSource.h"

void TornadoButton::Fields(eng::FieldList<TornadoButton>& f) {
    f.field("tornadoClip", &TornadoButton::tornadoClip).handler("Tornado", &TornadoButton::Tornado);
}

void TornadoButton::Awake() {
    sendTornado = false;
    core::placeControl(*gameObject(), core::spot::kTornado);
}

// The sound plays from the parent: the button itself is often hidden right
// after the press, which would cut it off.
void TornadoButton::Tornado() {
    if (auto* parent = transform().parent())
        if (auto* audio = parent->gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(tornadoClip);
    sendTornado = true;
}
