#pragma once
// The butler: once the hero has come near he runs to his spot, blows out
// his lantern (the blackout shows) for 1.5 s, then runs off to the left and
// is gone 3 s later. The first of a pair hides the second and shows him as
// he leaves. He cannot be hurt. His art faces left.
#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Butler : public eng::Behaviour {
public:
    static constexpr float kRunSpeed = 2.5f;
    static constexpr float kNoticeRange = 5;
    static constexpr float kStandTime = 1.5f;
    static constexpr float kGoneAfter = 3;

    eng::Ref<eng::GameObject> pos0;      // the spot he runs to
    eng::Ref<eng::GameObject> blackOut;  // shown while he stands there
    eng::Ref<eng::GameObject> butler;    // the second butler, when butler1
    float speed = kRunSpeed;
    bool move0 = true;        // still heading for pos0
    bool playerFound = false;
    bool butler1 = false;     // hides `butler` and shows him on leaving
    eng::AudioClip blowClip;     // the lantern blown out, as he reaches the spot
    eng::AudioClip snickerClip;  // as he runs off

    static void Fields(eng::FieldList<Butler>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence Continue();
    void playOnce(const eng::AudioClip& clip, bool& played);
    eng::Ref<eng::Animator> anim_;
    bool leaving_ = false;  // his removal has been asked for
    bool blown_ = false, snickered_ = false;
};
