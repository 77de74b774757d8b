#pragma once
// The settings screen's keeper of the player's control layout: loads it,
// saves it, resets it to the default, follows the opacity and size sliders
// and the choice of arrow keys or joystick, warns before leaving without
// saving, and holds the privacy panel.
#include <array>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class ButtonPrefs : public eng::Behaviour {
public:
    // No change since entering the screen or since the last save.
    static inline bool saved = false;

    eng::Ref<eng::RectTransform> jumpButton, sprintButton, spinButton, tornadoButton;
    eng::Ref<eng::RectTransform> leftDir, rightDir, downDir, flyButton;
    std::vector<eng::Ref<eng::Image>> buttons;  // follow the opacity and size sliders
    eng::Ref<eng::GameObject> savedText;
    eng::Ref<eng::GameObject> warning, yes, no;
    eng::Ref<eng::GameObject> privacy;
    eng::Ref<eng::Slider> slider;
    eng::Ref<eng::Text> sliderText;
    eng::Ref<eng::Slider> sizeSlider;  // the controls' size
    eng::Ref<eng::Text> sizeText;
    eng::Ref<eng::Text> controllerText;
    eng::Ref<eng::Button> leftArrow, rightArrow;

    // The positions taken at Save.
    float jumpPosX = 0, jumpPosY = 0, sprintPosX = 0, sprintPosY = 0;
    float spinPosX = 0, spinPosY = 0, tornadoPosX = 0, tornadoPosY = 0;
    float leftDirPosX = 0, leftDirPosY = 0, rightDirPosX = 0, rightDirPosY = 0;
    float downDirPosX = 0, downDirPosY = 0, flyPosX = 0, flyPosY = 0;
    int controllerNo = 0;  // 0 arrow keys, 1 joystick
    int defaultNo = 0;
    float sliderStartValue = 0;  // the opacity that counts as saved
    float sizeStartValue = 0;    // the size that counts as saved

    static void Fields(eng::FieldList<ButtonPrefs>& f);

    void Start() override;
    void Update() override;

    void Save();
    void Reset();
    void Back();
    void Left();
    void Right();
    void Yes();
    void No();
    void Privacy();
    void YesAd();
    void NoAd();
    void ShowPolicy();

private:
    eng::Sequence SaveText();
    eng::Sequence YesDelay();
    eng::Sequence NoDelay();

    // The eight controls and their saved positions, in the order of the keys.
    std::array<eng::Ref<eng::RectTransform>*, 8> controls();
    std::array<std::pair<float*, float*>, 8> positions();
    void useDefaultLayout();
    float sliderValue() const;
    void setSlider(float value);
    float sizeValue() const;
    void setSize(float value);
};
