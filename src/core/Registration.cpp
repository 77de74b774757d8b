#include "core/Registration.h"

#include "engine/Registry.h"
#include "flow/SaveRegistration.h"

namespace core {

void registerGame(eng::Registry& r) {
    eng::registerEngineComponents(r);
    flow::registerSave(r);
}

}  // namespace core
