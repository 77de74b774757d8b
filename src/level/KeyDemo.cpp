/*
 * A timed scene run by flags. Begin clears isCreated after the first delay; Update answers by
 * starting Key, which throws one small key and clears isCreated again after kKeyInterval until
 * kKeys are out. When the last small key is gone Update starts BigKey, a single run that shows the
 * big key, bursts it and reveals bossKey and canvas.
 */
#include "level/KeyDemo.h"

#include "core/ObjectSwitches.h"
#include "core/ScreenEdges.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"

void KeyDemo::Fields(eng::FieldList<KeyDemo>& f) {
    f.field("canvas", &KeyDemo::canvas)
        .field("key", &KeyDemo::key)
        .field("bigKey", &KeyDemo::bigKey)
        .field("bossKey", &KeyDemo::bossKey)
        .field("bigKeyClip", &KeyDemo::bigKeyClip)
        .field("pop", &KeyDemo::pop)
        .field("leftCol", &KeyDemo::leftCol)
        .field("rightCol", &KeyDemo::rightCol);
}

void KeyDemo::Awake() {
    enableBigKey = false;
    keyCount = 0;
    // Held true so that Update throws no key before Begin has waited.
    isCreated = true;
    startSequence("Begin", Begin());
    core::setShown(bigKey.get(), false);
    core::setShown(canvas.get(), false);
    core::setShown(bossKey.get(), false);
}

eng::Sequence KeyDemo::Begin() {
    co_await eng::Wait(kFirstKeyDelay);
    isCreated = false;
}

void KeyDemo::Update() {
    // The last hero found is kept when a later search finds none.
    if (eng::GameObject* hero = eng::findWithTag("Player")) player = hero;
    if (!isCreated) {
        startSequence("Key", Key());
        // Key clears this only after its wait, so setting it here keeps Update from starting a
        // second throw meanwhile.
        isCreated = true;
    }
    // The big key waits until the last small key has landed and gone.
    if (keyCount == kKeys && !obj && !enableBigKey) {
        startSequence("BigKey", BigKey());
        enableBigKey = true;
    }
    core::keepAtScreenEdges(leftCol.get(), rightCol.get());
}

eng::Sequence KeyDemo::Key() {
    ++keyCount;
    // Without a hero yet the key comes out where the scene stands.
    const eng::Vec3 from = player ? player->transform().position() : transform().position();
    // Each throw overwrites obj, so in the end it refers to the fifth key, the one whose removal
    // Update waits for.
    obj = eng::instantiate(key, from, 0);
    if (obj)
        if (auto* rb = obj->getComponent<eng::Rigidbody2D>()) rb->addForce(kThrow);
    co_await eng::Wait(kKeyInterval);
    // The keys come at about 2, 2.5, 3, 3.5 and 4 seconds. After the fifth, keyCount is 5 and
    // isCreated stays true, which ends the throwing.
    if (keyCount < kKeys) isCreated = false;
}

eng::Sequence KeyDemo::BigKey() {
    play(bigKeyClip);
    core::setShown(bigKey.get(), true);
    co_await eng::Wait(kBigKeyShowTime);
    if (eng::Animator* a = core::animatorOf(bigKey.get())) a->setTrigger("idle");
    co_await eng::Wait(kTrembleTime);
    play(pop);
    if (eng::Animator* a = core::animatorOf(bigKey.get())) a->setTrigger("pop");
    core::setShown(bossKey.get(), true);
    // Removal is delayed so that the pop animation can be seen.
    if (bigKey) eng::destroy(bigKey.get(), kBurstTime);
    core::setShown(canvas.get(), true);
}

void KeyDemo::play(const eng::AudioClip& clip) {
    if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(clip);
}
