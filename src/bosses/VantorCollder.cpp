/*
 * Passes both pairs of walls, left one first, to core::keepAtScreenEdges in every Update, so their
 * places are renewed each frame rather than set once.
 */
#include "bosses/VantorCollder.h"

#include "core/ScreenEdges.h"

void VantorCollder::Fields(eng::FieldList<VantorCollder>& f) {
    f.field("leftCol", &VantorCollder::leftCol)
        .field("rightCol", &VantorCollder::rightCol)
        .field("enemyLeftCol", &VantorCollder::enemyLeftCol)
        .field("enemyRightCol", &VantorCollder::enemyRightCol);
}

void VantorCollder::Update() {
    core::keepAtScreenEdges(leftCol.get(), rightCol.get());
    core::keepAtScreenEdges(enemyLeftCol.get(), enemyRightCol.get());
}
