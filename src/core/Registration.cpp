#include "core/Registration.h"

#include "engine/Registry.h"

namespace core {

void registerGame(eng::Registry& r) {
    eng::registerEngineComponents(r);
}

}  // namespace core
