/*
 * Gives objects their identity, places them through a tree of transforms and drives the lifecycle
 * of their components. An Object takes a slot in a shared table, where Ref looks up its id before
 * handing out the pointer. Changing a local pose marks the world matrices of the whole subtree
 * dirty, and worldMatrix rebuilds them when next asked. setParent and setActive compare activity
 * in the hierarchy before and after the change and pass a difference down the tree, while live_ on
 * each component keeps enable and disable calls paired.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>
#include <typeindex>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace eng {

// --- identity ----------------------------------------------------------------
namespace {
struct Slot {
    Object* obj = nullptr;
    uint32_t generation = 1;
};
// Function-local statics are built on first use, so an object created during static initialisation
// already finds the table. The reserved index 0 makes a default ObjectId resolve to null.
std::vector<Slot>& slots() {
    static std::vector<Slot> s(1);  // index 0 is never used
    return s;
}
std::vector<uint32_t>& freeSlots() {
    static std::vector<uint32_t> f;
    return f;
}
}  // namespace

Object::Object() {
    auto& s = slots();
    uint32_t index;
    if (!freeSlots().empty()) {
        index = freeSlots().back();
        freeSlots().pop_back();
    } else {
        index = static_cast<uint32_t>(s.size());
        s.push_back({});
    }
    s[index].obj = this;
    id_ = {index, s[index].generation};
}

Object::~Object() {
    auto& s = slots();
    s[id_.index].obj = nullptr;
    // Raising the generation outdates the ids already handed out. If slot 5 held id {5, 1}, the
    // next object there gets {5, 2}, and resolving {5, 1} gives null.
    ++s[id_.index].generation;
    freeSlots().push_back(id_.index);
}

Object* resolveObject(ObjectId id) {
    auto& s = slots();
    if (id.index == 0 || id.index >= s.size()) return nullptr;
    const Slot& slot = s[id.index];
    return slot.generation == id.generation ? slot.obj : nullptr;
}

// --- transform -----------------------------------------------------------------
void Transform::invalidate() {
    // The children must be marked too, since their cached matrices include this one. Listeners are
    // told on every change, even if the matrix was dirty already.
    worldDirty_ = true;
    owner_->notifyTransformChanged();
    for (Transform* c : children_) c->invalidate();
}

void Transform::setLocalPosition(Vec3 p) {
    localPos_ = p;
    invalidate();
}
void Transform::setLocalRotation(float degrees) {
    localRot_ = degrees;
    invalidate();
}
void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    invalidate();
}

const Transform::Matrix& Transform::worldMatrix() const {
    if (!worldDirty_) return world_;
    float r = localRot_ * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    Matrix local;
    // The columns are the turned and scaled axes. With 90 degrees and scale (2, 1) this gives a =
    // 0, b = 2, c = -1, d = 0, so the local point (1, 0) lands on (0, 2).
    local.a = c * localScale_.x;
    local.b = s * localScale_.x;
    local.c = -s * localScale_.y;
    local.d = c * localScale_.y;
    local.tx = localPos_.x;
    local.ty = localPos_.y;
    if (parent_) {
        // Parent times local; the call first rebuilds any dirty ancestors, so the product never
        // uses an outdated parent.
        const Matrix& p = parent_->worldMatrix();
        world_.a = p.a * local.a + p.c * local.b;
        world_.b = p.b * local.a + p.d * local.b;
        world_.c = p.a * local.c + p.c * local.d;
        world_.d = p.b * local.c + p.d * local.d;
        world_.tx = p.a * local.tx + p.c * local.ty + p.tx;
        world_.ty = p.b * local.tx + p.d * local.ty + p.ty;
    } else {
        world_ = local;
    }
    worldDirty_ = false;
    return world_;
}

Vec3 Transform::position() const {
    if (!parent_) return localPos_;
    const Matrix& m = worldMatrix();
    // Depth is simply added up the chain, untouched by scale or rotation: local z 1 under a parent
    // at z 2 gives 3.
    return {m.tx, m.ty, localPos_.z + parent_->position().z};
}

void Transform::setPosition(Vec3 p) {
    if (!parent_) {
        setLocalPosition(p);
        return;
    }
    Vec2 local = parent_->inverseTransformPoint(p.xy());
    setLocalPosition({local.x, local.y, p.z - parent_->position().z});
}

float Transform::rotation() const {
    // Angles are summed without wrapping, so the result can lie beyond 360 degrees.
    float r = localRot_;
    for (Transform* p = parent_; p; p = p->parent_) r += p->localRot_;
    return r;
}

void Transform::setRotation(float degrees) {
    setLocalRotation(parent_ ? degrees - parent_->rotation() : degrees);
}

float Transform::rotationQuaternionZ() const {
    // Normalised to [-180, 180] so the sign matches the shortest turn.
    float deg = std::remainder(rotation(), 360.0f);
    // For example, 270 degrees becomes -90, and the sine of -45 degrees gives about -0.707.
    return std::sin(deg * kDeg2Rad * 0.5f);
}

Vec3 Transform::lossyScale() const {
    // Multiplies scales axis by axis and ignores rotation, so under a turned, unevenly scaled
    // parent it can differ from what worldMatrix applies.
    Vec3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) {
        s.x *= p->localScale_.x;
        s.y *= p->localScale_.y;
        s.z *= p->localScale_.z;
    }
    return s;
}

void Transform::translate(Vec3 delta) { setPosition(position() + delta); }

Vec2 Transform::transformPoint(Vec2 l) const {
    const Matrix& m = worldMatrix();
    return {m.a * l.x + m.c * l.y + m.tx, m.b * l.x + m.d * l.y + m.ty};
}

Vec2 Transform::transformVector(Vec2 l) const {
    const Matrix& m = worldMatrix();
    return {m.a * l.x + m.c * l.y, m.b * l.x + m.d * l.y};
}

Vec2 Transform::inverseTransformPoint(Vec2 w) const {
    const Matrix& m = worldMatrix();
    float det = m.a * m.d - m.b * m.c;
    // A scale of zero on an axis leaves no inverse, so a default Vec2 is returned instead of
    // dividing by zero.
    if (std::fabs(det) < 1e-12f) return {};
    float x = w.x - m.tx, y = w.y - m.ty;
    // With scale (2, 4) and no rotation det is 8, so an offset of (2, 4) gives (4 * 2 / 8, 2 * 4 /
    // 8) = (1, 1).
    return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det};
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->isChildOf(this)) return;  // would make a cycle
    // Activity and world pose must be read before the links change, because all of them are worked
    // out through the parent chain.
    bool wasActive = owner_->activeInHierarchy();
    Vec3 wp = position();
    float wr = rotation();
    Vec3 ws = lossyScale();
    if (parent_) {
        auto& c = parent_->children_;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        // Local scale is the world scale divided by the new parent's: 2 under a parent of 4
        // becomes 0.5. Where the parent's scale is 0, the world value is kept as the local one.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                       ps.z != 0 ? ws.z / ps.z : ws.z};
        localRot_ = parent_ ? wr - parent_->rotation() : wr;
        worldDirty_ = true;
        setPosition(wp);
    } else {
        invalidate();
    }
    // Moving between an active and an inactive parent switches the subtree just as setActive
    // would.
    bool nowActive = owner_->activeInHierarchy();
    if (wasActive && !nowActive) owner_->deactivateTree();
    if (!wasActive && nowActive) owner_->activateTree();
}

Transform* Transform::child(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[static_cast<size_t>(i)];
}

// Only the first name is matched here and the rest is left to the child: "A/B" looks for A, then
// asks it for "B". If one child called A has no B, the next child of that name is tried. Inactive
// children are found as well.
Transform* Transform::find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_->name() != head) continue;
        if (slash == std::string::npos) return c;
        if (Transform* t = c->find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

bool Transform::isChildOf(const Transform* other) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* p = this; p; p = p->parent_)
        if (p == other) return true;
    return false;
}

// --- component -----------------------------------------------------------------
Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::typeName() const { return typeName_; }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before the object is awoken or while it is inactive only the flag is stored; activateTree
    // reads it later.
    if (!owner_ || !owner_->activeInHierarchy() || !owner_->awoken()) return;
    if (on && !live_) {
        live_ = true;
        enableInternal();
    } else if (!on && live_) {
        live_ = false;
        disableInternal();
    }
}

// --- game object ---------------------------------------------------------------
GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), transform_(this), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on || destroyPending_) return;
    // Under an inactive ancestor both values are false, so only activeSelf_ changes and no step is
    // called.
    bool was = activeInHierarchy();
    activeSelf_ = on;
    bool now = activeInHierarchy();
    if (was && !now) deactivateTree();
    if (!was && now) activateTree();
}

void GameObject::activateTree() {
    if (destroyPending_) return;
    if (!awoken_) {
        awoken_ = true;
        // Awake and enable component by component; a step may change things,
        // so stop as soon as the object is no longer active.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            c->awakeInternal();
            if (!activeInHierarchy()) return;
            if (c->enabled_ && !c->live_) {
                c->live_ = true;
                c->enableInternal();
                if (!activeInHierarchy()) return;
            }
        }
    } else {
        // Later activations skip awakeInternal and enable just the components that are switched on
        // and not yet live.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->enabled_ && !c->live_) {
                c->live_ = true;
                c->enableInternal();
                if (!activeInHierarchy()) return;
            }
        }
    }
    // Children by index; copy since a step may reparent.
    auto children = transform_.children_;
    for (Transform* t : children) {
        GameObject* g = t->gameObject();
        // All three conditions are tested afresh for each child, since a step run by an earlier
        // sibling may have moved it or switched this object off.
        if (g->activeSelf_ && g->transform_.parent() == &transform_ && activeInHierarchy()) g->activateTree();
    }
}

void GameObject::deactivateTree() {
    // By index, because a disable step may add a component and so move the vector's storage.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->live_) {
            c->live_ = false;
            c->disableInternal();
        }
        // Done for disabled behaviours too, as setEnabled leaves their sequences running. Stopped
        // sequences do not come back when the object is activated again.
        if (auto* b = dynamic_cast<Behaviour*>(c)) b->stopAllSequences();
    }
    auto children = transform_.children_;
    for (Transform* t : children) {
        GameObject* g = t->gameObject();
        // A child with its own flag off was inactive already and has had its disable calls.
        if (g->activeSelf_) g->deactivateTree();
    }
}

void GameObject::notifyTransformChanged() {
    // The count spares objects without listeners the walk over their components at every move. It
    // is taken in attach, so a component has to answer wantsTransformEvents the same way from then
    // on.
    if (transformListeners_ == 0) return;
    for (auto& c : components_)
        if (c->wantsTransformEvents()) c->onTransformChanged();
}

Component* GameObject::addComponent(std::unique_ptr<Component> c, const std::string& typeName) {
    Component* raw = c.get();
    attach(std::move(c), typeName);
    return raw;
}

void GameObject::attach(std::unique_ptr<Component> c, const std::string& typeName) {
    Component* raw = c.get();
    // Owner and type name are set before any lifecycle call, so the steps can already use
    // gameObject() and transform().
    raw->owner_ = this;
    raw->typeName_ = typeName;
    if (raw->wantsTransformEvents()) ++transformListeners_;
    components_.push_back(std::move(c));
    if (auto* b = dynamic_cast<Behaviour*>(raw)) scene_->addBehaviour(b);
    // A component added to a live object starts its life at once.
    if (awoken_ && activeInHierarchy()) {
        raw->awakeInternal();
        // Activity is tested again because awakeInternal may have switched the object off. On an
        // object not yet awoken nothing runs here, and activateTree takes care of the component
        // later.
        if (raw->enabled_ && !raw->live_ && activeInHierarchy()) {
            raw->live_ = true;
            raw->enableInternal();
        }
    }
}

// An unregistered type gets the name "Component". That string is static because the result is
// returned by reference.
const std::string& GameObject::typeNameOf(const std::type_info& t) {
    if (const TypeInfo* info = registry().find(std::type_index(t))) return info->name;
    static std::string unknown = "Component";
    return unknown;
}

}  // namespace eng
