#pragma once
// Whether the hero in play stands on the ground, for code that is not the
// hero: the `below` flag of the collision controller on the object tagged
// "Player". False while there is no such hero.

namespace heroes {
bool playerGrounded();
}  // namespace heroes
