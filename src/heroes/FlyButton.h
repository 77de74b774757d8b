#pragma once
// The duck's fly button on the level overlay: held down in the air, it
// starts a flight and keeps it going; let go, it ends the flight and the
// reserve is used up.
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"

class FlyButton : public eng::Behaviour {
public:
    static inline bool flying = false;  // fly request

    eng::Sprite normal, pressed;
    eng::Ref<eng::Image> image;  // its own, looked up on creation

    static void Fields(eng::FieldList<FlyButton>& f);

    void Awake() override;
    void OnDisable() override;

    void StartFly();
    void StopFly();

private:
    void show(const eng::Sprite& sprite);
};
