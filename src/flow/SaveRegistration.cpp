/*
 * Adds the SaveManager behaviour to the registry under its class name.
 */
#include "flow/SaveRegistration.h"

#include "engine/scene/Registry.h"
#include "flow/SaveManager.h"

namespace flow {

void registerSave(eng::Registry& r) { r.add<SaveManager>("SaveManager"); }

}  // namespace flow
