#pragma once
// A thrown anvil: one push when it is made, gone three seconds later.
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Anvil : public eng::Behaviour {
public:
    static constexpr eng::Vec2 kThrow{100, 200};
    static constexpr eng::Vec2 kStrongThrow{200, 200};
    static constexpr float kLifetime = 3;

    bool left = false;   // set in the template: with it set the anvil flies towards +x
    bool anvil2 = false; // set in the template: the stronger throw

    static void Fields(eng::FieldList<Anvil>& f);

    // The push for a pair of flags.
    static eng::Vec2 ThrowFor(bool left, bool anvil2);

    void Awake() override;
    void Update() override;

private:
    bool doomed_ = false;  // its removal is asked for
};
