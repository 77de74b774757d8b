#pragma once
// The ghost: woken by its spawner, it flickers in for a second, harmless,
// then circles an ellipse round the point where it woke.
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Ghost : public eng::Behaviour {
public:
    static constexpr float kDelay = 1;
    static constexpr float kBlinkTime = 1;

    float timeCounter = 0;  // angle on the ellipse, radians
    float speed = 1;        // radians a second
    float width = 0, height = 0;  // half-axes of the ellipse
    eng::Vec3 startPos;
    bool canStart = false;
    bool delay = false;     // stays hidden a second before coming out
    eng::Ref<eng::SpriteRenderer> renderer;
    bool blinking = true;
    bool canBlink = true;

    static void Fields(eng::FieldList<Ghost>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence Delay();
    eng::Sequence Unblink();
};
