/*
 * Lets a finger drag the settings screen's controls and flips between its pages. Each drag handler
 * gives moveToPointer its control and a class-wide point; the control is moved, the point recorded
 * and ButtonPrefs::saved cleared, which makes ButtonPrefs::Back warn before leaving. Nothing is
 * written to the preferences here. Paging runs apart from that: the page handlers only change
 * pageNo, and Update turns it into text, button states and visible controls.
 */
#include "controls/ButtonPositions.h"

#include <string>

#include "controls/ButtonPrefs.h"
#include "core/ControlLayout.h"
#include "core/ObjectSwitches.h"
#include "engine/render/Viewport.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"

namespace {

constexpr int kFirstPage = 1;
constexpr int kLastPage = 3;

}  // namespace

void ButtonPositions::Fields(eng::FieldList<ButtonPositions>& f) {
    f.field("jumpButton", &ButtonPositions::jumpButton)
        .field("sprintButton", &ButtonPositions::sprintButton)
        .field("spinButton", &ButtonPositions::spinButton)
        .field("tornadoButton", &ButtonPositions::tornadoButton)
        .field("dirLeft", &ButtonPositions::dirLeft)
        .field("dirRight", &ButtonPositions::dirRight)
        .field("dirDown", &ButtonPositions::dirDown)
        .field("flyButton", &ButtonPositions::flyButton)
        .field("pageText", &ButtonPositions::pageText)
        .field("pageButtonLeft", &ButtonPositions::pageButtonLeft)
        .field("pageButtonRight", &ButtonPositions::pageButtonRight)
        .field("pageNo", &ButtonPositions::pageNo)
        .handler("JumpButtonPosition", &ButtonPositions::JumpButtonPosition)
        .handler("SprintButtonPosition", &ButtonPositions::SprintButtonPosition)
        .handler("SpinButtonPosition", &ButtonPositions::SpinButtonPosition)
        .handler("TornadoButtonPosition", &ButtonPositions::TornadoButtonPosition)
        .handler("DirLeftPosition", &ButtonPositions::DirLeftPosition)
        .handler("DirRightPosition", &ButtonPositions::DirRightPosition)
        .handler("DirDownPosition", &ButtonPositions::DirDownPosition)
        .handler("FlyButtonPosition", &ButtonPositions::FlyButtonPosition)
        .handler("PageUp", &ButtonPositions::PageUp)
        .handler("PageDown", &ButtonPositions::PageDown);
}

// pageNo is also a registered field, so a value set through it is replaced here.
void ButtonPositions::Start() { pageNo = kFirstPage; }

// The finger is in window pixels; the control lives in its parent's
// rectangle on the canvas. Converting the finger into that rectangle gives
// the anchored position that puts the control's pivot under it, which is
// what a level reads back, whatever the screen size. A finger that slides
// into a letterbox bar leaves the control at the picture's edge, where it
// can still be seen and picked up again.
void ButtonPositions::moveToPointer(const eng::Ref<eng::GameObject>& control, eng::Vec3& lastPoint) {
    const eng::UiPointer* pointer = eng::currentPointer();
    // Both are dereferenced below, so a missing control or pointer ends the move before anything
    // changes.
    if (!control || !pointer) return;
    const eng::Viewport& view = eng::viewport();
    // With a picture 800 wide starting at x = 100, a finger at 40 counts as 100 and one at 950 as
    // 900.
    const eng::Vec2 finger{
        eng::clampf(pointer->position.x, static_cast<float>(view.x), static_cast<float>(view.x + view.width)),
        eng::clampf(pointer->position.y, static_cast<float>(view.y), static_cast<float>(view.y + view.height))};
    eng::Vec2 anchored;
    // On failure the control, its last point and the saved flag all stay as they were.
    if (!eng::UiLayout::anchoredPositionAt(*control, view, finger, anchored)) return;
    lastPoint = {anchored.x, anchored.y, 0};
    core::setAnchoredPosition(control.get(), anchored);
    // Any completed move counts as a change, even one that ends where it began.
    ButtonPrefs::saved = false;
}

// These handlers differ only in the control and point they pair; a mismatched pair would record
// one control's position as another's.
void ButtonPositions::JumpButtonPosition() { moveToPointer(jumpButton, jumpPos); }
void ButtonPositions::SprintButtonPosition() { moveToPointer(sprintButton, sprintPos); }
void ButtonPositions::SpinButtonPosition() { moveToPointer(spinButton, spinPos); }
void ButtonPositions::TornadoButtonPosition() { moveToPointer(tornadoButton, tornadoPos); }
void ButtonPositions::DirLeftPosition() { moveToPointer(dirLeft, dirLeftPos); }
void ButtonPositions::DirRightPosition() { moveToPointer(dirRight, dirRightPos); }
void ButtonPositions::DirDownPosition() { moveToPointer(dirDown, dirDownPos); }
void ButtonPositions::FlyButtonPosition() { moveToPointer(flyButton, flyPos); }

void ButtonPositions::PageUp() { ++pageNo; }
void ButtonPositions::PageDown() { --pageNo; }

void ButtonPositions::Update() {
    if (pageText) pageText->text = "PAGE " + std::to_string(pageNo) + "/" + std::to_string(kLastPage);
    if (pageNo < kFirstPage || pageNo > kLastPage) return;

    // Page 1 turns the left button off and page 3 the right one; on page 2 both work.
    if (pageButtonLeft) pageButtonLeft->interactable = pageNo != kFirstPage;
    if (pageButtonRight) pageButtonRight->interactable = pageNo != kLastPage;
    core::setShown(jumpButton.get(), true);
    core::setShown(flyButton.get(), true);
    // At most one of these three is up at a time: page 2 shows spin and hides sprint and tornado.
    // A further page needs its own line here as well as a new kLastPage.
    core::setShown(sprintButton.get(), pageNo == 1);
    core::setShown(spinButton.get(), pageNo == 2);
    core::setShown(tornadoButton.get(), pageNo == 3);
}
