/*
 * Hands one registry to the engine, the class values and the save code in turn, then adds
 * behaviours to it by name and registers a command.
 */
#include "core/Registration.h"

#include <iostream>

#include "core/ClassValues.h"
#include "engine/CommandLine.h"
#include "engine/Files.h"
#include "enemies/Baton.h"
#include "enemies/Crab1.h"
#include "enemies/Crab2.h"
#include "enemies/CrabShell.h"
#include "enemies/Guard.h"
#include "enemies/Hedgehog.h"
#include "enemies/Pumpkin.h"
#include "enemies/Squirrel.h"
#include "engine/Registry.h"
#include "flow/SaveRegistration.h"
#include "flow/SaveShow.h"
#include "level/Carrot.h"
#include "level/Heart.h"

namespace core {

void registerGame(eng::Registry& r) {
    eng::registerEngineComponents(r);
    registerClassValues(r);
    flow::registerSave(r);

    r.add<Carrot>("Carrot");
    r.add<Heart>("Heart");

    r.add<Baton>("Baton");
    r.add<Crab1>("Crab1");
    r.add<Crab2>("Crab2");
    r.add<CrabShell>("CrabShell");
    r.add<Guard>("Guard");
    r.add<Hedgehog>("Hedgehog");
    r.add<Pumpkin>("Pumpkin");
    r.add<Squirrel>("Squirrel");

    // The data directory is looked up when the command runs, not while registering, and the result
    // of saveShowCommand becomes the command's own.
    eng::registerCommand("save show", [](const eng::CommandLine&) {
        return flow::saveShowCommand(eng::dataDir(), std::cout);
    });
}

}  // namespace core
