#pragma once
// Questions about "the hero" asked by code that does not know which of the
// four hero classes is in play.
#include <array>

#include "heroes/HeroState.h"
#include "heroes/Lopkin.h"
#include "heroes/Mewsel.h"
#include "heroes/Quadle.h"
#include "heroes/Whirlan.h"

namespace heroes {

struct NamedHeroState {
    const char* name;  // the hero object's name and class name
    HeroState* state;
};

// In the order Lopkin, Quadle, Whirlan, Mewsel.
inline std::array<NamedHeroState, 4> heroStates() {
    return {{{"Lopkin", &Lopkin::state},
             {"Quadle", &Quadle::state},
             {"Whirlan", &Whirlan::state},
             {"Mewsel", &Mewsel::state}}};
}

inline bool anyHeroDead() {
    for (auto& h : heroStates())
        if (h.state->isDead) return true;
    return false;
}

inline bool anyHeroInWater() {
    for (auto& h : heroStates())
        if (h.state->inWater) return true;
    return false;
}

}  // namespace heroes
