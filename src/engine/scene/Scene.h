#pragma once
// A loaded scene: its objects, the lifecycle bookkeeping and the per-scene
// state of the systems (the physics world; the lists of animators, audio
// sources, UI and renderers). The scene knows none of those systems: each
// keeps its state here under its own type.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace eng {

class Behaviour;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    void setFile(std::string f) { file_ = std::move(f); }

    // Creates a bare object; no creation step runs until activate() or the
    // scene's start. Used by loaders and by code that builds objects.
    GameObject* createObject(const std::string& name, Transform* parent = nullptr);
    // Runs the creation steps of a fresh hierarchy that is active: awake and
    // enable now, start before its first frame.
    void activate(GameObject* root);
    // Runs the creation steps of every root object (scene load).
    void activateAll();

    // Deferred to the end of the frame; delay counts scaled time.
    void destroy(GameObject* obj, float delay = 0);
    // Frees every object now (scene unload).
    void clear();
    // Frees a fresh hierarchy now, before any creation step ran in it (a
    // build from data that failed half way).
    void discard(GameObject* root);

    // Active objects only.
    GameObject* find(const std::string& name) const;
    GameObject* findWithTag(const std::string& tag) const;
    std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
    // Any object, active or not, by name.
    GameObject* findAny(const std::string& name) const;

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> roots() const;

    // A system's state for this scene (the physics world), made on first
    // use and freed after the objects, so that components can still leave
    // it while the scene is cleared.
    template <class T>
    T& system() {
        auto& slot = systems_[listIndex<T>()];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // Frame steps (Engine::frame calls them in order).
    void runPendingStarts();
    void runUpdates();
    void resumeSequences();
    void processDestroys(float scaledDt);

    // Components that systems iterate; they join and leave when they are
    // enabled and disabled.
    template <class T>
    std::vector<T*>& list() {
        static_assert(sizeof(T) > 0);
        auto& slot = lists_[listIndex<T>()];
        if (!slot) slot = std::make_shared<std::vector<T*>>();
        return *static_cast<std::vector<T*>*>(slot.get());
    }
    template <class T>
    void join(T* c) { list<T>().push_back(c); }
    template <class T>
    void leave(T* c) {
        auto& l = list<T>();
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i] == c) { l.erase(l.begin() + static_cast<long>(i)); return; }
    }

private:
    friend class GameObject;
    friend class Behaviour;
    void queueStart(Behaviour* b);
    void addBehaviour(Behaviour* b);
    void destroyNow(GameObject* obj);

    static size_t nextListIndex();
    template <class T>
    static size_t listIndex() {
        static const size_t i = nextListIndex();
        return i;
    }

    std::string name_;
    std::string file_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Ref<Behaviour>> pendingStarts_;
    struct PendingDestroy {
        Ref<GameObject> obj;
        float remaining;
    };
    std::vector<PendingDestroy> destroys_;
    std::vector<GameObject*> dead_;
    std::vector<std::shared_ptr<void>> systems_ = std::vector<std::shared_ptr<void>>(64);
    std::vector<std::shared_ptr<void>> lists_ = std::vector<std::shared_ptr<void>>(64);
    bool clearing_ = false;
};

// Builds a scene by name ("MainScreen", "1-3"); throws LoadError.
using SceneFactory = std::function<std::unique_ptr<Scene>(const std::string& name)>;

// The scene the running game shows, for the systems' free functions (the
// physics queries, the main camera); null while no engine runs. The engine
// keeps it up to date.
Scene* activeScene();
void setActiveScene(Scene* scene);

}  // namespace eng
