/*
 * Hides the listed ghosts at the start and shows them when an upward ray meets the hero; nothing
 * here hides them again, and empty references are skipped.
 */
#include "enemies/SpawnGhosts.h"

#include "core/Enemies.h"
#include "engine/physics/Physics.h"

void SpawnGhosts::Fields(eng::FieldList<SpawnGhosts>& f) { f.field("ghost", &SpawnGhosts::ghost); }

void SpawnGhosts::Awake() {
    playerFound = false;
    for (auto& g : ghost)
        if (g) g->setActive(false);
}

void SpawnGhosts::Update() {
    playerFound = static_cast<bool>(
        eng::physics2d::raycast(transform().position().xy(), {0, 1}, kSightHeight, core::playerLayer()));
    if (!playerFound) return;
    for (auto& g : ghost)
        if (g) g->setActive(true);
}
