/*
 * Lays out the object tree of a canvas from the root down, each node's origin, scale and alpha
 * derived from its parent's. build() does this for a whole canvas and place() for the single path
 * to one object, both through root() and child(), so they give an object the same rectangle.
 * raycast() walks the built nodes backwards, so what is drawn last is hit first. Nothing is stored
 * between calls: a changed transform shows up only in nodes built after the change.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"

namespace eng {

namespace {

Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

Bounds spanning(Vec2 a, Vec2 b) { return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}}; }

// Where a rect transform's anchors put its reference point, in the parent's
// local units.
Vec2 anchorReference(const RectTransform& rt, const Bounds& parent, Vec2& anchorLo, Vec2& anchorHi) {
    anchorLo = parent.min + times(parent.size(), rt.anchorMin);
    anchorHi = parent.min + times(parent.size(), rt.anchorMax);
    return anchorLo + times(anchorHi - anchorLo, rt.pivot);
}

// Stops at inactive or destroyed objects, but looks through an object whose canvas is disabled, so
// an enabled canvas below it still counts.
void collectCanvases(Transform& t, std::vector<Canvas*>& out) {
    GameObject* g = t.gameObject();
    if (!g->activeSelf() || g->destroyed()) return;
    if (auto* c = g->getComponent<Canvas>(); c && c->enabled()) {
        out.push_back(c);
        return;  // a canvas inside it draws as part of it
    }
    for (int i = 0; i < t.childCount(); ++i) collectCanvases(*t.child(i), out);
}

float groupAlpha(const GameObject& g) {
    auto* group = g.getComponent<UiGroup>();
    return group && group->enabled() ? clampf(group->alpha, 0, 1) : 1.0f;
}

// An enabled Image that is a raycast target decides the padding; a Text is asked only when there
// is none. Padding is in local units and follows the node's scale: 10 at scale 0.5 adds 5 canvas
// units. The absolute value keeps a mirrored node from shrinking its area.
bool hits(const UiNode& n, Vec2 p) {
    float pad = 0;
    if (auto* img = n.object->getComponent<Image>(); img && img->enabled() && img->raycastTarget) {
        pad = img->hitPadding;
    } else if (auto* txt = n.object->getComponent<Text>(); txt && txt->enabled() && txt->raycastTarget) {
        pad = 0;
    } else {
        return false;
    }
    float px = pad * std::fabs(n.scale.x), py = pad * std::fabs(n.scale.y);
    return p.x >= n.rect.min.x - px && p.x <= n.rect.max.x + px && p.y >= n.rect.min.y - py &&
           p.y <= n.rect.max.y + py;
}

}  // namespace

// A collapsed axis (scale 0) has no inverse, so it yields 0 instead of dividing.
Vec2 UiNode::toLocal(Vec2 c) const {
    return {scale.x != 0 ? (c.x - origin.x) / scale.x : 0, scale.y != 0 ? (c.y - origin.y) / scale.y : 0};
}

float UiLayout::scaleFactor(const Canvas& canvas, const Viewport& view) {
    if (view.width <= 0 || view.height <= 0) return 1;
    float sw = static_cast<float>(view.width) / std::max(canvas.referenceResolution.x, 1.0f);
    float sh = static_cast<float>(view.height) / std::max(canvas.referenceResolution.y, 1.0f);
    float m = clampf(canvas.matchWidthOrHeight, 0, 1);
    if (m == 0) return sw;
    if (m == 1) return sh;
    // Blending the logarithms makes opposite ratios cancel: with sw 2, sh 0.5 and m 0.5 the result
    // is 1, where a plain average would give 1.25.
    return std::exp(lerpf(std::log(sw), std::log(sh), m));
}

Vec2 UiLayout::canvasSize(const Canvas& canvas, const Viewport& view) {
    float s = scaleFactor(canvas, view);
    return {std::max(view.width, 0) / s, std::max(view.height, 0) / s};
}

Vec2 UiLayout::screenToCanvas(const Canvas& canvas, const Viewport& view, Vec2 screen) {
    float s = scaleFactor(canvas, view);
    return {(screen.x - static_cast<float>(view.x)) / s, (static_cast<float>(view.y + view.height) - screen.y) / s};
}

// Inverse of screenToCanvas: with view.y 60, height 600 and scale 2, canvas y 100 becomes 660 -
// 200 = 460, and (660 - 460) / 2 is 100 again.
Vec2 UiLayout::canvasToScreen(const Canvas& canvas, const Viewport& view, Vec2 p) {
    float s = scaleFactor(canvas, view);
    return {static_cast<float>(view.x) + p.x * s, static_cast<float>(view.y + view.height) - p.y * s};
}

std::vector<Canvas*> UiLayout::canvases(const Scene& scene) {
    std::vector<Canvas*> out;
    for (GameObject* r : scene.roots()) collectCanvases(r->transform(), out);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

// The walk goes on to the top, each enabled canvas replacing the one found before, so the
// outermost wins. Active state is not checked.
Canvas* UiLayout::canvasOf(const GameObject& obj) {
    Canvas* found = nullptr;
    for (const Transform* t = &obj.transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->getComponent<Canvas>(); c && c->enabled()) found = c;
    return found;
}

// The canvas fills the viewport from (0, 0) at scale 1; a RectTransform or scale on its own object
// is not consulted.
UiNode UiLayout::root(Canvas& canvas, const Viewport& view) {
    UiNode n;
    n.object = canvas.gameObject();
    n.canvas = &canvas;
    n.local = {{0, 0}, canvasSize(canvas, view)};
    n.rect = n.local;
    n.alpha = groupAlpha(*canvas.gameObject());
    return n;
}

UiNode UiLayout::child(const UiNode& parent, GameObject& obj) {
    UiNode n;
    n.object = &obj;
    n.canvas = parent.canvas;
    Vec2 ls = obj.transform().localScale().xy();
    n.scale = times(parent.scale, ls);
    n.alpha = parent.alpha * groupAlpha(obj);
    if (auto* rt = obj.getComponent<RectTransform>()) {
        Vec2 lo, hi;
        Vec2 ref = anchorReference(*rt, parent.local, lo, hi);
        // For a parent 1000 wide starting at 0, anchors 0 and 1, sizeDelta -40 and pivot 0.5, the
        // reference is 500, the width 960, and local runs from -480 to 480. With anchoredPosition
        // 0 and scale 1 the rect then spans 20 to 980.
        Vec2 size = (hi - lo) + rt->sizeDelta;
        size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
        n.origin = parent.toCanvas(ref + rt->anchoredPosition);
        n.local = {-times(size, rt->pivot), times(size, Vec2{1 - rt->pivot.x, 1 - rt->pivot.y})};
    } else {
        // Without a rectangle of its own an object covers its parent's.
        n.origin = parent.origin;
        n.local = parent.local;
    }
    // A negative scale swaps the corners, so spanning() sorts them back into min and max.
    n.rect = spanning(n.toCanvas(n.local.min), n.toCanvas(n.local.max));
    return n;
}

void UiLayout::collect(const UiNode& node, std::vector<UiNode>& out) {
    out.push_back(node);
    const Transform& t = node.object->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject* g = t.child(i)->gameObject();
        if (g->activeSelf() && !g->destroyed()) collect(child(node, *g), out);
    }
}

std::vector<UiNode> UiLayout::build(Canvas& canvas, const Viewport& view) {
    std::vector<UiNode> out;
    collect(root(canvas, view), out);
    return out;
}

bool UiLayout::place(const GameObject& obj, const Viewport& view, UiNode& out) {
    Canvas* canvas = canvasOf(obj);
    if (!canvas) return false;
    std::vector<GameObject*> chain;  // obj up to, not including, the canvas object
    // Collected from the object upwards, then laid out in reverse, because child() needs the
    // finished parent node.
    for (const Transform* t = &obj.transform(); t && t->gameObject() != canvas->gameObject(); t = t->parent())
        chain.push_back(t->gameObject());
    UiNode n = root(*canvas, view);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) n = child(n, **it);
    out = n;
    return true;
}

GameObject* UiLayout::raycast(const Scene& scene, const Viewport& view, Vec2 screen) {
    auto list = canvases(scene);
    for (auto c = list.rbegin(); c != list.rend(); ++c) {
        Vec2 p = screenToCanvas(**c, view, screen);
        auto nodes = build(**c, view);
        for (auto n = nodes.rbegin(); n != nodes.rend(); ++n)
            if (hits(*n, p)) return n->object;
    }
    return nullptr;
}

bool UiLayout::screenToLocal(const GameObject& obj, const Viewport& view, Vec2 screen, Vec2& local) {
    UiNode n;
    if (!place(obj, view, n)) return false;
    local = n.toLocal(screenToCanvas(*n.canvas, view, screen));
    return true;
}

// Solves child()'s origin formula for anchoredPosition: the point in the parent's local units
// minus the anchor reference.
bool UiLayout::anchoredPositionAt(const GameObject& obj, const Viewport& view, Vec2 screen, Vec2& anchored) {
    auto* rt = obj.getComponent<RectTransform>();
    const Transform* parent = obj.transform().parent();
    UiNode p;
    if (!rt || !parent || !place(*parent->gameObject(), view, p)) return false;
    Vec2 lo, hi;
    Vec2 ref = anchorReference(*rt, p.local, lo, hi);
    anchored = p.toLocal(screenToCanvas(*p.canvas, view, screen)) - ref;
    return true;
}

}  // namespace eng
