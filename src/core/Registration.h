#pragma once
namespace eng { class Registry; }

namespace core {
// Registers every game behaviour and class-wide value with the engine.
void registerGame(eng::Registry& r);
}  // namespace core
