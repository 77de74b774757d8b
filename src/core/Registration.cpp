#include "core/Registration.h"

#include "core/ClassValues.h"
#include "engine/Registry.h"
#include "flow/SaveRegistration.h"

namespace core {

void registerGame(eng::Registry& r) {
    eng::registerEngineComponents(r);
    registerClassValues(r);
    flow::registerSave(r);
}

}  // namespace core
