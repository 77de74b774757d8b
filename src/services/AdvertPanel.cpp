/*
 * Builds the advert panel out of ordinary UI objects and keeps references to its root and its
 * countdown text. show first removes an earlier panel, builds the tree and activates it;
 * setCountdown then rewrites the one text that changes, until hide drops both references. shownIn
 * lets the caller notice that the panel is gone from the current scene and must be built again.
 */
#include "services/AdvertPanel.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Shortcut.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Above every canvas a scene may have.
constexpr int kSortingOrder = 30000;
constexpr eng::Color kBackdrop{0.05f, 0.06f, 0.10f, 0.97f};
constexpr eng::Color kCard{0.17f, 0.21f, 0.33f, 1.0f};
constexpr eng::Color kCloseFace{0.90f, 0.91f, 0.94f, 1.0f};
constexpr eng::Color kCloseMark{0.10f, 0.11f, 0.16f, 1.0f};
constexpr eng::Color kNoteColour{0.75f, 0.79f, 0.88f, 1.0f};
constexpr eng::Color kCountdownColour{1.0f, 0.84f, 0.30f, 1.0f};
constexpr const char* kBold = "Comfortaa-Bold";

// By default a 100 by 100 box centred on its parent. Where the anchors lie apart, size is added to
// the span between them: -80 on the 1100 wide card gives a label 1020 wide.
struct Rect {
    eng::Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    eng::Vec2 position, size{100, 100};
};

eng::GameObject* element(eng::Scene& scene, const std::string& name, eng::GameObject* parent, const Rect& r) {
    eng::GameObject* g = scene.createObject(name, parent ? &parent->transform() : nullptr);
    auto* rt = g->addComponent<eng::RectTransform>();
    rt->anchorMin = r.anchorMin;
    rt->anchorMax = r.anchorMax;
    rt->anchoredPosition = r.position;
    rt->sizeDelta = r.size;
    return g;
}

void fill(eng::GameObject* g, eng::Color c) { g->addComponent<eng::Image>()->color = c; }

eng::Text* label(eng::Scene& scene, const std::string& name, eng::GameObject* parent, const Rect& r, const std::string& text,
            int size, eng::Color colour, bool bold = false) {
    auto* t = element(scene, name, parent, r)->addComponent<eng::Text>();
    t->text = text;
    t->fontSize = size;
    t->color = colour;
    if (bold) t->font = kBold;
    return t;
}

}  // namespace

void AdvertPanel::show(eng::Scene& scene, const Look& look, std::function<void()> onClose) {
    hide();
    eng::GameObject* root = scene.createObject("AdvertPanel");
    auto* canvas = root->addComponent<eng::Canvas>();
    canvas->sortingOrder = kSortingOrder;

    // Anchors in opposite corners with no extra size cover the parent entirely, whichever it is;
    // the close mark uses the same rectangle to fill its button.
    const Rect whole{{0, 0}, {1, 1}, {0, 0}, {0, 0}};
    fill(element(scene, "AdvertBackground", root, whole), kBackdrop);

    eng::GameObject* card = element(scene, "AdvertCard", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {1100, 620}});
    fill(card, kCard);
    label(scene, "AdvertTitle", card, {{0, 1}, {1, 1}, {0, -120}, {-80, 140}}, "ADVERT", 96, eng::Color::white(), true);
    label(scene, "AdvertNote", card, {{0, 1}, {1, 1}, {0, -230}, {-80, 60}}, look.note, 40, kNoteColour);
    // Starts empty and is kept, because the caller supplies the text through setCountdown after
    // show returns.
    countdown_ = label(scene, "AdvertCountdown", card, {{0, 0}, {1, 0}, {0, 210}, {-80, 90}}, "", 64,
                       kCountdownColour, true);
    if (!look.hint.empty())
        label(scene, "AdvertHint", card, {{0, 0}, {1, 0}, {0, 100}, {-80, 50}}, look.hint, 32, kNoteColour);

    eng::GameObject* close = element(scene, "AdvertClose", root, {{1, 1}, {1, 1}, {-110, -110}, {120, 120}});
    fill(close, kCloseFace);
    // The handler is moved into the button, so onClose must not be used below this point.
    close->addComponent<eng::Button>()->onClick = std::move(onClose);
    close->addComponent<eng::Shortcut>()->keys = {"Escape", "PadB"};  // closes it early, as the X does
    label(scene, "AdvertCloseMark", close, whole, "X", 64, kCloseMark, true);

    // Activated once the tree is complete and the close handler is in place.
    scene.activate(root);
    root_ = root;
}

void AdvertPanel::setCountdown(const std::string& text) {
    // Without a panel there is no text to write to, and the call does nothing.
    if (countdown_) countdown_->text = text;
}

// The references are cleared at once although the object lasts until the end of the frame, so from
// here on shownIn answers false and setCountdown leaves the old text alone. Calling it with no
// panel up is harmless.
void AdvertPanel::hide() {
    if (eng::GameObject* g = root_.get(); g && g->scene()) g->scene()->destroy(g);
    root_.reset();
    countdown_.reset();
}

// An object already marked as destroyed, or one that belongs to another scene, does not count as
// shown.
bool AdvertPanel::shownIn(const eng::Scene& scene) const {
    eng::GameObject* g = root_.get();
    return g && g->scene() == &scene && !g->destroyed();
}
