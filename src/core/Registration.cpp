#include "core/Registration.h"

#include <iostream>

#include "core/ClassValues.h"
#include "engine/CommandLine.h"
#include "engine/Files.h"
#include "engine/Registry.h"
#include "flow/SaveRegistration.h"
#include "flow/SaveShow.h"
#include "heroes/Controller2D.h"
#include "heroes/Lopkin.h"
#include "heroes/Tornado.h"

namespace core {

void registerGame(eng::Registry& r) {
    eng::registerEngineComponents(r);
    registerClassValues(r);

    r.add<Controller2D>("Controller2D");
    r.add<Lopkin>("Lopkin");
    r.add<Tornado>("Tornado");

    flow::registerSave(r);

    eng::registerCommand("save show", [](const eng::CommandLine&) {
        return flow::saveShowCommand(eng::dataDir(), std::cout);
    });
}

}  // namespace core
