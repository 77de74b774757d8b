#pragma once
// The settings screen's hands: moves each control with the finger that drags
// it, and turns the three pages on which sprint, spin and tornado take their
// shared spot one at a time.
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ButtonPositions : public eng::Behaviour {
public:
    // The last point each control was moved to: its anchored position.
    static inline eng::Vec3 jumpPos, sprintPos, spinPos, tornadoPos;
    static inline eng::Vec3 dirLeftPos, dirRightPos, dirDownPos, flyPos;

    eng::Ref<eng::GameObject> jumpButton, sprintButton, spinButton, tornadoButton;
    eng::Ref<eng::GameObject> dirLeft, dirRight, dirDown, flyButton;
    eng::Ref<eng::Text> pageText;
    eng::Ref<eng::Button> pageButtonLeft, pageButtonRight;
    int pageNo = 1;

    static void Fields(eng::FieldList<ButtonPositions>& f);

    void Start() override;
    void Update() override;

    void JumpButtonPosition();
    void SprintButtonPosition();
    void SpinButtonPosition();
    void TornadoButtonPosition();
    void DirLeftPosition();
    void DirRightPosition();
    void DirDownPosition();
    void FlyButtonPosition();
    void PageUp();
    void PageDown();

private:
    static void moveToPointer(const eng::Ref<eng::GameObject>& control, eng::Vec3& lastPoint);
};
