/*
 * Turns keys into taps and highlight moves, once per update(). A pointer press clears the state
 * first, then shortcuts are tapped, and only then are the remaining keys read for steering. The
 * controls to steer between are computed afresh from the layout in candidates(), so a selection
 * that has dropped out of that list is noticed in update() and replaced through comeBack().
 * selected_, covered_ and active_ carry over between frames; taps go out through uiEvents().
 */
#include "engine/ui/UiNavigation.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/input/Input.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Shortcut.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiLayout.h"

namespace eng {

UiNavigation& uiNavigation() {
    static UiNavigation n;
    return n;
}

namespace {

constexpr float kSliderStep = 0.05f;  // share of a slider's range per press
constexpr size_t kCoveredKept = 8;    // panels over panels, at most

const Key kSubmitKeys[] = {Key::Return, Key::Space, Key::PadA};

bool downAny(std::initializer_list<Key> keys) {
    for (Key k : keys)
        if (input().down(k)) return true;
    return false;
}

bool hasClick(const GameObject& g) {
    if (auto* b = g.getComponent<Button>(); b && b->onClick) return true;
    for (auto* t : g.getComponents<EventTrigger>())
        if (t->enabled() && !t->click.empty()) return true;
    return false;
}

// One active handler that refuses events is enough to rule the object out; disabled ones have no
// say.
bool acceptsTouches(const GameObject& g) {
    for (auto& c : g.components())
        if (auto* h = dynamic_cast<UiPointerHandler*>(c.get()); h && c->isActiveAndEnabled() && !h->acceptsEvents())
            return false;
    return true;
}

Vec2 centreOf(const UiNode& n) { return UiLayout::canvasToScreen(*n.canvas, viewport(), n.rect.center()); }

// What a finger could tap now: shown, accepting touches, on top at its centre.
bool tappable(Scene& scene, GameObject& g, Vec2 centre) {
    // The last test compares the control found at the centre with g itself, so anything else that
    // would take the touch there rules g out.
    return g.activeInHierarchy() && !g.destroyed() && acceptsTouches(g) && UiEventSystem::controlAt(scene, centre) == &g;
}

std::vector<UiNode> allNodes(Scene& scene) {
    std::vector<UiNode> out;
    for (Canvas* c : UiLayout::canvases(scene)) {
        auto nodes = UiLayout::build(*c, viewport());
        out.insert(out.end(), nodes.begin(), nodes.end());
    }
    return out;
}

}  // namespace

GameObject* UiNavigation::highlighted() const { return active_ ? selected_.get() : nullptr; }

void UiNavigation::reset() {
    selected_.reset();
    covered_.clear();
    active_ = false;
}

// The result keeps the order of allNodes(), canvases in drawing order and parents before children,
// and comeBack() takes its first match in that order. halfHeight is scaled to window pixels to
// match centre.
std::vector<UiNavigation::Candidate> UiNavigation::candidates(Scene& scene) const {
    std::vector<Candidate> out;
    for (const UiNode& n : allNodes(scene)) {
        GameObject& g = *n.object;
        auto* b = g.getComponent<Button>();
        auto* s = g.getComponent<Slider>();
        const bool button = b && b->enabled() && b->interactable && b->navigable && hasClick(g);
        const bool slider = s && s->enabled() && s->interactable;
        if (!button && !slider) continue;
        Vec2 centre = centreOf(n);
        const float halfHeight = n.rect.size().y * 0.5f * UiLayout::scaleFactor(*n.canvas, viewport());
        if (tappable(scene, g, centre)) out.push_back({&g, centre, halfHeight, button && b->selectFirst});
    }
    return out;
}

bool UiNavigation::pressShortcuts(Scene& scene) {
    bool any = false;
    for (size_t i = 0; i < static_cast<size_t>(Key::Count); ++i) {
        const Key k = static_cast<Key>(i);
        if (!input().down(k)) continue;
        // Topmost first; a tap may open or close panels, so each key looks again.
        auto nodes = allNodes(scene);
        for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
            auto* shortcut = n->object->getComponent<Shortcut>();
            if (!shortcut || !shortcut->enabled() || !shortcut->has(k)) continue;
            const Vec2 centre = centreOf(*n);
            if (!tappable(scene, *n->object, centre)) continue;
            // Consumed before the tap, so neither the tap's handlers nor the submit test in
            // update() still finds the key down.
            input().consume(k);
            uiEvents().tap(*n->object, centre);
            any = true;
            break;
        }
    }
    return any;
}

