#pragma once
// What a frame looks like as JSON, for the headless trace and dump:
//
//   {"frame": 12, "time": 0.2, "scene": "1-1",
//    "objects": [{"name": "Lopkin", "tag": "Player", "position": [1.5, -2, 0], "scale": [1, 1, 1],
//                 "state": "Run", "sprite": "lopkin_run_2"}, ...],
//    "values": {"Controller2D.score": 50, "Lopkin.velocity": [3, 0, 0], ...}}
//
// Objects are the active ones, in scene order. Subsystems add their own
// fields to an object's entry through probes (the animator its state and
// sprite, the UI a label's text).
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/scene/Object.h"

namespace eng {

class Scene;

using TraceProbe = std::function<void(const GameObject&, nlohmann::json&)>;

// Register once per subsystem; returns an id for removeTraceProbe.
int addTraceProbe(TraceProbe probe);
void removeTraceProbe(int id);

// The entry of one object, and of a whole frame.
nlohmann::json traceObject(const GameObject& object);
nlohmann::json traceFrame(const Scene& scene, long frame, double time);

// A float as JSON with its shortest exact decimal form (0.1f is 0.1, not
// 0.10000000149011612).
nlohmann::json traceNumber(float v);

}  // namespace eng
