#pragma once
// Sets the stored key count back to 0 when its scene starts.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class KeyResetter : public eng::Behaviour {
public:
    static void Fields(eng::FieldList<KeyResetter>&) {}

    // In the second creation step: by then the save holder has read the
    // record, so only the key count changes in the file.
    void Start() override;
};
