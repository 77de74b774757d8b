#include "level/KeyDoor.h"

#include "core/ObjectSwitches.h"
#include "heroes/Controller2D.h"

void KeyDoor::Fields(eng::FieldList<KeyDoor>& f) { f.field("door", &KeyDoor::door); }

void KeyDoor::Awake() { core::setShown(door.get(), false); }

void KeyDoor::Update() {
    // Exactly five: a sixth key leaves it shut.
    if (Controller2D::keyNo == kKeysToOpen && door && !door->activeSelf()) door->setActive(true);
}
