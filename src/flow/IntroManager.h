#pragma once
// The story told when a new game starts: six typed lines over pictures that
// change behind fades, then the companion choice. It can be skipped.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

class IntroManager : public eng::Behaviour {
public:
    static inline int introNo = 0;  // 1 once the intro has started

    eng::Ref<eng::Text> textField;
    eng::Ref<eng::GameObject> button;  // skip
    eng::Ref<eng::GameObject> fade;    // animator bool "fading"
    eng::Ref<eng::GameObject> image2;
    eng::Ref<eng::GameObject> image3;
    eng::Ref<eng::GameObject> image4;
    eng::Ref<eng::GameObject> bigFade;  // the closing fade, same "fading"

    // Every line ends in one space, which is never shown.
    std::string fullText = "WHILE OUR HERO RELAXES AT HOME, ";
    std::string fullText2 = "VANTOR SUDDENLY APPEARS ON TV... ";
    std::string fullText3 = "HEY...! I'VE KIDNAPPED YOUR FRIEND! ";
    std::string fullText4 = "HELP ME...! HELP! ";
    std::string fullText5 = "COME ON...! COME AND GET HER! ";
    std::string fullText6 = "WHAT SHOULD I DO? I HAVE TO HELP HER QUICKLY! ";
    std::string currentText;  // the prefix shown last

    static void Fields(eng::FieldList<IntroManager>& f);

    void Awake() override;
    void Update() override;

    void Skip();

private:
    void showText(const char* name, const std::string& full);
    void fadeTo(const char* name, float firstWait, eng::GameObject* picture, bool shown);
    eng::Sequence Fade(float firstWait, eng::Ref<eng::GameObject> picture, bool shown);
    eng::Sequence LoadLevel();
    eng::Sequence SkipIntro();

    bool skipped_ = false;  // the story no longer moves on by itself
};
