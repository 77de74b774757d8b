#include "controls/SprintButton.h"

#include "core/ControlLayout.h"
#include "engine/ui/Image.h"

void SprintButton::Fields(eng::FieldList<SprintButton>& f) {
    f.needs<eng::Image>()
        .field("normal", &SprintButton::normal)
        .field("toggled", &SprintButton::toggled)
        .handler("EnterSprint", &SprintButton::EnterSprint);
}

void SprintButton::Awake() {
    sprint = false;
    core::placeControl(*gameObject(), core::spot::kSprint);
}

// The image follows the flag, so a flag cleared elsewhere shows at once.
void SprintButton::Update() {
    gameObject()->getComponent<eng::Image>()->sprite = sprint ? toggled : normal;
}

void SprintButton::EnterSprint() { sprint = !sprint; }
