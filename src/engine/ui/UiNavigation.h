#pragma once
// The UI without a finger: the keyboard and game controllers press what a
// finger would.
//
// Shortcuts: a control with a Shortcut is tapped when one of its keys goes
// down while a finger could tap it (shown, accepting touches, not covered at
// its centre); the topmost such control takes the key.
//
// The highlight: the arrows, W/A/S/D, a controller's d-pad (and its stick)
// move a highlight between the buttons that can be tapped and have a click
// (and the sliders), up and down from row to row, left and right along a
// row; Return, Space or a controller's A taps the highlighted
// button. Left and Right move a highlighted slider. The first key only shows
// the highlight, on the button marked selectFirst, else on the first one in
// scene order; when a panel comes over the highlighted control it moves to
// the panel, and back when the panel goes. A touch hides it.
//
// A key the UI acted on no longer reads as down for the rest of the frame,
// so the hero does not also jump when Space presses a button.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"

namespace eng {

class Scene;

class UiNavigation {
public:
    // This frame's keys; called after the pointer events.
    void update(Scene& scene);
    // The highlighted control, or null while the highlight is hidden.
    GameObject* highlighted() const;
    // Hides the highlight and forgets the keys (tests, a new run).
    void reset();

private:
    struct Candidate {
        GameObject* object;
        Vec2 centre;       // window pixels
        float halfHeight;  // window pixels
        bool first;        // marked selectFirst
    };
    std::vector<Candidate> candidates(Scene& scene) const;
    bool pressShortcuts(Scene& scene);
    void move(const std::vector<Candidate>& all, Vec2 direction);
    void submit(const std::vector<Candidate>& all);
    GameObject* comeBack(const std::vector<Candidate>& all);
    bool adjustSlider(int steps);

    Ref<GameObject> selected_;
    std::vector<Ref<GameObject>> covered_;  // highlighted before a panel came over them
    bool active_ = false;  // the player steers the UI with keys
};

UiNavigation& uiNavigation();

}  // namespace eng
