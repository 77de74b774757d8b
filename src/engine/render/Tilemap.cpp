/*
 * Joins a tile layer to its scene while it is enabled.
 */
#include "engine/render/Tilemap.h"

#include "engine/scene/Scene.h"

namespace eng {

void Tilemap::enableInternal() { gameObject()->scene()->join(this); }
void Tilemap::disableInternal() { gameObject()->scene()->leave(this); }

}  // namespace eng
