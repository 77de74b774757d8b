#pragma once
// The ending, told after the final boss: two typed lines, the closing
// picture and "THE END!", then the title screen. It cannot be skipped.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

class OutroManager : public eng::Behaviour {
public:
    eng::Ref<eng::Text> textField;   // lines 1 and 2
    eng::Ref<eng::Text> textField2;  // the closing line
    // Covers that fade out (animator trigger "fade").
    eng::Ref<eng::GameObject> fadeScreen1;
    eng::Ref<eng::GameObject> fadeScreen2;
    eng::Ref<eng::GameObject> fadeScreen3;
    eng::Ref<eng::GameObject> fadeScreen4;
    eng::Ref<eng::GameObject> fadeAll1;
    eng::Ref<eng::GameObject> fadeAll2;
    eng::Ref<eng::GameObject> endImage;

    // Every line ends in one space, which is never shown.
    std::string fullText = "LULIE WAS SAFELY RESCUED AND VANTOR WAS PUNISHED. ";
    std::string fullText2 = "EVERYTHING HAS ONCE AGAIN RETURNED TO ITS TRANQUIL WAYS. ";
    std::string fullText3 = "THE END! ";
    std::string currentText;  // the prefix shown last

    static void Fields(eng::FieldList<OutroManager>& f);

    void Awake() override;
    void Update() override;

private:
    void fadeAway(eng::GameObject* cover);
    void setLineSpacing(float spacing);

    eng::Sequence ShowText1();
    eng::Sequence ShowText2();
    eng::Sequence ShowText3();
    eng::Sequence EndFade();
};
