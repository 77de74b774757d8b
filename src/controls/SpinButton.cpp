/*
 * Places the spin button and raises a class-wide request flag, cleared on Awake.
 */
#include "controls/SpinButton.h"

#include "core/ControlLayout.h"

void SpinButton::Fields(eng::FieldList<SpinButton>& f) { f.handler("Spin", &SpinButton::Spin); }

void SpinButton::Awake() {
    spinning = false;
    core::placeControl(*gameObject(), core::spot::kSpin);
}

void SpinButton::Spin() { spinning = true; }
