#pragma once
namespace eng { class Registry; }

namespace core {
// Lists every class-wide game value under its qualified name, for the trace.
void registerClassValues(eng::Registry& r);
}  // namespace core
