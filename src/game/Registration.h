#pragma once
namespace eng { class Registry; }

namespace game {
// Registers every game behaviour, class-wide value, command and service
// with the engine.
void registerGame(eng::Registry& r);
}  // namespace game
