/*
 * Owns the objects of a scene and drives their lifecycle, from creation steps through starts and
 * updates to destruction. Destruction has two phases: destroy() marks a hierarchy and lists it in
 * dead_, and processDestroys() later frees what is listed through destroyNow(). behaviours_ holds
 * raw pointers next to the owning objects_, so destroyNow() blanks a behaviour's slot before its
 * object is freed.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"

namespace eng {

namespace {
Scene* shownScene = nullptr;
}

Scene* activeScene() { return shownScene; }
void setActiveScene(Scene* scene) { shownScene = scene; }

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { clear(); }

// Numbers the types used with system() and list() in order of first use. The counter is shared by
// the whole process, so a type has the same slot in each scene; the slot vectors have 64 places,
// which bounds the number of types.
size_t Scene::nextListIndex() {
    static size_t n = 0;
    return n++;
}

GameObject* Scene::createObject(const std::string& name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(this, name));
    GameObject* g = objects_.back().get();
    if (parent) g->transform().setParent(parent, false);
    return g;
}

void Scene::activate(GameObject* root) {
    if (root && root->activeInHierarchy()) root->activateTree();
}

void Scene::activateAll() {
    // roots() returns its own list, so creation steps may add objects without disturbing this
    // loop. An earlier root's steps may also have marked a later one as destroyed, hence the
    // second test.
    for (GameObject* r : roots())
        if (r->activeSelf() && !r->destroyed()) r->activateTree();
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->transform().parent()) out.push_back(o.get());
    return out;
}

void Scene::addBehaviour(Behaviour* b) { behaviours_.push_back(b); }

void Scene::queueStart(Behaviour* b) { pendingStarts_.push_back(b); }

void Scene::runPendingStarts() {
    // Starts queued by these starts wait for the next frame, as objects made
    // in a start step begin on the next frame.
    auto pending = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& ref : pending) {
        Behaviour* b = ref.get();
        if (!b || b->gameObject()->destroyed()) continue;
        b->runStart();
    }
}

void Scene::runUpdates() {
    size_t n = behaviours_.size();  // objects made during updates begin next frame
    // An index survives a reallocation of behaviours_ when an update adds to it; an iterator would
    // not.
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || !b->started() || !b->isActiveAndEnabled()) continue;
        b->Update();
    }
}

void Scene::resumeSequences() {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        // Only the object's state counts here, so a disabled behaviour on an active object still
        // has its sequences resumed.
        if (!b || !b->gameObject()->activeInHierarchy()) continue;
        b->resumeSequences();
    }
}

void Scene::destroy(GameObject* obj, float delay) {
    if (!obj || obj->destroyPending_) return;
    // A delayed request leaves the object unmarked: it stays in use, and a later call without
    // delay can still destroy it sooner.
    if (delay > 0) {
        destroys_.push_back({obj, delay});
        return;
    }
    // Destroying marks the whole hierarchy at once; it is freed at the end
    // of the frame. Children that asked to outlive it leave it first.
    obj->destroyPending_ = true;
    dead_.push_back(obj);
    // A copy, because setParent() below can change the list of children.
    std::vector<Transform*> children = obj->transform().children_;
    for (Transform* t : children) {
        GameObject* c = t->gameObject();
        if (c->destroyPending_) continue;
        if (c->detachOnParentDestroy_) t->setParent(nullptr, true);
        else destroy(c, 0);
    }
}

void Scene::processDestroys(float scaledDt) {
    for (size_t i = 0; i < destroys_.size();) {
        auto& d = destroys_[i];
        // With a delay of 0.5 and steps of 0.25, the second call reaches 0 and destroys the
        // object. The small tolerance below keeps a rounding remainder from costing another frame.
        d.remaining -= scaledDt;
        if (!d.obj) {
            destroys_.erase(destroys_.begin() + static_cast<long>(i));
        } else if (d.remaining <= 1e-6f) {
            // Taken out first, since d refers to the element that the erase removes.
            GameObject* g = d.obj.get();
            destroys_.erase(destroys_.begin() + static_cast<long>(i));
            destroy(g, 0);
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more; keep going until settled.
    while (!dead_.empty()) {
        // Walked as a local list, so that destroy() calls made by the callbacks add to dead_ and
        // not to the list in use.
        auto dead = std::move(dead_);
        dead_.clear();
        for (GameObject* g : dead) destroyNow(g);
    }
}

void Scene::destroyNow(GameObject* g) {
    // All components are disabled before one is destroyed, so they can still reach each other
    // while they shut down.
    for (auto& c : g->components_) {
        if (c->live_) {
            c->live_ = false;
            c->disableInternal();
        }
    }
    // Behaviours on an object that never awoke get no destroy step; other components do.
    for (auto& c : g->components_)
        if (g->awoken_ || !dynamic_cast<Behaviour*>(c.get())) c->destroyInternal();
    for (auto& c : g->components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            auto it = std::find(behaviours_.begin(), behaviours_.end(), b);
            if (it != behaviours_.end()) *it = nullptr;
        }
    }
    // Unlink from the hierarchy (children were destroyed with it).
    if (Transform* p = g->transform().parent()) {
        auto& ch = p->children_;
        ch.erase(std::remove(ch.begin(), ch.end(), &g->transform()), ch.end());
        g->transform().parent_ = nullptr;
    }
    for (Transform* c : g->transform().children_) c->parent_ = nullptr;
    g->transform().children_.clear();
    auto it = std::find_if(objects_.begin(), objects_.end(), [g](auto& o) { return o.get() == g; });
    if (it != objects_.end()) {
        // Holds the object until it has left objects_, so its destructors run when the list no
        // longer contains it.
        std::unique_ptr<GameObject> hold = std::move(*it);
        objects_.erase(it);
    }
    std::erase(behaviours_, nullptr);
}

void Scene::discard(GameObject* root) {
    // Children first: each leaves its parent as it goes.
    std::vector<GameObject*> all{root};
    for (size_t i = 0; i < all.size(); ++i)
        for (Transform* c : all[i]->transform().children_) all.push_back(c->gameObject());
    // The list has parents before children, so it is walked backwards: root, A, B (inside A) is
    // freed as B, A, root.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        (*it)->destroyPending_ = true;
        destroyNow(*it);
    }
}

void Scene::clear() {
    if (clearing_) return;
    clearing_ = true;
    // With every object marked first, destroy() ignores these objects when a callback passes one
    // to it.
    for (auto& o : objects_) o->destroyPending_ = true;
    for (auto& o : objects_)
        for (auto& c : o->components_)
            if (c->live_) {
                c->live_ = false;
                c->disableInternal();
            }
    for (auto& o : objects_)
        for (auto& c : o->components_)
            if (o->awoken_ || !dynamic_cast<Behaviour*>(c.get())) c->destroyInternal();
    behaviours_.clear();
    pendingStarts_.clear();
    destroys_.clear();
    dead_.clear();
    // Links are cut before the objects go, so no transform points at a freed one while objects_
    // empties.
    for (auto& o : objects_) {
        o->transform().children_.clear();
        o->transform().parent_ = nullptr;
    }
    objects_.clear();
    clearing_ = false;
}

// Among objects of the same name, the one created first wins.
GameObject* Scene::find(const std::string& name) const {
    for (auto& o : objects_)
        if (o->name() == name && !o->destroyPending_ && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Scene::findAny(const std::string& name) const {
    for (auto& o : objects_)
        if (o->name() == name && !o->destroyPending_) return o.get();
    return nullptr;
}

GameObject* Scene::findWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (o->tag() == tag && !o->destroyPending_ && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->tag() == tag && !o->destroyPending_ && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

}  // namespace eng
