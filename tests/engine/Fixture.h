#pragma once
// A small engine with an empty scene, stepped by hand at 60 frames a second.
#include <gtest/gtest.h>

#include "engine/base/Time.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

namespace test {

constexpr float kFrame = 1.0f / 60.0f;

class EngineTest : public ::testing::Test {
protected:
    EngineTest() { engine.setScene(std::make_unique<eng::Scene>("Test")); }
    eng::Scene& scene() { return engine.scene(); }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    // An object with one component of type T, built and activated like a
    // level object.
    template <class T>
    T* spawn(const std::string& name = "Obj", bool active = true) {
        auto* g = scene().createObject(name);
        g->setActive(active);
        T* t = g->addComponent<T>();
        scene().activate(g);
        return t;
    }
    eng::Engine engine;
};

}  // namespace test
