#pragma once
// Where UI objects are: rectangles in canvas space from anchors, and the
// mapping between canvas units and window pixels through the letterboxed
// viewport. Canvas space has its origin at the bottom-left of the viewport,
// y up; window pixels have theirs at the top-left of the window, y down.
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Object.h"

namespace eng {

class Canvas;
class Scene;

// A laid-out UI object.
struct UiNode {
    GameObject* object = nullptr;
    Canvas* canvas = nullptr;
    Bounds rect;      // canvas units
    Bounds local;     // its own rectangle in its local units, around the pivot
    Vec2 origin;      // canvas position of the pivot
    Vec2 scale{1, 1}; // canvas units per local unit
    float alpha = 1;  // the UiGroups on it and above it, multiplied

    Vec2 toCanvas(Vec2 local) const { return {origin.x + local.x * scale.x, origin.y + local.y * scale.y}; }
    Vec2 toLocal(Vec2 c) const;
};

class UiLayout {
public:
    // Window pixels per canvas unit.
    static float scaleFactor(const Canvas& canvas, const Viewport& view);
    // The canvas's extent in canvas units (the whole viewport).
    static Vec2 canvasSize(const Canvas& canvas, const Viewport& view);
    static Vec2 screenToCanvas(const Canvas& canvas, const Viewport& view, Vec2 screen);
    static Vec2 canvasToScreen(const Canvas& canvas, const Viewport& view, Vec2 point);

    // The canvases of a scene that are active and not inside another canvas,
    // in drawing order: by sortingOrder, then hierarchy order.
    static std::vector<Canvas*> canvases(const Scene& scene);
    // The outermost canvas above (or on) an object, or null.
    static Canvas* canvasOf(const GameObject& obj);
    // Every active object of a canvas, parents before children, siblings in
    // order: the drawing order.
    static std::vector<UiNode> build(Canvas& canvas, const Viewport& view);
    // One object; false when it is not under a canvas.
    static bool place(const GameObject& obj, const Viewport& view, UiNode& out);

    // The topmost touchable object under a window point, or null.
    static GameObject* raycast(const Scene& scene, const Viewport& view, Vec2 screen);

    // A window point in an object's local units (relative to its pivot).
    static bool screenToLocal(const GameObject& obj, const Viewport& view, Vec2 screen, Vec2& local);
    // The anchored position that puts the object's pivot under a window
    // point (dragging a control with the finger).
    static bool anchoredPositionAt(const GameObject& obj, const Viewport& view, Vec2 screen, Vec2& anchored);

private:
    static UiNode root(Canvas& canvas, const Viewport& view);
    static UiNode child(const UiNode& parent, GameObject& obj);
    static void collect(const UiNode& node, std::vector<UiNode>& out);
};

}  // namespace eng
