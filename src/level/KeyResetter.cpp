/*
 * Finds the PlayerManager object by name; without it or its SaveManager, nothing is reset.
 */
#include "level/KeyResetter.h"

#include "engine/runtime/Engine.h"
#include "flow/SaveManager.h"

void KeyResetter::Start() {
    eng::GameObject* pm = eng::find("PlayerManager");
    if (SaveManager* save = pm ? pm->getComponent<SaveManager>() : nullptr) save->ResetKey();
}
