/*
 * Sends one random punch, then waits: isCreated shuts Update() until Punch() clears it 6 s later.
 */
#include "bosses/PunchController.h"

#include "bosses/Vantor.h"
#include "core/Random.h"
#include "engine/io/Errors.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Prefabs.h"

namespace {
// Where the template itself stands; a template that cannot be read is
// reported when it is made.
eng::Vec3 ownPosition(const eng::Prefab& p) {
    try {
        return eng::prefabs().get(p.name).position;
    } catch (const eng::LoadError&) {
        return {};
    }
}
}  // namespace

void PunchController::Fields(eng::FieldList<PunchController>& f) { f.field("punch", &PunchController::punch); }

void PunchController::Awake() { isCreated = false; }

void PunchController::Update() {
    if (!Vantor::canStart || isCreated) return;
    startSequence("Punch", Punch());
    const int r = core::randomRange(0, kKinds);
    // With one template and a draw of 1 no punch comes, yet the 6 s pause still runs.
    if (r < static_cast<int>(punch.size())) {
        const eng::Prefab& p = punch[static_cast<size_t>(r)];
        eng::instantiate(p, ownPosition(p));
    }
    isCreated = true;
}

eng::Sequence PunchController::Punch() {
    co_await eng::Wait(kPunchEvery);
    // With the villain dead isCreated stays set, and this controller sends no more.
    if (!Vantor::isDead) isCreated = false;
}
