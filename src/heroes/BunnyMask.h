#pragma once
// Shows the rabbit only inside a mask that follows his animation frame by
// frame; the mask is in force only in the level that holds an object named
// "1-3".
#include <vector>

#include "engine/io/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class BunnyMask : public eng::Behaviour {
public:
    eng::Ref<eng::SpriteMask> mask;
    std::vector<eng::Sprite> playerSprites;
    std::vector<eng::Sprite> maskSprites;  // same index as playerSprites
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::Ref<eng::GameObject> player;
    bool detectPlayer = false;

    static void Fields(eng::FieldList<BunnyMask>& f);

    void Awake() override;
    void Update() override;

private:
    void followRabbit(eng::GameObject& rabbit);
    void matchFrame();
};
