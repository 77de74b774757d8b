#include "game/Registration.h"

#include <iostream>

#include "controls/ButtonPositions.h"
#include "controls/ButtonPrefs.h"
#include "controls/ControllerManager.h"
#include "controls/Direction.h"
#include "controls/JumpButton.h"
#include "controls/SpinButton.h"
#include "controls/SprintButton.h"
#include "controls/TornadoButton.h"
#include "controls/TouchOverlay.h"
#include "enemies/Baton.h"
#include "enemies/Crab1.h"
#include "enemies/Crab2.h"
#include "enemies/CrabShell.h"
#include "enemies/Guard.h"
#include "enemies/Hedgehog.h"
#include "enemies/Pumpkin.h"
#include "enemies/Squirrel.h"
#include "engine/app/CommandLine.h"
#include "engine/io/Files.h"
#include "engine/runtime/EngineComponents.h"
#include "engine/scene/Registry.h"
#include "flow/DeathManager.h"
#include "flow/Entry.h"
#include "flow/Exit.h"
#include "flow/GameOver.h"
#include "flow/IntroManager.h"
#include "flow/LoadScene.h"
#include "flow/OutroManager.h"
#include "flow/PausePlay.h"
#include "flow/RewardAd.h"
#include "flow/SaveRegistration.h"
#include "flow/SaveShow.h"
#include "flow/SceneEntry.h"
#include "flow/SoundButton.h"
#include "flow/SoundManager.h"
#include "flow/VerticalCameraTarget.h"
#include "game/ClassValues.h"
#include "heroes/BunnyMask.h"
#include "heroes/Controller2D.h"
#include "heroes/FlyButton.h"
#include "heroes/Lopkin.h"
#include "heroes/Mewsel.h"
#include "heroes/PlayerManager.h"
#include "heroes/PowerBar.h"
#include "heroes/Quadle.h"
#include "heroes/Tornado.h"
#include "heroes/TransformBall.h"
#include "heroes/Whirlan.h"
#include "level/Carrot.h"
#include "level/Heart.h"
#include "services/Adverts.h"

namespace game {

void registerGame(eng::Registry& r) {
    eng::registerEngineComponents(r);
    registerClassValues(r);
    Adverts::install();

    r.add<BunnyMask>("BunnyMask");
    r.add<Controller2D>("Controller2D");
    r.add<FlyButton>("FlyButton");
    r.add<Lopkin>("Lopkin");
    r.add<Mewsel>("Mewsel");
    r.add<PlayerManager>("PlayerManager");
    r.add<PowerBar>("PowerBar");
    r.add<Quadle>("Quadle");
    r.add<Tornado>("Tornado");
    r.add<TransformBall>("TransformBall");
    r.add<Whirlan>("Whirlan");

    flow::registerSave(r);
    r.add<DeathManager>("DeathManager");
    r.add<Entry>("Entry");
    r.add<Exit>("Exit");
    r.add<GameOver>("GameOver");
    r.add<IntroManager>("IntroManager");
    r.add<LoadScene>("LoadScene");
    r.add<OutroManager>("OutroManager");
    r.add<PausePlay>("PausePlay");
    r.add<RewardAd>("RewardAd");
    r.add<SceneEntry>("SceneEntry");
    r.add<SoundButton>("SoundButton");
    r.add<SoundManager>("SoundManager");
    r.add<VerticalCameraTarget>("VerticalCameraTarget");

    r.add<ButtonPositions>("ButtonPositions");
    r.add<ButtonPrefs>("ButtonPrefs");
    r.add<ControllerManager>("ControllerManager");
    r.add<Direction>("Direction");
    r.add<JumpButton>("JumpButton");
    r.add<SpinButton>("SpinButton");
    r.add<SprintButton>("SprintButton");
    r.add<TornadoButton>("TornadoButton");
    r.add<TouchOverlay>("TouchOverlay");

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

    eng::registerCommand("save show", [](const eng::CommandLine&) {
        return flow::saveShowCommand(eng::dataDir(), std::cout);
    });
}

}  // namespace game
