#pragma once
// The hero spawner. It creates the hero the save record names, keeps the
// on-screen joystick where the heroes find it, loads the counters once per
// level, follows the hero and replaces it when a switch ball is collected.
#include <optional>

#include "engine/base/Math.h"
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Joystick.h"

class GameData;

class PlayerManager : public eng::Behaviour {
public:
    // The level's on-screen joystick; none until a spawner sets it.
    static inline eng::Ref<eng::Joystick> joystick;

    eng::Ref<eng::Joystick> joystickControl;
    // Facing of the hero that was switched away, given to its replacement.
    eng::Vec3 dir{1, 1, 1};
    eng::Prefab lopkin;
    eng::Prefab quadle;
    eng::Prefab whirlan;
    eng::Prefab mewsel;
    bool waterStart = false;
    bool reverse = false;
    bool getData = false;

    static void Fields(eng::FieldList<PlayerManager>& f);

    void Start() override;
    void Update() override;

private:
    struct HeroTemplate {
        const eng::Prefab* prefab;
        const char* name;
    };
    // Which template and object name the save record puts in play; none for
    // a record that names no hero.
    std::optional<HeroTemplate> chooseTemplate(const GameData& record) const;
    void follow(eng::GameObject& hero);
    void loadCounters();
    void switchHero();
    eng::GameObject* spawn(const HeroTemplate& hero, eng::Vec3 scale);
};
