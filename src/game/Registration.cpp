/*
 * Gathers what the engine must know about the game before it launches. registerGame enters the
 * engine components first, then the class-wide values and the advert service, then the behaviours
 * in groups that largely follow the source folders, and last the command that prints the save. A
 * new behaviour needs its header included and a line in the matching group. main calls this ahead
 * of eng::launch, so nothing here may count on a loaded scene.
 */
#include "game/Registration.h"

#include <iostream>

#include "bosses/Butler.h"
#include "bosses/EvilTree.h"
#include "bosses/Harambe.h"
#include "bosses/Skater.h"
#include "bosses/TheCaptain.h"
#include "bosses/Wolf.h"
#include "controls/ButtonPositions.h"
#include "controls/ButtonPrefs.h"
#include "controls/ControllerManager.h"
#include "controls/Direction.h"
#include "controls/JumpButton.h"
#include "controls/SpinButton.h"
#include "controls/SprintButton.h"
#include "controls/TornadoButton.h"
#include "controls/TouchOverlay.h"
#include "enemies/AnvilRat.h"
#include "enemies/Bat1.h"
#include "enemies/Bat2.h"
#include "enemies/Baton.h"
#include "enemies/Bee.h"
#include "enemies/BubbleEnemy.h"
#include "enemies/Bucket.h"
#include "enemies/BucketDog.h"
#include "enemies/BucketMan.h"
#include "enemies/CanDog.h"
#include "enemies/Crab1.h"
#include "enemies/Crab2.h"
#include "enemies/CrabShell.h"
#include "enemies/Football.h"
#include "enemies/Ghost.h"
#include "enemies/GirlDog.h"
#include "enemies/GirlDogController.h"
#include "enemies/Guard.h"
#include "enemies/Hedgehog.h"
#include "enemies/Hound.h"
#include "enemies/Jellyfish.h"
#include "enemies/Monkey.h"
#include "enemies/Owl.h"
#include "enemies/Piranha.h"
#include "enemies/Pirate.h"
#include "enemies/Pumpkin.h"
#include "enemies/SpawnGhosts.h"
#include "enemies/Squirrel.h"
#include "enemies/Stage1Enemies.h"
#include "enemies/Urchin.h"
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
#include "heroes/PlatformController.h"
#include "heroes/PlayerManager.h"
#include "heroes/PowerBar.h"
#include "heroes/Quadle.h"
#include "heroes/Tornado.h"
#include "heroes/TransformBall.h"
#include "heroes/Whirlan.h"
#include "level/Anvil.h"
#include "level/Baloon.h"
#include "level/Barrel.h"
#include "level/Cannon.h"
#include "level/Carrot.h"
#include "level/Chandelier.h"
#include "level/Collider63.h"
#include "level/FallingPlatform.h"
#include "level/Heart.h"
#include "level/Key.h"
#include "level/KeyDemo.h"
#include "level/KeyDemoObject.h"
#include "level/KeyDoor.h"
#include "level/KeyResetter.h"
#include "level/MoneyBag.h"
#include "level/Platform43.h"
#include "level/Platform63.h"
#include "level/PlatformTrigger.h"
#include "level/SpikeBall.h"
#include "level/SpikeTrap.h"
#include "level/Trap1.h"
#include "services/Adverts.h"

namespace game {

// Every add line pairs a type with a string equal to its class name, but the compiler does not
// check that the two agree. After a class is renamed, the string stays as it was until it is
// changed by hand.
void registerGame(eng::Registry& r) {
    // Engine components go in ahead of the game behaviours that name them as needs, as SoundButton
    // does with Image and Button.
    eng::registerEngineComponents(r);
    // This walks heroes::heroStates() at once and hands over addresses inside those states, so
    // they have to exist by now, before launch.
    registerClassValues(r);
    // Takes no registry, so what it does is not tied to the r passed in.
    Adverts::install();

    // Controller2D is entered here as a behaviour, while its static counters went in through
    // registerClassValues.
    r.add<BunnyMask>("BunnyMask");
    r.add<Controller2D>("Controller2D");
    r.add<FlyButton>("FlyButton");
    r.add<Lopkin>("Lopkin");
    r.add<Mewsel>("Mewsel");
    r.add<PlatformController>("PlatformController");
    r.add<PlayerManager>("PlayerManager");
    r.add<PowerBar>("PowerBar");
    r.add<Quadle>("Quadle");
    r.add<Tornado>("Tornado");
    r.add<TransformBall>("TransformBall");
    r.add<Whirlan>("Whirlan");

    // SaveManager goes in through its own function, so its header is not needed here.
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

    // Controls with static state, such as JumpButton and Direction, also appear in
    // registerClassValues; a new static has to be added there separately.
    r.add<ButtonPositions>("ButtonPositions");
    r.add<ButtonPrefs>("ButtonPrefs");
    r.add<ControllerManager>("ControllerManager");
    r.add<Direction>("Direction");
    r.add<JumpButton>("JumpButton");
    r.add<SpinButton>("SpinButton");
    r.add<SprintButton>("SprintButton");
    r.add<TornadoButton>("TornadoButton");
    r.add<TouchOverlay>("TouchOverlay");

    // Controller2D recognises keys and balloons by the object tags "Key" and "Baloon", not by
    // these names, so changing a string here does not change what it counts or pops.
    r.add<Anvil>("Anvil");
    r.add<Baloon>("Baloon");
    r.add<Barrel>("Barrel");
    r.add<Cannon>("Cannon");
    r.add<Carrot>("Carrot");
    r.add<Chandelier>("Chandelier");
    r.add<Collider63>("Collider63");
    r.add<FallingPlatform>("FallingPlatform");
    r.add<Heart>("Heart");
    r.add<Key>("Key");
    r.add<KeyDemo>("KeyDemo");
    r.add<KeyDemoObject>("KeyDemoObject");
    r.add<KeyDoor>("KeyDoor");
    r.add<KeyResetter>("KeyResetter");
    r.add<MoneyBag>("MoneyBag");
    r.add<Platform43>("Platform43");
    r.add<Platform63>("Platform63");
    r.add<PlatformTrigger>("PlatformTrigger");
    r.add<SpikeBall>("SpikeBall");
    r.add<SpikeTrap>("SpikeTrap");
    r.add<Trap1>("Trap1");

    // Harambe and TheCaptain sit in this group although their headers are in the bosses folder.
    r.add<Baton>("Baton");
    r.add<BubbleEnemy>("BubbleEnemy");
    r.add<Crab1>("Crab1");
    r.add<Crab2>("Crab2");
    r.add<CrabShell>("CrabShell");
    r.add<Football>("Football");
    r.add<GirlDog>("GirlDog");
    r.add<GirlDogController>("GirlDogController");
    r.add<Guard>("Guard");
    r.add<Hedgehog>("Hedgehog");
    r.add<Harambe>("Harambe");
    r.add<Hound>("Hound");
    r.add<Jellyfish>("Jellyfish");
    r.add<Monkey>("Monkey");
    r.add<Piranha>("Piranha");
    r.add<Pirate>("Pirate");
    r.add<Pumpkin>("Pumpkin");
    r.add<Squirrel>("Squirrel");
    r.add<Stage1Enemies>("Stage1Enemies");
    r.add<TheCaptain>("TheCaptain");
    r.add<Urchin>("Urchin");

    r.add<AnvilRat>("AnvilRat");
    r.add<Bucket>("Bucket");
    r.add<BucketDog>("BucketDog");
    r.add<BucketMan>("BucketMan");
    r.add<CanDog>("CanDog");

    r.add<Bat1>("Bat1");
    r.add<Bat2>("Bat2");
    r.add<Bee>("Bee");
    r.add<Ghost>("Ghost");
    r.add<Owl>("Owl");
    r.add<SpawnGhosts>("SpawnGhosts");

    // The remaining bosses. The two entered above must not be repeated here, or their names would
    // be registered twice.
    r.add<Butler>("Butler");
    r.add<EvilTree>("EvilTree");
    r.add<Skater>("Skater");
    r.add<Wolf>("Wolf");

    // The lambda captures nothing, so it can be kept and run after registerGame has returned. It
    // ignores its command line, so a folder typed there has no effect.
    eng::registerCommand("save show", [](const eng::CommandLine&) {
        // The folder is asked for when the command runs, not at registration, and the 0 or 1
        // returned is the command's result.
        return flow::saveShowCommand(eng::dataDir(), std::cout);
    });
}

}  // namespace game
