#pragma once
// Collider descriptions made from Tiled shapes, for the areas of object
// layers and the collision shapes of tiles.
#include <string>
#include <vector>

#include "engine/loader/TiledGrid.h"
#include "engine/scene/SceneData.h"

namespace eng {

constexpr const char* kBoxCollider = "BoxCollider2D";
constexpr const char* kCircleCollider = "CircleCollider2D";
constexpr const char* kPolygonCollider = "PolygonCollider2D";

// Areas of these tags are triggers: water and slide slopes are felt by
// overlapping.
bool isTriggerArea(const std::string& tag);
// Areas of these tags are solid colliders; borders and hazards kill by
// collision (off the hero's ray layers, it walks into them).
bool isSolidArea(const std::string& tag);
// A tag's physics layer: the one given, else the layer named like the tag,
// else "" (layer 0).
std::string physicsLayerFor(const std::string& tag, const std::string& given);

ComponentDesc colliderDesc(const char* type, bool trigger);
// Points in world units around the object; turned counter-clockwise.
// Throws LoadError naming where for a polygon that Box2D cannot take: fewer
// than 3 or more than 8 corners, corners on top of each other, no area.
ComponentDesc polygonDesc(std::vector<Vec2> points, bool trigger, const std::string& where);
// A tile's shape, its tile's top-left corner at topLeft (pixels); turned
// rectangles become polygons. Throws as polygonDesc.
ComponentDesc tileShapeDesc(const TiledGrid& grid, const TiledShape& s, Vec2 topLeft, bool trigger,
                            const std::string& where);

}  // namespace eng
