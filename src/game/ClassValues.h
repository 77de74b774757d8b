#pragma once
namespace eng { class Registry; }

namespace game {
// Lists every class-wide game value under its qualified name, for the trace.
void registerClassValues(eng::Registry& r);
}  // namespace game
