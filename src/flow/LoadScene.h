#pragma once
// The level card: shows which level comes next, then loads it.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

class LoadScene : public eng::Behaviour {
public:
    eng::Ref<eng::Text> levelText;
    std::string levelToLoad;  // "stage-level", from the save record

    static void Fields(eng::FieldList<LoadScene>& f);

    void Awake() override;

private:
    eng::Sequence Load();
};
