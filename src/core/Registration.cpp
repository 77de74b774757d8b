#include "core/Registration.h"

#include "core/ClassValues.h"
#include "engine/Registry.h"

namespace core {

void registerGame(eng::Registry& r) {
    eng::registerEngineComponents(r);
    registerClassValues(r);
}

}  // namespace core
