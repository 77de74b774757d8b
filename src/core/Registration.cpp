#include "core/Registration.h"

#include <iostream>

#include "core/ClassValues.h"
#include "engine/CommandLine.h"
#include "engine/Files.h"
#include "engine/Registry.h"
#include "flow/SaveRegistration.h"
#include "flow/SaveShow.h"
#include "heroes/BunnyMask.h"
#include "heroes/PlayerManager.h"
#include "heroes/PowerBar.h"
#include "heroes/TransformBall.h"

namespace core {

void registerGame(eng::Registry& r) {
    eng::registerEngineComponents(r);
    registerClassValues(r);

    r.add<BunnyMask>("BunnyMask");
    r.add<PlayerManager>("PlayerManager");
    r.add<PowerBar>("PowerBar");
    r.add<TransformBall>("TransformBall");

    flow::registerSave(r);

    eng::registerCommand("save show", [](const eng::CommandLine&) {
        return flow::saveShowCommand(eng::dataDir(), std::cout);
    });
}

}  // namespace core
