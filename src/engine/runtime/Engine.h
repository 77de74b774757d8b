#pragma once
// The running game: the active scene, scene changes and the frame.
//
// One Engine exists while the game (or a test) runs; the free functions
// below act on it, so behaviours read like small scripts:
//   if (auto* pm = eng::find("PlayerManager")) ...
//   eng::destroy(gameObject(), 0.3f);
//   eng::loadScene("SceneLoader");
#include <functional>
#include <memory>
#include <string>

#include "engine/io/Assets.h"
#include "engine/io/Errors.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace eng {

class Engine {
public:
    using SceneFactory = eng::SceneFactory;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    void setSceneFactory(SceneFactory f) { factory_ = std::move(f); }

    Scene& scene() { return *scene_; }
    // Replaces the active scene now and runs its creation steps.
    void setScene(std::unique_ptr<Scene> s);
    // Loads by name now (tests, start-up); throws LoadError.
    void loadSceneNow(const std::string& name);
    // Takes effect at the end of the frame. When the scene cannot be built,
    // the fallback (if any) loads instead.
    void requestScene(const std::string& name, const std::string& fallback = "") {
        pendingScene_ = name;
        fallbackScene_ = fallback;
    }
    const std::string& pendingScene() const { return pendingScene_; }
    // What the active scene was loaded from: the name or file path given to
    // loadSceneNow ("" for a scene set directly).
    const std::string& sceneSource() const { return sceneSource_; }

    // One frame of the given real length: input events already fed, then
    // pointer events, physics, starts, updates, sequences, animators,
    // cameras, destroys, audio, scene change, the added frame-end steps.
    // Rendering is the caller's.
    void frame(float realDt);

    // Called after each scene change with the new scene (renderer, audio).
    std::function<void(Scene&)> onSceneChanged;

    // A step that a service outside the engine adds to the end of every
    // frame, after the scene change, with the real frame time (the adverts'
    // countdown). It holds for the whole run, whichever Engine runs; adding
    // a name again replaces its step.
    using FrameEndStep = std::function<void(Scene& scene, float realDt)>;
    static void addFrameEndStep(const std::string& name, FrameEndStep step);
    // Asked to quit (the app shell's Quit).
    bool quitRequested = false;

private:
    void install(std::unique_ptr<Scene> s, const std::string& source);

    std::unique_ptr<Scene> scene_;
    SceneFactory factory_;
    std::string pendingScene_;
    std::string fallbackScene_;
    std::string sceneSource_;
};

// --- for behaviours ---------------------------------------------------------
GameObject* find(const std::string& name);
GameObject* findWithTag(const std::string& tag);
std::vector<GameObject*> findAllWithTag(const std::string& tag);
void destroy(GameObject* obj, float delay = 0);
void loadScene(const std::string& name);
// Loads fallback instead when name cannot be built (a record naming a level
// that does not exist).
void loadScene(const std::string& name, const std::string& fallback);
const std::string& activeSceneName();
// Loads the active scene again from where it came from (a level opened
// from a file reads that file again).
void reloadScene();

// Creates an object from a template (prefab); its first creation step runs
// inside this call. Returns null (and says why on stderr) when the template
// cannot be built.
GameObject* instantiate(const Prefab& prefab, Vec3 position, float rotation = 0, Transform* parent = nullptr);

}  // namespace eng
