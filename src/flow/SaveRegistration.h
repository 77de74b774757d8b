#pragma once
namespace eng { class Registry; }

namespace flow {
// Registers the save holder, its fields and its UI handlers.
void registerSave(eng::Registry& r);
}  // namespace flow