void UiNavigation::update(Scene& scene) {
    if (input().pointerDown()) reset();
    const bool pressed = pressShortcuts(scene);

    Vec2 dir;
    // Window y grows downwards, so up is -1. Later tests overwrite earlier ones: Up and Right in
    // the same frame steer right.
    if (downAny({Key::Up, Key::W, Key::PadUp})) dir = {0, -1};
    if (downAny({Key::Down, Key::S, Key::PadDown})) dir = {0, 1};
    if (downAny({Key::Left, Key::A, Key::PadLeft})) dir = {-1, 0};
    if (downAny({Key::Right, Key::D, Key::PadRight})) dir = {1, 0};
    bool submitted = false;
    for (Key k : kSubmitKeys) submitted = submitted || input().down(k);

    const bool steered = dir.x != 0 || dir.y != 0 || submitted;
    if (steered || pressed) active_ = true;
    if (!active_) return;

    auto all = candidates(scene);
    auto present = [&](GameObject* g) {
        for (const Candidate& c : all)
            if (c.object == g) return true;
        return false;
    };
    // With nothing to steer to, the submit keys are left unconsumed for the rest of the game.
    if (all.empty()) {
        selected_.reset();
        return;
    }
    auto useKeys = [] {
        for (Key k : kSubmitKeys) input().consume(k);
    };
    if (!present(selected_.get())) {
        // A panel over it: it is where the highlight comes back to.
        if (selected_) {
            covered_.push_back(selected_);
            if (covered_.size() > kCoveredKept) covered_.erase(covered_.begin());
        }
        selected_ = comeBack(all);
        // The key that brought the highlight only shows it.
        if (steered) useKeys();
        return;
    }
    if (submitted) {
        useKeys();
        submit(all);
        return;
    }
    // On a slider, left and right change its value and do not move the highlight; only up and down
    // lead off it.
    if (dir.y == 0 && dir.x != 0 && adjustSlider(static_cast<int>(dir.x))) return;
    if (dir.x != 0 || dir.y != 0) move(all, dir);
}

// Back to the control a closed panel covered, else a new screen or panel's
// first control.
GameObject* UiNavigation::comeBack(const std::vector<Candidate>& all) {
    for (auto it = covered_.rbegin(); it != covered_.rend(); ++it)
        for (const Candidate& c : all)
            if (c.object == it->get()) {
                // next(it).base() is the forward iterator to the match itself, so it and all later
                // entries go: with A, B, C stored and B found, only A stays.
                covered_.erase(std::next(it).base(), covered_.end());
                return c.object;
            }
    for (const Candidate& c : all)
        if (c.first) return c.object;
    return all.front().object;
}

// Up and down go to the nearest row above or below (centres within half a
// height of each other make a row), there to the control nearest across;
// left and right go to the nearest control of the same row.
void UiNavigation::move(const std::vector<Candidate>& all, Vec2 dir) {
    const Candidate* from = nullptr;
    for (const Candidate& c : all)
        if (c.object == selected_.get()) from = &c;
    if (!from) return;
    auto sameRow = [](const Candidate& a, const Candidate& b) {
        // Half heights of 30 and 20 make a row when the centres are less than 30 apart.
        return std::fabs(a.centre.y - b.centre.y) < std::max(a.halfHeight, b.halfHeight);
    };
    const Candidate* best = nullptr;
    if (dir.y != 0) {
        const Candidate* nearestRow = nullptr;
        for (const Candidate& c : all) {
            // Distance along dir, positive only for controls on the side being steered to.
            const float ahead = (c.centre.y - from->centre.y) * dir.y;
            if (&c == from || sameRow(c, *from) || ahead <= 0) continue;
            if (!nearestRow || ahead < (nearestRow->centre.y - from->centre.y) * dir.y) nearestRow = &c;
        }
        // The whole nearest row competes here, so a control slightly farther up or down can win by
        // being closer across. The extra sign test drops row members that are not ahead of the
        // start.
        for (const Candidate& c : all)
            if (nearestRow && sameRow(c, *nearestRow) && (c.centre.y - from->centre.y) * dir.y > 0 &&
                (!best || std::fabs(c.centre.x - from->centre.x) < std::fabs(best->centre.x - from->centre.x)))
                best = &c;
    } else {
        for (const Candidate& c : all) {
            const float ahead = (c.centre.x - from->centre.x) * dir.x;
            if (&c == from || !sameRow(c, *from) || ahead <= 0) continue;
            if (!best || ahead < (best->centre.x - from->centre.x) * dir.x) best = &c;
        }
    }
    // Without a match the highlight stays where it is; it does not wrap around.
    if (best) selected_ = best->object;
}

void UiNavigation::submit(const std::vector<Candidate>& all) {
    for (const Candidate& c : all)
        if (c.object == selected_.get()) {
            // A highlighted object without a Button gets no tap, though the caller has already
            // consumed the submit keys.
            if (c.object->getComponent<Button>()) uiEvents().tap(*c.object, c.centre);
            return;
        }
}

bool UiNavigation::adjustSlider(int steps) {
    GameObject* g = selected_.get();
    auto* slider = g ? g->getComponent<Slider>() : nullptr;
    if (!slider) return false;
    float step = (slider->maxValue - slider->minValue) * kSliderStep;
    // Whole-number sliders move by at least 1: a range of 0 to 10 gives 0.5, rounded to 1, and 0
    // to 100 gives 5.
    if (slider->wholeNumbers) step = std::max(1.0f, std::round(std::fabs(step)));
    slider->setValue(slider->value + step * static_cast<float>(steps));
    return true;
}

}  // namespace eng
