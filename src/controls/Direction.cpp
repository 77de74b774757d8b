/*
 * Turns touches on the arrow keys into class-wide movement flags and swaps each arrow's picture to
 * match. Awake clears the flags and applies the stored positions, opacity and size; after that the
 * enter and exit handlers do the work. The down arrow has two pairs of handlers, one acting on
 * land and one in water, so the same arrow can slide or swim. Disabling the object releases
 * everything.
 */
#include "controls/Direction.h"

#include "core/ControlLayout.h"
#include "engine/runtime/Engine.h"
#include "heroes/Grounded.h"
#include "heroes/Heroes.h"

namespace {
// Indices into button, so they must follow the order in which that list is filled.
constexpr size_t kLeft = 0, kRight = 1, kDown = 2, kUp = 3;
}

void Direction::Fields(eng::FieldList<Direction>& f) {
    f.field("button", &Direction::button)
        .field("leftNormal", &Direction::leftNormal)
        .field("leftPressed", &Direction::leftPressed)
        .field("rightNormal", &Direction::rightNormal)
        .field("rightPressed", &Direction::rightPressed)
        .field("downNormal", &Direction::downNormal)
        .field("downPressed", &Direction::downPressed)
        .field("upNormal", &Direction::upNormal)
        .field("upPressed", &Direction::upPressed)
        .handler("DirLeftEnter", &Direction::DirLeftEnter)
        .handler("DirLeftExit", &Direction::DirLeftExit)
        .handler("DirRightEnter", &Direction::DirRightEnter)
        .handler("DirRightExit", &Direction::DirRightExit)
        .handler("DirDownDown", &Direction::DirDownDown)
        .handler("DirDownUp", &Direction::DirDownUp)
        .handler("DirDownEnter", &Direction::DirDownEnter)
        .handler("DirDownExit", &Direction::DirDownExit)
        .handler("DirUpEnter", &Direction::DirUpEnter)
        .handler("DirUpExit", &Direction::DirUpExit);
}

void Direction::Awake() {
    // The flags are static and survive a scene change, so a press left from before must be
    // dropped.
    releaseAll();

    // The up arrow has no keys of its own: it stays where level data put it.
    const core::ControlSpot spots[] = {core::spot::kLeftDir, core::spot::kRightDir, core::spot::kDownDir};
    // The list may be shorter than three or hold empty entries; both are passed over.
    for (size_t i = 0; i < 3 && i < button.size(); ++i)
        if (button[i]) {
            core::setAnchoredPosition(button[i]->gameObject(), core::layoutPosition(spots[i]));
            core::keepOnScreen(button[i]->gameObject());
        }
    const float opacity = core::layoutOpacity();
    const float size = core::layoutSize();
    // Unlike the positions, opacity and size apply to every arrow, the up arrow included.
    for (auto& image : button) {
        core::setAlpha(image.get(), opacity);
        if (image) core::setControlSize(image->gameObject(), size);
    }
}

// Hidden under a finger (the game paused, the joystick chosen), the arrows
// hear no more from it: let go of them, or the hero would walk on alone.
void Direction::OnDisable() { releaseAll(); }

void Direction::releaseAll() {
    dirLeft = dirRight = dirDown = dirDown2 = dirUp = false;
    show(kLeft, leftNormal);
    show(kRight, rightNormal);
    show(kDown, downNormal);
    show(kUp, upNormal);
}

void Direction::show(size_t arrow, const eng::Sprite& sprite) {
    // A missing arrow is ignored: with three entries, kUp is 3 and fails the size check, so
    // callers need no test of their own.
    if (arrow < button.size() && button[arrow]) button[arrow]->sprite = sprite;
}

void Direction::DirLeftEnter() {
    dirLeft = true;
    show(kLeft, leftPressed);
}

void Direction::DirLeftExit() {
    dirLeft = false;
    show(kLeft, leftNormal);
}

void Direction::DirRightEnter() {
    dirRight = true;
    show(kRight, rightPressed);
}

void Direction::DirRightExit() {
    dirRight = false;
    show(kRight, rightNormal);
}

void Direction::DirDownDown() {
    // A slide starts only from the ground and out of water; a press in mid-air does nothing, not
    // even change the picture.
    if (heroes::anyHeroInWater() || !heroes::playerGrounded()) return;
    dirDown2 = true;
    show(kDown, downPressed);
    // The slide goes the way the hero faces.
    eng::GameObject* player = eng::findWithTag("Player");
    // Only a horizontal scale of exactly 1 counts as facing right. Any other value, or no player
    // at all, sends the slide left.
    const bool facesRight = player && player->transform().localScale().x == 1.0f;
    dirRight = facesRight;
    dirLeft = !facesRight;
}

void Direction::DirDownUp() {
    if (heroes::anyHeroInWater()) return;
    show(kDown, downNormal);
    // The slide borrowed a direction flag on press, so both are cleared with it, or the hero would
    // keep walking.
    dirDown2 = dirLeft = dirRight = false;
}

void Direction::DirDownEnter() {
    if (!heroes::anyHeroInWater()) return;
    dirDown = true;
    show(kDown, downPressed);
}

void Direction::DirDownExit() {
    if (!heroes::anyHeroInWater()) return;
    dirDown = false;
    show(kDown, downNormal);
}

void Direction::DirUpEnter() {
    if (!heroes::anyHeroInWater()) return;
    dirUp = true;
    show(kUp, upPressed);
}

// There is no water check, unlike on entering: an arrow held while the hero leaves the water must
// still clear its flag.
void Direction::DirUpExit() {
    dirUp = false;
    show(kUp, upNormal);
}
