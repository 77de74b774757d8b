#pragma once
// The four on-screen arrow keys. Pressing and releasing them only sets the
// class-wide flags below; the hero in play reads them every frame. The down
// arrow is a slide button on land and swims down in water.
#include <vector>

#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"

class Direction : public eng::Behaviour {
public:
    static inline bool dirLeft = false;
    static inline bool dirRight = false;
    static inline bool dirDown = false;   // swim down
    static inline bool dirDown2 = false;  // slide on land
    static inline bool dirUp = false;     // swim up

    // The arrows in the order left, right, down, up.
    std::vector<eng::Ref<eng::Image>> button;
    eng::Sprite leftNormal, leftPressed;
    eng::Sprite rightNormal, rightPressed;
    eng::Sprite downNormal, downPressed;
    eng::Sprite upNormal, upPressed;

    static void Fields(eng::FieldList<Direction>& f);

    void Awake() override;
    void OnDisable() override;

    void DirLeftEnter();
    void DirLeftExit();
    void DirRightEnter();
    void DirRightExit();
    void DirDownDown();
    void DirDownUp();
    void DirDownEnter();
    void DirDownExit();
    void DirUpEnter();
    void DirUpExit();

private:
    void releaseAll();
    void show(size_t arrow, const eng::Sprite& sprite);
};
