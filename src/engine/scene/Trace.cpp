/*
 * Turns the live state of a scene into JSON. traceFrame walks the scene's objects, has traceObject
 * build an entry for each active one, then adds the registered static values. Floats read here
 * pass through traceNumber, so non-finite ones become null. Probes live in one process-wide map
 * and run inside traceObject once the built-in fields are set.
 */
#include "engine/scene/Trace.h"

#include <charconv>
#include <cmath>
#include <map>

#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

std::map<int, TraceProbe>& probes() {
    static std::map<int, TraceProbe> p;
    return p;
}

nlohmann::json vec(Vec3 v) { return {traceNumber(v.x), traceNumber(v.y), traceNumber(v.z)}; }
nlohmann::json vec(Vec2 v) { return {traceNumber(v.x), traceNumber(v.y)}; }

nlohmann::json staticValue(const StaticInfo& s) {
    switch (s.kind) {
        case StaticKind::Bool: return *static_cast<bool*>(s.address);
        case StaticKind::Int: return *static_cast<int*>(s.address);
        case StaticKind::Float: return traceNumber(*static_cast<float*>(s.address));
        case StaticKind::Vec2: return vec(*static_cast<Vec2*>(s.address));
        case StaticKind::Vec3: return vec(*static_cast<Vec3*>(s.address));
        case StaticKind::Object: {
            GameObject* g = s.object ? s.object() : nullptr;
            return g ? nlohmann::json(g->name()) : nlohmann::json(nullptr);
        }
    }
    return nullptr;
}

}  // namespace

// Ids start at 1 and are not reused, so removing an old id cannot hit a newer probe.
int addTraceProbe(TraceProbe probe) {
    static int nextId = 1;
    probes()[nextId] = std::move(probe);
    return nextId++;
}

void removeTraceProbe(int id) { probes().erase(id); }

nlohmann::json traceNumber(float v) {
    // JSON has no NaN or infinity; null says "not a number" plainly.
    if (!std::isfinite(v)) return nullptr;
    // Parses the float's shortest round-trip text as a double, since a direct cast would carry the
    // float's rounding error into the output.
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    double d = 0;
    std::from_chars(buf, end, d);
    return d;
}

nlohmann::json traceObject(const GameObject& g) {
    nlohmann::json o = {
        {"name", g.name()},
        {"tag", g.tag()},
        {"position", vec(g.transform().position())},
        {"scale", vec(g.transform().localScale())},
    };
    // Ascending ids mean registration order, so a later probe can overwrite a field set earlier. A
    // probe must not remove itself here, as that would invalidate the loop's iterator.
    for (auto& [id, probe] : probes()) probe(g, o);
    return o;
}

nlohmann::json traceFrame(const Scene& scene, long frame, double time) {
    nlohmann::json objects = nlohmann::json::array();
    for (auto& g : scene.objects())
        if (!g->destroyed() && g->activeInHierarchy()) objects.push_back(traceObject(*g));
    nlohmann::json values = nlohmann::json::object();
    for (const StaticInfo& s : registry().statics()) values[s.name] = staticValue(s);
    return {{"frame", frame}, {"time", time}, {"scene", scene.name()}, {"objects", objects}, {"values", values}};
}

}  // namespace eng
