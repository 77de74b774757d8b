/*
 * Puts the hero named by the save record into the level and keeps this object on it. Start()
 * spawns the first hero; Update() then follows whichever object is tagged "Player", loads the
 * counters once and swaps the hero when TransformBall raises canTransform. Heroes are recognised
 * by object name, so the names given in chooseTemplate() must match those tested elsewhere. Since
 * spawn() uses this object's own position, following is also what places a replacement.
 */
#include "heroes/PlayerManager.h"

#include <string>

#include "engine/runtime/Engine.h"
#include "flow/SaveData.h"
#include "heroes/Controller2D.h"
#include "heroes/Heroes.h"
#include "heroes/TransformBall.h"

namespace {
constexpr int kRabbitInPlay = 0;
// With this value in transformNo, companionNo selects the hero; for the rabbit companionNo is not
// looked at.
constexpr int kCompanionInPlay = 1;
constexpr int kQuadle = 1;
constexpr int kWhirlan = 2;
constexpr int kMewsel = 3;

// How far above each companion the spawner, and the camera following it,
// rides.
constexpr float kQuadleLift = 0.136f;
constexpr float kWhirlanLift = 0.121f;
constexpr float kMewselLift = 0.147f;

constexpr eng::Vec3 kFacingRight{1, 1, 1};
constexpr eng::Vec3 kFacingLeft{-1, 1, 1};
}  // namespace

void PlayerManager::Fields(eng::FieldList<PlayerManager>& f) {
    f.field("joystickControl", &PlayerManager::joystickControl)
        .field("dir", &PlayerManager::dir)
        .field("lopkin", &PlayerManager::lopkin)
        .field("quadle", &PlayerManager::quadle)
        .field("whirlan", &PlayerManager::whirlan)
        .field("mewsel", &PlayerManager::mewsel)
        .field("waterStart", &PlayerManager::waterStart)
        .field("reverse", &PlayerManager::reverse)
        .field("getData", &PlayerManager::getData);
}

std::optional<PlayerManager::HeroTemplate> PlayerManager::chooseTemplate(const GameData& record) const {
    if (record.transformNo == kRabbitInPlay) return HeroTemplate{&lopkin, "Lopkin"};
    if (record.transformNo != kCompanionInPlay) return std::nullopt;
    switch (record.companionNo) {
        case kQuadle: return HeroTemplate{&quadle, "Quadle"};
        case kWhirlan: return HeroTemplate{&whirlan, "Whirlan"};
        case kMewsel: return HeroTemplate{&mewsel, "Mewsel"};
        default: return std::nullopt;
    }
}

void PlayerManager::Start() {
    if (waterStart) {
        // Sets all four flags, true for the hero whose name matches and false for the others. With
        // no tagged player they stay as they were.
        if (eng::GameObject* player = eng::findWithTag("Player"))
            for (auto& hero : heroes::heroStates()) hero.state->inWater = player->name() == hero.name;
    }
    // Overrides any value from the level data, so the counters are loaded on the first Update()
    // that finds a hero.
    getData = false;

    std::optional<GameData> record = SaveData::LoadGame();
    if (!record) return;
    if (std::optional<HeroTemplate> hero = chooseTemplate(*record))
        spawn(*hero, reverse ? kFacingLeft : kFacingRight);
}

void PlayerManager::Update() {
    // Copied each frame to the static reference, where hero code such as Quadle's stickUp() reads
    // it.
    joystick = joystickControl;

    if (eng::GameObject* player = eng::findWithTag("Player")) {
        follow(*player);
        if (!getData) loadCounters();
    }

    // Comes after follow(), so the replacement appears where the old hero is in this frame.
    if (TransformBall::canTransform) switchHero();
}

void PlayerManager::follow(eng::GameObject& hero) {
    const eng::Vec3 at = hero.transform().position();
    const std::string& name = hero.name();
    float lift = 0;
    // The rabbit's position is taken whole; the companions get a lift and a z of 0. An unknown
    // name leaves this object where it is.
    if (name == "Lopkin") {
        transform().setPosition(at);
        return;
    }
    if (name == "Whirlan") lift = kWhirlanLift;
    else if (name == "Quadle") lift = kQuadleLift;
    else if (name == "Mewsel") lift = kMewselLift;
    else return;
    transform().setPosition({at.x, at.y + lift, 0});
}

void PlayerManager::loadCounters() {
    std::optional<GameData> record = SaveData::LoadGame();
    // getData stays false without a record, so loading is tried again next frame.
    if (!record) return;
    Controller2D::carrotCount = record->carrotCount;
    Controller2D::keyNo = record->keyNo;
    Controller2D::lifeCount = record->lifeCount;
    Controller2D::score = record->score;
    getData = true;
}

void PlayerManager::switchHero() {
    if (eng::GameObject* player = eng::findWithTag("Player")) {
        // Saved before the hero is destroyed, since the scale carries its facing: an x of -1 makes
        // the replacement face left too. Without a player the previous dir is used.
        dir = player->transform().localScale();
        eng::destroy(player);
    }
    std::optional<GameData> record = SaveData::LoadGame();
    std::optional<HeroTemplate> hero = record ? chooseTemplate(*record) : std::nullopt;
    if (hero) spawn(*hero, dir);
    // Cleared even when no hero could be spawned, so each raised flag leads to one attempt and not
    // one every frame.
    TransformBall::canTransform = false;
}

eng::GameObject* PlayerManager::spawn(const HeroTemplate& hero, eng::Vec3 scale) {
    if (hero.prefab->empty()) return nullptr;  // a level without that hero
    eng::GameObject* g = eng::instantiate(*hero.prefab, transform().position(), 0);
    if (!g) return nullptr;
    // follow(), the water start and PowerBar all find out which hero this is from its name.
    g->setName(hero.name);
    g->transform().setLocalScale(scale);
    return g;
}
