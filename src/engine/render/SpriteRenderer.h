#pragma once
// What an object looks like: a sprite from the atlas, drawn at the object
// around the sprite's pivot, flipped by a negative scale. The renderer draws
// every enabled sprite renderer of active objects, ordered by sortingLayer
// then sortingOrder.
#include "engine/base/Math.h"
#include "engine/io/Assets.h"
#include "engine/scene/Object.h"

namespace eng {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Component {
public:
    Sprite sprite;
    Color color = Color::white();
    int sortingOrder = 0;
    // "Background", "Default", "Foreground", "Overlay": drawn in that order.
    std::string sortingLayer = "Default";
    // 0: none, 1: visible inside mask, 2: visible outside mask.
    int maskInteraction = 0;
    bool flipX = false;
    bool flipY = false;
    // Parallax: 1 moves with the world, 0 stays with the camera.
    float parallax = 1;
    // World size drawn (times the object's scale); 0 means the sprite's own
    // size at its pixels per unit.
    Vec2 drawSize;
    // Tiles the sprite over drawSize instead of stretching it.
    bool tiled = false;
    // Draws the sprite's middle at the object, whatever its pivot: how Tiled
    // draws a tile object in its rectangle.
    bool centred = false;

    MaskInteraction mask() const { return static_cast<MaskInteraction>(maskInteraction); }
    void setMask(MaskInteraction m) { maskInteraction = static_cast<int>(m); }

    // Enabled renderers of active objects are on the scene's draw list.
    void enableInternal() override;
    void disableInternal() override;
};

// A shape that masks sprite renderers whose maskInteraction asks for it:
// the mask's sprite (its opaque pixels) is the hole or the window.
class SpriteMask : public Component {
public:
    Sprite sprite;

    void enableInternal() override;
    void disableInternal() override;
};

}  // namespace eng
