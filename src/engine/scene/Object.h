#pragma once
// Scene objects, their transforms and components, and safe references to them.
//
// Objects and components are owned by their scene. Game code holds them
// through Ref<T>, which turns null once the object is destroyed, so a
// behaviour that keeps a reference to a bag or a tornado never dangles.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

class GameObject;
class Component;
class Scene;

// ---------------------------------------------------------------------------
// Identity: every object and component has a slot in a process-wide table;
// a slot's generation changes when its owner is freed.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ObjectId id() const { return id_; }

private:
    ObjectId id_;
};

// The live object behind an id, or null once it has been freed.
Object* resolveObject(ObjectId id);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) id_ = static_cast<const Object*>(p)->id();
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const { return ptr_ && resolveObject(id_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { ptr_ = nullptr; id_ = {}; }

private:
    T* ptr_ = nullptr;
    ObjectId id_;
};

// ---------------------------------------------------------------------------
// Transform: position, z rotation (degrees) and scale relative to the parent.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPos_; }
    void setLocalPosition(Vec3 p);
    float localRotation() const { return localRot_; }
    void setLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    Vec3 position() const;
    void setPosition(Vec3 p);
    float rotation() const;  // world z rotation in degrees
    void setRotation(float degrees);
    // z of the world rotation as a unit quaternion (sin of half the angle).
    float rotationQuaternionZ() const;
    Vec3 lossyScale() const;
    void translate(Vec3 delta);  // in world space

    Vec2 transformPoint(Vec2 local) const;
    Vec2 inverseTransformPoint(Vec2 world) const;
    Vec2 transformVector(Vec2 local) const;  // rotation and scale, no translation

    Transform* parent() const { return parent_; }
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int i) const;
    // Direct child by name, or a path "A/B/C" of names.
    Transform* find(const std::string& path) const;
    bool isChildOf(const Transform* other) const;

    // 2D affine world matrix: x' = a x + c y + tx, y' = b x + d y + ty.
    struct Matrix {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    };
    const Matrix& worldMatrix() const;

private:
    friend class GameObject;
    friend class Scene;
    void invalidate();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPos_;
    float localRot_ = 0;
    Vec3 localScale_{1, 1, 1};
    mutable Matrix world_;
    mutable bool worldDirty_ = true;
};

// ---------------------------------------------------------------------------
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    // Registered class name ("BoxCollider2D", "Lopkin").
    const std::string& typeName() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Engine-side lifecycle. Behaviours turn these into Awake/OnEnable/...;
    // engine components use them to join and leave their systems.
    virtual void awakeInternal() {}
    virtual void enableInternal() {}
    virtual void disableInternal() {}
    virtual void destroyInternal() {}
    // Called when this object's world transform changed (if wanted).
    virtual void onTransformChanged() {}
    virtual bool wantsTransformEvents() const { return false; }

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;  // enableInternal ran without a matching disable
    std::string typeName_;
    friend class Scene;
};

// ---------------------------------------------------------------------------
class GameObject : public Object {
public:
    GameObject(Scene* scene, std::string name);
    ~GameObject() override;

    Scene* scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool on);
    bool destroyed() const { return destroyPending_; }
    // When set, destroying an ancestor moves this object to the scene's top
    // level (keeping its world pose) instead of destroying it too.
    bool detachOnParentDestroy() const { return detachOnParentDestroy_; }
    void setDetachOnParentDestroy(bool on) { detachOnParentDestroy_ = on; }

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c), typeNameOf<T>());
        return raw;
    }
    // Adds an already constructed component (the loader uses this).
    Component* addComponent(std::unique_ptr<Component> c, const std::string& typeName);

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth-first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (int i = 0; i < transform_.childCount(); ++i)
            if (auto* t = transform_.child(i)->gameObject()->getComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject()->getComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool awoken() const { return awoken_; }

    // Registered name of a C++ component type (engine or game).
    template <class T>
    static const std::string& typeNameOf() { return typeNameOf(typeid(T)); }
    static const std::string& typeNameOf(const std::type_info& t);

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    void attach(std::unique_ptr<Component> c, const std::string& typeName);
    void activateTree();    // became active in hierarchy
    void deactivateTree();  // became inactive in hierarchy
    void notifyTransformChanged();

    Scene* scene_;
    Transform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool awoken_ = false;
    bool destroyPending_ = false;
    bool detachOnParentDestroy_ = false;
    int transformListeners_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng
