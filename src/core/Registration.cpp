#include "core/Registration.h"

#include <iostream>

#include "controls/ButtonPositions.h"
#include "controls/ButtonPrefs.h"
#include "controls/ControllerManager.h"
#include "controls/Direction.h"
#include "controls/JumpButton.h"
#include "controls/SpinButton.h"
#include "controls/SprintButton.h"
#include "controls/TornadoButton.h"
#include "core/ClassValues.h"
#include "engine/CommandLine.h"
#include "engine/Files.h"
#include "engine/Registry.h"
#include "flow/SaveRegistration.h"
#include "flow/SaveShow.h"

namespace core {

void registerGame(eng::Registry& r) {
    eng::registerEngineComponents(r);
    registerClassValues(r);
    flow::registerSave(r);

    r.add<ButtonPositions>("ButtonPositions");
    r.add<ButtonPrefs>("ButtonPrefs");
    r.add<ControllerManager>("ControllerManager");
    r.add<Direction>("Direction");
    r.add<JumpButton>("JumpButton");
    r.add<SpinButton>("SpinButton");
    r.add<SprintButton>("SprintButton");
    r.add<TornadoButton>("TornadoButton");

    eng::registerCommand("save show", [](const eng::CommandLine&) {
        return flow::saveShowCommand(eng::dataDir(), std::cout);
    });
}

}  // namespace core
