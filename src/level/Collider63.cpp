/*
 * Places both walls again every frame, not just once at the start.
 */
#include "level/Collider63.h"

#include "core/ScreenEdges.h"

void Collider63::Fields(eng::FieldList<Collider63>& f) {
    f.field("leftCol", &Collider63::leftCol).field("rightCol", &Collider63::rightCol);
}

void Collider63::Update() { core::keepAtScreenEdges(leftCol.get(), rightCol.get()); }
