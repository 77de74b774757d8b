/*
 * Owns the running scene and drives it one frame at a time: frame() moves the clock, then runs
 * input, physics, scripts, animation, cameras, destruction and audio in a fixed order. A requested
 * scene replaces the old one only after those steps, through loadSceneNow() and install(). The
 * free functions at the end reach the scene through currentEngine, so they need a living Engine.
 */
#include "engine/runtime/Engine.h"

#include <cstdio>

#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/runtime/SceneAssets.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiNavigation.h"

namespace eng {

namespace {
Engine* currentEngine = nullptr;

// The list is built on first call, so steps can be added before any engine exists, and they
// outlast each engine.
std::vector<std::pair<std::string, Engine::FrameEndStep>>& frameEndSteps() {
    static std::vector<std::pair<std::string, Engine::FrameEndStep>> steps;
    return steps;
}
}  // namespace

Engine::Engine() : scene_(std::make_unique<Scene>("")) {
    currentEngine = this;
    setActiveScene(scene_.get());
    physicsOf(*scene_);
    clock() = Clock{};
    input().clear();
    uiNavigation().reset();
}

Engine::~Engine() {
    // Cleared while this engine is still current, so objects being torn down can still reach it.
    scene_->clear();
    scene_.reset();
    // A newer engine may have taken over; its globals are then left alone.
    if (currentEngine == this) {
        currentEngine = nullptr;
        setActiveScene(nullptr);
    }
}

void Engine::addFrameEndStep(const std::string& name, FrameEndStep step) {
    for (auto& [n, s] : frameEndSteps())
        if (n == name) {
            // Keeps the old step's place in the order, so adding a name twice does not run it
            // twice.
            s = std::move(step);
            return;
        }
    frameEndSteps().emplace_back(name, std::move(step));
}

// Needs an engine; where there may be none, ask exists() first.
Engine& Engine::current() { return *currentEngine; }
bool Engine::exists() { return currentEngine != nullptr; }

void Engine::setScene(std::unique_ptr<Scene> s) { install(std::move(s), ""); }

void Engine::install(std::unique_ptr<Scene> s, const std::string& source) {
    sceneSource_ = source;
    scene_->clear();
    // The world is there before the first collider joins it, made under the
    // layer rules of this moment.
    physicsOf(*s);
    setActiveScene(s.get());
    // Done before activateAll(), so objects that call find() while starting search the new scene.
    scene_ = std::move(s);
    // The atlas keeps the pages of this scene's art and the mixer its
    // sounds; the rest of the last scene's go. Named before the scene
    // starts, its pages can decode while it does.
    SceneAssets uses = sceneAssets(*scene_);
    atlas().want(uses.sprites);
    AudioSystem::instance().keepOnly(uses.clips);
    scene_->activateAll();
    if (onSceneChanged) onSceneChanged(*scene_);
}

void Engine::loadSceneNow(const std::string& name) {
    if (!factory_) throw LoadError("no scene loader is set up to load \"" + name + "\"");
    // The factory finishes before install() clears anything, so a LoadError from it leaves the
    // current scene running.
    install(factory_(name), name);
}

void Engine::frame(float realDt) {
    Clock& c = clock();
    c.advance(realDt);
    // Valid only up to the scene switch below, which can destroy this scene; the frame-end steps
    // therefore read scene_ again.
    Scene& s = *scene_;

    dispatchPointerEvents(s);
    dispatchKeyEvents(s);
    physicsOf(s).simulate();
    s.runPendingStarts();
    s.runUpdates();
    s.resumeSequences();
    advanceAnimators(s, c.deltaTime);
    updateCameras(s, c.deltaTime);
    // Comes after the updates and animators, so an object destroyed by a script is still whole for
    // the rest of them.
    s.processDestroys(c.deltaTime);
    updateAudio(s);

    if (!pendingScene_.empty()) {
        std::string name = std::move(pendingScene_);
        std::string fallback = std::move(fallbackScene_);
        // Emptied before loading, so a request made while the new scene starts is kept for the
        // next frame.
        pendingScene_.clear();
        fallbackScene_.clear();
        try {
            loadSceneNow(name);
        } catch (const LoadError& e) {
            // A broken scene must not end the game in the player's hands; the
            // current scene (or the caller's fallback) goes on and the message
            // says what is wrong.
            std::fprintf(stderr, "cannot load scene \"%s\": %s\n", name.c_str(), e.what());
            // A fallback equal to the name that just failed is not tried again.
            if (!fallback.empty() && fallback != name) {
                try {
                    loadSceneNow(fallback);
                } catch (const LoadError& e2) {
                    std::fprintf(stderr, "cannot load scene \"%s\": %s\n", fallback.c_str(), e2.what());
                }
            }
        }
    }
    for (auto& [name, step] : frameEndSteps()) step(*scene_, c.unscaledDeltaTime);
}

GameObject* find(const std::string& name) { return Engine::current().scene().find(name); }
GameObject* findWithTag(const std::string& tag) { return Engine::current().scene().findWithTag(tag); }
std::vector<GameObject*> findAllWithTag(const std::string& tag) {
    return Engine::current().scene().findAllWithTag(tag);
}
void destroy(GameObject* obj, float delay) {
    // Null, or an object in no scene, is ignored.
    if (obj && obj->scene()) obj->scene()->destroy(obj, delay);
}
void loadScene(const std::string& name) { Engine::current().requestScene(name); }
void loadScene(const std::string& name, const std::string& fallback) {
    Engine::current().requestScene(name, fallback);
}
const std::string& activeSceneName() { return Engine::current().scene().name(); }
void reloadScene() {
    Engine& e = Engine::current();
    // A scene handed to setScene() has no source, so its own name is requested instead.
    e.requestScene(e.sceneSource().empty() ? e.scene().name() : e.sceneSource());
}

GameObject* instantiate(const Prefab& prefab, Vec3 position, float rotation, Transform* parent) {
    Scene& scene = Engine::current().scene();
    try {
        const ObjectDesc& desc = prefabs().get(prefab.name);
        auto roots = buildObjects(scene, {desc}, parent, {prefabs().fileOf(prefab.name)});
        GameObject* g = roots.front();
        g->transform().setPosition(position);
        g->transform().setRotation(rotation);
        // Activated last, so code run on activation finds the object already placed and turned.
        // setPosition() and setRotation() come after building, so they override what the prefab
        // says.
        scene.activate(g);
        return g;
    } catch (const LoadError& e) {
        std::fprintf(stderr, "cannot create \"%s\": %s\n", prefab.name.c_str(), e.what());
        // Callers must be ready for null: a prefab that fails to load is reported and the game
        // goes on.
        return nullptr;
    }
}

}  // namespace eng
