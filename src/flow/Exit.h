#pragma once
// A level exit: ordinary, key, boss key or locked door. Touching it ends the
// level, saves the counters and says which kind of exit it was; the death
// manager then closes the screen and moves the save record on.
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

namespace eng {
class BoxCollider2D;
class Rigidbody2D;
}  // namespace eng

class Exit : public eng::Behaviour {
public:
    static inline bool levelCleared = false;
    static inline bool bossStage = false;
    static inline bool keyStage = false;

    bool bossKey = false;  // the key a beaten boss leaves: the stage is complete
    bool key = false;      // also stores the keys collected
    bool keyDoor = false;  // the locked door: leads to stage 5, level 1
    eng::AudioClip levelClearedClip;

    static void Fields(eng::FieldList<Exit>& f);

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider2D& other) override;

private:
    eng::BoxCollider2D* landingCollider() const;
};
