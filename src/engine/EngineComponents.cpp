#include "engine/Registry.h"
#include "engine/Ui.h"

namespace eng {

void registerEngineComponents(Registry& r) {
    registerUiComponents(r);
}

}  // namespace eng
