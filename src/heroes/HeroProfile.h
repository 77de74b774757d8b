#pragma once
// Where the four heroes' shared motor differs from hero to hero: one row per
// hero class. What a companion's ability adds goes through HeroHooks.
#include "engine/base/Math.h"

// Which input turns the hero round.
enum class Facing {
    Input,            // any horizontal input
    JoystickNotDown,  // any, while the joystick is not pulled down past half way
    Arrows,           // only the on-screen arrows (keyboard and joystick move but do not turn)
};

struct ColliderShape2D {
    eng::Vec2 size, offset;
};

struct HeroProfile {
    Facing facing = Facing::Input;
    bool swimsWithGravity = true;  // in water: slow sink and swim speed 1.5
    bool sprints = true;           // has the sprint step and the "sprinting" parameter
    bool leans = false;            // "leaning" when pushing against a wall
    ColliderShape2D standing;
    ColliderShape2D sliding;       // low, while sliding flat
};

namespace heroProfiles {

inline constexpr HeroProfile kLopkin{
    Facing::Input, true, true, true,
    {{0.5251241f, 0.8107835f}, {-0.01747084f, -0.1796082f}},
    {{0.6f, 0.3795175f}, {-0.01747084f, -0.3952412f}},
};

inline constexpr HeroProfile kQuadle{
    Facing::JoystickNotDown, false, true, false,
    {{0.4378595f, 0.8081673f}, {-0.02107024f, -0.03836474f}},
    {{0.4378595f, 0.3571985f}, {-0.02107024f, -0.2638491f}},
};

inline constexpr HeroProfile kMewsel{
    Facing::Arrows, true, true, false,
    {{0.52f, 0.78f}, {0, -0.03f}},
    {{0.52f, 0.3982822f}, {0, -0.2208589f}},
};

inline constexpr HeroProfile kWhirlan{
    Facing::JoystickNotDown, true, false, false,
    {{0.644721f, 0.6976559f}, {-0.007546663f, -0.096048f}},
    {{0.644721f, 0.3001397f}, {-0.007546663f, -0.2948061f}},
};

}  // namespace heroProfiles
